/*
 * After the settings are loaded at start, finds each stored setting that was out of range, stores
 * the values used instead and tells the diver in one message. Each setting is described by a
 * SettingAsShown, built from dialog templates and string resources so that names and values read
 * as the windows show them in the given units. StoredSettingsAsShown lists the preference, plan
 * and table-generator settings, and Line matches one finding to that list and formats it.
 * TellStoredSettingsOutOfRange logs every line and shows at most fifteen.
 */
#include "app/core/StoredSettingsCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/PreferenceValues.h"
#include "app/core/SettingFields.h"
#include "engine/AppSettings.h"
#include "engine/NumberText.h"
#include "engine/PlanGroup.h"
#include "engine/SettingsFaultReport.h"
#include "engine/support/DebugLog.h"
#include "engine/support/Rounding.h"
#include "platform/Registry.h"
#include "platform/ResourceModule.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"
#include "views/core/GeneratorPage.h"

namespace {

using N = PreferenceNumber;

// A stored setting as the diver meets it: the window where it is changed (0: none), its name
// there, and a value in the setting's unit as that window shows it.
struct SettingAsShown {
  const CRegSettingDword* setting;
  int windowId;
  std::string name;
  std::function<std::string(double)> value;
};

// A number as a message shows it: to the hundredth, without trailing zeros.
std::string Number(double value) { return FormatC("%.10g", RoundToStep(value, 0.01)); }

std::optional<platform::DialogTemplate> Window(int dialogId) { return platform::FindDialogTemplate(dialogId); }

std::string Caption(int dialogId) {
  const auto window = Window(dialogId);
  return window ? window->caption : "";
}

// The text of a window's control, or of the one offset places before it (an edit field's label,
// a radio group's box), as the window shows it.
std::string ControlText(int dialogId, int controlId, int offset = 0) {
  const auto window = Window(dialogId);
  if (!window) return "";
  const std::vector<platform::DialogControl>& controls = window->controls;
  const auto found = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.id == controlId; });
  // at is the index of the wanted control, and offset -1 gives the control before it, read as its
  // label. A control that is not found, or the first control when asked for its predecessor, gives
  // an empty text.
  const auto at = found - controls.begin() + offset;
  if (found == controls.end() || at < 0) return "";
  std::string text = controls[static_cast<std::size_t>(at)].text;
  // '&' marks an access key in control texts, so it is dropped from the name shown.
  std::erase(text, '&');
  return text;
}

std::string Named(int pageId, const std::string& label) { return Caption(pageId) + ": " + label; }

int PreferencePage(N which) {
  // Pages follow the order of PreferenceNumber. The default set-point is on the general page,
  // numbers before kSurfacePressure are on the dive plan page, those before kBailoutGasSwitches
  // are on the dive page, and the rest are on the bailout page. Reordering the enum moves settings
  // between pages.
  if (which == N::kDefaultSetPoint) return IDD_PREFERENCES_GENERAL;
  if (which < N::kSurfacePressure) return IDD_PREFERENCES_DIVE_PLAN;
  return which < N::kBailoutGasSwitches ? IDD_PREFERENCES_DIVE : IDD_PREFERENCES_BAILOUT;
}

std::string PreferenceLabel(N which, UnitSystem units) {
  const int labelId = PreferenceFormat(which).In(units).labelId;
  if (labelId != 0) return ResourceString(labelId);
  // A format without its own label string takes the label from the control before its field: the
  // gas reserve field for kGasReserve, and the set-point field for any other.
  return ControlText(PreferencePage(which), which == N::kGasReserve ? IDC_SETTINGS_GAS_RESERVE : IDC_PG_SET_POINT, -1);
}

// A radio group's value as the text of its button; buttonIds[i] is the button of value i.
std::function<std::string(double)> Choice(int pageId, std::vector<int> buttonIds) {
  return [pageId, buttonIds](double value) {
    // A value outside the buttons' range falls back to the number, so a damaged stored choice
    // still reads. With two buttons, value 1 shows the second button's text.
    const bool button = value >= 0 && value < static_cast<double>(buttonIds.size());
    return button ? ControlText(pageId, buttonIds[static_cast<std::size_t>(value)]) : Number(value);
  };
}

// As the field shows a surface interval, hh:mm; seconds it cannot show follow.
std::string HoursAndMinutes(double seconds) {
  // 5430 s gives "1:30", and because 30 s remain, the result is "1:30:30".
  const long whole = std::lround(seconds);
  const std::string shown = FormatC("%ld:%02ld", whole / 3600, whole / 60 % 60);
  return whole % 60 == 0 ? shown : shown + FormatC(":%02ld", whole % 60);
}

bool IsGroupBox(const platform::DialogControl& control) {
  constexpr std::uint32_t kButtonKind = 0xF;
  constexpr std::uint32_t kGroupBox = 0x7;
  return control.className == "Button" && (control.style & kButtonKind) == kGroupBox;
}

// A table generator field as its window labels it in the units: the label before the field, after
// the caption of its box for the depth and duration axes, whose labels ("Start", "Step") repeat.
std::string GeneratorLabel(GeneratorField field, UnitSystem units) {
  const auto window = Window(IDD_TABLE_GENERATION);
  if (!window) return FieldName(field);
  const auto unitLabels = GeneratorUnitLabels(units);
  const auto textOf = [&](const platform::DialogControl& control) {
    const auto unit = std::find_if(unitLabels.begin(), unitLabels.end(),
                                   [&](const GeneratorUnitLabel& label) { return label.controlId == control.id; });
    std::string text = unit != unitLabels.end() ? ResourceString(unit->textId) : control.text;
    std::erase(text, '&');
    return text;
  };
  const std::vector<platform::DialogControl>& controls = window->controls;
  const auto edit = std::find_if(controls.begin(), controls.end(),
                                 [&](const platform::DialogControl& c) { return c.id == FieldSpec(field).editId; });
  // The edit needs a control before it to serve as its label. Otherwise the field's own name is
  // used, as it is when the window is missing.
  if (edit == controls.begin() || edit == controls.end()) return FieldName(field);
  const std::string label = textOf(*(edit - 1));
  // Fields after kDurationStep have labels of their own. The axis fields get the caption of the
  // nearest group box before them, searched backwards from the edit.
  if (field > kDurationStep) return label;
  const auto box = std::find_if(std::make_reverse_iterator(edit), controls.rend(), IsGroupBox);
  return box == controls.rend() ? label : textOf(*box) + " " + label;
}

std::vector<SettingAsShown> StoredSettingsAsShown(UnitSystem units) {
  CAppSettings& settings = AppSettings();
  std::vector<SettingAsShown> shown;
  // Preference values are converted to the units shown and then rounded only to hundredths by
  // Number, not to the field's step, so the message shows the stored value as closely as it can.
  for (int index = 0; index < static_cast<int>(N::kCount); ++index) {
    const N which = N(index);
    const SettingQuantity quantity = PreferenceFormat(which).quantity;
    shown.push_back({&PreferenceSetting(which, settings), IDD_PREFERENCES,
                     Named(PreferencePage(which), PreferenceLabel(which, units)),
                     [quantity, units](double value) { return Number(InShownUnits(quantity, value, units)); }});
  }
  shown.push_back({&settings.dive.surfaceIntervalSec, IDD_PREFERENCES,
                   Named(IDD_PREFERENCES_DIVE, ControlText(IDD_PREFERENCES_DIVE, IDC_PD_SURFACE_INTERVAL_LABEL)),
                   HoursAndMinutes});
  shown.push_back({&settings.divePlan.surfaceIntervalAlgorithm, IDD_PREFERENCES,
                   Named(IDD_PREFERENCES_DIVE_PLAN, ControlText(IDD_PREFERENCES_DIVE_PLAN, IDC_SETTINGS_SI_DSD, -1)),
                   Choice(IDD_PREFERENCES_DIVE_PLAN, {IDC_SETTINGS_SI_DSD, IDC_SETTINGS_SI_BUHLMANN})});
  shown.push_back({&settings.divePlan.algorithm, IDD_PREFERENCES,
                   Named(IDD_PREFERENCES_DIVE_PLAN, ControlText(IDD_PREFERENCES_DIVE_PLAN, IDC_SETTINGS_ZHL16A, -1)),
                   Choice(IDD_PREFERENCES_DIVE_PLAN, {IDC_SETTINGS_ZHL16A, IDC_SETTINGS_ZHL16C, IDC_SETTINGS_CUSTOM})});
  // This setting has no window, so windowId 0 makes its line say it is changed in the file.
  shown.push_back({&settings.decoSurfaceOffsetMbar, 0, ResourceString(IDS_SETTING_DECO_SURFACE_OFFSET), Number});
  for (int index = 0; index < kGeneratorFieldCount; ++index) {
    const GeneratorField field = GeneratorField(index);
    shown.push_back({&StoredSetting(field), IDD_TABLE_GENERATION,
                     Named(IDD_TABLE_GENERATION, GeneratorLabel(field, units)),
                     [length = FieldSpec(field).length, units](double value) {
                       // Generator lengths are converted with ToShownLength; other generator
                       // values are shown as stored.
                       return Number(length ? ToShownLength(value, units) : value);
                     }});
  }
  return shown;
}

std::string Line(const StoredValueOutOfRange& found, const std::vector<SettingAsShown>& settings) {
  // Findings are matched to the list by the setting's address. A setting not listed falls back to
  // its stored value name, no window and a plain number.
  const auto known = std::find_if(settings.begin(), settings.end(),
                                  [&](const SettingAsShown& each) { return each.setting == found.setting; });
  const SettingAsShown shown =
      known != settings.end() ? *known : SettingAsShown{found.setting, 0, found.setting->GetValueName(), Number};
  const std::string where = shown.windowId == 0
                                ? ResourceString(IDS_STORED_CHANGE_IN_FILE)
                                : FormatC(ResourceFormat(IDS_STORED_CHANGE_IN).c_str(), Caption(shown.windowId).c_str());
  return FormatC(ResourceFormat(IDS_STORED_VALUE_NOT_USED).c_str(), shown.name.c_str(),
                 shown.value(found.storedValue).c_str(), shown.value(found.usedValue).c_str(), where.c_str());
}

}  // namespace

void TellStoredSettingsOutOfRange(UnitSystem units) {
  // A store of every setting damaged would make a message taller than the screen: it shows the
  // first, the log all.
  constexpr std::size_t kLinesShown = 15;
  // Found() is read only after both loads have read the settings, so the loads must run first.
  const CStoredRangeRecord record;
  CPlanGroup().LoadSettings();
  LoadGeneratorPage(units);
  const std::vector<StoredValueOutOfRange> found = record.Found();
  if (found.empty()) return;
  // The values used are stored before the message is built, so the next start does not report them
  // again.
  record.StoreUsedValues();
  const std::vector<SettingAsShown> settings = StoredSettingsAsShown(units);
  std::string lines;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::string line = Line(found[i], settings);
    TheDebugLog().LogText("Stored setting out of range - " + line);
    // Every line goes to the log, but only the first kLinesShown reach the message.
    if (i < kLinesShown) lines += line + "\n";
  }
  if (found.size() > kLinesShown) {
    // With 18 findings, the message lists 15 and adds a line counting the 3 more.
    lines += FormatC(ResourceFormat(IDS_FILE_MORE_NOT_USED).c_str(), static_cast<int>(found.size() - kLinesShown)) + "\n";
  }
  platform::TellUser(FormatC(ResourceFormat(IDS_MSG_STORED_VALUES_NOT_USED).c_str(),
                             SettingsFileAsShown(platform::Registry().File()).c_str(), lines.c_str()),
                     platform::mb::kIconExclamation);
}
