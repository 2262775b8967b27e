#pragma once
// The ends of a number's range as the windows of either unit system write it into a file.
#include <array>
#include <span>
#include <string>
#include <vector>

struct RangeEnds {
  const char* key;
  const char* metricLow;
  const char* metricHigh;
  const char* imperialLow;
  const char* imperialHigh;
};

// For each of the four ends in turn, the record "key~value" of every number at that end.
inline std::array<std::vector<std::string>, 4> RecordsAtEachEnd(std::span<const RangeEnds> numbers) {
  using End = const char* RangeEnds::*;
  constexpr End kEnds[] = {&RangeEnds::metricLow, &RangeEnds::metricHigh, &RangeEnds::imperialLow,
                           &RangeEnds::imperialHigh};
  std::array<std::vector<std::string>, 4> records;
  for (std::size_t end = 0; end < records.size(); ++end) {
    for (const RangeEnds& number : numbers) records[end].push_back(std::string(number.key) + "~" + number.*kEnds[end]);
  }
  return records;
}
