/*
 * Converts between the gas-switch editor's fields and a CGasSwitch, and decides which depth edits
 * the list allows. EditedRow compares the fields read now with those captured when the editor
 * opened, so values left alone keep the row's unrounded ones. GasSwitchEditRules only tests a
 * depth against the used depths and starting depth it was built with.
 */
#include "views/core/GasSwitchEditRules.h"

#include <algorithm>
#include <cmath>

#include "views/core/GeneratorPage.h"

double EditorDepth(double metres, UnitSystem units) {
  // Only imperial depths are rounded: 30 m is about 98.4 ft and shows as 98; metric depths pass
  // through unrounded.
  return units == UnitSystem::kImperial ? std::round(metres * kFeetPerMetre) : metres;
}

CGasSwitch SwitchOfFields(const GasSwitchFields& fields, UnitSystem units) {
  CGasSwitch gasSwitch;
  gasSwitch.Set(ToMetres(fields.depth, units), fields.oxygenPercent, fields.heliumPercent, fields.closedCircuit,
                fields.setPointBar, true);
  return gasSwitch;
}

CGasSwitch EditedRow(const CGasSwitch& row, const GasSwitchFields& opened, const GasSwitchFields& read,
                     UnitSystem units) {
  // Oxygen and helium are compared as a pair, so changing either one takes both from the fields.
  const bool sameGas = read.oxygenPercent == opened.oxygenPercent && read.heliumPercent == opened.heliumPercent;
  const bool sameSetPoint = read.closedCircuit == opened.closedCircuit && read.setPointBar == opened.setPointBar;
  CGasSwitch edited;
  edited.Set(read.depth == opened.depth ? row.GetDepth() : ToMetres(read.depth, units),
             sameGas ? row.GetOxygen() : read.oxygenPercent, sameGas ? row.GetHelium() : read.heliumPercent,
             read.closedCircuit, sameSetPoint ? row.GetSetPoint() : read.setPointBar, true);
  return edited;
}

bool GasSwitchEditRules::IsFree(double depth) const {
  return std::none_of(usedDepths_.begin(), usedDepths_.end(), [depth](double used) { return used == depth; });
}

bool GasSwitchEditRules::CanAdd(double depth) const {
  return usedDepths_.size() < static_cast<std::size_t>(NO_OF_GAS_MIXES) && IsFree(depth);
}

bool GasSwitchEditRules::CanUpdate(double depth) const {
  // A first descent row (descent mode, starting depth 0) may only keep depth 0.
  if (IsFirstDescentRow()) return depth == 0;
  return depth == startingDepth_ || IsFree(depth);
}

bool GasSwitchEditRules::CanDelete() const {
  if (IsFirstDescentRow()) return false;
  // A descent list must keep at least one row, while an ascent list may be emptied.
  return descentMode_ ? usedDepths_.size() > 1 : !usedDepths_.empty();
}
