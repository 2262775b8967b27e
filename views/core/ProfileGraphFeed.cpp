/*
 * Fills a GraphModel with a CDivePlan's profile. SetUpProfileGraph fixes the ranges, cursors and
 * axes, and SetProfileGraphLabels refreshes the titles and units. FeedProfileGraph removes every
 * data set and sets the banner flags from the dive. It then adds the step sets (ceiling, warning
 * bar) when steps were computed, and the point sets (no-clear-surface legs, gas switches, logged
 * ceiling, depth) when the calculation did not fail, before auto-ranging. Depths are taken in
 * metres and multiplied by a scale of 1 or kFeetPerMetre, and each AddDataSet is followed by the
 * name, colour and points meant for that set.
 */
#include "views/core/ProfileGraphFeed.h"

#include <algorithm>

#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace views {
namespace {

constexpr int kMostCeilingPoints = 1000;
constexpr int kNoClearSurfaceLineWidth = 5;

bool Imperial(UnitSystem units) { return units == UnitSystem::kImperial; }
std::string UnitName(UnitSystem units) { return Imperial(units) ? "ft" : "m"; }

std::string TimeAxisLabel() { return ResourceString(IDS_GRAPH_TIME) + " (mm:ss)"; }

// A change of gas between two built points: the mix, the circuit, or on closed circuit of a
// planned dive the set-point (a logged set-point varies all the time).
bool SwitchesGas(const CPlanPoint& point, const CPlanPoint& next, bool review) {
  if (!review) return !point.BreathesSameGasAs(next);
  // Percentages are compared exactly, so a logged change of 0.1 in oxygen already marks a switch.
  return point.closedCircuit != next.closedCircuit || point.oxygenPercent != next.oxygenPercent ||
         point.heliumPercent != next.heliumPercent;
}

void AddStepSets(GraphModel& graph, const CDivePlan& dive, double scale) {
  const int steps = dive.GetStepCount();
  // The stride is the step count divided by kMostCeilingPoints, rounded down and at least 1: 999
  // steps give stride 1 and 999 points, while 2500 steps give stride 2 and 1250 points.
  const int stride = std::max(1, steps / kMostCeilingPoints);
  graph.AddDataSet();
  graph.SetDataSetName("Ceiling");
  graph.SetDataSetColour(kCeilingColour);
  for (int step = 0; step < steps; step += stride) {
    graph.AddPoint(dive.GetStepTime(step), dive.GetStepCeiling(step) * scale);
  }
  // A review dive gets only the ceiling; its steps carry no warning bar.
  if (dive.IsReviewDive()) return;
  graph.AddDataSet();
  graph.SetDataSetLabel(kErrorBarLabel);
  graph.SetDataSetColour(kWarningBarColour);
  // Every step from 1 on is plotted without the stride, as 1 when warning-free and 0 otherwise;
  // step 0 gives no point.
  for (int step = 1; step < steps; ++step) graph.AddPoint(dive.GetStepTime(step), dive.IsStepWarningFree(step) ? 1 : 0);
}

void AddPointSets(GraphModel& graph, const CDivePlan& dive, double scale) {
  const int count = dive.GetPlanPlusPointCount();
  for (int i = 0; i < count; ++i) {
    const CPlanPoint& point = *dive.GetPlanPlusPoint(i);
    if (!point.noClearSurface) continue;
    graph.AddDataSet();
    graph.SetDataSetName("NCS");
    graph.SetDataSetLineWidth(kNoClearSurfaceLineWidth);
    graph.SetDataSetColour(kNoClearSurfaceColour);
    graph.AddPoint(point.startSec, point.GetDepth() * scale);
    graph.AddPoint(point.GetEndTime(), point.GetDepth() * scale);
  }
  // Only inner points are tested, each against the next. With 4 points, points 1 and 2 are checked
  // against 2 and 3, so the first point never marks a switch and the last has no next to compare
  // with.
  for (int i = 1; i + 1 < count; ++i) {
    const CPlanPoint& point = *dive.GetPlanPlusPoint(i);
    if (!SwitchesGas(point, *dive.GetPlanPlusPoint(i + 1), dive.IsReviewDive())) continue;
    graph.AddDataSet();
    graph.SetDataSetName("Gas Switch");
    graph.SetDataSetMarker(kMarkerCross);
    // The marker sits at the point's end time and depth, and the same position is added twice.
    graph.AddPoint(point.GetEndTime(), point.GetDepth() * scale);
    graph.AddPoint(point.GetEndTime(), point.GetDepth() * scale);
  }
  if (dive.IsReviewDive()) {
    graph.AddDataSet();
    graph.SetDataSetName("Logged Ceiling");
    graph.SetDataSetColour(kLoggedCeilingColour);
    // Logged ceilings, like the depth line below, are plotted at each built point's end time, one
    // point per built point.
    for (int i = 0; i < count; ++i) graph.AddPoint(dive.GetPlanPlusEndTime(i), dive.GetPlanPlusCeiling(i) * scale);
  }
  graph.AddDataSet();
  graph.SetDataSetName("Depth");
  graph.SetDataSetColour(kDepthColour);
  for (int i = 0; i < count; ++i) graph.AddPoint(dive.GetPlanPlusEndTime(i), dive.GetPlanPlusDepth(i) * scale);
}

}  // namespace

// The depth title here is IDS_GRAPH_DEPTH with a unit suffix appended, whereas
// SetProfileGraphLabels uses the per-unit strings IDS_GRAPH_DEPTH_FEET and IDS_GRAPH_DEPTH_METRES.
void SetUpProfileGraph(GraphModel& graph, UnitSystem units, bool grid) {
  graph.SetRangeLimits(0, 150, 0, 5);
  graph.SetAutoRangeSteps(150, 5);
  graph.SetRanges(0, 150, 0, 5);
  graph.pageMode = true;
  graph.arrowWhileZooming = true;
  graph.verticalCursor = true;
  graph.horizontalCursor = false;
  graph.SetAutoRangeX(true);
  graph.SetAutoRangeY(true);
  graph.SetXAxisTime(true);
  graph.SetInvertY(true);
  graph.SetShowGrid(grid);
  graph.SetXAxisLabel(TimeAxisLabel());
  graph.SetYAxisLabel(ResourceString(IDS_GRAPH_DEPTH) + (Imperial(units) ? " (ft)" : " (m)"));
  graph.SetUnits(UnitName(units));
  graph.SetShowXAxisLabel(true);
  graph.SetShowYAxisLabel(true);
}

void SetProfileGraphLabels(GraphModel& graph, UnitSystem units, bool hasDive) {
  graph.SetXAxisLabel(TimeAxisLabel());
  graph.SetYAxisLabel(ResourceString(Imperial(units) ? IDS_GRAPH_DEPTH_FEET : IDS_GRAPH_DEPTH_METRES));
  graph.SetUnits(UnitName(units));
  graph.SetDrawData(hasDive);
}

bool IsProfileReadable(const CDivePlan& dive) { return dive.IsReviewDive() || dive.IsCalculationCompleted(); }

void FeedProfileGraph(GraphModel& graph, const CDivePlan* dive, bool calculationPending, UnitSystem units) {
  // Sets are removed and auto-ranging is turned back on before the null check, so a call without a
  // dive leaves an empty graph with auto-ranging on.
  graph.RemoveAllDataSets();
  graph.SetAutoRangeX(true);
  graph.SetAutoRangeY(true);
  if (dive == nullptr) return;
  // The banner flags are set before any early return below, so they follow the dive even when
  // nothing is drawn.
  graph.recalculationRequired = calculationPending;
  graph.bailoutMode = dive->IsBailoutMode();
  graph.diveReview = dive->IsReviewDive();
  // A review dive shows the log as it is, calculated or not.
  graph.calculationFailed = !IsProfileReadable(*dive);
  // The steps of a calculation that failed end where it stopped: drawn, they would pass for a dive.
  const bool calculated = !graph.calculationFailed && dive->IsStepsComputed() && dive->GetStepCount() > 0;
  // Only a planned dive with drawable steps raises the warning box, and only when that dive is not
  // warning-free; a review dive never does.
  graph.warningBox = !dive->IsReviewDive() && calculated && !dive->IsWarningFree();
  // Returning here skips AutoRange as well as every data set, while the flags set above stay in
  // place.
  if (dive->GetPlanPlusPointCount() == 0 || (dive->IsBailoutMode() && !dive->IsBailoutPlanPresent())) return;
  const double scale = Imperial(units) ? kFeetPerMetre : 1;
  if (calculated) AddStepSets(graph, *dive, scale);
  // The profile of a calculation that failed was never planned through: drawn, it would pass
  // for a valid plan.
  if (!graph.calculationFailed) AddPointSets(graph, *dive, scale);
  // Runs after every set is added, so the ranges take in all of them.
  graph.AutoRange();
}

}  // namespace views
