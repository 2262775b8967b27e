#pragma once
// The keyboard is always on a control of the program's active window, whatever window a command
// opens or closes. The window manager may leave a window opened over another of the program's
// windows behind it (a frame opened over a modal dialog), and the toolkit leaves a window without
// a control that takes the keys when the control that had them went while the window was not
// active (a page rebuilt behind a file dialog, a window disabled under another).
#include <utility>
#include <vector>

#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/window.h>
// after the window header, which brings what the weak reference needs
#include <wx/weakref.h>

namespace framework {

// While it exists, every top-level window of the program that comes onto the screen over its owner
// while the owner is active becomes the active window, and every window that becomes active with
// no control taking the keys gives them to the control that had them last, or, when that one can
// no longer take them, to its first control.
class KeysOnActiveWindow : public wxEventFilter {
 public:
  KeysOnActiveWindow();
  ~KeysOnActiveWindow() override;
  KeysOnActiveWindow(const KeysOnActiveWindow&) = delete;
  KeysOnActiveWindow& operator=(const KeysOnActiveWindow&) = delete;

  int FilterEvent(wxEvent& event) override;

 private:
  void Remember(wxWindow& control);
  void KeepKeysOnAControl(wxTopLevelWindow& window);

  // Each window with the control that last took the keys in it.
  std::vector<std::pair<wxWeakRef<wxWindow>, wxWeakRef<wxWindow>>> lastControls_;
};

}  // namespace framework
