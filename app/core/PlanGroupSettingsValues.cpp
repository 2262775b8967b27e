#include "app/core/PlanGroupSettingsValues.h"

#include "engine/PlanGroup.h"
#include "engine/Zhl16Coefficients.h"

namespace app {

PlanGroupSettingsValues PlanGroupSettingsOf(const CPlanGroup& plan) {
  return {plan.GetSurfaceIntervalMethod(), plan.GetAlgorithm(), plan.GetCylinderWorkingPressure(), plan.GetGasReserve(),
          plan.IsUseMaxPigtForGf()};
}

bool ApplyPlanGroupSettings(const PlanGroupSettingsValues& values, CPlanGroup& plan) {
  if (values == PlanGroupSettingsOf(plan)) return false;
  plan.SetAlgorithm(values.algorithm);
  plan.SetSurfaceIntervalMethod(values.surfaceIntervalMethod);
  plan.SetCylinderWorkingPressure(values.cylinderWorkingPressureBar);
  plan.SetGasReserve(values.gasReservePercent);
  plan.SetUseMaxPigtForGf(values.useMaxPigtForGf);
  return true;
}

int OfferedAlgorithm(int algorithm) { return algorithm == kZhl16A ? kZhl16C : algorithm; }

}  // namespace app
