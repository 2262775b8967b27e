/*
 * Wires F1, Shift+F1, help requests and the Help button of CHelpDlg, and keeps the dialog within
 * the work area of its display. The constructor routes F1 through HandleHelpKey, help events to
 * ShowHelpPopup and the kIdHelp button to HelpTopic. MakeControlParent puts the controls into a
 * scrolled area whose smallest size comes from SmallestContentSize. ShowModal and Show create the
 * dialog first, then fit it once at once and again once it is on screen.
 */
#include "controls/HelpDlg.h"

#include "controls/ContextHelpMode.h"
#include "controls/HelpKeys.h"
#include "controls/HelpPopup.h"
#include "controls/PlacementStore.h"
#include "framework/Help.h"

namespace controls {

bool HandleHelpKey(const wxKeyEvent& event, wxWindow* window, const std::function<int()>& topic) {
  // Any other key returns false, so the caller skips the event on to normal handling.
  if (event.GetKeyCode() != WXK_F1) return false;
  if (event.ShiftDown()) {
    EnterContextHelpMode(*window);
    return true;
  }
  const int id = topic();
  // A topic of 0 opens nothing, but F1 is still consumed because true is returned.
  if (id != 0) framework::ShowHelpTopic(framework::kDialogHelpContextBase + id);
  return true;
}

wxPoint HelpRequestPoint(const wxHelpEvent& event) {
  // A help event without a position falls back to where the mouse is now.
  return event.GetPosition() != wxDefaultPosition ? event.GetPosition() : wxGetMousePosition();
}

CHelpDlg::CHelpDlg(int templateId, wxWindow* parent) : TemplateDialog(templateId, parent) {
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (!HandleHelpKey(event, this, [this] { return HelpTopic(); })) event.Skip();
  });
  Bind(wxEVT_HELP, [](wxHelpEvent& event) {
    ShowHelpPopup(dynamic_cast<wxWindow*>(event.GetEventObject()), HelpRequestPoint(event), event.GetId());
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (HelpTopic() != 0) framework::ShowHelpTopic(framework::kDialogHelpContextBase + HelpTopic());
  }, framework::kIdHelp);
}

CHelpDlg::~CHelpDlg() = default;

wxWindow* CHelpDlg::MakeControlParent() {
  area_ = new CScrolledArea(this);
  area_->SetSmallestSize([this] { return SmallestContentSize(); });
  return &area_->Content();
}

int CHelpDlg::ShowModal() {
  if (!Create()) return -1;
  FitOnWorkAreaNowAndOnScreen();
  return TemplateDialog::ShowModal();
}

bool CHelpDlg::Show(bool show) {
  // The dialog is fitted only when it goes from hidden to shown and Create succeeds; a Show(true)
  // on a dialog already shown only passes through.
  if (show && !IsShown() && Create()) FitOnWorkAreaNowAndOnScreen();
  return TemplateDialog::Show(show);
}

void CHelpDlg::FitOnWorkAreaNowAndOnScreen() {
  FitOnWorkArea(*this);
  // Assigning a new watch destroys any earlier one, so only one fit on screen is ever pending.
  fitOnScreen_ = std::make_unique<framework::OnScreenWatch>(*this, [this] {
    // With the window manager's frame a fixed-size dialog may no longer fit: only a sizable one
    // can be made smaller.
    const Box area = WorkAreaOf(*this);
    if (GetSize().x > area.Width() || GetSize().y > area.Height()) framework::LetResize(*this);
    FitOnWorkArea(*this);
  });
}

}  // namespace controls
