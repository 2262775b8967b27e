#pragma once
// The text of a whole dive as a plan or dive file holds it, for files written by hand in tests:
// every record a saved dive holds, so that a reader has no setting to tell as missing.
#include <string>
#include <vector>

// The lines after a "Dive" line, each ending in CRLF: the dive records with sound values (a new
// dive's settings), each record given in place of the one of its key (its first four characters,
// "022~") or after them when none has it, and then the points.
inline std::string WholeDiveText(const std::vector<std::string>& records,
                                 const std::vector<std::string>& points = {}) {
  std::vector<std::string> lines = {
      "020~",      "021~1000.00", "022~20.00", "023~80.00", "024~30.00", "025~1.60",  "026~35.00",
      "027~0",     "028~20.00",   "029~10.00", "030~6.00",  "070~0",     "071~0.00",  "072~21.00~0.00",
      "040~2",     "041~100.00",  "042~100.00", "043~30.00", "044~1.60", "045~40.00", "046~100.00",
      "047~20.00", "048~10.00",   "049~6.00",  "050~0",     "051~0",     "052~0",     "055~0",
      "056~0.00",  "057~0",       "058~-1",    "060~"};
  for (const std::string& record : records) {
    bool replaced = false;
    for (std::string& line : lines) {
      if (line.compare(0, 4, record.substr(0, 4)) != 0) continue;
      line = record;
      replaced = true;
      break;
    }
    if (!replaced) lines.emplace_back(record);
  }
  lines.insert(lines.end(), points.begin(), points.end());
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}
