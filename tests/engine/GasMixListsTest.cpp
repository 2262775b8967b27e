#include "engine/GasMixLists.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/AppSettings.h"
#include "engine/GasListItems.h"
#include "platform/Registry.h"
#include "tests/support/TempFolders.h"

namespace {

void ExpectAged(std::string_view mixes, std::string_view ageing, int today, std::string_view agedMixes,
                std::string_view agedAgeing) {
  const GasMixLists aged = AgeGasMixLists(mixes, ageing, today);
  EXPECT_EQ(aged.mixes, agedMixes) << mixes << " | " << ageing << " on day " << today;
  EXPECT_EQ(aged.ageing, agedAgeing) << mixes << " | " << ageing << " on day " << today;
}

const std::string kGasMixKey = "Software\\Velmar\\VelmarTessaline\\Settings\\Gas Mix";

}  // namespace

TEST(GasMixAgeing, TheDefaultListsNeverAge) {
  GasMixLists lists{"21/0", "21/0/-1/-1"};
  for (int day = 9000; day < 9100; day += 7) lists = AgeGasMixLists(lists.mixes, lists.ageing, day);
  EXPECT_EQ(lists.mixes, "21/0");
  EXPECT_EQ(lists.ageing, "21/0/-1/-1");
}

TEST(GasMixAgeing, EachStartCountsUntilTenStartsAndFiveDaysHavePassed) {
  ExpectAged("21/0,32/0", "21/0/-1/-1,32/0/9000/9", 9010, "21/0,32/0", "21/0/-1/-1,32/0/9000/10");
  ExpectAged("21/0,32/0", "21/0/-1/-1,32/0/9000/10", 9005, "21/0", "21/0/-1/-1");
  ExpectAged("21/0,32/0", "21/0/-1/-1,32/0/9000/10", 9400, "21/0", "21/0/-1/-1");
  // Ten starts within four days, or many days but only nine starts: kept.
  ExpectAged("21/0,32/0", "21/0/-1/-1,32/0/9000/10", 9004, "21/0,32/0", "21/0/-1/-1,32/0/9000/11");
  ExpectAged("32/0", "32/0/9000/9", 9400, "32/0", "32/0/9000/10");
  // A clock set back before the last choice never forgets.
  ExpectAged("32/0", "32/0/9000/50", 8000, "32/0", "32/0/9000/51");
}

TEST(GasMixAgeing, NewMixesStartTodayAndOrphansVanish) {
  ExpectAged("21/0,18/45", "21/0/-1/-1", 9100, "21/0,18/45", "21/0/-1/-1,18/45/9100/0");
  ExpectAged("21/0", "21/0/-1/-1,50/0/9000/3", 9100, "21/0", "21/0/-1/-1");
  // The ageing list follows the order of the mixes.
  ExpectAged("32/0,21/0", "21/0/-1/-1,32/0/9000/1", 9001, "32/0,21/0", "32/0/9000/2,21/0/-1/-1");
  // Mix and item must match as text: "32/00" is not the item of "32/0".
  ExpectAged("32/0", "32/00/9000/1", 9001, "32/0", "32/0/9001/0");
}

TEST(GasMixAgeing, EitherMinusOneMakesAMixPermanent) {
  ExpectAged("32/0", "32/0/-1/50", 9999, "32/0", "32/0/-1/-1");
  ExpectAged("32/0", "32/0/8000/-1", 9999, "32/0", "32/0/-1/-1");
}

TEST(GasMixAgeing, DamagedListsAreReadWithoutHarm) {
  // An item of fewer than four fields is passed over, so its mix starts afresh.
  ExpectAged("32/0", "32/0/9000", 9100, "32/0", "32/0/9100/0");
  // Stray commas leave no empty mixes behind.
  ExpectAged("21/0,,32/0,", "21/0/-1/-1,,32/0/9000/1,", 9001, "21/0,32/0", "21/0/-1/-1,32/0/9000/2");
  ExpectAged("", "", 9000, "", "");
  // Numbers beyond any day or count.
  ExpectAged("32/0", "32/0/-99999999999/99999999999", 9000, "", "");
  ExpectAged("32/0", "32/0/9000/99999999999", 9000, "32/0", "32/0/9000/2147483647");
  // Malformed numbers read as 0: day 0 and count 0.
  ExpectAged("32/0", "32/0/x/y", 9000, "32/0", "32/0/0/1");
  const GasMixLists junk = AgeGasMixLists("\x01\xff/\x02,21/0", "\xff\xfe/\x01/\x02/\x03,21/0/-1/-1", 9000);
  EXPECT_EQ(junk.mixes, "\x01\xff/\x02,21/0");
  EXPECT_EQ(junk.ageing, "\x01\xff/\x02/9000/0,21/0/-1/-1");
  // A null character inside a mix stays in its ageing item, which then still names the mix.
  using namespace std::string_literals;
  const std::string withNull = "21/\0\0(0"s;
  const GasMixLists held = AgeGasMixLists(withNull + ",32/0", "", 9005);
  EXPECT_EQ(held.mixes, withNull + ",32/0");
  EXPECT_EQ(held.ageing, withNull + "/9005/0,32/0/9005/0");
  EXPECT_EQ(AgeGasMixLists(held.mixes, held.ageing, 9006).ageing, withNull + "/9005/1,32/0/9005/1");
}

TEST(GasMixAgeing, ChoosingAMixRestartsItsAgeing) {
  EXPECT_EQ(RecordGasMixChoice("21/0/-1/-1,32/0/9000/7", 32, 0, 9100), "21/0/-1/-1,32/0/9100/0");
  // Permanent items and mixes without an item stay as they are.
  EXPECT_EQ(RecordGasMixChoice("21/0/-1/-1,32/0/9000/7", 21, 0, 9100), "21/0/-1/-1,32/0/9000/7");
  EXPECT_EQ(RecordGasMixChoice("21/0/-1/-1,32/0/9000/7", 18, 45, 9100), "21/0/-1/-1,32/0/9000/7");
  // Only the first matching item, compared as numbers.
  EXPECT_EQ(RecordGasMixChoice("32.4/0/9000/7,32/0/8000/3", 32, 0, 9100), "32/0/9100/0,32/0/8000/3");
  // Damaged items are passed over and kept.
  EXPECT_EQ(RecordGasMixChoice("32/0,,32/0/1/1", 32, 0, 9100), "32/0,,32/0/9100/0");
  EXPECT_EQ(RecordGasMixChoice("", 32, 0, 9100), "");
}

TEST(GasMixAgeing, StartUpAgesTheStoredListsAndStoresThemBack) {
  TempFolders folders;
  platform::Registry().WriteString(kGasMixKey, "Gas Mixes", "21/0,32/0,50/0,18/45");
  platform::Registry().WriteString(kGasMixKey, "Gas Mixes Ageing", "21/0/-1/-1,32/0/9000/10,50/0/9003/2");
  LoadRegistrySettings();
  LoadGasLists(9006);
  EXPECT_EQ(platform::Registry().ReadString(kGasMixKey, "Gas Mixes"), "21/0,50/0,18/45");
  EXPECT_EQ(platform::Registry().ReadString(kGasMixKey, "Gas Mixes Ageing"), "21/0/-1/-1,50/0/9003/3,18/45/9006/0");

  UpdateGasMixAgeing(50, 0, 9010);
  EXPECT_EQ(platform::Registry().ReadString(kGasMixKey, "Gas Mixes Ageing"), "21/0/-1/-1,50/0/9010/0,18/45/9006/0");
  EXPECT_EQ(AppSettings().gasMix.gasMixesAgeing.Get(), "21/0/-1/-1,50/0/9010/0,18/45/9006/0");
}

TEST(GasMixAgeing, AnEmptyStoreGetsTheDefaultLists) {
  TempFolders folders;
  LoadRegistrySettings();
  for (int start = 0; start < 12; ++start) LoadGasLists(9000 + start);
  EXPECT_EQ(platform::Registry().ReadString(kGasMixKey, "Gas Mixes"), "21/0");
  EXPECT_EQ(platform::Registry().ReadString(kGasMixKey, "Gas Mixes Ageing"), "21/0/-1/-1");
}

TEST(GasMixAgeing, DaysComeFromTheLocalClock) {
  TempFolders folders;
  platform::Registry().WriteString(kGasMixKey, "Gas Mixes", "21/0,32/0");
  LoadRegistrySettings();
  const int before = GetDaysSince2000();
  LoadGasLists();
  const int after = GetDaysSince2000();
  const std::string ageing = AppSettings().gasMix.gasMixesAgeing.Get();
  EXPECT_TRUE(ageing == "21/0/-1/-1,32/0/" + std::to_string(before) + "/0" ||
              ageing == "21/0/-1/-1,32/0/" + std::to_string(after) + "/0")
      << ageing;
}

// A gas list's items as the bailout gas lists, the Gas Mix List file and the remembered mixes
// read them: each whole, a gas or left out by its place.
TEST(GasListItems, EachItemIsAGasReadWholeOrIsLeftOutWithItsPlace) {
  const struct {
    const char* item;
    std::optional<std::pair<double, double>> mix;
  } cases[] = {
      {"21/0", std::pair{21.0, 0.0}},   {" 18.5 / 45 ", std::pair{18.5, 45.0}}, {"32", std::nullopt},
      {"100/0", std::pair{100.0, 0.0}}, {"5/95", std::pair{5.0, 95.0}},        {"18/4#", std::nullopt},
      {"x/0", std::nullopt},            {"150/0", std::nullopt},               {"4/0", std::nullopt},
      {"nan", std::nullopt},            {"21/nan", std::nullopt},              {"1e400/0", std::nullopt},
      {"21/-5", std::nullopt},          {"18/45/0", std::nullopt},             {"9,50", std::nullopt},
      {"/45", std::nullopt},            {"21/", std::nullopt},                 {"0x15/0", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const std::optional<GasListMix> mix = ReadGasListItem(c.item);
    ASSERT_EQ(mix.has_value(), c.mix.has_value());
    if (mix) {
      EXPECT_EQ(std::pair(mix->oxygenPercent, mix->heliumPercent), *c.mix);
    }
  }
  // Places count every item; an empty one, from a stray comma, is neither a gas nor left out.
  const GasListReading list = ReadGasList("21/0,,x/0,50/0,18/4#,");
  ASSERT_EQ(list.mixes.size(), 2u);
  EXPECT_EQ(list.mixes[1].oxygenPercent, 50);
  ASSERT_EQ(list.leftOut.size(), 2u);
  EXPECT_EQ(std::pair(list.leftOut[0].position, list.leftOut[0].text), std::pair(3, std::string("x/0")));
  EXPECT_EQ(std::pair(list.leftOut[1].position, list.leftOut[1].text), std::pair(5, std::string("18/4#")));
  EXPECT_TRUE(ReadGasList("").leftOut.empty());
}
