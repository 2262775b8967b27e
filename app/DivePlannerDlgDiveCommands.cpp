/*
 * Runs the dive commands: add, delete, rename, sort, group settings and calculate. Each of the
 * first four is bound under both its ID_DIVE_ and its ID_DIVES_ id, so both ids run the same
 * handler. Each handler changes planGroup_ first, then brings the tab pages in step through
 * SyncTabsToPlan or SetDivePlan, reruns the calculation where dives moved or settings changed, and
 * then refreshes the title and captions. The Rename and Sort dialogs open at DiveDialogPosition.
 */
#include "app/DivePlannerDlg.h"
#include "app/PlanGroupSettings.h"
#include "app/RenameDive.h"
#include "app/SortDivePlans.h"
#include "app/core/DiveName.h"
#include "app/core/PlanGroupSettingsValues.h"
#include "engine/NumberText.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"
#include "views/Details.h"

namespace app {
namespace {

// The Rename and Sort dialogs open this far inside the first dive page.
const wxPoint kDiveDialogOffset(3, 5);

}  // namespace

void CDivePlannerDlg::BindDiveCommands() {
  for (int command : {ID_DIVE_ADD, ID_DIVES_ADD}) BindCommand(command, [this] { OnAddDive(); });
  for (int command : {ID_DIVE_DELETE, ID_DIVES_DELETE}) BindCommand(command, [this] { OnDeleteDive(); });
  for (int command : {ID_DIVE_RENAME, ID_DIVES_RENAME}) BindCommand(command, [this] { OnRenameDive(); });
  for (int command : {ID_DIVE_SORT, ID_DIVES_SORT}) BindCommand(command, [this] { OnSortDives(); });
  BindCommand(ID_DIVE_PLAN_SETTINGS, [this] { OnDivePlanSettings(); });
  BindCommand(ID_TOOLS_CALCULATE, [this] { OnCalculate(); });
}

void CDivePlannerDlg::OnAddDive() {
  if (!planGroup_.AddDivePlan()) return;  // 30 dives: the plan group only logs it
  SyncTabsToPlan();
  RefreshTitleAndCaptions();
}

void CDivePlannerDlg::OnDeleteDive() {
  const int index = GetActiveTab();
  // This guards against there being no active tab (a negative index) and against an index past the
  // last tab.
  if (index < 0 || index >= GetTabCount()) return;
  const std::string question = FormatC(ResourceFormat(IDS_MSG_DELETE_DIVE).c_str(), GetTabCaption(index).c_str());
  // kDefaultButton2 makes No the default answer, so pressing Enter does not delete the dive.
  const int answer = platform::AskUser(question, platform::mb::kYesNo | platform::mb::kIconQuestion |
                                                     platform::mb::kDefaultButton2);
  if (answer == platform::answer::kYes) RemoveDive(index);
}

void CDivePlannerDlg::RemoveDive(int index) {
  // The page is detached from its dive before the dive is deleted, so the page holds no pointer to
  // it; the tabs are then synced and the active dive recalculated.
  if (CTabDivePlan* page = pages_[static_cast<std::size_t>(index)]) page->SetDivePlan(nullptr);
  planGroup_.DeleteDivePlan(index);
  SyncTabsToPlan();
  planGroup_.CaluclateDivePlans(false, GetActiveTab(), true);
  RefreshTitleAndCaptions();
}

wxPoint CDivePlannerDlg::DiveDialogPosition() const {
  const CTabDivePlan* first = pages_[0];
  // When the first page is null, the dialog's own screen position is used instead; the offset is
  // added in both cases.
  return (first != nullptr ? first->GetScreenPosition() : GetScreenPosition()) + kDiveDialogOffset;
}

void CDivePlannerDlg::OnRenameDive() {
  const int index = GetActiveTab();
  if (index < 0 || index >= GetTabCount()) return;
  CRenameDive dialog(this);
  dialog.m_name = NameInTabCaption(GetTabCaption(index));
  dialog.m_position = DiveDialogPosition();
  // Nothing changes when the dialog is cancelled or the name is unchanged; otherwise the caption
  // is set first, then the plan group's name.
  if (dialog.ShowModal() != framework::kIdOk || dialog.m_name == planGroup_.GetDiveName(index)) return;
  SetTabCaption(dialog.m_name, index, planGroup_.IsBailoutDive(index));
  planGroup_.RenameDive(index, dialog.m_name);
}

void CDivePlannerDlg::OnSortDives() {
  if (GetTabCount() <= 0) return;
  CSortDivePlans dialog(this);
  for (int index = 0; index < planGroup_.GetDiveCount(); ++index) {
    // The sort list starts in the current tab order, one entry of caption and depth text per dive.
    dialog.m_order.Add(GetTabCaption(index), planGroup_.GetDiveDepthText(index));
  }
  dialog.m_position = DiveDialogPosition();
  if (dialog.ShowModal() != framework::kIdOk) return;
  // Pages are pointed at their dives again only when the order changed and the plan group accepted
  // it; the recalculation below runs after any OK.
  if (dialog.m_order.Changed() && planGroup_.SortDivePlans(dialog.m_order.Order())) {
    for (int k = 0; k < GetTabCount(); ++k) pages_[static_cast<std::size_t>(k)]->SetDivePlan(planGroup_.GetDivePlan(k));
  }
  planGroup_.CaluclateDivePlans(false, GetActiveTab(), true);
  RefreshTitleAndCaptions();
}

void CDivePlannerDlg::OnDivePlanSettings() {
  CPlanGroupSettings dialog(this);
  dialog.m_values = PlanGroupSettingsOf(planGroup_);
  if (dialog.ShowModal() != framework::kIdOk) return;
  ApplyPlanGroupSettings(dialog.m_values, planGroup_);
  // The open details window is given the possibly changed algorithm's coefficients.
  if (details_) details_->SetCoefficientSet(planGroup_.GetAlgorithm());
  planGroup_.CaluclateDivePlans(false, GetActiveTab(), true);
}

void CDivePlannerDlg::OnCalculate() {
  RecalculateActiveDive();
  RefreshTitleAndCaptions();
}

}  // namespace app
