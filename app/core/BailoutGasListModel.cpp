/*
 * Keeps a bailout gas list as two parallel vectors, the shown names and the gases, rebuilt as a
 * whole by SetListText from a list text that OrderGasList has split at commas and put in list
 * order. GetListText writes the valid gases back with unrounded percentages. Add makes a round
 * trip through the list text so a new gas lands in its sorted place, while DeleteRows erases from
 * both vectors in place without sorting again.
 */
#include "app/core/BailoutGasListModel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/GasListItems.h"
#include "engine/support/SParser.h"

namespace {

// An item that does not read as a gas counts as helium-free, so unreadable and empty items sort
// among the helium-free group.
bool HasHelium(std::string_view item) {
  const std::optional<GasListMix> mix = ReadGasListItem(item);
  return mix && mix->heliumPercent != 0;
}

// The shortest text that reads back as the same number: 21 is "21", 32.5 is "32.5".
std::string ExactPercentText(double percent) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// Both percentages are unrounded, so a gas read back from this item keeps its fractions: 32.5 and
// 0 give "32.5/0".
std::string ExactItem(const CGas& gas) {
  return ExactPercentText(gas.GetOxygen()) + '/' + ExactPercentText(gas.GetHelium());
}

// Moves the first item equal to wanted from items to the end of ordered.
void TakeFirst(std::vector<std::string>& items, std::string_view wanted, std::vector<std::string>& ordered) {
  const auto found = std::find(items.begin(), items.end(), wanted);
  if (found == items.end()) return;
  ordered.push_back(*found);
  items.erase(found);
}

}  // namespace

std::vector<std::string> BailoutGasListModel::OrderGasList(std::string_view listText) {
  if (listText.empty()) return {};
  const CSParser fields(listText, ',');
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(fields.GetCount()));
  for (int i = 1; i <= fields.GetCount(); ++i) items.push_back(fields.GetField(i));

  std::vector<std::string> ordered;
  ordered.reserve(items.size());
  // Matching is by exact text only, so an item such as " 21/0" is not taken as Air and sorts with
  // the other helium-free items.
  TakeFirst(items, "21/0", ordered);
  TakeFirst(items, "100/0", ordered);
  std::vector<std::string> withHelium;
  // The stable partition keeps the text's order within each group until the sorts below;
  // "9/0,50/0,21/0,18/45,100/0,32/0" ends as 21/0, 100/0, 32/0, 50/0, 9/0, 18/45.
  const auto heliumFreeEnd = std::stable_partition(
      items.begin(), items.end(), [](const std::string& item) { return !HasHelium(item); });
  withHelium.assign(heliumFreeEnd, items.end());
  items.erase(heliumFreeEnd, items.end());
  std::stable_sort(items.begin(), items.end());
  std::stable_sort(withHelium.begin(), withHelium.end());
  ordered.insert(ordered.end(), items.begin(), items.end());
  ordered.insert(ordered.end(), withHelium.begin(), withHelium.end());
  return ordered;
}

void BailoutGasListModel::SetListText(std::string_view listText) {
  rows_.clear();
  gases_.clear();
  for (const std::string& item : OrderGasList(listText)) {
    CGas gas;
    if (const std::optional<GasListMix> mix = ReadGasListItem(item)) gas.SetMix(mix->oxygenPercent, mix->heliumPercent);
    // An item that does not read leaves gas default-constructed but still takes a row, so rows_
    // and gases_ keep the same indexes.
    rows_.push_back(gas.GetName(false));
    gases_.push_back(gas);
  }
}

std::string BailoutGasListModel::GetListText() const {
  std::string text;
  for (const CGas& gas : gases_) {
    if (!gas.IsValid()) continue;
    if (!text.empty()) text += ',';
    text += ExactItem(gas);
  }
  return text;
}

bool BailoutGasListModel::IsInList(std::string_view name) const {
  return std::find(rows_.begin(), rows_.end(), name) != rows_.end();
}

BailoutGasListModel::AddResult BailoutGasListModel::Add(const CGas& gas) {
  if (!CanAdd()) return AddResult::kFull;
  if (!gas.IsValid()) return AddResult::kInvalidGas;
  // Duplicates are judged by the shown name, which shows whole percent, so a gas is refused when
  // its name matches a row's, even if its fractions differ.
  if (IsInList(gas.GetName(false))) return AddResult::kAlreadyListed;
  std::string text = GetListText();
  if (!text.empty()) text += ',';
  // Rebuilding from the list text sorts the list again, and rows shown as Invalid are not carried
  // over because GetListText skips them.
  SetListText(text + ExactItem(gas));
  return AddResult::kAdded;
}

int BailoutGasListModel::DeleteRows(std::vector<int> rows) {
  // Deleting from the highest index down keeps the lower indexes pointing at the same rows; unique
  // drops repeats, so {1,3,1} becomes {3,1} and deletes two rows.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  int deleted = 0;
  for (int row : rows) {
    if (row < 0 || row >= RowCount()) continue;
    rows_.erase(rows_.begin() + row);
    gases_.erase(gases_.begin() + row);
    ++deleted;
  }
  return deleted;
}
