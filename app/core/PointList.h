#pragma once
// The rows and columns of the dive page's point list: the dive's user points, or in bailout mode
// its bailout plan points, with their texts and the colour of each row.
//
// The list is taken from the dive in one pass over its points and keeps what its rows show, so
// that a list taken again after a calculation compares equal when nothing it shows changed. A
// cell's text is made only when it is asked for: a list draws the rows it shows, whatever the
// length of the dive.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Gas.h"

class CDivePlan;
class CPlanPoint;

namespace app {

enum class ColumnAlignment { kLeft, kRight, kCentre };

struct PointListColumn {
  std::string header;
  ColumnAlignment alignment;
  int startingWidth;
  bool operator==(const PointListColumn&) const = default;
};

// Item data of a row: a point the diver planned before the bailout, shown in green while the
// dive is in bailout mode; every other row is black.
inline constexpr long kPlannedBeforeBailoutRow = 1;
inline constexpr long kOrdinaryRow = 0;

// The points the list shows and the page edits: the user points, in bailout mode the bailout
// plan points.
int ListedPointCount(const CDivePlan& dive);
const CPlanPoint* ListedPoint(const CDivePlan& dive, int row);

class PointList {
 public:
  // No columns and no rows: what a list shows before it is first filled.
  PointList() = default;
  PointList(const CDivePlan& dive, UnitSystem units);

  const std::vector<PointListColumn>& Columns() const { return columns_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Empty outside the list.
  std::string CellText(int row, std::size_t column) const;
  long RowData(int row) const;
  // The rows that hold the widest text of each column, in order and at most a few dozen however
  // long the list: the last (the most digits of its number), the deepest, the longest, the one
  // of the highest PPO2, one with No Clear Surface, and one for each gas the list names (those
  // of the longest names when it names many). Digits are taken as equally wide.
  std::vector<int> WidestRows() const;

  bool operator==(const PointList&) const = default;

 private:
  enum class Cell { kSegment, kDepth, kNoClearSurface, kDuration, kCircuit, kGasMix, kPpo2 };
  // What a row shows of its point.
  struct Row {
    double depthMetres = 0;
    int durationSec = 0;
    double oxygenPercent = 0;
    double heliumPercent = 0;
    double ppo2Bar = 0;  // closed circuit: the set-point; open circuit: the gas's at the point's depth
    bool closedCircuit = false;
    bool noClearSurface = false;
    unsigned unusable = 0;  // PointRecordField bits; the values of those fields are 0
    long data = kOrdinaryRow;
    bool operator==(const Row&) const = default;
  };
  // The words of the cells, in the language of the program.
  struct Words {
    std::string closedCircuit;
    std::string openCircuit;
    std::string diluent;
    std::string gas;
    std::string noClearSurface;
    std::string unusable;
    bool operator==(const Words&) const = default;
  };

  void AddColumn(Cell cell, int headerId, ColumnAlignment alignment, int startingWidth);
  std::string GasText(const Row& row) const;

  UnitSystem units_ = UnitSystem::kMetric;
  Words words_;
  std::vector<PointListColumn> columns_;
  std::vector<Cell> cells_;  // what each column shows
  bool minutesAndSeconds_ = false;
  std::vector<Row> rows_;
};

// A depth in metres as the page shows it: in feet rounded to whole feet when imperial.
double DisplayDepth(double metres, UnitSystem units);

}  // namespace app
