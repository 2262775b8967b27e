/*
 * Binds the program's private window messages to the dialog's handlers; each handler is wrapped so
 * that it returns 0. Dive-calculated notices are gathered together. OnDiveCalculated marks a bit
 * per dive and queues a single CallAfter. RefreshCalculatedDives then clears the queued flag,
 * takes and empties the set, redraws each marked page and its caption, and then updates the
 * details window.
 */
#include <utility>

#include <wx/utils.h>

#include "app/DivePlannerDlg.h"
#include "engine/GasMixLists.h"
#include "engine/PrivateMessages.h"
#include "framework/Messages.h"
#include "resources/resource.h"

namespace app {

void CDivePlannerDlg::BindMessages() {
  // Every handler returns 0.
  auto bind = [this](unsigned message, std::function<void(std::intptr_t wParam, std::intptr_t lParam)> handler) {
    framework::BindMessage(*this, message, [handler = std::move(handler)](std::intptr_t wParam, std::intptr_t lParam) {
      handler(wParam, lParam);
      return std::intptr_t{0};
    });
  };
  bind(WMU_PLAN_MODIFIED, [this](std::intptr_t, std::intptr_t) { OnPlanModified(); });
  // For this message, wParam carries the oxygen and lParam the helium of the chosen mix.
  bind(WMU_GAS_MIX_SELECTED, [](std::intptr_t oxygen, std::intptr_t helium) {
    UpdateGasMixAgeing(static_cast<int>(oxygen), static_cast<int>(helium));
  });
  bind(WMU_DIVE_TAB_SELECTED, [this](std::intptr_t, std::intptr_t) { OnDiveTabSelected(); });
  bind(WMU_DIVE_TAB_RIGHT_CLICK, [this](std::intptr_t, std::intptr_t) { OnDiveTabRightClick(); });
  bind(WMU_RENAME_DIVE, [this](std::intptr_t, std::intptr_t) { OnRenameDiveMessage(); });
  bind(WMU_REFRESH_VIEW, [this](std::intptr_t, std::intptr_t) { OnRefreshView(); });
  bind(WMU_DIVE_CALCULATED, [this](std::intptr_t wParam, std::intptr_t) { OnDiveCalculated(static_cast<int>(wParam)); });
  bind(WMU_PLAN_LOADED, [this](std::intptr_t wParam, std::intptr_t) { OnPlanLoaded(static_cast<int>(wParam)); });
  BindPageMessages();
}

void CDivePlannerDlg::OnPlanModified() { UpdateTitle(); }

void CDivePlannerDlg::OnDiveTabSelected() {
  planGroup_.CaluclateDivePlans(false, GetActiveTab(), false);
  ShowCursorStepInDetails();
}

void CDivePlannerDlg::OnDiveCalculated(int index) {
  // Notices for an index with no tab, or for a tab with no page, are dropped.
  if (index < 0 || index >= GetTabCount() || pages_[static_cast<std::size_t>(index)] == nullptr) return;
  // A plan being read tells of each dive at every setting, and a calculation of the dives of a
  // plan of every one of them: each page is drawn once, after the last of these.
  calculatedDives_.set(static_cast<std::size_t>(index));
  // Only the first notice queues a refresh: three dives calculated in one pass set bits 0, 1 and
  // 2, and the pages are redrawn once.
  if (refreshQueued_) return;
  refreshQueued_ = true;
  CallAfter([this] { RefreshCalculatedDives(); });
}

void CDivePlannerDlg::RefreshCalculatedDives() {
  // The flag is cleared and the set taken before the redraw, so a notice raised while redrawing
  // queues a fresh refresh.
  refreshQueued_ = false;
  const std::bitset<kMaxDives> dives = std::exchange(calculatedDives_, {});
  for (int index = 0; index < GetTabCount(); ++index) {
    CTabDivePlan* page = DivePage(index);
    // A marked dive whose page has gone since its notice is skipped.
    if (!dives.test(static_cast<std::size_t>(index)) || page == nullptr) continue;
    page->RefreshAll();
    SetTabCaption(planGroup_.GetDiveName(index), index, planGroup_.IsBailoutDive(index));
  }
  ShowCursorStepInDetails();
}

void CDivePlannerDlg::OnPlanLoaded(int index) {
  if (index < 0 || index >= GetTabCount()) return;
  // Every page's settings sheet goes back to its dive's settings; then the loaded dive's page is
  // selected and that dive is calculated.
  for (int k = 0; k < GetTabCount(); ++k) {
    const CTabDivePlan* page = DivePage(k);
    if (page != nullptr && page->SettingsSheet() != nullptr) page->SettingsSheet()->ResetToDiveSettings();
  }
  sheet_->SetActivePage(static_cast<std::size_t>(index));
  planGroup_.CalculateDivePlan(index, true);
}

void CDivePlannerDlg::OnDiveTabRightClick() {
  controls::CIconMenu menu;
  if (!menu.LoadMenu(IDR_DIVES_POPUP)) return;
  menu.LoadToolbarImages(IDR_DIVES_TOOLBAR);
  // The popup opens at the mouse position, turned into client coordinates.
  if (wxMenu* popup = menu.Popup(0)) PopupMenu(popup, ScreenToClient(wxGetMousePosition()));
}

void CDivePlannerDlg::OnRenameDiveMessage() { OnRenameDive(); }

void CDivePlannerDlg::OnRefreshView() { RefreshTitleAndCaptions(); }

}  // namespace app
