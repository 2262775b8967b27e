/*
 * Builds a point from its entered values and gives the name of its calculation type.
 */
#include "engine/PlanPoint.h"

CPlanPoint::CPlanPoint(int durationSec, double depthMbar, bool closedCircuit, double oxygenPercent,
                       double heliumPercent, double setPointBar, bool noClearSurface, bool presetTensions)
    : depthMbar(depthMbar),
      setPointBar(setPointBar),
      oxygenPercent(oxygenPercent),
      heliumPercent(heliumPercent),
      durationSec(durationSec),
      closedCircuit(closedCircuit),
      noClearSurface(noClearSurface),
      presetTensions(presetTensions) {}

const char* CPlanPoint::GetTypeName() const {
  static constexpr const char* kNames[] = {"None", "Descent", "Planned", "Ascent", "Deco Ascent", "Deco"};
  // Values outside kPointNone to kPointDeco give "Invalid" instead of indexing past kNames, whose
  // order follows the enum: type 3 gives "Ascent".
  if (type < kPointNone || type > kPointDeco) return "Invalid";
  return kNames[type];
}
