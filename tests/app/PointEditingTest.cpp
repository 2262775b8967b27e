// How the dive page turns its entry fields into points of the dive.
#include <gtest/gtest.h>

#include "app/core/PointEditing.h"
#include "tests/engine/DiveTestSupport.h"

namespace app {

std::ostream& operator<<(std::ostream& out, const PointValues& v) {
  return out << v.durationSec << " s, " << v.depthMbar << " mbar, " << (v.closedCircuit ? "CC " : "OC ")
             << v.oxygenPercent << "/" << v.heliumPercent << ", set-point " << v.setPointBar
             << (v.noClearSurface ? ", NCS" : "");
}

}  // namespace app

namespace {

using app::CPointEditor;
using app::PointEntrySource;
using app::PointFields;
using app::PointFieldTexts;
using app::PointValues;

constexpr UnitSystem kMetric = UnitSystem::kMetric;
constexpr UnitSystem kImperial = UnitSystem::kImperial;

CGas Mix(double oxygen, double helium) {
  CGas gas;
  gas.SetMix(oxygen, helium);
  return gas;
}

PointFields Entry(double depth, int minutes, bool closedCircuit = false, double oxygen = 21, double helium = 0,
                  double setPoint = 1.3) {
  return PointFields{depth, minutes, closedCircuit, Mix(oxygen, helium), setPoint, false};
}

CGas Named(const char* name) {
  CGas gas;
  gas.Parse(name);
  return gas;
}


class PointEditingTest : public DiveTest {
 protected:
  CPointEditor editor{1.3};
};

}  // namespace

TEST_F(PointEditingTest, ANewDiveStartsAtTheSurfaceOrAtTheBell) {
  CDivePlan dive = MadeDive();
  EXPECT_EQ(editor.Add(dive, -1, false, Entry(30, 20), kMetric), 1);
  ASSERT_EQ(dive.GetUserPlanPointCount(), 2);
  EXPECT_EQ(dive.GetUserPlanPointDepth(0), 0);
  EXPECT_EQ(dive.GetUserPlanPointDuration(0), 0);
  EXPECT_FALSE(dive.IsUserPlanPointClosedCircuit(0));
  EXPECT_EQ(dive.GetUserPlanPointOxygen(0), 21);
  EXPECT_EQ(dive.GetUserPlanPointDepth(1), 3000);
  EXPECT_EQ(dive.GetUserPlanPointDuration(1), 1200);

  CDivePlan bell = MadeDive();
  bell.SetBellExcursion(true);
  bell.SetBellDepth(10);
  EXPECT_EQ(editor.Add(bell, -1, false, Entry(30, 20), kMetric), 1);
  EXPECT_EQ(bell.GetUserPlanPointDepth(0), 1000);

  CDivePlan surface = MadeDive();
  EXPECT_EQ(editor.Add(surface, -1, false, Entry(0, 5), kMetric), 0);
  EXPECT_EQ(surface.GetUserPlanPointCount(), 1);

  // 100 ft is 30.705 m.
  CDivePlan imperial = MadeDive();
  editor.Add(imperial, -1, false, Entry(100, 20), UnitSystem::kImperial);
  EXPECT_NEAR(imperial.GetUserPlanPointDepth(1), 3070.5, 1e-9);
}

TEST_F(PointEditingTest, AddGoesAfterTheRowInsertBeforeItAndOpenCircuitKeepsTheLastSetPoint) {
  CDivePlan dive = MadeDive();
  editor.Add(dive, -1, false, Entry(30, 20, true, 21, 0, 1.2), kMetric);  // the start point and 30 m
  EXPECT_EQ(editor.Add(dive, 0, true, Entry(5, 1, true), kMetric), 0);    // before the start point
  EXPECT_EQ(dive.GetUserPlanPointDepth(0), 500);
  EXPECT_EQ(editor.Add(dive, 0, false, Entry(6, 1, false), kMetric), 1);  // after the first row
  EXPECT_EQ(dive.GetUserPlanPointDepth(1), 600);
  EXPECT_EQ(editor.Add(dive, -1, false, Entry(9, 1, false), kMetric), 4);  // appended
  // The open-circuit points carry the set-point of the closed-circuit point added last.
  EXPECT_EQ(dive.GetUserPlanPointSetPoint(1), 1.3);
  EXPECT_EQ(dive.GetUserPlanPointSetPoint(4), 1.3);
  EXPECT_EQ(editor.LastClosedCircuitSetPoint(), 1.3);

  // Update of fields filled from no point takes each as it reads, the hidden set-point too.
  ASSERT_TRUE(editor.Update(dive, 4, Entry(12, 3, false, 21, 0, 1.2), {}, kMetric));
  EXPECT_EQ(dive.GetUserPlanPointSetPoint(4), 1.2);
  EXPECT_EQ(dive.GetUserPlanPointDepth(4), 1200);
  EXPECT_EQ(dive.GetUserPlanPointDuration(4), 180);
  ASSERT_TRUE(editor.Update(dive, 4, Entry(12, 3, true, 21, 0, 1.1), {}, kMetric));
  EXPECT_EQ(dive.GetUserPlanPointSetPoint(4), 1.1);
  EXPECT_FALSE(editor.Update(dive, -1, Entry(12, 3), {}, kMetric));

  // Cut and Paste move a point; Paste without a selected row appends.
  ASSERT_TRUE(CPointEditor::Cut(dive, 0));
  EXPECT_EQ(dive.GetUserPlanPointCount(), 4);
  EXPECT_EQ(CPointEditor::Paste(dive, 2), 3);
  EXPECT_EQ(dive.GetUserPlanPointDepth(3), 500);
  EXPECT_EQ(CPointEditor::Paste(dive, -1), 5);
  EXPECT_FALSE(CPointEditor::Cut(dive, 9));
}

TEST_F(PointEditingTest, ARefusedPointIsExplainedAndChangesNothing) {
  CDivePlan dive = MadeDive();
  // A hypoxic start point stops the whole Add.
  EXPECT_EQ(editor.Add(dive, -1, false, Entry(30, 20, false, 10, 50), kMetric), -1);
  EXPECT_EQ(dive.GetUserPlanPointCount(), 0);
  editor.Add(dive, -1, false, Entry(30, 20), kMetric);
  userInterface.questions.clear();

  EXPECT_EQ(editor.Add(dive, -1, false, Entry(3, 1, false, 10, 50), kMetric), -1);   // 1.3 bar x 10 %
  EXPECT_EQ(editor.Add(dive, -1, false, Entry(10, 1, false, 100, 0), kMetric), -1);  // 2 bar x 100 %
  EXPECT_EQ(editor.Add(dive, -1, false, Entry(50, 1), kMetric), -1);                 // air at 50 m
  EXPECT_EQ(editor.Add(dive, -1, false, Entry(10, 1, false, 3, 0), kMetric), -1);
  EXPECT_FALSE(editor.Update(dive, 1, Entry(50, 1), {}, kMetric));
  EXPECT_EQ(dive.GetUserPlanPointCount(), 2);
  EXPECT_EQ(dive.GetUserPlanPointDepth(1), 3000);

  ASSERT_EQ(userInterface.questions.size(), 5u);
  const char* const kRefused = "\n\nUnable to add or update the item";
  EXPECT_EQ(userInterface.questions[0].text, std::string("Hypoxic - PPO2 of 0.13 is below the 0.16 limit") + kRefused);
  EXPECT_EQ(userInterface.questions[1].text, std::string("Hyperoxic - PPO2 of 2.00 is above the 1.60 limit") + kRefused);
  EXPECT_EQ(userInterface.questions[2].text,
            std::string("EAD of 50 m for this gas exceeds the 35 m Max EAD limit") + kRefused);
  EXPECT_EQ(userInterface.questions[2].flags & platform::mb::kIconMask, platform::mb::kIconQuestion);
  EXPECT_EQ(userInterface.questions[3].text, std::string("The gas is invalid") + kRefused);
  EXPECT_EQ(userInterface.questions[0].caption, "Velmar Tessaline");
}

// A point as its file holds it, shown in the fields, then Update with what the diver entered.
// What the fields show is worked by hand: depths in whole metres or feet (45.37 m x 3.2568 =
// 147.8 ft), durations in whole minutes, set-points to hundredths, gases in whole percent.
TEST_F(PointEditingTest, UpdateKeepsEveryValueWhoseFieldTheDiverLeftAlone) {
  struct Case {
    const char* what;
    const char* record;
    UnitSystem units;
    PointFieldTexts shown;
    const char* shownGas;
    PointFieldTexts entered;
    const char* enteredGas;
    bool closedCircuit;
    bool noClearSurface;
    bool setPointRefilled;  // closed circuit chosen: the field shows the default set-point
    PointValues stored;
  };
  const char* const kTrimix = "100~1200~4537.00~0~18.50~45.00~1.23~0~0";
  const char* const kNitrox = "100~90~3037.00~1~32.50~0.00~1.234~0~0";
  const char* const kNoSetPoint = "100~2~1829.00~0~21.00~0.00~nan~0~0";
  const char* const kNoDepthNorSetPoint = "100~2~nan~0~21.00~0.00~nan~0~0";
  const PointValues trimix{1200, 4537, false, 18.5, 45, 1.23, false};
  const PointValues nitrox{90, 3037, true, 32.5, 0, 1.234, false};
  const auto with = [](PointValues values, auto change) {
    change(values);
    return values;
  };
  const Case cases[] = {
      {"untouched", kTrimix, kMetric, {"45", "20", "1.23"}, "18/45", {"45", "20", "1.23"}, "18/45", false, false, false,
       trimix},
      {"untouched", kTrimix, kImperial, {"148", "20", "1.23"}, "18/45", {"148", "20", "1.23"}, "18/45", false, false,
       false, trimix},
      {"untouched", kNitrox, kMetric, {"30", "1", "1.23"}, "32%", {"30", "1", "1.23"}, "32%", true, false, false, nitrox},
      // An open-circuit set-point that did not read is the new point's 0.70 in the hidden field.
      {"untouched", kNoSetPoint, kMetric, {"18", "0", "0.70"}, "Air", {"18", "0", "0.70"}, "Air", false, false, false,
       {2, 1829, false, 21, 0, 0.7, false}},
      // With the depth unread too, the hidden field is empty: the last closed-circuit set-point
      // is taken, as Add would.
      {"depth", kNoDepthNorSetPoint, kMetric, {"", "0", ""}, "Air", {"18", "0", ""}, "Air", false, false, false,
       {2, 1800, false, 21, 0, 1.3, false}},
      {"depth", kTrimix, kMetric, {"45", "20", "1.23"}, "18/45", {"40", "20", "1.23"}, "18/45", false, false, false,
       with(trimix, [](PointValues& v) { v.depthMbar = 4000; })},
      {"depth", kTrimix, kImperial, {"148", "20", "1.23"}, "18/45", {"100", "20", "1.23"}, "18/45", false, false, false,
       with(trimix, [](PointValues& v) { v.depthMbar = 3070.5; })},  // 100 x 0.30705 m
      {"duration", kTrimix, kMetric, {"45", "20", "1.23"}, "18/45", {"45", "25", "1.23"}, "18/45", false, false, false,
       with(trimix, [](PointValues& v) { v.durationSec = 1500; })},
      {"gas", kTrimix, kMetric, {"45", "20", "1.23"}, "18/45", {"45", "20", "1.23"}, "21/35", false, false, false,
       with(trimix, [](PointValues& v) { v.oxygenPercent = 21, v.heliumPercent = 35; })},
      {"set-point", kNitrox, kMetric, {"30", "1", "1.23"}, "32%", {"30", "1", "1.1"}, "32%", true, false, false,
       with(nitrox, [](PointValues& v) { v.setPointBar = 1.1; })},
      {"open circuit", kNitrox, kMetric, {"30", "1", "1.23"}, "32%", {"30", "1", "1.23"}, "32%", false, false, false,
       with(nitrox, [](PointValues& v) { v.closedCircuit = false; })},
      {"closed circuit", kTrimix, kMetric, {"45", "20", "1.23"}, "18/45", {"45", "20", "1.30"}, "18/45", true, false,
       true, with(trimix, [](PointValues& v) { v.closedCircuit = true, v.setPointBar = 1.3; })},
      {"No Clear Surface", kTrimix, kMetric, {"45", "20", "1.23"}, "18/45", {"45", "20", "1.23"}, "18/45", false, true,
       false, with(trimix, [](PointValues& v) { v.noClearSurface = true; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.record + (c.units == kImperial ? " in feet" : " in metres"));
    CDivePlan dive = MadeDive();
    ASSERT_TRUE(dive.AddPointFromRecord("100~0~0.00~0~21.00~0.00~0.70~0~0"));
    ASSERT_TRUE(dive.AddPointFromRecord(c.record));
    const CPlanPoint& point = *dive.GetUserPlanPoint(1);
    PointEntrySource source(point, app::PointFieldsRead(c.shown, Named(c.shownGas), point.closedCircuit, false));
    if (c.setPointRefilled) source.SetPointRefilled();
    const PointFields entered = app::PointFieldsRead(c.entered, Named(c.enteredGas), c.closedCircuit, c.noClearSurface);
    ASSERT_TRUE(editor.Update(dive, 1, entered, source, c.units));
    const CPlanPoint& stored = *dive.GetUserPlanPoint(1);
    EXPECT_EQ((PointValues{stored.durationSec, stored.depthMbar, stored.closedCircuit, stored.oxygenPercent,
                           stored.heliumPercent, stored.setPointBar, stored.noClearSurface}),
              c.stored);
  }
  EXPECT_TRUE(userInterface.questions.empty());
}

// An open-circuit point breathes no set-point: one that did not read leaves the point usable
// with the set-point a new point has, 0.70 bar, which its hidden field shows, and the record
// goes back into the file as it was read until the diver updates the point.
TEST_F(PointEditingTest, AnOpenCircuitSetPointThatDidNotReadIsANewPointsAndTheRecordIsSavedAsRead) {
  const std::string record = "100~2~1829.00~0~21.00~0.00~x~0~0";
  CDivePlan dive = MadeDive();
  ASSERT_TRUE(dive.AddPointFromRecord("100~0~0.00~0~21.00~0.00~0.70~0~0"));
  ASSERT_TRUE(dive.AddPointFromRecord(record));
  const CPlanPoint& point = *dive.GetUserPlanPoint(1);
  EXPECT_TRUE(dive.IsUsablePoint(point));
  EXPECT_EQ(point.setPointBar, 0.7);
  const PointFields shown = app::PointShown(dive, point, kMetric);
  EXPECT_EQ(shown.setPointBar, 0.7);
  std::string written;
  dive.WriteDiveRecords(written);
  EXPECT_NE(written.find("\n" + record + "\n"), std::string::npos) << written;

  const PointEntrySource source(point, shown);
  ASSERT_TRUE(editor.Update(dive, 1, shown, source, kMetric));
  written.clear();
  dive.WriteDiveRecords(written);
  EXPECT_NE(written.find("\n100~2~1829.00~0~21.00~0.00~0.70~0~0\n"), std::string::npos) << written;
}

// A number field counts only when all of its text is a number: blanks, text after the number or
// no number at all leave the entry incomplete, and Add, Insert and Update wait.
TEST_F(PointEditingTest, AnEntryIsCompleteOnlyWithANumberInEveryFieldShown) {
  struct Case {
    PointFieldTexts texts;
    const char* gas;
    bool closedCircuit;
    bool complete;
  };
  const Case cases[] = {
      {{"30", "20", "1.3"}, "Air", true, true},
      {{" 30 ", "20", "1.3"}, "Air", true, true},
      {{"30", "20", "   "}, "Air", false, true},  // the set-point is hidden on open circuit
      {{"   ", "20", "1.3"}, "Air", true, false},
      {{"30", " ", "1.3"}, "Air", true, false},
      {{"30", "20", "  "}, "Air", true, false},
      {{"40#0.00", "20", "1.3"}, "Air", true, false},  // any text after the number
      {{"30", "20", "1.3"}, "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.texts.depth + "\" \"" + c.texts.duration + "\" \"" + c.texts.setPoint + "\" " + c.gas);
    const PointFields entry = app::PointFieldsRead(c.texts, Named(c.gas), c.closedCircuit, false);
    EXPECT_EQ(app::IsEntryComplete(entry), c.complete);
    CDivePlan dive = MadeDive();
    EXPECT_EQ(editor.Add(dive, -1, false, entry, kMetric) >= 0, c.complete);
  }
}
