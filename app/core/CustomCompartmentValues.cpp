/*
 * Moves the custom ZH-L16 coefficients between a six-numbers-per-line text, a coefficient table
 * and the settings store. ReadCustomCompartmentValues fills a staged copy of a table and assigns
 * it only when every used line reads and lies within bounds, and CustomCompartmentValuesText
 * writes the custom variant back in the same form. A file load reads into the process's table and,
 * on success, stores the whole variant with ';' line ends, which RestoreCustomCompartmentValues
 * reads back at start-up and accepts only as a full set. TellCustomValuesReading turns a reading
 * into the user's message.
 */
#include "app/core/CustomCompartmentValues.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/AppSettings.h"
#include "engine/NumberText.h"
#include "engine/TextRecordFile.h"
#include "engine/Zhl16Coefficients.h"
#include "engine/support/DebugLog.h"
#include "engine/support/Rounding.h"
#include "engine/support/SParser.h"
#include "platform/UserInterface.h"
#include "platform/WholeFiles.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace app {
namespace {

constexpr int kFieldsPerLine = 6;
// The settings store keeps the values on one line: its lines end with this.
constexpr char kStoredLineEnd = ';';

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r") == std::string_view::npos; }

// The line's numbers in the file's order; none unless it is exactly six whole numbers.
std::optional<std::array<double, kFieldsPerLine>> ReadLine(std::string_view line) {
  const CSParser fields(line, ',');
  if (fields.GetCount() != kFieldsPerLine) return std::nullopt;
  std::array<double, kFieldsPerLine> numbers{};
  for (int i = 0; i < kFieldsPerLine; ++i) {
    const std::optional<double> number = ReadWholeNumber(fields.GetField(i + 1));
    if (!number) return std::nullopt;
    numbers[static_cast<std::size_t>(i)] = *number;
  }
  return numbers;
}

// In the file's order: nitrogen half-time, a, b, then helium half-time, a, b.
bool WithinBounds(const std::array<double, kFieldsPerLine>& v) {
  return kCustomHalfTimeMin.Holds(v[0]) && kCustomAMbar.Holds(v[1]) && kCustomB.Holds(v[2]) &&
         kCustomHalfTimeMin.Holds(v[3]) && kCustomAMbar.Holds(v[4]) && kCustomB.Holds(v[5]);
}

// The text's lines up to its last one that is not blank; a mark some spreadsheets write first
// is passed over.
std::vector<std::string_view> LinesOfValues(std::string_view text, char lineEnd) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> lines;
  // Blank lines between lines of values are kept, so a line's index plus one stays its line number
  // in the text; only trailing blank lines are cut by the resize below. For example, "a\n\nb\n\n"
  // gives "a", "" and "b".
  std::size_t lastUsed = 0;
  while (!text.empty()) {
    const std::size_t end = text.find(lineEnd);
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (!IsBlank(line)) lastUsed = lines.size();
    // Text ending in lineEnd stops here without adding an empty last line; text without a final
    // lineEnd still gives its last line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  lines.resize(lastUsed);
  return lines;
}

int CountNotBlank(std::span<const std::string_view> lines) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](std::string_view line) { return !IsBlank(line); }));
}

std::string FormatNumber(double value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : "0";
}

}  // namespace

CustomValuesReading ReadCustomCompartmentValues(std::string_view text, CZhl16Coefficients& table, char lineEnd) {
  const std::vector<std::string_view> lines = LinesOfValues(text, lineEnd);
  // Empty or all-blank text is reported as a wrong first line, not as zero compartments read.
  if (lines.empty()) return {CustomValuesReading::Result::kWrongLine, 1, {}};
  // Lines past kCompartments are not read; with fewer lines, the later compartments of staged stay
  // as table had them.
  const std::size_t used = std::min<std::size_t>(lines.size(), CZhl16Coefficients::kCompartments);
  // Working on a copy means that a wrong line returns with table untouched, even after earlier
  // compartments were set.
  CZhl16Coefficients staged = table;
  for (std::size_t n = 0; n < used; ++n) {
    const auto v = ReadLine(lines[n]);
    // The file gives each gas's half-time, a and b; the table takes both half-times first.
    if (!v || !WithinBounds(*v) ||
        !staged.SetCompartment(static_cast<int>(n), (*v)[0], (*v)[3], (*v)[1], (*v)[2], (*v)[4], (*v)[5])) {
      // A blank line among the used ones fails ReadLine and is reported here by its number.
      return {CustomValuesReading::Result::kWrongLine, static_cast<int>(n) + 1, {}};
    }
  }
  table = staged;
  CustomValuesReading reading;
  reading.compartmentsRead = static_cast<int>(used);
  // Only non-blank lines past the used ones count as not read; with fewer lines than compartments
  // the span is empty and this is 0.
  reading.linesNotRead = CountNotBlank(std::span(lines).subspan(used));
  return reading;
}

std::string CustomCompartmentValuesText(const CZhl16Coefficients& table, char lineEnd) {
  std::string text;
  for (int c = 0; c < CZhl16Coefficients::kCompartments; ++c) {
    Zhl16Compartment v;
    table.GetCompartment(kZhl16Custom, c, v);
    // The values are written in the file's order, nitrogen then helium, each line ending in
    // lineEnd, the last included, so ReadCustomCompartmentValues takes this text back.
    for (double number : {v.nitrogenHalfTimeMin, v.nitrogenAMbar, v.nitrogenB, v.heliumHalfTimeMin, v.heliumAMbar}) {
      text += FormatNumber(number) + ",";
    }
    text += FormatNumber(v.heliumB) + lineEnd;
  }
  return text;
}

CustomValuesReading LoadCustomCompartmentValuesFile(const std::filesystem::path& file) {
  std::string text;
  std::string error;
  switch (platform::ReadRegularFile(file, kMaxCustomValuesFileBytes, text, &error)) {
    case platform::ReadFileResult::kRead: break;
    case platform::ReadFileResult::kCannotOpen: return {CustomValuesReading::Result::kCannotOpen, 0, error};
    case platform::ReadFileResult::kTooLarge: return {CustomValuesReading::Result::kTooLarge, 0, error};
  }
  // This reads straight into the process's table. A wrong line leaves it unchanged, so a failed
  // load changes neither the table nor the store.
  const CustomValuesReading reading = ReadCustomCompartmentValues(text, Zhl16Coefficients());
  if (reading.result == CustomValuesReading::Result::kRead) {
    // The whole custom variant is stored, including compartments the file did not give, so what is
    // stored here has one line per compartment, the full set that restore requires.
    AppSettings().divePlan.customCompartmentValues.Set(CustomCompartmentValuesText(Zhl16Coefficients(), kStoredLineEnd));
  }
  return reading;
}

bool RestoreCustomCompartmentValues() {
  const std::string stored = AppSettings().divePlan.customCompartmentValues.Get();
  // With nothing stored, the table is left as it is and nothing is told.
  if (stored.empty()) return true;
  // Reading into a copy means the process's table takes the stored values only when they pass both
  // checks below.
  CZhl16Coefficients restored = Zhl16Coefficients();
  const CustomValuesReading reading = ReadCustomCompartmentValues(stored, restored, kStoredLineEnd);
  const auto leftOut = [] {
    platform::TellUser(ResourceString(IDS_MSG_STORED_CUSTOM_VALUES_NOT_USED), platform::mb::kIconExclamation);
    return false;
  };
  if (reading.result != CustomValuesReading::Result::kRead) {
    TheDebugLog().Log("Custom compartment values in the settings are damaged at compartment %d; the built-in values stay",
                      reading.wrongLine);
    return leftOut();
  }
  // A partial or over-long set is refused as a whole rather than mixed with the built-in values.
  if (reading.compartmentsRead < CZhl16Coefficients::kCompartments || reading.linesNotRead > 0) {
    TheDebugLog().Log("Custom compartment values in the settings hold %d compartments, not %d; the built-in values stay",
                      reading.compartmentsRead + reading.linesNotRead, CZhl16Coefficients::kCompartments);
    return leftOut();
  }
  Zhl16Coefficients() = restored;
  return true;
}

void TellCustomValuesReading(const std::string& path, const CustomValuesReading& reading) {
  const std::string name = FileNameAsShown(path);
  std::string text;
  // Only kWrongLine, or kRead with fewer compartments or extra lines, gives a message; kCannotOpen
  // and kTooLarge return with nothing told, for the caller to handle.
  if (reading.result == CustomValuesReading::Result::kWrongLine) {
    text = FormatC(ResourceFormat(IDS_MSG_CUSTOM_VALUES_LINE).c_str(), reading.wrongLine, name.c_str());
  } else if (reading.result != CustomValuesReading::Result::kRead) {
    return;
  } else if (reading.compartmentsRead < CZhl16Coefficients::kCompartments) {
    text = FormatC(ResourceFormat(IDS_MSG_CUSTOM_VALUES_FEWER).c_str(), name.c_str(), reading.compartmentsRead,
                   reading.compartmentsRead, reading.compartmentsRead);
  } else if (reading.linesNotRead > 0) {
    text = FormatC(ResourceFormat(IDS_MSG_CUSTOM_VALUES_MORE).c_str(), name.c_str(),
                   CZhl16Coefficients::kCompartments + reading.linesNotRead, reading.linesNotRead);
  } else {
    return;
  }
  TheDebugLog().LogText("Custom values file " + path + ": " + text);
  platform::AskUser(text, platform::mb::kOk | platform::mb::kIconExclamation);
}

}  // namespace app
