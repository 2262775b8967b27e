#include "engine/KeptLines.h"

#include <set>

#include "engine/TextRecordFile.h"

void CKeptLines::NoteRecord(int key) { last_ = {key, ++occurrences_[key]}; }

void CKeptLines::Keep(std::string_view line) { lines_.push_back({last_, std::string(line)}); }

std::string CKeptLines::Into(std::string_view records) const {
  std::vector<std::string_view> recordLines;
  std::set<int> recordKeys;
  for (std::string_view rest = records; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    recordLines.push_back(rest.substr(0, end));
    recordKeys.insert(CTextRecord(recordLines.back()).GetKey());
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  std::map<Anchor, std::vector<const std::string*>> following;
  for (const Line& line : lines_) following[line.after].push_back(&line.text);
  // A kept line of a key the records hold (a record met again) never goes before that key's
  // record: read again, the record must stay the one the dive takes.
  std::set<int> keysWritten;
  std::map<int, std::vector<const std::string*>> waiting;
  std::string text;
  text.reserve(records.size());
  const auto put = [&](const std::string* line) {
    const int key = CTextRecord(*line).GetKey();
    if (recordKeys.count(key) != 0 && keysWritten.count(key) == 0) waiting[key].push_back(line);
    else (text += *line) += '\n';
  };
  const auto putAfter = [&](const Anchor& anchor) {
    const auto found = following.find(anchor);
    if (found == following.end()) return;
    for (const std::string* line : found->second) put(line);
    following.erase(found);
  };
  putAfter({0, 0});
  std::map<int, int> occurrences;
  for (const std::string_view record : recordLines) {
    (text += record) += '\n';
    const int key = CTextRecord(record).GetKey();
    if (keysWritten.insert(key).second) {
      for (const std::string* line : waiting[key]) (text += *line) += '\n';
    }
    putAfter({key, ++occurrences[key]});
  }
  // Lines whose record is gone, in the order they stood in the file.
  for (const Line& line : lines_) {
    if (following.count(line.after) != 0) (text += line.text) += '\n';
  }
  return text;
}
