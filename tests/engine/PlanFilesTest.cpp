// Plan files and dive files: what is written, what a load or an import rebuilds from it, and
// what damaged files, full plans and failed saves leave behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <tuple>
#include <utility>

#include "engine/FileReadReport.h"
#include "engine/SettingRanges.h"
#include "engine/TextRecordFile.h"
#include "tests/engine/PlanGroupTestSupport.h"
#include "tests/support/FileFaults.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/RangeEnds.h"
#include "tests/support/WholeDiveText.h"

namespace {

using Posts = std::vector<PostedMessage>;
const PostedMessage kPlanLoaded{WMU_PLAN_LOADED, 0, 0};
std::string NotAPlanFile(const std::string& name) {
  return name + " cannot be opened: it is not a dive plan file (its first line is not \"Dive Plan\").";
}
std::string NotADiveFile(const std::string& name) {
  return name + " cannot be imported: it is not a dive file (its first line is not \"Dive\").";
}

using PointValues = std::tuple<int, double, bool, double, double, double, bool, bool, int, int>;

std::vector<PointValues> Points(const CDivePlan& dive, bool bailout) {
  std::vector<PointValues> points;
  const int count = bailout ? dive.GetProfilePointCount() : dive.GetUserPlanPointCount();
  for (int i = 0; i < count; ++i) {
    const CPlanPoint& p = bailout ? *dive.GetProfilePoint(i) : *dive.GetUserPlanPoint(i);
    points.emplace_back(p.durationSec, p.depthMbar, p.closedCircuit, p.oxygenPercent, p.heliumPercent, p.setPointBar,
                        p.noClearSurface, p.bailout, p.startSec, p.type);
  }
  return points;
}

// Every setting of a dive, as its getters report it, in the order of the file's records.
std::vector<double> Settings(const CDivePlan& dive) {
  return {dive.GetSurfacePressure(),
          dive.GetGfLow(),
          dive.GetGfHigh(),
          dive.GetSacRate(),
          dive.GetMaxPpo2(),
          dive.GetMaxEad(),
          double(dive.GetSurfaceInterval()),
          dive.GetDescentRate(),
          dive.GetAscentRate(),
          dive.GetLastStopDepth(),
          double(dive.IsBellExcursion()),
          dive.GetBellDepth(),
          dive.GetBellGas().GetOxygen(),
          dive.GetBellGas().GetHelium(),
          double(dive.GetBailoutGasSwitchCount()),
          dive.GetBailoutGfLow(),
          dive.GetBailoutGfHigh(),
          dive.GetBailoutSacRate(),
          dive.GetBailoutMaxPpo2(),
          dive.GetBailoutMaxEad(),
          dive.GetBailoutMaxCns(),
          dive.GetBailoutDescentRate(),
          dive.GetBailoutAscentRate(),
          dive.GetBailoutLastStopDepth(),
          double(dive.IsUseBailoutGasList()),
          double(dive.IsIgnoreIcd()),
          double(dive.IsIgnoreCns())};
}

std::vector<std::string> GasSwitches(const CPlanGroup& group, int index) {
  CPlanGroup::GasSwitchTable table;
  group.GetGasSwitches(index, table, false);
  std::vector<std::string> texts;
  for (const CGasSwitch& gasSwitch : table) {
    if (gasSwitch.IsGasSet()) texts.push_back(gasSwitch.ToString());
  }
  return texts;
}

void ApplyRecords(CDivePlan& dive, std::initializer_list<const char*> lines) {
  CFileReadReport report;
  for (const char* line : lines) ASSERT_TRUE(dive.ApplyDiveRecord(CTextRecord(line), report)) << line;
  EXPECT_EQ(report.Lines(), std::vector<std::string>{});
}

class PlanFilesTest : public PlanGroupTest {
 protected:
  std::string PathOf(const std::string& name) const { return (folders.Root() / name).string(); }
  std::string Write(const std::string& name, const std::string& text) const {
    WriteFileText(folders.Root() / name, text);
    return PathOf(name);
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const AskedQuestion& question : userInterface.questions) {
      EXPECT_EQ(question.caption, "Velmar Tessaline");
      EXPECT_EQ(question.flags, platform::mb::kOk | platform::mb::kIconExclamation);
      texts.push_back(question.text);
    }
    return texts;
  }
  // The entries of the one message that tells what the file held that could not be used; none
  // without the message.
  std::vector<std::string> ToldEntries(const std::string& name) const {
    const std::vector<std::string> texts = MessageTexts();
    if (texts.empty()) return {};
    EXPECT_EQ(texts.size(), 1u);
    const std::string head = "Some values in " + name + " cannot be used as the file holds them:\n\n";
    const std::string tail = "\nCheck these values before you dive.";
    const std::string& text = texts.back();
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    EXPECT_GE(text.size(), head.size() + tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    std::vector<std::string> entries;
    std::size_t start = head.size();
    for (std::size_t end; (end = text.find('\n', start)) < text.size() - tail.size(); start = end + 1) {
      entries.push_back(text.substr(start, end - start));
    }
    return entries;
  }
  // How many entries were told: those shown and the "... and 6 more" not shown.
  static std::size_t ToldCount(const std::vector<std::string>& entries) {
    if (entries.empty() || entries.back().rfind("... and ", 0) != 0) return entries.size();
    return entries.size() - 1 + std::stoul(entries.back().substr(8));
  }
  // The group as a failed load must leave it: one new dive with the registry's settings and no path.
  void ExpectOneNewDive(const CPlanGroup& group) const {
    ASSERT_EQ(group.GetDiveCount(), 1);
    EXPECT_EQ(group.GetFileName(), "");
    EXPECT_EQ(group.GetDiveName(0), "");
    EXPECT_EQ(group.GetDivePlan(0)->GetUserPlanPointCount(), 0);
    EXPECT_EQ(group.GetDivePlan(0)->GetGfLow(), 20);
    EXPECT_FALSE(group.m_loadInProgress);
  }

  // Three dives: open circuit with gas switches along its points, closed circuit with a bailout
  // plan, and a repetitive bell dive; every setting away from its default.
  void BuildThreeDives() {
    plan.m_autoRecalc = false;
    plan.SetSurfaceIntervalMethod(1);
    plan.SetAlgorithm(0);
    plan.SetCylinderWorkingPressure(232);
    plan.SetGasReserve(25.5);
    while (plan.GetDiveCount() < 3) ASSERT_TRUE(plan.AddDivePlan());
    for (int i = 0; i < 3; ++i) {
      CDivePlan& dive = Dive(i);
      dive.SetSurfacePressure(1013 - i);
      dive.SetGfLow(30 + i);
      dive.SetGfHigh(85 - i);
      dive.SetSacRate(18.5 + i);
      dive.SetMaxPpo2(std::array{1.45, 1.46, 1.47}[i]);
      dive.SetMaxEad(30 + i);
      dive.SetDescentRate(18 + i);
      dive.SetAscentRate(9 - i);
      dive.SetLastStopDepth(3 + i);
      dive.SetBailoutGasSwitchCount(3 + i);
      dive.SetBailoutGfLow(40 + i);
      dive.SetBailoutGfHigh(90 + i);
      dive.SetBailoutSacRate(25.25 + i);
      dive.SetBailoutMaxPpo2(std::array{1.5, 1.6, 1.7}[i]);
      dive.SetBailoutMaxEad(38 - i);
      dive.SetBailoutMaxCns(120 + i);
      dive.SetBailoutDescentRate(22 + i);
      dive.SetBailoutAscentRate(8 + i);
      dive.SetBailoutLastStopDepth(4.5 + i / 2.0);
      dive.SetUseBailoutGasList(i == 1);
      dive.SetIgnoreIcd(i == 2);
      dive.SetIgnoreCns(i != 0);
    }
    plan.RenameDive(0, "Wall");
    plan.RenameDive(1, "Deep CCR");
    plan.RenameDive(2, "Bell");
    Dive(1).SetSurfaceInterval(3600);
    Dive(2).SetSurfaceInterval(5400);
    Dive(1).SetBailoutGasList("21/35,50/0,100/0");

    // Open circuit: 18/45 on the bottom, 50 % from 21 m, oxygen from 6 m.
    AddUserPoint(Dive(0), 45, 1200, 18, 45, false, 0);
    AddUserPoint(Dive(0), 21, 60, 50, 0, false, 0);
    AddUserPoint(Dive(0), 6, 300, 100, 0, false, 0);
    // Closed circuit, a set-point change and a No Clear Surface leg, with its bailout plan.
    AddUserPoint(Dive(1), 60, 1500, 10, 50, true, 1.3);
    ASSERT_TRUE(Dive(1).AddPointFromRecord("100~600~3000.00~1~10.00~50.00~1.20~1~0"));
    ApplyRecords(Dive(1), {"110~1500~6000.00~1~10.00~50.00~1.30~0~0", "110~0~6000.00~0~18.00~45.00~0.00~0~1",
                           "110~120~2100.00~0~50.00~0.00~0.00~1~1", "055~1500", "056~60.00", "057~1", "058~3"});
    // Bell excursion from 15 m on 21/35.
    Dive(2).SetBellExcursion(true);
    Dive(2).SetBellDepth(15);
    Dive(2).SetBellGas(21, 35);
    AddUserPoint(Dive(2), 30, 900, 21, 35, false, 0);
  }
};

}  // namespace

TEST_F(PlanFilesTest, APlanComesBackWithEveryValueAndNoUnsavedChanges) {
  BuildThreeDives();
  const std::string path = PathOf("three.ccp");
  ASSERT_TRUE(plan.SavePlanGroup(path));
  EXPECT_FALSE(plan.m_modified);
  EXPECT_EQ(plan.GetFileName(), "");  // saving leaves the group's path to the main window
  const std::string saved = ReadFileText(path);
  // Line 1, the header and three dives, every line ending in CRLF.
  EXPECT_EQ(saved.rfind("Dive Plan\r\n001~1\r\n002~0\r\n003~232.00\r\n004~25.50\r\nDive\r\n020~Wall\r\n", 0), 0u);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), std::count(saved.begin(), saved.end(), '\r'));
  EXPECT_NE(saved.find("\r\nDive\r\n020~Deep CCR\r\n021~1012.00\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\n055~1500\r\n056~60.00\r\n057~1\r\n058~3\r\n060~21/35,50/0,100/0\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\n110~120~2100.00~0~50.00~0.00~0.00~1~1\r\n"), std::string::npos);

  CPlanGroup loaded;
  loaded.LoadSettings();
  TakePosted();
  ASSERT_TRUE(loaded.LoadPlanGroup(path));
  EXPECT_EQ(loaded.GetFileName(), path);
  EXPECT_FALSE(loaded.m_modified);
  EXPECT_FALSE(loaded.m_loadInProgress);
  EXPECT_EQ(loaded.GetSurfaceIntervalMethod(), 1);
  EXPECT_EQ(loaded.GetAlgorithm(), 0);
  EXPECT_EQ(loaded.GetCylinderWorkingPressure(), 232);
  EXPECT_EQ(loaded.GetGasReserve(), 25.5);
  ASSERT_EQ(loaded.GetDiveCount(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CDivePlan& before = Dive(i);
    const CDivePlan& after = *loaded.GetDivePlan(i);
    EXPECT_EQ(after.GetDiveIndex(), i);
    EXPECT_EQ(after.GetName(), before.GetName());
    EXPECT_EQ(Settings(after), Settings(before));
    EXPECT_EQ(after.GetBailoutGasList(), before.GetBailoutGasList());
    EXPECT_EQ(Points(after, false), Points(before, false));
    EXPECT_EQ(Points(after, true), Points(before, true));
    EXPECT_EQ(GasSwitches(loaded, i), GasSwitches(plan, i));
    EXPECT_FALSE(after.IsModified());
  }
  // Values worked out from what was set: dive 2's settings and the gas changes of dive 0.
  EXPECT_EQ(Settings(*loaded.GetDivePlan(2)),
            (std::vector<double>{1011, 32, 83, 20.5, 1.47, 32, 5400, 20, 7, 5, 1, 15, 21, 35, 5, 42, 92, 27.25, 1.7,
                                 36, 122, 24, 10, 5.5, 0, 1, 1}));
  EXPECT_EQ(GasSwitches(loaded, 0),
            (std::vector<std::string>{"0.00,18.00,45.00,0,0.00,1", "45.00,18.00,45.00,0,0.00,1",
                                      "21.00,50.00,0.00,0,0.00,1", "6.00,100.00,0.00,0,0.00,1"}));
  EXPECT_EQ(Points(*loaded.GetDivePlan(1), true)[1], PointValues(0, 6000, false, 18, 45, 0, false, true, 0, 0));
  // The bailout point and the rest that have no getter come back as they were written.
  const std::string again = PathOf("again.ccp");
  ASSERT_TRUE(loaded.SavePlanGroup(again));
  EXPECT_EQ(ReadFileText(again), saved);
  // Auto Recalc is off in the new group: the loaded dives await their calculation.
  EXPECT_TRUE(loaded.m_calcPending);
  EXPECT_EQ(userInterface.posted.back(), kPlanLoaded);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(PlanFilesTest, CrLfAndLfFilesLoadAlike) {
  const std::string lf =
      "Dive Plan\n001~1\n002~1\n003~200.00\n004~40.00\nDive\n020~Morning\n021~1013.00\n022~30.00\n023~85.00\n"
      "100~1500~3000.00~0~21.00~35.00~0.00~0~0\nDive\n020~Afternoon\n027~5400\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& text : {lf, crlf}) {
    ASSERT_TRUE(plan.LoadPlanGroup(Write("plan.ccp", text)));
    ASSERT_EQ(plan.GetDiveCount(), 2);
    EXPECT_EQ(plan.GetSurfaceIntervalMethod(), 1);
    EXPECT_EQ(plan.GetCylinderWorkingPressure(), 200);
    EXPECT_EQ(plan.GetGasReserve(), 40);
    EXPECT_EQ(plan.GetDiveName(0), "Morning");
    EXPECT_EQ(Dive(0).GetSurfacePressure(), 1013);
    EXPECT_EQ(Dive(0).GetGfLow(), 30);
    EXPECT_EQ(Dive(0).GetGfHigh(), 85);
    EXPECT_EQ(Points(Dive(0), false), (std::vector<PointValues>{{1500, 3000, false, 21, 35, 0, false, false, 0, 0}}));
    EXPECT_EQ(plan.GetDiveName(1), "Afternoon");
    EXPECT_EQ(Dive(1).GetSurfaceInterval(), 5400);
    EXPECT_EQ(Dive(1).GetGfLow(), 20);  // the registry's default
  }
}

TEST_F(PlanFilesTest, TheFirstLineMustBeExactlyDivePlan) {
  for (const std::string first : {"Dive Plan ", "dive plan", "Dive", ""}) {
    SCOPED_TRACE(first);
    userInterface.questions.clear();
    plan.RenameDive(0, "Open plan");
    EXPECT_FALSE(plan.LoadPlanGroup(Write("plan.ccp", first + "\r\n001~1\r\nDive\r\n020~Wall\r\n")));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{NotAPlanFile("plan.ccp")});
    ExpectOneNewDive(plan);
    EXPECT_EQ(plan.GetSurfaceIntervalMethod(), 0);
  }
}

TEST_F(PlanFilesTest, LoadingLogsItsStepsAndRecalculatesWithAutoRecalc) {
  TheDebugLog().SetDebugLevel(4);
  const std::string path = Write("plan.ccp", "Dive Plan\r\nDive\r\n100~600~1500.00~0~21.00~0.00~0.00~0~0\r\n022~30\r\n");
  ASSERT_TRUE(plan.LoadPlanGroup(path));
  // The GF change calculated the dive as it arrived; the load itself is no change to the plan.
  EXPECT_EQ(TakePosted(), (Posts{Calculated(0), kPlanLoaded}));
  EXPECT_GT(Dive(0).GetStepCount(), 600);
  const std::string log = LogText();
  EXPECT_NE(log.find("CPlanGroup::LoadPlanGroup() started\n"
                     "CPlanGroup::LoadPlanGroup() Initial - m_loadInProgress set True\n"),
            std::string::npos);
  EXPECT_NE(log.find("File opened OK\n"), std::string::npos);
  EXPECT_NE(log.find("File " + path + " loaded OK\nCPlanGroup::LoadPlanGroup() Finished - m_loadInProgress set False\n"),
            std::string::npos);
}

// A point record cut short is kept, unusable, to be written back as it was read; header records
// count wherever they stand.
TEST_F(PlanFilesTest, PointsCutShortAreKeptAndHeaderRecordsReadAnywhere) {
  ASSERT_TRUE(plan.LoadPlanGroup(Write("plan.ccp", "Dive Plan\r\nDive\r\n" +
                                                       WholeDiveText({"021~1013.00", "003~210"},
                                                                     {"100~1500~3000.00~1~21.00~0.00~0.70",
                                                                      "110~60~600.00~0~50.00~0.00~0.00~0"}))));
  ASSERT_EQ(Dive(0).GetUserPlanPointCount(), 1);
  EXPECT_EQ(Dive(0).GetUnreadableFields(*Dive(0).GetUserPlanPoint(0)), unsigned{kRecordNoClearSurface});
  // Eight fields: a bailout point without its flag.
  EXPECT_EQ(Points(Dive(0), true), (std::vector<PointValues>{{60, 600, false, 50, 0, 0, false, false, 0, 0}}));
  EXPECT_EQ(Dive(0).GetSurfacePressure(), 1013);
  EXPECT_EQ(plan.GetCylinderWorkingPressure(), 210);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

// A line of a plan that is no record of its place is told with its dive and line, and a save
// writes it back where it stood: a record whose key does not read, a key no dive has, a line of
// no record, a record before the first dive, and a record met again in its dive, which shows a
// lost "Dive" line: the two dives then read as one, with the first one's settings. A "Dive" line
// with trailing blanks is one. A setting whose key does not read is told as missing as well.
TEST_F(PlanFilesTest, EachLineThatIsNoRecordOfItsPlaceIsToldAndSavedWhereItStood) {
  // Lines 1 to 5 the header, 6 "Dive", 7 to 41 Wall (its points 39 to 41), 42 "Dive", 43 to 77
  // Deep CCR (its bailout points 76 and 77).
  const std::string sound =
      "Dive Plan\r\n001~1\r\n002~1\r\n003~232.00\r\n004~25.00\r\nDive\r\n" +
      WholeDiveText({"020~Wall", "022~30.00", "023~85.00"},
                    {"100~1200~4500.00~0~18.00~45.00~0.00~0~0", "100~60~2100.00~0~50.00~0.00~0.00~0~0",
                     "100~300~600.00~0~100.00~0.00~0.00~0~0"}) +
      "Dive\r\n" +
      WholeDiveText({"020~Deep CCR", "027~3600", "055~1500", "056~60.00", "057~1", "058~3"},
                    {"100~1500~6000.00~1~10.00~50.00~1.30~0~0", "110~1500~6000.00~1~10.00~50.00~1.30~0~0",
                     "110~0~6000.00~0~18.00~45.00~0.00~0~1"});
  const std::string kept = " cannot be read and is not used; saving keeps the line as it stands.";
  const std::string repeats =
      " repeats a record of this dive and is not used; saving keeps the line as it stands. Is a \"Dive\" line "
      "missing above it?";
  const std::string beforeFirst = " stands before the first dive and is not used; saving keeps the line as it stands.";
  struct Case {
    std::string from, to;  // lines of the sound file and what stands there instead
    const char* saved;     // what a save writes there; nullptr: to
    std::vector<std::string> told;  // the first entries told
    std::size_t toldCount;
    int dives;
    double firstGfLow;
    int firstDivePoints;
  };
  const Case cases[] = {
      {"", "", nullptr, {}, 0, 2, 30, 3},
      {"100~1200~4500.00~0~18.00~45.00~0.00~0~0", "X00~1200~4500.00~0~18.00~45.00~0.00~0~0", nullptr,
       {"Dive 1, Line 39: \"X00~1200~4500.00~0~18.00~45.00~0.00~0~0\"" + kept}, 1, 2, 30, 2},
      {"110~0~6000.00~0~18.00~45.00~0.00~0~1", "X10~0~6000.00~0~18.00~45.00~0.00~0~1", nullptr,
       {"Dive 2, Line 77: \"X10~0~6000.00~0~18.00~45.00~0.00~0~1\"" + kept}, 1, 2, 30, 3},
      {"023~85.00", "023~85.00\r\n999~1", nullptr, {"Dive 1, Line 11: \"999~1\"" + kept}, 1, 2, 30, 3},
      {"100~1500~6000.00~1~10.00~50.00~1.30~0~0", "100~1500~6000.00~1~10.00~50.00~1.30~0~0\r\nplanned with Anna",
       nullptr, {"Dive 2, Line 76: \"planned with Anna\"" + kept}, 1, 2, 30, 3},
      {"022~30.00", "X22~30.00", "X22~30.00\r\n022~20.00",
       {"Dive 1, Line 9: \"X22~30.00\"" + kept, "Dive 1, GF low: the file holds no value; 20% is used."}, 2, 2, 20,
       3},
      {"004~25.00", "004~25.00\r\n022~55", nullptr, {"Line 6: \"022~55\"" + beforeFirst}, 1, 2, 30, 3},
      // Dive 2's "Dive" line damaged or lost: its 32 records of once a dive repeat dive 1's.
      {"Dive\r\n020~Deep CCR", "Dlve\r\n020~Deep CCR", nullptr,
       {"Dive 1, Line 42: \"Dlve\"" + kept, "Dive 1, Line 43: \"020~Deep CCR\"" + repeats,
        "Dive 1, Line 44: \"021~1000.00\"" + repeats},
       33, 1, 30, 4},
      {"Dive\r\n020~Deep CCR", "dive\r\n020~Deep CCR", nullptr, {"Dive 1, Line 42: \"dive\"" + kept}, 33, 1, 30, 4},
      {"Dive\r\n020~Deep CCR", "020~Deep CCR", nullptr, {"Dive 1, Line 42: \"020~Deep CCR\"" + repeats}, 32, 1, 30,
       4},
      {"Dive\r\n020~Deep CCR", "Dive \t\r\n020~Deep CCR", "Dive\r\n020~Deep CCR", {}, 0, 2, 30, 3},
      // The first "Dive" line damaged: dive 1's lines are kept before the first dive.
      {"004~25.00\r\nDive", "004~25.00\r\nDlve", nullptr,
       {"Line 6: \"Dlve\"" + kept, "Line 7: \"020~Wall\"" + beforeFirst, "Line 8: \"021~1000.00\"" + beforeFirst},
       36, 1, 20, 1},
  };
  const auto replaced = [&](const std::string& from, const std::string& to) {
    if (from.empty()) return sound;
    std::string text = sound;
    const std::size_t at = text.find("\r\n" + from + "\r\n");
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at + 2, from.size() + 2, to.empty() ? "" : to + "\r\n");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    userInterface.questions.clear();
    ASSERT_TRUE(plan.LoadPlanGroup(Write("plan.ccp", replaced(c.from, c.to))));
    const std::vector<std::string> told = ToldEntries("plan.ccp");
    ASSERT_GE(told.size(), c.told.size());
    EXPECT_EQ(std::vector<std::string>(told.begin(), told.begin() + c.told.size()), c.told);
    EXPECT_EQ(ToldCount(told), c.toldCount);
    ASSERT_EQ(plan.GetDiveCount(), c.dives);
    EXPECT_EQ(Dive(0).GetGfLow(), c.firstGfLow);
    EXPECT_EQ(Dive(0).GetUserPlanPointCount(), c.firstDivePoints);
    EXPECT_FALSE(plan.m_modified);

    // Saved, the lines stand where they stood; loaded again, they are told again and stay.
    const std::string expected = replaced(c.from, c.saved ? c.saved : c.to);
    ASSERT_TRUE(plan.SavePlanGroup(PathOf("saved.ccp")));
    EXPECT_EQ(ReadFileText(PathOf("saved.ccp")), expected);
    ASSERT_TRUE(plan.LoadPlanGroup(PathOf("saved.ccp")));
    ASSERT_TRUE(plan.SavePlanGroup(PathOf("again.ccp")));
    EXPECT_EQ(ReadFileText(PathOf("again.ccp")), expected);
  }
}

// A record met again is saved after the record the dive took, wherever the file had it, so that
// the file read again gives the dive the same value and saves the same text.
TEST_F(PlanFilesTest, ARecordMetAgainIsSavedAfterTheOneTheDiveTook) {
  // The file has the bailout gas switches (040) before the bell excursion (070), which a save
  // writes first; a second 040 follows 070.
  std::string text = "Dive Plan\r\nDive\r\n" + WholeDiveText({"040~3"}, {"100~600~3000.00~0~21.00~0.00~0.00~0~0"});
  const std::size_t bell = text.find("070~0\r\n");
  text.erase(bell, 7);
  text.insert(text.find("041~"), "070~0\r\n040~5\r\n");
  ASSERT_TRUE(plan.LoadPlanGroup(Write("plan.ccp", text)));
  EXPECT_EQ(Dive(0).GetBailoutGasSwitchCount(), 3);
  ASSERT_TRUE(plan.SavePlanGroup(PathOf("saved.ccp")));
  ASSERT_TRUE(plan.LoadPlanGroup(PathOf("saved.ccp")));
  EXPECT_EQ(Dive(0).GetBailoutGasSwitchCount(), 3);
  ASSERT_TRUE(plan.SavePlanGroup(PathOf("again.ccp")));
  EXPECT_EQ(ReadFileText(PathOf("again.ccp")), ReadFileText(PathOf("saved.ccp")));
  EXPECT_NE(ReadFileText(PathOf("saved.ccp")).find("040~3\r\n040~5\r\n"), std::string::npos);
}

// A dive setting the file does not hold, or whose key does not read, keeps the value of a new
// dive, and that value is told; the name is no setting, and a file the program saved is told
// nothing.
TEST_F(PlanFilesTest, EachSettingADiveLacksIsToldWithTheValueOfANewDive) {
  const std::vector<std::string> settings = {"020~Deep CCR", "022~30.00", "023~85.00", "025~1.40", "027~3600",
                                             "070~1",        "071~15.00", "072~21.00~35.00", "044~1.40",
                                             "055~1500",     "056~60.00", "057~1",    "058~3"};
  const struct {
    std::string from, to;  // "" for to: the record taken out
    std::vector<std::string> told;
  } cases[] = {
      {"020~Deep CCR", "", {}},
      {"022~30.00", "", {"Dive 1, GF low: the file holds no value; 20% is used."}},
      {"023~85.00", "X23~85.00",
       {"Dive 1, Line 6: \"X23~85.00\" cannot be read and is not used; saving keeps the line as it stands.",
        "Dive 1, GF high: the file holds no value; 80% is used."}},
      {"025~1.40", "", {"Dive 1, Max PPO2: the file holds no value; 1.6 bar is used."}},
      {"044~1.40", "", {"Dive 1, Bailout: Max PPO2: the file holds no value; 1.6 bar is used."}},
      {"027~3600", "", {"Dive 1, Surface interval: the file holds no value; 0 s is used."}},
      {"070~1", "", {"Dive 1, Bell excursion: the file holds no value; off is used."}},
      {"072~21.00~35.00", "", {"Dive 1, Bell gas: the file holds no value; Air is used."}},
      {"060~", "", {"Dive 1, Bailout gas list: the file holds no value; no gas is used."}},
      // The four records of the bailout point are told as one.
      {"055~1500", "", {"Dive 1, Bailout point: the file holds no value; 0 is used."}},
      {"057~1", "", {"Dive 1, Bailout point: the file holds no value; 0 is used."}},
      {"056~60.00", "", {"Dive 1, Bailout point: the file holds no value; 0 m is used."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    std::string text = "Dive Plan\r\nDive\r\n" + WholeDiveText(settings, {"100~600~3000.00~0~21.00~0.00~0.00~0~0"});
    text.replace(text.find(c.from + "\r\n"), c.from.size() + 2, c.to.empty() ? "" : c.to + "\r\n");
    userInterface.questions.clear();
    ASSERT_TRUE(plan.LoadPlanGroup(Write("plan.ccp", text)));
    EXPECT_EQ(ToldEntries("plan.ccp"), c.told);
    // Saved, the dive holds every record: it opens without a word.
    ASSERT_TRUE(plan.SavePlanGroup(PathOf("saved.ccp")));
    userInterface.questions.clear();
    ASSERT_TRUE(plan.LoadPlanGroup(PathOf("saved.ccp")));
    EXPECT_EQ(ToldEntries("saved.ccp").size(), c.to.empty() ? 0u : 1u);
  }
}

// Every line of a file the program saved is used: it opens without a word, whichever units the
// diver works in.
TEST_F(PlanFilesTest, ASavedPlanAndDiveOpenWithoutAWordInMetresAndInFeet) {
  BuildThreeDives();
  ASSERT_TRUE(plan.SavePlanGroup(PathOf("saved.ccp")));
  ASSERT_TRUE(plan.ExportDive(PathOf("saved.ccd"), 1));
  for (const int units : {0, 1}) {
    SCOPED_TRACE(units);
    AppSettings().general.units.Set(units);
    userInterface.questions.clear();
    ASSERT_TRUE(plan.LoadPlanGroup(PathOf("saved.ccp")));
    ASSERT_TRUE(plan.ImportDive(PathOf("saved.ccd")));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
  }
  AppSettings().general.units.Set(0);
}

// The message shows fifteen entries and says how many more the log holds.
TEST_F(PlanFilesTest, TheMessageShowsFifteenEntriesAndCountsEveryOtherOne) {
  for (const int count : {15, 16}) {
    SCOPED_TRACE(count);
    userInterface.questions.clear();
    CFileReadReport report;
    std::string shown;
    for (int i = 1; i <= count; ++i) {
      report.LeftOut("Gas " + std::to_string(i), "x");
      if (i <= 15) shown += "Gas " + std::to_string(i) + ": \"x\" cannot be read and is left out.\n";
    }
    report.Tell(PathOf("plan.ccp"));
    if (count == 16) shown += "... and 1 more; the diagnostic log lists them all.\n";
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Some values in plan.ccp cannot be used as the file holds "
                                                       "them:\n\n" + shown + "\nCheck these values before you dive."});
  }
}

// The items of a dive's bailout gas list that are not gases are told with their dive and place,
// and the list is kept as read.
TEST_F(PlanFilesTest, BailoutGasListItemsThatAreNotGasesAreToldAndTheListIsKeptAsRead) {
  const std::string path =
      Write("plan.ccp", "Dive Plan\r\nDive\r\n" + WholeDiveText({"060~21/0,50/0"}) + "Dive\r\n" +
                            WholeDiveText({"060~21/0,18/4#,x/0,x,5,50/0"}));
  ASSERT_TRUE(plan.LoadPlanGroup(path));
  // An item of one character is no gas either.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "Some values in plan.ccp cannot be used as the file holds them:\n\n"
                                "Dive 2, Bailout gas list, gas 2: \"18/4#\" cannot be read and is left out.\n"
                                "Dive 2, Bailout gas list, gas 3: \"x/0\" cannot be read and is left out.\n"
                                "Dive 2, Bailout gas list, gas 4: \"x\" cannot be read and is left out.\n"
                                "Dive 2, Bailout gas list, gas 5: \"5\" cannot be read and is left out.\n"
                                "\nCheck these values before you dive."});
  EXPECT_EQ(Dive(1).GetBailoutGasList(), "21/0,18/4#,x/0,x,5,50/0");
}

// Each setting that does not read whole, or lies outside the range the settings pages keep it
// in, is told once the file is in, with the text found and the value used: the value brought
// into its range, or else the plan's own (the registry's defaults here).
TEST_F(PlanFilesTest, SettingsThatCannotBeUsedAsTheyStandAreToldWithTheValueUsed) {
  struct Case {
    const char* record;
    const char* told;
  };
  const Case header[] = {
      {"001~7", "Surface interval method: \"7\" cannot be used; 0 is used."},
      {"002~ZH", "Algorithm: \"ZH\" cannot be used; 1 is used."},
      {"003~0", "Cylinder working pressure: \"0\" cannot be used; 150 bar is used."},
      {"004~-1", "Gas reserve: \"-1\" cannot be used; 10% is used."},
  };
  const Case dive[] = {
      {"021~", "Dive 1, Surface pressure: \"\" cannot be used; 1000 mbar is used."},
      {"022~nan", "Dive 1, GF low: \"nan\" cannot be used; 20% is used."},
      {"023~1e400", "Dive 1, GF high: \"1e400\" cannot be used; 80% is used."},
      {"024~lots", "Dive 1, SAC rate: \"lots\" cannot be used; 30 l/min is used."},
      {"025~-inf", "Dive 1, Max PPO2: \"-inf\" cannot be used; 1.6 bar is used."},
      {"026~40#", "Dive 1, Max EAD: \"40#\" cannot be used; 35 m is used."},
      {"027~inf", "Dive 1, Surface interval: \"inf\" cannot be used; 0 s is used."},
      // 16 ft/min, the imperial page's least, at 0.30705 m a foot.
      {"028~0", "Dive 1, Descent rate: \"0\" cannot be used; 4.9128 m/min is used."},
      // 82 ft/min, the imperial page's most.
      {"029~99999", "Dive 1, Ascent rate: \"99999\" cannot be used; 25.1781 m/min is used."},
      {"030~1e400", "Dive 1, Last stop: \"1e400\" cannot be used; 6 m is used."},
      {"071~99999", "Dive 1, Bell depth: \"99999\" cannot be used; 307.05 m is used."},
      {"072~21.00~nan", "Dive 1, Bell gas: \"21.00~nan\" cannot be used; Air is used."},
      {"040~nan", "Dive 1, Bailout gas switches: \"nan\" cannot be used; 2 is used."},
      {"046~99999", "Dive 1, Bailout max CNS: \"99999\" cannot be used; 250% is used."},
      {"049~abc", "Dive 1, Bailout: Last stop: \"abc\" cannot be used; 6 m is used."},
      {"050~2", "Dive 1, Use the bailout gas list: \"2\" cannot be used; off is used."},
      {"055~-7", "Dive 1, Bailout point: \"-7\" cannot be used; 0 is used."},
  };
  std::string text = "Dive Plan\r\n";
  std::vector<std::string> told;
  for (const Case& c : header) {
    text += c.record + std::string("\r\n");
    told.push_back(c.told);
  }
  // The damaged records take the places of their keys in a whole dive.
  std::vector<std::string> damaged;
  for (const Case& c : dive) {
    damaged.push_back(c.record);
    told.push_back(c.told);
  }
  text += "Dive\r\n" + WholeDiveText(damaged, {"100~1500~3000.00~0~21.00~0.00~0.70~0~0"});
  ASSERT_TRUE(plan.LoadPlanGroup(Write("plan.ccp", text)));
  // The message shows fifteen lines; the log holds them all.
  std::string shown;
  for (std::size_t i = 0; i < 15; ++i) shown += told[i] + "\n";
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Some values in plan.ccp cannot be used as the file holds them:\n\n" +
                                                     shown + "... and 6 more; the diagnostic log lists them all.\n" +
                                                     "\nCheck these values before you dive."});
  for (const std::string& line : told) EXPECT_NE(LogText().find(line + "\n"), std::string::npos) << line;
  EXPECT_EQ(plan.GetSurfaceIntervalMethod(), 0);
  EXPECT_EQ(plan.GetAlgorithm(), 1);
  EXPECT_EQ(plan.GetCylinderWorkingPressure(), 150);
  EXPECT_EQ(plan.GetGasReserve(), 10);
  EXPECT_EQ(Dive(0).GetSurfacePressure(), 1000);
  EXPECT_NEAR(Dive(0).GetAscentRate(), 25.1781, 1e-9);
  EXPECT_EQ(Dive(0).GetBailoutMaxCns(), 250);
  EXPECT_EQ(Dive(0).GetBellGas().GetName(false), "Air");

  // A sound file of the same settings opens without a word.
  userInterface.questions.clear();
  ASSERT_TRUE(plan.SavePlanGroup(PathOf("again.ccp")));
  ASSERT_TRUE(plan.LoadPlanGroup(PathOf("again.ccp")));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

// Every number of the header and of a dive at the ends of its range as the settings windows of
// either unit system give it, written with two decimals: the imperial ends converted by hand with
// 0.30705 m/ft, 28.31685 l/cu ft and 0.06894757 bar/psi.
TEST_F(PlanFilesTest, EveryEndAWindowOfEitherUnitSystemGivesOpensWithoutAWord) {
  const RangeEnds header[] = {
      {"001", "0", "1", "0", "1"},
      {"003", "150.00", "250.00", "151.68", "253.38"},  // 2200 and 3675 psi
      {"004", "10.00", "50.00", "10.00", "50.00"},
  };
  const RangeEnds dive[] = {
      {"021", "600.00", "1080.00", "600.00", "1080.00"},
      {"022", "0.00", "100.00", "0.00", "100.00"},
      {"023", "0.00", "100.00", "0.00", "100.00"},
      {"024", "8.00", "80.00", "7.93", "79.85"},      // 0.28 and 2.82 cu ft/min
      {"025", "1.00", "1.80", "1.00", "1.80"},
      {"026", "20.00", "70.00", "19.96", "70.62"},    // 65 and 230 ft
      {"027", "0", "259140", "0", "259140"},          // 71:59
      {"028", "5.00", "50.00", "4.91", "50.36"},      // 16 and 164 ft/min
      {"029", "1.00", "25.00", "0.92", "25.18"},      // 3 and 82 ft/min
      {"030", "3.00", "6.00", "3.07", "6.14"},        // 10 and 20 ft
      {"071", "0.00", "305.00", "0.00", "307.05"},    // 1000 ft
      {"040", "1", "12", "1", "12"},
      {"041", "0.00", "100.00", "0.00", "100.00"},
      {"042", "0.00", "100.00", "0.00", "100.00"},
      {"043", "8.00", "80.00", "7.93", "79.85"},
      {"044", "1.00", "1.80", "1.00", "1.80"},
      {"045", "20.00", "70.00", "19.96", "70.62"},
      {"046", "100.00", "250.00", "100.00", "250.00"},
      {"047", "5.00", "50.00", "4.91", "50.36"},
      {"048", "1.00", "25.00", "0.92", "25.18"},
      {"049", "3.00", "6.00", "3.07", "6.14"},
  };
  const auto headerRecords = RecordsAtEachEnd(header);
  const auto diveRecords = RecordsAtEachEnd(dive);
  for (std::size_t end = 0; end < headerRecords.size(); ++end) {
    std::string text = "Dive Plan\r\n";
    for (const std::string& record : headerRecords[end]) text += record + "\r\n";
    text += "Dive\r\n" + WholeDiveText(diveRecords[end], {"100~1500~3000.00~0~21.00~0.00~0.70~0~0"});
    ASSERT_TRUE(plan.LoadPlanGroup(Write("ends.ccp", text)));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{}) << text;
    userInterface.questions.clear();
  }
}

// A point record with a value that is no number (nan, inf, text, nothing) is kept, and leaves
// its dive uncalculated as a value out of its range does; the message names that dive and point
// whichever dive asked, and the record is saved as it was read until the point is corrected.
TEST_F(PlanFilesTest, APointValueThatIsNoNumberStopsItsDiveByNameAndIsSavedAsItWasRead) {
  struct Case {
    const char* record;
    unsigned unreadable;
  };
  const Case cases[] = {
      {"100~600~nan~0~18.00~45.00~0.70~0~0", kRecordDepth},
      {"100~inf~3500.00~0~18.00~45.00~0.70~0~0", kRecordDuration},
      {"100~600~3500.00~0~18.00~-nan~0.70~0~0", kRecordHelium},
      {"100~600~3500.00~0~eighteen~45.00~0.70~0~0", kRecordOxygen},
      {"100~600~3500.00~1~10.00~50.00~~0~0", kRecordSetPoint},
      {"100~600~3500.00~0~1.00~99.50~0.70~0~0", 0},  // numbers, but no gas
  };
  const char* const kDamagedBailoutPoint = "110~60~+inf~0~21.00~0.00~0.70~0~1";
  const std::string refused =
      "Unable to calculate dive 2.\n\nSegment 02 has a depth, duration, gas or set-point that cannot be used: no number, or a value the point editor refuses. "
      "Select it in the list, correct it and press Update.";
  const auto planText = [&](const char* record) {
    return "Dive Plan\r\nDive\r\n" +
           WholeDiveText({}, {"100~1200~2000.00~0~21.00~0.00~0.70~0~0", kDamagedBailoutPoint}) + "Dive\r\n" +
           WholeDiveText({}, {"100~0~0.00~0~18.00~45.00~0.70~0~0", record}) + "Dive\r\n" +
           WholeDiveText({"022~30.00", "023~70.00"}, {"100~900~1500.00~0~21.00~0.00~0.70~0~0"});
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    userInterface.questions.clear();
    ASSERT_TRUE(plan.LoadPlanGroup(Write("damaged.ccp", planText(c.record))));
    ASSERT_EQ(plan.GetDiveCount(), 3);
    ASSERT_EQ(Dive(1).GetUserPlanPointCount(), 2);
    EXPECT_EQ(Dive(1).GetUnreadableFields(*Dive(1).GetUserPlanPoint(1)), c.unreadable);
    EXPECT_EQ(Dive(0).GetUnreadableFields(*Dive(0).GetProfilePoint(0)), unsigned{kRecordDepth});
    // Dive 3's gradient factors recalculated it, and so dive 2, as they were read: no message.
    EXPECT_TRUE(MessageTexts().empty());

    // Dive 1 (its bailout plan unused) calculates; dive 2 is refused, also when dive 3 asks for it.
    EXPECT_FALSE(plan.CaluclateDivePlans(true, 0, true));
    EXPECT_TRUE(plan.IsDiveCalculated(0));
    EXPECT_FALSE(plan.IsDiveCalculated(1));
    EXPECT_FALSE(plan.CalculateDivePlan(2, true));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{refused, refused}));

    const std::string saved = PathOf("saved.ccp");
    ASSERT_TRUE(plan.SavePlanGroup(saved));
    const std::string file = ReadFileText(saved);
    EXPECT_NE(file.find(std::string("\r\n") + c.record + "\r\n"), std::string::npos);
    EXPECT_NE(file.find(std::string("\r\n") + kDamagedBailoutPoint + "\r\n"), std::string::npos);

    ASSERT_TRUE(Dive(1).DeleteUserPlanPoint(1));
    EXPECT_TRUE(plan.CaluclateDivePlans(true, 0, true));
  }

  // Corrected, the point is the diver's: calculated, and saved as any other.
  ASSERT_TRUE(plan.LoadPlanGroup(Write("damaged.ccp", planText(cases[0].record))));
  ASSERT_TRUE(Dive(1).UpdateUserPlanPoint(1, 600, 3500, false, 18, 45, 0.7, false));
  EXPECT_EQ(Dive(1).GetUnreadableFields(*Dive(1).GetUserPlanPoint(1)), 0u);
  EXPECT_TRUE(plan.CaluclateDivePlans(true, 0, true));
  ASSERT_TRUE(plan.SavePlanGroup(PathOf("corrected.ccp")));
  EXPECT_NE(ReadFileText(PathOf("corrected.ccp")).find("\r\n100~600~3500.00~0~18.00~45.00~0.70~0~0\r\n"),
            std::string::npos);
}

TEST_F(PlanFilesTest, DamagedFilesGiveTheirMessageAndAUsablePlan) {
  struct Case {
    std::string text;
    std::string message;
  };
  const char junk[] = "\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe~~~\n\n\x01";
  const Case cases[] = {
      {"", NotAPlanFile("damaged.ccp")},
      {std::string(junk, sizeof junk - 1), NotAPlanFile("damaged.ccp")},
      {"Dive Pl", NotAPlanFile("damaged.ccp")},
  };
  for (const Case& c : cases) {
    userInterface.questions.clear();
    EXPECT_FALSE(plan.LoadPlanGroup(Write("damaged.ccp", c.text)));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    ExpectOneNewDive(plan);
  }
  // A byte-order mark, as some editors write it, is not part of the first line.
  ASSERT_TRUE(plan.LoadPlanGroup(Write("marked.ccp", "\xef\xbb\xbf" "Dive Plan\r\nDive\r\n020~Edited\r\n")));
  EXPECT_EQ(plan.GetDiveName(0), "Edited");
  // Cut in the middle of a record: what stands is read.
  ASSERT_TRUE(plan.LoadPlanGroup(Write("cut.ccp", "Dive Plan\r\n001~1\r\nDive\r\n020~Wreck\r\n021~10")));
  EXPECT_EQ(plan.GetDiveName(0), "Wreck");
  EXPECT_EQ(Dive(0).GetSurfacePressure(), 600);

  userInterface.questions.clear();
  EXPECT_FALSE(plan.LoadPlanGroup(PathOf("missing.ccp")));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"missing.ccp cannot be opened.\n\nCannot open " +
                                                     PathOf("missing.ccp") + ": " + std::strerror(ENOENT)});
  ExpectOneNewDive(plan);
  userInterface.questions.clear();
  EXPECT_FALSE(plan.LoadPlanGroup(folders.Root().string()));  // a folder
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{folders.Root().filename().string() +
                                                     " cannot be opened.\n\nNot a regular file: " +
                                                     folders.Root().string() + ": " + std::strerror(EISDIR)});
}

// The readers take files of up to 16 MiB, four times the largest plan of 30 dives.
TEST_F(PlanFilesTest, PlansAndDivesPastTheReadersLimitAreCalledTooLargeByName) {
  constexpr std::size_t kLimitBytes = 16u << 20;
  // A whole dive whose name, "Reef" and a run of "x", pads the file to the size.
  const auto padded = [](const std::string& head, std::size_t bytes) {
    const std::string records = WholeDiveText({"020~Reef"});
    const std::size_t nameEnd = records.find("\r\n");
    return head + records.substr(0, nameEnd) + std::string(bytes - head.size() - records.size(), 'x') +
           records.substr(nameEnd);
  };
  const std::string atLimit = Write("at-limit.ccp", padded("Dive Plan\r\nDive\r\n", kLimitBytes));
  ASSERT_EQ(std::filesystem::file_size(atLimit), kLimitBytes);
  ASSERT_TRUE(plan.LoadPlanGroup(atLimit));
  EXPECT_EQ(plan.GetDiveName(0).substr(0, 5), "Reefx");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});

  const std::string large = Write("large.ccp", padded("Dive Plan\r\nDive\r\n", kLimitBytes + 1));
  EXPECT_FALSE(plan.LoadPlanGroup(large));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"large.ccp cannot be opened: it is too large.\n\n"
                                                     "Larger than the 16 MiB this program reads: " + large});
  ExpectOneNewDive(plan);

  userInterface.questions.clear();
  const std::string dive = Write("large.ccd", padded("Dive\r\n", kLimitBytes + 1));
  EXPECT_FALSE(plan.ImportDive(dive));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"large.ccd cannot be opened: it is too large.\n\n"
                                                     "Larger than the 16 MiB this program reads: " + dive});
  EXPECT_EQ(plan.GetDiveCount(), 1);
}

// Every file the writer makes is one the reader opens: a plan of exactly 16 MiB is saved and
// opens; one a byte larger is not written, the old file is kept, and the limit is told.
TEST_F(PlanFilesTest, APlanLargerThanTheReadersTakeIsNotSavedAndTheOldFileIsKept) {
  constexpr std::size_t kLimitBytes = 16u << 20;
  const std::string path = PathOf("plan.ccp");
  ASSERT_TRUE(plan.SavePlanGroup(path));
  const std::string old = ReadFileText(path);
  // The name grows the file byte for byte.
  const auto named = [&](std::size_t bytes) {
    plan.RenameDive(0, std::string(bytes - old.size(), 'n'));
    return plan.SavePlanGroup(path);
  };
  userInterface.questions.clear();
  ASSERT_TRUE(named(kLimitBytes));
  EXPECT_EQ(std::filesystem::file_size(path), kLimitBytes);
  ASSERT_TRUE(plan.LoadPlanGroup(path));
  EXPECT_EQ(plan.GetDiveName(0).size(), kLimitBytes - old.size());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});

  ASSERT_TRUE(plan.SavePlanGroup(path));
  const std::string atLimit = ReadFileText(path);
  EXPECT_FALSE(named(kLimitBytes + 1));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"plan.ccp has not been saved: it would be larger than the 16 MiB "
                                                     "this program opens.\n\nThe file as it was is kept. Save some "
                                                     "of the dives in another plan."});
  EXPECT_TRUE(ReadFileText(path) == atLimit);
  EXPECT_TRUE(plan.m_modified);
}

TEST_F(PlanFilesTest, APlanFileOfMoreThanThirtyDivesIsRefusedBeforeAnyDiveIsMade) {
  std::string text = "Dive Plan\r\n001~1\r\n";
  for (int i = 0; i < 31; ++i) text += "Dive\r\n020~Dive " + std::to_string(i + 1) + "\r\n";
  EXPECT_FALSE(plan.LoadPlanGroup(Write("many.ccp", text)));
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"many.ccp cannot be opened: it holds 31 dives, and a plan holds at most 30."});
  ExpectOneNewDive(plan);
  EXPECT_EQ(plan.GetSurfaceIntervalMethod(), 0);  // the header was not read either

  // Thirty dives are a plan.
  text = "Dive Plan\r\n";
  for (int i = 0; i < 30; ++i) text += "Dive\r\n020~Dive " + std::to_string(i + 1) + "\r\n";
  ASSERT_TRUE(plan.LoadPlanGroup(Write("thirty.ccp", text)));
  ASSERT_EQ(plan.GetDiveCount(), 30);
  EXPECT_EQ(plan.GetDiveName(29), "Dive 30");
  EXPECT_EQ(Dive(29).GetDiveIndex(), 29);
}

TEST_F(PlanFilesTest, ANameCannotBreakItsRecord) {
  ASSERT_TRUE(plan.RenameDive(0, "Reef~North\r\nSide"));
  const std::string path = PathOf("names.ccp");
  ASSERT_TRUE(plan.SavePlanGroup(path));
  EXPECT_NE(ReadFileText(path).find("\r\n020~Reef North  Side\r\n021~"), std::string::npos);
  ASSERT_TRUE(plan.LoadPlanGroup(path));
  EXPECT_EQ(plan.GetDiveName(0), "Reef North  Side");
  EXPECT_EQ(plan.GetDiveCount(), 1);

  // A file made elsewhere: a "~" in the name, and a name in Windows-1252.
  ASSERT_TRUE(plan.LoadPlanGroup(Write("other.ccp", "Dive Plan\nDive\n020~A~B\nDive\n020~Caf\xe9 \x80\n")));
  EXPECT_EQ(plan.GetDiveName(0), "A~B");
  EXPECT_EQ(plan.GetDiveName(1), "Caf\xc3\xa9 \xe2\x82\xac");
}

TEST_F(PlanFilesTest, AnUnwritableTargetKeepsTheOldFile) {
  const std::string path = Write("plan.ccp", "Dive Plan\r\n001~1\r\n");
  plan.RenameDive(0, "Changed");
  ASSERT_TRUE(plan.m_modified);
  const std::pair<FileFault, int> faults[] = {
      {FileFault::kCreate, EACCES}, {FileFault::kWrite, ENOSPC}, {FileFault::kClose, EIO}, {FileFault::kRename, EACCES}};
  for (const auto& [fault, code] : faults) {
    userInterface.questions.clear();
    ScopedFileFault unwritable(fault, folders.Root());
    EXPECT_FALSE(plan.SavePlanGroup(path));
    EXPECT_FALSE(plan.ExportDive(path, 0));
    const std::string told = CannotWriteMessage("plan.ccp", folders.Root(), code);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{told, told}));
  }
  EXPECT_EQ(ReadFileText(path), "Dive Plan\r\n001~1\r\n");
  EXPECT_TRUE(plan.m_modified);
  for (const auto& entry : std::filesystem::directory_iterator(folders.Root())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST_F(PlanFilesTest, ASaveThatCannotBeMadeNamesTheFolderAndWhyIsLoggedAndKeepsThePlanModified) {
  const std::filesystem::path root = folders.Root();
  std::filesystem::create_symlink("self.ccp", root / "self.ccp");
  std::filesystem::create_symlink("b.ccp", root / "a.ccp");
  std::filesystem::create_symlink("a.ccp", root / "b.ccp");
  std::filesystem::create_symlink("missing/plan.ccp", root / "dangling.ccp");
  const long nameMax = ::pathconf(root.c_str(), _PC_NAME_MAX);
  ASSERT_EQ(nameMax, 255);
  // Names too long are shown by their beginning and end, never half a character.
  const std::string longName = std::string(253, 'p') + ".ccp";
  std::string longAccented = "x";
  for (int i = 0; i < 130; ++i) longAccented += "\xc3\xa9";
  longAccented += ".ccp";
  struct Case {
    std::string path;
    std::string shown;
    std::filesystem::path folder;
    int code;
  };
  const Case cases[] = {
      {PathOf("self.ccp"), "self.ccp", root, ELOOP},
      {PathOf("a.ccp"), "a.ccp", root, ELOOP},
      {PathOf("dangling.ccp"), "dangling.ccp", root / "missing", ENOENT},
      {PathOf(longName), std::string(40, 'p') + "\xe2\x80\xa6" + std::string(16, 'p') + ".ccp", root, ENAMETOOLONG},
      {PathOf(longAccented),
       "x\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
       "\xe2\x80\xa6\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9.ccp",
       root, ENAMETOOLONG},
  };
  plan.RenameDive(0, "Changed");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.substr(0, 60));
    userInterface.questions.clear();
    EXPECT_FALSE(plan.SavePlanGroup(c.path));
    EXPECT_FALSE(plan.ExportDive(c.path, 0));
    const std::string told = CannotWriteMessage(c.shown, c.folder, c.code);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{told, told}));
    EXPECT_TRUE(plan.m_modified);
    // Logged at the default level, as failed gas-list saves are.
    EXPECT_NE(LogText().find("Unable to write data file " + c.path + " - "), std::string::npos);
  }
  EXPECT_NE(LogText().find("Unable to write data file " + PathOf("self.ccp") + " - Cannot follow the links of " +
                           PathOf("self.ccp") + ": " + std::strerror(ELOOP) + "\n"),
            std::string::npos);
  // The links stay as they were, and nothing was left beside them.
  EXPECT_EQ(std::filesystem::read_symlink(root / "self.ccp"), "self.ccp");
  EXPECT_EQ(std::filesystem::read_symlink(root / "a.ccp"), "b.ccp");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), std::filesystem::directory_iterator()), 6);

  // Such a link cannot be read either.
  for (const std::string& path : {PathOf("self.ccp"), PathOf("b.ccp")}) {
    userInterface.questions.clear();
    EXPECT_FALSE(plan.ImportDive(path));
    EXPECT_FALSE(plan.LoadPlanGroup(path));
    const std::vector<std::string> told = MessageTexts();
    ASSERT_EQ(told.size(), 2u);
    for (const std::string& text : told) {
      EXPECT_EQ(text, std::filesystem::path(path).filename().string() + " cannot be opened.\n\nCannot open " + path +
                          ": " + std::strerror(ELOOP));
    }
    ExpectOneNewDive(plan);
  }
}

TEST_F(PlanFilesTest, AFolderTheUserMayNotWriteIsNamedWithTheSystemsReason) {
  const OrdinaryUser user;
  if (!user.Unavailable().empty()) GTEST_SKIP() << user.Unavailable();
  const std::filesystem::path locked = folders.Root() / "locked";
  std::filesystem::create_directory(locked);
  user.Own(folders.Root());
  std::filesystem::permissions(locked, std::filesystem::perms(0555));
  const std::string path = (locked / "plan.ccp").string();
  plan.RenameDive(0, "Changed");
  const std::string failures = user.Run([&] {
    std::string failed;
    if (plan.SavePlanGroup(path)) failed += "saved; ";
    if (!plan.m_modified) failed += "no longer modified; ";
    const std::vector<std::string> told = MessageTexts();
    if (told != std::vector<std::string>{CannotWriteMessage("plan.ccp", locked, EACCES)}) {
      failed += "told: " + (told.empty() ? std::string("nothing") : told[0]) + "; ";
    }
    return failed;
  });
  std::filesystem::permissions(locked, std::filesystem::perms(0755));
  EXPECT_EQ(failures, "");
}

TEST_F(PlanFilesTest, ASaveWhoseFolderCannotBeFlushedHasSavedThePlan) {
  const std::string path = Write("plan.ccp", "Dive Plan\r\n001~1\r\n");
  plan.RenameDive(0, "Changed");
  {
    ScopedFileFault unflushed(FileFault::kSyncFolder, folders.Root());
    EXPECT_TRUE(plan.SavePlanGroup(path));
    EXPECT_TRUE(plan.ExportDive(PathOf("dive.ccd"), 0));
    EXPECT_EQ(unflushed.Hits(), 2);
  }
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
  EXPECT_FALSE(plan.m_modified);
  EXPECT_EQ(ReadFileText(PathOf("dive.ccd")).rfind("Dive\r\n020~Changed\r\n", 0), 0u);
  ASSERT_TRUE(plan.LoadPlanGroup(path));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
  EXPECT_EQ(plan.GetDiveName(0), "Changed");
}

TEST_F(PlanFilesTest, ASaveInterruptedBeforeTheRenameLeavesTheOldFile) {
  const std::string path = Write("plan.ccp", "Dive Plan\r\n001~1\r\n");
  plan.RenameDive(0, "Changed");
  EXPECT_EXIT(
      {
        ScopedFileFault crash(FileFault::kEndBeforeRename, folders.Root());
        plan.SavePlanGroup(path);
      },
      testing::ExitedWithCode(ScopedFileFault::kEndedExitCode), "");
  EXPECT_EQ(ReadFileText(path), "Dive Plan\r\n001~1\r\n");
  ASSERT_TRUE(plan.LoadPlanGroup(path));
  EXPECT_EQ(plan.GetDiveName(0), "");
}

TEST_F(PlanFilesTest, ADiveFileHoldsOneDiveWithoutTheHeader) {
  MakeDives(2);
  plan.RenameDive(1, "Second");
  Dive(1).SetBellExcursion(true);
  Dive(1).SetBellDepth(12);
  plan.ClearModified();
  const std::string path = PathOf("second.ccd");
  EXPECT_FALSE(plan.ExportDive(path, 2));
  EXPECT_FALSE(plan.ExportDive(path, -1));
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_TRUE(plan.ExportDive(path, 1));
  EXPECT_FALSE(plan.m_modified);
  const std::string text = ReadFileText(path);
  EXPECT_EQ(text.rfind("Dive\r\n020~Second\r\n021~1000.00\r\n022~20.00\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\n100~1200~2000.00~0~21.00~0.00~0.70~0~0\r\n"), std::string::npos);

  TakePosted();
  ASSERT_TRUE(plan.ImportDive(path));
  ASSERT_EQ(plan.GetDiveCount(), 3);
  // Each bell setting that arrived calculated the new dive; the import is no change to the plan.
  const Posts posted = TakePosted();
  EXPECT_EQ(posted, (Posts{Calculated(2), Calculated(2), {WMU_PLAN_LOADED, 2, 0}}));
  EXPECT_EQ(plan.GetDiveName(2), "Second");
  EXPECT_EQ(Settings(Dive(2)), Settings(Dive(1)));
  EXPECT_EQ(Points(Dive(2), false), Points(Dive(1), false));
  EXPECT_TRUE(Dive(2).IsBellExcursion());  // the bell settings come along
  EXPECT_EQ(Dive(2).GetBellDepth(), 12);
  EXPECT_FALSE(plan.m_loadInProgress);
}

// Header records and "Dive" lines, which a plan would read, are told and left out of a dive file;
// its other lines that are no records are told and kept, and exported where they stood.
TEST_F(PlanFilesTest, ADiveFileLeavesOutHeaderKeysKeepsOtherLinesAndNeedsItsFirstLine) {
  const std::string dive = WholeDiveText({"020~Reef", "022~40.00"}, {"100~600~1500.00~0~21.00~0.00~0.70~0~0"});
  const std::string unread = "X00~600~1500.00~0~21.00~0.00~0.70~0~0";
  ASSERT_TRUE(plan.ImportDive(Write("dive.ccd", "Dive\n001~1\n003~150\nDive \n" + unread + "\n" + dive)));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "Some values in dive.ccd cannot be used as the file holds them:\n\n"
                                "Line 2: \"001~1\" cannot be read and is left out.\n"
                                "Line 3: \"003~150\" cannot be read and is left out.\n"
                                "Line 4: \"Dive \" cannot be read and is left out.\n"
                                "Line 5: \"" + unread + "\" cannot be read and is not used; saving keeps the line as "
                                "it stands.\n"
                                "\nCheck these values before you dive."});
  EXPECT_EQ(plan.GetSurfaceIntervalMethod(), 0);
  EXPECT_EQ(plan.GetCylinderWorkingPressure(), 240);
  EXPECT_EQ(Dive(1).GetGfLow(), 40);
  EXPECT_EQ(Dive(1).GetUserPlanPointCount(), 1);
  ASSERT_TRUE(plan.ExportDive(PathOf("exported.ccd"), 1));
  EXPECT_EQ(ReadFileText(PathOf("exported.ccd")), "Dive\r\n" + unread + "\r\n" + dive);

  for (const std::string text : {"Dive Plan\r\nDive\r\n", "Dive \r\n022~40\r\n", "dive\n", ""}) {
    userInterface.questions.clear();
    EXPECT_FALSE(plan.ImportDive(Write("dive.ccd", text)));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{NotADiveFile("dive.ccd")});
  }
  userInterface.questions.clear();
  EXPECT_FALSE(plan.ImportDive(PathOf("missing.ccd")));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"missing.ccd cannot be opened.\n\nCannot open " +
                                                     PathOf("missing.ccd") + ": " + std::strerror(ENOENT)});
  EXPECT_EQ(plan.GetDiveCount(), 2);
  EXPECT_FALSE(plan.m_loadInProgress);
}

// A dive file cut within the records every saved dive holds is told, as a plan file is: the
// settings it lost keep a new dive's values (a surface interval of 3600 s would become 0).
TEST_F(PlanFilesTest, ADiveFileCutShortIsToldAndImportedWithWhatItHolds) {
  Dive(0).SetSurfaceInterval(3600);
  Dive(0).SetGfLow(35);
  const std::string whole = PathOf("whole.ccd");
  ASSERT_TRUE(plan.ExportDive(whole, 0));
  const std::string text = ReadFileText(whole);
  const std::string cut = text.substr(0, text.find("027~"));  // cut before the surface interval
  userInterface.questions.clear();
  ASSERT_TRUE(plan.ImportDive(Write("cut.ccd", cut)));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"cut.ccd seems to be cut short: it does not end as a saved dive "
                                                     "ends.\n\nThe settings it lacks keep the values of a new dive; "
                                                     "check them before you dive."});
  EXPECT_EQ(Dive(1).GetGfLow(), 35);
  EXPECT_EQ(Dive(1).GetSurfaceInterval(), 0);
  // Without its last line end a dive file is cut short too; whole, it opens without a word.
  userInterface.questions.clear();
  ASSERT_TRUE(plan.ImportDive(Write("unended.ccd", text.substr(0, text.size() - 2))));
  EXPECT_EQ(MessageTexts().size(), 1u);
  userInterface.questions.clear();
  ASSERT_TRUE(plan.ImportDive(whole));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

TEST_F(PlanFilesTest, ImportMakesTheThirtiethDiveButNotAThirtyFirst) {
  TheDebugLog().SetDebugLevel(4);
  while (plan.GetDiveCount() < 29) ASSERT_TRUE(plan.AddDivePlan());
  const std::string path =
      Write("dive.ccd", "Dive\r\n" + WholeDiveText({"020~Last"}, {"100~600~1500.00~0~21.00~0.00~0.70~0~0"}));
  TakePosted();
  ASSERT_TRUE(plan.ImportDive(path));
  EXPECT_EQ(plan.GetDiveCount(), 30);
  EXPECT_EQ(plan.GetDiveName(29), "Last");
  EXPECT_EQ(TakePosted(), (Posts{{WMU_PLAN_LOADED, 29, 0}}));

  EXPECT_FALSE(plan.ImportDive(path));
  EXPECT_EQ(plan.GetDiveCount(), 30);
  EXPECT_TRUE(userInterface.questions.empty());
  EXPECT_TRUE(TakePosted().empty());
  EXPECT_FALSE(plan.m_loadInProgress);
  EXPECT_NE(LogText().find("CPlanGroup::ImportDive() Failed to add dive plan - m_loadInProgress set False\n"),
            std::string::npos);
}

TEST_F(PlanFilesTest, AReadOnlyPlanOrDiveFileIsNotReplaced) {
  for (const std::string name : {"plan.ccp", "dive.ccd"}) {
    SCOPED_TRACE(name);
    const std::string path = Write(name, "Dive Plan\r\n001~1\r\n");
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    plan.RenameDive(0, "Changed");
    userInterface.questions.clear();
    EXPECT_FALSE(name == "plan.ccp" ? plan.SavePlanGroup(path) : plan.ExportDive(path, 0));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{path + " is read-only.\n\nThe file has not been changed."});
    EXPECT_EQ(ReadFileText(path), "Dive Plan\r\n001~1\r\n");
    EXPECT_TRUE(plan.m_modified);
  }
}

TEST_F(PlanFilesTest, APlanCutAtAnyByteOpensWithWhatItHoldsAndSaysWhenItWasCutShort) {
  BuildThreeDives();
  const std::string whole = PathOf("whole.ccp");
  ASSERT_TRUE(plan.SavePlanGroup(whole));
  const std::string text = ReadFileText(whole);
  const std::string cutPath = PathOf("cut.ccp");
  const std::string cutShortStart = cutPath + " seems to be cut short: it does not end as a saved plan ends.\n\n";
  for (std::size_t size = 0; size <= text.size(); ++size) {
    const std::string cut = text.substr(0, size);
    SCOPED_TRACE(testing::Message() << "cut at " << size << ": ..." << cut.substr(size > 40 ? size - 40 : 0));
    // Worked out from the file alone: its lines, and whether the last dive reached record 060, the
    // last that every saved dive holds.
    int dives = 0;
    bool lastDiveWhole = true;
    std::size_t lineStart = 0;
    while (lineStart < cut.size()) {
      std::size_t lineEnd = cut.find('\n', lineStart);
      const bool ended = lineEnd != std::string::npos;
      if (!ended) lineEnd = cut.size();
      std::string line = cut.substr(lineStart, lineEnd - lineStart);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line == "Dive") {
        ++dives;
        lastDiveWhole = false;
      } else if (ended && line.rfind("060~", 0) == 0) {
        lastDiveWhole = true;
      }
      lineStart = lineEnd + 1;
    }
    const bool refused = size < std::string("Dive Plan").size();  // a line end may follow it or not
    // A saved plan always holds a dive: one without is cut short too.
    const bool cutShort = !refused && (cut.back() != '\n' || !lastDiveWhole || dives == 0);

    userInterface.questions.clear();
    ASSERT_EQ(plan.LoadPlanGroup(Write("cut.ccp", cut)), !refused);
    if (refused) {
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{NotAPlanFile("cut.ccp")});
      ExpectOneNewDive(plan);
    } else if (cutShort) {
      // A value cut within its record may be told as well, as what is used instead.
      const std::vector<std::string> told = MessageTexts();
      ASSERT_FALSE(told.empty());
      EXPECT_EQ(told[0], cutShortStart + (dives == 1 ? "1 dive has been read."
                                                     : std::to_string(dives) + " dives have been read."));
      EXPECT_LE(told.size(), 2u);
      if (told.size() == 2) {
        EXPECT_EQ(told[1].rfind("Some values in cut.ccp cannot be used", 0), 0u);
      }
    } else {
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    }
    if (!refused) {
      EXPECT_EQ(plan.GetDiveCount(), std::max(dives, 1));
      EXPECT_FALSE(plan.m_modified);
      EXPECT_FALSE(plan.m_loadInProgress);
    }
  }
  // The whole file opens without a word, as do both cuts that leave whole dives.
  userInterface.questions.clear();
  ASSERT_TRUE(plan.LoadPlanGroup(whole));
  EXPECT_TRUE(userInterface.questions.empty());
}

// A saved plan always holds a dive, so a plan without one lost its dives to a cut: it is told as
// any cut is, with the header that was read, and is not taken for a new plan of one dive.
TEST_F(PlanFilesTest, APlanCutAfterAnyOfItsHeaderLinesIsToldAsCutShort) {
  TheDebugLog().SetDebugLevel(4);  // loading is logged from level 4
  BuildThreeDives();
  const std::string whole = PathOf("whole.ccp");
  ASSERT_TRUE(plan.SavePlanGroup(whole));
  const std::string text = ReadFileText(whole);
  plan.SetSurfaceIntervalMethod(0);  // the cuts that hold record 001 set it again
  const std::string headerLines[] = {"Dive Plan\r\n", "001~1\r\n", "002~0\r\n", "003~232.00\r\n", "004~25.50\r\n"};
  std::string cut;
  for (const std::string& line : headerLines) {
    cut += line;
    SCOPED_TRACE(cut);
    ASSERT_EQ(text.rfind(cut + (line == headerLines[4] ? "Dive\r\n" : ""), 0), 0u);
    userInterface.questions.clear();
    const std::string path = Write("cut.ccp", cut);
    ASSERT_TRUE(plan.LoadPlanGroup(path));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{path + " seems to be cut short: it does not end as a saved plan "
                                                              "ends.\n\n0 dives have been read."});
    ASSERT_EQ(plan.GetDiveCount(), 1);
    EXPECT_EQ(plan.GetDiveName(0), "");
    EXPECT_EQ(plan.GetSurfaceIntervalMethod(), cut.size() > headerLines[0].size() ? 1 : 0);
    EXPECT_FALSE(plan.m_modified);
    EXPECT_FALSE(plan.m_loadInProgress);
  }
  EXPECT_NE(LogText().find("File " + PathOf("cut.ccp") + " seems to be cut short - 0 dives read\n"), std::string::npos);
}

TEST_F(PlanFilesTest, AHandWrittenPlanWithSomeRecordsInAnyDiveIsWholeAndKeepsTheDefaultsOfTheRest) {
  // The first dive holds only a name, the second a later record and a point without the records
  // a save writes before them.
  const std::string firstDives =
      "Dive Plan\n001~1\nDive\n020~Only a name\nDive\n023~70.00\n100~600~3000.00~0~21.00~0.00~0.00~0~0\n";
  struct Case {
    const char* lastDive;
    bool cutShort;
  };
  const Case cases[] = {
      {"Dive\n020~Third\n023~70.00\n", false},  // record 023 without 021 and 022
      {"Dive\n021~1013.00\n020~Third\n", false},  // not in the order a save writes
      {"Dive\n100~600~3000.00~0~21.00~0.00~0.00~0~0\n", false},
      {"Dive\n020~Third\n021~1013.00\n100~600~3000.00~0~21.00~0.00~0.00~0~0\n", false},
      {"Dive\n020~Third\n021~1013.00\n099~1\n", false},  // a key no save writes
      {"Dive\n020~Third\n020~Third\n", false},
      // What cuts of a saved dive leave: after its record 021, after its "Dive" line, and inside
      // a record.
      {"Dive\n020~Third\n021~1013.00\n", true},
      {"Dive\n", true},
      {"Dive\n020~Third\n021~10", true},
  };
  // Each setting a dive lacks is told, but not those a cut took from the last dive: the cut is.
  const auto timesLogged = [](const std::string& line) {
    const std::string log = LogText();
    std::size_t times = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++times;
    return times;
  };
  const std::string lastGfLow = "Dive 3, GF low: the file holds no value; 20% is used.\n";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.lastDive);
    userInterface.questions.clear();
    const std::string path = Write("hand.ccp", firstDives + test.lastDive);
    const std::size_t loggedBefore = timesLogged(lastGfLow);
    ASSERT_TRUE(plan.LoadPlanGroup(path));
    const std::vector<std::string> told = MessageTexts();
    ASSERT_EQ(told.size(), test.cutShort ? 2u : 1u);
    if (test.cutShort) {
      EXPECT_EQ(told[0],
                path + " seems to be cut short: it does not end as a saved plan ends.\n\n3 dives have been read.");
    }
    EXPECT_EQ(told.back().rfind("Some values in hand.ccp cannot be used as the file holds them:\n\n"
                                "Dive 1, Surface pressure: the file holds no value; 1000 mbar is used.\n",
                                0),
              0u);
    EXPECT_EQ(timesLogged(lastGfLow) - loggedBefore, test.cutShort ? 0u : 1u);
    ASSERT_EQ(plan.GetDiveCount(), 3);
    EXPECT_EQ(plan.GetSurfaceIntervalMethod(), 1);
    EXPECT_EQ(plan.GetDiveName(0), "Only a name");
    EXPECT_EQ(plan.GetDiveName(1), "");
    // What the files leave out keeps the settings a new dive has.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Dive(i).GetGfLow(), 20) << i;
      EXPECT_EQ(Dive(i).GetBailoutGfHigh(), 100) << i;
    }
    EXPECT_EQ(Dive(0).GetGfHigh(), 80);
    EXPECT_EQ(Dive(1).GetGfHigh(), 70);
    EXPECT_EQ(Dive(1).GetUserPlanPointCount(), 1);
    EXPECT_FALSE(plan.m_modified);
  }
  // Its name met again in a dive is told: a "Dive" line may have been lost.
  EXPECT_NE(LogText().find("Dive 3, Line 10: \"020~Third\" repeats a record of this dive"), std::string::npos);
  // One whole dive of a single record.
  userInterface.questions.clear();
  ASSERT_TRUE(plan.LoadPlanGroup(Write("one.ccp", "Dive Plan\nDive\n022~40.00\n")));
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(Dive(0).GetGfLow(), 40);
}
