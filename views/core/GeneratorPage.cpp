/*
 * Holds each generator field's specification and moves a GeneratorPage to and from the registry
 * store. A value typed or read back from a control goes through SetShown or ReadBack. A value from
 * a dive, the store or a file goes through SetRead, which decides whether the exact value survives
 * or is replaced by the shown value converted back. LoadGeneratorPage fills a page and notes
 * stored values it could not keep. StoreGeneratorPage writes back only fields whose exact value
 * differs from what loading would give, and returns the whole-number fields that lost a fraction
 * for TellStoredRounded to report.
 */
#include "views/core/GeneratorPage.h"

#include <cmath>
#include <cstdint>

#include "engine/AppSettings.h"
#include "engine/FileReadReport.h"
#include "engine/NumberText.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace {

// Rows follow the GeneratorField order, and StoredFields must follow the same order. Columns
// follow GeneratorFieldSpec: edit id, metric range, imperial range, spin step, decimals, length,
// revalidates, file key, name id and metric unit.
constexpr std::array<GeneratorFieldSpec, kGeneratorFieldCount> kFields = {{
    {3306, {0, 305}, {0, 1000}, -1, 0, true, true, 1, IDS_TG_SETTING_DEPTH_START, "m"},
    {3308, {0, 305}, {0, 1000}, -1, 0, true, true, 2, IDS_TG_SETTING_DEPTH_FINISH, "m"},
    {3310, {1, 100}, {1, 300}, 1, 0, true, true, 3, IDS_TG_SETTING_DEPTH_STEP, "m"},
    {3312, {0, 360}, {0, 360}, 1, 0, false, true, 4, IDS_TG_SETTING_DURATION_START, "min"},
    {3314, {0, 360}, {0, 360}, 1, 0, false, true, 5, IDS_TG_SETTING_DURATION_FINISH, "min"},
    {3316, {1, 100}, {1, 100}, 1, 0, false, true, 6, IDS_TG_SETTING_DURATION_STEP, "min"},
    {3318, {600, 1080}, {600, 1080}, 1, 0, false, true, 10, IDS_SETTING_SURFACE_PRESSURE, "mbar"},
    {3320, {0, 100}, {0, 100}, 1, 0, false, false, 11, IDS_SETTING_GF_LOW, "%"},
    {3322, {0, 100}, {0, 100}, 1, 0, false, false, 12, IDS_SETTING_GF_HIGH, "%"},
    {3324, {5, 50}, {16, 164}, 1, 0, true, true, 13, IDS_SETTING_DESCENT_RATE, "m/min"},
    {3326, {1, 25}, {3, 82}, 1, 0, true, false, 14, IDS_SETTING_ASCENT_RATE, "m/min"},
    {3328, {3, 6}, {10, 20}, -1, 0, true, false, 15, IDS_SETTING_LAST_STOP, "m"},
    {3332, {1, 1.8}, {1, 1.8}, 0.01, 2, false, true, 20, IDS_SETTING_MAX_PPO2, "bar"},
    {3334, {20, 70}, {65, 230}, -1, 0, true, true, 21, IDS_SETTING_MAX_EAD, "m"},
}};

// Example: 1.234 at 2 decimals scales to 123.4, rounds to 123 and gives 1.23; at 0 decimals this
// is plain std::round.
double RoundToDecimals(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// The registry value of each field: lengths and the maximum PPO2 in thousandths, the rest whole.
struct StoredField {
  // Exactly one of the two pointers is set in each entry StoredFields builds; the other is null.
  CRegSettingMilli* milli;
  CRegSettingDword* whole;
};

// Built afresh from AppSettings on each call, so it always points at the live settings.
std::array<StoredField, kGeneratorFieldCount> StoredFields() {
  CAppSettings::TableGeneration& stored = AppSettings().tableGeneration;
  return {{
      {&stored.depthStartMetres, nullptr},
      {&stored.depthFinishMetres, nullptr},
      {&stored.depthStepMetres, nullptr},
      {nullptr, &stored.durationStartMin},
      {nullptr, &stored.durationFinishMin},
      {nullptr, &stored.durationStepMin},
      {nullptr, &stored.surfacePressureMbar},
      {nullptr, &stored.gfLowPercent},
      {nullptr, &stored.gfHighPercent},
      {&stored.descentRateMetresPerMin, nullptr},
      {&stored.ascentRateMetresPerMin, nullptr},
      {&stored.lastDecoStopMetres, nullptr},
      {&stored.maxPpo2Bar, nullptr},
      {&stored.maxEadMetres, nullptr},
  }};
}

double StoredMetric(const StoredField& field) {
  // Milli settings already read as a double; whole settings are widened to one.
  return field.milli ? field.milli->Get() : static_cast<double>(field.whole->Get());
}

// The step the value was stored in, which SetStored passes on to HoldsWritten.
double StoredStep(const StoredField& field) { return field.milli ? kStoreStep : kWholeStep; }

}  // namespace

const GeneratorFieldSpec& FieldSpec(GeneratorField field) { return kFields[field]; }

SettingRange StoredRange(GeneratorField field) {
  const GeneratorFieldSpec& spec = kFields[field];
  // Both ranges go into Either, and the imperial one is scaled by kMetresPerFoot for lengths so
  // that both are in metres.
  return setting_ranges::Either(spec.metric.min, spec.metric.max, spec.imperial.min, spec.imperial.max,
                                spec.length ? kMetresPerFoot : 1);
}

CRegSettingDword& StoredSetting(GeneratorField field) {
  const StoredField stored = StoredFields()[field];
  // A milli field hands back its underlying raw dword setting.
  return stored.milli ? stored.milli->raw : *stored.whole;
}

double ToShownLength(double metres, UnitSystem units) {
  return units == UnitSystem::kImperial ? metres * kFeetPerMetre : metres;
}

double ToMetres(double shown, UnitSystem units) { return units == UnitSystem::kImperial ? shown * kMetresPerFoot : shown; }

double TypedSwitchDepth(double storedMetres, UnitSystem units) {
  // Example in imperial: 30.48 m converts to 100.0 ft, rounds to 100 and returns as 30.48 m with a
  // difference of 0. 30.5 m converts to about 100.07 ft and returns as 30.48 m, and the 0.02 m
  // difference decides the choice against kSameDepthMetres.
  const double typedMetres = ToMetres(std::round(ToShownLength(storedMetres, units)), units);
  return std::fabs(typedMetres - storedMetres) <= kSameDepthMetres ? typedMetres : storedMetres;
}

const char* LengthUnitText(UnitSystem units) { return units == UnitSystem::kImperial ? "ft" : "m"; }

const char* RateUnitText(UnitSystem units) { return units == UnitSystem::kImperial ? "ft/min" : "m/min"; }

std::array<GeneratorUnitLabel, 5> GeneratorUnitLabels(UnitSystem units) {
  const bool feet = units == UnitSystem::kImperial;
  return {{{IDC_TG_DEPTH_GROUP, feet ? IDS_GRAPH_DEPTH_FEET : IDS_GRAPH_DEPTH_METRES},
           {IDC_TG_DESCENT_RATE_LABEL, feet ? IDS_TG_DESCENT_RATE_FT : IDS_TG_DESCENT_RATE_M},
           {IDC_TG_ASCENT_RATE_LABEL, feet ? IDS_TG_ASCENT_RATE_FT : IDS_TG_ASCENT_RATE_M},
           {IDC_TG_LAST_STOP_LABEL, feet ? IDS_TG_LAST_STOP_FT : IDS_TG_LAST_STOP_M},
           {IDC_TG_MAX_EAD_LABEL, feet ? IDS_TG_MAX_EAD_FT : IDS_TG_MAX_EAD_M}}};
}

GeneratorPage::GeneratorPage(UnitSystem units) : units_(units) {
  // Each field starts at its range minimum, in the page's own units.
  for (int field = 0; field < kGeneratorFieldCount; ++field) SetShown(GeneratorField(field), Range(GeneratorField(field)).min);
}

const SettingRange& GeneratorPage::Range(GeneratorField field) const {
  return units_ == UnitSystem::kImperial ? kFields[field].imperial : kFields[field].metric;
}

void GeneratorPage::SetShown(GeneratorField field, double value) {
  // The exact value follows the shown one, so typing discards any earlier exact value.
  shown_[field] = RoundToDecimals(Range(field).Clamp(value), kFields[field].decimals);
  metric_[field] = kFields[field].length ? ToMetres(shown_[field], units_) : shown_[field];
}

void GeneratorPage::ReadBack(GeneratorField field, double value) {
  // An echo of what the field already shows changes nothing. In imperial, a field holding 30.48 m
  // shows 100; reading 100 back keeps 30.48 m rather than reconverting.
  if (RoundToDecimals(Range(field).Clamp(value), kFields[field].decimals) != shown_[field]) SetShown(field, value);
}

bool GeneratorPage::SetRead(GeneratorField field, double value, double writtenStep) {
  const bool length = kFields[field].length;
  // The shown value is always clamped and rounded, whether or not the exact value is kept.
  const double shown = length ? ToShownLength(value, units_) : value;
  const double inRange = Range(field).Clamp(shown);
  shown_[field] = RoundToDecimals(inRange, kFields[field].decimals);
  const SettingRange either = StoredRange(field);
  // A value in range is kept as it came, never through feet and back.
  const bool kept = either.HoldsWritten(value, writtenStep);
  // When kept, the exact value is only clamped into StoredRange. Otherwise it is the range-clamped
  // shown value before rounding, converted back for lengths. SetMetric passes writtenStep 0.
  metric_[field] = kept ? either.Clamp(value) : (length ? ToMetres(inRange, units_) : inRange);
  return kept;
}

bool GeneratorPage::SetStored(GeneratorField field, double value, double writtenStep) {
  // Lengths are first snapped to the whole metre or foot they were typed at.
  return SetRead(field, kFields[field].length ? TypedSwitchDepth(value, units_) : value, writtenStep);
}

GenerationSettings GeneratorPage::Settings() const {
  GenerationSettings settings;
  settings.depthStartMetres = Metric(kDepthStart);
  settings.depthFinishMetres = Metric(kDepthFinish);
  settings.depthStepMetres = Metric(kDepthStep);
  // Durations are truncated toward zero by the cast.
  settings.durationStartMin = static_cast<int>(Metric(kDurationStart));
  settings.durationFinishMin = static_cast<int>(Metric(kDurationFinish));
  settings.durationStepMin = static_cast<int>(Metric(kDurationStep));
  settings.surfacePressureMbar = Metric(kSurfacePressure);
  settings.gfLowPercent = Metric(kGfLow);
  settings.gfHighPercent = Metric(kGfHigh);
  settings.descentRateMetresPerMin = Metric(kDescentRate);
  settings.ascentRateMetresPerMin = Metric(kAscentRate);
  settings.lastStopMetres = Metric(kLastDecoStop);
  settings.maxPpo2Bar = Metric(kMaxPpo2);
  settings.maxEadMetres = Metric(kMaxEad);
  return settings;
}

GeneratorPage LoadGeneratorPage(UnitSystem units) {
  GeneratorPage page(units);
  const auto stored = StoredFields();
  for (int field = 0; field < kGeneratorFieldCount; ++field) {
    // A kept value needs nothing more; otherwise the store is told the value the page uses
    // instead.
    if (page.SetStored(GeneratorField(field), StoredMetric(stored[field]), StoredStep(stored[field]))) continue;
    const double used = page.Metric(GeneratorField(field));
    if (stored[field].milli) NoteStoredOutOfRange(*stored[field].milli, used);
    else NoteStoredOutOfRange(*stored[field].whole, used);
  }
  CAppSettings& settings = AppSettings();
  // 0 means by depth, and every other stored number means by time.
  page.grouping = settings.tableGeneration.tableGrouping.Get() == 0 ? TableGrouping::kByDepth : TableGrouping::kByTime;
  const auto loadRows = [units](const GasSwitchSettings& texts, GeneratorGasList& list) {
    // Rows start value-initialised, and each is then parsed from its stored text.
    GasSwitchList rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      CGasSwitch& row = rows[i];
      row.FromString(texts[i].Get());
      // Only the depth changes here; gas, circuit, set-point and the set flag are passed through
      // as parsed.
      row.Set(TypedSwitchDepth(row.GetDepth(), units), row.GetOxygen(), row.GetHelium(), row.IsClosedCircuit(),
              row.GetSetPoint(), row.IsGasSet());
    }
    list.Assign(rows);
  };
  loadRows(settings.gasMix.travelGas, page.travel);
  loadRows(settings.gasMix.decoGas, page.deco);
  return page;
}

std::vector<GeneratorField> StoreGeneratorPage(const GeneratorPage& page) {
  const auto stored = StoredFields();
  GeneratorPage asStored(page.Units());
  std::vector<GeneratorField> rounded;
  for (int index = 0; index < kGeneratorFieldCount; ++index) {
    const GeneratorField field = GeneratorField(index);
    // A field still holding what the stored value gives keeps the stored value, also one its
    // range clamped.
    asStored.SetStored(field, StoredMetric(stored[index]), StoredStep(stored[index]));
    const double value = page.Metric(field);
    // The comparison is exact, so an untouched field is never rewritten, even one its range had
    // clamped.
    if (asStored.Metric(field) == value) continue;
    if (stored[index].milli) {
      stored[index].milli->Set(value);
    } else {
      // std::lround rounds halves away from zero, so a GF low of 35.5 is stored as 36 and
      // reported.
      stored[index].whole->Set(static_cast<std::uint32_t>(std::lround(value)));
      if (value != std::round(value)) rounded.push_back(field);
    }
  }
  CAppSettings& settings = AppSettings();
  // Written as 0 or 1, matching how LoadGeneratorPage reads it back.
  settings.tableGeneration.tableGrouping.Set(page.grouping == TableGrouping::kByDepth ? 0 : 1);
  const auto storeRows = [](const GeneratorGasList& list, GasSwitchSettings& texts) {
    // Each stored text at index i takes the text of the list's row at the same index.
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i].Set(list.Rows()[i].ToString());
  };
  storeRows(page.travel, settings.gasMix.travelGas);
  storeRows(page.deco, settings.gasMix.decoGas);
  return rounded;
}

void TellStoredRounded(const GeneratorPage& page, const std::vector<GeneratorField>& rounded) {
  // Nothing is shown when no field was rounded.
  if (rounded.empty()) return;
  std::string lines;
  for (GeneratorField field : rounded) {
    // Each line gives the field's name, its exact value and the whole number stored, both in the
    // metric unit.
    lines += FieldName(field) + ": " + FieldValueText(page, field) + " -> " +
             ShownSettingValue(std::round(page.Metric(field)), kFields[field].metricUnit) + "\n";
  }
  platform::AskUser(FormatC(ResourceFormat(IDS_TG_KEPT_WHOLE).c_str(), lines.c_str()),
                    platform::mb::kOk | platform::mb::kIconInformation);
}

std::string FieldName(GeneratorField field) { return ResourceString(kFields[field].nameId); }

std::string FieldValueText(const GeneratorPage& page, GeneratorField field) {
  // Always the exact value in metric units, whatever units the page shows.
  return ShownSettingValue(page.Metric(field), kFields[field].metricUnit);
}
