#pragma once
// The values of the table generator's page: fourteen numeric fields, the grouping choice and
// the descent and ascent gas lists. Each field is held twice: as the page shows it (depths,
// rates and stops in feet when the units are imperial, brought into the field's range and
// rounded to its decimals, as the field's spin control holds it), and as the exact value it came
// from (a store, a file or a dive), which the field keeps until the diver types another.
#include <array>
#include <string>
#include <vector>

#include "engine/Gas.h"
#include "engine/RegSetting.h"
#include "engine/SettingRanges.h"
#include "views/core/GeneratorGasList.h"

enum GeneratorField {
  kDepthStart,
  kDepthFinish,
  kDepthStep,
  kDurationStart,
  kDurationFinish,
  kDurationStep,
  kSurfacePressure,
  kGfLow,
  kGfHigh,
  kDescentRate,
  kAscentRate,
  kLastDecoStop,
  kMaxPpo2,
  kMaxEad,
  kGeneratorFieldCount
};

struct GeneratorFieldSpec {
  int editId;  // the spin control is editId + 1
  SettingRange metric;
  SettingRange imperial;
  double spinStep;  // negative: the up arrow lowers the value
  int decimals;
  bool length;       // a depth or rate, shown in feet with imperial units
  bool revalidates;  // the checks read it (an axis, a rate, a limit): a change runs them again
  int fileKey;       // record key in a settings file
  int nameId;        // its name in messages
  const char* metricUnit;
};

const GeneratorFieldSpec& FieldSpec(GeneratorField field);
// The values the page in either unit system could give the field, in metres for lengths.
SettingRange StoredRange(GeneratorField field);

// Grouping of the generated tables.
enum class TableGrouping { kByDepth = 0, kByTime = 1 };

// The page in the engine's units, as a generation run and the checks read it: metres, m/min,
// mbar, percent, bar and whole minutes (durations truncated).
struct GenerationSettings {
  double depthStartMetres = 0;
  double depthFinishMetres = 0;
  double depthStepMetres = 0;
  int durationStartMin = 0;
  int durationFinishMin = 0;
  int durationStepMin = 0;
  double surfacePressureMbar = 1000;
  double gfLowPercent = 0;
  double gfHighPercent = 0;
  double descentRateMetresPerMin = 0;
  double ascentRateMetresPerMin = 0;
  double lastStopMetres = 0;
  double maxPpo2Bar = 0;
  double maxEadMetres = 0;
};

class GeneratorPage {
 public:
  explicit GeneratorPage(UnitSystem units = UnitSystem::kMetric);

  UnitSystem Units() const { return units_; }
  double Shown(GeneratorField field) const { return shown_[field]; }
  // A value typed: brought into the field's range (a value that is no number to its minimum) and
  // rounded to the field's decimals; the field then is that value.
  void SetShown(GeneratorField field, double value);
  // The field's control read back: a value that shows as the field shows leaves the field and
  // its exact value alone; any other is a value typed.
  void ReadBack(GeneratorField field, double value);
  // The exact value of the field in metres (lengths) or in the unit shown (the rest).
  double Metric(GeneratorField field) const { return metric_[field]; }
  // A value from a dive: kept exactly when the page in either unit system could give it
  // (StoredRange), else put at the nearer end of the field's range as shown; false then.
  bool SetMetric(GeneratorField field, double value) { return SetRead(field, value, 0); }
  // A value from the settings store or a settings file, which keep values in steps of
  // writtenStep (kStoreStep or kWholeStep in the store, kFileStep in files): a length at the
  // whole metre or foot it was typed at (TypedSwitchDepth), and a value either unit system's page
  // could write in such steps (HoldsWritten) is kept brought into StoredRange; else as SetMetric.
  bool SetStored(GeneratorField field, double value, double writtenStep);
  // The field's range in the units shown.
  const SettingRange& Range(GeneratorField field) const;

  GenerationSettings Settings() const;

  TableGrouping grouping = TableGrouping::kByDepth;
  GeneratorGasList travel{GasListKind::kDescent};
  GeneratorGasList deco{GasListKind::kAscent};

 private:
  bool SetRead(GeneratorField field, double value, double writtenStep);

  UnitSystem units_;
  std::array<double, kGeneratorFieldCount> shown_{};
  std::array<double, kGeneratorFieldCount> metric_{};
};

// A length in the unit the page shows, and back.
double ToShownLength(double metres, UnitSystem units);
double ToMetres(double shown, UnitSystem units);
// A switch depth or a length read back from its text form, which keeps whole centimetres: the
// whole metre or foot within kSameDepthMetres of it, the depth the gas-switch editor or the
// field gave it, and any other depth as read.
double TypedSwitchDepth(double storedMetres, UnitSystem units);
// "m" or "ft", and "m/min" or "ft/min".
const char* LengthUnitText(UnitSystem units);
const char* RateUnitText(UnitSystem units);
// The page's labels that name a unit: each control's id with the string it shows in the units.
struct GeneratorUnitLabel {
  int controlId;
  int textId;
};
std::array<GeneratorUnitLabel, 5> GeneratorUnitLabels(UnitSystem units);

// The page as the registry keeps it ("Table Generation" values and the twelve "Travel Gas" and
// "Deco Gas" rows). The rows read are put at the depths they were typed at (TypedSwitchDepth),
// compacted, sorted by depth and freed of duplicates without a message, so that the lists
// always hold used rows first in ascending depth. A stored field no page could have written
// (SetStored) is noted (NoteStoredOutOfRange) with the value used.
GeneratorPage LoadGeneratorPage(UnitSystem units);
// Lengths and the maximum PPO2 stored in thousandths, the other fields as whole numbers; all
// twelve rows of each list, empty rows included. A field whose exact value is the one the stored
// value gives is not written, so that closing the generator untouched keeps every stored value.
// The fields whose value has a fraction the store cannot keep are stored rounded and returned.
std::vector<GeneratorField> StoreGeneratorPage(const GeneratorPage& page);
// The store's value of the field.
CRegSettingDword& StoredSetting(GeneratorField field);
// Tells the diver of the fields stored rounded: each with its value and the whole number kept.
void TellStoredRounded(const GeneratorPage& page, const std::vector<GeneratorField>& rounded);
// The field's name in messages, and its value there in metric units ("4.5 m").
std::string FieldName(GeneratorField field);
std::string FieldValueText(const GeneratorPage& page, GeneratorField field);
