#pragma once
// What the display knows about top-level windows and the toolkit does not report: where the
// window manager has put a window's frame, when a window is on the screen, and the window
// manager's requests to close a window that the toolkit would drop (it drops them while a modal
// window holds the input, and for windows it has disabled).
#include <functional>
#include <optional>

#include <wx/toplevel.h>

namespace framework {

// The window with its frame, as the display has it now; nothing while the window is not on the
// screen.
std::optional<wxRect> FrameOnScreen(const wxTopLevelWindow& window);

// Calls the action once, when the window next comes onto the screen; never once the watch has
// gone.
class OnScreenWatch {
 public:
  OnScreenWatch(wxTopLevelWindow& window, std::function<void()> action);
  ~OnScreenWatch();
  OnScreenWatch(const OnScreenWatch&) = delete;
  OnScreenWatch& operator=(const OnScreenWatch&) = delete;

 private:
  struct Callbacks;
  friend struct Callbacks;
  void Disconnect();

  void* widget_ = nullptr;
  unsigned long handler_ = 0;
  std::function<void()> action_;
};

// Calls the action from the window's event queue, rather than from inside the display's notice,
// once the window is on the screen (soon when it is already); never when the window has gone first.
void CallWhenOnScreen(wxTopLevelWindow& window, std::function<void()> action);

// Asks the window manager to make the window the active one. Without a window manager nothing is
// asked: the toolkit would then take the keyboard from every other window for good.
void AskToActivate(wxTopLevelWindow& window);

// The window comes onto the screen where it was placed before it was shown. The toolkit at times
// puts a window that is not a dialog, placed so, in the screen's top-left corner instead (a print
// preview opened over the viewer a second time), and the window manager leaves it there.
void KeepPlacementOnScreen(wxTopLevelWindow& window);

// Sets the window's minimum size once it is on the screen and keeps the size it has. The toolkit
// answers a new minimum size by asking the window manager again for the size it last heard of,
// which for a window just put on the screen can be one of nothing, and the window would stay at its
// minimum size; it is asked for the window's own size after that.
void SetMinSizeOnScreen(wxTopLevelWindow& window, const wxSize& minimum);

// The toolkit drops the window manager's requests to close a window that is not a dialog while
// a modal window runs, even those for a window opened over the modal one that takes the user's
// input there (the print preview over the table viewer; the help viewer takes the input by a grab
// of its own, which lets its requests through). From now on the window takes them as a dialog
// does: while it is enabled.
void TakeCloseRequestsOverModalWindows(wxTopLevelWindow& window);

// Lets a window made without a sizing frame be resized: the toolkit ignores any new size of such a
// window once it is on the screen.
void LetResize(wxTopLevelWindow& window);

// While it exists, every request of the window manager to close a top-level window of the
// program is offered to take first, before the toolkit drops it; a request taken goes no
// further. It takes over the display's event handling: a wait that yields to the display's
// events meanwhile ends it.
class CloseRequestFilter {
 public:
  // take: whether the request to close this window is taken.
  explicit CloseRequestFilter(std::function<bool(wxTopLevelWindow&)> take);
  ~CloseRequestFilter();
  CloseRequestFilter(const CloseRequestFilter&) = delete;
  CloseRequestFilter& operator=(const CloseRequestFilter&) = delete;

 private:
  struct Callbacks;
  friend struct Callbacks;

  std::function<bool(wxTopLevelWindow&)> take_;
};

}  // namespace framework
