#pragma once
// The rules by which the dive page turns what the diver entered into points of the dive: the
// start point of a new dive, imperial input, the set-point an open-circuit point keeps, what
// Update keeps of the point it changes, where Add, Insert and Paste put a point, and which
// buttons and list commands may act. The dive
// itself validates, stores and recalculates; a refused point changes nothing.
#include <optional>
#include <string>

#include "engine/Gas.h"
#include "engine/PlanPoint.h"

class CDivePlan;

namespace app {

// What the entry fields hold: a number for each number field whose text is wholly one, the gas
// the gas box names. For a listed point, what they show of it: nothing in a field whose value the
// point does not hold as a usable number or gas (a value of its file that did not read, a mix
// that is no gas), so that no value of the point shown before is left there to be stored with it.
struct PointFields {
  std::optional<double> depthShown;  // in the display unit, metres or feet
  std::optional<double> durationMin;
  bool closedCircuit = true;
  std::optional<CGas> gas;
  std::optional<double> setPointBar;
  bool noClearSurface = false;
};
PointFields PointShown(const CDivePlan& dive, const CPlanPoint& point, UnitSystem units);

// The texts of the number fields as typed.
struct PointFieldTexts {
  std::string depth;
  std::string duration;
  std::string setPoint;
};
// A text of blanks, or one that goes on after its number, holds no number.
PointFields PointFieldsRead(const PointFieldTexts& texts, const CGas& gas, bool closedCircuit, bool noClearSurface);

// Add, Insert and Update take only a whole entry: a gas and a number in every number field shown
// (the set-point's on closed circuit), so that no value is made up for a field left empty.
bool IsEntryComplete(const PointFields& entry);

// A point's values as the dive stores them.
struct PointValues {
  int durationSec = 0;
  double depthMbar = 0;  // metres x 100
  bool closedCircuit = true;
  double oxygenPercent = 21;
  double heliumPercent = 0;
  double setPointBar = 0.7;
  bool noClearSurface = false;
  bool operator==(const PointValues&) const = default;
};

// The point the entry fields were filled from, with what each field then read. Update stores,
// for each field that still reads what it was given, shown or hidden (the set-point of an
// open-circuit point), the point's own value, however the field rounds it; for each field the
// diver changed, what the field reads.
class PointEntrySource {
 public:
  // Nothing given: every field is taken as it reads.
  PointEntrySource() = default;
  PointEntrySource(const CPlanPoint& point, const PointFields& given) : point_(point), given_(given), filled_(true) {}

  // The depth field shows the same depth again in other units and reads this now.
  void DepthShownAgain(std::optional<double> given);
  // The set-point field holds a value of its own (the default, on a switch to closed circuit).
  void SetPointRefilled() { setPointRefilled_ = true; }
  // The depth field reads what it was given.
  bool IsDepthAsGiven(std::optional<double> depthShown) const { return filled_ && depthShown == given_.depthShown; }
  // The exact depth of the point the fields were filled from, in the display unit.
  double PointDepthShown(UnitSystem units) const;

  // The values Update stores for a complete entry. A hidden set-point without a value (an
  // open-circuit point's that did not read) takes openCircuitSetPointBar, as Add gives it.
  PointValues Updated(const PointFields& entry, UnitSystem units, double openCircuitSetPointBar) const;

 private:
  CPlanPoint point_;
  PointFields given_;
  bool filled_ = false;
  bool setPointRefilled_ = false;
};

// A depth as entered, in metres x 100 as the dive takes it.
double DepthMbarFromShown(double depthShown, UnitSystem units);
// The shown depth after a change of units, in whole metres or feet.
double ConvertShownDepth(double depthShown, UnitSystem newUnits);
// The PPO2 an open-circuit point of this gas would have at the shown depth; 0 for an invalid gas.
double OpenCircuitPpo2AtShownDepth(const CDivePlan& dive, double depthShown, UnitSystem units, const CGas& gas);

struct PointButtonStates {
  bool add = false;
  bool insert = false;
  bool update = false;
  bool remove = false;
};
// Add, Insert and Update wait for a complete entry (IsEntryComplete). Nothing in bailout mode
// when no bailout plan point has the row: the buttons stay as they are.
std::optional<PointButtonStates> PointButtons(const CDivePlan& dive, int selectedRow, bool entryComplete);

struct PointMenuStates {
  bool cutCopyDelete = false;
  bool paste = false;
};
// Nothing in bailout mode when no bailout plan point has the row: the items stay as they are.
std::optional<PointMenuStates> PointMenu(const CDivePlan& dive, int selectedRow);

class CPointEditor {
 public:
  explicit CPointEditor(double defaultSetPointBar) : lastClosedCircuitSetPointBar_(defaultSetPointBar) {}

  // The set-point an open-circuit point is stored with: that of the last closed-circuit point
  // added, at first the default.
  double LastClosedCircuitSetPoint() const { return lastClosedCircuitSetPointBar_; }

  // Add puts the point after the selected row, Insert before it; both append without a selected
  // row (-1). A new dive starts with a point at the surface, or at the bell depth on a bell
  // excursion, unless the point itself is at the surface. The new point's row, or -1 (also for
  // an entry that is not complete).
  int Add(CDivePlan& dive, int selectedRow, bool insert, const PointFields& entry, UnitSystem units);
  // Overwrites the point of the selected row with what the entry changed of the point the fields
  // were filled from (see PointEntrySource); false for an entry that is not complete.
  bool Update(CDivePlan& dive, int selectedRow, const PointFields& entry, const PointEntrySource& source,
              UnitSystem units) const;
  // Copies the row's point to the dive's point clipboard and deletes it; false without a point.
  static bool Cut(CDivePlan& dive, int row);
  // Inserts the clipboard's point after the selected row (at the end without one); its row, or -1.
  static int Paste(CDivePlan& dive, int selectedRow);

 private:
  double lastClosedCircuitSetPointBar_;
};

}  // namespace app
