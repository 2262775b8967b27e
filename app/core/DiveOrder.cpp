/*
 * Keeps the dialog's rows, each remembering the plan index its dive had when added, so Order and
 * Changed read plan indexes straight from the rows.
 */
#include "app/core/DiveOrder.h"

#include <utility>

namespace app {

void CDiveOrder::Add(std::string diveText, std::string summary) {
  rows_.push_back({std::move(diveText), std::move(summary), Count()});
}

bool CDiveOrder::Move(int row, int step) {
  if (step == 0 || row < 0 || row >= Count()) return false;
  // Only the sign of step counts: a step of 5 moves one place, like 1.
  const int target = step > 0 ? row + 1 : row - 1;
  if (target < 0 || target >= Count()) return false;
  std::swap(rows_[static_cast<std::size_t>(row)], rows_[static_cast<std::size_t>(target)]);
  return true;
}

bool CDiveOrder::Changed() const {
  for (int row = 0; row < Count(); ++row) {
    if (rows_[static_cast<std::size_t>(row)].diveIndex != row) return true;
  }
  return false;
}

std::vector<int> CDiveOrder::Order() const {
  std::vector<int> order;
  for (const Row& row : rows_) order.push_back(row.diveIndex);
  return order;
}

}  // namespace app
