#pragma once
// What a file reader could not use as the file holds it: each setting with the text found and
// what is used instead, and each item left out. Gathered while the file is read and told once
// it is in, so that a damaged file never changes a plan without a word.
#include <string>
#include <string_view>
#include <vector>

class CFileReadReport {
 public:
  // Where the following entries are in the file ("Dive 2"); empty for the file as a whole.
  void SetPlace(std::string place) { place_ = std::move(place); }
  // A value not used as the file holds it: the setting's name as the user knows it, the text
  // found, and what is used instead as shown text with its unit ("600 mbar", "Air").
  void NotUsed(std::string_view setting, std::string_view found, std::string_view used);
  // An item (a gas of a list, a line) left out: what it is and the text found.
  void LeftOut(std::string_view item, std::string_view found);
  // A setting the file holds no value for, and what is used instead (as for NotUsed).
  void Missing(std::string_view setting, std::string_view used);
  // A line of the file (numbered from 1, the kind line included) that the reader did not use,
  // and why: it does not read as a record of its place, it repeats a record its place holds once
  // (kept, as the later one), it stands before a plan's first dive (kept), or a later line of
  // its key took its place. kept: a save writes it back as it stands.
  enum class LineFault { kNotRead, kRepeated, kBeforeFirstDive, kReplaced };
  void LineNotUsed(int lineNumber, std::string_view line, LineFault fault, bool kept);
  bool IsEmpty() const { return lines_.empty(); }
  // One line per entry, as told.
  const std::vector<std::string>& Lines() const { return lines_; }
  // Logs every entry and, when there is any, tells the user in one message naming the file.
  void Tell(const std::string& path) const;

 private:
  std::string Where(std::string_view what) const;

  std::string place_;
  std::vector<std::string> lines_;
};

// A setting's value as a report shows what is used: the number and its unit ("600 mbar").
std::string ShownSettingValue(double value, std::string_view unit);
