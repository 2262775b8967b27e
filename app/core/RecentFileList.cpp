/*
 * Keeps the recent-file list in memory and in the registry store. ReadList fills entries_ from the
 * stored values. Add and Remove change entries_ at once and queue each change. WriteList replays
 * the queued changes on the values the store holds at the moment of writing, then takes that
 * result as entries_. Reading and writing both go through Listed, so both drop gaps, empty values
 * and repeats the same way.
 */
#include "app/core/RecentFileList.h"

#include <algorithm>

#include "platform/Registry.h"

namespace app {
namespace {

// Value names count from 1, so index 0 is "File1".
std::string ValueName(std::size_t index) { return "File" + std::to_string(index + 1); }

std::vector<std::string> ValueNames(std::size_t size) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < size; ++i) names.push_back(ValueName(i));
  return names;
}

}  // namespace

std::vector<std::string> CRecentFileList::Listed(const std::vector<std::optional<std::string>>& values,
                                                 std::size_t size) {
  std::vector<std::string> entries;
  for (const std::optional<std::string>& path : values) {
    // The first copy of a path keeps its place; empty values and later repeats are dropped.
    if (path && !path->empty() && std::find(entries.begin(), entries.end(), *path) == entries.end()) {
      entries.push_back(*path);
    }
  }
  if (entries.size() > size) entries.resize(size);
  return entries;
}

void CRecentFileList::ReadList() {
  std::vector<std::optional<std::string>> values;
  for (const std::string& name : ValueNames(size_)) {
    values.push_back(platform::Registry().ReadString(kRecentFileKey, name));
  }
  entries_ = Listed(values, size_);
  changes_.clear();
  // A value stored past the first entries_.size() places means a gap or a repeat was skipped. For
  // example, File1 "a", no File2 and File3 "b" give the entries a, b while File3 still holds a
  // value, so the next WriteList closes the list up.
  closeUp_ = std::any_of(values.begin() + static_cast<std::ptrdiff_t>(std::min(entries_.size(), values.size())),
                         values.end(), [](const std::optional<std::string>& path) { return path.has_value(); });
}

void CRecentFileList::WriteList() {
  if (changes_.empty() && !closeUp_) return;
  // The changes run on the list as the store holds it during the edit, not on entries_, so changes
  // stored meanwhile by another running copy are kept.
  const auto applyChanges = [this](std::vector<std::optional<std::string>>& values) {
    std::vector<std::string> entries = Listed(values, size_);
    for (const Change& change : changes_) Apply(change, entries, size_);
    for (std::size_t i = 0; i < values.size(); ++i) {
      values[i] = i < entries.size() ? std::optional<std::string>(entries[i]) : std::nullopt;
    }
    entries_ = std::move(entries);
  };
  platform::Registry().EditStrings(kRecentFileKey, ValueNames(size_), applyChanges);
  changes_.clear();
  closeUp_ = false;
}

void CRecentFileList::Add(const std::string& path) {
  if (path.empty() || size_ == 0) return;
  Make(Change{Change::Kind::kAdd, path});
}

void CRecentFileList::Remove(const std::string& path) { Make(Change{Change::Kind::kRemove, path}); }

void CRecentFileList::Make(Change change) {
  Apply(change, entries_, size_);
  changes_.push_back(std::move(change));
}

void CRecentFileList::Apply(const Change& change, std::vector<std::string>& entries, std::size_t size) {
  // Erasing first makes an added path that is already listed move up rather than appear twice.
  entries.erase(std::remove(entries.begin(), entries.end(), change.path), entries.end());
  if (change.kind == Change::Kind::kRemove) return;
  entries.insert(entries.begin(), change.path);
  if (entries.size() > size) entries.resize(size);
}

std::string CRecentFileList::MenuText(std::size_t index, const std::string& path) {
  std::string text = "&" + std::to_string(index + 1) + " ";
  for (char c : path) {
    text += c;
    if (c == '&') text += '&';
  }
  return text;
}

}  // namespace app
