/*
 * Runs the Dive Plan Settings dialog. Radio buttons and the check box travel between m_values and
 * the controls through DoDataExchange. The two numbers live in CNumSpinCtrl arrows outside that
 * exchange: SetUpSpins loads them in the display units and records in shown_ what each one then
 * reads. On OK, TransferDataFromWindow first runs the base exchange and then passes m_values,
 * shown_ and the current readings to ConfirmedPlanGroupSettings. The Load button is visible only
 * while Custom is the chosen algorithm, and Load reads its file right away.
 */
#include "app/PlanGroupSettings.h"

#include "app/DialogButtons.h"
#include "app/core/CustomCompartmentValues.h"
#include "app/core/SettingFields.h"
#include "controls/NumSpinCtrl.h"
#include "engine/AppSettings.h"
#include "engine/NumberText.h"
#include "engine/TextRecordFile.h"
#include "framework/DataExchange.h"
#include "framework/FileDialogs.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"
#include "views/ShadedButtons.h"

namespace app {

// The edit and arrows of a number of the dialog, and how the number is shown.
struct PlanSettingsSpinField {
  int editId;
  int spinId;
  // A reference, so the format it names must outlive the field; the two fields below refer to the
  // setting_fields formats.
  const SettingFieldFormat& format;
};

namespace {

// The algorithm value for which the Load button is shown.
constexpr int kCustomAlgorithm = 2;

const PlanSettingsSpinField kCylinderPressure{IDC_SETTINGS_CYLINDER_PRESSURE, IDC_SETTINGS_CYLINDER_SPIN,
                                              setting_fields::kCylinderPressure};
const PlanSettingsSpinField kGasReserve{IDC_SETTINGS_GAS_RESERVE, IDC_SETTINGS_GAS_RESERVE_SPIN,
                                        setting_fields::kGasReserve};

}  // namespace

CPlanGroupSettings::CPlanGroupSettings(wxWindow* parent) : CHelpDlg(IDD_PLAN_GROUP_SETTINGS, parent) {
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { LoadCustomValues(); }, IDC_SETTINGS_LOAD);
  for (int radio : {IDC_SETTINGS_ZHL16A, IDC_SETTINGS_ZHL16C, IDC_SETTINGS_CUSTOM}) {
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
      // Reads the radios into m_values first so that ShowLoadForCustom sees the new choice rather
      // than the previous one.
      UpdateData(true);
      ShowLoadForCustom();
    }, radio);
  }
}

wxWindow* CPlanGroupSettings::CreateControl(wxWindow* parent, const platform::DialogControl& control,
                                            const wxPoint& position, const wxSize& size) {
  if (control.id == IDC_SETTINGS_CYLINDER_SPIN || control.id == IDC_SETTINGS_GAS_RESERVE_SPIN) {
    // Only the two arrow controls become number spinners; all other template controls go to the
    // shaded-button factory.
    return new controls::CNumSpinCtrl(parent, control.id, position, size);
  }
  return views::MakeShadedButton(parent, control, position, size);
}

controls::CNumSpinCtrl* CPlanGroupSettings::Spin(int id) const {
  return dynamic_cast<controls::CNumSpinCtrl*>(FindWindow(id));
}

bool CPlanGroupSettings::OnInitDialog() {
  CHelpDlg::OnInitDialog();
  StyleOkCancelButtons(*this, IDS_SETTINGS_OK_TIP, IDS_SETTINGS_CANCEL_TIP);
  views::StyleShadedButton(*this, IDC_SETTINGS_LOAD, 0, 0);
  // The spins are set up before UpdateData(false) because DoDataExchange never touches them; their
  // values come straight from m_values.
  SetUpSpins();
  // The choice is between ZH-L16C and Custom; the option of the OEM group is never offered.
  for (int hidden : {IDC_SETTINGS_ZHL16A, IDC_SETTINGS_OEM, IDC_SETTINGS_MAXPIGT}) {
    if (wxWindow* control = FindWindow(hidden)) control->Hide();
  }
  // The algorithm is narrowed to an offered one before it reaches the radios, because the ZH-L16A
  // button is hidden. The hidden check box is loaded with false, so reading it back on OK also
  // gives false.
  m_values.algorithm = OfferedAlgorithm(m_values.algorithm);
  m_values.useMaxPigtForGf = false;
  UpdateData(false);
  ShowLoadForCustom();
  return true;
}

void CPlanGroupSettings::SetUpSpins() {
  const UnitSystem units = DisplayUnits();
  // shown_ keeps what each field reads after setup, so that ConfirmedPlanGroupSettings can compare
  // it with what the field reads on OK.
  shown_.cylinderWorkingPressure = SetUpSpin(kCylinderPressure, m_values.cylinderWorkingPressureBar, units);
  shown_.gasReservePercent = SetUpSpin(kGasReserve, m_values.gasReservePercent, units);
  if (wxWindow* label = FindWindow(IDC_SETTINGS_CYLINDER_LABEL)) {
    label->SetLabel(wxString::FromUTF8(ResourceString(kCylinderPressure.format.In(units).labelId)));
  }
}

double CPlanGroupSettings::SetUpSpin(const PlanSettingsSpinField& field, double value, UnitSystem units) {
  controls::CNumSpinCtrl* spin = Spin(field.spinId);
  // Without its arrows the field counts as showing 0.
  if (spin == nullptr) return 0;
  const SpinFormat& format = field.format.In(units);
  // The decimals, trimming and range are set before the position, so the value is placed under the
  // field's own format.
  spin->SetDecimals(format.decimals);
  spin->SetTrimTrailingZeros(field.format.trimZeros);
  spin->SetRangeAndDelta(format.minimum, format.maximum, format.step);
  // ShownSettingValue converts the value from the engine's unit into the display units.
  spin->SetPos(ShownSettingValue(field.format.quantity, value, units));
  // A typed value is brought into its range when the field is left.
  if (wxWindow* edit = FindWindow(field.editId)) {
    // Captures the spin id rather than a pointer, so the arrows are looked up again at each loss
    // of focus. Skip keeps the edit's default focus handling.
    edit->Bind(wxEVT_KILL_FOCUS, [this, spinId = field.spinId](wxFocusEvent& event) {
      if (controls::CNumSpinCtrl* arrows = Spin(spinId)) arrows->ClampToRange();
      event.Skip();
    });
  }
  // Returns the position as the arrows now hold it, not the converted value, because this is what
  // a later reading is compared against.
  return spin->GetPos();
}

void CPlanGroupSettings::ShowLoadForCustom() {
  if (wxWindow* load = FindWindow(IDC_SETTINGS_LOAD)) load->Show(m_values.algorithm == kCustomAlgorithm);
}

void CPlanGroupSettings::DoDataExchange(bool save) {
  framework::ExchangeRadio(this, save, IDC_SETTINGS_SI_DSD, m_values.surfaceIntervalMethod);
  framework::ExchangeRadio(this, save, IDC_SETTINGS_ZHL16A, m_values.algorithm);
  framework::ExchangeCheck(this, save, IDC_SETTINGS_MAXPIGT, m_values.useMaxPigtForGf);
}

double CPlanGroupSettings::Reading(int spinId) const {
  const controls::CNumSpinCtrl* spin = Spin(spinId);
  return spin != nullptr ? spin->GetPos() : 0;
}

bool CPlanGroupSettings::TransferDataFromWindow() {
  if (!CHelpDlg::TransferDataFromWindow()) return false;
  // The readings are built in the same field order as shown_, cylinder pressure first and then gas
  // reserve.
  const PlanGroupSettingsNumbers read{Reading(kCylinderPressure.spinId), Reading(kGasReserve.spinId)};
  m_values = ConfirmedPlanGroupSettings(m_values, shown_, read, DisplayUnits());
  return true;
}

void CPlanGroupSettings::LoadCustomValues() {
  wxFileDialog dialog(this, wxString::FromUTF8(ResourceString(IDS_CUSTOM_VALUES_TITLE)), wxEmptyString, wxEmptyString,
                      wxString::FromUTF8(ResourceString(IDS_CUSTOM_VALUES_FILTER)), wxFD_OPEN);
  if (dialog.ShowModal() != wxID_OK) return;
  const std::string path = framework::ChosenPath(dialog).utf8_string();
  const CustomValuesReading reading = LoadCustomCompartmentValuesFile(path);
  // A file that was read and a file with a wrong line are both reported through
  // TellCustomValuesReading with the whole reading; the other two results report only the path and
  // the error.
  switch (reading.result) {
    case CustomValuesReading::Result::kRead: TellCustomValuesReading(path, reading); break;
    case CustomValuesReading::Result::kCannotOpen:
      TellFileNotOpened(path, reading.error);
      break;
    case CustomValuesReading::Result::kTooLarge:
      TellFileTooLarge(path, reading.error);
      break;
    case CustomValuesReading::Result::kWrongLine:
      TellCustomValuesReading(path, reading);
      break;
  }
}

}  // namespace app
