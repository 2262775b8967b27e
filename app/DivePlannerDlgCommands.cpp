/*
 * Wires the menu and toolbar command ids to their handlers and decides, on each update-UI event,
 * whether a command is enabled. BindCommands first binds one update handler over each id range,
 * then registers every command through BindCommand, which records the id in handledCommands_.
 * OnUpdateCommand enables a command only when it has a handler and CommandAllowedByPlan, given a
 * fresh PlanFacts snapshot, does not refuse it. Escape and a vetoable window close both go through
 * OnFileExit.
 */
#include <functional>

#include "app/DivePlannerDlg.h"
#include "app/core/RecentFileList.h"
#include "framework/MenuBuilder.h"
#include "framework/NativeControls.h"
#include "resources/resource.h"
#include "views/TableGeneration.h"

namespace app {
namespace {

// The ranges of command ids the menus and the toolbar use.
struct CommandRange {
  int first;
  int last;
};
constexpr CommandRange kCommandRanges[] = {{ID_FILE_NEW_PLAN, ID_SHORTCUT_CTRL_M},
                                           {ID_DIVES_ADD, ID_DIVES_EXPORT},
                                           {ID_FILE_OPEN, ID_FILE_SAVE},
                                           {ID_VIEW_DETAILS, ID_VIEW_DETAILS},
                                           {ID_FILE_REVIEW_LOG, ID_FILE_REVIEW_LOG}};

}  // namespace

void CDivePlannerDlg::BindCommands() {
  auto bindUpdates = [this](int first, int last) {
    Bind(wxEVT_UPDATE_UI, &CDivePlannerDlg::OnUpdateCommand, this, framework::ToolkitCommandId(first),
         framework::ToolkitCommandId(last));
  };
  for (const CommandRange& range : kCommandRanges) bindUpdates(range.first, range.last);
  // The recent-file ids are bound by slot count, not by how many entries are listed: with Size()
  // of 4 the range is ID_FILE_MRU_FILE1 to ID_FILE_MRU_FILE1 + 3.
  bindUpdates(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + static_cast<int>(recentFiles_.Size()) - 1);
  BindFileCommands();
  BindDiveCommands();
  BindHelpCommands();
  BindCommand(ID_VIEW_DETAILS, [this] { OnViewDetails(); });
  BindCommand(ID_TOOLS_PREFERENCES, [this] { OnPreferences(); });
  BindTableCommands();
  BindCommand(ID_TOOLS_CREATE_DIVE_TABLES, [this] { OnCreateDiveTables(); });
  BindLanguageCommands();
  Bind(wxEVT_CHAR_HOOK, &CDivePlannerDlg::OnCharHook, this);
  // A close that may be vetoed goes through OnFileExit, which can ask to save and keep the window;
  // a close that cannot be vetoed destroys it at once.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    if (event.CanVeto()) OnFileExit();
    else Destroy();
  });
}

// Recording the id is what makes HasHandler, and so the enabled state, true for this command;
// KeepKeysOnAControl runs after every handler.
void CDivePlannerDlg::BindCommand(int command, std::function<void()> handler) {
  handledCommands_.insert(command);
  Bind(wxEVT_MENU, [this, handler = std::move(handler)](wxCommandEvent&) {
    handler();
    KeepKeysOnAControl();
  }, framework::ToolkitCommandId(command));
}

bool CDivePlannerDlg::HasHandler(int command) const { return handledCommands_.contains(command); }

// Rebuilt on every call, so each update-UI event sees the plan group as it is at that moment.
PlanFacts CDivePlannerDlg::Facts() const {
  PlanFacts facts;
  facts.diveCount = planGroup_.GetDiveCount();
  facts.tabCount = GetTabCount();
  facts.modified = planGroup_.m_modified;
  facts.calculationPending = planGroup_.m_calcPending;
  facts.recentFileCount = static_cast<int>(recentFiles_.Entries().size());
  // A missing (null) dive counts as having neither a table nor a gas table.
  const auto hasTable = [](const CDivePlan* dive) { return dive != nullptr && dive->GetSegmentCount() > 0; };
  const auto hasGasTable = [](const CDivePlan* dive) { return dive != nullptr && dive->IsGasUsed(); };
  const CDivePlan* active = planGroup_.GetDivePlan(GetActiveTab());
  facts.activeDiveHasTable = hasTable(active);
  facts.activeDiveHasGasTable = hasGasTable(active);
  // Once an "any" flag is true, the || stops calling its check for the remaining dives.
  for (int index = 0; index < facts.diveCount; ++index) {
    facts.anyDiveHasTable = facts.anyDiveHasTable || hasTable(planGroup_.GetDivePlan(index));
    facts.anyDiveHasGasTable = facts.anyDiveHasGasTable || hasGasTable(planGroup_.GetDivePlan(index));
  }
  return facts;
}

bool CDivePlannerDlg::IsCommandEnabled(int command) const {
  // An empty answer from CommandAllowedByPlan means the plan has no say, so having a handler alone
  // enables the command.
  return HasHandler(command) && CommandAllowedByPlan(command, Facts()).value_or(true);
}

void CDivePlannerDlg::OnUpdateCommand(wxUpdateUIEvent& event) {
  // The event carries a toolkit id; it is turned back into a resource id because handledCommands_
  // holds resource ids.
  event.Enable(IsCommandEnabled(framework::ResourceCommandId(event.GetId())));
}

void CDivePlannerDlg::OnCharHook(wxKeyEvent& event) {
  // Enter has no default button to press here; Escape is the same as Exit, unless it is meant
  // for an open menu or drop-down list, which it closes.
  if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers() && !framework::IsPopupHoldingKeys()) {
    OnFileExit();
    return;
  }
  // Every other key goes on to the default handling.
  event.Skip();
}

void CDivePlannerDlg::OnCreateDiveTables() {
  // The table generator has no parent window, reads the plan group through the pointer it is
  // given, and runs modally.
  views::CTableGeneration generator(nullptr);
  generator.SetPlanGroup(&planGroup_);
  generator.ShowModal();
}

}  // namespace app
