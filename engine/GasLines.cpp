/*
 * Turns a gas into straight lines over depth, with depth given as water pressure in mbar; each
 * line has an offset and a rate per mbar. Lines are made for ppO2, equivalent air depth, and
 * inspired nitrogen and helium. The ppO2 line is set first because the closed-circuit EAD line
 * takes its offset, the set-point.
 */
#include "engine/GasLines.h"

#include "engine/Gas.h"

namespace {

// fraction x (depth + dryOffset)
DepthLine ShareOf(double fraction, double dryOffsetMbar) { return {fraction * dryOffsetMbar, fraction}; }

}  // namespace

DepthLine EadLine(double oxygenPercent, double heliumPercent, double surfaceBar, double ppo2Bar, bool closedCircuit) {
  // Nitrogen pressure (bar) = share x (depth / 1000 + base); EAD = (pN2 / 0.79 - 1) x 10.
  const double nitrogen = 100 - oxygenPercent - heliumPercent;
  double share = nitrogen / 100;
  // On open circuit the base is 1 bar whatever surfaceBar is. Air then gives offset 0 and 0.01 m
  // per mbar, so 3000 mbar reads 30 m.
  double baseBar = 1;
  if (closedCircuit) {
    const double inert = nitrogen + heliumPercent;
    share = inert > 0 ? nitrogen / inert : 0;
    baseBar = surfaceBar - ppo2Bar;
  }
  return {(share * baseBar / kAirNitrogenFraction - 1) * 10, share / 1000 / kAirNitrogenFraction * 10};
}

GasLines MakeGasLines(double oxygenPercent, double heliumPercent, bool closedCircuit, double setPointBar,
                      const GasSurfaces& surfaces, double waterVapourMbar) {
  GasLines lines;
  const double nitrogen = 100 - oxygenPercent - heliumPercent;
  // Inspired pressures count from the deco model's surface less water vapour, and on closed
  // circuit less the set-point as well.
  double dryOffsetMbar = surfaces.decoModelMbar - waterVapourMbar;
  double inert = 100;
  if (closedCircuit) {
    lines.ppo2Bar = {setPointBar, 0};
    dryOffsetMbar -= setPointBar * 1000;
    inert = nitrogen + heliumPercent;
  } else {
    const double perMbar = oxygenPercent / 100000;
    lines.ppo2Bar = {surfaces.breathingMbar * perMbar, perMbar};
  }
  lines.eadMetres =
      EadLine(oxygenPercent, heliumPercent, surfaces.breathingMbar / 1000, lines.ppo2Bar.offset, closedCircuit);
  // A gas absent from the mix, or a diluent with no inert gas, leaves its line unset here.
  if (inert > 0) {
    if (nitrogen > 0) lines.inspiredNitrogenMbar = ShareOf(nitrogen / inert, dryOffsetMbar);
    if (heliumPercent > 0) lines.inspiredHeliumMbar = ShareOf(heliumPercent / inert, dryOffsetMbar);
  }
  return lines;
}
