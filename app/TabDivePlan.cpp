/*
 * Builds the dive page's window and keeps its texts, units and refresh in step with its dive.
 * CreateControl supplies the page's own spin, gas, button and list classes as the template is
 * read. OnInitDialog then finds those controls and stops with false if any is missing. Otherwise
 * it anchors the layout, makes the settings sheet and the graph, fills the entry fields and only
 * then binds events. RefreshAll and the gas-box handlers share the resetting_ flag through
 * IsActive, so nothing the page does while refilling itself is written back to the dive.
 */
#include "app/TabDivePlan.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "controls/ColorListCtrl.h"
#include "controls/GasComboCompletion.h"
#include "controls/ImageButton.h"
#include "controls/NumSpinCtrl.h"
#include "engine/AppSettings.h"
#include "engine/DivePlan.h"
#include "engine/PrivateMessages.h"
#include "engine/support/Rounding.h"
#include "framework/Messages.h"
#include "framework/TemplateBuilder.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"
#include "views/DialogKeys.h"

namespace app {
namespace {

using controls::anchor::kBottomRight;
using controls::anchor::kTopLeft;

// Bits of a spin control's template style: CreateControl turns them into CNumSpinCtrl's wrap and
// arrow-key flags.
constexpr std::uint32_t kUpDownWrap = 0x1;
constexpr std::uint32_t kUpDownArrowKeys = 0x20;

// The fields and buttons keep their place and size; the graph follows the page's.
constexpr int kFixedControls[] = {
    IDC_ENTRY_GROUP,    IDC_DEPTH_LABEL,       IDC_DURATION_LABEL,   IDC_DEPTH_EDIT,      IDC_DEPTH_SPIN,
    IDC_DURATION_EDIT,  IDC_DURATION_SPIN,     IDC_CIRCUIT_LABEL,    IDC_GAS_MIX_LABEL,   IDC_SET_POINT_LABEL,
    IDC_CLOSED_CIRCUIT, IDC_OPEN_CIRCUIT,      IDC_NO_CLEAR_SURFACE, IDC_POINT_GAS,       IDC_SET_POINT_EDIT,
    IDC_SET_POINT_SPIN, IDC_OPEN_CIRCUIT_PPO2, IDC_POINT_ADD,        IDC_POINT_INSERT,    IDC_POINT_UPDATE,
    IDC_POINT_DELETE,   IDC_POINT_LIST,        IDC_SETTINGS_SHEET_FRAME};

// One table for each point button's control, caption and tooltip, walked by both SetUpPointButtons
// and RefreshTexts.
struct PointButton {
  int id;
  int captionId;
  int tooltipId;
};
constexpr PointButton kPointButtons[] = {{IDC_POINT_ADD, IDS_POINT_ADD, IDS_TIP_POINT_ADD},
                                         {IDC_POINT_UPDATE, IDS_POINT_UPDATE, IDS_TIP_POINT_UPDATE},
                                         {IDC_POINT_INSERT, IDS_POINT_INSERT, IDS_TIP_POINT_INSERT},
                                         {IDC_POINT_DELETE, IDS_POINT_DELETE, IDS_TIP_POINT_DELETE}};

// The shade of every button of the program's windows.
constexpr int kShadeStyle = 6;
// These shade values go unchanged to every point button's SetShadeStyle.
constexpr int kShadeGranularity = 8;
constexpr int kShadeHighlightPercent = 10;

// Read from the settings at each call, so the editor and the entry fields get the value as it
// stands when they are set up.
double DefaultSetPointBar() { return AppSettings().divePlan.defaultSetPointBar.Get(); }

}  // namespace

// The read-out starts without a dive until SetDivePlan gives it one; the point editor is seeded
// with the default set point.
CTabDivePlan::CTabDivePlan()
    : CResizablePage(IDD_DIVE_PLAN_PAGE), CProfileReadout(nullptr, DisplayUnits()), editor_(DefaultSetPointBar()) {}

CTabDivePlan::~CTabDivePlan() = default;

// Returns the page's own classes for the spin, gas, point-button and list ids, and null for every
// other id.
wxWindow* CTabDivePlan::CreateControl(wxWindow* parent, const platform::DialogControl& control,
                                      const wxPoint& position, const wxSize& size) {
  switch (control.id) {
    case IDC_DEPTH_SPIN:
    case IDC_DURATION_SPIN:
    case IDC_SET_POINT_SPIN:
      // For example, a template style of 0x21 sets both bits, giving a spin that wraps and answers
      // the arrow keys.
      return new controls::CNumSpinCtrl(parent, control.id, position, size, (control.style & kUpDownWrap) != 0,
                                        (control.style & kUpDownArrowKeys) != 0);
    case IDC_POINT_GAS: return new controls::CGasComboCompletion(parent, control.id, position, size);
    case IDC_POINT_ADD:
    case IDC_POINT_INSERT:
    case IDC_POINT_UPDATE:
    case IDC_POINT_DELETE:
      // The template caption is only a first label: RefreshTexts replaces it from the string
      // resources.
      return new controls::CShadedButton(parent, control.id, framework::TemplateText(control.text), position, size);
    case IDC_POINT_LIST:
      // Single selection is relied on: FirstSelectedRow takes the first selected row as the only
      // one.
      return new controls::CColorListCtrl(parent, control.id, position, size,
                                          wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_THEME);
    default: return nullptr;
  }
}

bool CTabDivePlan::OnInitDialog() {
  CResizablePage::OnInitDialog();
  // dynamic_cast yields null for a missing window or one of another class, and the check below
  // catches every such case.
  depthSpin_ = dynamic_cast<controls::CNumSpinCtrl*>(FindWindow(IDC_DEPTH_SPIN));
  durationSpin_ = dynamic_cast<controls::CNumSpinCtrl*>(FindWindow(IDC_DURATION_SPIN));
  setPointSpin_ = dynamic_cast<controls::CNumSpinCtrl*>(FindWindow(IDC_SET_POINT_SPIN));
  gasBox_ = dynamic_cast<controls::CGasComboCompletion*>(FindWindow(IDC_POINT_GAS));
  pointList_ = dynamic_cast<controls::CColorListCtrl*>(FindWindow(IDC_POINT_LIST));
  // Returning here leaves initialised_ false, so ShowSelectedPoint and UpdatePointButtons keep
  // doing nothing on this page.
  if (!depthSpin_ || !durationSpin_ || !setPointSpin_ || !gasBox_ || !pointList_) return false;
  // units_ is set before SetUpEntryFields, so its SetDepthUnits(units_) sees no change and
  // converts nothing.
  units_ = DisplayUnits();
  AnchorControls();
  initialised_ = true;
  if (wxWindow* place = FindWindow(IDC_SETTINGS_SHEET_FRAME)) {
    // The sheet takes the frame control's rectangle; without that frame there is no sheet, and
    // every use of settingsSheet_ checks for null.
    settingsSheet_ = std::make_unique<DiveSettingsSheet>(*this, place->GetRect(), *this);
  }
  CreateGraph();
  SetUpPointButtons();
  // No row is asked for yet; the first refill's ReselectPoint clamps -1 and larger values into the
  // list.
  selectedRow_ = -1;
  // The gas box starts from the saved mixes; the WMU_GAS_MIX_ADDED handler writes the box's list
  // back to the same setting.
  gasBox_->FillList(AppSettings().gasMix.gasMixes.Get());
  SetUpEntryFields();
  BindEvents();
  // Must follow SetUpEntryFields, which checks the circuit radio that this reads.
  ShowCircuitFields();
  // Ends in RefreshAll, which does nothing until the page has a dive.
  RefreshTexts();
  return true;
}

void CTabDivePlan::AnchorControls() {
  for (int id : kFixedControls) AddAnchor(id, kTopLeft, kTopLeft);
  AddAnchor(IDC_GRAPH_FRAME, kTopLeft, kBottomRight);
}

void CTabDivePlan::SetUpPointButtons() {
  for (const PointButton& entry : kPointButtons) {
    auto* button = dynamic_cast<controls::CShadedButton*>(FindWindow(entry.id));
    if (button == nullptr) continue;
    // A black shade colour is passed with the values above; the cursor and tooltip follow.
    button->SetShadeStyle(kShadeStyle, kShadeGranularity, kShadeHighlightPercent, 0, wxColour(0, 0, 0));
    button->SetButtonCursor(IDC_HAND_POINTER, true);
    button->SetTooltipTextId(entry.tooltipId, true);
    // Only Add starts enabled; the others wait for UpdatePointButtons, which needs a dive.
    if (entry.id != IDC_POINT_ADD) button->Disable();
  }
}

void CTabDivePlan::SetUpEntryFields() {
  const double setPoint = DefaultSetPointBar();
  SetDepthUnits(units_);
  depthSpin_->SetPos(0);
  depthValue_ = 0;
  // Set point from 0.5 to 1.5 bar in steps of 0.01, shown with two decimals.
  setPointSpin_->SetRangeAndDelta(0.5, 1.5, 0.01);
  setPointSpin_->SetDecimals(2);
  setPointSpin_->SetPos(setPoint);
  // Duration in whole minutes from 0 to 360.
  durationSpin_->SetRangeAndDelta(0, 360, 1);
  durationSpin_->SetDecimals(0);
  durationSpin_->SetPos(0);
  // "Default CC" 0 chooses closed circuit.
  const bool closedCircuit = AppSettings().divePlan.defaultClosedCircuit.raw.Get() == 0;
  if (auto* radio = dynamic_cast<wxRadioButton*>(FindWindow(closedCircuit ? IDC_CLOSED_CIRCUIT : IDC_OPEN_CIRCUIT))) {
    radio->SetValue(true);
  }
  if (auto* box = dynamic_cast<wxCheckBox*>(FindWindow(IDC_NO_CLEAR_SURFACE))) {
    // Any nonzero stored value checks the box.
    box->SetValue(AppSettings().divePlan.defaultNoClearSurface.raw.Get() != 0);
  }
}

void CTabDivePlan::BindEvents() {
  BindEntryEvents();
  BindPointCommands();
  BindGasMessages();
  BindGraphMessages();
  // Enter commits nothing on the page, not even on a button: it moves on to the next control.
  views::MoveFocusOnEnter(*this);
}

void CTabDivePlan::BindGasMessages() {
  // The gas box tells the page; the main window keeps the ageing of the mixes and gives a new
  // one to every page.
  framework::BindMessage(*this, WMU_GAS_MIX_SELECTED, [this](std::intptr_t oxygen, std::intptr_t helium) {
    // Ignored without a dive or during a refill, so the page's own reselection of a gas is not
    // passed on to the main window.
    if (!IsActive()) return std::intptr_t{0};
    UpdatePointButtons();
    UpdateOpenCircuitPpo2();
    framework::PostToMainWindow(WMU_GAS_MIX_SELECTED, oxygen, helium);
    return std::intptr_t{0};
  });
  framework::BindMessage(*this, WMU_GAS_MIX_ADDED, [this](std::intptr_t oxygen, std::intptr_t helium) {
    if (!IsActive()) return std::intptr_t{0};
    UpdatePointButtons();
    // The box's whole list, new mix included, is saved before the main window hears of the
    // addition.
    AppSettings().gasMix.gasMixes.Set(gasBox_->GetListText());
    framework::PostToMainWindow(WMU_GAS_MIX_ADDED, oxygen, helium);
    return std::intptr_t{0};
  });
}

void CTabDivePlan::RefreshAll() {
  if (dive_ == nullptr) return;
  // Keeps IsActive false while the graph, list and sheet refill, so handlers they trigger write
  // nothing back; no step may return before the flag is cleared.
  resetting_ = true;
  FeedGraph();
  UpdateGraphLabels();
  RefillPointList();
  if (settingsSheet_) settingsSheet_->RefreshSettingsPages();
  resetting_ = false;
}

void CTabDivePlan::OnDiveSettingsChanged() {
  // The readout depends on the dive's settings, so it is recomputed before the rest of the page
  // refills.
  UpdateOpenCircuitPpo2();
  RefreshAll();
}

void CTabDivePlan::RefreshTexts() {
  if (settingsSheet_) settingsSheet_->RefreshTexts();
  ReloadTemplateTexts({IDC_OPEN_CIRCUIT_PPO2});
  SetDepthLabel();
  const std::pair<int, int> labels[] = {{IDC_DURATION_LABEL, IDS_DURATION_MINS},
                                        {IDC_CIRCUIT_LABEL, IDS_CIRCUIT},
                                        {IDC_GAS_MIX_LABEL, IDS_GAS_MIX},
                                        {IDC_SET_POINT_LABEL, IDS_PPO2}};
  for (const auto& [id, stringId] : labels) {
    // A label missing from the template is skipped.
    if (wxWindow* label = FindWindow(id)) label->SetLabel(wxString::FromUTF8(ResourceString(stringId)));
  }
  for (const PointButton& entry : kPointButtons) {
    auto* button = dynamic_cast<controls::CShadedButton*>(FindWindow(entry.id));
    if (button == nullptr) continue;
    // The tooltip is set again so it follows the new language too.
    button->SetLabel(framework::TemplateText(ResourceString(entry.captionId)));
    button->SetTooltipTextId(entry.tooltipId, true);
  }
  RefreshAll();
}

void CTabDivePlan::SetDepthLabel() {
  if (wxWindow* label = FindWindow(IDC_DEPTH_LABEL)) {
    // Feet only for imperial units; every other system shows metres.
    const int text = units_ == UnitSystem::kImperial ? IDS_GRAPH_DEPTH_FEET : IDS_GRAPH_DEPTH_METRES;
    label->SetLabel(wxString::FromUTF8(ResourceString(text)));
  }
}

void CTabDivePlan::SetDepthUnits(UnitSystem units) {
  // Compared with the old units before units_ is overwritten, so a call with unchanged units
  // converts nothing.
  const bool converting = units != units_;
  units_ = units;
  SetReadoutUnits(units);
  SetDepthLabel();
  // Both bounds are about the same depth: 1000 ft is 304.8 m.
  depthSpin_->SetRangeAndDelta(0, units == UnitSystem::kImperial ? 1000 : 305, -1);
  depthSpin_->SetDecimals(0);
  if (converting) ShowDepthInUnits(units);
  // Read after any conversion, so the stored depth is always in the new units.
  depthValue_ = depthSpin_->GetPos();
}

void CTabDivePlan::ShowDepthInUnits(UnitSystem units) {
  // An empty field or one without a whole number is left as it is.
  const std::optional<double> depth = ReadWholeNumber(FieldText(IDC_DEPTH_EDIT));
  if (!depth) return;
  // A depth the diver typed is converted from the shown number, e.g. 30 m becomes about 98 ft.
  if (!entrySource_.IsDepthAsGiven(depth)) {
    depthSpin_->SetPos(ConvertShownDepth(*depth, units));
    return;
  }
  // A depth left as shown is the point's own, shown again from it and still left as shown.
  depthSpin_->SetPos(entrySource_.PointDepthShown(units));
  // Re-read after SetPos, so the source now matches the text in the new units.
  entrySource_.DepthShownAgain(ReadWholeNumber(FieldText(IDC_DEPTH_EDIT)));
}

bool CTabDivePlan::AddGasToLists(double oxygenPercent, double heliumPercent) {
  // The percentages are truncated to whole numbers, e.g. 32.9 becomes 32.
  gasBox_->AddGas(static_cast<int>(oxygenPercent), static_cast<int>(heliumPercent), true);
  if (settingsSheet_) {
    settingsSheet_->BailoutGasList().Editor().AddGasToBox(static_cast<int>(oxygenPercent),
                                                          static_cast<int>(heliumPercent));
  }
  // Always returns true.
  return true;
}

}  // namespace app
