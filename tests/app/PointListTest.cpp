// How the dive page lists the points of a dive: the texts of its cells, when a list taken again
// differs from the one shown, and which rows its columns are measured by.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/PointList.h"
#include "tests/engine/DiveTestSupport.h"

namespace {

constexpr UnitSystem kMetric = UnitSystem::kMetric;

class PointListTest : public DiveTest {};

std::vector<std::string> Cells(const app::PointList& list, int row) {
  std::vector<std::string> cells;
  for (std::size_t column = 0; column < list.Columns().size(); ++column) cells.push_back(list.CellText(row, column));
  return cells;
}

std::vector<std::string> Headers(const app::PointList& list) {
  std::vector<std::string> headers;
  for (const app::PointListColumn& column : list.Columns()) headers.push_back(column.header);
  return headers;
}

bool Holds(const std::vector<int>& rows, int row) { return std::ranges::find(rows, row) != rows.end(); }

}  // namespace

TEST_F(PointListTest, TheListShowsDepthDurationAndPpo2InTheUnitsOfThePoints) {
  CDivePlan dive = MadeDive();
  dive.SetSurfacePressure(1013);
  AddUserPoint(dive, 0, 0);
  AddUserPoint(dive, 30, 1200);
  app::PointList list(dive, kMetric);
  EXPECT_EQ(Headers(list), (std::vector<std::string>{"Segment", "Depth (m)", "Duration (mins)", "CC OC", "Gas Mix", "PPO2"}));
  ASSERT_EQ(list.RowCount(), 2);
  // Air at 30 m under 1013 mbar: 4.013 bar x 21 % = 0.843 bar.
  EXPECT_EQ(Cells(list, 1), (std::vector<std::string>{"02", "30     ", "20        ", "OC", "Gas - Air  ", " 0.84"}));
  EXPECT_EQ(list.RowData(1), app::kOrdinaryRow);
  EXPECT_EQ(list.CellText(2, 0), "");
  EXPECT_EQ(list.CellText(1, 6), "");
  // 30 m is 97.7 ft, listed as 98.
  EXPECT_EQ(app::PointList(dive, UnitSystem::kImperial).CellText(1, 1), "98     ");

  // A point of 90 s and a closed-circuit no-clear-surface point.
  AddUserPoint(dive, 20, 90, 18, 45, true, 1.3, true);
  list = app::PointList(dive, kMetric);
  EXPECT_EQ(list.Columns()[2].header, "NCS");
  EXPECT_EQ(list.Columns()[3].header, "Duration (mm:ss)");
  EXPECT_EQ(Cells(list, 2), (std::vector<std::string>{"03", "20     ", "NCS", "1:30        ", "CC", "Dil - 18/45  ", " 1.30"}));
  EXPECT_EQ(list.CellText(1, 3), "20:00        ");
}

// A value of its file that did not read, or a mix that is no gas, is listed as such, never as 0
// or as the number of another value; the point's other cells show what they hold.
TEST_F(PointListTest, AValueThatIsNoUsableNumberIsListedAsInvalid) {
  CDivePlan dive = MadeDive();
  dive.SetSurfacePressure(1000);
  AddUserPoint(dive, 0, 0);
  ASSERT_TRUE(dive.AddPointFromRecord("100~600~nan~0~18.00~45.00~0.70~0~0"));       // depth
  ASSERT_TRUE(dive.AddPointFromRecord("100~ten~3000.00~0~18.00~45.00~0.70~0~0"));   // duration
  ASSERT_TRUE(dive.AddPointFromRecord("100~600~3000.00~0~18.00~-inf~0.70~0~0"));    // helium
  ASSERT_TRUE(dive.AddPointFromRecord("100~600~3000.00~1~10.00~50.00~~0~0"));       // set-point
  ASSERT_TRUE(dive.AddPointFromRecord("100~600~3000.00~x~21.00~0.00~1.30~0~0"));    // circuit
  ASSERT_TRUE(dive.AddPointFromRecord("100~600~3000.00~0~1.00~99.50~0.70~0~0"));    // numbers, but no gas
  const app::PointList list(dive, kMetric);
  ASSERT_EQ(Headers(list), (std::vector<std::string>{"Segment", "Depth (m)", "Duration (mins)", "CC OC", "Gas Mix", "PPO2"}));
  // Open circuit, trimix 18/45 at 30 m under 1000 mbar: 4.000 bar x 18 % = 0.72 bar.
  EXPECT_EQ(Cells(list, 1), (std::vector<std::string>{"02", "Invalid", "10        ", "OC", "Gas - 18/45  ", "Invalid"}));
  EXPECT_EQ(Cells(list, 2), (std::vector<std::string>{"03", "30     ", "Invalid", "OC", "Gas - 18/45  ", " 0.72"}));
  EXPECT_EQ(Cells(list, 3), (std::vector<std::string>{"04", "30     ", "10        ", "OC", "Invalid", "Invalid"}));
  EXPECT_EQ(Cells(list, 4), (std::vector<std::string>{"05", "30     ", "10        ", "CC", "Dil - 10/50  ", "Invalid"}));
  EXPECT_EQ(Cells(list, 5), (std::vector<std::string>{"06", "30     ", "10        ", "Invalid", "Invalid", "Invalid"}));
  EXPECT_EQ(Cells(list, 6), (std::vector<std::string>{"07", "30     ", "10        ", "OC", "Invalid", "Invalid"}));
  // The same damage read twice is the same list, so that the page is not filled again for it.
  EXPECT_TRUE(list == app::PointList(dive, kMetric));
}

// A list taken again after a calculation equals the one shown unless something it shows changed;
// however long the dive, its columns are measured by a few rows, among them those that hold the
// widest text of each column wherever they lie.
TEST_F(PointListTest, IsTakenAgainEqualUntilWhatItShowsChangesAndIsMeasuredByItsWidestRows) {
  CDivePlan dive = MadeDive();
  constexpr int kRows = 3000;
  for (int row = 0; row < kRows; ++row) {
    if (row == 777) AddUserPoint(dive, 15, 5400);                     // 90 minutes: the longest
    else if (row == 1234) AddUserPoint(dive, 45, 60);                 // the deepest
    else if (row == 2222) AddUserPoint(dive, 15, 60, 21, 0, true, 1.45);  // set-point 1.45: the highest PPO2
    else if (row == 2500) AddUserPoint(dive, 15, 60, 44, 0);          // the only EAN44
    else if (row == 2600) AddUserPoint(dive, 15, 60, 21, 0, false, 0.7, true);
    else AddUserPoint(dive, 15, 60);
  }
  const app::PointList list(dive, kMetric);
  ASSERT_EQ(list.RowCount(), kRows);
  EXPECT_EQ(list.CellText(kRows - 1, 0), "3000");
  EXPECT_EQ(list.CellText(1234, 1), "45     ");
  EXPECT_EQ(list.CellText(2222, 6), " 1.45");  // air at 45 m is only 5.5 bar x 21 % = 1.16
  const std::vector<int> widest = list.WidestRows();
  EXPECT_TRUE(std::ranges::is_sorted(widest));
  for (int row : {kRows - 1, 777, 1234, 2222, 2500, 2600, 0}) EXPECT_TRUE(Holds(widest, row)) << row;
  EXPECT_LE(widest.size(), 8u);

  EXPECT_EQ(app::PointList(dive, kMetric), list);
  EXPECT_NE(app::PointList(dive, UnitSystem::kImperial), list);
  dive.SetSurfacePressure(1013);  // every open-circuit point breathes at another PPO2
  EXPECT_NE(app::PointList(dive, kMetric), list);
  EXPECT_NE(app::PointList(), app::PointList(MadeDive(), kMetric));  // an empty dive still has its columns

  // Forty-one gases: only the sixteen longest names are measured, not the short "Gas - 10/70" in
  // the middle, and the rows stay few.
  CDivePlan gases = MadeDive();
  for (int oxygen = 22; oxygen < 62; ++oxygen) {
    if (oxygen == 42) AddUserPoint(gases, 3, 60, 10, 70);
    AddUserPoint(gases, 3, 60, oxygen, 0);
  }
  const app::PointList manyGases(gases, kMetric);
  ASSERT_EQ(manyGases.CellText(20, 4), "Gas - 10/70  ");
  ASSERT_EQ(manyGases.CellText(21, 4), "Gas - 42% Nitrox  ");
  const std::vector<int> fewRows = manyGases.WidestRows();
  EXPECT_FALSE(Holds(fewRows, 20));
  EXPECT_TRUE(Holds(fewRows, 0));   // the first of the deepest and of the longest
  EXPECT_TRUE(Holds(fewRows, 40));  // the last, of the highest PPO2
  EXPECT_GE(fewRows.size(), 16u);
  EXPECT_LE(fewRows.size(), 2u + 16u);
}
