/*
 * Builds the dive page's point list in one pass: the constructor copies each listed point into a
 * Row holding only what its cells show, zeroing fields the dive marks unusable, and picks the
 * columns from those rows. CellText formats a single cell on demand from its Row and the column's
 * Cell, and WidestRows chooses the rows whose texts are longest per column. Rows, words and
 * columns compare by value, so lists built from unchanged points are equal.
 */
#include "app/core/PointList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "engine/DivePlan.h"
#include "engine/NumberText.h"
#include "engine/support/Rounding.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace app {
namespace {

// More gases than this and only those of the longest names are measured.
constexpr std::size_t kMostGasesMeasured = 16;

bool HasWholeMinutes(const CPlanPoint& point) { return point.durationSec % 60 == 0; }

// PPO2 of an open-circuit point: its oxygen at the pressure the diver breathes at that depth.
double OpenCircuitPpo2(const CDivePlan& dive, const CPlanPoint& point) {
  // Depth in metres times 100 is the unit the dive's pressure takes; millibar over 1000 is bar,
  // times the oxygen fraction: 4000 mbar and 32 % oxygen give 1.28 bar.
  return dive.BreathingPressureMbar(point.GetDepth() * 100) / 1000 * point.oxygenPercent / 100;
}

// The fields whose values a cell shows, as PointRecordField bits.
constexpr unsigned kGasFields = kRecordOxygen | kRecordHelium | kRecordCircuit;
// A closed-circuit PPO2 is the set-point, so it needs only the set-point and circuit fields; an
// open-circuit PPO2 is computed from depth and gas, so any of those fields being unusable blanks
// the cell and leaves ppo2Bar at 0.
unsigned Ppo2Fields(bool closedCircuit) {
  return closedCircuit ? kRecordSetPoint | kRecordCircuit : kRecordDepth | kGasFields;
}

}  // namespace

int ListedPointCount(const CDivePlan& dive) {
  return dive.IsBailoutMode() ? dive.GetProfilePointCount() : dive.GetUserPlanPointCount();
}

const CPlanPoint* ListedPoint(const CDivePlan& dive, int row) {
  return dive.IsBailoutMode() ? dive.GetProfilePoint(row) : dive.GetUserPlanPoint(row);
}

double DisplayDepth(double metres, UnitSystem units) {
  // Metric depths come back unrounded, and only the cell's %.0f format rounds them; feet are
  // rounded here to a step of 1.
  return units == UnitSystem::kImperial ? RoundToStep(metres * kFeetPerMetre, 1) : metres;
}

PointList::PointList(const CDivePlan& dive, UnitSystem units)
    : units_(units),
      words_{ResourceString(IDS_CLOSED_CIRCUIT), ResourceString(IDS_OPEN_CIRCUIT),
             ResourceString(IDS_GRAPH_DILUENT) + " - ", ResourceString(IDS_GRAPH_GAS) + " - ",
             ResourceString(IDS_NO_CLEAR_SURFACE), ResourceString(IDS_READOUT_INVALID)} {
  const int count = ListedPointCount(dive);
  rows_.reserve(static_cast<std::size_t>(std::max(count, 0)));
  bool anyNoClearSurface = false;
  for (int row = 0; row < count; ++row) {
    const CPlanPoint* point = ListedPoint(dive, row);
    // A missing point ends the list there, so RowCount can be below the dive's count.
    if (point == nullptr) break;
    const unsigned unusable = dive.GetUnusableFields(*point);
    const auto usable = [unusable](unsigned fields) { return (unusable & fields) == 0; };
    const bool closedCircuit = point->closedCircuit;
    // The column appears when any point has the flag or an unusable flag, so the unusable word has
    // a cell to show in.
    anyNoClearSurface = anyNoClearSurface || point->noClearSurface || !usable(kRecordNoClearSurface);
    minutesAndSeconds_ = minutesAndSeconds_ || !HasWholeMinutes(*point);
    double ppo2Bar = 0;
    if (usable(Ppo2Fields(closedCircuit))) ppo2Bar = closedCircuit ? point->setPointBar : OpenCircuitPpo2(dive, *point);
    // Unusable fields are stored as 0, so equality ignores what they hold; in bailout mode a point
    // not marked bailout gets the planned-before-bailout row data.
    rows_.push_back({usable(kRecordDepth) ? point->GetDepth() : 0, usable(kRecordDuration) ? point->durationSec : 0,
                     usable(kGasFields) ? point->oxygenPercent : 0, usable(kGasFields) ? point->heliumPercent : 0,
                     ppo2Bar, closedCircuit, point->noClearSurface, unusable,
                     dive.IsBailoutMode() && !point->bailout ? kPlannedBeforeBailoutRow : kOrdinaryRow});
  }
  AddColumn(Cell::kSegment, IDS_SEGMENT, ColumnAlignment::kCentre, 65);
  AddColumn(Cell::kDepth, units == UnitSystem::kImperial ? IDS_GRAPH_DEPTH_FEET : IDS_GRAPH_DEPTH_METRES,
            ColumnAlignment::kRight, 65);
  if (anyNoClearSurface) AddColumn(Cell::kNoClearSurface, IDS_NO_CLEAR_SURFACE, ColumnAlignment::kCentre, 10);
  AddColumn(Cell::kDuration, minutesAndSeconds_ ? IDS_DURATION_MMSS : IDS_DURATION_MINS, ColumnAlignment::kRight, 100);
  AddColumn(Cell::kCircuit, IDS_CIRCUIT, ColumnAlignment::kCentre, 50);
  AddColumn(Cell::kGasMix, IDS_GAS_MIX, ColumnAlignment::kLeft, 9);
  AddColumn(Cell::kPpo2, IDS_PPO2, ColumnAlignment::kLeft, 90);
}

void PointList::AddColumn(Cell cell, int headerId, ColumnAlignment alignment, int startingWidth) {
  columns_.push_back({ResourceString(headerId), alignment, startingWidth});
  cells_.push_back(cell);
}

std::string PointList::GasText(const Row& row) const {
  // The circuit's word names the mix as diluent or gas; the two trailing blanks count in the
  // lengths WidestRows compares.
  return (row.closedCircuit ? words_.diluent : words_.gas) + MixName(row.oxygenPercent, row.heliumPercent) + "  ";
}

std::string PointList::CellText(int row, std::size_t column) const {
  if (row < 0 || row >= RowCount() || column >= cells_.size()) return {};
  const Row& line = rows_[static_cast<std::size_t>(row)];
  // One unusable field among a cell's fields replaces the whole text with the unusable word; the
  // text lambda runs only otherwise.
  const auto shown = [&](unsigned fields, auto text) { return (line.unusable & fields) == 0 ? text() : words_.unusable; };
  switch (cells_[column]) {
    case Cell::kSegment: return FormatC("%02d", row + 1);
    case Cell::kDepth:
      return shown(kRecordDepth, [&] { return FormatC("%.0f     ", DisplayDepth(line.depthMetres, units_)); });
    case Cell::kNoClearSurface:
      return shown(kRecordNoClearSurface, [&] { return line.noClearSurface ? words_.noClearSurface : std::string(); });
    case Cell::kDuration:
      return shown(kRecordDuration, [&] {
        // In minutes-and-seconds mode 125 s shows as 2:05; otherwise every duration is whole
        // minutes, and 120 s shows as 2.
        return minutesAndSeconds_ ? FormatC("%d:%02d        ", line.durationSec / 60, line.durationSec % 60)
                                  : FormatC("%d        ", line.durationSec / 60);
      });
    case Cell::kCircuit:
      return shown(kRecordCircuit, [&] { return line.closedCircuit ? words_.closedCircuit : words_.openCircuit; });
    case Cell::kGasMix: return shown(kGasFields, [&] { return GasText(line); });
    case Cell::kPpo2: return shown(Ppo2Fields(line.closedCircuit), [&] { return FormatC(" %.2f", line.ppo2Bar); });
  }
  return {};
}

long PointList::RowData(int row) const {
  return row >= 0 && row < RowCount() ? rows_[static_cast<std::size_t>(row)].data : kOrdinaryRow;
}

std::vector<int> PointList::WidestRows() const {
  std::vector<int> widest;
  if (rows_.empty()) return widest;
  auto rowOfLargest = [this](auto member) {
    return static_cast<int>(std::ranges::max_element(rows_, {}, member) - rows_.begin());
  };
  // The last row's segment number has the most digits; max_element returns the first row holding
  // each largest value.
  widest = {RowCount() - 1, rowOfLargest(&Row::depthMetres), rowOfLargest(&Row::durationSec),
            rowOfLargest(&Row::ppo2Bar)};
  if (auto noClearSurface = std::ranges::find_if(rows_, &Row::noClearSurface); noClearSurface != rows_.end()) {
    widest.push_back(static_cast<int>(noClearSurface - rows_.begin()));
  }
  // The first row of each gas, named with its circuit's word.
  std::map<std::tuple<bool, double, double>, int> firstOfGas;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const Row& line = rows_[row];
    // try_emplace keeps the first row of each circuit and mix; the circuit is part of the key
    // because diluent and gas texts differ.
    firstOfGas.try_emplace({line.closedCircuit, line.oxygenPercent, line.heliumPercent}, static_cast<int>(row));
  }
  std::vector<std::pair<std::size_t, int>> gases;  // the length of the gas's text, its first row
  for (const auto& [gas, row] : firstOfGas) gases.emplace_back(GasText(rows_[static_cast<std::size_t>(row)]).size(), row);
  const std::size_t measured = std::min(gases.size(), kMostGasesMeasured);
  // Longest texts come first, with ties going to the later row; only the first measured entries,
  // at most 16, are put in order.
  std::ranges::partial_sort(gases, gases.begin() + static_cast<std::ptrdiff_t>(measured), std::greater<>());
  for (std::size_t i = 0; i < measured; ++i) widest.push_back(gases[i].second);
  std::ranges::sort(widest);
  // Sorting and then dropping duplicates leaves each row once, in ascending order: at most 5 fixed
  // picks and 16 gases, so never more than 21 rows.
  widest.erase(std::unique(widest.begin(), widest.end()), widest.end());
  return widest;
}

}  // namespace app
