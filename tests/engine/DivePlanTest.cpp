/*
 * Tests CDivePlan's behaviour through its public calls alone. The areas covered are its defaults,
 * how LoadDefaults copies the settings and limits stored values to their ranges, setters that
 * report whether anything changed, ValidatePoint's gas, PPO2 and EAD checks, writing and reading
 * point records, the sentinel results of indexed getters, the bailout helpers and the plan log.
 * The DiveTest fixture supplies AppSettings, a user interface that records each question asked,
 * the captured log text and registry helpers. Settings changed in a test only reach a dive that is
 * built, or that calls LoadDefaults, after the change.
 */
#include "engine/DivePlan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/Registry.h"
#include "tests/engine/DiveTestSupport.h"

using DivePlanTest = DiveTest;

// A dive built from untouched settings carries the stock numbers. It has no steps and no user
// points, and it is not marked modified.
TEST_F(DivePlanTest, ANewDiveHasTheDiveDefaults) {
  const CDivePlan dive;
  EXPECT_EQ(dive.GetSurfacePressure(), 1000);
  // The model's surface is 1000 mbar less the default 30 mbar offset, however the dive is made.
  EXPECT_EQ(dive.GetModelSurfacePressure(), 970);
  EXPECT_EQ(dive.GetGfLow(), 20);
  EXPECT_EQ(dive.GetGfHigh(), 80);
  EXPECT_EQ(dive.GetDescentRate(), 20);
  EXPECT_EQ(dive.GetAscentRate(), 10);
  EXPECT_EQ(dive.GetLastStopDepth(), 6);
  EXPECT_EQ(dive.GetSurfaceInterval(), 0);
  EXPECT_EQ(dive.GetBellDepth(), 0);
  EXPECT_EQ(dive.GetBellGas().GetName(false), "Air");
  EXPECT_EQ(dive.GetDiveIndex(), 0);
  EXPECT_EQ(dive.GetStepCount(), 0);
  EXPECT_EQ(dive.GetUserPlanPointCount(), 0);
  EXPECT_FALSE(dive.IsModified());
}

// The offsets tried include zero and 55 to show that the subtraction is applied at construction
// and again by every SetSurfacePressure call. For example, offset 55 with surface 1013 gives 958.
TEST_F(DivePlanTest, TheModelSurfaceIsTheSurfaceLessTheOffsetFromTheStartWhateverTheSettersAreGiven) {
  for (const int offsetMbar : {30, 0, 55}) {
    SCOPED_TRACE(offsetMbar);
    // The offset is set before the dive on the next line is built, so that dive starts from it.
    AppSettings().decoSurfaceOffsetMbar.Set(offsetMbar);
    CDivePlan dive;
    EXPECT_EQ(dive.GetModelSurfacePressure(), 1000 - offsetMbar);
    // Setting the surface it already has changes nothing, and must not leave the offset out.
    EXPECT_FALSE(dive.SetSurfacePressure(1000));
    EXPECT_EQ(dive.GetModelSurfacePressure(), 1000 - offsetMbar);
    // SetSurfacePressure returns true only when the value really changes. 1013 less the offset of
    // this pass is the expected model surface.
    EXPECT_TRUE(dive.SetSurfacePressure(1013));
    EXPECT_EQ(dive.GetModelSurfacePressure(), 1013 - offsetMbar);
    EXPECT_TRUE(dive.SetSurfacePressure(1000));
    EXPECT_EQ(dive.GetModelSurfacePressure(), 1000 - offsetMbar);
  }
}

// LoadDefaults runs twice, first on stock settings and then on changed ones, so the second call
// must overwrite each value the first one set.
TEST_F(DivePlanTest, LoadDefaultsTakesTheRegistrySettings) {
  CDivePlan dive;
  dive.LoadDefaults();
  // The model's surface lies the default 30 mbar "Deco Surface Offset" below the dive's.
  EXPECT_EQ(dive.GetSurfacePressure(), 1000);
  EXPECT_EQ(dive.GetModelSurfacePressure(), 970);
  EXPECT_EQ(dive.GetGfLow(), 20);
  EXPECT_EQ(dive.GetGfHigh(), 80);
  EXPECT_EQ(dive.GetDescentRate(), 20);
  EXPECT_EQ(dive.GetAscentRate(), 10);
  EXPECT_EQ(dive.GetLastStopDepth(), 6);
  EXPECT_EQ(dive.GetSacRate(), 30);
  EXPECT_EQ(dive.GetMaxPpo2(), 1.6);
  EXPECT_EQ(dive.GetMaxEad(), 35);
  EXPECT_EQ(dive.GetBailoutGfLow(), 100);
  EXPECT_EQ(dive.GetBailoutMaxEad(), 40);
  EXPECT_EQ(dive.GetBailoutMaxCns(), 100);
  EXPECT_EQ(dive.GetBailoutGasSwitchCount(), 2);
  EXPECT_FALSE(dive.IsUseBailoutGasList());

  CAppSettings& settings = AppSettings();
  settings.dive.surfacePressureMbar.Set(1013);
  settings.decoSurfaceOffsetMbar.Set(13);
  settings.dive.gfLowPercent.Set(35);
  // Raw settings are held scaled by 1000. 18500 reads as 18.5 litres a minute, 3000 as a 3 m last
  // stop and 150000 as a 150% CNS limit, as the checks below show.
  settings.dive.sacRateLitresPerMin.raw.Set(18500);
  settings.dive.lastDecoStopMetres.raw.Set(3000);
  // The surface interval is kept in whole seconds with no scaling, so 5400 reads back as 5400.
  settings.dive.surfaceIntervalSec.Set(5400);
  settings.bailout.maxCnsPercent.raw.Set(150000);
  settings.bailout.ignoreIcd.raw.Set(1);
  settings.bailout.ignoreCns.raw.Set(2);  // only 1 reads as on
  settings.bailoutGasList.Set("21/0,50/0");
  dive.LoadDefaults();
  EXPECT_EQ(dive.GetSurfacePressure(), 1013);
  // 1013 mbar less the 13 mbar offset set above gives exactly 1000.
  EXPECT_EQ(dive.GetModelSurfacePressure(), 1000);
  EXPECT_EQ(dive.GetGfLow(), 35);
  EXPECT_EQ(dive.GetSacRate(), 18.5);
  EXPECT_EQ(dive.GetLastStopDepth(), 3);
  EXPECT_EQ(dive.GetSurfaceInterval(), 5400);
  EXPECT_EQ(dive.GetBailoutMaxCns(), 150);
  EXPECT_TRUE(dive.IsIgnoreIcd());
  // The raw value 2 is not 1, so Ignore CNS stays off, while Ignore ICD, set to raw 1, is on.
  EXPECT_FALSE(dive.IsIgnoreCns());
  EXPECT_EQ(dive.GetBailoutGasList(), "21/0,50/0");
}

// Values written straight into the store bypass the settings pages. LoadRegistrySettings moves
// each out-of-range value to the nearer end of its allowed range and logs the substitution.
TEST_F(DivePlanTest, StoredValuesOutsideTheSettingsPagesReachADiveAtTheNearerEnd) {
  // As a hand-edited or damaged store holds them: "GF High"=dword:ffffffff and the like.
  const std::string dive = SettingPath("Dive");
  const std::string bailout = SettingPath("Bailout");
  // A dword of 0xffffffff is read as about 4.29e9, far above any gradient factor, so GF High
  // becomes its top value of 100.
  ASSERT_TRUE(platform::Registry().WriteDword(dive, "GF High", 0xffffffff));
  ASSERT_TRUE(platform::Registry().WriteDword(dive, "SAC Rate", 0xffffffff));
  // A zero Max PPO2 sits below its range and becomes the lower end, 1.0 bar.
  ASSERT_TRUE(platform::Registry().WriteDword(dive, "Max PPO2", 0));
  // 70000 mbar is above the surface pressure range and becomes 1080. The model surface then
  // follows as 1080 less the default 30, which is 1050.
  ASSERT_TRUE(platform::Registry().WriteDword(dive, "Surface Pressure", 70000));
  // The bailout Max PPO2 has its own range: 4000000 lands on its upper end of 1.8 bar.
  ASSERT_TRUE(platform::Registry().WriteDword(bailout, "Max PPO2", 4000000));
  // The gas switch count tops out at 12, the same number of slots the bailout switch tests fill.
  ASSERT_TRUE(platform::Registry().WriteDword(bailout, "No Of Gas Switches", 0xffffffff));
  // The store must be read again before LoadDefaults so that the dive copies the limited values
  // rather than the fixture's.
  LoadRegistrySettings();
  CDivePlan plan;
  plan.LoadDefaults();
  EXPECT_EQ(plan.GetGfHigh(), 100);
  EXPECT_EQ(plan.GetSacRate(), 80);
  EXPECT_EQ(plan.GetMaxPpo2(), 1.0);
  EXPECT_EQ(plan.GetSurfacePressure(), 1080);
  EXPECT_EQ(plan.GetModelSurfacePressure(), 1050);
  EXPECT_EQ(plan.GetBailoutMaxPpo2(), 1.8);
  EXPECT_EQ(plan.GetBailoutGasSwitchCount(), 12);
  EXPECT_EQ(plan.GetGfLow(), 20);  // a sound value is taken as it is
  // The log line gives the setting's full store path, the value read in %g form and the value used
  // in its place.
  EXPECT_NE(LogText().find("Setting Software\\Velmar\\VelmarTessaline\\Settings\\Dive\\GF High value 4.29497e+09 "
                           "out of range - 100 used"),
            std::string::npos);
}

// Each setter compares with the current value and returns false when nothing would change, so
// callers can mark a dive modified only on a true result.
TEST_F(DivePlanTest, SettersStoreOnlyChanges) {
  CDivePlan dive;
  EXPECT_FALSE(dive.SetGfLow(20));
  EXPECT_TRUE(dive.SetGfLow(30));
  EXPECT_EQ(dive.GetGfLow(), 30);
  // The new surface of 900 mbar less the default 30 mbar offset gives a model surface of 870.
  EXPECT_TRUE(dive.SetSurfacePressure(900));
  EXPECT_EQ(dive.GetModelSurfacePressure(), 870);
  // The bell gas starts as air, 21/0, so asking for 21/0 reports no change. A trimix is named by
  // its oxygen/helium pair.
  EXPECT_FALSE(dive.SetBellGas(21, 0));  // already air
  EXPECT_TRUE(dive.SetBellGas(10, 70));
  EXPECT_EQ(dive.GetBellGas().GetName(false), "10/70");
  // The bailout gas list starts empty, so setting an empty list reports no change.
  EXPECT_FALSE(dive.SetBailoutGasList(""));
  EXPECT_TRUE(dive.SetBailoutGasList("32/0"));
}

// --- Validation ---

class ValidationTest : public DiveTest {
 protected:
  // The wrapper defaults to an open-circuit, non-bailout point with set-point 0, checked against
  // the fixture's one default dive.
  bool Validate(double depth, double oxygen, double helium, bool closedCircuit = false, double setPoint = 0,
                bool bailout = false) {
    return dive.ValidatePoint(depth, oxygen, helium, closedCircuit, setPoint, bailout);
  }
  // Fails the test unless exactly one question was recorded, then returns that question. Calling
  // it twice reads the same entry.
  const AskedQuestion& Only() {
    EXPECT_EQ(userInterface.questions.size(), 1u);
    return userInterface.questions.back();
  }
  // The dive is built fresh for each test, so the limits are the defaults: 1.6 bar max PPO2, 35 m
  // max EAD and 40 m bailout max EAD.
  CDivePlan dive;
};

// Points inside every limit return true and ask the user nothing.
TEST_F(ValidationTest, SoundPointsPassSilently) {
  EXPECT_TRUE(Validate(30, 21, 0));
  EXPECT_TRUE(Validate(60, 18, 45));
  // 100% oxygen at 6 m is exactly at the 1.6 bar limit and is still accepted, so reaching the
  // limit is not refused.
  EXPECT_TRUE(Validate(6, 100, 0));  // 1.6 bar exactly
  EXPECT_TRUE(Validate(0, 100, 0, true, 1.3));  // no inert gas: EAD below the surface, never 0/0
  EXPECT_TRUE(userInterface.questions.empty());
}

// 4% oxygen is reported as an invalid gas, not as hypoxic, even though 2 bar at 10 m would give
// only 0.08 bar.
TEST_F(ValidationTest, AnInvalidGasIsRefused) {
  EXPECT_FALSE(Validate(10, 4, 0));
  const AskedQuestion& question = Only();
  // Refusals share one caption and end with the same closing line. They show an OK button with the
  // exclamation icon.
  EXPECT_EQ(question.caption, "Velmar Tessaline");
  EXPECT_EQ(question.text, "The gas is invalid\n\nUnable to add or update the item");
  EXPECT_EQ(question.flags, platform::mb::kOk | platform::mb::kIconExclamation);
}

TEST_F(ValidationTest, AHypoxicGasIsRefused) {
  // At the surface the ambient pressure is 1 bar, so 10% oxygen gives 0.10 bar against the 0.16
  // minimum. The message prints both values to two decimals.
  EXPECT_FALSE(Validate(0, 10, 0));  // 0.10 bar at the surface
  EXPECT_EQ(Only().text, "Hypoxic - PPO2 of 0.10 is below the 0.16 limit\n\nUnable to add or update the item");
  EXPECT_EQ(Only().flags, platform::mb::kOk | platform::mb::kIconExclamation);
}

// Open circuit takes the PPO2 from depth and oxygen fraction, while closed circuit takes the
// set-point.
TEST_F(ValidationTest, AHyperoxicGasIsRefused) {
  EXPECT_FALSE(Validate(70, 21, 0));  // 8 bar x 0.21 = 1.68 bar
  EXPECT_EQ(Only().text, "Hyperoxic - PPO2 of 1.68 is above the 1.60 limit\n\nUnable to add or update the item");
  userInterface.questions.clear();
  EXPECT_FALSE(Validate(0, 21, 0, true, 1.65));  // closed circuit: the set-point counts
  EXPECT_EQ(Only().text, "Hyperoxic - PPO2 of 1.65 is above the 1.60 limit\n\nUnable to add or update the item");
}

// The bailout flag switches both the PPO2 and the EAD checks to the bailout limits. Here the PPO2
// limit is 1.4 bar and the EAD limit keeps its default of 40 m.
TEST_F(ValidationTest, BailoutPointsUseTheBailoutLimits) {
  dive.SetBailoutMaxPpo2(1.4);
  EXPECT_TRUE(Validate(35, 32, 0));  // 4.5 bar x 0.32 = 1.44 bar
  EXPECT_FALSE(Validate(35, 32, 0, false, 0, true));
  // The same 1.44 bar that passes the normal 1.6 limit fails the bailout's 1.40.
  EXPECT_EQ(Only().text, "Hyperoxic - PPO2 of 1.44 is above the 1.40 limit\n\nUnable to add or update the item");
  userInterface.questions.clear();
  EXPECT_FALSE(Validate(40, 21, 0));           // EAD 40 m against 35 m
  EXPECT_TRUE(Validate(40, 21, 0, false, 0, true));  // against the bailout's 40 m
}

// An EAD refusal uses the question icon rather than the exclamation, and prints depths rounded to
// whole units.
TEST_F(ValidationTest, TooDeepAnEadIsRefusedInTheUsersUnits) {
  EXPECT_FALSE(Validate(40, 21, 0));  // air at 40 m has an EAD of 40 m
  EXPECT_EQ(Only().text, "EAD of 40 m for this gas exceeds the 35 m Max EAD limit\n\nUnable to add or update the item");
  EXPECT_EQ(Only().flags, platform::mb::kOk | platform::mb::kIconQuestion);
  userInterface.questions.clear();
  // Units setting 1 makes the messages use feet.
  AppSettings().general.units.Set(1);
  // 40 m = 130.272 ft, 35 m = 113.988 ft.
  EXPECT_FALSE(Validate(40, 21, 0));
  EXPECT_EQ(Only().text,
            "EAD of 130 ft for this gas exceeds the 114 ft Max EAD limit\n\nUnable to add or update the item");
  userInterface.questions.clear();
  // Closed circuit: 40/90 of (11 - 1.3) bar is 4.311 bar of nitrogen, an EAD of 44.6 m.
  AppSettings().general.units.Set(0);
  EXPECT_FALSE(Validate(100, 10, 50, true, 1.3));
  // The 44.6 m EAD is rounded to 45 in the message.
  EXPECT_EQ(Only().text, "EAD of 45 m for this gas exceeds the 35 m Max EAD limit\n\nUnable to add or update the item");
}

// --- Records ---

TEST_F(DivePlanTest, DiveRecordsAreWrittenByteForByte) {
  CDivePlan dive;
  // The name holds a tilde, a carriage return and a line feed. Each is written as a space, giving
  // "Wreck one  ", so the name cannot split the record or the line.
  dive.SetName("Wreck~one\r\n");
  dive.SetSurfacePressure(1013);
  dive.SetGfLow(30);
  dive.SetGfHigh(85);
  dive.SetSacRate(18.5);
  dive.SetMaxPpo2(1.4);
  dive.SetMaxEad(30);
  dive.SetSurfaceInterval(3600);
  dive.SetDescentRate(18);
  dive.SetAscentRate(9);
  dive.SetLastStopDepth(3);
  dive.SetBellExcursion(true);
  dive.SetBellDepth(15);
  dive.SetBellGas(18, 45);
  dive.SetBailoutGasSwitchCount(3);
  dive.SetBailoutGfLow(40);
  dive.SetBailoutGfHigh(90);
  dive.SetBailoutSacRate(25);
  dive.SetBailoutMaxPpo2(1.5);
  dive.SetBailoutMaxEad(38);
  dive.SetBailoutMaxCns(120);
  dive.SetBailoutDescentRate(22);
  dive.SetBailoutAscentRate(8);
  dive.SetBailoutLastStopDepth(4.5);
  dive.SetUseBailoutGasList(true);
  dive.SetIgnoreCns(true);
  dive.SetBailoutGasList("21/0,50/0");
  // AddUserPoint takes depth in metres. The record holds hundredths of a metre, so 30 m is written
  // as 3000.00 and 21.5 m as 2150.00.
  AddUserPoint(dive, 30, 1500, 21, 0, true, 0.7);
  AddUserPoint(dive, 21.5, 60, 50, 0, false, 1.3);
  // A 110 row is kept apart from the user points and is written after them, exactly as it was
  // read.
  ASSERT_TRUE(dive.AddPointFromRecord("110~300~4500.00~0~18.00~45.00~0.00~1~1"));
  std::string text = "before\n";
  // WriteDiveRecords appends to the text, leaving "before\n" in front of the records.
  dive.WriteDiveRecords(text);
  // Each record is a three-digit code followed by ~-separated values. Decimals have two places and
  // flags are 0 or 1. The settings come first, the bell settings 070 to 072 before the bailout
  // block 040 to 060, then the user points (100) and the bailout points (110).
  EXPECT_EQ(text,
            "before\n"
            "020~Wreck one  \n"
            "021~1013.00\n022~30.00\n023~85.00\n024~18.50\n025~1.40\n026~30.00\n027~3600\n"
            "028~18.00\n029~9.00\n030~3.00\n070~1\n071~15.00\n072~18.00~45.00\n"
            "040~3\n041~40.00\n042~90.00\n043~25.00\n044~1.50\n045~38.00\n046~120.00\n047~22.00\n048~8.00\n"
            "049~4.50\n050~1\n051~0\n052~1\n055~0\n056~0.00\n057~0\n058~-1\n060~21/0,50/0\n"
            "100~1500~3000.00~1~21.00~0.00~0.70~0~0\n"
            "100~60~2150.00~0~50.00~0.00~1.30~0~0\n"
            "110~300~4500.00~0~18.00~45.00~0.00~1~1\n");
}

// Records that are not point records, or that hold no values, add nothing and return false. A
// point record that parses at all is kept even with bad values, which then mark it unreadable or
// unusable.
TEST_F(DivePlanTest, APointRecordIsReadWholeOrItsPointIsKeptUnusable) {
  CDivePlan dive;
  EXPECT_FALSE(dive.AddPointFromRecord("021~1000.00"));
  EXPECT_FALSE(dive.AddPointFromRecord(""));
  EXPECT_FALSE(dive.AddPointFromRecord("100"));
  EXPECT_FALSE(dive.AddPointFromRecord("\x01\xff~~~~~~~~~"));
  EXPECT_EQ(dive.GetUserPlanPointCount() + dive.GetProfilePointCount(), 0);

  // The flags 1 and 1 set closed circuit and no-clear-surface. The final bailout value has no
  // effect on a user row.
  EXPECT_TRUE(dive.AddPointFromRecord("100~1500~3000.00~1~21.00~0.00~0.70~1~1"));
  EXPECT_EQ(dive.GetUserPlanPointDuration(0), 1500);
  EXPECT_EQ(dive.GetUserPlanPointDepth(0), 3000);
  EXPECT_TRUE(dive.IsUserPlanPointClosedCircuit(0));
  EXPECT_TRUE(dive.IsUserPlanPointNoClearSurface(0));
  // A point read from a record carries no type of its own.
  EXPECT_EQ(dive.GetUserPlanPoint(0)->type, kPointNone);
  EXPECT_FALSE(dive.GetUserPlanPoint(0)->bailout);  // ignored in user rows

  // Each record, the values that do not read, and whether the calculation may use its point.
  struct Case {
    const char* record;
    unsigned unreadable;
    bool usable;
  };
  // The circuit and no-clear-surface flags accept only 0 or 1. A number followed by other
  // characters does not read. A value that reads can still leave its point unusable, for example a
  // depth above the surface, a duration below zero or over 86400 s, or a closed-circuit set-point
  // below 0.16.
  const Case cases[] = {
      {"100~1500~3000.00~1~21.00~0.00~0.70~0~0", 0, true},
      {"100~1500~3000.00~1~21.00~0.00~0.70~0", 0, true},  // the ignored last value left out
      {"110~60~600.00~0~50.00~0.00~0.00~0", 0, true},     // no bailout flag: not a bailout point
      {"110~60~600.00~0~50.00~0.00~0.00~0~1", 0, true},
      // Values that only start with a number, or flags other than 0 and 1.
      {"100~1500~40#0.00~0~21.00~0.00~0.70~0~0", kRecordDepth, false},
      {"100~15#0~4000.00~0~21.00~0.00~0.70~0~0", kRecordDuration, false},
      {"100~1500~4000.00~0~21.00~4#.00~0.70~0~0", kRecordHelium, false},
      {"100~1500~4000.00~0~5#.00~0.00~0.70~0~0", kRecordOxygen, false},
      {"100~1500~4000.00~1~21.00~0.00~1#30~0~0", kRecordSetPoint, false},
      {"100~1500~4000.00~2~21.00~0.00~1.30~0~0", kRecordCircuit, false},
      {"100~1500~4000.00~-1~21.00~0.00~1.30~0~0", kRecordCircuit, false},
      {"100~1500~4000.00~12abc~21.00~0.00~1.30~0~0", kRecordCircuit, false},
      {"100~1500~4000.00~1~21.00~0.00~1.30~2~0", kRecordNoClearSurface, false},
      {"110~60~600.00~0~50.00~0.00~0.00~0~7", kRecordBailout, false},
      {"110~99999999999~1e400~0~50.00~0.00~0.00~0~1", kRecordDuration | kRecordDepth, false},
      // An open-circuit point breathes no set-point.
      {"100~1500~4000.00~0~21.00~0.00~x~0~0", kRecordSetPoint, true},
      // Records cut short lack values, which do not read.
      {"100~600~1200.00~0~21.00~0.00~0.00", kRecordNoClearSurface, false},
      {"100~60~2100.00~0", kRecordOxygen | kRecordHelium | kRecordSetPoint | kRecordNoClearSurface, false},
      {"100~60", kRecordDepth | kRecordCircuit | kRecordOxygen | kRecordHelium | kRecordSetPoint | kRecordNoClearSurface,
       false},
      {"110~60~2100.00~0",
       kRecordOxygen | kRecordHelium | kRecordSetPoint | kRecordNoClearSurface, false},
      // Values that read but that the point editor refuses.
      {"100~1500~-4000.00~0~21.00~0.00~0.70~0~0", 0, false},
      {"100~1500~-100.00~0~21.00~0.00~0.70~0~0", 0, false},  // 1 m above the surface
      {"110~0~-300.00~0~100.00~0.00~0.00~0~1", 0, false},    // a bailout switch 3 m above it
      {"100~60~0.00~0~21.00~0.00~0.70~0~0", 0, true},        // at the surface
      {"100~-60~4000.00~0~21.00~0.00~0.70~0~0", 0, false},
      {"100~86401~4000.00~0~21.00~0.00~0.70~0~0", 0, false},
      {"100~1500~4000.00~1~21.00~0.00~0.00~0~0", 0, false},  // set-point 0 on closed circuit
      {"100~1500~4000.00~1~21.00~0.00~0.15~0~0", 0, false},
      {"100~1500~4000.00~1~21.00~0.00~0.16~0~0", 0, true},
  };
  // Each case uses a fresh dive so that its point is the first one. 110 rows go to the profile
  // points and 100 rows to the user points.
  for (const Case& c : cases) {
    CDivePlan read;
    ASSERT_TRUE(read.AddPointFromRecord(c.record)) << c.record;
    const bool bailoutRow = std::string_view(c.record).substr(0, 3) == "110";
    const CPlanPoint& point = bailoutRow ? *read.GetProfilePoint(0) : *read.GetUserPlanPoint(0);
    EXPECT_EQ(read.GetUnreadableFields(point), c.unreadable) << c.record;
    // The two results are independent. An unreadable set-point on open circuit leaves the point
    // usable, while values that all read can still leave it unusable.
    EXPECT_EQ(read.IsUsablePoint(point), c.usable) << c.record;
  }
}

// FormatDepth stays empty with no points or with only a surface point. It reports the duration of
// the first point at the deepest depth, 600 s as 10:00, not the later 300 s point at the same
// depth.
TEST_F(DivePlanTest, SummaryNamesTheFirstDeepestPoint) {
  CDivePlan dive;
  EXPECT_EQ(dive.FormatDepth(), "");
  AddUserPoint(dive, 0, 60);
  EXPECT_EQ(dive.FormatDepth(), "");
  AddUserPoint(dive, 30, 1500);
  AddUserPoint(dive, 40, 600);
  AddUserPoint(dive, 40, 300);
  EXPECT_EQ(dive.FormatDepth(), "Max Depth 40.0 (m), Duration 10:00 (mm:ss)");
  // Switching to feet changes the depth and its unit label but not the duration.
  AppSettings().general.units.Set(1);
  EXPECT_EQ(dive.FormatDepth(), "Max Depth 130.3 (ft), Duration 10:00 (mm:ss)");  // 130.272 ft
}

// --- Getters ---

TEST_F(DivePlanTest, GettersOutsideTheirListsGiveTheirSentinels) {
  // One user point, one review point and one step make index 0 valid in each list, so indexes from
  // 1 up are just past the end.
  CDivePlan dive;
  AddUserPoint(dive, 30, 1500);
  dive.AddEmptyReviewPoint(0);
  dive.AddStep(0);
  // Negative, past-end and extreme indexes all return a sentinel instead of reading outside a
  // list: nullptr for pointers, false for flags, and "Error" or "Invalid" for texts.
  for (int index : {-1, 1, 2, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(dive.GetUserPlanPoint(index), nullptr);
    // User point values read 0 out of range, unlike the -1 the other lists give.
    EXPECT_EQ(dive.GetUserPlanPointDepth(index), 0);
    EXPECT_EQ(dive.GetUserPlanPointOxygen(index), 0);
    EXPECT_EQ(dive.GetUserPlanPointHelium(index), 0);
    EXPECT_EQ(dive.GetUserPlanPointSetPoint(index), 0);
    EXPECT_FALSE(dive.IsUserPlanPointClosedCircuit(index));
    EXPECT_FALSE(dive.IsUserPlanPointNoClearSurface(index));
    // The user point duration is the exception and reads -1.
    EXPECT_EQ(dive.GetUserPlanPointDuration(index), -1);

    EXPECT_EQ(dive.GetPlanPlusRawDepth(index), -1);
    EXPECT_EQ(dive.GetPlanPlusDepth(index), -1);
    EXPECT_EQ(dive.GetPlanPlusStartTime(index), -1);
    EXPECT_EQ(dive.GetPlanPlusEndTime(index), -1);
    EXPECT_EQ(dive.GetPlanPlusDuration(index), -1);
    EXPECT_EQ(dive.GetPlanPlusOxygen(index), -1);
    EXPECT_EQ(dive.GetPlanPlusHelium(index), -1);
    EXPECT_EQ(dive.GetPlanPlusPpo2(index), -1);
    EXPECT_EQ(dive.GetPlanPlusCeiling(index), -1);
    EXPECT_FALSE(dive.IsPlanPlusClosedCircuit(index));
    EXPECT_FALSE(dive.IsPlanPlusNoClearSurface(index));

    EXPECT_EQ(dive.GetProfilePoint(index), nullptr);
    EXPECT_EQ(dive.GetProfilePointDepth(index), -1);
    EXPECT_EQ(dive.GetProfilePointOxygen(index), -1);
    EXPECT_EQ(dive.GetProfilePointHelium(index), -1);
    EXPECT_EQ(dive.GetProfilePointSetPoint(index), -1);
    EXPECT_EQ(dive.GetProfilePointDuration(index), -1);
    EXPECT_FALSE(dive.IsProfilePointClosedCircuit(index));
    EXPECT_FALSE(dive.IsProfilePointNoClearSurface(index));
    EXPECT_FALSE(dive.IsProfilePointBailout(index));

    EXPECT_EQ(dive.GetStepTime(index), -1);
    EXPECT_EQ(dive.GetStepDepth(index), -1);
    EXPECT_EQ(dive.GetStepCeiling(index), -1);
    EXPECT_EQ(dive.GetStepMaxCeiling(index), -1);
    EXPECT_EQ(dive.GetStepPigt(index), -1);
    EXPECT_EQ(dive.GetStepMaxPigt(index), -1);
    EXPECT_EQ(dive.GetStepGradientFactor(index), -1);
    EXPECT_EQ(dive.GetStepLoggedCeiling(index), -1);
    EXPECT_EQ(dive.GetStepLoggedGradientFactor(index), -1);
    EXPECT_EQ(dive.GetStepPpo2(index), -1);
    EXPECT_EQ(dive.GetStepOxygen(index), -1);
    EXPECT_EQ(dive.GetStepHelium(index), -1);
    EXPECT_FALSE(dive.IsStepClosedCircuit(index));
    EXPECT_EQ(dive.GetStepCns(index), -1);
    EXPECT_EQ(dive.GetStepOtu(index), -1);
    EXPECT_EQ(dive.GetStepEad(index), -1);
    EXPECT_EQ(dive.GetStepInspiredNitrogen(index), -1);
    EXPECT_EQ(dive.GetStepInspiredHelium(index), -1);
    EXPECT_EQ(dive.GetStepTissueNitrogen(index, 0), -1);
    EXPECT_EQ(dive.GetStepTissueHelium(index, 0), -1);
    EXPECT_EQ(dive.GetStepMinPpo2(index), -1);
    EXPECT_EQ(dive.GetStepMaxPpo2(index), -1);
    EXPECT_EQ(dive.GetStepMaxEad(index), -1);
    EXPECT_FALSE(dive.IsStepWarningFree(index));
    // Step warning flags read 0 out of range, while segment warning flags read -1.
    EXPECT_EQ(dive.GetStepWarningFlags(index), 0);
    EXPECT_EQ(dive.GetStepWarningText(index), "Error");

    EXPECT_EQ(dive.GetSegmentDepth(index), -1);
    EXPECT_EQ(dive.GetSegmentDuration(index), -1);
    EXPECT_EQ(dive.GetSegmentRunTime(index), -1);
    EXPECT_EQ(dive.GetSegmentType(index), -1);
    EXPECT_EQ(dive.GetSegmentOxygen(index), -1);
    EXPECT_EQ(dive.GetSegmentHelium(index), -1);
    EXPECT_EQ(dive.GetSegmentPpo2(index), -1);
    EXPECT_EQ(dive.GetSegmentWarningFlags(index), -1);
    EXPECT_FALSE(dive.IsSegmentClosedCircuit(index));
    EXPECT_FALSE(dive.IsSegmentNoClearSurface(index));
    EXPECT_FALSE(dive.IsSegmentFirstAscent(index));
    EXPECT_FALSE(dive.IsSegmentAscentToSurface(index));
    EXPECT_FALSE(dive.IsSegmentBottomDepth(index));
    EXPECT_EQ(dive.GetGasWarningText(index), "Invalid");
    EXPECT_FALSE(dive.CopyPlanPoint(index));
  }
  // Compartment indexes run from 0 to 15. Anything outside that gives -1 even for a step that
  // exists.
  for (int compartment : {-1, 16, INT_MAX}) {
    EXPECT_EQ(dive.GetStepTissueNitrogen(0, compartment), -1);
    EXPECT_EQ(dive.GetStepTissueHelium(0, compartment), -1);
  }
  // The one step that exists reads normally.
  EXPECT_EQ(dive.GetStepTime(0), 0);
  EXPECT_EQ(dive.GetStepTissueNitrogen(0, 15), 0);
  // A fresh step's minimum PPO2 is 0.16, the same value as the hypoxic limit.
  EXPECT_EQ(dive.GetStepMinPpo2(0), 0.16);
  EXPECT_EQ(dive.GetStepWarningText(0), "");
}

// With no steps, the first and last CNS and OTU values and the last step time all read 0 rather
// than indexing an empty list.
TEST_F(DivePlanTest, FirstAndLastStepWithoutSteps) {
  CDivePlan dive;
  EXPECT_EQ(dive.GetInitialCns(), 0);
  EXPECT_EQ(dive.GetFinalCns(), 0);
  EXPECT_EQ(dive.GetInitialOtu(), 0);
  EXPECT_EQ(dive.GetFinalOtu(), 0);
  EXPECT_EQ(dive.GetLastStepTime(), 0);
  // AddStep returns the index of the new step. Its argument becomes that step's time, as
  // GetLastStepTime shows after AddStep(1).
  EXPECT_EQ(dive.AddStep(0), 0);
  EXPECT_EQ(dive.AddStep(1), 1);
  EXPECT_EQ(dive.GetLastStepTime(), 1);
  dive.MarkStepBailout(1);
  // An index beyond the steps is ignored, so marking step 7 leaves the list as it was.
  dive.MarkStepBailout(7);  // no such step: nothing happens
  dive.ClearSteps();
  EXPECT_EQ(dive.GetStepCount(), 0);
}

// CopyPlanPoint loads the chosen point into the edit buffer and marks a point selected. In bailout
// mode the index counts bailout plan points only.
TEST_F(DivePlanTest, CopyPlanPointFillsTheEditBuffer) {
  CDivePlan dive;
  AddUserPoint(dive, 30, 1500);
  AddUserPoint(dive, 21, 120, 50);
  // This 110 row with 80% oxygen is the dive's only bailout plan point, so it becomes index 0 in
  // bailout mode.
  ASSERT_TRUE(dive.AddPointFromRecord("110~60~900.00~0~80.00~0.00~0.00~0~1"));
  EXPECT_FALSE(dive.IsPointSelected());
  EXPECT_TRUE(dive.CopyPlanPoint(1));
  EXPECT_TRUE(dive.IsPointSelected());
  EXPECT_EQ(dive.GetEditBuffer().oxygenPercent, 50);
  dive.SetBailoutMode(true);
  EXPECT_FALSE(dive.CopyPlanPoint(1));  // one bailout plan point only
  EXPECT_TRUE(dive.CopyPlanPoint(0));
  EXPECT_EQ(dive.GetEditBuffer().oxygenPercent, 80);
}

// The result is the end time of the review point covering the given time. A time of 50 or 90 falls
// in the point starting at 1 and gives 90. 91 falls in the next point and gives 1500, as does any
// later time. A negative time, or a list of one point, gives -1.
TEST_F(DivePlanTest, PointEndBeforeATime) {
  CDivePlan dive;
  dive.AddReviewPoint(0, 0, 0, 21, 0, 0.7, false);
  EXPECT_EQ(dive.GetPointEndBefore(50), -1);  // a single point
  dive.AddReviewPoint(1, 90, 3000, 21, 0, 0.7, false);
  dive.AddReviewPoint(91, 1410, 3000, 21, 0, 0.7, false);
  EXPECT_EQ(dive.GetPointEndBefore(50), 90);
  EXPECT_EQ(dive.GetPointEndBefore(91), 1500);
  EXPECT_EQ(dive.GetPointEndBefore(90), 90);
  EXPECT_EQ(dive.GetPointEndBefore(0), 0);
  EXPECT_EQ(dive.GetPointEndBefore(5000), 1500);
  EXPECT_EQ(dive.GetPointEndBefore(-5), -1);
}

// Review points keep the start time they are given, -1 included. The logged-value setters return
// false for an index outside the list, and a logged ceiling reads back through GetPlanPlusCeiling.
TEST_F(DivePlanTest, ReviewPointsAndTheirLoggedValues) {
  CDivePlan dive;
  dive.AddEmptyReviewPoint(-1);
  dive.AddReviewPoint(-1, 10, 1234, 10, 50, 1.2, true);
  EXPECT_EQ(dive.GetPlanPlusPointCount(), 2);
  EXPECT_EQ(dive.GetPlanPlusStartTime(1), -1);
  EXPECT_EQ(dive.GetPlanPlusRawDepth(1), 1234);
  EXPECT_TRUE(dive.IsPlanPlusClosedCircuit(1));
  EXPECT_TRUE(dive.SetReviewPointLoggedCeiling(1, 4.5));
  EXPECT_TRUE(dive.SetReviewPointLoggedGradientFactor(1, 62));
  EXPECT_FALSE(dive.SetReviewPointLoggedCeiling(2, 4.5));
  EXPECT_FALSE(dive.SetReviewPointLoggedGradientFactor(-1, 62));
  EXPECT_EQ(dive.GetPlanPlusCeiling(1), 4.5);
}

// Preset tensions are accepted only when every value is usable. A nitrogen compartment of zero,
// NaN or below zero, or an infinite helium value, makes the whole set fail. A refused set leaves
// the dive with no preset.
TEST_F(DivePlanTest, PresetTensionsMustBeUsable) {
  CDivePlan dive;
  CompartmentValues nitrogen;
  // Helium is value-initialised to all zeros, which is accepted as long as nitrogen is set.
  CompartmentValues helium{};
  nitrogen.fill(750);
  EXPECT_TRUE(dive.SetPresetTensions(nitrogen, helium));
  EXPECT_TRUE(dive.HasPresetTensions());

  CDivePlan other;
  // The other dive is used so that the preset accepted above cannot hide a refusal.
  CompartmentValues broken = nitrogen;
  broken[7] = 0;  // an empty compartment has no ceiling
  EXPECT_FALSE(other.SetPresetTensions(broken, helium));
  broken[7] = NAN;
  EXPECT_FALSE(other.SetPresetTensions(broken, helium));
  broken[7] = -20;
  EXPECT_FALSE(other.SetPresetTensions(broken, helium));
  broken = nitrogen;
  helium[3] = INFINITY;
  EXPECT_FALSE(other.SetPresetTensions(broken, helium));
  EXPECT_FALSE(other.HasPresetTensions());
}

// --- Bailout helpers ---

namespace {

// Fills the slots from 0 in the given order, each a 50/0 switch at its depth. The remaining slots
// keep their default, unused state.
GasSwitchList Switches(std::initializer_list<double> depths) {
  GasSwitchList switches;
  std::size_t slot = 0;
  for (double depth : depths) switches[slot++].Set(depth, 50, 0, false, 0, true);
  return switches;
}

// Builds one bailout list entry from oxygen, helium and the maximum ambient pressure that sorting
// by ambient uses.
CDivePlan::BailoutListGasMix Mix(double oxygen, double helium, double maxPamb) {
  CDivePlan::BailoutListGasMix mix;
  mix.oxygenPercent = oxygen;
  mix.heliumPercent = helium;
  mix.maxPamb = maxPamb;
  return mix;
}

// Joins the mixes as "oxygen/helium " pairs. %g drops trailing zeros, so 21.0 prints as 21.
std::string Names(const std::vector<CDivePlan::BailoutListGasMix>& list) {
  std::string names;
  for (const auto& mix : list) names += FormatC("%g/%g ", mix.oxygenPercent, mix.heliumPercent);
  return names;
}

}  // namespace

// With switches at 21 m and 9 m, a depth of 21 gives -1 and a depth just deeper than 9 gives slot
// 0. A depth of 30 runs on to slot 1 because slot 2 is unused. With all twelve slots filled, the
// search ends at slot 10.
TEST_F(DivePlanTest, FindingABailoutSwitchByDepth) {
  CDivePlan dive;
  dive.SetBailoutGasSwitches(Switches({21, 9}));
  EXPECT_EQ(dive.FindBailoutSwitchAtDepth(21), -1);
  EXPECT_EQ(dive.FindBailoutSwitchAtDepth(9.0005), 0);
  EXPECT_EQ(dive.FindBailoutSwitchAtDepth(30), 1);  // stops at the first unused slot
  dive.SetBailoutGasSwitches(Switches({60, 57, 54, 51, 48, 45, 42, 39, 36, 33, 30, 27}));
  EXPECT_EQ(dive.FindBailoutSwitchAtDepth(12), 10);  // stops at the last slot
  EXPECT_EQ(dive.FindBailoutSwitchAtDepth(27), 10);
}

// A 110 row whose bailout value is 0 is not a bailout point. Outside bailout mode the index is -1.
// In bailout mode with no bailout point it is 999, and once a flagged row is added it becomes that
// row's profile index of 1.
TEST_F(DivePlanTest, FirstBailoutPoint) {
  CDivePlan dive;
  ASSERT_TRUE(dive.AddPointFromRecord("110~60~3000.00~1~10.00~50.00~1.30~0~0"));
  EXPECT_EQ(dive.GetFirstBailoutPointIndex(), -1);
  dive.SetBailoutMode(true);
  EXPECT_EQ(dive.GetFirstBailoutPointIndex(), 999);
  ASSERT_TRUE(dive.AddPointFromRecord("110~60~3000.00~0~0.00~0.00~0.00~0~1"));
  EXPECT_EQ(dive.GetFirstBailoutPointIndex(), 1);
  // With no switch at the requested slot, the bailout maximum EAD of 40 is returned, for slot 0
  // and for slot 12 alike.
  EXPECT_EQ(dive.CalcBailoutSwitchEad(0), 40);  // no switch point: the bailout maximum EAD
  EXPECT_EQ(dive.CalcBailoutSwitchEad(12), 40);
}

// The second argument picks ascending order. With the third argument false, equal keys put the
// higher-helium mix first (21/35 before 21/0). Sorting by oxygen with it true puts the
// lower-helium mix first.
TEST_F(DivePlanTest, SortingBailoutGases) {
  std::vector<CDivePlan::BailoutListGasMix> list = {Mix(21, 35, 6.6), Mix(21, 0, 6.6), Mix(50, 0, 3.2),
                                                    Mix(18, 45, 7.8)};
  CDivePlan::SortBailoutGasesByOxygen(list, true, false);
  EXPECT_EQ(Names(list), "18/45 21/35 21/0 50/0 ");
  // Oxygen ties now order by ascending helium, so 21/0 moves ahead of 21/35.
  CDivePlan::SortBailoutGasesByOxygen(list, true, true);
  EXPECT_EQ(Names(list), "18/45 21/0 21/35 50/0 ");
  // Descending maximum ambient puts 18/45 at 7.8 first. The 6.6 tie is settled as 21/35 before
  // 21/0, not in the order the list held.
  CDivePlan::SortBailoutGasesByMaxAmbient(list, false, false);
  EXPECT_EQ(Names(list), "18/45 21/35 21/0 50/0 ");
  // Ascending order puts 50/0 at 3.2 first.
  CDivePlan::SortBailoutGasesByMaxAmbient(list, true, false);
  EXPECT_EQ(Names(list), "50/0 21/35 21/0 18/45 ");
}

// --- Plan log ---

TEST_F(DivePlanTest, PointListsAndBailoutLinesInTheLog) {
  // One closed-circuit user point and one open-circuit point read from a record carry the log's
  // CC/OC, gas and no-clear-surface wording.
  CDivePlan dive;
  AddUserPoint(dive, 30, 1500, 21, 0, true, 1.3);
  // A depth of 600.00 in the record is logged as 6.00 m, since records hold hundredths of a metre.
  ASSERT_TRUE(dive.AddPointFromRecord("100~60~600.00~0~50.00~0.00~0.70~1~0"));
  dive.SetBailoutGasSwitches(Switches({21}));
  // At the fixture's starting debug level neither category is written, so the log stays empty.
  dive.LogUserPoints(DBG_PROFILE_CONSTRUCTION);  // below the level: nothing
  dive.LogBailout("CNS 100%", DBG_DECO_DETAIL);
  EXPECT_EQ(LogText(), "");
  // Level 3 lets both the profile construction and the deco detail lines through.
  TheDebugLog().SetDebugLevel(3);
  dive.LogUserPoints(DBG_PROFILE_CONSTRUCTION);
  dive.LogBailout("CNS 100%", DBG_DECO_DETAIL);
  // Only used switch slots are listed, numbered from S1, with depth to one decimal and the gas by
  // name.
  dive.LogBailoutSwitches(DBG_DECO_DETAIL);
  EXPECT_EQ(LogText(),
            "User entered plan points\n"
            "Plan Point - Depth  30.00, Duration  1500, CC, Gas Air, PPO2 1.30\n"
            "Plan Point - Depth   6.00, Duration    60, OC, Gas 50% Nitrox, PPO2 0.70, No Clear Surface\n"
            "Bailout - CNS 100%\n"
            "Bailout - Bailout Gas Switches\n"
            "Bailout - S1 Depth 21.0 50% Nitrox\n");
}
