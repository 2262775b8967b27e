#pragma once
// The settings of the whole plan that Dive > Dive Plan Settings edits, as the plan group holds
// them, and how a confirmed dialog gives them back to the plan: a value is stored only when it
// differs, so that OK on an untouched dialog leaves the plan exactly as it was.
class CPlanGroup;

namespace app {

struct PlanGroupSettingsValues {
  int surfaceIntervalMethod = 0;  // 0 delayed surface desaturation, 1 Buhlmann
  int algorithm = 1;              // 0 ZH-L16A, 1 ZH-L16C, 2 custom
  double cylinderWorkingPressureBar = 0;
  double gasReservePercent = 0;
  bool useMaxPigtForGf = false;

  bool operator==(const PlanGroupSettingsValues&) const = default;
};

PlanGroupSettingsValues PlanGroupSettingsOf(const CPlanGroup& plan);
// Stores the values in the plan when any differs from the plan's; false, with nothing touched,
// when the plan holds them all already.
bool ApplyPlanGroupSettings(const PlanGroupSettingsValues& values, CPlanGroup& plan);
// The algorithm the dialog offers for the plan's: ZH-L16A is no choice and shows as ZH-L16C,
// as start-up makes a stored ZH-L16A default ZH-L16C.
int OfferedAlgorithm(int algorithm);

}  // namespace app
