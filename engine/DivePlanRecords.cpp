// The dive's records in plan and dive files, and its one-line summary.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/AppSettings.h"
#include "engine/DivePlan.h"
#include "engine/NumberText.h"
#include "engine/SettingRanges.h"
#include "engine/TextRecordFile.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace {

using namespace setting_ranges;

constexpr int kNameRecord = 20;
constexpr int kBellGasRecord = 72;
constexpr int kBailoutStartRecord = 55;
constexpr int kBailoutDepthRecord = 56;
constexpr int kBailoutTriggeredRecord = 57;
constexpr int kBailoutRecord058 = 58;
constexpr int kBailoutGasListRecord = 60;
constexpr int kUserPointRecord = 100;
constexpr int kBailoutPointRecord = 110;
constexpr int kPointRecordMinFields = 8;  // key and seven values; the bailout flag may be missing
// What WriteDiveRecords writes for every dive, whatever its points.
constexpr int kEveryDiveRecord[] = {kNameRecord, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 70, 71, kBellGasRecord, 40,
                                    41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, kBailoutStartRecord,
                                    kBailoutDepthRecord, kBailoutTriggeredRecord, kBailoutRecord058,
                                    kBailoutGasListRecord};

// The bailout point lies within the dive's day.
constexpr SettingRange kBailoutTimeSec{0, CDivePlan::kDayLimitSec};
constexpr SettingRange kBailoutDepthMetres{0, std::numeric_limits<double>::max()};

// Settings read through their setters, each value first brought into its range.
template <typename Value>
struct SettingRecord {
  int key;
  bool (CDivePlan::*set)(Value);
  SettingRange range;
};
constexpr SettingRange kFlag{0, 1};

constexpr SettingRecord<double> kRealRecords[] = {
    {21, &CDivePlan::SetSurfacePressure, kSurfacePressureMbar},
    {22, &CDivePlan::SetGfLow, kGradientFactorPercent},
    {23, &CDivePlan::SetGfHigh, kGradientFactorPercent},
    {24, &CDivePlan::SetSacRate, kSacRateLitresPerMin},
    {25, &CDivePlan::SetMaxPpo2, kMaxPpo2Bar},
    {26, &CDivePlan::SetMaxEad, kMaxEadMetres},
    {28, &CDivePlan::SetDescentRate, kDescentRateMetresPerMin},
    {29, &CDivePlan::SetAscentRate, kAscentRateMetresPerMin},
    {30, &CDivePlan::SetLastStopDepth, kLastStopMetres},
    {71, &CDivePlan::SetBellDepth, kBellDepthMetres},
    {41, &CDivePlan::SetBailoutGfLow, kGradientFactorPercent},
    {42, &CDivePlan::SetBailoutGfHigh, kGradientFactorPercent},
    {43, &CDivePlan::SetBailoutSacRate, kSacRateLitresPerMin},
    {44, &CDivePlan::SetBailoutMaxPpo2, kMaxPpo2Bar},
    {45, &CDivePlan::SetBailoutMaxEad, kMaxEadMetres},
    {46, &CDivePlan::SetBailoutMaxCns, kBailoutMaxCnsPercent},
    {47, &CDivePlan::SetBailoutDescentRate, kDescentRateMetresPerMin},
    {48, &CDivePlan::SetBailoutAscentRate, kAscentRateMetresPerMin},
    {49, &CDivePlan::SetBailoutLastStopDepth, kLastStopMetres},
};

constexpr SettingRecord<int> kIntRecords[] = {
    {27, &CDivePlan::SetSurfaceInterval, kSurfaceIntervalSec},
    {40, &CDivePlan::SetBailoutGasSwitchCount, kBailoutGasSwitches},
};

constexpr SettingRecord<bool> kFlagRecords[] = {
    {70, &CDivePlan::SetBellExcursion, kFlag},
    {50, &CDivePlan::SetUseBailoutGasList, kFlag},
    {51, &CDivePlan::SetIgnoreIcd, kFlag},
    {52, &CDivePlan::SetIgnoreCns, kFlag},
};

// Applies the record when the table has its key.
template <typename Value, std::size_t count>
bool ApplySetting(CDivePlan& dive, const SettingRecord<Value> (&table)[count], int key, const CTextRecord& record) {
  for (const SettingRecord<Value>& setting : table) {
    if (setting.key != key) continue;
    if constexpr (std::is_same_v<Value, bool>) {
      (dive.*setting.set)(record.GetFlag(2));
    } else if constexpr (std::is_same_v<Value, int>) {
      (dive.*setting.set)(record.GetInt(2, setting.range));
    } else {
      (dive.*setting.set)(record.GetReal(2, setting.range));
    }
    return true;
  }
  return false;
}

bool SameNumber(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Whether the point still holds every value its record gave (a value that did not read, as no
// number); the bailout flag counts only in a bailout plan point's row.
bool HoldsWhatWasRead(const CPlanPoint& point, const CPlanPoint& read, bool bailoutRow) {
  return point.durationSec == read.durationSec && SameNumber(point.depthMbar, read.depthMbar) &&
         point.closedCircuit == read.closedCircuit && SameNumber(point.oxygenPercent, read.oxygenPercent) &&
         SameNumber(point.heliumPercent, read.heliumPercent) && SameNumber(point.setPointBar, read.setPointBar) &&
         point.noClearSurface == read.noClearSurface && (!bailoutRow || point.bailout == read.bailout);
}

void AddPoint(std::string& text, int key, const CPlanPoint& point, bool bailout) {
  text += FormatC("%03d~%d~%0.2f~%d~%0.2f~%0.2f~%0.2f~%d~%d\n", key, point.durationSec, point.depthMbar,
                  point.closedCircuit ? 1 : 0, point.oxygenPercent, point.heliumPercent, point.setPointBar,
                  point.noClearSurface ? 1 : 0, bailout ? 1 : 0);
}

// Keys base to base + 8: GF low, GF high, SAC, PPO2, EAD, the group's own value, descent rate,
// ascent rate, last stop.
void AddLimitRecords(std::string& text, int baseKey, const CDivePlan::DecoLimits& limits,
                     const std::string& ownRecord) {
  const double first[] = {limits.gfLowPercent, limits.gfHighPercent, limits.sacRateLitresPerMin, limits.maxPpo2Bar,
                          limits.maxEadMetres};
  for (int i = 0; i < 5; ++i) AppendRealRecord(text, baseKey + i, first[i]);
  text += ownRecord;
  const double last[] = {limits.descentRateMetresPerMin, limits.ascentRateMetresPerMin, limits.lastStopMetres};
  for (int i = 0; i < 3; ++i) AppendRealRecord(text, baseKey + 6 + i, last[i]);
}

}  // namespace

void CDivePlan::WriteDiveRecords(std::string& text) const {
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
  if (read && HoldsWhatWasRead(point, read->asRead, key == kBailoutPointRecord)) {
    text += FormatC("%03d~", key) + read->valuesText + '\n';
    return;
  }
  AddPoint(text, key, point, key == kBailoutPointRecord && point.bailout);
}

const CDivePlan::UnreadablePointRecord* CDivePlan::UnreadableRecordOf(const CPlanPoint& point) const {
  const int index = point.unreadableRecord;
  return index >= 0 && index < static_cast<int>(unreadableRecords_.size())
             ? &unreadableRecords_[static_cast<std::size_t>(index)]
             : nullptr;
}

unsigned CDivePlan::GetUnreadableFields(const CPlanPoint& point) const {
  const UnreadablePointRecord* read = UnreadableRecordOf(point);
  return read ? read->fields : 0;
}

bool CDivePlan::IsCutOffDive(const std::vector<int>& keys) {
  const std::size_t everyDiveRecordCount = std::size(kEveryDiveRecord);
  return keys.size() < everyDiveRecordCount && std::equal(keys.begin(), keys.end(), std::begin(kEveryDiveRecord));
}

bool CDivePlan::AddPointFromRecord(std::string_view line) {
  const CTextRecord record(line);
  const int key = record.GetKey();
  if ((key != kUserPointRecord && key != kBailoutPointRecord) || record.GetFieldCount() < kPointRecordMinFields) {
    return false;
  }
  const bool bailoutRecord = key == kBailoutPointRecord;
  unsigned unreadable = 0;
  const auto check = [&](int field, PointRecordField value) {
    if (!record.HoldsNumber(field)) unreadable |= value;
  };
  // A real that does not read is kept as no number, never as the 0 it reads as.
  const auto real = [&](int field, PointRecordField value) {
    check(field, value);
    return unreadable & value ? std::numeric_limits<double>::quiet_NaN() : record.GetReal(field);
  };
  check(2, kRecordDuration);
  check(4, kRecordCircuit);
  check(8, kRecordNoClearSurface);
  // Row 100 writes 0 as its last value and ignores it; row 110 may leave it out.
  if (bailoutRecord && record.GetFieldCount() > kPointRecordMinFields) check(9, kRecordBailout);
  CPlanPoint point(record.GetInt(2), real(3, kRecordDepth), record.GetFlag(4), real(5, kRecordOxygen),
                   real(6, kRecordHelium), real(7, kRecordSetPoint), record.GetFlag(8), false);
  if (bailoutRecord) point.bailout = record.GetFlag(9);  // false when the field is missing
  if (unreadable != 0) {
    point.unreadableRecord = static_cast<int>(unreadableRecords_.size());
    unreadableRecords_.push_back({record.GetRawFieldsFrom(2), unreadable, point});
    record.LogNotNumbers();
  }
  (bailoutRecord ? bailoutPoints_ : userPoints_).push_back(point);
  return true;
}

bool CDivePlan::ApplyDiveRecord(const CTextRecord& record) {
  const int key = record.GetKey();
  if (ApplySetting(*this, kRealRecords, key, record) || ApplySetting(*this, kIntRecords, key, record) ||
      ApplySetting(*this, kFlagRecords, key, record)) {
    return true;
  }
  switch (key) {
    case kNameRecord: SetName(record.GetText(2)); return true;
    case kBailoutGasListRecord: SetBailoutGasList(record.GetText(2)); return true;
    case kBellGasRecord: {
      const double oxygen = record.GetReal(2);
      const double helium = record.GetReal(3);
      // A mix the gas refuses would reach the model as an invalid gas of 0 % oxygen.
      if (CGas().SetMix(oxygen, helium)) {
        SetBellGas(oxygen, helium);
      } else {
        record.LogRefused();
      }
      return true;
    }
    case kBailoutStartRecord:
      bailoutStartStep_ = record.GetInt(2, kBailoutTimeSec);
      return true;
    case kBailoutDepthRecord: bailoutDepthMetres_ = record.GetReal(2, kBailoutDepthMetres); return true;
    case kBailoutTriggeredRecord: bailoutTriggered_ = record.GetFlag(2); return true;
    case kBailoutRecord058: bailoutRecord058_ = record.GetInt(2); return true;
    case kUserPointRecord:
    case kBailoutPointRecord: return AddPointFromRecord(record.GetLine());
    default: return false;
  }
}

std::string CDivePlan::FormatDepth() const {
  if (const int refused = FirstRefusedUserPoint(); refused >= 0) {
    return FormatC(ResourceFormat(IDS_DIVE_UNUSABLE_POINT).c_str(), refused + 1);
  }
  const auto deepest = std::max_element(userPoints_.begin(), userPoints_.end(),
                                        [](const CPlanPoint& a, const CPlanPoint& b) { return a.GetDepth() < b.GetDepth(); });
  if (deepest == userPoints_.end() || deepest->GetDepth() == 0) return "";
  const bool feet = DisplayUnits() == UnitSystem::kImperial;
  const std::string depth =
      feet ? FormatC("%0.1f (ft)", deepest->GetDepth() * kFeetPerMetre) : FormatC("%0.1f (m)", deepest->GetDepth());
  const int duration = deepest->durationSec;
  return FormatC(ResourceFormat(IDS_MAX_DEPTH_DURATION).c_str(), depth.c_str(), duration / 60, duration % 60);
}
