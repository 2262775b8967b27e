/*
 * Copies the dialog's settings out of a CPlanGroup, merges a confirmed dialog's numbers with the
 * values it was given, and writes them back to the plan only when one changed.
 */
#include "app/core/PlanGroupSettingsValues.h"

#include "app/core/SettingFields.h"
#include "engine/PlanGroup.h"
#include "engine/Zhl16Coefficients.h"

namespace app {

PlanGroupSettingsValues PlanGroupSettingsOf(const CPlanGroup& plan) {
  return {plan.GetSurfaceIntervalMethod(), plan.GetAlgorithm(), plan.GetCylinderWorkingPressure(), plan.GetGasReserve(),
          plan.IsUseMaxPigtForGf()};
}

PlanGroupSettingsValues ConfirmedPlanGroupSettings(const PlanGroupSettingsValues& given,
                                                   const PlanGroupSettingsNumbers& shown,
                                                   const PlanGroupSettingsNumbers& read, UnitSystem units) {
  PlanGroupSettingsValues confirmed = given;
  confirmed.cylinderWorkingPressureBar =
      ChosenSettingValue(setting_fields::kCylinderPressure, units, given.cylinderWorkingPressureBar,
                         shown.cylinderWorkingPressure, read.cylinderWorkingPressure);
  confirmed.gasReservePercent = ChosenSettingValue(setting_fields::kGasReserve, units, given.gasReservePercent,
                                                   shown.gasReservePercent, read.gasReservePercent);
  return confirmed;
}

bool ApplyPlanGroupSettings(const PlanGroupSettingsValues& values, CPlanGroup& plan) {
  // The defaulted == compares the doubles exactly, so a number kept exact by
  // ConfirmedPlanGroupSettings matches, and nothing is stored or marked.
  if (values == PlanGroupSettingsOf(plan)) return false;
  plan.SetAlgorithm(values.algorithm);
  plan.SetSurfaceIntervalMethod(values.surfaceIntervalMethod);
  plan.SetCylinderWorkingPressure(values.cylinderWorkingPressureBar);
  plan.SetGasReserve(values.gasReservePercent);
  plan.SetUseMaxPigtForGf(values.useMaxPigtForGf);
  // The plan is marked modified only here, after every value has been set.
  plan.SetModified(true);
  return true;
}

// Every other algorithm, custom included, is offered as it is.
int OfferedAlgorithm(int algorithm) { return algorithm == kZhl16A ? kZhl16C : algorithm; }

}  // namespace app
