// Numbers of the settings store that no window of either unit system could have stored are told
// once at start with the values used instead, which are then stored; every value a window can
// store is read back without a word, whatever the display units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/StoredSettingsCheck.h"
#include "engine/AppSettings.h"
#include "platform/Registry.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TempFolders.h"

namespace {

constexpr UnitSystem kBothUnits[] = {UnitSystem::kMetric, UnitSystem::kImperial};

std::string Key(const std::string& group) {
  const std::string settings = "Software\\Velmar\\VelmarTessaline\\Settings";
  return group.empty() ? settings : settings + "\\" + group;
}

void Store(const std::string& group, const std::string& name, std::uint32_t value) {
  ASSERT_TRUE(platform::Registry().WriteDword(Key(group), name, value));
}

std::uint32_t Stored(const std::string& group, const std::string& name) {
  return platform::Registry().ReadDword(Key(group), name).value_or(0xFFFFFFFF);
}

std::string Told(const std::string& lines) {
  return "The settings file " + platform::Registry().File().string() + " holds values out of their ranges:\n\n" +
         lines + "\nThe planner uses the values named instead and keeps them for the next start. Check these "
                 "values before you dive.";
}

// One stored number at the ends of its range as the windows store it: the metric window's ends
// and the imperial window's ends converted with 0.30705 m/ft, 28.31685 l/cu ft and 0.06894757
// bar/psi, in thousandths (halves up) for the values the store keeps so.
struct StoredEnds {
  const char* group;
  const char* name;
  std::uint32_t metricLow, metricHigh, imperialLow, imperialHigh;
};

constexpr StoredEnds kDecoLimitEnds[] = {
    {"", "GF Low", 0, 100, 0, 100},
    {"", "GF High", 0, 100, 0, 100},
    {"", "SAC Rate", 8000, 80000, 7929, 79854},        // 0.28 and 2.82 cu ft/min: 7.928718, 79.853517
    {"", "Max PPO2", 1000, 1800, 1000, 1800},
    {"", "Max EAD", 20000, 70000, 19958, 70622},       // 65 and 230 ft: 19.95825, 70.6215
    {"", "Descent Rate", 5000, 50000, 4913, 50356},    // 16 and 164 ft/min: 4.9128, 50.3562
    {"", "Ascent Rate", 1000, 25000, 921, 25178},      // 3 and 82 ft/min: 0.92115, 25.1781
    {"", "Last Deco Stop", 3000, 6000, 3071, 6141},    // 10 and 20 ft: 3.0705, 6.141
};

constexpr StoredEnds kOtherEnds[] = {
    {"Dive", "Surface Pressure", 600, 1080, 600, 1080},
    {"Dive", "Surface Interval", 0, 259140, 0, 259140},  // 71:59
    {"Bailout", "No Of Gas Switches", 1, 12, 1, 12},
    {"Bailout", "Max CNS", 100000, 250000, 100000, 250000},
    {"Dive Plan", "Surface Interval Algorithm", 0, 1, 0, 1},
    {"Dive Plan", "Algorithm", 1, 2, 1, 2},
    {"Dive Plan", "Default Cylinder Working Pressure", 150000, 250000, 151685, 253382},  // 2200, 3675 psi
    {"Dive Plan", "Default Gas Reserve", 10, 50, 10, 50},
    {"", "Deco Surface Offset", 0, 100, 0, 100},
    {"Table Generation", "Depth Start", 0, 305000, 0, 307050},  // 1000 ft: 307.05
    {"Table Generation", "Depth Finish", 0, 305000, 0, 307050},
    {"Table Generation", "Depth Step Size", 1000, 100000, 307, 92115},  // 1 and 300 ft: 0.30705, 92.115
    {"Table Generation", "Duration Start", 0, 360, 0, 360},
    {"Table Generation", "Duration Finish", 0, 360, 0, 360},
    {"Table Generation", "Duration Step Size", 1, 100, 1, 100},
    {"Table Generation", "Surface Pressure", 600, 1080, 600, 1080},
    {"Table Generation", "Gradient Factor Low", 0, 100, 0, 100},
    {"Table Generation", "Gradient Factor High", 0, 100, 0, 100},
    {"Table Generation", "Descent Rate", 5000, 50000, 4913, 50356},
    {"Table Generation", "Ascent Rate", 1000, 25000, 921, 25178},
    {"Table Generation", "Last Deco Stop", 3000, 6000, 3071, 6141},
    {"Table Generation", "Max PPO2", 1000, 1800, 1000, 1800},
    {"Table Generation", "Max EAD", 20000, 70000, 19958, 70622},
};

}  // namespace

TEST(StoredSettingsCheck, EveryEndAWindowOfEitherUnitSystemStoresIsReadBackWithoutAWord) {
  TempFolders folders;
  ScriptedUserInterface userInterface;
  using End = std::uint32_t StoredEnds::*;
  for (End end : {&StoredEnds::metricLow, &StoredEnds::metricHigh, &StoredEnds::imperialLow,
                  &StoredEnds::imperialHigh}) {
    for (const StoredEnds& setting : kDecoLimitEnds) {
      for (const char* group : {"Dive", "Bailout"}) Store(group, setting.name, setting.*end);
    }
    for (const StoredEnds& setting : kOtherEnds) Store(setting.group, setting.name, setting.*end);
    for (UnitSystem units : kBothUnits) {
      LoadRegistrySettings();
      TellStoredSettingsOutOfRange(units);
      EXPECT_TRUE(userInterface.questions.empty())
          << (userInterface.questions.empty() ? "" : userInterface.questions.front().text);
      userInterface.questions.clear();
    }
  }
}

TEST(StoredSettingsCheck, NumbersNoWindowStoresAreToldOnceByTheirLabelsAndTheValuesUsedAreStored) {
  TempFolders folders;
  ScriptedUserInterface userInterface;
  Store("Dive", "GF High", 150);                      // percent, 0 to 100
  Store("Dive", "Ascent Rate", 30000);                // 30 m/min; the imperial window's 82 ft/min is 25.1781
  Store("Bailout", "Descent Rate", 60000);            // 60 m/min, 195.408 ft/min; 164 ft/min is 50.3562
  Store("Bailout", "Max CNS", 300000);                // 300 %, 100 to 250
  Store("Dive", "Surface Interval", 300000);          // 83:20, 0:00 to 71:59
  Store("", "Deco Surface Offset", 1000);             // mbar, 0 to 100
  Store("Dive Plan", "Algorithm", 0);                 // ZH-L16A, made ZH-L16C at every start: no damage
  Store("Table Generation", "Gradient Factor Low", 101);
  Store("Table Generation", "Depth Finish", 400000);  // 400 m, 1302.72 ft; the window's 1000 ft is 307.05 m
  LoadRegistrySettings();

  TellStoredSettingsOutOfRange(UnitSystem::kImperial);
  EXPECT_EQ(userInterface.QuestionTexts(),
            std::vector<std::string>{Told(
                "Deco Surface Offset (mbar): 1000 cannot be used; 100 is used. It is changed only in the settings "
                "file.\n"
                "Dive: Gradient Factor High (%): 150 cannot be used; 100 is used. Change it in Preferences.\n"
                "Dive: Ascent Rate (ft/min): 97.7 cannot be used; 82 is used. Change it in Preferences.\n"
                "Dive: Surface Interval (hh:mm): 83:20 cannot be used; 71:59 is used. Change it in Preferences.\n"
                "Bailout: Descent Rate (ft/min): 195.41 cannot be used; 164 is used. Change it in Preferences.\n"
                "Bailout: Max CNS: 300 cannot be used; 250 is used. Change it in Preferences.\n"
                "Table Generation: Depth (ft) Finish: 1302.72 cannot be used; 1000 is used. Change it in Table "
                "Generation.\n"
                "Table Generation: Gradient Factor Low (%): 101 cannot be used; 100 is used. Change it in Table "
                "Generation.\n")});
  EXPECT_EQ(Stored("Dive", "GF High"), 100u);
  EXPECT_EQ(Stored("Dive", "Ascent Rate"), 25178u);
  EXPECT_EQ(Stored("Bailout", "Descent Rate"), 50356u);
  EXPECT_EQ(Stored("Table Generation", "Depth Finish"), 307050u);

  // The next start, in either units, finds what the first stored.
  userInterface.questions.clear();
  for (UnitSystem units : kBothUnits) {
    LoadRegistrySettings();
    TellStoredSettingsOutOfRange(units);
  }
  EXPECT_TRUE(userInterface.questions.empty());
}
