#pragma once
// Keys of the windows where Enter only moves the focus on.
#include <functional>

#include <wx/window.h>

namespace views {

// Enter moves the focus to the next control, on a button too, and never ends the dialog or
// presses anything, but where ownEnter takes it first: it answers true when the control that has
// the keyboard acted on Enter itself. Call it once the window's controls exist.
void MoveFocusOnEnter(wxWindow& dialog, std::function<bool()> ownEnter = {});

}  // namespace views
