#pragma once
// What the gas-switch editor allows for the depth in its field (adding a switch, updating the
// row being edited, deleting it; depths in the unit the editor shows), and the switch it leaves.
#include <vector>

#include "engine/Gas.h"
#include "engine/GasSwitch.h"

// A row's depth as the editor shows it: metres, or feet to the nearest whole foot.
double EditorDepth(double metres, UnitSystem units);

// What the editor's fields read: the depth in the unit shown, the circuit, the gas and, on
// closed circuit, the set-point (0 on open circuit).
struct GasSwitchFields {
  double depth = 0;
  bool closedCircuit = false;
  double oxygenPercent = 0;
  double heliumPercent = 0;
  double setPointBar = 0;
  bool operator==(const GasSwitchFields&) const = default;
};

// The switch the fields give, its depth in metres.
CGasSwitch SwitchOfFields(const GasSwitchFields& fields, UnitSystem units);
// The row as edited, in metres: the depth, the gas and the set-point each keep the row's own
// value, which the fields may show rounded, while they read as they did when the editor opened;
// the set-point also while the circuit does. What was changed takes what the fields read.
CGasSwitch EditedRow(const CGasSwitch& row, const GasSwitchFields& opened, const GasSwitchFields& read,
                     UnitSystem units);

class GasSwitchEditRules {
 public:
  // startingDepth: the depth of the row being edited, -1 for none; usedDepths: those of every
  // used row of the list.
  GasSwitchEditRules(bool descentMode, double startingDepth, std::vector<double> usedDepths)
      : descentMode_(descentMode), startingDepth_(startingDepth), usedDepths_(std::move(usedDepths)) {}

  // A free depth, while the list has room.
  bool CanAdd(double depth) const;
  // The row's own depth or a free one; the first descent row (at the surface) stays there.
  bool CanUpdate(double depth) const;
  // Never the first descent row; never the only descent row; any row of a list that has one.
  bool CanDelete() const;

 private:
  bool IsFree(double depth) const;
  bool IsFirstDescentRow() const { return descentMode_ && startingDepth_ == 0; }

  bool descentMode_;
  double startingDepth_;
  std::vector<double> usedDepths_;
};
