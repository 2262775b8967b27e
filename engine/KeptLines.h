#pragma once
// Lines of a record file that its reader could not use, each kept with the record it followed,
// so that a save writes them back where they stood and the diver loses nothing the file held.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CKeptLines {
 public:
  // A record of the key was read and used; lines kept from now on follow it.
  void NoteRecord(int key);
  // Keeps the line after the record noted last, or before every record when none was.
  void Keep(std::string_view line);
  bool IsEmpty() const { return lines_.empty(); }
  // The records (lines ending in a line feed, each starting with its key) with every kept line
  // after the record it followed: the same occurrence of the same key. A line whose record is
  // not among them follows the last record.
  std::string Into(std::string_view records) const;

 private:
  // The key and its occurrence (from 1) of the record a line followed; occurrence 0: none.
  using Anchor = std::pair<int, int>;
  struct Line {
    Anchor after;
    std::string text;
  };

  std::map<int, int> occurrences_;  // of each key noted
  Anchor last_{0, 0};
  std::vector<Line> lines_;
};
