#pragma once
// The settings of the whole plan that Dive > Dive Plan Settings edits, as the plan group holds
// them, and how a confirmed dialog gives them back to the plan: a number left as shown keeps the
// plan's exact value, and the values are stored only when one differs, so that OK on an untouched
// dialog leaves the plan exactly as it was.
#include "engine/Gas.h"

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

// The dialog's two numbers as their fields read them, in the units shown (bar or psi, percent).
struct PlanGroupSettingsNumbers {
  double cylinderWorkingPressure = 0;
  double gasReservePercent = 0;
};

PlanGroupSettingsValues PlanGroupSettingsOf(const CPlanGroup& plan);
// The values of the confirmed dialog: given, with the choices as made and the numbers it was
// given; each number whose field reads as shown keeps its exact value, each other one takes what
// its field reads (ChosenSettingValue).
PlanGroupSettingsValues ConfirmedPlanGroupSettings(const PlanGroupSettingsValues& given,
                                                   const PlanGroupSettingsNumbers& shown,
                                                   const PlanGroupSettingsNumbers& read, UnitSystem units);
// Stores the values in the plan and marks it modified when any differs from the plan's; false,
// with nothing touched, when the plan holds them all already.
bool ApplyPlanGroupSettings(const PlanGroupSettingsValues& values, CPlanGroup& plan);
// The algorithm the dialog offers for the plan's: ZH-L16A is no choice and shows as ZH-L16C,
// as start-up makes a stored ZH-L16A default ZH-L16C.
int OfferedAlgorithm(int algorithm);

}  // namespace app
