/*
 * A modal template dialog that edits one gas switch: its depth, circuit, gas mix and set-point.
 * The setters fill it before it runs; OnInitDialog loads the fields from that switch, or from the
 * settings' defaults when the switch has no gas yet. It binds the handlers, then records the
 * fields in opened_. While it runs, the handlers keep the open-circuit PPO2 and the
 * Add/Update/Delete buttons in step with the depth and gas. Finish checks the gas, reads the
 * fields into read_, writes them into switch_ unless deleting, and ends with OK; Cancel ends
 * without touching result_.
 */
#include "views/GasSwitchEdit.h"

#include <wx/radiobut.h>
#include <wx/spinbutt.h>

#include "controls/GasComboCompletion.h"
#include "controls/NumSpinCtrl.h"
#include "engine/AppSettings.h"
#include "engine/NumberText.h"
#include "engine/PrivateMessages.h"
#include "framework/DataExchange.h"
#include "framework/Messages.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"
#include "views/DialogKeys.h"
#include "views/ShadedButtons.h"
#include "views/core/GeneratorChecks.h"
#include "views/core/GeneratorPage.h"

namespace views {
namespace {

// Top of the depth spin in the unit shown: 305 in metres, 1000 in feet.
constexpr double kMaxDepthMetres = 305;
constexpr double kMaxDepthFeet = 1000;

bool IsDisplayImperial() { return DisplayUnits() == UnitSystem::kImperial; }

// Taken by a switch that has no gas yet, and by every later choice of closed circuit.
double DefaultSetPoint() { return AppSettings().divePlan.defaultSetPointBar.Get(); }

}  // namespace

CGasSwitchEdit::CGasSwitchEdit(wxWindow* parent) : TemplateDialog(IDD_GAS_SWITCH_EDIT, parent) {}

wxWindow* CGasSwitchEdit::CreateControl(wxWindow* parent, const platform::DialogControl& control,
                                        const wxPoint& position, const wxSize& size) {
  // Any other template control goes to MakeShadedButton.
  switch (control.id) {
    case IDC_GS_DEPTH_SPIN:
    case IDC_GS_SET_POINT_SPIN:
      return new controls::CNumSpinCtrl(parent, control.id, position, size);
    case IDC_GS_GAS:
      return new controls::CGasComboCompletion(parent, control.id, position, size);
    default:
      return MakeShadedButton(parent, control, position, size);
  }
}

controls::CNumSpinCtrl* CGasSwitchEdit::DepthSpin() const {
  // Null when no window has the id or it is not a CNumSpinCtrl.
  return dynamic_cast<controls::CNumSpinCtrl*>(FindWindow(IDC_GS_DEPTH_SPIN));
}

controls::CNumSpinCtrl* CGasSwitchEdit::SetPointSpin() const {
  return dynamic_cast<controls::CNumSpinCtrl*>(FindWindow(IDC_GS_SET_POINT_SPIN));
}

controls::CGasComboCompletion* CGasSwitchEdit::GasBox() const {
  return dynamic_cast<controls::CGasComboCompletion*>(FindWindow(IDC_GS_GAS));
}

bool CGasSwitchEdit::IsClosedCircuit() const {
  const auto* closed = dynamic_cast<wxRadioButton*>(FindWindow(IDC_GS_CLOSED_CIRCUIT));
  // A missing or unchecked radio button reads as open circuit.
  return closed != nullptr && closed->GetValue();
}

bool CGasSwitchEdit::OnInitDialog() {
  TemplateDialog::OnInitDialog();
  // The four action buttons get shading and a tooltip each.
  for (const auto& [id, tip] : {std::pair{IDC_GS_ADD, IDS_TIP_ADD_SWITCH}, {IDC_GS_UPDATE, IDS_TIP_UPDATE_SWITCH},
                                {IDC_GS_DELETE, IDS_TIP_DELETE_SWITCH}, {IDC_GS_CANCEL, IDS_TIP_CANCEL_SWITCH}}) {
    StyleShadedButton(*this, id, 0, tip);
  }
  wxWindow* title = FindWindow(IDC_GS_TITLE);
  framework::SetWindowText(*title, wxString::FromUTF8(title_));
  title->SetFont(title->GetFont().Bold());
  framework::SetWindowText(*FindWindow(IDC_GS_DEPTH_LABEL),
                           wxString::FromUTF8(ResourceString(IsDisplayImperial() ? IDS_GRAPH_DEPTH_FEET : IDS_GRAPH_DEPTH_METRES)));

  controls::CNumSpinCtrl* depth = DepthSpin();
  depth->SetBuddy(FindWindow(IDC_GS_DEPTH), false);
  depth->SetDecimalPlaces(0);
  depth->SetRangeAndDelta(0, IsDisplayImperial() ? kMaxDepthFeet : kMaxDepthMetres, -1);
  // The switch's depth is already in the unit shown, so it goes into the spin unchanged.
  depth->SetPos(switch_.GetDepth());

  // A switch with a gas keeps its own circuit; a new one is closed circuit exactly when the
  // settings' raw default is 0.
  const bool closedCircuit =
      switch_.IsGasSet() ? switch_.IsClosedCircuit() : AppSettings().divePlan.defaultClosedCircuit.raw.Get() == 0;
  dynamic_cast<wxRadioButton*>(FindWindow(closedCircuit ? IDC_GS_CLOSED_CIRCUIT : IDC_GS_OPEN_CIRCUIT))->SetValue(true);

  controls::CGasComboCompletion* gas = GasBox();
  // The list is filled from the saved mixes before the switch's gas is selected in it.
  gas->FillList(AppSettings().gasMix.gasMixes.Get());
  gas->SelectGas(switch_.GetOxygen(), switch_.GetHelium());

  controls::CNumSpinCtrl* setPoint = SetPointSpin();
  setPoint->SetBuddy(FindWindow(IDC_GS_SET_POINT), false);
  setPoint->SetDecimalPlaces(2);
  setPoint->SetRangeAndDelta(kSetPointBar.min, kSetPointBar.max, 0.01);
  setPoint->SetPos(switch_.IsGasSet() ? switch_.GetSetPoint() : DefaultSetPoint());

  // ShowCircuit also computes the first PPO2. Binding only after every field is filled keeps
  // set-up from running the handlers, and opened_ is read last so it holds the defaults the user
  // first sees.
  ShowCircuit();
  UpdateButtons();
  BindEvents();
  MoveFocusOnEnter(*this);
  opened_ = ReadFields();
  return true;
}

GasSwitchFields CGasSwitchEdit::ReadFields() const {
  const CGas gas = GasBox()->GetGas();
  const bool closedCircuit = IsClosedCircuit();
  // An open-circuit switch reads a set-point of 0 whatever its hidden spin holds, so that spin
  // never makes IsChanged true on its own.
  return {DepthSpin()->GetPos(), closedCircuit, gas.GetOxygen(), gas.GetHelium(),
          closedCircuit ? SetPointSpin()->GetPos() : 0};
}

void CGasSwitchEdit::BindEvents() {
  // Skip lets the field's own focus handling run; the typed depth is clamped first, because both
  // the PPO2 and which buttons are allowed depend on it.
  FindWindow(IDC_GS_DEPTH)->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    DepthSpin()->ClampToRange();
    UpdatePpo2();
    UpdateButtons();
  });
  Bind(wxEVT_SPIN, [this](wxSpinEvent&) {
    UpdatePpo2();
    UpdateButtons();
  }, IDC_GS_DEPTH_SPIN);
  // Only clamped: the PPO2 read-out is hidden in closed circuit, so the set-point does not feed
  // it.
  FindWindow(IDC_GS_SET_POINT)->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    SetPointSpin()->ClampToRange();
  });
  Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseClosedCircuit(); }, IDC_GS_CLOSED_CIRCUIT);
  Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ShowCircuit(); }, IDC_GS_OPEN_CIRCUIT);
  // The PPO2 follows the new mix, and the selection goes on to the main window with the same
  // oxygen and helium values.
  framework::BindMessage(*this, WMU_GAS_MIX_SELECTED, [this](std::intptr_t oxygen, std::intptr_t helium) {
    UpdatePpo2();
    framework::PostToMainWindow(WMU_GAS_MIX_SELECTED, oxygen, helium);
    return 0;
  });
  framework::BindMessage(*this, WMU_GAS_MIX_ADDED, [this](std::intptr_t oxygen, std::intptr_t helium) {
    // The whole list text, including the new mix, is saved to the settings.
    AppSettings().gasMix.gasMixes.Set(GasBox()->GetListText());
    framework::PostToMainWindow(WMU_GAS_MIX_ADDED, oxygen, helium);
    return 0;
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(kAdd); }, IDC_GS_ADD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(kUpdate); }, IDC_GS_UPDATE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(kDelete); }, IDC_GS_DELETE);
  // Cancel leaves result_ at kNoResult and read_ as it was.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(framework::kIdCancel); }, IDC_GS_CANCEL);
}

// Every choice of closed circuit starts again from the default set-point.
void CGasSwitchEdit::ChooseClosedCircuit() {
  SetPointSpin()->SetPos(DefaultSetPoint());
  // Clamped in case the default lies outside kSetPointBar's range.
  SetPointSpin()->ClampToRange();
  ShowCircuit();
}

void CGasSwitchEdit::ShowCircuit() {
  const bool closedCircuit = IsClosedCircuit();
  // The set-point fields show only for closed circuit, and the PPO2 fields only for open circuit.
  for (int id : {IDC_GS_SET_POINT_LABEL, IDC_GS_SET_POINT, IDC_GS_SET_POINT_SPIN}) FindWindow(id)->Show(closedCircuit);
  for (int id : {IDC_GS_PPO2_LABEL, IDC_GS_PPO2}) FindWindow(id)->Show(!closedCircuit);
  UpdatePpo2();
}

// The open-circuit PPO2 at the depth, below the generator's surface pressure.
void CGasSwitchEdit::UpdatePpo2() {
  // Nothing is computed in closed circuit, so the hidden PPO2 text keeps its last value.
  if (IsClosedCircuit()) return;
  // The spin holds feet or metres as displayed; GeneratorPpo2 is given metres.
  const double metres = ToMetres(DepthSpin()->GetPos(), DisplayUnits());
  const double ppo2 = GeneratorPpo2(GasBox()->GetGas().GetOxygen(), metres, surfacePressureMbar_);
  framework::SetWindowText(*FindWindow(IDC_GS_PPO2), FormatC("%.2f", ppo2));
}

void CGasSwitchEdit::UpdateButtons() {
  // Add and Update depend on the depth checked against the list's kind, its starting depth and its
  // used depths; Delete does not depend on the depth.
  const GasSwitchEditRules rules(descentMode_, startingDepth_, usedDepths_);
  const double depth = DepthSpin()->GetPos();
  FindWindow(IDC_GS_ADD)->Enable(rules.CanAdd(depth));
  FindWindow(IDC_GS_UPDATE)->Enable(rules.CanUpdate(depth));
  FindWindow(IDC_GS_DELETE)->Enable(rules.CanDelete());
}

void CGasSwitchEdit::Finish(Result result) {
  if (result != kDelete) {
    const CGas gas = GasBox()->GetGas();
    // An invalid mix shows a message and leaves the dialog open; Delete skips this check.
    if (!gas.IsValid()) {
      platform::AskUser(ResourceString(IDS_MSG_INVALID_GAS), platform::mb::kOk | platform::mb::kIconExclamation);
      return;
    }
  }
  // Read for Delete too, so FieldsRead and IsChanged hold after any OK.
  read_ = ReadFields();
  if (result != kDelete) {
    switch_.Set(read_.depth, read_.oxygenPercent, read_.heliumPercent, read_.closedCircuit, read_.setPointBar, true);
  }
  result_ = result;
  EndModal(framework::kIdOk);
}

}  // namespace views
