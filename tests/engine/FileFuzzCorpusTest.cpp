// The committed fuzz corpus of the text-file readers, replayed through the fuzz targets' own
// code in every test build, and the seeds checked to be the files they are meant to be.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/GasMixLists.h"
#include "platform/RegistryDocument.h"
#include "tests/engine/PlanGroupTestSupport.h"
#include "tests/fuzz/CorpusFiles.h"
#include "tests/fuzz/FileFuzzHarness.h"

namespace {

using FileFuzzCorpusTest = PlanGroupTest;

}  // namespace

TEST_F(FileFuzzCorpusTest, EveryInputRunsThroughEveryTarget) {
  for (const std::string target : {"plan_file", "dive_file", "gas_mix_lists", "settings_store", "table_settings",
                                   "gas_mix_list_file", "plan_calculation", "dive_calculation"}) {
    const auto files = CorpusFiles(target);
    EXPECT_GE(files.size(), 2u) << target;
    for (const auto& file : files) {
      SCOPED_TRACE(file.filename());
      const std::string text = ReadFileText(file);
      const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
      filefuzz::RunPlanFile(data, text.size());
      filefuzz::RunDiveFile(data, text.size());
      filefuzz::RunGasMixLists(data, text.size());
      filefuzz::RunSettingsStore(data, text.size());
      filefuzz::RunTableSettingsFile(data, text.size());
      filefuzz::RunGasMixListFile(data, text.size());
      filefuzz::RunPlanCalculation(data, text.size());
      filefuzz::RunDiveCalculation(data, text.size());
    }
  }
}

TEST_F(FileFuzzCorpusTest, PlanAndDiveSeedsLoad) {
  for (const auto& file : CorpusFiles("plan_file")) {
    userInterface.questions.clear();
    EXPECT_TRUE(plan.LoadPlanGroup(file.string())) << file.filename();
    // An input a fuzz target found: what it holds that cannot be used is told.
    if (file.filename().string().rfind("regression-", 0) == 0) {
      EXPECT_FALSE(userInterface.questions.empty()) << file.filename();
      continue;
    }
    const bool headerOnly = file.filename() == "header-only.ccp";
    EXPECT_EQ(plan.GetDivePlan(0)->GetName(), headerOnly ? "" : "Wall") << file.filename();
    // A plan without a dive lost its dives to a cut.
    std::vector<std::string> told;
    for (const AskedQuestion& question : userInterface.questions) told.push_back(question.text);
    const std::string cutShort =
        file.string() + " seems to be cut short: it does not end as a saved plan ends.\n\n0 dives have been read.";
    if (file.filename() == "damaged-values.ccp") {
      // Its dives hold points and no settings: each setting is told with the value used.
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0].rfind("Some values in damaged-values.ccp cannot be used as the file holds them:\n\n"
                              "Dive 1, Surface pressure: the file holds no value; 1000 mbar is used.\n", 0),
                0u);
      continue;
    }
    EXPECT_EQ(told, headerOnly ? std::vector<std::string>{cutShort} : std::vector<std::string>{}) << file.filename();
  }
  userInterface.questions.clear();
  const auto diveFiles = CorpusFiles("dive_file");
  for (const auto& file : diveFiles) {
    userInterface.questions.clear();
    EXPECT_TRUE(plan.ImportDive(file.string())) << file.filename();
    // A sound dive file opens without a word; a damaged one tells.
    const bool damaged = file.filename().string().rfind("regression-", 0) == 0;
    EXPECT_EQ(userInterface.questions.empty(), !damaged) << file.filename();
  }
  // The last plan seed's two dives and one for every dive seed.
  EXPECT_EQ(plan.GetDiveCount(), 2 + static_cast<int>(diveFiles.size()));
}

TEST_F(FileFuzzCorpusTest, EveryDiveOfTheCalculationSeedsCalculates) {
  for (const auto& file : CorpusFiles("plan_calculation")) {
    ASSERT_TRUE(plan.LoadPlanGroup(file.string())) << file.filename();
    ASSERT_GE(plan.GetDiveCount(), 2) << file.filename();
    EXPECT_TRUE(plan.CalculateDivePlans(true, 0, true)) << file.filename();
    for (int i = 0; i < plan.GetDiveCount(); ++i) EXPECT_TRUE(plan.IsDiveCalculated(i)) << file.filename() << " " << i;
  }
  for (const auto& file : CorpusFiles("dive_calculation")) {
    plan.CreateDefaultPlan();
    ASSERT_TRUE(plan.ImportDive(file.string())) << file.filename();
    plan.DeleteDivePlan(0);
    EXPECT_TRUE(plan.RecalculateDive(0)) << file.filename();
    EXPECT_GT(Dive(0).GetStepCount(), 60) << file.filename();
  }
}

TEST_F(FileFuzzCorpusTest, SettingsSeedsAreUndamagedStores) {
  for (const auto& file : CorpusFiles("settings_store")) {
    const auto document = platform::RegistryDocument::Parse(ReadFileText(file));
    EXPECT_FALSE(document.IsDamaged()) << file.filename();
    EXPECT_GE(document.Keys().size(), 1u) << file.filename();
  }
}

TEST_F(FileFuzzCorpusTest, TheAgeingSeedForgetsOneMixAndAgesTheOthers) {
  // Day 9005: 21/0 never ages; 32/0, chosen on day 9000 and not since in 12 starts, is
  // forgotten; 18/45 counts one more start; 50/0 gets its first ageing item.
  const GasMixLists aged =
      AgeGasMixLists("21/0,32/0,18/45,50/0", "21/0/-1/-1,32/0/9000/12,18/45/9004/3", 9005);
  EXPECT_EQ(aged.mixes, "21/0,18/45,50/0");
  EXPECT_EQ(aged.ageing, "21/0/-1/-1,18/45/9004/4,50/0/9005/0");
  EXPECT_EQ(ReadFileText(std::filesystem::path(VT_FUZZ_CORPUS_DIR) / "gas_mix_lists" / "ageing"),
            "9005\n21/0,32/0,18/45,50/0\n21/0/-1/-1,32/0/9000/12,18/45/9004/3\n");
}
