#pragma once
// The engine's road to the user, on wxWidgets: message boxes, posts to the main window and the
// wait cursor. Installs itself for its lifetime.
#include <functional>
#include <string>
#include <vector>

#include <wx/toplevel.h>
#include <wx/window.h>
// after the window header, which brings what the weak reference needs
#include <wx/weakref.h>

#include "platform/UserInterface.h"

namespace framework {

class WxUserInterface final : public platform::UserInterface {
 public:
  WxUserInterface();
  ~WxUserInterface() override;
  WxUserInterface(const WxUserInterface&) = delete;
  WxUserInterface& operator=(const WxUserInterface&) = delete;

  // Once this window closes the program is ending: a box would have no window to stand over, and
  // would run its own loop inside the window's destruction. A question then gets its default
  // answer without a box.
  void FollowMainWindow(wxWindow& window);

  // No box stands over a window that is going, nor runs its loop inside the window's
  // destruction: the question then gets its default answer without a box.
  int Ask(const std::string& caption, const std::string& text, unsigned flags) override;
  // While a window is being built, the news waits until the window is on the screen.
  void Tell(const std::string& caption, const std::string& text, unsigned flags) override;
  void Post(unsigned message, std::intptr_t wParam, std::intptr_t lParam) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;

 private:
  friend class WindowBeingBuilt;
  friend class WindowClosing;
  struct News {
    std::string caption;
    std::string text;
    unsigned flags;
  };
  // The news kept while windows were built or closing, now to tell.
  std::vector<News> TakeNews();
  // What tells the news to the user interface installed then.
  static std::function<void()> Telling(std::vector<News> news);

  int waitDepth_ = 0;
  wxTopLevelWindow* building_ = nullptr;  // the outermost window being built
  int closing_ = 0;                        // windows closing, nested
  std::vector<News> newsHeld_;  // told while a window is built or closing
  bool followsMainWindow_ = false;
  wxWeakRef<wxWindow> mainWindow_;
};

// While it exists, its window is being built: what the user is told meanwhile is told once the
// window is on the screen, not from inside its initialisation. Nested, the outermost counts.
class WindowBeingBuilt {
 public:
  explicit WindowBeingBuilt(wxTopLevelWindow& window);
  ~WindowBeingBuilt();
  WindowBeingBuilt(const WindowBeingBuilt&) = delete;
  WindowBeingBuilt& operator=(const WindowBeingBuilt&) = delete;

 private:
  bool outermost_ = false;
};

// While it exists, a window is closing: what the user is told meanwhile is told once the event
// being handled has been, with the window gone from the screen. (Over a window that is closing the
// toolkit at times leaves a box undrawn.)
class WindowClosing {
 public:
  WindowClosing();
  ~WindowClosing();
  WindowClosing(const WindowClosing&) = delete;
  WindowClosing& operator=(const WindowClosing&) = delete;
};

// The text in lines no wider than widthPx as widthOf measures them: broken at blanks, and inside a
// word only where the word alone is wider. A line that fits is kept as it is.
wxString WrappedToWidth(const wxString& text, int widthPx, const std::function<int(const wxString&)>& widthOf);

// The wx style of a message box with these flags (buttons, icon, default button).
long MessageBoxStyle(unsigned flags);
// The answer for the button a wx message box returned; anything unexpected gives the default.
int MessageBoxAnswer(int wxResult, unsigned flags);

}  // namespace framework
