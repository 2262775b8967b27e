// The table generator's settings file: its layout, feet kept as metres, what reading takes and
// passes over, damaged files, and a failed save that keeps the old file.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "tests/fuzz/CorpusFiles.h"
#include "tests/support/FileFaults.h"
#include "tests/support/RangeEnds.h"
#include "tests/views/GeneratorTestSupport.h"
#include "views/core/TableGenerationFile.h"
#include "views/core/TableGenerationRun.h"

namespace {

using TableGenerationFileTest = GeneratorTest;

constexpr const char* kTitle = "Table Generation Settings\r\n";

std::string SettingsPath(const TempFolders& folders, const std::string& name = "set.cct") {
  return (folders.Root() / name).string();
}

GeneratorPage ReadPage(const std::string& path, UnitSystem units, bool expectRead = true) {
  GeneratorPage page = MetricPage(10, 40, 10, 10, 30, 10);
  if (units == UnitSystem::kImperial) page = GeneratorPage(units);
  EXPECT_EQ(ReadTableGenerationFile(path, page), expectRead);
  return page;
}

TEST_F(TableGenerationFileTest, ThePageIsWrittenInMetresAndReadBackInTheUnitsShown) {
  GeneratorPage page = MetricPage(10, 40, 10, 10, 30, 10);
  page.grouping = TableGrouping::kByTime;
  AddSwitches(page.travel, {Switch(30, 18, 45, true, 1.3), Switch(0, 21, 0)});
  AddSwitches(page.deco, {Switch(21, 50, 0)});
  const std::string path = SettingsPath(folders);
  ASSERT_TRUE(WriteTableGenerationFile(path, page));
  EXPECT_EQ(ReadFileText(path), std::string(kTitle) +
                                    "001~10.00\r\n002~40.00\r\n003~10.00\r\n004~10.00\r\n005~30.00\r\n006~10.00\r\n"
                                    "010~1000.00\r\n011~30.00\r\n012~70.00\r\n013~20.00\r\n014~10.00\r\n015~6.00\r\n"
                                    "016~1\r\n020~1.40\r\n021~35.00\r\n"
                                    "030~Travel~0.00~21.00~0.00~0~0.00~1\r\n"
                                    "030~Travel~30.00~18.00~45.00~1~1.30~1\r\n"
                                    "030~Deco~21.00~50.00~0.00~0~0.00~1\r\n");

  const GeneratorPage read = ReadPage(path, UnitSystem::kMetric);
  EXPECT_EQ(read.grouping, TableGrouping::kByTime);
  EXPECT_EQ(Depths(read.travel), (std::vector<double>{0, 30}));
  EXPECT_EQ(read.travel.Row(1).GetSetPoint(), 1.3);
  EXPECT_TRUE(read.travel.Row(1).IsClosedCircuit());
  EXPECT_EQ(Depths(read.deco), (std::vector<double>{21}));
  EXPECT_EQ(read.Shown(kMaxPpo2), 1.4);

  // 100 ft is 30.705 m, kept as 30.70; read in feet that is 99.98 ft, which the field shows as 100.
  GeneratorPage feet(UnitSystem::kImperial);
  feet.SetShown(kDepthStart, 100);
  feet.SetShown(kDescentRate, 66);
  ASSERT_TRUE(WriteTableGenerationFile(path, feet));
  EXPECT_NE(ReadFileText(path).find("\r\n001~30.70\r\n"), std::string::npos);
  EXPECT_NE(ReadFileText(path).find("\r\n013~20.27\r\n"), std::string::npos);
  const GeneratorPage again = ReadPage(path, UnitSystem::kImperial);
  EXPECT_EQ(again.Shown(kDepthStart), 100);
  EXPECT_EQ(again.Shown(kDescentRate), 66);
  EXPECT_TRUE(Told().empty());
}

// Every field at the ends of its range as the page in either unit system gives it, written with
// two decimals (the imperial ends converted by hand at 0.30705 m/ft), is read without a word in
// either units; saved again and read in the other units, still without a word.
TEST_F(TableGenerationFileTest, EveryEndThePageOfEitherUnitSystemGivesIsReadWithoutAWord) {
  const RangeEnds fields[] = {
      {"001", "0.00", "305.00", "0.00", "307.05"},    // 1000 ft
      {"002", "0.00", "305.00", "0.00", "307.05"},
      {"003", "1.00", "100.00", "0.31", "92.12"},     // 1 and 300 ft: 0.30705, 92.115
      {"004", "0.00", "360.00", "0.00", "360.00"},
      {"005", "0.00", "360.00", "0.00", "360.00"},
      {"006", "1.00", "100.00", "1.00", "100.00"},
      {"010", "600.00", "1080.00", "600.00", "1080.00"},
      {"011", "0.00", "100.00", "0.00", "100.00"},
      {"012", "0.00", "100.00", "0.00", "100.00"},
      {"013", "5.00", "50.00", "4.91", "50.36"},      // 16 and 164 ft/min: 4.9128, 50.3562
      {"014", "1.00", "25.00", "0.92", "25.18"},      // 3 and 82 ft/min: 0.92115, 25.1781
      {"015", "3.00", "6.00", "3.07", "6.14"},        // 10 and 20 ft: 3.0705, 6.141
      {"020", "1.00", "1.80", "1.00", "1.80"},
      {"021", "20.00", "70.00", "19.96", "70.62"},    // 65 and 230 ft: 19.95825, 70.6215
  };
  const std::string path = SettingsPath(folders);
  const std::string again = SettingsPath(folders, "again.cct");
  for (const std::vector<std::string>& records : RecordsAtEachEnd(fields)) {
    std::string text = std::string(kTitle) + "016~0\r\n030~Travel~0.00~21.00~0.00~0~0.00~1\r\n";
    for (const std::string& record : records) text += record + "\r\n";
    WriteFileText(path, text);
    for (UnitSystem units : {UnitSystem::kMetric, UnitSystem::kImperial}) {
      const GeneratorPage page = ReadPage(path, units);
      ASSERT_TRUE(WriteTableGenerationFile(again, page));
      ReadPage(again, units == UnitSystem::kMetric ? UnitSystem::kImperial : UnitSystem::kMetric);
      EXPECT_EQ(Told(), std::vector<std::string>{}) << text;
      userInterface.questions.clear();
    }
  }
}

TEST_F(TableGenerationFileTest, SwitchDepthsKeptToTheCentimetreComeBackAtTheWholeFootTheyWereTypedAt) {
  // 145 ft is 44.52225 m and 15 ft 4.60575 m, kept as 44.52 m and 4.61 m (or 4.60 m). 6 m is
  // 19.54 ft, 14 cm from the nearest whole foot: in feet it is read as it is, and in metres
  // every whole metre stays.
  const std::string path = SettingsPath(folders);
  WriteFileText(path, std::string(kTitle) + "030~Travel~0.00~21.00~35.00~0~0.00~1\r\n" +
                          "030~Deco~44.52~50.00~0.00~0~0.00~1\r\n030~Deco~4.61~100.00~0.00~0~0.00~1\r\n" +
                          "030~Deco~6.00~80.00~0.00~0~0.00~1\r\n");
  const GeneratorPage feet = ReadPage(path, UnitSystem::kImperial);
  EXPECT_EQ(Depths(feet.deco), (std::vector<double>{15 * kMetresPerFoot, 6, 145 * kMetresPerFoot}));
  const GeneratorPage metres = ReadPage(path, UnitSystem::kMetric);
  EXPECT_EQ(Depths(metres.deco), (std::vector<double>{4.61, 6, 44.52}));
}

TEST_F(TableGenerationFileTest, ReadingTakesWhatItKnowsAndTellsTheRest) {
  const std::string path = SettingsPath(folders);
  // Only the title: both lists are emptied, every field stays (and is told).
  WriteFileText(path, kTitle);
  const GeneratorPage titleOnly = ReadPage(path, UnitSystem::kMetric);
  EXPECT_EQ(titleOnly.travel.Count(), 0);
  EXPECT_EQ(titleOnly.deco.Count(), 0);
  EXPECT_EQ(titleOnly.Shown(kDepthFinish), 40);

  // A gas line without its gas-set field, an unknown gas kind and an unknown key are left out
  // and told; of two ascent lines at one depth the first stays; descent lines after ascent
  // lines are still sorted. A step of 0 would never end a run: it is read as the smallest
  // step, 1.
  WriteFileText(path, std::string(kTitle) +
                          "030~Deco~9.00~50.00~0.00~0~0.00~1\n"
                          "030~Deco~9.00~100.00~0.00~0~0.00~1\n"
                          "030~Travel~40.00~18.00~45.00~0~0.00~1\n"
                          "030~Travel~0.00~21.00~0.00~0~0.00~1\n"
                          "030~Travel~20.00~32.00~0.00~0~0.00\n"
                          "030~Bailout~12.00~32.00~0.00~0~0.00~1\n"
                          "007~99\n"
                          "003~0.00\n"
                          "006~0\n"
                          "002~55\n");
  const GeneratorPage read = ReadPage(path, UnitSystem::kMetric);
  EXPECT_EQ(Depths(read.travel), (std::vector<double>{0, 40}));
  EXPECT_EQ(Depths(read.deco), (std::vector<double>{9}));
  EXPECT_EQ(read.deco.Row(0).GetOxygen(), 50);
  EXPECT_EQ(read.Shown(kDepthStep), 1);
  EXPECT_EQ(read.Shown(kDurationStep), 1);
  EXPECT_EQ(read.Shown(kDepthFinish), 55);
  // Each file's message once it is in; what they say is tested over damaged variants below.
  EXPECT_EQ(Told().size(), 2u);

  // ...so the run of that page ends: 46 depths of three durations.
  class Uncalculated : public GeneratedPlanCalculator {
    bool Calculate(CDivePlan&, const GasSwitchList&, const GasSwitchList&) override { return true; }
  } uncalculated;
  TableGenerationRun run;
  EXPECT_TRUE(run.Run(read, nullptr, uncalculated, [](const std::string&) {}));
  EXPECT_EQ(run.Plans().size(), 46u * 21u);
}

TEST_F(TableGenerationFileTest, DamagedFilesGiveTheirMessageOrValuesInRangeAndNeverACrash) {
  const std::string path = SettingsPath(folders);
  const GeneratorPage before = MetricPage(10, 40, 10, 10, 30, 10);

  ReadPage(SettingsPath(folders, "missing.cct"), UnitSystem::kMetric, false);
  ReadPage(folders.Root().string(), UnitSystem::kMetric, false);
  WriteFileText(path, "Table Generation Settings Extra\r\n001~20\r\n");
  const GeneratorPage wrongKind = ReadPage(path, UnitSystem::kMetric, false);
  WriteFileText(path, std::string("\0\xff\xfe junk", 9));
  ReadPage(path, UnitSystem::kMetric, false);
  const std::string notSettings = "set.cct cannot be opened: it is not a table generation settings file (its first "
                                  "line is not \"Table Generation Settings\").";
  EXPECT_EQ(Told(), (std::vector<std::string>{
                        "missing.cct cannot be opened.\n\nCannot open " + SettingsPath(folders, "missing.cct") +
                            ": " + std::strerror(ENOENT),
                        folders.Root().filename().string() + " cannot be opened.\n\nNot a regular file: " +
                            folders.Root().string() + ": " + std::strerror(EISDIR),
                        notSettings, notSettings}));
  EXPECT_EQ(wrongKind.Shown(kDepthStart), before.Shown(kDepthStart));

  WriteFileText(path, std::string(kTitle) + "001~1e308\n002~nan\n010~-inf\n011~99999999999999999999\n020~\n"
                          "021~" + std::string(5000, '9') + "\n" + std::string("030~Travel~nan~21~0~0~0~1\n") +
                          "030~Travel~1e300~21~0~0~0~1\n030~Deco~6~nan~0~0~0~1\n030~Deco~3~21~-5~0~0~1\n" +
                          std::string("\x01\x02~\x7f\xff\n", 6) + "030~Travel~0~21~0~1~1e999~1\n0\n~\n~~~~~~~~~~\n" +
                          "030~Deco~3.00~100.00~0.00~0~0.00~1");
  const GeneratorPage damaged = ReadPage(path, UnitSystem::kMetric);
  // Numbers out of range are brought into it; what does not read whole keeps the page's value.
  EXPECT_EQ(damaged.Shown(kDepthStart), 305);
  EXPECT_EQ(damaged.Shown(kDepthFinish), 40);
  EXPECT_EQ(damaged.Shown(kSurfacePressure), 1000);
  EXPECT_EQ(damaged.Shown(kGfLow), 100);
  EXPECT_EQ(damaged.Shown(kMaxPpo2), 1.4);
  EXPECT_EQ(damaged.Shown(kMaxEad), 35);
  // Every gas row holding a value that does not read is left out.
  EXPECT_EQ(Depths(damaged.travel), (std::vector<double>{}));
  EXPECT_EQ(Depths(damaged.deco), (std::vector<double>{3}));

  // The fuzz target's seeds are settings files.
  for (const auto& seed : CorpusFiles("table_settings")) {
    GeneratorPage page;
    EXPECT_TRUE(ReadTableGenerationFile(seed.string(), page)) << seed.filename();
    EXPECT_GE(page.travel.Count(), 1) << seed.filename();
  }
}

// The record readers take 16 MiB; settings padded past that are refused by their size, and told so.
TEST_F(TableGenerationFileTest, SettingsPastTheReadersLimitAreCalledTooLargeByName) {
  const std::string path = SettingsPath(folders);
  const std::string text = std::string(kTitle) + "001~20.00\r\n999~";
  WriteFileText(path, text + std::string((16u << 20) + 1 - text.size(), 'x'));
  const GeneratorPage refused = ReadPage(path, UnitSystem::kMetric, false);
  EXPECT_EQ(refused.Shown(kDepthStart), 10);
  EXPECT_EQ(Told(), std::vector<std::string>{"set.cct cannot be opened: it is too large.\n\nLarger than the 16 MiB this program reads: " + path});
  userInterface.questions.clear();

  WriteFileText(path, text + std::string((16u << 20) - text.size(), 'x'));
  EXPECT_EQ(ReadPage(path, UnitSystem::kMetric).Shown(kDepthStart), 20);
  // Read, with the settings the file lacks told.
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_EQ(Told()[0].rfind("Some values in set.cct cannot be used", 0), 0u) << Told()[0];
}

TEST_F(TableGenerationFileTest, ASaveThatFailsIsToldAndKeepsTheOldFile) {
  const std::string path = SettingsPath(folders);
  WriteFileText(path, std::string(kTitle) + "001~20.00\r\n");
  const GeneratorPage page = MetricPage(10, 40, 10, 10, 30, 10);
  std::vector<std::string> expected;
  const std::pair<FileFault, int> faults[] = {
      {FileFault::kCreate, EACCES}, {FileFault::kWrite, ENOSPC}, {FileFault::kSync, EIO}, {FileFault::kRename, EACCES}};
  for (const auto& [fault, code] : faults) {
    SCOPED_TRACE(static_cast<int>(fault));
    ScopedFileFault failing(fault, folders.Root());
    EXPECT_FALSE(WriteTableGenerationFile(path, page));
    EXPECT_GE(failing.Hits(), 1);
    expected.push_back(CannotWriteMessage(std::filesystem::path(path).filename().string(), folders.Root(), code));
  }
  EXPECT_EQ(Told(), expected);
  EXPECT_EQ(userInterface.questions[0].flags, platform::mb::kOk | platform::mb::kIconExclamation);
  EXPECT_EQ(ReadFileText(path), std::string(kTitle) + "001~20.00\r\n");
}

TEST_F(TableGenerationFileTest, AReadOnlyFileIsNotReplaced) {
  const std::string path = SettingsPath(folders);
  WriteFileText(path, std::string(kTitle) + "001~20.00\r\n");
  std::filesystem::permissions(path, std::filesystem::perms(0444));
  EXPECT_FALSE(WriteTableGenerationFile(path, MetricPage(10, 40, 10, 10, 30, 10)));
  EXPECT_EQ(Told(), std::vector<std::string>{path + " is read-only.\n\nThe file has not been changed."});
  EXPECT_EQ(ReadFileText(path), std::string(kTitle) + "001~20.00\r\n");
}

// Loaded and saved with nothing typed, in metres or in feet, the file keeps the values it held,
// though the fields show them rounded (30.37 m as 30 m or 99 ft).
TEST_F(TableGenerationFileTest, SettingsLoadedAndSavedUntouchedKeepTheFilesValues) {
  const std::string path = SettingsPath(folders);
  const std::string grid = "001~30.37\r\n002~45.50\r\n003~4.50\r\n";
  const std::string rates = "013~17.50\r\n014~9.50\r\n015~4.50\r\n";
  for (UnitSystem units : {UnitSystem::kMetric, UnitSystem::kImperial}) {
    SCOPED_TRACE(LengthUnitText(units));
    WriteFileText(path, std::string(kTitle) + grid + "010~1013.40\r\n012~85.50\r\n" + rates);
    GeneratorPage page = ReadPage(path, units);
    for (int field = 0; field < kGeneratorFieldCount; ++field) {
      page.ReadBack(GeneratorField(field), page.Shown(GeneratorField(field)));
    }
    ASSERT_TRUE(WriteTableGenerationFile(path, page));
    const std::string saved = ReadFileText(path);
    EXPECT_NE(saved.find(grid), std::string::npos) << saved;
    EXPECT_NE(saved.find("\r\n010~1013.40\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\r\n012~85.50\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find(rates), std::string::npos) << saved;
  }
}

// A sound file with one record damaged, taken out or added: what the diver is told and what the
// page uses. A value that does not read whole, and a setting the file lacks, keep the page's own
// (10 m, 10 min, 1000 mbar, 70%, 10 m/min, 1.4 bar, grouped by depth); one out of range is brought
// into it; a gas row with a value that does not read, or that its list refuses or drops, is left
// out. The sound file is told nothing.
TEST_F(TableGenerationFileTest, EachDamagedRecordIsToldWithTheValueUsedOrTheRowLeftOut) {
  const std::vector<std::string> sound = {
      "001~15.00", "002~45.00", "003~5.00", "004~20.00", "005~40.00", "006~5.00", "010~950.00", "011~35.00",
      "012~85.00", "013~18.00", "014~9.00", "015~3.00", "016~1", "020~1.60", "021~30.00",
      "030~Travel~0.00~21.00~0.00~0~0.00~1", "030~Travel~30.00~18.00~45.00~0~0.00~1",
      "030~Deco~21.00~50.00~0.00~0~0.00~1", "030~Deco~6.00~100.00~0.00~0~0.00~1"};
  const std::string oxygenRow = "030~Deco~6.00~100.00~0.00~0~0.00~1";
  const std::string trimixRow = "030~Travel~30.00~18.00~45.00~0~0.00~1";
  struct Case {
    std::string line;         // the record replaced: the whole line, or its key for a setting
    const char* replacement;  // nullptr: taken out; for an empty line, added
    std::vector<std::string> told;
    GeneratorField field;  // kGeneratorFieldCount for the grouping and the gas rows
    double shown;
    std::vector<double> travel, deco;
  };
  const std::vector<double> travel{0, 30}, deco{6, 21};
  const Case cases[] = {
      {"", "", {}, kMaxPpo2, 1.6, travel, deco},
      {"020~", "020~99999", {"Max PPO2: \"99999\" cannot be used; 1.8 bar is used."}, kMaxPpo2, 1.8, travel, deco},
      {"020~", "020~nan", {"Max PPO2: \"nan\" cannot be used; 1.4 bar is used."}, kMaxPpo2, 1.4, travel, deco},
      {"001~", "001~40#0.00", {"Depth start: \"40#0.00\" cannot be used; 10 m is used."}, kDepthStart, 10, travel, deco},
      {"004~", "004~20.5", {"Duration start: \"20.5\" cannot be used; 10 min is used."}, kDurationStart, 10, travel,
       deco},
      {"014~", "014~1e400", {"Ascent rate: \"1e400\" cannot be used; 10 m/min is used."}, kAscentRate, 10, travel, deco},
      {"010~", "010~1013,4", {"Surface pressure: \"1013,4\" cannot be used; 1000 mbar is used."}, kSurfacePressure,
       1000, travel, deco},
      {"012~", nullptr, {"GF high: the file holds no value; 70% is used."}, kGfHigh, 70, travel, deco},
      // A key that does not read is no record, and the setting is missing; of two records of a
      // setting the later counts; an unknown key and a line of no record are left out.
      {"020~", "X20~1.60",
       {"Line 15: \"X20~1.60\" cannot be read and is left out.", "Max PPO2: the file holds no value; 1.4 bar is used."},
       kMaxPpo2, 1.4, travel, deco},
      {"", "020~1.80", {"Line 15: \"020~1.60\" is left out: a later line of the same key takes its place."},
       kMaxPpo2, 1.8, travel, deco},
      {"", "007~99", {"Line 21: \"007~99\" cannot be read and is left out."}, kMaxPpo2, 1.6, travel, deco},
      {"", "planned for the club", {"Line 21: \"planned for the club\" cannot be read and is left out."}, kMaxPpo2,
       1.6, travel, deco},
      {trimixRow, "X30~Travel~30.00~18.00~45.00~0~0.00~1",
       {"Line 18: \"X30~Travel~30.00~18.00~45.00~0~0.00~1\" cannot be read and is left out."}, kGeneratorFieldCount,
       0, {0}, deco},
      // A row marked not in use is none of the generator's gases.
      {oxygenRow, "030~Deco~6.00~100.00~0.00~0~0.00~0",
       {"Ascent Gas: \"Deco~6.00~100.00~0.00~0~0.00~0\" cannot be read and is left out."}, kGeneratorFieldCount, 0,
       travel, {21}},
      {"015~", "015~0.5", {"Last stop: \"0.5\" cannot be used; 3 m is used."}, kLastDecoStop, 3, travel, deco},
      {"016~", "016~2", {"Table grouping: \"2\" cannot be used; Depth is used."}, kGeneratorFieldCount, 0, travel, deco},
      {oxygenRow, "030~Deco~6.00~100.00~0.00~0~0.00",
       {"Ascent Gas: \"Deco~6.00~100.00~0.00~0~0.00\" cannot be read and is left out."}, kGeneratorFieldCount, 0,
       travel, {21}},
      {trimixRow, "030~Travel~30.00~18/4#~45.00~0~0.00~1",
       {"Descent Gas: \"Travel~30.00~18/4#~45.00~0~0.00~1\" cannot be read and is left out."}, kGeneratorFieldCount,
       0, {0}, deco},
      {oxygenRow, "030~Deco~6.00~100.00~0.00~2~0.00~1",
       {"Ascent Gas: \"Deco~6.00~100.00~0.00~2~0.00~1\" cannot be read and is left out."}, kGeneratorFieldCount, 0,
       travel, {21}},
      // A second row at 21 m, and EAN50 at 9 m beside EAN50 at 21 m, of which the deeper stays.
      {oxygenRow, "030~Deco~21.00~100.00~0.00~0~0.00~1",
       {"Ascent Gas: \"Deco~21.00~100.00~0.00~0~0.00~1\" cannot be read and is left out."}, kGeneratorFieldCount, 0,
       travel, {21}},
      {oxygenRow, "030~Deco~9.00~50.00~0.00~0~0.00~1",
       {"Ascent Gas: \"Deco~9.00~50.00~0.00~0~0.00~1\" cannot be read and is left out."}, kGeneratorFieldCount, 0,
       travel, {21}},
      {"", "030~Bailout~12.00~32.00~0.00~0~0.00~1",
       {"Gas Mix: \"Bailout~12.00~32.00~0.00~0~0.00~1\" cannot be read and is left out."}, kGeneratorFieldCount, 0,
       travel, deco},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replacement ? c.replacement : c.line + " taken out");
    std::vector<std::string> lines;
    for (const std::string& line : sound) {
      if (c.line.empty() || line.rfind(c.line, 0) != 0) lines.push_back(line);
      else if (c.replacement) lines.push_back(c.replacement);
    }
    if (c.line.empty() && *c.replacement != '\0') lines.push_back(c.replacement);
    GeneratorPage page = MetricPage(10, 40, 10, 10, 30, 10);
    CFileReadReport report;
    ReadTableGenerationRecords(lines, page, report);
    EXPECT_EQ(report.Lines(), c.told);
    if (c.field != kGeneratorFieldCount) {
      EXPECT_EQ(page.Shown(c.field), c.shown);
    }
    EXPECT_EQ(page.grouping, c.line == "016~" ? TableGrouping::kByDepth : TableGrouping::kByTime);
    EXPECT_EQ(Depths(page.travel), c.travel);
    EXPECT_EQ(Depths(page.deco), c.deco);
  }
}

}  // namespace
