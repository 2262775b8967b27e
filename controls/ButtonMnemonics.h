#pragma once
// The mnemonic of a push button ("&Add": Alt+A) presses it, as Space on the focused button does,
// on every window of the program and for every kind of push button it draws (the toolkit's own,
// image and shaded buttons): the button takes the keyboard first, so that a field still being
// typed in takes its value before the click. A letter that opens a menu of the window's menu bar
// stays the menu's.
#include <wx/event.h>

namespace controls {

// Presses the push button of the key's window whose mnemonic the key (Alt and a character) is;
// false, with nothing done, when no enabled button on the screen has that mnemonic or a menu of
// the window's menu bar opens with it; true when the key was a button's, pressed or not.
//
// Several panels of a window may each have a button of one letter (the dive page's Add and the
// Add of the gas list on its settings sheet). A button belongs to its panel: the nearest page,
// panel or dialog around it. The button pressed is the one of the nearest panel around the
// control that has the keyboard that has a button of the letter; where none around it has one,
// the button of another panel is pressed only when it is the only one of its letter on the
// screen, and a letter of several other panels presses nothing (the key is spent, so the toolkit
// does not move the keyboard to one of them either). Of several buttons of one panel,
// the first after the control that has the keyboard, in the order of the windows.
bool PressButtonByMnemonic(const wxKeyEvent& event);

}  // namespace controls
