/*
 * Handles the entry fields, the point buttons, the point list and the list's context menu. Each
 * edit goes to the dive through CPointEditor or the dive's own calls and is followed by a refill
 * of the list. Every handler bound here acts only while IsActive holds, so refills, which set
 * resetting_, never feed back into the dive. The list mirrors listed_: RefillPointList redraws it
 * only when a freshly built PointList differs. ReselectPoint then clamps selectedRow_, and
 * ShowSelectedPoint copies the chosen point into the fields and records it in entrySource_ so that
 * Update can keep the values left untouched.
 */
#include <functional>
#include <utility>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "app/TabDivePlan.h"
#include "app/core/PointList.h"
#include "controls/ColorListCtrl.h"
#include "controls/GasComboCompletion.h"
#include "controls/IconMenu.h"
#include "controls/NumSpinCtrl.h"
#include "engine/AppSettings.h"
#include "engine/DivePlan.h"
#include "engine/NumberText.h"
#include "engine/support/Rounding.h"
#include "framework/MenuBuilder.h"
#include "resources/resource.h"

namespace app {
namespace {

// The list menu's commands, each bound under its toolkit id with an update handler that enables
// it.
constexpr int kPointCommands[] = {ID_POINT_CUT, ID_POINT_COPY, ID_POINT_PASTE, ID_POINT_DELETE};

// Any alignment other than right or centre is shown left-aligned.
int ListAlignment(ColumnAlignment alignment) {
  switch (alignment) {
    case ColumnAlignment::kRight: return wxLIST_FORMAT_RIGHT;
    case ColumnAlignment::kCentre: return wxLIST_FORMAT_CENTRE;
    default: return wxLIST_FORMAT_LEFT;
  }
}

// A radio button is tried first, then a check box; a missing control or one of another class reads
// as unchecked.
bool IsChecked(const wxWindow* parent, int id) {
  if (const auto* radio = dynamic_cast<const wxRadioButton*>(parent->FindWindow(id))) return radio->GetValue();
  if (const auto* box = dynamic_cast<const wxCheckBox*>(parent->FindWindow(id))) return box->GetValue();
  return false;
}

// -1 when no row is selected.
long FirstSelectedRow(const wxListCtrl& list) { return list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

// Both casts are tried; a control matches at most one of them.
void SetChecked(wxWindow* parent, int id, bool checked) {
  if (auto* radio = dynamic_cast<wxRadioButton*>(parent->FindWindow(id))) radio->SetValue(checked);
  if (auto* box = dynamic_cast<wxCheckBox*>(parent->FindWindow(id))) box->SetValue(checked);
}

}  // namespace

void CTabDivePlan::BindEntryEvents() {
  // A field commits its value when the focus leaves it, clamped into its range, and at every
  // arrow step.
  auto onLeave = [this](int editId, std::function<void()> handler) {
    if (wxWindow* edit = FindWindow(editId)) {
      // Skip lets the focus change go on as usual before the handler runs.
      edit->Bind(wxEVT_KILL_FOCUS, [this, handler = std::move(handler)](wxFocusEvent& event) {
        event.Skip();
        if (IsActive()) handler();
      });
    }
  };
  auto onSpin = [this](int spinId, std::function<void()> handler) {
    // Bound on the page by the spin's id; Skip leaves the event to the other handlers as well.
    Bind(wxEVT_SPIN, [this, handler = std::move(handler)](wxSpinEvent& event) {
      event.Skip();
      if (IsActive()) handler();
    }, spinId);
  };
  onLeave(IDC_DEPTH_EDIT, [this] { OnDepthChanged(true); });
  onSpin(IDC_DEPTH_SPIN, [this] { OnDepthChanged(false); });
  // Duration and set point are only clamped here; their values are read from the fields when a
  // button is pressed.
  onLeave(IDC_DURATION_EDIT, [this] { ClampIfNumber(*durationSpin_, IDC_DURATION_EDIT); });
  onLeave(IDC_SET_POINT_EDIT, [this] { ClampIfNumber(*setPointSpin_, IDC_SET_POINT_EDIT); });
  // A number field emptied, or filled again, takes the point buttons with it.
  for (int id : {IDC_DEPTH_EDIT, IDC_DURATION_EDIT, IDC_SET_POINT_EDIT}) {
    // Fires on every change of the text, so the buttons follow each keystroke.
    Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
      event.Skip();
      if (IsActive()) UpdatePointButtons();
    }, id);
  }

  auto onClick = [this](int id, std::function<void()> handler) {
    // A click is acted on only while the page is active.
    Bind(wxEVT_BUTTON, [this, handler = std::move(handler)](wxCommandEvent&) {
      if (IsActive()) handler();
    }, id);
  };
  onClick(IDC_POINT_ADD, [this] { OnAddPoint(false); });
  onClick(IDC_POINT_INSERT, [this] { OnAddPoint(true); });
  onClick(IDC_POINT_UPDATE, [this] { OnUpdatePoint(); });
  onClick(IDC_POINT_DELETE, [this] { OnDeletePoint(); });
  Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { if (IsActive()) OnCircuitClicked(true); }, IDC_CLOSED_CIRCUIT);
  Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { if (IsActive()) OnCircuitClicked(false); }, IDC_OPEN_CIRCUIT);
  // Selections made by SelectRow also raise this event, but SelectRow sets resetting_, so only the
  // diver's clicks reach ShowSelectedPoint.
  pointList_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) {
    if (IsActive()) ShowSelectedPoint();
  });
}

std::string CTabDivePlan::FieldText(int editId) const {
  const auto* edit = dynamic_cast<const wxTextCtrl*>(FindWindow(editId));
  // A missing field, or one that is not a text control, reads as an empty string.
  return edit != nullptr ? edit->GetValue().utf8_string() : std::string();
}

void CTabDivePlan::ClampIfNumber(controls::CNumSpinCtrl& spin, int editId) {
  // A field without a number stays as typed: made a number here, it would let the buttons act.
  if (ReadWholeNumber(FieldText(editId))) spin.ClampToRange();
}

void CTabDivePlan::OnDepthChanged(bool leftField) {
  if (leftField) ClampIfNumber(*depthSpin_, IDC_DEPTH_EDIT);
  // Taken after clamping, so the PPO2 readout uses the depth as it will be committed.
  depthValue_ = depthSpin_->GetPos();
  UpdateOpenCircuitPpo2();
}

void CTabDivePlan::OnCircuitClicked(bool closedCircuit) {
  if (closedCircuit) {
    // Each click on closed circuit puts the default set point back, clamped into the field's 0.5
    // to 1.5 range.
    setPointSpin_->SetPos(AppSettings().divePlan.defaultSetPointBar.Get());
    setPointSpin_->ClampToRange();
    entrySource_.SetPointRefilled();
  } else {
    UpdateOpenCircuitPpo2();
  }
  ShowCircuitFields();
  UpdatePointButtons();
}

void CTabDivePlan::ShowCircuitFields() {
  // Exactly one of the set-point field and the open-circuit readout is shown.
  const bool closedCircuit = IsChecked(this, IDC_CLOSED_CIRCUIT);
  for (int id : {IDC_SET_POINT_EDIT, IDC_SET_POINT_SPIN}) {
    if (wxWindow* field = FindWindow(id)) field->Show(closedCircuit);
  }
  if (wxWindow* readout = FindWindow(IDC_OPEN_CIRCUIT_PPO2)) readout->Show(!closedCircuit);
}

void CTabDivePlan::UpdateOpenCircuitPpo2() {
  if (dive_ == nullptr) return;
  // The depth is in the display units and the gas is whatever the box holds now.
  const double ppo2 = OpenCircuitPpo2AtShownDepth(*dive_, depthValue_, units_, gasBox_->GetGas());
  // Two decimals, e.g. 1.4 shows as 1.40.
  if (wxWindow* readout = FindWindow(IDC_OPEN_CIRCUIT_PPO2)) readout->SetLabel(FormatC("%.2f", ppo2));
}

PointFields CTabDivePlan::EntryRead() const {
  // The raw texts are passed, so an empty field reaches PointFieldsRead empty rather than as 0.
  return PointFieldsRead({FieldText(IDC_DEPTH_EDIT), FieldText(IDC_DURATION_EDIT), FieldText(IDC_SET_POINT_EDIT)},
                         gasBox_->GetGas(), IsChecked(this, IDC_CLOSED_CIRCUIT), IsChecked(this, IDC_NO_CLEAR_SURFACE));
}

void CTabDivePlan::OnAddPoint(bool insert) {
  // A negative result means nothing was added, so the selection and the list stay as they are.
  const int added = editor_.Add(*dive_, selectedRow_, insert, EntryRead(), units_);
  if (added < 0) return;
  // Set before the refill so that ReselectPoint selects the new point.
  selectedRow_ = added;
  RefillPointList();
}

void CTabDivePlan::OnUpdatePoint() {
  // The list refills only when Update reports a change.
  if (editor_.Update(*dive_, selectedRow_, EntryRead(), entrySource_, units_)) RefillPointList();
}

void CTabDivePlan::OnDeletePoint() {
  // Deletes at selectedRow_; the refill then clamps the selection into the shorter list.
  dive_->DeleteUserPlanPoint(selectedRow_);
  RefillPointList();
}

void CTabDivePlan::RefillPointList() {
  if (dive_ == nullptr) return;
  // Built in the present units, so a change of units counts as a difference and redraws the list.
  PointList listed(*dive_, units_);
  if (listed == listed_) {
    // A calculation that left the points as they were: the list, its selection, its scrolling
    // and the fields the diver may be typing in stay as they are.
    if (selectedRow_ != FirstSelectedRow(*pointList_)) ReselectPoint(selectedRow_);
    UpdatePointButtons();
    return;
  }
  // Stored before ShowPointList, whose cell callbacks read listed_ whenever the list asks for
  // them.
  listed_ = std::move(listed);
  ShowPointList();
  ReselectPoint(selectedRow_);
}

void CTabDivePlan::ShowPointList() {
  // Redrawing waits until the columns and rows are all in place.
  wxWindowUpdateLocker frozen(pointList_);
  pointList_->DeleteAllColumns();
  const std::vector<PointListColumn>& columns = listed_.Columns();
  for (std::size_t column = 0; column < columns.size(); ++column) {
    pointList_->InsertColumn(static_cast<long>(column), wxString::FromUTF8(columns[column].header),
                             ListAlignment(columns[column].alignment), columns[column].startingWidth);
  }
  pointList_->SetRows(
      listed_.RowCount(),
      [this](long row, long column) {
        return wxString::FromUTF8(listed_.CellText(static_cast<int>(row), static_cast<std::size_t>(column)));
      },
      [this](long row) { return listed_.RowData(static_cast<int>(row)); });
  pointList_->FitColumns(listed_.WidestRows());
}

void CTabDivePlan::ReselectPoint(int row) {
  const int count = pointList_->GetItemCount();
  // With 3 rows, asking for row 5 selects row 2; an empty list gives -1.
  selectedRow_ = count == 0 ? -1 : std::min(row, count - 1);
  SelectRow(selectedRow_);
  ShowSelectedPoint();
}

void CTabDivePlan::SelectRow(int row) {
  constexpr long kSelectedAndFocused = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
  // The earlier value is restored, so a call made during RefreshAll leaves resetting_ set.
  const bool wasResetting = resetting_;
  resetting_ = true;  // a selection made here is no click of the diver's
  for (long item = FirstSelectedRow(*pointList_); item != -1;
       item = pointList_->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
    // Clears every other selected row, so at most one stays selected.
    if (item != row) pointList_->SetItemState(item, 0, kSelectedAndFocused);
  }
  if (row >= 0) {
    // A row of -1 leaves nothing selected.
    pointList_->SetItemState(row, kSelectedAndFocused, kSelectedAndFocused);
    pointList_->BringIntoView(row);
  }
  resetting_ = wasResetting;
}

void CTabDivePlan::ShowSelectedPoint() {
  // Does nothing before set-up succeeds or without a dive.
  if (!initialised_ || dive_ == nullptr) return;
  SetDepthLabel();
  // With no points, the fields keep what they show and only the buttons are updated.
  if (ListedPointCount(*dive_) == 0) {
    UpdatePointButtons();
    return;
  }
  long selected = FirstSelectedRow(*pointList_);
  // With nothing selected the last row is chosen, e.g. row 3 of 4 rows.
  if (selected < 0) {
    selected = pointList_->GetItemCount() - 1;
    SelectRow(static_cast<int>(selected));
  }
  selectedRow_ = static_cast<int>(selected);
  // Cleared first, so if no point is found at the row, the source stays empty and the fields keep
  // their text.
  entrySource_ = {};
  if (const CPlanPoint* point = ListedPoint(*dive_, selectedRow_)) ShowPoint(*point);
  UpdatePointButtons();
}

void CTabDivePlan::ShowPoint(const CPlanPoint& point) {
  const PointFields shown = PointShown(*dive_, point, units_);
  // A field without a value is empty, and the point buttons wait for a number in it.
  const auto show = [this](controls::CNumSpinCtrl& spin, int editId, std::optional<double> value) {
    if (value) {
      spin.SetPos(*value);
    } else if (auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(editId))) {
      // ChangeValue empties the field without raising a text event.
      edit->ChangeValue(wxEmptyString);
    }
    // An empty field counts as 0, e.g. for depthValue_.
    return value.value_or(0);
  };
  depthValue_ = show(*depthSpin_, IDC_DEPTH_EDIT, shown.depthShown);
  show(*durationSpin_, IDC_DURATION_EDIT, shown.durationMin);
  // Only the radio to check is set; ShowCircuitFields next reads it.
  SetChecked(this, shown.closedCircuit ? IDC_CLOSED_CIRCUIT : IDC_OPEN_CIRCUIT, true);
  ShowCircuitFields();
  if (shown.gas) {
    gasBox_->SelectGas(shown.gas->GetOxygen(), shown.gas->GetHelium());
  } else {
    gasBox_->ChangeValue(wxEmptyString);
  }
  show(*setPointSpin_, IDC_SET_POINT_EDIT, shown.setPointBar);
  // Comes after the depth and gas are shown, since the readout is computed from both.
  if (!shown.closedCircuit) UpdateOpenCircuitPpo2();
  SetChecked(this, IDC_NO_CLEAR_SURFACE, shown.noClearSurface);
  // What the fields read now stands for the point's own values, however they round them.
  entrySource_ = PointEntrySource(point, EntryRead());
}

bool CTabDivePlan::IsEntryComplete() const { return app::IsEntryComplete(EntryRead()); }

void CTabDivePlan::UpdatePointButtons() {
  if (!initialised_ || dive_ == nullptr) return;
  // Without states the buttons keep their current enabled states.
  const std::optional<PointButtonStates> states = PointButtons(*dive_, selectedRow_, IsEntryComplete());
  if (!states) return;
  const std::pair<int, bool> buttons[] = {{IDC_POINT_ADD, states->add},
                                          {IDC_POINT_INSERT, states->insert},
                                          {IDC_POINT_UPDATE, states->update},
                                          {IDC_POINT_DELETE, states->remove}};
  for (const auto& [id, enabled] : buttons) {
    if (wxWindow* button = FindWindow(id)) button->Enable(enabled);
  }
}

// --- The list's menu ---

void CTabDivePlan::BindPointCommands() {
  pointList_->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
    if (IsActive()) OnListContextMenu();
  });
  for (int command : kPointCommands) {
    // The resource command is mapped to its toolkit id; OnUpdatePointCommand maps it back with
    // ResourceCommandId.
    const int id = framework::ToolkitCommandId(command);
    Bind(wxEVT_MENU, [this, command](wxCommandEvent&) { if (IsActive()) OnPointCommand(command); }, id);
    Bind(wxEVT_UPDATE_UI, &CTabDivePlan::OnUpdatePointCommand, this, id);
  }
}

void CTabDivePlan::OnListContextMenu() {
  // An empty list opens no menu.
  if (pointList_->GetItemCount() == 0) return;
  const long selected = FirstSelectedRow(*pointList_);
  // Without a selection, the last user point is chosen; ReselectPoint clamps it to the list.
  ReselectPoint(selected >= 0 ? static_cast<int>(selected) : dive_->GetUserPlanPointCount() - 1);
  controls::CIconMenu menu;
  if (!menu.LoadMenu(IDR_POINT_LIST_POPUP)) return;
  menu.LoadToolbarImages(IDR_POINT_LIST_TOOLBAR);
  // The menu's first submenu opens at the mouse, converted to the page's coordinates.
  if (wxMenu* popup = menu.Popup(0)) PopupMenu(popup, ScreenToClient(wxGetMousePosition()));
}

void CTabDivePlan::OnPointCommand(int command) {
  const long selected = FirstSelectedRow(*pointList_);
  if (command == ID_POINT_PASTE) {
    // The selected row may be -1 here; a non-negative result becomes the row to select.
    const int pasted = CPointEditor::Paste(*dive_, static_cast<int>(selected));
    if (pasted >= 0) selectedRow_ = pasted;
    RefillPointList();
    return;
  }
  // Copy, cut and delete need a selected row.
  if (selected < 0) return;
  const int row = static_cast<int>(selected);
  if (command == ID_POINT_COPY) {
    // Copying leaves the points unchanged, so there is nothing to refill.
    dive_->CopyPoint(row);
    return;
  }
  if (command == ID_POINT_CUT) CPointEditor::Cut(*dive_, row);
  else dive_->DeleteUserPlanPoint(row);
  RefillPointList();
}

void CTabDivePlan::OnUpdatePointCommand(wxUpdateUIEvent& event) {
  if (dive_ == nullptr) return;
  const std::optional<PointMenuStates> states = PointMenu(*dive_, selectedRow_);
  if (!states) return;
  // Paste has its own state, and the other three commands share one.
  const bool paste = framework::ResourceCommandId(event.GetId()) == ID_POINT_PASTE;
  event.Enable(paste ? states->paste : states->cutCopyDelete);
}

}  // namespace app
