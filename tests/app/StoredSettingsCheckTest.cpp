// Numbers of the settings store that lie out of their ranges are told at start with the values
// new dives and generated tables use instead; a store that fits is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/StoredSettingsCheck.h"
#include "engine/AppSettings.h"
#include "platform/Registry.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TempFolders.h"

namespace {

std::string Key(const std::string& group) {
  const std::string settings = "Software\\Velmar\\VelmarTessaline\\Settings";
  return group.empty() ? settings : settings + "\\" + group;
}

void Store(const std::string& group, const std::string& name, std::uint32_t value) {
  ASSERT_TRUE(platform::Registry().WriteDword(Key(group), name, value));
}

std::string Told(const std::vector<std::string>& lines) {
  std::string text = "Some values in registry.reg cannot be used as the file holds them:\n\n";
  for (const std::string& line : lines) text += line + "\n";
  return text + "\nCheck these values before you dive.";
}

}  // namespace

TEST(StoredSettingsCheck, NumbersOutOfTheirRangesAreToldOnceWithTheValuesUsed) {
  TempFolders folders;
  ScriptedUserInterface userInterface;
  Store("Dive", "GF High", 150);                // percent, 0 to 100
  Store("Dive", "Ascent Rate", 30000);          // 30 m/min; the imperial page's 82 ft/min is 25.18 m/min
  Store("Bailout", "Max CNS", 300000);          // 300 %, 100 to 250
  Store("", "Deco Surface Offset", 1000);       // mbar, 0 to 100
  Store("Dive Plan", "Algorithm", 0);           // ZH-L16A, made ZH-L16C at every start: no damage
  Store("Table Generation", "Gradient Factor Low", 101);
  Store("Table Generation", "Last Deco Stop", 2000);  // 2 m, 3 to 6 m
  LoadRegistrySettings();

  TellStoredSettingsOutOfRange(UnitSystem::kMetric);
  EXPECT_EQ(userInterface.QuestionTexts(),
            std::vector<std::string>{Told({
                "Deco Surface Offset: \"1000\" cannot be used; 100 is used.",
                "Dive\\GF High: \"150\" cannot be used; 100 is used.",
                "Dive\\Ascent Rate: \"30\" cannot be used; 25.1781 is used.",
                "Bailout\\Max CNS: \"300\" cannot be used; 250 is used.",
                "Table Generation\\Gradient Factor Low: \"101\" cannot be used; 100 is used.",
                "Table Generation\\Last Deco Stop: \"2\" cannot be used; 3 is used.",
            })});
  userInterface.questions.clear();

  // In feet the generator's last stop reaches no lower than 10 ft, which is 3.0705 m here; a
  // stored 3 m (9.77 ft) is used as that.
  Store("Table Generation", "Last Deco Stop", 3000);
  Store("Table Generation", "Gradient Factor Low", 30);
  for (const char* group : {"Dive", "Bailout"}) Store(group, "GF High", 85);
  Store("Dive", "Ascent Rate", 9000);
  Store("Bailout", "Max CNS", 250000);
  Store("", "Deco Surface Offset", 30);
  LoadRegistrySettings();
  TellStoredSettingsOutOfRange(UnitSystem::kMetric);
  EXPECT_TRUE(userInterface.questions.empty());
  TellStoredSettingsOutOfRange(UnitSystem::kImperial);
  EXPECT_EQ(userInterface.QuestionTexts(),
            std::vector<std::string>{Told({"Table Generation\\Last Deco Stop: \"3\" cannot be used; 3.0705 is used."})});
}
