#pragma once
// The custom compartment values file (".csv"): one line per compartment from the first, no
// header, each line six numbers separated by commas in this order: nitrogen half-time (min),
// nitrogen a (mbar), nitrogen b, helium half-time (min), helium a (mbar), helium b. Lines after
// the sixteenth are not read; a file of fewer lines leaves the later compartments as they were.
// The reading says how many compartments the file gave and how many lines it left unread, for
// the user to be told.
//
// The values loaded last are kept in the settings store and brought back at start-up, so that
// a plan calculated with the custom coefficients gives the same stops after a restart.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class CZhl16Coefficients;

namespace app {

struct CustomValuesReading {
  enum class Result {
    kRead,
    kCannotOpen,  // the file: missing or unreadable
    kTooLarge,    // larger than kMaxCustomValuesFileBytes
    kWrongLine,   // a line that is not six numbers, or a number outside its bounds
  };
  Result result = Result::kRead;
  int wrongLine = 0;  // from 1, for kWrongLine
  std::string error;  // why the file was not read (kCannotOpen, kTooLarge)
  int compartmentsRead = 0;  // for kRead: compartments 1 to this took the file's lines
  int linesNotRead = 0;      // for kRead: lines of values after the sixteenth
};

// What a custom value may be. Every published ZH-L16 variant (A with its compartment 1b, B and
// C; nitrogen and helium) lies well inside: half-times 1.51 to 635 min, a 232.7 to 1742.4 mbar,
// b 0.4245 to 0.9653. A value outside is a slip in the file, and one such as a half-time of
// 1e308 min or an a of 1e30 mbar would take every stop out of a plan.
struct CustomValueBounds {
  double least;
  double most;
  bool Holds(double value) const { return value >= least && value <= most; }
};
inline constexpr CustomValueBounds kCustomHalfTimeMin{0.5, 1000};
inline constexpr CustomValueBounds kCustomAMbar{100, 3000};
inline constexpr CustomValueBounds kCustomB{0.3, 1};

// The largest file taken for a values file.
constexpr std::uint64_t kMaxCustomValuesFileBytes = 1 << 20;

// Reads the values into the custom variant of table, lines separated by lineEnd (a "\r" before
// it is dropped), each number whole. A wrong line among the lines used leaves table as it was.
CustomValuesReading ReadCustomCompartmentValues(std::string_view text, CZhl16Coefficients& table,
                                                char lineEnd = '\n');
// The custom variant of table in the file's form, lines separated by lineEnd.
std::string CustomCompartmentValuesText(const CZhl16Coefficients& table, char lineEnd = '\n');

// Reads a values file into the process's coefficient table and, when it was read, keeps the
// whole custom variant in the settings store.
CustomValuesReading LoadCustomCompartmentValuesFile(const std::filesystem::path& file);
// Start-up: brings back the custom values kept by the last load. Values in the store that are
// damaged or fewer than sixteen compartments are left out (the built-in values stay), logged and
// told; false then.
bool RestoreCustomCompartmentValues();

// Tells the user, when a values file was read but did not simply fill the sixteen compartments,
// the line that stopped it or which compartments it gave and how many lines it left unread. A
// file that could not be read at all is the caller's to tell.
void TellCustomValuesReading(const std::string& path, const CustomValuesReading& reading);

}  // namespace app
