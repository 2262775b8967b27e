// The two ambient pressures of a dive: the diver breathes at the dive's own surface pressure,
// which sets the oxygen and narcosis figures; the decompression model works from that surface
// less the "Deco Surface Offset". Worked out by hand unless a comment names the reference model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "tests/engine/DiveTestSupport.h"

namespace {

class BreathingPressureTest : public DiveTest {
 protected:
  CDivePlan DiveWithOffset(std::uint32_t offsetMbar, double gfLow = 20, double gfHigh = 80) {
    AppSettings().decoSurfaceOffsetMbar.Set(offsetMbar);
    return MadeDive(gfLow, gfHigh);
  }
};

}  // namespace

TEST_F(BreathingPressureTest, OxygenAtSixMetresForHalfAnHourWhateverTheOffset) {
  // Oxygen at 6 m below 1000 mbar is breathed at 1.60 bar. 1.6 bar has the 45 min limit, so 30 min
  // there add 30 / 45 = 66.7 % CNS and 30 x (1.1 / 0.5)^(5/6) OTU. The offset lowers only the
  // model's surface: at 1.57 bar the limit would be 67.5 min and the CNS 44.4 %.
  for (std::uint32_t offsetMbar : {30u, 0u}) {
    SCOPED_TRACE(offsetMbar);
    CDivePlan dive = DiveWithOffset(offsetMbar);
    dive.SetMaxPpo2(1.58);
    AddUserPoint(dive, 6, 2400, 100, 0);
    ASSERT_TRUE(Calculate(dive));
    EXPECT_NEAR(dive.GetStepPpo2(100), 1.60, 1e-12);
    EXPECT_NEAR(dive.GetStepPpo2(0), 0.21, 1e-12);  // air at the surface before the dive
    EXPECT_NEAR(dive.GetStepCns(1900) - dive.GetStepCns(100), 30.0 / 45, 1e-9);
    EXPECT_NEAR(dive.GetStepOtu(1900) - dive.GetStepOtu(100), 30 * std::pow(1.1 / 0.5, 5.0 / 6), 1e-9);
    // 1.60 bar is above a maximum of 1.58, which 1.57 bar was not: the step and its gas warn.
    EXPECT_EQ(dive.GetStepWarningFlags(100), 8);
    EXPECT_EQ(dive.GetStepWarningText(100), "PPO2 1.60#");
    ASSERT_EQ(dive.GetGasWarningCount(), 1);
    // The gas reaches 1.58 bar at (1.58 - 1.0) x 10 = 5.8 m.
    EXPECT_EQ(dive.GetGasWarningText(0), "Oxygen~High O2 1.58 @ > 6m");
  }
}

TEST_F(BreathingPressureTest, ClosedCircuitEadOnTheDivesSurfaceOpenCircuitOnOneBar) {
  // Air diluent at set-point 1.3 and 30 m below 1000 mbar: 3.0 + 1.0 - 1.3 = 2.7 bar of
  // nitrogen, EAD (2.7 / 0.79 - 1) x 10 = 24.18 m (23.80 m on the model's 0.97 bar), so a
  // maximum EAD of 24 m warns.
  CDivePlan closed = DiveWithOffset(30);
  closed.SetMaxEad(24);
  AddUserPoint(closed, 30, 1200, 21, 0, true, 1.3);
  ASSERT_TRUE(Calculate(closed));
  EXPECT_NEAR(closed.GetStepEad(1000), (2.7 / 0.79 - 1) * 10, 1e-9);
  EXPECT_NEAR(closed.GetStepEad(1000), 24.18, 0.005);
  EXPECT_EQ(closed.GetStepPpo2(1000), 1.3);
  EXPECT_EQ(closed.GetStepWarningFlags(1000), 1);
  // EAN32 at 30 m on open circuit: 4 x 0.68 bar of nitrogen against 1 bar, whatever the offset.
  for (std::uint32_t offsetMbar : {30u, 0u}) {
    CDivePlan open = DiveWithOffset(offsetMbar);
    AddUserPoint(open, 30, 1200, 32, 0);
    ASSERT_TRUE(Calculate(open));
    EXPECT_NEAR(open.GetStepEad(1000), (4 * 0.68 / 0.79 - 1) * 10, 1e-9) << offsetMbar;
  }
}

TEST_F(BreathingPressureTest, TheOffsetMovesOnlyTheDecompressionModel) {
  // Air at 40 m for 25 min, GF 30/70. A dive at 1000 mbar with the 30 mbar offset and one at
  // 970 mbar without an offset have the same model surface, so every stop, tension, ceiling and
  // gradient factor is the same to the last bit; only what the diver breathes differs. The stops
  // and the CNS are the independent reference model's (tests/reference: cases.py --golden, air40).
  CDivePlan offset = DiveWithOffset(30, 30, 70);
  AddUserPoint(offset, 40, 1500);
  ASSERT_TRUE(Calculate(offset));
  CDivePlan lower = DiveWithOffset(0, 30, 70);
  lower.SetSurfacePressure(970);
  AddUserPoint(lower, 40, 1500);
  ASSERT_TRUE(Calculate(lower));

  const std::vector<Leg> stops = {{kPointDeco, 18, 1633, 167},
                                  {kPointDeco, 15, 1818, 102},
                                  {kPointDeco, 12, 1938, 162},
                                  {kPointDeco, 9, 2118, 282},
                                  {kPointDeco, 6, 2418, 3822}};
  EXPECT_EQ(Stops(offset), stops);
  EXPECT_EQ(Legs(lower), Legs(offset));
  EXPECT_EQ(offset.GetLastStepTime(), 6275);
  ExpectClose(offset.GetFinalCns(), 0.10011610569462964);
  ASSERT_EQ(lower.GetStepCount(), offset.GetStepCount());
  for (int step = 0; step < offset.GetStepCount(); ++step) {
    ASSERT_EQ(lower.GetStepCeiling(step), offset.GetStepCeiling(step)) << step;
    ASSERT_EQ(lower.GetStepGradientFactor(step), offset.GetStepGradientFactor(step)) << step;
    ASSERT_EQ(lower.GetStepInspiredNitrogen(step), offset.GetStepInspiredNitrogen(step)) << step;
    for (int c : {0, 7, 15}) ASSERT_EQ(lower.GetStepTissueNitrogen(step, c), offset.GetStepTissueNitrogen(step, c));
  }
  // At the bottom: 5.0 x 0.21 bar below 1000 mbar, 4.97 x 0.21 below 970.
  EXPECT_NEAR(offset.GetStepPpo2(1000), 1.05, 1e-12);
  EXPECT_NEAR(lower.GetStepPpo2(1000), 4.97 * 0.21, 1e-12);
  EXPECT_GT(offset.GetFinalCns(), lower.GetFinalCns());
}
