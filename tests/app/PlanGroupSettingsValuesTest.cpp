// What OK on Dive Plan Settings stores in the plan, without the window: an untouched dialog
// changes nothing and leaves the plan unmarked, a changed value is stored alone, and a number
// left as its field shows it (rounded, or in psi) keeps the plan's exact value.
#include <gtest/gtest.h>

#include "app/core/PlanGroupSettingsValues.h"
#include "engine/PlanGroup.h"
#include "tests/support/TempFolders.h"

namespace {

using app::PlanGroupSettingsNumbers;
constexpr UnitSystem kMetric = UnitSystem::kMetric;
constexpr UnitSystem kImperial = UnitSystem::kImperial;

}  // namespace

TEST(PlanGroupSettingsValues, OkStoresWhatTheDiverChangedAndKeepsTheExactValuesLeftAlone) {
  TempFolders folders;
  // The plan: Buhlmann intervals, custom values, 207.3 bar and a 33.33 % reserve. Its fields show
  // 207 bar or 3007 psi (207.3 x 14.50377 = 3006.6) and 33.3 %.
  struct Case {
    const char* what;
    UnitSystem units;
    PlanGroupSettingsNumbers read;
    int surfaceIntervalMethod;
    int algorithm;
    double cylinderBar;
    double reservePercent;
    bool stored;
  };
  const Case cases[] = {
      {"untouched", kMetric, {207, 33.3}, 1, 2, 207.3, 33.33, false},
      {"untouched in psi", kImperial, {3007, 33.3}, 1, 2, 207.3, 33.33, false},
      {"reserve typed, psi left", kImperial, {3007, 25}, 1, 2, 207.3, 25, true},
      // 3000 psi x 0.06894757 = 206.84271 bar.
      {"pressure typed in psi", kImperial, {3000, 33.3}, 1, 2, 3000 * 0.06894757, 33.33, true},
      {"pressure typed", kMetric, {210, 33.3}, 1, 2, 210, 33.33, true},
      // Typed beyond the fields' ranges (150 to 250 bar, 2200 to 3675 psi, 10 to 50 %), confirmed
      // with Enter before the field was left.
      {"pressure beyond range", kMetric, {300, 33.3}, 1, 2, 250, 33.33, true},
      {"psi below range", kImperial, {1000, 33.3}, 1, 2, 2200 * 0.06894757, 33.33, true},
      {"reserve below range", kMetric, {207, 5}, 1, 2, 207.3, 10, true},
      {"delayed desaturation chosen", kImperial, {3007, 33.3}, 0, 2, 207.3, 33.33, true},
      {"ZH-L16C chosen", kMetric, {207, 33.3}, 1, 1, 207.3, 33.33, true},
  };
  for (const Case& each : cases) {
    CPlanGroup plan;
    plan.SetSurfaceIntervalMethod(1);
    plan.SetAlgorithm(2);
    plan.SetCylinderWorkingPressure(207.3);
    plan.SetGasReserve(33.33);
    plan.ClearModified();
    app::PlanGroupSettingsValues chosen = app::PlanGroupSettingsOf(plan);
    chosen.surfaceIntervalMethod = each.surfaceIntervalMethod;
    chosen.algorithm = each.algorithm;
    const PlanGroupSettingsNumbers shown = each.units == kImperial ? PlanGroupSettingsNumbers{3007, 33.3}
                                                                   : PlanGroupSettingsNumbers{207, 33.3};
    const bool stored = app::ApplyPlanGroupSettings(
        app::ConfirmedPlanGroupSettings(chosen, shown, each.read, each.units), plan);
    EXPECT_EQ(stored, each.stored) << each.what;
    EXPECT_EQ(plan.m_modified, each.stored) << each.what;
    EXPECT_EQ(plan.GetSurfaceIntervalMethod(), each.surfaceIntervalMethod) << each.what;
    EXPECT_EQ(plan.GetAlgorithm(), each.algorithm) << each.what;
    EXPECT_EQ(plan.GetCylinderWorkingPressure(), each.cylinderBar) << each.what;
    EXPECT_EQ(plan.GetGasReserve(), each.reservePercent) << each.what;
  }
}
