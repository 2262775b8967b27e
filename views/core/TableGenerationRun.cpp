/*
 * Generates and calculates a grid of dive plans, one for each depth and duration the generator
 * page asks for. Run announces the settings, rechecks a copy of the page and builds the depth and
 * duration axes. It then makes every plan with MakePlan in depth-major order and hands them to
 * Calculate; Refuse empties the run and reports why it stopped. depths_, durations_ and plans_ are
 * shared between these calls: plan k belongs to depth k / durationCount and duration k %
 * durationCount, so plans_ must keep the order the nested loops push. EnginePlanCalculator sets
 * the gas lists on the dive and runs the engine's calculation.
 */
#include "views/core/TableGenerationRun.h"

#include "engine/NumberText.h"
#include "engine/support/PerfTimer.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"
#include "views/core/GenerationAxes.h"
#include "views/core/GeneratorChecks.h"
#include "views/core/GeneratorLog.h"

namespace {

// The depth of a warning line: metres as "(m)", or feet as "ft".
std::string WarningFormat(int messageId, double depthMetres, int durationMin, UnitSystem units) {
  const bool feet = units == UnitSystem::kImperial;
  return FormatC(ResourceFormat(messageId).c_str(), ToShownLength(depthMetres, units), feet ? "ft" : "(m)",
                 durationMin);
}

// The log always shows metres and minutes from the settings. The messages instead show the page's
// own depth fields and convert rates and the last stop with ToShownLength, so they follow the
// page's units.
void AnnounceSettings(const GeneratorPage& page, const GenerationSettings& settings,
                      const TableGenerationRun::MessageSink& messages) {
  const UnitSystem units = page.Units();
  LogGenerationStep(FormatC("Depths %0.0f to %0.0f in steps of %0.0f (m)", settings.depthStartMetres,
                            settings.depthFinishMetres, settings.depthStepMetres));
  messages(FormatC(ResourceFormat(IDS_GEN_DEPTHS).c_str(), page.Shown(kDepthStart), page.Shown(kDepthFinish),
                   page.Shown(kDepthStep)) +
           " " + LengthUnitText(units));
  LogGenerationStep(FormatC("Durations %d to %d in steps of %d (mins)", settings.durationStartMin,
                            settings.durationFinishMin, settings.durationStepMin));
  messages(FormatC(ResourceFormat(IDS_GEN_DURATIONS).c_str(), settings.durationStartMin, settings.durationFinishMin,
                   settings.durationStepMin));
  LogGenerationStep(FormatC(
      "Surface Pressure %0.0f, GF High %0.0f, GF Low %0.0f, Descent Rate %0.0f, Ascent Rate %0.0f, Last Deco Stop %0.0f",
      settings.surfacePressureMbar, settings.gfHighPercent, settings.gfLowPercent, settings.descentRateMetresPerMin,
      settings.ascentRateMetresPerMin, settings.lastStopMetres));
  const int message = units == UnitSystem::kImperial ? IDS_GEN_SETTINGS_IMPERIAL : IDS_GEN_SETTINGS_METRIC;
  messages(FormatC(ResourceFormat(message).c_str(), settings.surfacePressureMbar, settings.gfHighPercent,
                   settings.gfLowPercent, ToShownLength(settings.descentRateMetresPerMin, units),
                   ToShownLength(settings.ascentRateMetresPerMin, units), ToShownLength(settings.lastStopMetres, units)));
}

}  // namespace

bool EnginePlanCalculator::Calculate(CDivePlan& dive, const GasSwitchList& travel, const GasSwitchList& deco) {
  dive.SetGasRanges(travel, deco);
  // A plan counts as calculated only when CalculatePlan succeeds and the dive also reports its
  // calculation completed.
  return dive.CalculatePlan(0, {}, true) && dive.IsCalculationCompleted();
}

void TableGenerationRun::Clear() {
  depths_.clear();
  durations_.clear();
  plans_.clear();
}

// The plan holds the group pointer without owning it and skips validation. It gets one user point,
// the bottom point for this depth and duration, appended after any points it already has; the
// caller owns the returned plan.
std::unique_ptr<CDivePlan> TableGenerationRun::MakePlan(const GenerationSettings& settings, CDiveGroupSettings* group,
                                                        double depthMetres, int durationMin) const {
  auto dive = std::make_unique<CDivePlan>();
  dive->SetGeneratedTable(true);
  dive->SetSurfacePressure(settings.surfacePressureMbar);
  dive->SetGfHigh(settings.gfHighPercent);
  dive->SetGfLow(settings.gfLowPercent);
  dive->SetDescentRate(settings.descentRateMetresPerMin);
  dive->SetAscentRate(settings.ascentRateMetresPerMin);
  dive->SetLastStopDepth(settings.lastStopMetres);
  dive->SetSkipValidation(true);
  dive->SetPlanGroup(group);
  dive->SetMaxEad(settings.maxEadMetres);
  dive->SetMaxPpo2(settings.maxPpo2Bar);
  const CPlanPoint bottom = GeneratedBottomPoint(depthMetres, durationMin);
  dive->AddUserPlanPoint(dive->GetUserPlanPointCount(), bottom.durationSec, bottom.depthMbar, bottom.closedCircuit,
                         bottom.oxygenPercent, bottom.heliumPercent, bottom.setPointBar, bottom.noClearSurface);
  return dive;
}

bool TableGenerationRun::Run(const GeneratorPage& page, CDiveGroupSettings* group, GeneratedPlanCalculator& calculator,
                             const MessageSink& messages) {
  platform::WaitCursor waitCursor;
  const GenerationSettings settings = page.Settings();
  const UnitSystem units = page.Units();
  LogGeneratorLine("-", DBG_TABLE_GENERATION);
  LogGenerationStep("Started");
  // The timer runs only when the debug log is enabled for calculation timing, and the timing line
  // at the end is logged only then.
  CPerfTimer timer(TheDebugLog().IsEnabledFor(DBG_CALC_TIMING));
  messages(ResourceString(IDS_GEN_STARTED));
  AnnounceSettings(page, settings, messages);

  Clear();
  // The page's own checks normally refuse such a page first, but a field changed since they
  // last ran (or a caller that never ran them) must not make plans from it.
  GeneratorPage checked = page;
  // CheckGeneratorPage takes a modifiable page, so a copy is checked and the caller's const page
  // is left as it is.
  const GeneratorCheckResult checks = CheckGeneratorPage(checked);
  if (!checks.CanGenerate()) return Refuse(checks.messages, messages);
  depths_ = BuildDepthAxis(settings.depthStartMetres, settings.depthFinishMetres, settings.depthStepMetres,
                           kMaxGeneratedPlans);
  durations_ = BuildDurationAxis(settings.durationStartMin, settings.durationFinishMin, settings.durationStepMin,
                                 kMaxGeneratedPlans);
  const std::size_t planCount = depths_.size() * durations_.size();
  // Each axis is capped at kMaxGeneratedPlans, but their product is not: 40 depths and 30
  // durations give 1200 plans, which is refused here if over the limit, as is an empty axis. No
  // reasons are passed, so only the stop message follows.
  if (planCount == 0 || planCount > static_cast<std::size_t>(kMaxGeneratedPlans)) return Refuse({}, messages);
  LogGenerationStep(FormatC("Creating %zu dive plans", planCount));
  messages(FormatC(ResourceFormat(planCount == 1 ? IDS_GEN_CREATING_ONE : IDS_GEN_CREATING).c_str(),
                   static_cast<int>(planCount)));
  plans_.reserve(planCount);
  for (double depth : depths_) {
    for (int duration : durations_) {
      // Every plan starts as skipped, so one that Calculate passes over keeps that outcome.
      plans_.push_back({MakePlan(settings, group, depth, duration), PlanOutcome::kSkipped});
      LogGenerationStep(FormatC("Created a Dive Plan for %0.0f m, duration %d Mins", depth, duration));
      messages(FormatC(ResourceFormat(IDS_GEN_CREATED).c_str(), ToShownLength(depth, units), LengthUnitText(units),
                       duration));
    }
  }
  Calculate(page, calculator, messages);
  CDivePlan::ReleaseLentStepMemory();
  if (timer.IsRunning()) {
    timer.Stop();
    LogGenerationStep(FormatC("Finished in %.6f seconds", timer.Elapsed()), DBG_CALC_TIMING);
  }
  // True means plans were made, whatever their outcomes; each outcome is kept in plans_.
  return true;
}

bool TableGenerationRun::Refuse(const std::vector<std::string>& reasons, const MessageSink& messages) {
  Clear();
  for (const std::string& reason : reasons) messages(reason);
  LogGenerationStep("Stopped, no plans made");
  messages(ResourceString(IDS_GEN_STOPPED));
  return false;
}

void TableGenerationRun::Calculate(const GeneratorPage& page, GeneratedPlanCalculator& calculator,
                                   const MessageSink& messages) {
  messages(ResourceString(IDS_GEN_CALCULATING));
  const std::size_t durationCount = durations_.size();
  // Durations from this index on are skipped: one failed at a shallower or equal depth.
  std::size_t firstSkipped = durationCount;
  bool answerRemembered = false;
  bool sixHourAnswer = false;
  for (std::size_t k = 0; k < plans_.size(); ++k) {
    const std::size_t j = k % durationCount;
    const double depth = depths_[k / durationCount];
    GeneratedPlan& plan = plans_[k];
    // firstSkipped only ever falls and is never reset between depths. With durations 30, 45 and 60
    // and depths 20 and 30, a failure at 20 m and 45 min skips 60 min at 20 m and both 45 and 60
    // min at 30 m. Each skipped plan is still announced.
    if (j >= firstSkipped) {
      messages(WarningFormat(IDS_GEN_SKIPPED, depth, durations_[j], page.Units()));
      continue;
    }
    // The first plan that reports a remembered six-hour answer fixes it for the run, and every
    // later plan is handed that answer before its calculation.
    if (answerRemembered) plan.dive->RememberSixHourAnswer(sixHourAnswer);
    const bool completed = calculator.Calculate(*plan.dive, page.travel.Rows(), page.deco.Rows());
    if (!answerRemembered) answerRemembered = plan.dive->GetRememberedSixHourAnswer(sixHourAnswer);
    plan.outcome = completed ? PlanOutcome::kCompleted : PlanOutcome::kUnableToComplete;
    if (!completed) {
      firstSkipped = j;
      messages(WarningFormat(IDS_GEN_UNABLE, depth, durations_[j], page.Units()));
    }
  }
}
