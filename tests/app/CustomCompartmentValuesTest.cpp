// The custom compartment values file: which lines fill which compartments, what a damaged file
// does to the coefficients, and the values coming back after a restart.
#include "app/core/CustomCompartmentValues.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iomanip>
#include <sstream>

#include "engine/AppSettings.h"
#include "engine/Zhl16Coefficients.h"
#include "tests/fuzz/CorpusFiles.h"
#include "tests/fuzz/CustomValuesFuzzHarness.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TempFolders.h"

using app::CustomValuesReading;
using Result = app::CustomValuesReading::Result;

namespace {

Zhl16Compartment Custom(const CZhl16Coefficients& table, int compartment) {
  Zhl16Compartment values;
  EXPECT_TRUE(table.GetCompartment(kZhl16Custom, compartment, values));
  return values;
}

// Line n (from 1) of a file whose compartments all differ: nitrogen half-time 10n, a 1000 + n,
// b 0.5 + n / 100, helium half-time 2n, a 1500 + n, b 0.4 + n / 100.
std::string NumberedLine(int n) {
  return std::to_string(10 * n) + "," + std::to_string(1000 + n) + ",0." + std::to_string(50 + n) + "," +
         std::to_string(2 * n) + "," + std::to_string(1500 + n) + ",0." + std::to_string(40 + n);
}

void ExpectNumberedLine(const Zhl16Compartment& v, int n) {
  EXPECT_DOUBLE_EQ(v.nitrogenHalfTimeMin, 10.0 * n);
  EXPECT_DOUBLE_EQ(v.nitrogenAMbar, 1000.0 + n);
  EXPECT_DOUBLE_EQ(v.nitrogenB, 0.5 + n / 100.0);
  EXPECT_DOUBLE_EQ(v.heliumHalfTimeMin, 2.0 * n);
  EXPECT_DOUBLE_EQ(v.heliumAMbar, 1500.0 + n);
  EXPECT_DOUBLE_EQ(v.heliumB, 0.4 + n / 100.0);
}

bool SameCustomValues(const CZhl16Coefficients& a, const CZhl16Coefficients& b) {
  for (int c = 0; c < CZhl16Coefficients::kCompartments; ++c) {
    const Zhl16Compartment x = Custom(a, c);
    const Zhl16Compartment y = Custom(b, c);
    if (x.nitrogenHalfTimeMin != y.nitrogenHalfTimeMin || x.heliumHalfTimeMin != y.heliumHalfTimeMin ||
        x.nitrogenAMbar != y.nitrogenAMbar || x.nitrogenB != y.nitrogenB || x.heliumAMbar != y.heliumAMbar ||
        x.heliumB != y.heliumB) {
      return false;
    }
  }
  return true;
}

}  // namespace

TEST(CustomCompartmentValues, TwentyLinesFillTheSixteenCompartmentsInTheFilesFieldOrder) {
  CZhl16Coefficients table;
  // The first line holds the published ZH-L16 values of compartment 1, spaced as a user may.
  std::string file = "4, 1259.9, 0.505, 1.51, 1742.4, 0.4245\r\n";
  for (int n = 2; n <= 16; ++n) file += NumberedLine(n) + "\r\n";
  // Lines 17 to 20 are not read at all, whatever they hold.
  file += "17,1,1,1,1,1\r\nnot a compartment\r\n\r\n0,0,0,0,0,0\r\n";
  EXPECT_EQ(app::ReadCustomCompartmentValues(file, table).result, Result::kRead);
  const Zhl16Compartment first = Custom(table, 0);
  EXPECT_DOUBLE_EQ(first.nitrogenHalfTimeMin, 4);
  EXPECT_DOUBLE_EQ(first.nitrogenAMbar, 1259.9);
  EXPECT_DOUBLE_EQ(first.nitrogenB, 0.505);
  EXPECT_DOUBLE_EQ(first.heliumHalfTimeMin, 1.51);
  EXPECT_DOUBLE_EQ(first.heliumAMbar, 1742.4);
  EXPECT_DOUBLE_EQ(first.heliumB, 0.4245);
  for (int n = 2; n <= 16; ++n) ExpectNumberedLine(Custom(table, n - 1), n);
  // The built-in variants stay as published.
  Zhl16Compartment c16;
  ASSERT_TRUE(table.GetCompartment(kZhl16C, 15, c16));
  EXPECT_DOUBLE_EQ(c16.nitrogenHalfTimeMin, 635.0);
}

TEST(CustomCompartmentValues, AShortFileFillsItsCompartmentsAndLeavesTheRest) {
  CZhl16Coefficients table;
  EXPECT_EQ(app::ReadCustomCompartmentValues(NumberedLine(1) + "\n" + NumberedLine(2) + "\n\n\n", table).result,
            Result::kRead);
  ExpectNumberedLine(Custom(table, 1), 2);
  // Compartment 3 keeps the ZH-L16C values it started with.
  EXPECT_DOUBLE_EQ(Custom(table, 2).nitrogenHalfTimeMin, 12.5);
  EXPECT_DOUBLE_EQ(Custom(table, 2).heliumB, 0.6527);
}

TEST(CustomCompartmentValues, ADamagedFileChangesNothingAndNamesItsFirstWrongLine) {
  static const char kJunk[] = "\x7f" "ELF\x02\x01\x01\0\0\xff\xfe,,,,,\n\x01";
  const std::string good = NumberedLine(1) + "\n" + NumberedLine(2) + "\n";
  const struct {
    std::string text;
    int wrongLine;
  } cases[] = {
      {"", 1},                                                       // nothing in it
      {good + "30,600,0.8,11", 3},                                   // truncated
      {good + "30,600,0.8,11,900,0.8,5\n", 3},                       // seven fields
      {good + "\n" + NumberedLine(4), 3},                            // a blank line among the compartments
      {good + "30;600;0.8;11;900;0.8\n", 3},                         // another separator
      {good + "30,600,0.8,11,900,zero\n", 3},                        // a word for a number
      {good + "30,600,0.8 bar,11,900,0.8\n", 3},                     // a unit after a number
      {good + "0,600,0.8,11,900,0.8\n", 3},                          // a half-time no tissue has
      {good + "30,-600,0.8,11,900,0.8\n", 3},                        // a negative a
      {good + "30,600,1.2,11,900,0.8\n", 3},                         // b above 1
      {good + "30,600,0.8,11,900,1e999\n", 3},                       // a number beyond any double
      {good + "30,nan,0.8,11,900,0.8\n", 3},                         // not a number
      {std::string(kJunk, sizeof kJunk - 1), 1},                     // binary junk
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CZhl16Coefficients table;
    const CZhl16Coefficients before = table;
    const CustomValuesReading reading = app::ReadCustomCompartmentValues(c.text, table);
    EXPECT_EQ(reading.result, Result::kWrongLine);
    EXPECT_EQ(reading.wrongLine, c.wrongLine);
    EXPECT_TRUE(SameCustomValues(table, before));
  }
}

TEST(CustomCompartmentValues, LoadedValuesComeBackAfterARestartAndDamagedStoredValuesAreLeftOut) {
  TempFolders folders;
  LoadRegistrySettings();
  const CZhl16Coefficients builtIn;
  std::string file;
  for (int n = 1; n <= 16; ++n) file += NumberedLine(n) + "\n";
  const auto path = folders.Root() / "deep.csv";
  WriteFileText(path, file);
  EXPECT_EQ(app::LoadCustomCompartmentValuesFile(folders.Root() / "missing.csv").result, Result::kCannotOpen);
  ASSERT_EQ(app::LoadCustomCompartmentValuesFile(path).result, Result::kRead);
  ExpectNumberedLine(Custom(Zhl16Coefficients(), 15), 16);

  // A new process: built-in values and the settings read again from the store.
  Zhl16Coefficients() = builtIn;
  LoadRegistrySettings();
  EXPECT_TRUE(app::RestoreCustomCompartmentValues());
  for (int n = 1; n <= 16; ++n) ExpectNumberedLine(Custom(Zhl16Coefficients(), n - 1), n);

  // A store damaged by hand: the built-in values stay for the whole table, and the diver is told.
  ScriptedUserInterface userInterface;
  const std::vector<std::string> told{
      "The custom compartment values kept in the settings cannot be used; the diagnostic log says why.\n\n"
      "Plans on Custom are calculated with the ZH-L16C values until you load custom values again."};
  Zhl16Coefficients() = builtIn;
  AppSettings().divePlan.customCompartmentValues.Set(NumberedLine(1) + ";4,broken;");
  EXPECT_FALSE(app::RestoreCustomCompartmentValues());
  EXPECT_TRUE(SameCustomValues(Zhl16Coefficients(), builtIn));
  EXPECT_EQ(userInterface.QuestionTexts(), told);
  // The program always stores sixteen compartments: fewer are damage too.
  userInterface.questions.clear();
  AppSettings().divePlan.customCompartmentValues.Set(NumberedLine(1) + ";" + NumberedLine(2) + ";");
  EXPECT_FALSE(app::RestoreCustomCompartmentValues());
  EXPECT_TRUE(SameCustomValues(Zhl16Coefficients(), builtIn));
  EXPECT_EQ(userInterface.QuestionTexts(), told);
}

// A values file is a few lines: one of more than 1 MiB is refused by its size, with the reason.
TEST(CustomCompartmentValues, AFilePastItsLimitIsRefusedAsTooLarge) {
  TempFolders folders;
  LoadRegistrySettings();
  const auto path = folders.Root() / "huge.csv";
  WriteFileText(path, std::string((1u << 20) + 1, '1'));
  const app::CustomValuesReading reading = app::LoadCustomCompartmentValuesFile(path);
  EXPECT_EQ(reading.result, Result::kTooLarge);
  EXPECT_EQ(reading.error, "Larger than the 1 MiB this program reads: " + path.string());
  EXPECT_EQ(app::LoadCustomCompartmentValuesFile(folders.Root() / "missing.csv").result, Result::kCannotOpen);
}

TEST(CustomCompartmentValues, TheFuzzCorpusRunsThroughItsTargetAndItsSeedIsTheZhl16cTable) {
  for (const auto& file : CorpusFiles("custom_values")) {
    SCOPED_TRACE(file.filename());
    const std::string text = ReadFileText(file);
    valuesfuzz::RunCustomValues(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }
  // The seed written from the published ZH-L16C table gives back exactly that table.
  CZhl16Coefficients table;
  ASSERT_TRUE(table.SetCompartment(0, 1, 1, 1, 1, 1, 1));
  ASSERT_EQ(app::ReadCustomCompartmentValues(ReadFileText(std::filesystem::path(VT_FUZZ_CORPUS_DIR) / "custom_values" /
                                                          "zhl16c.csv"),
                                             table)
                .result,
            Result::kRead);
  for (int c = 0; c < CZhl16Coefficients::kCompartments; ++c) {
    Zhl16Compartment published;
    ASSERT_TRUE(table.GetCompartment(kZhl16C, c, published));
    const Zhl16Compartment read = Custom(table, c);
    EXPECT_EQ(read.nitrogenHalfTimeMin, published.nitrogenHalfTimeMin) << c;
    EXPECT_EQ(read.nitrogenAMbar, published.nitrogenAMbar) << c;
    EXPECT_EQ(read.heliumHalfTimeMin, published.heliumHalfTimeMin) << c;
    EXPECT_EQ(read.heliumB, published.heliumB) << c;
  }
}

namespace {

// The published ZH-L16 coefficients as the tables give them (a in bar), typed from the tables and
// not from the program. Row 0 is compartment 1b of ZH-L16A; rows 1 to 16 compartments 1 to 16.
struct PublishedCompartment {
  double nitrogenHalfTimeMin, heliumHalfTimeMin;
  double nitrogenABarA, nitrogenABarB, nitrogenABarC;
  double nitrogenB, heliumABar, heliumB;
};
constexpr PublishedCompartment kPublishedZhl16[17] = {
    {5.0, 1.88, 1.1696, 1.1696, 1.1696, 0.5578, 1.6189, 0.4770},
    {4.0, 1.51, 1.2599, 1.2599, 1.2599, 0.5050, 1.7424, 0.4245},
    {8.0, 3.02, 1.0000, 1.0000, 1.0000, 0.6514, 1.3830, 0.5747},
    {12.5, 4.72, 0.8618, 0.8618, 0.8618, 0.7222, 1.1919, 0.6527},
    {18.5, 6.99, 0.7562, 0.7562, 0.7562, 0.7825, 1.0458, 0.7223},
    {27.0, 10.21, 0.6667, 0.6667, 0.6200, 0.8126, 0.9220, 0.7582},
    {38.3, 14.48, 0.5933, 0.5600, 0.5043, 0.8434, 0.8205, 0.7957},
    {54.3, 20.53, 0.5282, 0.4947, 0.4410, 0.8693, 0.7305, 0.8279},
    {77.0, 29.11, 0.4701, 0.4500, 0.4000, 0.8910, 0.6502, 0.8553},
    {109.0, 41.20, 0.4187, 0.4187, 0.3750, 0.9092, 0.5950, 0.8757},
    {146.0, 55.19, 0.3798, 0.3798, 0.3500, 0.9222, 0.5545, 0.8903},
    {187.0, 70.69, 0.3497, 0.3497, 0.3295, 0.9319, 0.5333, 0.8997},
    {239.0, 90.34, 0.3223, 0.3223, 0.3065, 0.9403, 0.5189, 0.9073},
    {305.0, 115.29, 0.2971, 0.2850, 0.2835, 0.9477, 0.5181, 0.9122},
    {390.0, 147.42, 0.2737, 0.2737, 0.2610, 0.9544, 0.5176, 0.9171},
    {498.0, 188.24, 0.2523, 0.2523, 0.2480, 0.9602, 0.5172, 0.9217},
    {635.0, 240.03, 0.2327, 0.2327, 0.2327, 0.9653, 0.5119, 0.9267},
};

std::string Number(double value) {
  std::ostringstream text;
  text << std::setprecision(17) << value;
  return text.str();
}

// A values file of the rows, the nitrogen a of each chosen by variant (0 A, 1 B, 2 C).
std::string PublishedFile(int firstRow, int variant) {
  std::string file;
  for (int row = firstRow; row < firstRow + 16; ++row) {
    const PublishedCompartment& p = kPublishedZhl16[row];
    const double nitrogenABar[] = {p.nitrogenABarA, p.nitrogenABarB, p.nitrogenABarC};
    file += Number(p.nitrogenHalfTimeMin) + "," + Number(nitrogenABar[variant] * 1000) + "," + Number(p.nitrogenB) +
            "," + Number(p.heliumHalfTimeMin) + "," + Number(p.heliumABar * 1000) + "," + Number(p.heliumB) + "\n";
  }
  return file;
}

}  // namespace

TEST(CustomCompartmentValues, EveryPublishedZhl16ValueIsTakenAndAValueBeyondTheBoundsIsRefusedByItsLine) {
  // A, B and C, and A with compartment 1b in place of 1 (its sixteen lines end before 16).
  for (const auto& [firstRow, variant] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{1, 2}, std::pair{0, 0}}) {
    SCOPED_TRACE(testing::Message() << "first row " << firstRow << ", variant " << variant);
    CZhl16Coefficients table;
    const CustomValuesReading reading = app::ReadCustomCompartmentValues(PublishedFile(firstRow, variant), table);
    ASSERT_EQ(reading.result, Result::kRead);
    EXPECT_EQ(reading.compartmentsRead, 16);
    EXPECT_EQ(reading.linesNotRead, 0);
    const PublishedCompartment& last = kPublishedZhl16[firstRow + 15];
    EXPECT_DOUBLE_EQ(Custom(table, 15).nitrogenHalfTimeMin, last.nitrogenHalfTimeMin);
    EXPECT_DOUBLE_EQ(Custom(table, 15).heliumAMbar, last.heliumABar * 1000);
  }

  // Each of the six fields of line 3 in turn: the bounds themselves are taken; a value past
  // them, one that overflows, and one with text after it are refused by the line.
  using Cases = std::vector<std::pair<std::string, bool>>;  // a value and whether it is taken
  const Cases halfTime{{"0.5", true},    {"1000", true},  {"0.49", false}, {"1000.5", false},
                       {"1e308", false}, {"1e400", false}, {"30#0", false}};
  const Cases a{{"100", true},   {"3000", true},  {"99.9", false},    {"3000.1", false},
                {"1e30", false}, {"1e400", false}, {"600 mbar", false}};
  const Cases b{{"0.3", true}, {"1", true}, {"0.29", false}, {"1.01", false}, {"1e400", false}, {"0.8#", false}};
  const Cases* byField[] = {&halfTime, &a, &b, &halfTime, &a, &b};
  const std::vector<std::string> sound{"30", "600", "0.8", "11", "900", "0.8"};
  for (std::size_t field = 0; field < sound.size(); ++field) {
    for (const auto& [value, taken] : *byField[field]) {
      std::vector<std::string> values = sound;
      values[field] = value;
      std::string line;
      for (const std::string& value : values) line += (line.empty() ? "" : ",") + value;
      SCOPED_TRACE(line);
      CZhl16Coefficients table;
      const CZhl16Coefficients before = table;
      const CustomValuesReading reading =
          app::ReadCustomCompartmentValues(NumberedLine(1) + "\n" + NumberedLine(2) + "\n" + line + "\n", table);
      if (taken) {
        EXPECT_EQ(reading.result, Result::kRead);
        EXPECT_EQ(reading.compartmentsRead, 3);
      } else {
        EXPECT_EQ(reading.result, Result::kWrongLine);
        EXPECT_EQ(reading.wrongLine, 3);
        EXPECT_TRUE(SameCustomValues(table, before));
      }
    }
  }
}

// The lines fill the compartments in order; the user is told when a file gave fewer or more
// than sixteen, and which line of which file stopped a load.
TEST(CustomCompartmentValues, AFileOfOtherThanSixteenLinesIsLoadedAndTheUserIsToldWhatItGave) {
  TempFolders folders;
  LoadRegistrySettings();
  const CZhl16Coefficients builtIn;
  auto lines = [](std::initializer_list<int> numbers) {
    std::string file;
    for (int n : numbers) file += NumberedLine(n) + "\r\n";
    return file;
  };
  const struct {
    std::string file;
    std::vector<int> filledWith;  // for compartments 1, 2, ...: the line number they take
    std::string told;
  } cases[] = {
      // Line 5 missing: lines 6 to 16 go to compartments 5 to 15, and 16 keeps its value.
      {lines({1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
       {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
       "The custom values file values.csv gives values for 15 of the 16 compartments, one line for each compartment "
       "from the first.\n\nCompartments 1 to 15 have been loaded from it; those after compartment 15 keep the values "
       "they had. If a line is missing from the file, every line after it has gone to the compartment before its own."},
      {lines({7}) + "\r\n\r\n",
       {7},
       "The custom values file values.csv gives values for 1 of the 16 compartments, one line for each compartment "
       "from the first.\n\nCompartments 1 to 1 have been loaded from it; those after compartment 1 keep the values "
       "they had. If a line is missing from the file, every line after it has gone to the compartment before its own."},
      // A line too many, blank lines after it not counted.
      {lines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) + "\r\n \r\n",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
       "The custom values file values.csv holds 17 lines of values, one for each compartment from the first, but "
       "there are only 16 compartments.\n\nThe first 16 lines have been loaded. Lines not read: 1."},
      {lines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) + "\r\n\r\n",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
       ""},
      {lines({1, 2}) + "3,1e400,0.5,2,1500,0.4\r\n", {},
       "Line 3 of the custom values file values.csv is not a compartment: each line must hold six numbers separated "
       "by commas (nitrogen half-time, a and b, then helium half-time, a and b), with half-times from 0.5 to 1000 "
       "minutes, a from 100 to 3000 mbar and b from 0.3 to 1.\n\nNo custom value has been changed."},
  };
  const auto path = folders.Root() / "values.csv";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told);
    Zhl16Coefficients() = builtIn;
    WriteFileText(path, c.file);
    ScriptedUserInterface userInterface;
    app::TellCustomValuesReading(path.string(), app::LoadCustomCompartmentValuesFile(path));
    EXPECT_EQ(userInterface.QuestionTexts(), c.told.empty() ? std::vector<std::string>{} : std::vector{c.told});
    for (std::size_t k = 0; k < c.filledWith.size(); ++k) {
      ExpectNumberedLine(Custom(Zhl16Coefficients(), static_cast<int>(k)), c.filledWith[k]);
    }
    for (std::size_t k = c.filledWith.size(); k < 16; ++k) {
      Zhl16Compartment published;
      ASSERT_TRUE(builtIn.GetCompartment(kZhl16Custom, static_cast<int>(k), published));
      EXPECT_EQ(Custom(Zhl16Coefficients(), static_cast<int>(k)).nitrogenHalfTimeMin, published.nitrogenHalfTimeMin);
    }
  }
  Zhl16Coefficients() = builtIn;
}
