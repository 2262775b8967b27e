/*
 * Tests the settings layer that loads every application setting from the registry store and writes
 * changes back to it. AllSettings lists each setting with its path below the settings key, how it
 * is stored, the default its user sees and a reader that fetches it through AppSettings(). KeyOf
 * and NameOf turn a path into the store key and value name, so tests can write raw values that
 * LoadRegistrySettings then picks up. Most tests write to the store, call LoadRegistrySettings,
 * and only then read through AppSettings(). InSecondCopy forks a process that loads and changes
 * its own settings on the same store, to check that writes from two running copies do not
 * overwrite each other's.
 */
#include "engine/AppSettings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <variant>
#include <vector>

#include "engine/support/DebugLog.h"
#include "platform/Registry.h"
#include "platform/UserFolders.h"
#include "tests/support/TempFolders.h"

namespace {

// Root of all settings: every Entry path is relative to this key.
const std::string kSettingsKey = "Software\\Velmar\\VelmarTessaline\\Settings";

// How a setting is stored: as it is used, in thousandths of its unit, as a 0/1 flag, or as text.
enum class Kind { kNumber, kMilli, kFlag, kText };
using Value = std::variant<double, std::string>;

struct Entry {
  std::string path;  // below "Settings"
  Kind kind;
  Value defaultValue;  // what a user of the setting sees
  // Returns the setting as its user sees it; integer settings are converted to double, so numbers
  // and flags are all checked with the same tolerance.
  std::function<Value(const CAppSettings&)> read;
};

// "Dive\\GF Low" gives the settings key plus "\\Dive"; a path without a backslash, such as
// "Language ID", gives the settings key itself.
std::string KeyOf(const std::string& path) {
  const auto last = path.rfind('\\');
  return last == std::string::npos ? kSettingsKey : kSettingsKey + "\\" + path.substr(0, last);
}

// With no backslash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name:
// "Language ID" stays "Language ID".
std::string NameOf(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

// Every setting with its default, worked out from the settings table (millimetres to metres,
// millibar to bar and so on), and where a user reads it.
std::vector<Entry> AllSettings() {
  using S = const CAppSettings&;
  // The three directory settings default to the user's home folder, read when the table is built.
  const std::string home = platform::HomeFolder().string();
  // Sixty-one settings are listed here; the loop below adds twenty-four gas slots, making the 85
  // that the count test expects.
  std::vector<Entry> all = {
      {"Language ID", Kind::kNumber, 1033.0, [](S s) -> Value { return double(s.languageId.Get()); }},
      {"Directories\\Default Directory", Kind::kText, home,
       [](S s) -> Value { return s.directories.plansAndDives.Get(); }},
      {"Directories\\Default Settings Directory", Kind::kText, home,
       [](S s) -> Value { return s.directories.tableSettings.Get(); }},
      {"Directories\\Default Gas Mix List Directory", Kind::kText, home,
       [](S s) -> Value { return s.directories.gasMixLists.Get(); }},
      {"General\\Chart Grid Enable", Kind::kFlag, 1.0, [](S s) -> Value { return double(s.general.chartGridEnable.Get()); }},
      {"General\\Auto Recalc", Kind::kFlag, 1.0, [](S s) -> Value { return double(s.general.autoRecalc.Get()); }},
      {"General\\Units", Kind::kNumber, 0.0, [](S s) -> Value { return double(s.general.units.Get()); }},
      {"General\\Printing Direction", Kind::kNumber, 1.0,
       [](S s) -> Value { return double(s.general.printingDirection.Get()); }},
      {"General\\Time Units", Kind::kNumber, 0.0, [](S s) -> Value { return double(s.general.timeUnits.Get()); }},
      {"General\\First Ascent Option", Kind::kNumber, 0.0,
       [](S s) -> Value { return double(s.general.firstAscentOption.Get()); }},
      {"General\\Diver ID", Kind::kText, std::string(), [](S s) -> Value { return s.general.diverId.Get(); }},
      {"Dive Plan\\Surface Interval Algorithm", Kind::kNumber, 0.0,
       [](S s) -> Value { return double(s.divePlan.surfaceIntervalAlgorithm.Get()); }},
      // Stored as 0 by default, and 0 becomes 1 at every start.
      {"Dive Plan\\Algorithm", Kind::kNumber, 1.0, [](S s) -> Value { return double(s.divePlan.algorithm.Get()); }},
      {"Dive Plan\\Default CC", Kind::kFlag, 0.0,
       [](S s) -> Value { return double(s.divePlan.defaultClosedCircuit.Get()); }},
      {"Dive Plan\\Default PPO2", Kind::kMilli, 1.3, [](S s) -> Value { return s.divePlan.defaultSetPointBar.Get(); }},
      {"Dive Plan\\Default No Clear Surface", Kind::kFlag, 0.0,
       [](S s) -> Value { return double(s.divePlan.defaultNoClearSurface.Get()); }},
      {"Dive Plan\\Default Cylinder Working Pressure", Kind::kMilli, 240.0,
       [](S s) -> Value { return s.divePlan.defaultCylinderWorkingPressureBar.Get(); }},
      {"Dive Plan\\Default Gas Reserve", Kind::kNumber, 33.0,
       [](S s) -> Value { return double(s.divePlan.defaultGasReservePercent.Get()); }},
      {"Dive\\Surface Pressure", Kind::kNumber, 1000.0, [](S s) -> Value { return double(s.dive.surfacePressureMbar.Get()); }},
      {"Dive\\GF Low", Kind::kNumber, 20.0, [](S s) -> Value { return double(s.dive.gfLowPercent.Get()); }},
      {"Dive\\GF High", Kind::kNumber, 80.0, [](S s) -> Value { return double(s.dive.gfHighPercent.Get()); }},
      {"Dive\\SAC Rate", Kind::kMilli, 30.0, [](S s) -> Value { return s.dive.sacRateLitresPerMin.Get(); }},
      {"Dive\\Max PPO2", Kind::kMilli, 1.6, [](S s) -> Value { return s.dive.maxPpo2Bar.Get(); }},
      {"Dive\\Max EAD", Kind::kMilli, 35.0, [](S s) -> Value { return s.dive.maxEadMetres.Get(); }},
      {"Dive\\Surface Interval", Kind::kNumber, 0.0, [](S s) -> Value { return double(s.dive.surfaceIntervalSec.Get()); }},
      {"Dive\\Descent Rate", Kind::kMilli, 20.0, [](S s) -> Value { return s.dive.descentRateMetresPerMin.Get(); }},
      {"Dive\\Ascent Rate", Kind::kMilli, 10.0, [](S s) -> Value { return s.dive.ascentRateMetresPerMin.Get(); }},
      {"Dive\\Last Deco Stop", Kind::kMilli, 6.0, [](S s) -> Value { return s.dive.lastDecoStopMetres.Get(); }},
      {"Bailout\\No Of Gas Switches", Kind::kNumber, 2.0, [](S s) -> Value { return double(s.bailout.noOfGasSwitches.Get()); }},
      {"Bailout\\GF Low", Kind::kNumber, 100.0, [](S s) -> Value { return double(s.bailout.gfLowPercent.Get()); }},
      {"Bailout\\GF High", Kind::kNumber, 100.0, [](S s) -> Value { return double(s.bailout.gfHighPercent.Get()); }},
      {"Bailout\\SAC Rate", Kind::kMilli, 30.0, [](S s) -> Value { return s.bailout.sacRateLitresPerMin.Get(); }},
      {"Bailout\\Max PPO2", Kind::kMilli, 1.6, [](S s) -> Value { return s.bailout.maxPpo2Bar.Get(); }},
      {"Bailout\\Max EAD", Kind::kMilli, 40.0, [](S s) -> Value { return s.bailout.maxEadMetres.Get(); }},
      {"Bailout\\Max CNS", Kind::kMilli, 100.0, [](S s) -> Value { return s.bailout.maxCnsPercent.Get(); }},
      {"Bailout\\Descent Rate", Kind::kMilli, 20.0, [](S s) -> Value { return s.bailout.descentRateMetresPerMin.Get(); }},
      {"Bailout\\Ascent Rate", Kind::kMilli, 10.0, [](S s) -> Value { return s.bailout.ascentRateMetresPerMin.Get(); }},
      {"Bailout\\Last Deco Stop", Kind::kMilli, 6.0, [](S s) -> Value { return s.bailout.lastDecoStopMetres.Get(); }},
      {"Bailout\\Use Bailout Gas List", Kind::kFlag, 0.0,
       [](S s) -> Value { return double(s.bailout.useBailoutGasList.Get()); }},
      {"Bailout\\Ignore CNS", Kind::kFlag, 0.0, [](S s) -> Value { return double(s.bailout.ignoreCns.Get()); }},
      {"Bailout\\Ignore ICD", Kind::kFlag, 0.0, [](S s) -> Value { return double(s.bailout.ignoreIcd.Get()); }},
      {"Bailout Gas List\\Gas Mix 01", Kind::kText, std::string(), [](S s) -> Value { return s.bailoutGasList.Get(); }},
      {"Gas Mix\\Gas Mixes", Kind::kText, std::string("21/0"), [](S s) -> Value { return s.gasMix.gasMixes.Get(); }},
      {"Gas Mix\\Gas Mixes Ageing", Kind::kText, std::string("21/0/-1/-1"),
       [](S s) -> Value { return s.gasMix.gasMixesAgeing.Get(); }},
      {"Table Generation\\Depth Start", Kind::kMilli, 10.0,
       [](S s) -> Value { return s.tableGeneration.depthStartMetres.Get(); }},
      {"Table Generation\\Depth Finish", Kind::kMilli, 20.0,
       [](S s) -> Value { return s.tableGeneration.depthFinishMetres.Get(); }},
      {"Table Generation\\Depth Step Size", Kind::kMilli, 10.0,
       [](S s) -> Value { return s.tableGeneration.depthStepMetres.Get(); }},
      {"Table Generation\\Duration Start", Kind::kNumber, 10.0,
       [](S s) -> Value { return double(s.tableGeneration.durationStartMin.Get()); }},
      {"Table Generation\\Duration Finish", Kind::kNumber, 20.0,
       [](S s) -> Value { return double(s.tableGeneration.durationFinishMin.Get()); }},
      {"Table Generation\\Duration Step Size", Kind::kNumber, 5.0,
       [](S s) -> Value { return double(s.tableGeneration.durationStepMin.Get()); }},
      {"Table Generation\\Surface Pressure", Kind::kNumber, 1000.0,
       [](S s) -> Value { return double(s.tableGeneration.surfacePressureMbar.Get()); }},
      {"Table Generation\\Gradient Factor Low", Kind::kNumber, 20.0,
       [](S s) -> Value { return double(s.tableGeneration.gfLowPercent.Get()); }},
      {"Table Generation\\Gradient Factor High", Kind::kNumber, 80.0,
       [](S s) -> Value { return double(s.tableGeneration.gfHighPercent.Get()); }},
      {"Table Generation\\Descent Rate", Kind::kMilli, 20.0,
       [](S s) -> Value { return s.tableGeneration.descentRateMetresPerMin.Get(); }},
      {"Table Generation\\Ascent Rate", Kind::kMilli, 10.0,
       [](S s) -> Value { return s.tableGeneration.ascentRateMetresPerMin.Get(); }},
      {"Table Generation\\Last Deco Stop", Kind::kMilli, 6.0,
       [](S s) -> Value { return s.tableGeneration.lastDecoStopMetres.Get(); }},
      {"Table Generation\\Max PPO2", Kind::kMilli, 1.6, [](S s) -> Value { return s.tableGeneration.maxPpo2Bar.Get(); }},
      {"Table Generation\\Max EAD", Kind::kMilli, 35.0, [](S s) -> Value { return s.tableGeneration.maxEadMetres.Get(); }},
      {"Table Generation\\Table Grouping", Kind::kNumber, 0.0,
       [](S s) -> Value { return double(s.tableGeneration.tableGrouping.Get()); }},
      {"Debug Level", Kind::kNumber, 0.0, [](S s) -> Value { return double(s.debugLevel.Get()); }},
      {"Deco Surface Offset", Kind::kNumber, 30.0, [](S s) -> Value { return double(s.decoSurfaceOffsetMbar.Get()); }},
  };
  // Slot numbers are always two digits, so the value names run "Travel Gas 01" to "Travel Gas 12".
  const char* const numbers[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
  for (std::size_t slot = 0; slot < 12; ++slot) {
    // Only slot 0 has a usable default; the other eleven slots default to the all-zero text. The
    // lambda captures slot by value, so each entry reads its own array element.
    all.push_back({std::string("Gas Mix\\Travel Gas ") + numbers[slot], Kind::kText,
                   std::string(slot == 0 ? "0.00,21.00,0.00,1,0.70,1" : "0.00,0.00,0.00,0,0.00,0"),
                   [slot](S s) -> Value { return s.gasMix.travelGas[slot].Get(); }});
    all.push_back({std::string("Gas Mix\\Deco Gas ") + numbers[slot], Kind::kText,
                   std::string(slot == 0 ? "3.00,21.00,0.00,1,0.70,1" : "0.00,0.00,0.00,0,0.00,0"),
                   [slot](S s) -> Value { return s.gasMix.decoGas[slot].Get(); }});
  }
  return all;
}

// Text is quoted, so an empty string can't be mistaken for a number, and a number compared with
// text shows both forms in the failure.
std::string Describe(const Value& value) {
  if (const double* number = std::get_if<double>(&value)) return testing::PrintToString(*number);
  return "\"" + std::get<std::string>(value) + "\"";
}

void ExpectValue(const Value& actual, const Value& expected, const std::string& path) {
  // Milli values are divided by 1000, so an exact comparison of doubles could fail on rounding;
  // 1e-9 is far below the 0.001 step.
  if (std::holds_alternative<double>(expected) && std::holds_alternative<double>(actual)) {
    EXPECT_NEAR(std::get<double>(actual), std::get<double>(expected), 1e-9) << path;
  } else {
    // Reached when either side is text: a type mismatch, such as a number read where text was
    // expected, then fails with both values printed.
    EXPECT_EQ(Describe(actual), Describe(expected)) << path;
  }
}

// The value stored raw for entry i in the path test, and what its user must then see.
void StoreDistinctValue(const Entry& entry, std::size_t i, Value& expected) {
  // 4000 + i differs for every entry and is above every numeric default in the table (the largest
  // is 1033), so a reader wired to the wrong value is caught.
  const std::uint32_t number = 4000 + static_cast<std::uint32_t>(i);
  platform::RegistryStore& store = platform::Registry();
  // The ASSERTs return from this function on a failed write, leaving expected unset; the test's
  // checks then fail as well.
  switch (entry.kind) {
    case Kind::kNumber:
      ASSERT_TRUE(store.WriteDword(KeyOf(entry.path), NameOf(entry.path), number));
      expected = double(number);
      break;
    case Kind::kMilli:
      ASSERT_TRUE(store.WriteDword(KeyOf(entry.path), NameOf(entry.path), number));
      // For example, entry 5 stores 4005, and its user must see 4.005.
      expected = number / 1000.0;
      break;
    case Kind::kFlag: {
      // A flag has only two meaningful values, so it stores the opposite of its default: a default
      // of 0 stores 1, and a default of 1 stores 0.
      const bool on = std::get<double>(entry.defaultValue) == 0.0;
      ASSERT_TRUE(store.WriteDword(KeyOf(entry.path), NameOf(entry.path), on ? 1 : 0));
      expected = on ? 1.0 : 0.0;
      break;
    }
    case Kind::kText:
      // Text gets "value " plus the index, which again differs per entry.
      ASSERT_TRUE(store.WriteString(KeyOf(entry.path), NameOf(entry.path), "value " + std::to_string(i)));
      expected = "value " + std::to_string(i);
      break;
  }
}

class AppSettingsTest : public testing::Test {
 protected:
  // The debug log is shared by all tests, and the debug-level test raises its level; resetting it
  // keeps later tests unaffected.
  void TearDown() override { TheDebugLog().SetDebugLevel(0); }
  // Each test gets its own temporary folders, so the store starts empty.
  TempFolders folders;
};

// Runs a change in a second process with its own settings, as a second copy of the program
// started on the same store would make it.
void InSecondCopy(const std::function<void(CAppSettings&)>& change) {
  // The child starts with a copy of this process's memory; LoadRegistrySettings makes it reload
  // from the store, as a separate copy of the program would.
  const pid_t child = ::fork();
  if (child == 0) {
    LoadRegistrySettings();
    change(AppSettings());
    // _exit skips the exit handlers and static destructors the child inherited, so the test
    // framework does not finish or report a second time in the child.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child that crashed, or that ended with a nonzero code, fails the test here.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

// Guards the table: a setting added to or dropped from AllSettings changes this count of 61 listed
// entries plus 24 gas slots.
TEST_F(AppSettingsTest, ThereAreEightyFiveSettings) { EXPECT_EQ(AllSettings().size(), 85u); }

// Nothing has been stored yet, so each reader must return its default in its user's units, for
// example 1.3 bar for the default set point.
TEST_F(AppSettingsTest, AnEmptyStoreGivesEveryDefaultInItsUsersUnits) {
  LoadRegistrySettings();
  for (const Entry& entry : AllSettings()) ExpectValue(entry.read(AppSettings()), entry.defaultValue, entry.path);
}

// Stores a value for one setting at a time and checks all 85. Only setting i may change; every
// other setting must keep its default, which catches two settings sharing a path.
TEST_F(AppSettingsTest, EverySettingReadsItsOwnValue) {
  const std::vector<Entry> all = AllSettings();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // A fresh store each round, so the value written in the previous round is gone.
    TempFolders store;
    Value expected;
    StoreDistinctValue(all[i], i, expected);
    LoadRegistrySettings();
    for (std::size_t j = 0; j < all.size(); ++j) {
      ExpectValue(all[j].read(AppSettings()), j == i ? expected : all[j].defaultValue,
                  all[j].path + " after storing " + all[i].path);
    }
  }
}

// A stored Algorithm of 0, or none at all, loads as 1 and is written back as 1; any other value is
// loaded and kept as stored.
TEST_F(AppSettingsTest, StartUpTurnsAlgorithmZeroIntoOneAndKeepsOthers) {
  const std::string key = kSettingsKey + "\\Dive Plan";
  LoadRegistrySettings();
  // The store was empty, yet Algorithm is now stored as 1: the absent value counts as 0 and is
  // rewritten.
  EXPECT_EQ(platform::Registry().ReadDword(key, "Algorithm"), 1u);
  // Nothing else is written at start-up.
  EXPECT_FALSE(platform::Registry().ReadDword(kSettingsKey + "\\General", "Units").has_value());

  // An explicit 0 is treated the same as an absent value.
  platform::Registry().WriteDword(key, "Algorithm", 0);
  LoadRegistrySettings();
  EXPECT_EQ(AppSettings().divePlan.algorithm.Get(), 1u);
  EXPECT_EQ(platform::Registry().ReadDword(key, "Algorithm"), 1u);

  // A nonzero value, here 2, is neither changed nor rewritten.
  platform::Registry().WriteDword(key, "Algorithm", 2);
  LoadRegistrySettings();
  EXPECT_EQ(AppSettings().divePlan.algorithm.Get(), 2u);
  EXPECT_EQ(platform::Registry().ReadDword(key, "Algorithm"), 2u);
}

// Set stores value × 1000, rounded to the nearest integer and clamped to the 32-bit unsigned
// range. For example, 17.2999 gives 17299.9, which rounds to 17300; −3 clamps to 0; and 1e12
// clamps to 4294967295.
TEST_F(AppSettingsTest, ThousandthsAreRoundedToTheNearest) {
  LoadRegistrySettings();
  CAppSettings& settings = AppSettings();
  const std::string key = kSettingsKey + "\\Dive";
  settings.dive.maxPpo2Bar.Set(1.15);
  EXPECT_EQ(platform::Registry().ReadDword(key, "Max PPO2"), 1150u);
  settings.dive.lastDecoStopMetres.Set(4.5);
  EXPECT_EQ(platform::Registry().ReadDword(key, "Last Deco Stop"), 4500u);
  settings.dive.sacRateLitresPerMin.Set(17.2999);
  EXPECT_EQ(platform::Registry().ReadDword(key, "SAC Rate"), 17300u);
  settings.dive.maxEadMetres.Set(-3);
  EXPECT_EQ(platform::Registry().ReadDword(key, "Max EAD"), 0u);
  settings.dive.descentRateMetresPerMin.Set(1e12);
  EXPECT_EQ(platform::Registry().ReadDword(key, "Descent Rate"), 4294967295u);

  // Reloading divides by 1000: 1150 reads back as 1.15 and 17300 as 17.3.
  LoadRegistrySettings();
  EXPECT_DOUBLE_EQ(AppSettings().dive.maxPpo2Bar.Get(), 1.15);
  EXPECT_DOUBLE_EQ(AppSettings().dive.sacRateLitresPerMin.Get(), 17.3);
}

// Set writes even a value equal to the default, including empty text, so the store then holds it
// explicitly.
TEST_F(AppSettingsTest, StoringTheDefaultOfAnAbsentValueIsKept) {
  LoadRegistrySettings();
  AppSettings().general.autoRecalc.Set(false);
  AppSettings().general.chartGridEnable.Set(true);  // the default, still written
  AppSettings().general.diverId.Set("");
  EXPECT_EQ(platform::Registry().ReadDword(kSettingsKey + "\\General", "Auto Recalc"), 0u);
  EXPECT_EQ(platform::Registry().ReadDword(kSettingsKey + "\\General", "Chart Grid Enable"), 1u);
  EXPECT_EQ(platform::Registry().ReadString(kSettingsKey + "\\General", "Diver ID"), "");
  LoadRegistrySettings();
  EXPECT_FALSE(AppSettings().general.autoRecalc.Get());
}

// A flag is on only when it is stored as exactly 1; 2 reads as off.
TEST_F(AppSettingsTest, FlagsAreOnOnlyAtOne) {
  platform::Registry().WriteDword(kSettingsKey + "\\General", "Auto Recalc", 2);
  platform::Registry().WriteDword(kSettingsKey + "\\Bailout", "Ignore CNS", 1);
  LoadRegistrySettings();
  EXPECT_FALSE(AppSettings().general.autoRecalc.Get());
  EXPECT_TRUE(AppSettings().bailout.ignoreCns.Get());
}

// The debug level reaches the log both through LoadRegistrySettings and through Set, and Set also
// stores it.
TEST_F(AppSettingsTest, TheDebugLevelReachesTheLogWhenLoadedOrSet) {
  platform::Registry().WriteDword(kSettingsKey, "Debug Level", 4);
  LoadRegistrySettings();
  EXPECT_EQ(TheDebugLog().GetDebugLevel(), 4);
  AppSettings().debugLevel.Set(2);
  EXPECT_EQ(TheDebugLog().GetDebugLevel(), 2);
  EXPECT_EQ(platform::Registry().ReadDword(kSettingsKey, "Debug Level"), 2u);
  // The largest 32-bit value must arrive as a very large level, not a small or negative one.
  AppSettings().debugLevel.Set(0xFFFFFFFFu);
  EXPECT_GT(TheDebugLog().GetDebugLevel(), 1000000);
}

TEST_F(AppSettingsTest, DamagedOrMistypedValuesGiveTheDefaults) {
  using namespace std::string_literals;
  // Three damaged store files, each in its own store: unreadable bytes, a header cut off partway,
  // and 100000 repeated characters. Loading any of them must give every default.
  for (const std::string& junk : {"\x01\x02\xff\xfe garbage\n\0\0\0"s,
                                 std::string("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Velmar\\VelmarTessal"),
                                 std::string(100000, 'x')}) {
    TempFolders store;
    // The store file's folder may not exist yet in a fresh TempFolders; it is created so the junk
    // file can be written where the store is read from.
    std::filesystem::create_directories(platform::DefaultRegistryFile().parent_path());
    WriteFileText(platform::DefaultRegistryFile(), junk);
    LoadRegistrySettings();
    for (const Entry& entry : AllSettings()) ExpectValue(entry.read(AppSettings()), entry.defaultValue, entry.path);
  }

  TempFolders store;
  // Each value below has the wrong type or an extreme size: text where a number belongs reads as
  // the default 0, and a number where text belongs reads as the default "21/0".
  platform::Registry().WriteString(kSettingsKey + "\\General", "Units", "1");
  platform::Registry().WriteDword(kSettingsKey + "\\Gas Mix", "Gas Mixes", 7);
  // The right type is kept however large: 4294967295 / 1000 gives 4294967.295.
  platform::Registry().WriteDword(kSettingsKey + "\\Dive", "SAC Rate", 0xFFFFFFFFu);
  LoadRegistrySettings();
  EXPECT_EQ(AppSettings().general.units.Get(), 0u);
  EXPECT_EQ(AppSettings().gasMix.gasMixes.Get(), "21/0");
  EXPECT_DOUBLE_EQ(AppSettings().dive.sacRateLitresPerMin.Get(), 4294967.295);
}

// A setting's path is split at its last backslash into the key path and the value name.
TEST(RegSetting, SplitsItsPathIntoKeyAndValueName) {
  CRegSettingDword debugLevel("Software\\Velmar\\VelmarTessaline\\Settings\\Debug Level", 0);
  EXPECT_EQ(debugLevel.GetKeyPath(), "Software\\Velmar\\VelmarTessaline\\Settings");
  EXPECT_EQ(debugLevel.GetValueName(), "Debug Level");

  std::string key;
  std::string name;
  // The leading backslash is dropped, and a trailing backslash leaves an empty name. Backslashes
  // just before the name are all removed from the key, while doubled ones further inside stay; a
  // path without any backslash gives an empty key.
  SplitSettingPath("\\Software\\Velmar\\\\Units\\", key, name);
  EXPECT_EQ(key, "Software\\Velmar\\\\Units");
  EXPECT_EQ(name, "");
  SplitSettingPath("\\Software\\\\Velmar\\\\Units", key, name);
  EXPECT_EQ(key, "Software\\\\Velmar");
  EXPECT_EQ(name, "Units");
  SplitSettingPath("Units", key, name);
  EXPECT_EQ(key, "");
  EXPECT_EQ(name, "Units");
}

// Absent values return the default without storing it, and Get reads the store again on each call.
TEST(RegSetting, AbsentValuesReportTheDefaultUntilStored) {
  TempFolders folders;
  CRegSettingString setting("Software\\Test\\Name", "fallback");
  EXPECT_EQ(setting.Get(), "fallback");
  // Not cached: a value written meanwhile is found.
  platform::Registry().WriteString("Software\\Test", "Name", "stored");
  EXPECT_EQ(setting.Get(), "stored");
}

// Whatever either copy sets last is what the store holds. Setting a value again after the other
// copy changed it still writes, even though this copy's own value seems unchanged.
TEST_F(AppSettingsTest, TwoRunningCopiesNeverLoseAWrite) {
  LoadRegistrySettings();
  CAppSettings& firstCopy = AppSettings();
  const auto storedGfLow = [] { return platform::Registry().ReadDword(kSettingsKey + "\\Dive", "GF Low"); };
  const auto storedDiver = [] { return platform::Registry().ReadString(kSettingsKey + "\\General", "Diver ID"); };

  firstCopy.dive.gfLowPercent.Set(30);
  firstCopy.general.diverId.Set("Jo");
  InSecondCopy([](CAppSettings& secondCopy) {
    secondCopy.dive.gfLowPercent.Set(40);
    secondCopy.general.diverId.Set("Kim");
  });
  EXPECT_EQ(storedGfLow(), 40u);
  EXPECT_EQ(storedDiver(), "Kim");
  // The values this copy set last and still holds: the store takes them again.
  firstCopy.dive.gfLowPercent.Set(30);
  firstCopy.general.diverId.Set("Jo");
  EXPECT_EQ(storedGfLow(), 30u);
  EXPECT_EQ(storedDiver(), "Jo");

  // A value this copy only ever read as its default.
  EXPECT_EQ(firstCopy.dive.gfHighPercent.Get(), 80u);
  InSecondCopy([](CAppSettings& secondCopy) { secondCopy.dive.gfHighPercent.Set(90); });
  // This copy had only read the default 80; after the other copy stored 90, setting 80 must still
  // write.
  firstCopy.dive.gfHighPercent.Set(80);
  EXPECT_EQ(platform::Registry().ReadDword(kSettingsKey + "\\Dive", "GF High"), 80u);
}

TEST(RegSetting, AForcedSettingAlwaysGoesToTheStore) {
  TempFolders folders;
  // The third argument true makes every Set write and every Get read the store.
  CRegSettingDword setting("Software\\Test\\Count", 1, true);
  setting.Set(5);
  platform::Registry().WriteDword("Software\\Test", "Count", 7);
  EXPECT_EQ(setting.Get(), 7u);
  setting.Set(7);
  platform::Registry().WriteDword("Software\\Test", "Count", 8);
  setting.Set(7);  // written although it seemed unchanged
  EXPECT_EQ(platform::Registry().ReadDword("Software\\Test", "Count"), 7u);
}

// The store's folder can't be created because a file has that name, so writes fail; the new value
// is still kept in memory and returned by Get.
TEST(RegSetting, AFailedWriteKeepsTheNewValueForTheRestOfTheRun) {
  TempFolders folders;
  const auto blocker = folders.Root() / "not-a-folder";
  WriteFileText(blocker, "a file where the store's folder should be");
  // Points the store at a path below the blocking file.
  platform::UseRegistryFile(blocker / "Velmar" / "registry.reg");
  CRegSettingDword setting("Software\\Test\\Count", 1);
  setting.Set(5);
  EXPECT_EQ(setting.Get(), 5u);
  CRegSettingString text("Software\\Test\\Text", "a");
  text.Set("b");
  EXPECT_EQ(text.Get(), "b");
  // Nothing reached the file: the next run starts from the default.
  EXPECT_FALSE(platform::RegistryStore(platform::Registry().File()).ReadDword("Software\\Test", "Count").has_value());
}
