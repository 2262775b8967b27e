/*
 * Runs the table generation dialog's fields, checks and generating. The dialog makes its own
 * controls: a spin control on the id one above each generator field's edit box, a history box for
 * messages, and shaded buttons for the rest. page_ holds the values. OnInitDialog loads it,
 * ShowFields puts it into the controls and ReadFields takes it back. Changes post a revalidation
 * message whose handler reads the fields, checks the page, lists the messages, sets the Generate
 * icon and refills both gas lists. OnGenerate runs the set and shows the tables; OnDone stores the
 * page and closes.
 */
#include "views/TableGeneration.h"

#include <wx/radiobut.h>
#include <wx/spinbutt.h>

#include "controls/HistoryEdit.h"
#include "controls/ImageButton.h"
#include "controls/NumSpinCtrl.h"
#include "engine/AppSettings.h"
#include "engine/PrivateMessages.h"
#include "framework/DataExchange.h"
#include "framework/Messages.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"
#include "views/DialogKeys.h"
#include "views/Viewer.h"
#include "views/ShadedButtons.h"
#include "views/core/GeneratedTableSets.h"
#include "views/core/GeneratorChecks.h"

namespace views {
namespace {

// Scans all fields; an id is a spin id when it equals some field's editId + 1.
bool IsSpinId(int id) {
  for (int field = 0; field < kGeneratorFieldCount; ++field) {
    if (FieldSpec(GeneratorField(field)).editId + 1 == id) return true;
  }
  return false;
}

}  // namespace

// page_ is built from units_, which the header declares before it. Reordering those members would
// build the page from an uninitialised unit system.
CTableGeneration::CTableGeneration(wxWindow* parent)
    : CHelpDlg(IDD_TABLE_GENERATION, parent), units_(DisplayUnits()), page_(units_) {}

CTableGeneration::~CTableGeneration() = default;

wxWindow* CTableGeneration::CreateControl(wxWindow* parent, const platform::DialogControl& control,
                                          const wxPoint& position, const wxSize& size) {
  // Spin ids are tested first, then the message box. Every other control is passed on to
  // MakeShadedButton.
  if (IsSpinId(control.id)) return new controls::CNumSpinCtrl(parent, control.id, position, size);
  if (control.id == IDC_TG_MESSAGES) return new controls::CHistoryEdit(parent, control.id, position, size);
  return MakeShadedButton(parent, control, position, size);
}

controls::CNumSpinCtrl* CTableGeneration::Spin(GeneratorField field) const {
  return dynamic_cast<controls::CNumSpinCtrl*>(FindWindow(FieldSpec(field).editId + 1));
}

controls::CHistoryEdit* CTableGeneration::Messages() const {
  return dynamic_cast<controls::CHistoryEdit*>(FindWindow(IDC_TG_MESSAGES));
}

// The page is loaded before SetUpLists and SetUpFields because both read page_. Events are bound
// only after ShowFields has filled the controls, so no handler runs during filling. One
// revalidation is then requested to check the loaded page.
bool CTableGeneration::OnInitDialog() {
  CHelpDlg::OnInitDialog();
  StyleShadedButton(*this, IDC_TG_GENERATE, IDI_GENERATE_WARNING, IDS_TIP_GENERATE);
  StyleShadedButton(*this, framework::kIdOk, IDI_DONE, IDS_TIP_DONE);
  StyleShadedButton(*this, IDC_TG_IMPORT, 0, IDS_TIP_IMPORT_SETTINGS);
  StyleShadedButton(*this, IDC_TG_LOAD, 0, IDS_TIP_LOAD_SETTINGS);
  StyleShadedButton(*this, IDC_TG_SAVE, 0, IDS_TIP_SAVE_SETTINGS);
  Messages()->SetLimits(false, true);
  page_ = LoadGeneratorPage(units_);
  SetUpLists();
  SetUpFields();
  SetUnitLabels();
  BindEvents();
  MoveFocusOnEnter(*this, [this] { return EditOnEnter(); });
  RequestRevalidation();
  return true;
}

// Links each spin to its edit box as buddy and gives it the field's decimals, step and the page's
// range, before ShowFields sets the positions.
void CTableGeneration::SetUpFields() {
  for (int index = 0; index < kGeneratorFieldCount; ++index) {
    const GeneratorField field = GeneratorField(index);
    const GeneratorFieldSpec& spec = FieldSpec(field);
    controls::CNumSpinCtrl* spin = Spin(field);
    spin->SetBuddy(FindWindow(spec.editId), false);
    spin->SetDecimalPlaces(spec.decimals);
    spin->SetRangeAndDelta(page_.Range(field).min, page_.Range(field).max, spec.spinStep);
  }
  ShowFields();
}

void CTableGeneration::SetUnitLabels() {
  for (const auto& [id, text] : GeneratorUnitLabels(units_)) {
    framework::SetWindowText(*FindWindow(id), wxString::FromUTF8(ResourceString(text)));
  }
}

void CTableGeneration::BindEvents() {
  for (int index = 0; index < kGeneratorFieldCount; ++index) {
    const GeneratorField field = GeneratorField(index);
    const GeneratorFieldSpec& spec = FieldSpec(field);
    // Skip lets the default focus handling go on. Clamping on leave keeps a typed value inside the
    // spin's range before the checks read it.
    FindWindow(spec.editId)->Bind(wxEVT_KILL_FOCUS, [this, field, spec](wxFocusEvent& event) {
      event.Skip();
      Spin(field)->ClampToRange();
      if (spec.revalidates) RequestRevalidation();
    });
    // Spin events are bound only for fields that revalidate, by the spin's id editId + 1.
    if (spec.revalidates) Bind(wxEVT_SPIN, [this](wxSpinEvent&) { RequestRevalidation(); }, spec.editId + 1);
  }
  // The checks run when the posted message is handled, after the event that asked for them has
  // finished.
  framework::BindMessage(*this, WMU_TABLEGEN_REVALIDATE, [this](std::intptr_t, std::intptr_t) {
    ValidateInput();
    return 0;
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnGenerate(); }, IDC_TG_GENERATE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnImportSettings(); }, IDC_TG_IMPORT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoadSettings(); }, IDC_TG_LOAD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveSettings(); }, IDC_TG_SAVE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDone(); }, framework::kIdOk);
}

// The grouping comes from the depth radio button: not by depth means by time.
void CTableGeneration::ReadFields() {
  for (int index = 0; index < kGeneratorFieldCount; ++index) {
    page_.ReadBack(GeneratorField(index), Spin(GeneratorField(index))->GetPos());
  }
  const auto* byDepth = dynamic_cast<wxRadioButton*>(FindWindow(IDC_TG_GROUP_BY_DEPTH));
  page_.grouping = byDepth->GetValue() ? TableGrouping::kByDepth : TableGrouping::kByTime;
}

void CTableGeneration::ShowFields() {
  for (int index = 0; index < kGeneratorFieldCount; ++index) {
    Spin(GeneratorField(index))->SetPos(page_.Shown(GeneratorField(index)));
  }
  const int radio = page_.grouping == TableGrouping::kByDepth ? IDC_TG_GROUP_BY_DEPTH : IDC_TG_GROUP_BY_TIME;
  dynamic_cast<wxRadioButton*>(FindWindow(radio))->SetValue(true);
}

// Posts nothing while loading_ is set.
void CTableGeneration::RequestRevalidation() {
  if (!loading_) framework::PostMessage(this, WMU_TABLEGEN_REVALIDATE);
}

// The gas lists are refilled after the check, since each row's icon shows its switch's check
// state.
void CTableGeneration::ValidateInput() {
  ReadFields();
  const GeneratorCheckResult result = CheckGeneratorPage(page_);
  Messages()->Clear();
  for (const std::string& line : result.messages) AppendMessage(line);
  UpdateGenerateButton(result);
  FillTravelList();
  FillDecoList();
}

// An icon is picked from the result. If the result forbids generating, the icon is IDI_CANCEL. If
// generating is allowed and kCheckWarning is set in combined, it is IDI_GENERATE_WARNING.
// Otherwise it is IDI_GENERATE.
void CTableGeneration::UpdateGenerateButton(const GeneratorCheckResult& result) {
  canGenerate_ = result.CanGenerate();
  const int icon = !canGenerate_                           ? IDI_CANCEL
                   : (result.combined & kCheckWarning) != 0 ? IDI_GENERATE_WARNING
                                                            : IDI_GENERATE;
  if (auto* button = dynamic_cast<controls::CImageButton*>(FindWindow(IDC_TG_GENERATE))) {
    button->SetIcon(icon);
    button->Refresh();
  }
}

void CTableGeneration::AppendMessage(const std::string& text) {
  controls::CHistoryEdit* messages = Messages();
  messages->AppendString(wxString::FromUTF8(text));
  // A run is one synchronous step: the box is painted at once so that its lines show as they come.
  messages->Update();
}

// Does nothing unless the last check allowed it. The fields are read again so the run uses what
// the controls show now. A failed run stops before the tables. The completion line is appended
// even when CreateTables returns false.
void CTableGeneration::OnGenerate() {
  if (!canGenerate_) return;
  ReadFields();
  Messages()->Clear();
  EnginePlanCalculator engine;
  if (!run_.Run(page_, planGroup_, engine, [this](const std::string& line) { AppendMessage(line); })) return;
  AppendMessage(ResourceString(IDS_GEN_PREPARING));
  if (CreateTables(run_, page_.grouping, TableSettings::FromProgram(), tables_)) {
    CViewer viewer(nullptr);
    viewer.SetHtmlText(tables_.GetHtml());
    viewer.ShowModal();
  }
  AppendMessage(ResourceString(IDS_GEN_COMPLETED));
}

// Stores the page, passes the stored result with the page to TellStoredRounded, then closes with
// OK.
void CTableGeneration::OnDone() {
  ReadFields();
  TellStoredRounded(page_, StoreGeneratorPage(page_));
  EndModal(framework::kIdOk);
}

}  // namespace views
