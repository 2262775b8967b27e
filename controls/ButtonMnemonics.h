#pragma once
// The mnemonic of a push button ("&Add": Alt+A) presses it, as Space on the focused button does,
// on every window of the program and for every kind of push button it draws (the toolkit's own,
// image and shaded buttons): the button takes the keyboard first, so that a field still being
// typed in takes its value before the click. A letter that opens a menu of the window's menu bar
// stays the menu's.
#include <wx/event.h>

namespace controls {

// Presses the push button of the key's window whose mnemonic the key (Alt and a character)
// is; false, with nothing done, when no enabled button on the screen has that mnemonic or a menu
// of the window's menu bar opens with it. Of
// several, the first after the control that has the keyboard, in the order of the windows.
bool PressButtonByMnemonic(const wxKeyEvent& event);

}  // namespace controls
