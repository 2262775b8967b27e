/*
 * Connects the dive page's point fields to a CDivePlan. PointShown turns a stored point into
 * optional fields, PointFieldsRead turns typed texts and the chosen gas into the same form, and
 * IsEntryComplete decides whether that is enough for a point. PointEntrySource::Updated keeps the
 * stored exact value of each field left as shown. CPointEditor adds, updates, cuts and pastes
 * points, and it remembers the last closed-circuit set-point so that an open-circuit entry still
 * carries one.
 */
#include "app/core/PointEditing.h"

#include <cmath>
#include <utility>

#include "app/core/PointList.h"
#include "engine/DivePlan.h"
#include "engine/support/Rounding.h"

namespace app {
namespace {

// The row's bailout plan point decides in bailout mode: only points after the bailout are edited.
std::optional<bool> BailoutRowEditable(const CDivePlan& dive, int row) {
  const CPlanPoint* point = dive.GetProfilePoint(row);
  // When the row has no point, there is no value, and PointButtons and PointMenu pass that on as
  // no states.
  if (point == nullptr) return std::nullopt;
  return point->bailout;
}

// The gas box's gas as the percentages it reads.
std::optional<std::pair<double, double>> Mix(const std::optional<CGas>& gas) {
  if (!gas) return std::nullopt;
  return std::pair(gas->GetOxygen(), gas->GetHelium());
}

// The values of a complete entry as typed, with this set-point.
PointValues EnteredValues(const PointFields& entry, UnitSystem units, double setPointBar) {
  // Minutes become seconds by rounding: 1.5 min gives 90 s and 12.34 min gives 740 s. Every
  // optional is dereferenced, so only a complete entry may come here.
  return {static_cast<int>(std::lround(*entry.durationMin * 60)),
          DepthMbarFromShown(*entry.depthShown, units),
          entry.closedCircuit,
          entry.gas->GetOxygen(),
          entry.gas->GetHelium(),
          setPointBar,
          entry.noClearSurface};
}

}  // namespace

PointFields PointShown(const CDivePlan& dive, const CPlanPoint& point, UnitSystem units) {
  // A value the calculation cannot use is shown as no value, never as a number.
  const unsigned unusable = dive.GetUnusableFields(point);
  // A field is usable only when none of its bits are in the unusable mask; the gas needs oxygen,
  // helium and circuit all usable.
  const auto usable = [unusable](unsigned fields) { return (unusable & fields) == 0; };
  PointFields shown;
  shown.closedCircuit = point.closedCircuit;
  shown.noClearSurface = point.noClearSurface;
  if (usable(kRecordDepth)) shown.depthShown = DisplayDepth(point.GetDepth(), units);
  if (usable(kRecordDuration)) shown.durationMin = point.durationSec / 60;
  // Whether the mix is the diver's gas or a diluent is part of the gas.
  if (CGas gas; usable(kRecordOxygen | kRecordHelium | kRecordCircuit) && gas.SetMix(point.oxygenPercent, point.heliumPercent)) {
    shown.gas = gas;
  }
  // An open-circuit point breathes no set-point and stays usable with one that did not read.
  if (usable(kRecordSetPoint) && std::isfinite(point.setPointBar)) shown.setPointBar = point.setPointBar;
  return shown;
}

PointFields PointFieldsRead(const PointFieldTexts& texts, const CGas& gas, bool closedCircuit, bool noClearSurface) {
  PointFields read;
  // A number that does not read stays empty, which makes the entry incomplete, except for an
  // open-circuit set-point.
  read.depthShown = ReadWholeNumber(texts.depth);
  read.durationMin = ReadWholeNumber(texts.duration);
  read.closedCircuit = closedCircuit;
  if (gas.IsValid()) read.gas = gas;
  read.setPointBar = ReadWholeNumber(texts.setPoint);
  read.noClearSurface = noClearSurface;
  return read;
}

bool IsEntryComplete(const PointFields& entry) {
  return entry.depthShown && entry.durationMin && entry.gas && (!entry.closedCircuit || entry.setPointBar);
}

// Later calls to Updated compare the depth field with this value instead of the one shown first.
void PointEntrySource::DepthShownAgain(std::optional<double> given) { given_.depthShown = given; }

double PointEntrySource::PointDepthShown(UnitSystem units) const { return DisplayDepth(point_.GetDepth(), units); }

PointValues PointEntrySource::Updated(const PointFields& entry, UnitSystem units, double openCircuitSetPointBar) const {
  PointValues values = EnteredValues(entry, units, entry.setPointBar.value_or(openCircuitSetPointBar));
  // Without a filled point, every value comes from the entry as typed.
  if (!filled_) return values;
  // A field still reading what was shown keeps the point's exact stored value, so a value shown
  // rounded and left alone is not stored rounded.
  if (entry.depthShown == given_.depthShown) values.depthMbar = point_.depthMbar;
  if (entry.durationMin == given_.durationMin) values.durationSec = point_.durationSec;
  if (Mix(entry.gas) == Mix(given_.gas)) {
    values.oxygenPercent = point_.oxygenPercent;
    values.heliumPercent = point_.heliumPercent;
  }
  // The set-point keeps its stored value only when one was shown, it has not been filled again
  // since, and it still reads the same.
  if (!setPointRefilled_ && given_.setPointBar && entry.setPointBar == given_.setPointBar) {
    values.setPointBar = point_.setPointBar;
  }
  return values;
}

double DepthMbarFromShown(double depthShown, UnitSystem units) {
  return (units == UnitSystem::kImperial ? depthShown * kMetresPerFoot : depthShown) * 100;
}

double ConvertShownDepth(double depthShown, UnitSystem newUnits) {
  return RoundToStep(depthShown * (newUnits == UnitSystem::kImperial ? kFeetPerMetre : kMetresPerFoot), 1);
}

double OpenCircuitPpo2AtShownDepth(const CDivePlan& dive, double depthShown, UnitSystem units, const CGas& gas) {
  if (!gas.IsValid()) return 0;
  // Breathing pressure in mbar divided by 1000 gives bar, times the oxygen fraction: 4000 mbar on
  // 21/0 gives 4 × 0.21 = 0.84 bar. An invalid gas gives 0.
  return dive.BreathingPressureMbar(DepthMbarFromShown(depthShown, units)) / 1000 * gas.GetOxygen() / 100;
}

std::optional<PointButtonStates> PointButtons(const CDivePlan& dive, int selectedRow, bool entryComplete) {
  if (dive.IsBailoutMode()) {
    const std::optional<bool> editable = BailoutRowEditable(dive, selectedRow);
    if (!editable) return std::nullopt;
    // In bailout mode the entry plays no part: every state follows whether the selected row's
    // point is editable.
    return PointButtonStates{*editable, *editable, *editable, *editable};
  }
  const bool hasPoints = dive.GetUserPlanPointCount() > 0;
  // Outside bailout mode, the first two states need a complete entry, the third also needs plan
  // points, and the fourth needs only plan points.
  return PointButtonStates{entryComplete, entryComplete, entryComplete && hasPoints, hasPoints};
}

std::optional<PointMenuStates> PointMenu(const CDivePlan& dive, int selectedRow) {
  if (dive.IsBailoutMode()) {
    const std::optional<bool> editable = BailoutRowEditable(dive, selectedRow);
    if (!editable) return std::nullopt;
    return PointMenuStates{*editable, *editable && dive.IsPointSelected()};
  }
  return PointMenuStates{true, dive.IsPointSelected()};
}

int CPointEditor::Add(CDivePlan& dive, int selectedRow, bool insert, const PointFields& entry, UnitSystem units) {
  if (!IsEntryComplete(entry)) return -1;
  int index = ListedPointCount(dive);
  // With no row selected the point goes at the end; otherwise it goes before the selected row when
  // inserting and after it when not.
  if (selectedRow >= 0) index = insert ? selectedRow : selectedRow + 1;
  // A closed-circuit entry's set-point is remembered and given to later open-circuit points, both
  // added and updated.
  if (entry.closedCircuit) lastClosedCircuitSetPointBar_ = *entry.setPointBar;
  const PointValues point = EnteredValues(entry, units, lastClosedCircuitSetPointBar_);
  // Outside bailout mode, the first point of an empty dive, if not at depth 0, gets a start point
  // of no duration before it, at the bell depth on a bell excursion and otherwise at the surface.
  // The entry then goes at index 1 whatever row was selected.
  if (!dive.IsBailoutMode() && dive.GetUserPlanPointCount() == 0 && point.depthMbar != 0) {
    const double startMbar = dive.IsBellExcursion() ? dive.GetBellDepth() * 100 : 0;
    if (dive.AddUserPlanPoint(0, 0, startMbar, point.closedCircuit, point.oxygenPercent, point.heliumPercent,
                              point.setPointBar, point.noClearSurface) < 0) {
      return -1;
    }
    index = 1;
  }
  return dive.AddUserPlanPoint(index, point.durationSec, point.depthMbar, point.closedCircuit, point.oxygenPercent,
                               point.heliumPercent, point.setPointBar, point.noClearSurface);
}

bool CPointEditor::Update(CDivePlan& dive, int selectedRow, const PointFields& entry, const PointEntrySource& source,
                          UnitSystem units) const {
  if (selectedRow < 0 || !IsEntryComplete(entry)) return false;
  // The open-circuit set-point falls back to the last closed-circuit one remembered by Add.
  const PointValues point = source.Updated(entry, units, lastClosedCircuitSetPointBar_);
  return dive.UpdateUserPlanPoint(selectedRow, point.durationSec, point.depthMbar, point.closedCircuit,
                                  point.oxygenPercent, point.heliumPercent, point.setPointBar, point.noClearSurface);
}

// The && means the point is deleted only after it was copied.
bool CPointEditor::Cut(CDivePlan& dive, int row) { return dive.CopyPoint(row) && dive.DeleteUserPlanPoint(row); }

int CPointEditor::Paste(CDivePlan& dive, int selectedRow) {
  return dive.PastePoint(selectedRow < 0 ? ListedPointCount(dive) : selectedRow + 1);
}

}  // namespace app
