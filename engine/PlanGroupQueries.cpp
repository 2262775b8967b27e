// What the pages and the table generator read of a dive through the plan group.
#include "engine/PlanGroup.h"

// An index that names no dive answers true, as a bailout dive does.
bool CPlanGroup::IsBailoutDive(int index) const {
  const CDivePlan* dive = GetDivePlan(index);
  return !dive || dive->IsBailoutMode();
}

bool CPlanGroup::IsDiveCalculated(int index) const { return IsDiveIndex(index) && IsUpToDate(index); }

std::string CPlanGroup::GetDiveName(int index) const {
  const CDivePlan* dive = GetDivePlan(index);
  return dive ? dive->GetName() : std::string();
}

std::string CPlanGroup::GetDiveDepthText(int index) const {
  const CDivePlan* dive = GetDivePlan(index);
  return dive ? dive->FormatDepth() : std::string();
}

// Values come from the bailout settings when bailout is set, else from the normal ones; no dive at
// index gives false with the summary untouched.
bool CPlanGroup::GetDiveSummary(int index, bool bailout, DiveSummary& summary) const {
  const CDivePlan* dive = GetDivePlan(index);
  if (!dive) return false;
  summary.surfacePressureMbar = dive->GetSurfacePressure();
  summary.gfLowPercent = bailout ? dive->GetBailoutGfLow() : dive->GetGfLow();
  summary.gfHighPercent = bailout ? dive->GetBailoutGfHigh() : dive->GetGfHigh();
  summary.descentRateMetresPerMin = bailout ? dive->GetBailoutDescentRate() : dive->GetDescentRate();
  summary.ascentRateMetresPerMin = bailout ? dive->GetBailoutAscentRate() : dive->GetAscentRate();
  summary.lastStopMetres = bailout ? dive->GetBailoutLastStopDepth() : dive->GetLastStopDepth();
  return true;
}

// False, with switches untouched, when there is no dive, no chosen points or any unusable one;
// bailout chooses the plan-plus points, otherwise the user's.
bool CPlanGroup::GetGasSwitches(int index, GasSwitchTable& switches, bool bailout) const {
  const CDivePlan* dive = GetDivePlan(index);
  if (!dive) return false;
  const int count = bailout ? dive->GetPlanPlusPointCount() : dive->GetUserPlanPointCount();
  if (count == 0) return false;
  const auto pointAt = [&](int i) -> const CPlanPoint& {
    return bailout ? *dive->GetPlanPlusPoint(i) : *dive->GetUserPlanPoint(i);
  };
  // A point the calculation refuses gives no gas to plan with.
  for (int i = 0; i < count; ++i) {
    if (!dive->IsUsablePoint(pointAt(i))) return false;
  }
  // Every slot is reset first, so slots past the last one written hold no earlier switch.
  for (CGasSwitch& gasSwitch : switches) gasSwitch.Reset();
  std::size_t written = 0;
  const auto add = [&](const CPlanPoint& point, double depthMetres) {
    if (written == switches.size()) return;
    switches[written++].Set(depthMetres, point.oxygenPercent, point.heliumPercent, point.closedCircuit,
                            point.setPointBar, true);
  };
  const CPlanPoint& first = pointAt(0);
  // A first point at 30 m on air gives switches at 0 m and 30 m, both air, so that gas is breathed
  // from the surface.
  if (first.GetDepth() != 0) add(first, 0);
  add(first, first.GetDepth());
  for (int i = 1; i < count; ++i) {
    // After that, 20 m on air adds nothing and 6 m on 50% oxygen adds a switch at 6 m.
    if (!pointAt(i).BreathesSameGasAs(pointAt(i - 1))) add(pointAt(i), pointAt(i).GetDepth());
  }
  return true;
}
