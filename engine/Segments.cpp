// Printed segments: the rows of the dive tables cut from the profile points, and the warnings
// each gas of the dive caused.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/AppSettings.h"
#include "engine/DivePlan.h"
#include "engine/NumberText.h"
#include "engine/PlanLog.h"

namespace {

// How a depth lies against a reference depth; SegmentProfile uses 0 when there is no next point,
// and 0 matches none of these.
enum Direction { kDeeper = 1, kLevel = 2, kShallower = 3 };

// The warnings that name their gas.
constexpr int kGasWarningBits = kWarningEad | kWarningHighPpo2 | kWarningLowPpo2 | kWarningCounterDiffusion;

Direction DirectionOf(double depthMetres, double referenceMetres) {
  if (depthMetres > referenceMetres) return kDeeper;
  return depthMetres == referenceMetres ? kLevel : kShallower;
}

}  // namespace

// The deepest profile depth, or -1 when there are no points; SegmentProfile compares depths with
// it exactly.
double CDivePlan::GetMaxProfileDepth() const {
  double deepest = -1;
  for (const CPlanPoint& point : profilePoints_) deepest = std::max(deepest, point.GetDepth());
  return deepest;
}

// Gathers a span's warnings with the units read afresh on each call, and only when a text needs
// them; it always returns true.
bool CDivePlan::CollectSegmentWarnings(int firstTimeSec, int lastTimeSec, int& bits, std::string& icdText,
                                       std::string& eadText, std::string& highO2Text,
                                       std::string& lowO2Text) const {
  std::optional<UnitSystem> units;
  CollectWarnings(firstTimeSec, lastTimeSec, units, bits, icdText, eadText, highO2Text, lowO2Text);
  return true;
}

// Uses each second of the span as a step index, clamped to the steps held. It ORs every step's
// bits into bits and fills each still-empty text from the first step carrying that warning, so
// texts set by earlier calls are kept. A negative or reversed span adds nothing.
void CDivePlan::CollectWarnings(int firstTimeSec, int lastTimeSec, std::optional<UnitSystem>& units, int& bits,
                                std::string& icdText, std::string& eadText, std::string& highO2Text,
                                std::string& lowO2Text) const {
  const int first = std::max(firstTimeSec, 0);
  const int last = std::min(lastTimeSec, GetStepCount() - 1);
  bool feet = false;
  double factor = 1;
  // The depth (shown in the user's units) at which the gas reaches a ppO2 where the diver
  // breathes it.
  const auto depthAt = [&](double ppo2Bar, double oxygenPercent) {
    // Zero, negative or NaN oxygen gives 0 instead of dividing by zero.
    if (!(oxygenPercent > 0)) return 0.0;
    // The pressure at which the mix reaches that ppO2, less BreathingPressureMbar(0), at 10 m per
    // bar. For 1.6 bar on 32 % oxygen that is 5 bar; with 1000 mbar this leaves 4 bar, which is 40
    // m.
    return (ppo2Bar / (oxygenPercent / 100) - BreathingPressureMbar(0) / 1000) * 10 * factor;
  };
  bool unitsKnown = false;
  // The packed bits are used only while they hold one entry per step.
  const std::uint8_t* packed = packedWarningBits_.size() == steps_.size() ? packedWarningBits_.data() : nullptr;
  for (int i = first; i <= last; ++i) {
    const std::size_t index = static_cast<std::size_t>(i);
    const int stepBits = packed ? packed[index] : steps_[index].warningBits;
    bits |= stepBits;
    if ((stepBits & kGasWarningBits) == 0) continue;
    const CPredictionPoint& step = steps_[index];
    if (!unitsKnown) {  // only texts need the setting, and most steps have none
      // Read at most once and left in the caller's optional, so later calls in the same pass reuse
      // it.
      if (!units) units = DisplayUnits();
      feet = *units == UnitSystem::kImperial;
      factor = feet ? kFeetPerMetre : 1;
      unitsKnown = true;
    }
    // Bailout steps take the second set of limits; all other steps take the first.
    const StepWarningLimits& limits = evaluatedLimits_[step.bailout ? 1 : 0];
    if ((step.warningBits & kWarningCounterDiffusion) && icdText.empty()) icdText = "ICD Risk";
    if ((step.warningBits & kWarningEad) && eadText.empty()) {
      // depthMbar / 100 gives metres, so 4500 mbar shows as 45 m.
      eadText = FormatC(feet ? "EAD %0.0fft @ %0.0fft" : "EAD %0.0fm @ %0.0fm", limits.maxEadMetres * factor,
                        step.depthMbar / 100 * factor);
    }
    if ((step.warningBits & kWarningLowPpo2) && lowO2Text.empty()) {
      const double minimum = CPredictionPoint::kMinimumPpo2Bar;
      // Closed circuit names only the minimum ppO2; open circuit names the depth shallower than
      // which the mix falls below it.
      lowO2Text = step.closedCircuit ? FormatC("Low O2 < %0.2f Min PPO2", minimum)
                                     : FormatC(feet ? "Low O2 %0.2f @ < %0.0fft" : "Low O2 %0.2f @ < %0.0fm", minimum,
                                               depthAt(minimum, step.oxygenPercent));
    }
    if ((step.warningBits & kWarningHighPpo2) && highO2Text.empty()) {
      highO2Text = step.closedCircuit
                       ? FormatC("High O2 > %0.2f Max PPO2", limits.maxPpo2Bar)
                       : FormatC(feet ? "High O2 %0.2f @ > %0.0fft" : "High O2 %0.2f @ > %0.0fm", limits.maxPpo2Bar,
                                 depthAt(limits.maxPpo2Bar, step.oxygenPercent));
    }
  }
}

void CDivePlan::CollectWarningsOf(const CPlanPoint& point, std::optional<UnitSystem>& units, int& bits,
                                  std::string& icd, std::string& ead, std::string& high, std::string& low) const {
  CollectWarnings(point.startSec, point.GetEndTime(), units, bits, icd, ead, high, low);
}

// Keeps one entry per mix, found in gasWarningOfMix_ by oxygen and helium. New texts are laid over
// the entry, and an empty text leaves what an earlier segment stored.
void CDivePlan::AddGasWarning(double oxygenPercent, double heliumPercent, const std::string& icdText,
                              const std::string& eadText, const std::string& highO2Text,
                              const std::string& lowO2Text) {
  // A mix that is not a number matches no entry, as no comparison with it holds.
  const bool comparable = !std::isnan(oxygenPercent) && !std::isnan(heliumPercent);
  const auto known = comparable ? gasWarningOfMix_.find({oxygenPercent, heliumPercent}) : gasWarningOfMix_.end();
  CDiveGasWarning* entry = nullptr;
  if (known != gasWarningOfMix_.end()) {
    entry = &gasWarnings_[known->second];
  } else {
    CDiveGasWarning warning;
    warning.gas.SetMix(oxygenPercent, heliumPercent);
    gasWarnings_.push_back(warning);
    entry = &gasWarnings_.back();
    // A refused mix keeps the gas's own percentages, which later entries are compared with.
    gasWarningOfMix_.emplace(std::make_pair(entry->gas.GetOxygen(), entry->gas.GetHelium()),
                             gasWarnings_.size() - 1);
  }
  const auto replace = [](std::string& stored, const std::string& text) {
    if (!text.empty()) stored = text;
  };
  replace(entry->counterDiffusionText, icdText);
  replace(entry->eadText, eadText);
  replace(entry->highO2Text, highO2Text);
  replace(entry->lowO2Text, lowO2Text);
}

// Turns the profile points into table rows. The first point opens a row and each later point adds
// its time to it; the rules below decide whether a point closes the row, is folded in, or closes
// it together with the next point. Returns false only when there are no points.
bool CDivePlan::SegmentProfile() {
  segments_.clear();
  ClearGasWarnings();
  if (profilePoints_.empty()) return false;
  PlanLog(kPlanLogConstruction, "Processing, Segmenting - Started");
  const double maxDepth = GetMaxProfileDepth();
  // When this option is set, the first ascent always gets its own row.
  const bool printFirstAscent = AppSettings().general.firstAscentOption.Get() != 0;
  std::optional<UnitSystem> units;  // read once, when the first warning text needs them
  double segmentDepth = profilePoints_.front().GetDepth();
  int accumulatedSec = profilePoints_.front().durationSec;
  bool firstAscentSeen = false;
  bool firstAscentPending = false;
  bool lastEmitted = false;
  // Every index read stays below this count, so it must not exceed the number of points held.
  const int count = GetPlanPlusPointCount();
  for (int i = 1; i < count; ++i) {
    const CPlanPoint& point = profilePoints_[static_cast<std::size_t>(i)];
    const double depth = point.GetDepth();
    accumulatedSec += point.durationSec;
    int bits = 0;
    std::string icd, ead, high, low;
    CollectWarningsOf(point, units, bits, icd, ead, high, low);
    const Direction direction = DirectionOf(depth, segmentDepth);
    const bool last = i == count - 1;
    const CPlanPoint* next = last ? nullptr : &profilePoints_[static_cast<std::size_t>(i + 1)];
    const double nextDepth = next ? next->GetDepth() : 0;
    const int nextDirection = next ? DirectionOf(nextDepth, depth) : 0;
    const bool gasChanges = next && !next->BreathesSameGasAs(point);

    bool emit = true;
    bool merge = false;
    if (point.durationSec == 0) {
      // A zero-time point closes a row only when it is level and followed by an ascent; otherwise
      // it is passed over.
      emit = direction == kLevel && nextDirection == kShallower;
    } else if (direction == kLevel) {
      if (next && nextDirection == kLevel) {
        // In a run of level points, a row closes only if the point before closed one, so a run
        // that follows a passed-over point gathers into one row.
        emit = lastEmitted;
      } else if (next && (firstAscentSeen || nextDirection == kDeeper)) {
        // The row closes together with the next point unless the gas changes. After the first
        // ascent, a stop at 21 m followed by a rise to 18 m gives one row holding both times, at
        // the rise's run time, and the next row starts at 18 m.
        merge = !gasChanges;
      }
    } else if (direction == kShallower && !firstAscentSeen) {
      firstAscentSeen = true;
      // The first ascent is folded into the next row unless the user wants it printed, the gas
      // changes, or no row follows (a dive without stops), where it would vanish.
      if (printFirstAscent || last) {
        firstAscentPending = true;
      } else if (!gasChanges) {
        // Folded: no row closes here, and the next row carries the ascent's target depth.
        segmentDepth = depth;
        emit = false;
      }
    }
    if (!emit) {
      lastEmitted = false;
      continue;
    }
    int runTimeSec = point.GetEndTime();
    if (merge) {
      accumulatedSec += next->durationSec;
      runTimeSec = next->GetEndTime();
      CollectWarningsOf(*next, units, bits, icd, ead, high, low);
    }
    int type = kSegmentPrinted;
    const char* label = "Printed Segment          ";
    if (firstAscentPending) {
      // A pending first ascent at the last point is the ascent to the surface.
      type = last ? kSegmentAscentToSurface : kSegmentFirstAscent;
      label = last ? "Ascent to Surface Segment " : "First Ascent Segment      ";
      firstAscentPending = false;
    } else if (depth == maxDepth && (!next || nextDepth != depth)) {
      type = kSegmentBottomDepth;
      label = "Bottom Depth             ";
    }
    segments_.emplace_back(segmentDepth, accumulatedSec, type, runTimeSec, point.oxygenPercent, point.heliumPercent,
                           point.setPointBar, point.closedCircuit, bits, point.noClearSurface);
    // The segment number logged is the point index.
    PlanLogFormat(kPlanLogConstruction, "Processing, Segmenting - %s, Segment %3d, Depth %6.2f, Duration %5d", label, i,
                  segmentDepth, accumulatedSec);
    segmentDepth = merge ? nextDepth : depth;
    accumulatedSec = 0;
    lastEmitted = true;
    // The warning is recorded under this point's mix.
    if (bits & kGasWarningBits) AddGasWarning(point.oxygenPercent, point.heliumPercent, icd, ead, high, low);
    // Skips the point that was merged into this row.
    if (merge) ++i;
  }
  PlanLog(kPlanLogConstruction, "Processing, Segmenting - Completed");
  return true;
}
