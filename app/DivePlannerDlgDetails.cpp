/*
 * Fills the details window with the values of one step of a dive. OnViewDetails creates the window
 * once, or raises it, and then ShowCursorStepInDetails takes the active page's cursor time.
 * UpdateDetails uses that time in seconds as a step index, clamps it into the dive's steps, copies
 * that step through CopyStep into details_->values and redraws. Every entry point does nothing
 * while details_ is null.
 */
#include <algorithm>

#include "app/DivePlannerDlg.h"
#include "views/core/ProfileGraphFeed.h"

namespace app {
namespace {

// The dive's GF High at a step: on the bailout's ascent the larger of the dive's and the
// bailout's, as the calculation takes it.
double GfHighAt(const CDivePlan& dive, int step) {
  // For example, with the bailout starting at step 1200, a dive GF High of 80 and a bailout GF
  // High of 85, step 1500 gives 85 and step 600 gives 80.
  if (dive.IsBailoutMode() && step >= dive.GetBailoutStartStepIndex()) {
    return std::max(dive.GetGfHigh(), dive.GetBailoutGfHigh());
  }
  return dive.GetGfHigh();
}

void CopyStep(const CDivePlan& dive, int step, views::DetailsValues& values) {
  values.surfacePressureMbar = dive.GetSurfacePressure();
  values.decoSurfacePressureMbar = dive.GetModelSurfacePressure();
  values.depthMetres = dive.GetStepDepth(step);
  values.ceilingMetres = dive.GetStepCeiling(step);
  values.maxCeilingMetres = dive.GetStepMaxCeiling(step);
  values.pigtMbar = dive.GetStepPigt(step);
  values.maxPigtMbar = dive.GetStepMaxPigt(step);
  values.gradientFactor = dive.GetStepGradientFactor(step);
  values.gfHighPercent = GfHighAt(dive, step);
  values.closedCircuit = dive.IsStepClosedCircuit(step);
  values.oxygenPercent = dive.GetStepOxygen(step);
  values.heliumPercent = dive.GetStepHelium(step);
  values.ppo2Bar = dive.GetStepPpo2(step);
  values.inspiredNitrogenMbar = dive.GetStepInspiredNitrogen(step);
  values.inspiredHeliumMbar = dive.GetStepInspiredHelium(step);
  values.cns = dive.GetStepCns(step);
  values.otu = dive.GetStepOtu(step);
  // The tissue arrays hold one entry per compartment, indexed 0 to kCompartmentCount - 1.
  for (int c = 0; c < kCompartmentCount; ++c) {
    values.nitrogenMbar[static_cast<std::size_t>(c)] = dive.GetStepTissueNitrogen(step, c);
    values.heliumMbar[static_cast<std::size_t>(c)] = dive.GetStepTissueHelium(step, c);
  }
}

}  // namespace

void CDivePlannerDlg::OnViewDetails() {
  // Only one details window exists; a second View Details call brings the open one forward.
  if (details_) {
    details_->Raise();
  } else {
    details_ = new views::CDetails(this);
    // The coefficient set is given once at creation; OnDivePlanSettings sets it again when the
    // algorithm changes.
    details_->SetCoefficientSet(planGroup_.GetAlgorithm());
    details_->Show();
  }
  ShowCursorStepInDetails();
}

void CDivePlannerDlg::UpdateDetails(int step, int diveIndex) {
  if (!details_) return;
  views::DetailsValues& values = details_->values;
  // The requested time is kept unclamped, while the copied values come from the clamped step:
  // asking for 5000 on a dive of 3600 steps shows 5000 with the values of step 3599.
  values.stepTimeSec = step;
  const CDivePlan* dive = planGroup_.GetDivePlan(diveIndex);
  // With no dive, no computed steps, zero steps or an unreadable profile, hasData is false and the
  // other fields are left as they were.
  values.hasData =
      dive != nullptr && dive->IsStepsComputed() && dive->GetStepCount() > 0 && views::IsProfileReadable(*dive);
  if (values.hasData) CopyStep(*dive, std::clamp(step, 0, dive->GetStepCount() - 1), values);
  details_->DrawReadouts();
}

void CDivePlannerDlg::ShowCursorStepInDetails() {
  if (!details_) return;
  const int tab = GetActiveTab();
  CTabDivePlan* page = DivePage(tab);
  // A tab with no page shows time 0.
  UpdateDetails(page != nullptr ? page->CursorTimeSec() : 0, tab);
}

void CDivePlannerDlg::RedrawDetails() {
  if (details_) details_->DrawReadouts();
}

}  // namespace app
