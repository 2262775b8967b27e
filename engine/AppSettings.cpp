/*
 * Builds each persistent setting from its registry path and default, keeps one process-wide
 * instance, and brings stored numbers that fall outside their range back into it. StoredInRange
 * clamps a stored value to its SettingRange. When the stored value is not one the range holds as
 * written, it goes through NoteStoredOutOfRange, which logs it and adds it to the live
 * CStoredRangeRecord. One mutex guards that record, because settings may be read off the main
 * thread. LoadRegistrySettings must run before anything reads a setting.
 */
#include "engine/AppSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "engine/NumberText.h"
#include "engine/support/DebugLog.h"
#include "platform/UserFolders.h"

namespace {

constexpr std::uint32_t kAlgorithmZhl16a = 0;
constexpr std::uint32_t kAlgorithmZhl16c = 1;

// Places a name under its group's key: group "Dive" and name "GF Low" give "Dive\GF Low" below the
// Settings key.
std::string GroupPath(std::string_view group, std::string_view name) {
  return SettingPath(std::string(group) + "\\" + std::string(name));
}

// Slot numbers are written with two digits, so slot 3 of "Deco Gas" is "Gas Mix\Deco Gas 03". Only
// slot 1 takes firstSwitch; every other slot starts as the empty-slot text.
GasSwitchSettings MakeGasSwitchSettings(const char* name, const char* firstSwitch) {
  constexpr const char* kEmptySlot = "0.00,0.00,0.00,0,0.00,0";
  GasSwitchSettings settings;
  for (int slot = 1; slot <= NO_OF_GAS_MIXES; ++slot) {
    settings[static_cast<std::size_t>(slot - 1)] =
        CRegSettingString(SettingPath(FormatC("Gas Mix\\%s %02d", name, slot)), slot == 1 ? firstSwitch : kEmptySlot);
  }
  return settings;
}

// Rounds to the nearest whole number and saturates. NaN, negatives and values that round to 0 give
// 0, and anything at or above the largest uint32 gives that maximum. For example, 2.5 gives 3 and
// -0.4 gives 0.
std::uint32_t Whole(double value) {
  constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();
  const double whole = std::round(value);
  if (!(whole > 0)) return 0;
  return whole >= kLargest ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(whole);
}

// A whole number or one in thousandths, kept to writtenStep by the store.
template <typename Setting>
double InRange(Setting& setting, const SettingRange& range, double writtenStep) {
  const double value = setting.Get();
  const double used = range.Clamp(value);
  // The clamped value is returned in every case; noting it only logs and records it.
  if (!range.HoldsWritten(value, writtenStep)) NoteStoredOutOfRange(setting, used);
  return used;
}

// Settings may be read off the main thread.
std::mutex recordMutex;
// Only one record collects at a time: a newly constructed record replaces the live one. A
// destructor clears this pointer only while its own record is still the live one.
CStoredRangeRecord* liveRecord = nullptr;

}  // namespace

CStoredRangeRecord::CStoredRangeRecord() {
  const std::lock_guard guard(recordMutex);
  liveRecord = this;
}

CStoredRangeRecord::~CStoredRangeRecord() {
  const std::lock_guard guard(recordMutex);
  if (liveRecord == this) liveRecord = nullptr;
}

std::vector<StoredValueOutOfRange> CStoredRangeRecord::Found() const {
  const std::lock_guard guard(recordMutex);
  return found_;
}

void CStoredRangeRecord::StoreUsedValues() const {
  // Found copies the list under the lock, so each Set runs without holding recordMutex.
  for (const StoredValueOutOfRange& found : Found()) found.setting->Set(found.usedStored);
}

void NoteStoredOutOfRange(CRegSettingDword& setting, double storedValue, double usedValue, std::uint32_t usedStored) {
  TheDebugLog().LogText(FormatC("Setting %s\\%s value %g out of range - %g used", setting.GetKeyPath().c_str(),
                                setting.GetValueName().c_str(), storedValue, usedValue));
  const std::lock_guard guard(recordMutex);
  // The log line is written even when no record lives; only collecting needs one.
  if (liveRecord == nullptr) return;
  std::vector<StoredValueOutOfRange>& found = liveRecord->found_;
  // A setting that was already noted keeps its first entry, so reading the same setting twice
  // records it once.
  const bool known = std::any_of(found.begin(), found.end(), [&](const auto& entry) { return entry.setting == &setting; });
  if (!known) found.push_back({&setting, storedValue, usedValue, usedStored});
}

void NoteStoredOutOfRange(CRegSettingMilli& setting, double usedValue) {
  // The used value is kept as the store keeps it, so 1.15 becomes 1150.
  NoteStoredOutOfRange(setting.raw, setting.Get(), usedValue, CRegSettingMilli::Thousandths(usedValue));
}

void NoteStoredOutOfRange(CRegSettingDword& setting, double usedValue) {
  NoteStoredOutOfRange(setting, setting.Get(), usedValue, Whole(usedValue));
}

std::uint32_t CRegSettingMilli::Thousandths(double value) { return Whole(value * 1000); }

void CRegSettingDebugLevel::Set(std::uint32_t level) {
  raw.Set(level);
  Apply();
}

void CRegSettingDebugLevel::Apply() const {
  // Levels above the largest int are passed as that int, because the log takes an int.
  constexpr std::uint32_t kLargest = std::numeric_limits<int>::max();
  const std::uint32_t level = raw.Get();
  TheDebugLog().SetDebugLevel(static_cast<int>(level > kLargest ? kLargest : level));
}

std::string SettingPath(std::string_view relativePath) {
  return "Software\\Velmar\\VelmarTessaline\\Settings\\" + std::string(relativePath);
}

std::string DefaultDialogFolder() { return platform::HomeFolder().string(); }

DecoLimitSettings::DecoLimitSettings(std::string_view group, std::uint32_t gfLow, std::uint32_t gfHigh,
                                     std::uint32_t maxEadMm)
    : gfLowPercent(GroupPath(group, "GF Low"), gfLow),
      gfHighPercent(GroupPath(group, "GF High"), gfHigh),
      sacRateLitresPerMin(GroupPath(group, "SAC Rate"), 30000),
      maxPpo2Bar(GroupPath(group, "Max PPO2"), 1600),
      maxEadMetres(GroupPath(group, "Max EAD"), maxEadMm),
      descentRateMetresPerMin(GroupPath(group, "Descent Rate"), 20000),
      ascentRateMetresPerMin(GroupPath(group, "Ascent Rate"), 10000),
      lastDecoStopMetres(GroupPath(group, "Last Deco Stop"), 6000) {}

CAppSettings::GasMix::GasMix()
    : gasMixes(SettingPath("Gas Mix\\Gas Mixes"), "21/0"),
      gasMixesAgeing(SettingPath("Gas Mix\\Gas Mixes Ageing"), "21/0/-1/-1"),
      travelGas(MakeGasSwitchSettings("Travel Gas", "0.00,21.00,0.00,1,0.70,1")),
      decoGas(MakeGasSwitchSettings("Deco Gas", "3.00,21.00,0.00,1,0.70,1")) {}

CAppSettings& AppSettings() {
  static CAppSettings settings;
  return settings;
}

double StoredInRange(CRegSettingDword& setting, const SettingRange& range) {
  return InRange(setting, range, kWholeStep);
}

double StoredInRange(CRegSettingMilli& setting, const SettingRange& range) {
  return InRange(setting, range, kStoreStep);
}

UnitSystem DisplayUnits() {
  return AppSettings().general.units.Get() == 1 ? UnitSystem::kImperial : UnitSystem::kMetric;
}

void LoadRegistrySettings() {
  CAppSettings& settings = AppSettings();
  // Assigning a freshly constructed CAppSettings rebuilds every member from its path and default.
  settings = CAppSettings();
  // A stored ZH-L16A choice becomes ZH-L16C at every start; plan files still keep their own.
  if (settings.divePlan.algorithm.Get() == kAlgorithmZhl16a) settings.divePlan.algorithm.Set(kAlgorithmZhl16c);
  // Assignment bypasses CRegSettingDebugLevel::Set, so the loaded level reaches the log only
  // through this call.
  settings.debugLevel.Apply();
}
