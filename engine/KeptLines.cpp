#include "engine/KeptLines.h"

#include "engine/TextRecordFile.h"

void CKeptLines::NoteRecord(int key) { last_ = {key, ++occurrences_[key]}; }

void CKeptLines::Keep(std::string_view line) { lines_.push_back({last_, std::string(line)}); }

std::string CKeptLines::Into(std::string_view records) const {
  std::map<Anchor, std::vector<const std::string*>> following;
  for (const Line& line : lines_) following[line.after].push_back(&line.text);
  std::string text;
  text.reserve(records.size());
  const auto putAfter = [&](const Anchor& anchor) {
    const auto found = following.find(anchor);
    if (found == following.end()) return;
    for (const std::string* line : found->second) (text += *line) += '\n';
    following.erase(found);
  };
  putAfter({0, 0});
  std::map<int, int> occurrences;
  while (!records.empty()) {
    const std::size_t end = records.find('\n');
    const std::string_view record = records.substr(0, end);
    (text += record) += '\n';
    const int key = CTextRecord(record).GetKey();
    putAfter({key, ++occurrences[key]});
    records.remove_prefix(end == std::string_view::npos ? records.size() : end + 1);
  }
  // Lines whose record is gone, in the order they stood in the file.
  for (const Line& line : lines_) {
    if (following.count(line.after) != 0) (text += line.text) += '\n';
  }
  return text;
}
