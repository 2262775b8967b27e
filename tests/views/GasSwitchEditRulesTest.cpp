// What the gas-switch editor allows for the depth in its field, and the row it leaves.
#include <gtest/gtest.h>

#include "views/core/GasSwitchEditRules.h"

namespace {

TEST(GasSwitchEditRules, TheSurfaceRowStaysAndTakenDepthsAreRefused) {
  // Editing the first descent row at 0 m: Delete stays off and Update works only at 0 m.
  const GasSwitchEditRules surfaceRow(true, 0, {0, 30, 50});
  EXPECT_FALSE(surfaceRow.CanDelete());
  EXPECT_TRUE(surfaceRow.CanUpdate(0));
  EXPECT_FALSE(surfaceRow.CanUpdate(10));
  EXPECT_TRUE(surfaceRow.CanAdd(10));
  EXPECT_FALSE(surfaceRow.CanAdd(0));

  // Moving the 30 m row to a depth another row uses disables Add and Update.
  const GasSwitchEditRules deepRow(true, 30, {0, 30, 50});
  EXPECT_FALSE(deepRow.CanAdd(50));
  EXPECT_FALSE(deepRow.CanUpdate(50));
  EXPECT_TRUE(deepRow.CanUpdate(30));
  EXPECT_TRUE(deepRow.CanUpdate(40));
  EXPECT_TRUE(deepRow.CanDelete());
  // The only descent row cannot go; the only ascent row can.
  EXPECT_FALSE(GasSwitchEditRules(true, 30, {30}).CanDelete());
  EXPECT_TRUE(GasSwitchEditRules(false, 6, {6}).CanDelete());
  EXPECT_FALSE(GasSwitchEditRules(false, -1, {}).CanDelete());

  // Twelve rows: no Add at any depth. Without a row (-1) Update is offered for a free depth;
  // the generator then ignores it.
  const GasSwitchEditRules full(false, -1, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36});
  EXPECT_FALSE(full.CanAdd(40));
  EXPECT_TRUE(full.CanUpdate(40));
  EXPECT_FALSE(full.CanUpdate(36));

  // Rows in feet are shown to the nearest foot.
  EXPECT_EQ(EditorDepth(30.705, UnitSystem::kImperial), 100);
  EXPECT_EQ(EditorDepth(6, UnitSystem::kImperial), 20);
  EXPECT_EQ(EditorDepth(6.5, UnitSystem::kMetric), 6.5);
}


// A row edited: what the fields read as they did when the editor opened keeps the row's own
// value, though the editor shows it rounded (21.13 m as 21, in feet 69; 18.5/45 as 18/45; a
// set-point of 1.234 as 1.23); what changed takes what was typed.
TEST(GasSwitchEditRules, AnEditedRowKeepsEveryValueLeftAloneAndTakesTheOnesTyped) {
  CGasSwitch row;
  row.Set(21.13, 18.5, 45, true, 1.234, true);
  const GasSwitchFields opened{21, true, 18, 45, 1.23};
  struct Case {
    const char* change;
    UnitSystem units;
    GasSwitchFields read;
    double depthMetres, oxygen, helium;
    bool closedCircuit;
    double setPointBar;
  };
  const Case cases[] = {
      {"nothing", UnitSystem::kMetric, opened, 21.13, 18.5, 45, true, 1.234},
      {"the gas", UnitSystem::kMetric, {21, true, 21, 35, 1.23}, 21.13, 21, 35, true, 1.234},
      {"the depth", UnitSystem::kMetric, {24, true, 18, 45, 1.23}, 24, 18.5, 45, true, 1.234},
      {"the set-point", UnitSystem::kMetric, {21, true, 18, 45, 1.3}, 21.13, 18.5, 45, true, 1.3},
      // Open circuit holds no set-point; the row keeps its own, unused.
      {"the circuit", UnitSystem::kMetric, {21, false, 18, 45, 0}, 21.13, 18.5, 45, false, 0},
      {"the gas in feet", UnitSystem::kImperial, {69, true, 50, 0, 1.23}, 21.13, 50, 0, true, 1.234},
      // 70 ft of 0.30705 m.
      {"the depth in feet", UnitSystem::kImperial, {70, true, 18, 45, 1.23}, 21.4935, 18.5, 45, true, 1.234},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const GasSwitchFields shownAtOpening = c.units == UnitSystem::kMetric ? opened : GasSwitchFields{69, true, 18, 45, 1.23};
    const CGasSwitch edited = EditedRow(row, shownAtOpening, c.read, c.units);
    EXPECT_DOUBLE_EQ(edited.GetDepth(), c.depthMetres);
    EXPECT_EQ(edited.GetOxygen(), c.oxygen);
    EXPECT_EQ(edited.GetHelium(), c.helium);
    EXPECT_EQ(edited.IsClosedCircuit(), c.closedCircuit);
    EXPECT_EQ(edited.GetSetPoint(), c.setPointBar);
  }
}

}  // namespace
