#pragma once
// Keys of the windows where Enter only moves the focus on.
#include <wx/window.h>

namespace views {

// Enter moves the focus to the next control, on a button too, and never ends the dialog or
// presses anything. Call it once the window's controls exist.
void MoveFocusOnEnter(wxWindow& dialog);

}  // namespace views
