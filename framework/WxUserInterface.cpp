#include "framework/WxUserInterface.h"

#include <functional>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "framework/Messages.h"
#include "framework/WindowFrames.h"

namespace framework {
namespace {

// The program's message box. One that asks Yes or No without a Cancel button must be answered:
// neither its frame's close box nor Escape gives an answer the user did not choose. Any other
// box closes as its Cancel button, or as OK when it has none.
class MessageBox : public wxGenericMessageDialog {
 public:
  MessageBox(wxWindow* parent, const wxString& text, const wxString& caption, long style)
      : wxGenericMessageDialog(parent, text, caption, style) {
    if ((style & wxYES_NO) != wxYES_NO || (style & wxCANCEL) != 0) return;
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
      if (event.CanVeto()) event.Veto();
    });
  }

  // The toolkit lays a box out as wide as its longest line, wider than the screen for a long one:
  // before the box is first shown its lines are wrapped to the screen.
  bool Show(bool show = true) override {
    if (show && !wrapped_) {
      wrapped_ = true;
      WrapToScreen();
    }
    return wxGenericMessageDialog::Show(show);
  }

 private:
  void WrapToScreen();

  bool wrapped_ = false;
};

void MessageBox::WrapToScreen() {
  // A box takes at most three quarters of the screen's width: shorter lines read better.
  constexpr int kScreenShareNumerator = 3;
  constexpr int kScreenShareDenominator = 4;
  Layout();
  const int display = wxDisplay::GetFromWindow(GetParent() != nullptr ? GetParent() : this);
  const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
  bool anyWrapped = false;
  for (wxWindow* child : GetChildren()) {
    auto* line = dynamic_cast<wxStaticText*>(child);
    if (line == nullptr) continue;
    // The room on the line's left, the icon's side, is kept on its right too.
    const int widthPx = area.width * kScreenShareNumerator / kScreenShareDenominator - 2 * line->GetPosition().x;
    if (line->GetBestSize().x <= widthPx) continue;
    line->SetLabelText(WrappedToWidth(line->GetLabelText(), widthPx,
                                      [line](const wxString& text) { return line->GetTextExtent(text).x; }));
    line->InvalidateBestSize();
    anyWrapped = true;
  }
  if (!anyWrapped || GetSizer() == nullptr) return;
  GetSizer()->SetSizeHints(this);
  Centre(wxBOTH);
}

wxString WrappedLine(const wxString& line, int widthPx, const std::function<int(const wxString&)>& widthOf) {
  if (widthOf(line) <= widthPx) return line;
  wxString wrapped;
  wxString current;
  wxStringTokenizer words(line, " ", wxTOKEN_RET_EMPTY_ALL);
  while (words.HasMoreTokens()) {
    const wxString word = words.GetNextToken();
    const wxString joined = current.empty() ? word : current + ' ' + word;
    if (current.empty() || widthOf(joined) <= widthPx) {
      current = joined;
    } else {
      wrapped += current + '\n';
      current = word;
    }
    // A word wider than a line of its own, a long path, is broken between two characters.
    while (current.length() > 1 && widthOf(current) > widthPx) {
      std::size_t fits = 1;
      while (fits + 1 < current.length() && widthOf(current.Left(fits + 1)) <= widthPx) ++fits;
      wrapped += current.Left(fits) + '\n';
      current = current.Mid(fits);
    }
  }
  return wrapped + current;
}

// Destroy() has been called on the window or on its top-level window, or it is being deleted.
bool IsGoing(wxWindow& window) {
  for (wxWindow* part = &window; part != nullptr; part = part->GetParent()) {
    if (part->IsBeingDeleted() || wxTheApp->IsScheduledForDestruction(part)) return true;
    if (part->IsTopLevel()) break;
  }
  return false;
}

WxUserInterface* installed = nullptr;

}  // namespace

WxUserInterface::WxUserInterface() {
  installed = this;
  platform::InstallUserInterface(this);
}

WxUserInterface::~WxUserInterface() {
  while (waitDepth_ > 0) EndWaitCursor();
  platform::InstallUserInterface(nullptr);
  installed = nullptr;
}

WindowBeingBuilt::WindowBeingBuilt(wxTopLevelWindow& window) {
  if (installed == nullptr || installed->building_ != nullptr) return;
  installed->building_ = &window;
  outermost_ = true;
}

WindowBeingBuilt::~WindowBeingBuilt() {
  if (!outermost_ || installed == nullptr) return;
  wxTopLevelWindow& window = *installed->building_;
  installed->building_ = nullptr;
  std::vector<WxUserInterface::News> news = installed->TakeNews();
  if (news.empty()) return;
  CallWhenOnScreen(window, WxUserInterface::Telling(std::move(news)));
}

WindowClosing::WindowClosing() {
  if (installed != nullptr) ++installed->closing_;
}

WindowClosing::~WindowClosing() {
  if (installed == nullptr || --installed->closing_ > 0 || installed->building_ != nullptr) return;
  std::vector<WxUserInterface::News> news = installed->TakeNews();
  if (news.empty()) return;
  wxTheApp->CallAfter([tell = WxUserInterface::Telling(std::move(news))] {
    if (installed == nullptr) return;
    // A main window made meanwhile, not yet on the screen, has the news once it is.
    auto* main = dynamic_cast<wxTopLevelWindow*>(installed->mainWindow_.get());
    if (main != nullptr && !main->IsShownOnScreen()) CallWhenOnScreen(*main, tell);
    else tell();
  });
}

std::vector<WxUserInterface::News> WxUserInterface::TakeNews() {
  std::vector<News> news = std::move(newsHeld_);
  newsHeld_.clear();
  return news;
}

std::function<void()> WxUserInterface::Telling(std::vector<News> news) {
  return [news = std::move(news)] {
    if (installed == nullptr) return;
    for (const News& item : news) installed->Tell(item.caption, item.text, item.flags);
  };
}

void WxUserInterface::FollowMainWindow(wxWindow& window) {
  followsMainWindow_ = true;
  mainWindow_ = &window;
}

wxString WrappedToWidth(const wxString& text, int widthPx, const std::function<int(const wxString&)>& widthOf) {
  wxString wrapped;
  wxStringTokenizer lines(text, "\n", wxTOKEN_RET_EMPTY_ALL);
  for (bool first = true; lines.HasMoreTokens(); first = false) {
    if (!first) wrapped += '\n';
    wrapped += WrappedLine(lines.GetNextToken(), widthPx, widthOf);
  }
  return wrapped;
}

long MessageBoxStyle(unsigned flags) {
  namespace mb = platform::mb;
  long style = 0;
  const unsigned buttons = flags & mb::kButtonMask;
  switch (buttons) {
    case mb::kOkCancel: style = wxOK | wxCANCEL; break;
    case mb::kYesNo: style = wxYES_NO; break;
    case mb::kYesNoCancel: style = wxYES_NO | wxCANCEL; break;
    default: style = wxOK; break;
  }
  switch (flags & mb::kIconMask) {
    case mb::kIconError: style |= wxICON_ERROR; break;
    case mb::kIconQuestion: style |= wxICON_QUESTION; break;
    case mb::kIconExclamation: style |= wxICON_WARNING; break;
    case mb::kIconInformation: style |= wxICON_INFORMATION; break;
    default: break;
  }
  const int defaultAnswer = platform::DefaultAnswer(flags);
  if (defaultAnswer == platform::answer::kNo) style |= wxNO_DEFAULT;
  if (defaultAnswer == platform::answer::kCancel) style |= wxCANCEL_DEFAULT;
  return style;
}

int MessageBoxAnswer(int wxResult, unsigned flags) {
  const unsigned buttons = flags & platform::mb::kButtonMask;
  switch (wxResult) {
    case wxID_OK: return platform::answer::kOk;
    case wxID_YES: return platform::answer::kYes;
    case wxID_NO: return platform::answer::kNo;
    case wxID_CANCEL:
      // A box without a Cancel button closed by its frame or by Escape (only an OK box can be)
      // counts as its default answer.
      if (buttons == platform::mb::kOkCancel || buttons == platform::mb::kYesNoCancel) return platform::answer::kCancel;
      return platform::DefaultAnswer(flags);
    default: return platform::DefaultAnswer(flags);
  }
}

int WxUserInterface::Ask(const std::string& caption, const std::string& text, unsigned flags) {
  if (followsMainWindow_ && (!mainWindow_ || IsGoing(*mainWindow_))) return platform::DefaultAnswer(flags);
  wxWindow* over = wxGetActiveWindow() != nullptr ? wxGetActiveWindow() : MainWindow();
  if (over != nullptr && IsGoing(*over)) return platform::DefaultAnswer(flags);
  MessageBox box(over, wxString::FromUTF8(text), wxString::FromUTF8(caption), MessageBoxStyle(flags));
  return MessageBoxAnswer(box.ShowModal(), flags);
}

void WxUserInterface::Tell(const std::string& caption, const std::string& text, unsigned flags) {
  flags &= ~platform::mb::kButtonMask;
  if (building_ != nullptr || closing_ > 0) {
    newsHeld_.push_back(News{caption, text, flags});
    return;
  }
  Ask(caption, text, flags);
}

void WxUserInterface::Post(unsigned message, std::intptr_t wParam, std::intptr_t lParam) {
  PostToMainWindow(message, wParam, lParam);
}

void WxUserInterface::BeginWaitCursor() {
  ++waitDepth_;
  wxBeginBusyCursor();
}

void WxUserInterface::EndWaitCursor() {
  if (waitDepth_ == 0) return;
  --waitDepth_;
  wxEndBusyCursor();
}

}  // namespace framework
