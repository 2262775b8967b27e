/*
 * Implements CHyperlinkLabel. The constructor sizes the window to its label and tracks the mouse
 * for the hover colour and underline. It turns a press and release inside the label, or Enter or
 * Space, into Click. Click hands the target to GotoURL, which checks it with IsOpenableLinkTarget
 * and then passes it to the launcher that SetLinkLauncher set for the whole process. A target that
 * is not opened leaves the link unvisited, beeps and is reported through ReportError. Painting is
 * double-buffered over the parent's background colour.
 */
#include "controls/HyperlinkLabel.h"

#include <wx/dcbuffer.h>
#include <wx/log.h>
#include <wx/renderer.h>
#include <wx/utils.h>

#include "controls/core/LinkTarget.h"
#include "engine/support/DebugLog.h"
#include "framework/NativeControls.h"
#include "framework/ResourceImages.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace controls {
namespace {

bool LaunchWithDesktop(const std::string& target) {
  // The wxLogNull object silences wx's own error logging while it is in scope.
  wxLogNull quiet;  // the failure is reported by the link itself
  return wxLaunchDefaultBrowser(wxString::FromUTF8(target));
}

LinkLauncher& CurrentLauncher() {
  // As a function-local static, the launcher is initialised on first use and shared by every
  // label.
  static LinkLauncher launcher = LaunchWithDesktop;
  return launcher;
}

// The target as a log line may show it: control characters would start forged lines.
std::string Printable(const std::string& target) {
  std::string printable = target;
  for (char& c : printable) {
    // Only the control bytes are replaced: "a\nb" logs as "a?b", while bytes of 0x80 and up, as in
    // UTF-8 text, pass through unchanged.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return printable;
}

LinkAlignment AlignmentOf(long style) {
  // Centre is tested first, so a style with both centre and right bits centres; with neither bit
  // the text is left-aligned.
  if (style & wxALIGN_CENTRE_HORIZONTAL) return LinkAlignment::kCentre;
  if (style & wxALIGN_RIGHT) return LinkAlignment::kRight;
  return LinkAlignment::kLeft;
}

}  // namespace

LinkLauncher SetLinkLauncher(LinkLauncher launcher) {
  LinkLauncher old = std::move(CurrentLauncher());
  // Putting LaunchWithDesktop in place of an empty function keeps the launcher callable in
  // GotoURL.
  CurrentLauncher() = launcher ? std::move(launcher) : LinkLauncher(LaunchWithDesktop);
  return old;
}

CHyperlinkLabel::CHyperlinkLabel(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& position,
                                 const wxSize& size, long style, const wxString& target)
    : wxControl(parent, id, position, size, (style & (wxALIGN_MASK)) | wxBORDER_NONE), target_(target) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (target_.empty()) target_ = text;
  // With both text and target empty the label is empty; PositionWindow still gives it a 1×1 text
  // size.
  SetLabel(text.empty() ? target_ : text);
  normalFont_ = GetFont();
  underlineFont_ = normalFont_.Underlined();
  handCursor_ = framework::LoadResourceCursor(IDC_HAND_POINTER);
  // A missing cursor resource falls back to the stock hand cursor.
  if (!handCursor_.IsOk()) handCursor_ = wxCursor(wxCURSOR_HAND);
  SetCursor(handCursor_);
  ShowFont();
  PositionWindow();
  if (!target_.empty()) SetToolTip(target_);

  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
  });
  Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) {
    SetOver(true);
    event.Skip();
  });
  Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
    SetOver(true);
    event.Skip();
  });
  Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
    SetOver(false);
    event.Skip();
  });
  // The keyboard opens the link too: Enter or Space while it has the focus, which it shows.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool opens = key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_SPACE;
    if (opens && !event.HasAnyModifiers()) Click();
    else event.Skip();
  });
  framework::RedrawOnFocusChange(*this);
  // A press must start on the label. The release clicks only inside the client area, so dragging
  // off before letting go cancels.
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { pressed_ = true; });
  Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { pressed_ = true; });  // the second click of two
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && wxRect(GetClientSize()).Contains(event.GetPosition())) Click();
  });
}

void CHyperlinkLabel::SetURL(const wxString& target) {
  target_ = target;
  // The window is re-fitted to its current label.
  PositionWindow();
  if (target_.empty()) UnsetToolTip();
  else SetToolTip(target_);
}

void CHyperlinkLabel::SetUnderline(int mode) {
  if (mode == underlineMode_) return;
  underlineMode_ = mode;
  ShowFont();
}

void CHyperlinkLabel::SetVisited(bool visited) {
  visited_ = visited;
  Refresh();
}

void CHyperlinkLabel::ShowFont() {
  // In hover mode the underline font is used only while the mouse is over the label.
  const bool underlined = underlineMode_ == kUnderlineAlways || (underlineMode_ == kUnderlineHover && over_);
  SetFont(underlined ? underlineFont_ : normalFont_);
  Refresh();
}

void CHyperlinkLabel::SetOver(bool over) {
  if (over_ == over) return;
  over_ = over;
  ShowFont();
}

void CHyperlinkLabel::PositionWindow() {
  wxSize text = GetTextExtent(GetLabel());
  // IncTo keeps the text size at least 1×1.
  text.IncTo(wxSize(1, 1));
  const wxSize frame = GetSize() - GetClientSize();
  const wxRect now = GetRect();
  // wxRect's right and bottom are inclusive and Box's end one past them: x 10 and width 50 give
  // GetRight 59 and right 60.
  const Box fitted = FitLinkWindow(Box{now.GetLeft(), now.GetTop(), now.GetRight() + 1, now.GetBottom() + 1},
                                   text.x, text.y, frame.x, frame.y, AlignmentOf(GetWindowStyle()),
                                   HasFlag(wxALIGN_CENTRE_VERTICAL));
  SetSize(fitted.left, fitted.top, fitted.Width(), fitted.Height());
}

void CHyperlinkLabel::Render(wxDC& dc) {
  const wxSize client = GetClientSize();
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  dc.SetFont(GetFont());
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  // Hover colour beats visited, and visited beats the plain link colour.
  dc.SetTextForeground(over_ ? hoverColour_ : visited_ ? visitedColour_ : linkColour_);
  const wxSize text = dc.GetTextExtent(GetLabel());
  int x = 0;
  // Centring a 60-pixel text in a 100-pixel client area puts it at x = 20; right alignment would
  // give 40.
  if (HasFlag(wxALIGN_CENTRE_HORIZONTAL)) x = (client.x - text.x) / 2;
  else if (HasFlag(wxALIGN_RIGHT)) x = client.x - text.x;
  const int y = HasFlag(wxALIGN_CENTRE_VERTICAL) ? (client.y - text.y) / 2 : 0;
  dc.DrawText(GetLabel(), x, y);
  if (HasFocus()) wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(client));
}

void CHyperlinkLabel::Click() {
  // over_ is cleared before any message box, so the repaint queued by SetVisited shows the visited
  // or link colour and not red.
  over_ = false;
  const OpenResult result = GotoURL(target_);
  // A refused or failed open clears the visited state.
  SetVisited(result == OpenResult::kOpened);
  if (result == OpenResult::kOpened) return;
  wxBell();
  ReportError(result);
}

CHyperlinkLabel::OpenResult CHyperlinkLabel::GotoURL(const wxString& target) {
  const std::string text = target.utf8_string();
  if (!IsOpenableLinkTarget(text)) {
    TheDebugLog().Log("Hyperlink refused, only http, https and mailto targets are opened: %s", Printable(text).c_str());
    return OpenResult::kRefused;
  }
  if (CurrentLauncher()(text)) return OpenResult::kOpened;
  TheDebugLog().Log("Hyperlink could not be opened: %s", Printable(text).c_str());
  return OpenResult::kFailed;
}

void CHyperlinkLabel::ReportError(OpenResult result) {
  if (result == OpenResult::kOpened) return;
  // The message is the "unable to open" string followed by the reason: refused targets or no
  // program to open them.
  const int reason = result == OpenResult::kRefused ? IDS_HYPERLINK_REFUSED : IDS_HYPERLINK_NO_PROGRAM;
  const std::string text = ResourceString(IDS_HYPERLINK_UNABLE_TO_OPEN) + ResourceString(reason);
  platform::AskUser(text, platform::mb::kOk | platform::mb::kIconExclamation);
}

}  // namespace controls
