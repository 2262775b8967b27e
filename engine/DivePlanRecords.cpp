// The dive's records in plan and dive files, and its one-line summary.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/AppSettings.h"
#include "engine/DivePlan.h"
#include "engine/FileReadReport.h"
#include "engine/GasListItems.h"
#include "engine/NumberText.h"
#include "engine/SettingRanges.h"
#include "engine/TextRecordFile.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace {

using namespace setting_ranges;

// Record keys of the dive's lines. Each record this file formats itself starts with its key as
// three digits followed by '~' and the values, as in "%03d~%d".
constexpr int kNameRecord = 20;
constexpr int kBellGasRecord = 72;
constexpr int kBailoutStartRecord = 55;
constexpr int kBailoutDepthRecord = 56;
constexpr int kBailoutTriggeredRecord = 57;
constexpr int kBailoutRecord058 = 58;
constexpr int kBailoutGasListRecord = 60;
// User and bailout plan points take one line per point and may repeat, so they stay out of
// kEveryDiveRecord; IsDiveRecord accepts them separately.
constexpr int kUserPointRecord = 100;
constexpr int kBailoutPointRecord = 110;
// AddPointFromRecord reads field 9 of a 110 row only when the row has more fields than this, so an
// eight-field row leaves the point's bailout flag false.
constexpr int kPointRecordMinFields = 8;  // key and seven values; the bailout flag may be missing
// What WriteDiveRecords writes for every dive, whatever its points.
constexpr int kEveryDiveRecord[] = {kNameRecord, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 70, 71, kBellGasRecord, 40,
                                    41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, kBailoutStartRecord,
                                    kBailoutDepthRecord, kBailoutTriggeredRecord, kBailoutRecord058,
                                    kBailoutGasListRecord};

// The bailout point lies within the dive's day.
constexpr SettingRange kBailoutTimeSec{0, CDivePlan::kDayLimitSec};
// The upper bound is the largest double, so only the lower bound of 0 limits a bailout depth read
// from a file.
constexpr SettingRange kBailoutDepthMetres{0, std::numeric_limits<double>::max()};
// Covers every int, so the range itself refuses no whole number read for kBailoutRecord058.
constexpr SettingRange kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// A dive setting of the files: its record, its name as the settings pages call it (bailout
// settings carry the prefix), how it is set and read, the range the pages keep it in, and its
// unit as messages show it.
template <typename Value>
struct SettingRecord {
  // The record key that ApplySetting and SettingShown match against.
  int key;
  // Resource id of the setting's name. When bailout is true, SettingName wraps that name in the
  // bailout prefix.
  int nameId;
  bool bailout;
  // Setter and getter of the dive. ApplySetting calls the setter with the clamped value and
  // reports whatever the getter then returns.
  bool (CDivePlan::*set)(Value);
  Value (CDivePlan::*get)() const;
  // Used both to clamp a value read and to decide whether it is applied without a message.
  SettingRange range;
  const char* unit;
};

// Settings read with ReadReal. Keys 22 to 26 and 28 to 30 follow the order AddLimitRecords writes,
// and so do 41 to 45 and 47 to 49. Keys 27 and 46 are the "own" records between them.
constexpr SettingRecord<double> kRealRecords[] = {
    {21, IDS_SETTING_SURFACE_PRESSURE, false, &CDivePlan::SetSurfacePressure, &CDivePlan::GetSurfacePressure,
     kSurfacePressureMbar, "mbar"},
    {22, IDS_SETTING_GF_LOW, false, &CDivePlan::SetGfLow, &CDivePlan::GetGfLow, kGradientFactorPercent, "%"},
    {23, IDS_SETTING_GF_HIGH, false, &CDivePlan::SetGfHigh, &CDivePlan::GetGfHigh, kGradientFactorPercent, "%"},
    {24, IDS_SETTING_SAC_RATE, false, &CDivePlan::SetSacRate, &CDivePlan::GetSacRate, kSacRateLitresPerMin, "l/min"},
    {25, IDS_SETTING_MAX_PPO2, false, &CDivePlan::SetMaxPpo2, &CDivePlan::GetMaxPpo2, kMaxPpo2Bar, "bar"},
    {26, IDS_SETTING_MAX_EAD, false, &CDivePlan::SetMaxEad, &CDivePlan::GetMaxEad, kMaxEadMetres, "m"},
    {28, IDS_SETTING_DESCENT_RATE, false, &CDivePlan::SetDescentRate, &CDivePlan::GetDescentRate,
     kDescentRateMetresPerMin, "m/min"},
    {29, IDS_SETTING_ASCENT_RATE, false, &CDivePlan::SetAscentRate, &CDivePlan::GetAscentRate,
     kAscentRateMetresPerMin, "m/min"},
    {30, IDS_SETTING_LAST_STOP, false, &CDivePlan::SetLastStopDepth, &CDivePlan::GetLastStopDepth, kLastStopMetres,
     "m"},
    {71, IDS_SETTING_BELL_DEPTH, false, &CDivePlan::SetBellDepth, &CDivePlan::GetBellDepth, kBellDepthMetres, "m"},
    {41, IDS_SETTING_GF_LOW, true, &CDivePlan::SetBailoutGfLow, &CDivePlan::GetBailoutGfLow, kGradientFactorPercent,
     "%"},
    {42, IDS_SETTING_GF_HIGH, true, &CDivePlan::SetBailoutGfHigh, &CDivePlan::GetBailoutGfHigh,
     kGradientFactorPercent, "%"},
    {43, IDS_SETTING_SAC_RATE, true, &CDivePlan::SetBailoutSacRate, &CDivePlan::GetBailoutSacRate,
     kSacRateLitresPerMin, "l/min"},
    {44, IDS_SETTING_MAX_PPO2, true, &CDivePlan::SetBailoutMaxPpo2, &CDivePlan::GetBailoutMaxPpo2, kMaxPpo2Bar,
     "bar"},
    {45, IDS_SETTING_MAX_EAD, true, &CDivePlan::SetBailoutMaxEad, &CDivePlan::GetBailoutMaxEad, kMaxEadMetres, "m"},
    {46, IDS_SETTING_BAILOUT_MAX_CNS, false, &CDivePlan::SetBailoutMaxCns, &CDivePlan::GetBailoutMaxCns,
     kBailoutMaxCnsPercent, "%"},
    {47, IDS_SETTING_DESCENT_RATE, true, &CDivePlan::SetBailoutDescentRate, &CDivePlan::GetBailoutDescentRate,
     kDescentRateMetresPerMin, "m/min"},
    {48, IDS_SETTING_ASCENT_RATE, true, &CDivePlan::SetBailoutAscentRate, &CDivePlan::GetBailoutAscentRate,
     kAscentRateMetresPerMin, "m/min"},
    {49, IDS_SETTING_LAST_STOP, true, &CDivePlan::SetBailoutLastStopDepth, &CDivePlan::GetBailoutLastStopDepth,
     kLastStopMetres, "m"},
};

// Settings read with ReadInt. Key 27 sits in the middle of the dive's limit keys when written.
constexpr SettingRecord<int> kIntRecords[] = {
    {27, IDS_SETTING_SURFACE_INTERVAL, false, &CDivePlan::SetSurfaceInterval, &CDivePlan::GetSurfaceInterval,
     kSurfaceIntervalSec, "s"},
    {40, IDS_SETTING_BAILOUT_GAS_SWITCHES, false, &CDivePlan::SetBailoutGasSwitchCount,
     &CDivePlan::GetBailoutGasSwitchCount, kBailoutGasSwitches, ""},
};

// Settings read with ReadFlag. Their range {0, 1} lets ApplySetting clamp and check them like the
// numeric ones.
constexpr SettingRecord<bool> kFlagRecords[] = {
    {70, IDS_SETTING_BELL_EXCURSION, false, &CDivePlan::SetBellExcursion, &CDivePlan::IsBellExcursion, {0, 1}, ""},
    {50, IDS_SETTING_USE_BAILOUT_GAS_LIST, false, &CDivePlan::SetUseBailoutGasList, &CDivePlan::IsUseBailoutGasList,
     {0, 1}, ""},
    {51, IDS_SETTING_IGNORE_ICD, false, &CDivePlan::SetIgnoreIcd, &CDivePlan::IsIgnoreIcd, {0, 1}, ""},
    {52, IDS_SETTING_IGNORE_CNS, false, &CDivePlan::SetIgnoreCns, &CDivePlan::IsIgnoreCns, {0, 1}, ""},
};

template <typename Value>
std::string SettingName(const SettingRecord<Value>& setting) {
  // The plain name is looked up first. A bailout setting passes it as the argument of the prefix
  // format, so dive and bailout settings share one name resource.
  const std::string name = ResourceString(setting.nameId);
  return setting.bailout ? FormatC(ResourceFormat(IDS_SETTING_BAILOUT_PREFIX).c_str(), name.c_str()) : name;
}

template <typename Value>
std::string ShownValue(const SettingRecord<Value>& setting, Value value) {
  // Flags are shown as the On and Off resources. Ints and doubles both go through
  // ShownSettingValue as doubles with their unit.
  if constexpr (std::is_same_v<Value, bool>) {
    return ResourceString(value ? IDS_VALUE_ON : IDS_VALUE_OFF);
  } else {
    return ShownSettingValue(static_cast<double>(value), setting.unit);
  }
}

// Applies the record when the table has its key: a value the whole field holds is set brought
// into its range, without a word when the range holds it as the files write it (HoldsWritten);
// one out of range, and one that does not read (which leaves the dive's own), is reported with
// the value used.
template <typename Value, std::size_t count>
bool ApplySetting(CDivePlan& dive, const SettingRecord<Value> (&table)[count], const CTextRecord& record,
                  CFileReadReport& report) {
  // The first table entry with the record's key decides. A key found in no entry returns false, so
  // ApplyDiveRecord can try the next table.
  const int key = record.GetKey();
  for (const SettingRecord<Value>& setting : table) {
    if (setting.key != key) continue;
    // Field 2 holds the value; field 1 is the key.
    std::optional<Value> value;
    if constexpr (std::is_same_v<Value, bool>) {
      value = record.ReadFlag(2);
    } else if constexpr (std::is_same_v<Value, int>) {
      value = record.ReadInt(2);
    } else {
      value = record.ReadReal(2);
    }
    if (value) {
      const auto read = static_cast<double>(*value);
      (dive.*setting.set)(static_cast<Value>(setting.range.Clamp(read)));
      // A double is judged by kFileStep, an int or flag by kWholeStep. A value inside the range
      // that meets that step returns with no report.
      if (setting.range.HoldsWritten(read, std::is_same_v<Value, double> ? kFileStep : kWholeStep)) return true;
    }
    // Reached when the value did not read or did not meet the range check. The report shows the
    // raw text and the value the dive now holds; for a value below the range that is the clamped
    // lower bound.
    report.NotUsed(SettingName(setting), record.GetRawFieldsFrom(2), ShownValue(setting, (dive.*setting.get)()));
    // A matched key counts as handled even when its value was not used.
    return true;
  }
  return false;
}

// The name and the value used of the setting of the table with the key, when it has one.
template <typename Value, std::size_t count>
std::optional<std::pair<std::string, std::string>> SettingShown(const CDivePlan& dive,
                                                                const SettingRecord<Value> (&table)[count], int key) {
  // Gives nullopt when the key is not in this table, letting ShownSetting try the next one.
  for (const SettingRecord<Value>& setting : table) {
    if (setting.key == key) return std::pair(SettingName(setting), ShownValue(setting, (dive.*setting.get)()));
  }
  return std::nullopt;
}

// Bit patterns are compared so that the NaN stored for an unreadable value equals itself, which ==
// would never do; 0.0 and -0.0 count as different.
bool SameNumber(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Whether the point still holds every value its record gave (a value that did not read, as no
// number); the bailout flag counts only in a bailout plan point's row.
bool HoldsWhatWasRead(const CPlanPoint& point, const CPlanPoint& read, bool bailoutRow) {
  // Any value the diver has changed since reading makes the point be written anew by AddPoint.
  return point.durationSec == read.durationSec && SameNumber(point.depthMbar, read.depthMbar) &&
         point.closedCircuit == read.closedCircuit && SameNumber(point.oxygenPercent, read.oxygenPercent) &&
         SameNumber(point.heliumPercent, read.heliumPercent) && SameNumber(point.setPointBar, read.setPointBar) &&
         point.noClearSurface == read.noClearSurface && (!bailoutRow || point.bailout == read.bailout);
}

void AddPoint(std::string& text, int key, const CPlanPoint& point, bool bailout) {
  // Nine fields: key, duration, depth, circuit, oxygen, helium, set-point, no clear surface,
  // bailout. For example key 100, 120 s and 4000 mbar begin "100~120~4000.00~".
  text += FormatC("%03d~%d~%0.2f~%d~%0.2f~%0.2f~%0.2f~%d~%d\n", key, point.durationSec, point.depthMbar,
                  point.closedCircuit ? 1 : 0, point.oxygenPercent, point.heliumPercent, point.setPointBar,
                  point.noClearSurface ? 1 : 0, bailout ? 1 : 0);
}

// Keys base to base + 8: GF low, GF high, SAC, PPO2, EAD, the group's own value, descent rate,
// ascent rate, last stop.
void AddLimitRecords(std::string& text, int baseKey, const CDivePlan::DecoLimits& limits,
                     const std::string& ownRecord) {
  // With base 22 this writes keys 22 to 26, the caller's own record (27, surface interval) and
  // keys 28 to 30. With base 41 it writes 41 to 45, 46 (the CNS limit) and 47 to 49.
  const double first[] = {limits.gfLowPercent, limits.gfHighPercent, limits.sacRateLitresPerMin, limits.maxPpo2Bar,
                          limits.maxEadMetres};
  for (int i = 0; i < 5; ++i) AppendRealRecord(text, baseKey + i, first[i]);
  // The own record arrives already formatted with its key, so its key is not checked here.
  text += ownRecord;
  const double last[] = {limits.descentRateMetresPerMin, limits.ascentRateMetresPerMin, limits.lastStopMetres};
  for (int i = 0; i < 3; ++i) AppendRealRecord(text, baseKey + 6 + i, last[i]);
}

}  // namespace

void CDivePlan::WriteDiveRecords(std::string& text) const {
  // The dive's records are built in their own string and combined through keptLines_ before being
  // appended to text.
  std::string records;
  WriteOwnRecords(records);
  text += keptLines_.Into(records);
}

// The once-per-dive records come in the same order as kEveryDiveRecord, and IsCutOffDive relies on
// that order. The point rows follow them: user points first, then bailout plan points.
void CDivePlan::WriteOwnRecords(std::string& text) const {
  AppendTextRecord(text, kNameRecord, name_);
  AppendRealRecord(text, 21, surfacePressureMbar_);
  AddLimitRecords(text, 22, diveLimits_, FormatC("%03d~%d\n", 27, surfaceIntervalSec_));
  AppendIntRecord(text, 70, bellExcursion_ ? 1 : 0);
  AppendRealRecord(text, 71, bellDepthMetres_);
  text += FormatC("%03d~%0.2f~%0.2f\n", kBellGasRecord, bellGas_.GetOxygen(), bellGas_.GetHelium());
  AppendIntRecord(text, 40, bailoutGasSwitchCount_);
  AddLimitRecords(text, 41, bailoutLimits_, FormatC("%03d~%0.2f\n", 46, bailoutMaxCnsPercent_));
  AppendIntRecord(text, 50, useBailoutGasList_ ? 1 : 0);
  AppendIntRecord(text, 51, ignoreIcd_ ? 1 : 0);
  AppendIntRecord(text, 52, ignoreCns_ ? 1 : 0);
  AppendIntRecord(text, kBailoutStartRecord, bailoutStartStep_);
  AppendRealRecord(text, kBailoutDepthRecord, bailoutDepthMetres_);
  AppendIntRecord(text, kBailoutTriggeredRecord, bailoutTriggered_ ? 1 : 0);
  AppendIntRecord(text, kBailoutRecord058, bailoutRecord058_);
  AppendTextRecord(text, kBailoutGasListRecord, bailoutGasList_);
  for (const CPlanPoint& point : userPoints_) AppendPointRecord(text, kUserPointRecord, point);
  for (const CPlanPoint& point : bailoutPoints_) AppendPointRecord(text, kBailoutPointRecord, point);
}

// A point that holds what its record gave when some of the record's values did not read goes
// back into the file as it was read: the values are the diver's to see and mend, and writing
// the point would make up a number for each of them.
void CDivePlan::AppendPointRecord(std::string& text, int key, const CPlanPoint& point) const {
  const UnreadablePointRecord* read = UnreadableRecordOf(point);
  // The bailout flag is compared only for 110 rows, because AddPoint writes 0 there for user rows.
  if (read && HoldsWhatWasRead(point, read->asRead, key == kBailoutPointRecord)) {
    text += FormatC("%03d~", key) + read->valuesText + '\n';
    return;
  }
  // A user row's last value is always written as 0.
  AddPoint(text, key, point, key == kBailoutPointRecord && point.bailout);
}

const CDivePlan::UnreadablePointRecord* CDivePlan::UnreadableRecordOf(const CPlanPoint& point) const {
  // A negative index means no unreadable record. UpdateUserPlanPoint sets -1 once the diver has
  // given every value.
  const int index = point.unreadableRecord;
  return index >= 0 && index < static_cast<int>(unreadableRecords_.size())
             ? &unreadableRecords_[static_cast<std::size_t>(index)]
             : nullptr;
}

unsigned CDivePlan::GetUnreadableFields(const CPlanPoint& point) const {
  const UnreadablePointRecord* read = UnreadableRecordOf(point);
  // A mask of PointRecordField bits for the values that did not read; 0 for a point that read
  // fully or has no kept record.
  return read ? read->fields : 0;
}

bool CDivePlan::IsOncePerDiveRecord(int key) {
  return std::find(std::begin(kEveryDiveRecord), std::end(kEveryDiveRecord), key) != std::end(kEveryDiveRecord);
}

bool CDivePlan::IsDiveRecord(int key) {
  return key == kUserPointRecord || key == kBailoutPointRecord || IsOncePerDiveRecord(key);
}

void CDivePlan::ReportMissingSettings(const std::vector<int>& keysRead, CFileReadReport& report) const {
  // The four records of the bailout point make one setting, told once.
  constexpr int kBailoutPointRecords[] = {kBailoutStartRecord, kBailoutDepthRecord, kBailoutTriggeredRecord,
                                          kBailoutRecord058};
  bool bailoutPointTold = false;
  for (const int key : kEveryDiveRecord) {
    // The name record is never reported as missing, and any key that was read is skipped.
    if (key == kNameRecord || std::find(keysRead.begin(), keysRead.end(), key) != keysRead.end()) continue;
    const bool bailoutPoint = std::find(std::begin(kBailoutPointRecords), std::end(kBailoutPointRecords), key) !=
                              std::end(kBailoutPointRecords);
    // std::exchange returns the old flag, so only the first missing one of the four records is
    // reported. For example, a file lacking both 56 and 57 reports only 56, under the bailout
    // point's name with its depth.
    if (bailoutPoint && std::exchange(bailoutPointTold, true)) continue;
    const auto [name, used] = ShownSetting(key);
    report.Missing(name, used);
  }
}

std::pair<std::string, std::string> CDivePlan::ShownSetting(int key) const {
  // The three tables are tried in turn, so only the keys outside them reach the switch below.
  for (auto shown : {SettingShown(*this, kRealRecords, key), SettingShown(*this, kIntRecords, key),
                     SettingShown(*this, kFlagRecords, key)}) {
    if (shown) return *shown;
  }
  const std::string bailoutPoint = ResourceString(IDS_SETTING_BAILOUT_POINT);
  switch (key) {
    case kBellGasRecord: return {ResourceString(IDS_SETTING_BELL_GAS), bellGas_.GetName(false)};
    case kBailoutGasListRecord:
      return {ResourceString(IDS_SETTING_BAILOUT_GAS_LIST),
              bailoutGasList_.empty() ? ResourceString(IDS_VALUE_NO_GAS) : bailoutGasList_};
    case kBailoutStartRecord: return {bailoutPoint, ShownSettingValue(bailoutStartStep_, "")};
    case kBailoutDepthRecord: return {bailoutPoint, ShownSettingValue(bailoutDepthMetres_, "m")};
    case kBailoutTriggeredRecord: return {bailoutPoint, ShownSettingValue(bailoutTriggered_ ? 1 : 0, "")};
    // Every key not matched above lands here, not only kBailoutRecord058.
    default: return {bailoutPoint, ShownSettingValue(bailoutRecord058_, "")};  // kBailoutRecord058
  }
}

bool CDivePlan::IsCutOffDive(const std::vector<int>& keys) {
  const std::size_t everyDiveRecordCount = std::size(kEveryDiveRecord);
  // True when the keys read are a strict prefix of kEveryDiveRecord in order. {20, 21, 22} and an
  // empty list give true. All 32 keys, or keys out of order, give false.
  return keys.size() < everyDiveRecordCount && std::equal(keys.begin(), keys.end(), std::begin(kEveryDiveRecord));
}

bool CDivePlan::AddPointFromRecord(std::string_view line) {
  const CTextRecord record(line);
  const int key = record.GetKey();
  // Rows other than 100 and 110, or lines IsRecord rejects, add no point and return false, which
  // ApplyDiveRecord passes on.
  if ((key != kUserPointRecord && key != kBailoutPointRecord) || !record.IsRecord()) return false;
  const bool bailoutRecord = key == kBailoutPointRecord;
  unsigned unreadable = 0;
  // A value that does not read is kept as no number (a flag as unset), never as the 0 it
  // once read as; a record cut short lacks its last values, which do not read either.
  const auto real = [&](int field, PointRecordField value) {
    const std::optional<double> read = record.ReadReal(field);
    if (!read) unreadable |= value;
    return read.value_or(std::numeric_limits<double>::quiet_NaN());
  };
  const auto flag = [&](int field, PointRecordField value) {
    const std::optional<bool> read = record.ReadFlag(field);
    if (!read) unreadable |= value;
    return read.value_or(false);
  };
  const std::optional<int> durationSec = record.ReadInt(2);
  // A duration that does not read becomes 0 but stays marked, so the kept record can still tell it
  // apart from a real 0.
  if (!durationSec) unreadable |= kRecordDuration;
  CPlanPoint point(durationSec.value_or(0), real(3, kRecordDepth), flag(4, kRecordCircuit), real(5, kRecordOxygen),
                   real(6, kRecordHelium), real(7, kRecordSetPoint), flag(8, kRecordNoClearSurface), false);
  // Row 100 writes 0 as its last value and ignores it; row 110 may leave it out.
  if (bailoutRecord && record.GetFieldCount() > kPointRecordMinFields) point.bailout = flag(9, kRecordBailout);
  // Open circuit breathes no set-point: one that does not read leaves the point usable, with
  // the set-point a new point has.
  if (unreadable == kRecordSetPoint && !point.closedCircuit) point.setPointBar = CPlanPoint().setPointBar;
  // The raw text from field 2, the mask and the point as built are kept. The point refers to them
  // by index, so AppendPointRecord can write the line back unchanged while the point still
  // matches.
  if (unreadable != 0) {
    point.unreadableRecord = static_cast<int>(unreadableRecords_.size());
    unreadableRecords_.push_back({record.GetRawFieldsFrom(2), unreadable, point});
    record.LogNotNumbers();
  }
  (bailoutRecord ? bailoutPoints_ : userPoints_).push_back(point);
  return true;
}

bool CDivePlan::ApplyDiveRecord(const CTextRecord& record, CFileReadReport& report) {
  // The table-driven settings are tried first. The switch handles the records with their own
  // formats or checks.
  if (ApplySetting(*this, kRealRecords, record, report) || ApplySetting(*this, kIntRecords, record, report) ||
      ApplySetting(*this, kFlagRecords, record, report)) {
    return true;
  }
  switch (record.GetKey()) {
    case kNameRecord: SetName(record.GetText(2)); return true;
    case kBailoutGasListRecord:
      SetBailoutGasList(record.GetText(2));
      // Gases left out are reported from the list as stored by SetBailoutGasList, not from the raw
      // text.
      ReportGasListLeftOut(bailoutGasList_, IDS_BAILOUT_GAS_LIST_GAS, report);
      return true;
    case kBellGasRecord: ApplyBellGasRecord(record, report); return true;
    case kBailoutStartRecord:
      // Unlike ApplySetting, nothing is clamped here: a value outside the day range keeps the
      // dive's own value and is reported.
      ApplyBailoutPointRecord(record, kBailoutTimeSec, report, bailoutStartStep_);
      return true;
    case kBailoutDepthRecord: {
      const std::optional<double> metres = record.ReadReal(2);
      // The depth is clamped only after HoldsWritten accepts it. A refused depth keeps the current
      // one and is reported.
      if (metres && kBailoutDepthMetres.HoldsWritten(*metres, kFileStep)) {
        bailoutDepthMetres_ = kBailoutDepthMetres.Clamp(*metres);
      } else {
        report.NotUsed(ResourceString(IDS_SETTING_BAILOUT_POINT), record.GetRawFieldsFrom(2),
                       ShownSettingValue(bailoutDepthMetres_, "m"));
      }
      return true;
    }
    case kBailoutTriggeredRecord: {
      // The flag goes through an int so that ApplyBailoutPointRecord can check it against {0, 1}.
      // Its current value is what the report shows when refused.
      int triggered = bailoutTriggered_ ? 1 : 0;
      ApplyBailoutPointRecord(record, {0, 1}, report, triggered);
      bailoutTriggered_ = triggered == 1;
      return true;
    }
    case kBailoutRecord058: ApplyBailoutPointRecord(record, kAnyInt, report, bailoutRecord058_); return true;
    case kUserPointRecord:
    // The line is parsed again by AddPointFromRecord, which also handles the key check.
    case kBailoutPointRecord: return AddPointFromRecord(record.GetLine());
    default: return false;
  }
}

void CDivePlan::ApplyBellGasRecord(const CTextRecord& record, CFileReadReport& report) {
  const std::optional<double> oxygen = record.ReadReal(2);
  const std::optional<double> helium = record.ReadReal(3);
  // A mix the gas refuses would reach the model as an invalid gas of 0 % oxygen.
  if (oxygen && helium && CGas().SetMix(*oxygen, *helium)) {
    SetBellGas(*oxygen, *helium);
    return;
  }
  record.LogRefused();
  report.NotUsed(ResourceString(IDS_SETTING_BELL_GAS), record.GetRawFieldsFrom(2), bellGas_.GetName(false));
}

void CDivePlan::ApplyBailoutPointRecord(const CTextRecord& record, const SettingRange& range, CFileReadReport& report,
                                        int& value) {
  const std::optional<int> read = record.ReadInt(2);
  // A value is taken whole only when read and accepted by the range; otherwise value keeps its old
  // content, which the report shows.
  if (read && range.HoldsWritten(*read, kWholeStep)) {
    value = *read;
    return;
  }
  report.NotUsed(ResourceString(IDS_SETTING_BAILOUT_POINT), record.GetRawFieldsFrom(2),
                 ShownSettingValue(value, ""));
}

std::string CDivePlan::FormatDepth() const {
  // The first refused user point replaces the summary, numbered from 1 for the diver.
  if (const int refused = FirstRefusedUserPoint(); refused >= 0) {
    return FormatC(ResourceFormat(IDS_DIVE_UNUSABLE_POINT).c_str(), refused + 1);
  }
  // max_element returns the first of equally deep points, so the summary shows that point's
  // duration.
  const auto deepest = std::max_element(userPoints_.begin(), userPoints_.end(),
                                        [](const CPlanPoint& a, const CPlanPoint& b) { return a.GetDepth() < b.GetDepth(); });
  // No user points, or a deepest depth of 0, gives an empty summary.
  if (deepest == userPoints_.end() || deepest->GetDepth() == 0) return "";
  const bool feet = DisplayUnits() == UnitSystem::kImperial;
  const std::string depth =
      feet ? FormatC("%0.1f (ft)", deepest->GetDepth() * kFeetPerMetre) : FormatC("%0.1f (m)", deepest->GetDepth());
  const int duration = deepest->durationSec;
  // The duration is split into minutes and seconds; for example 125 s gives 2 and 5.
  return FormatC(ResourceFormat(IDS_MAX_DEPTH_DURATION).c_str(), depth.c_str(), duration / 60, duration % 60);
}
