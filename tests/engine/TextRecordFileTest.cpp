// Record lines, their fields and text values, and record files with either line end.
#include "engine/TextRecordFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>

#include "tests/support/TempFolders.h"

// Each field as a real, an integer and a flag: a field is a number only when all of it is one.
TEST(TextRecordTest, AFieldIsANumberOnlyWhenAllOfItIsOne) {
  struct Case {
    const char* field;
    std::optional<double> real;
    std::optional<int> integer;
    std::optional<bool> flag;
  };
  const Case cases[] = {
      {"1013.25", 1013.25, {}, {}},
      {" 7 ", 7, 7, {}},
      {"60.00", 60, 60, {}},
      {"-4000.00", -4000, -4000, {}},
      {"+2", 2, 2, {}},
      {"1", 1, 1, true},
      {"0", 0, 0, false},
      {"0.0", 0, 0, false},
      {"1e-400", 0, 0, false},  // below the smallest double: as good as 0
      {"2", 2, 2, {}},
      {"-1", -1, -1, {}},
      {"1.5", 1.5, {}, {}},
      // Damage that once read as its leading number.
      {"40#0.00", {}, {}, {}},
      {"15#0", {}, {}, {}},
      {"9,50", {}, {}, {}},
      {"12abc", {}, {}, {}},
      {"1#30", {}, {}, {}},
      // No number at all.
      {"", {}, {}, {}},
      {"   ", {}, {}, {}},
      {"abc", {}, {}, {}},
      {"nan", {}, {}, {}},
      {"inf", {}, {}, {}},
      {"-inf", {}, {}, {}},
      {"0x10", {}, {}, {}},
      // Beyond what a double or an int holds.
      {"1e400", {}, {}, {}},
      {"-1e999", {}, {}, {}},
      {"99999999999", 99999999999.0, {}, {}},
  };
  for (const Case& c : cases) {
    const CTextRecord record(std::string("021~") + c.field);
    EXPECT_EQ(record.ReadReal(2), c.real) << '"' << c.field << '"';
    EXPECT_EQ(record.ReadInt(2), c.integer) << '"' << c.field << '"';
    EXPECT_EQ(record.ReadFlag(2), c.flag) << '"' << c.field << '"';
    EXPECT_EQ(record.HoldsNumber(2), c.real.has_value()) << '"' << c.field << '"';
  }
  const CTextRecord record("021~5");
  EXPECT_EQ(record.GetKey(), 21);
  EXPECT_EQ(record.ReadReal(3), std::nullopt);  // no such field
  EXPECT_EQ(record.ReadInt(0), std::nullopt);
  EXPECT_EQ(CTextRecord("1e400~5").GetKey(), -1);
}

TEST(TextRecordTest, LinesOfOneFieldAreNoRecords) {
  EXPECT_FALSE(CTextRecord("").IsRecord());
  EXPECT_FALSE(CTextRecord("Dive").IsRecord());
  EXPECT_FALSE(CTextRecord("021").IsRecord());
  EXPECT_TRUE(CTextRecord("020~").IsRecord());
  EXPECT_EQ(CTextRecord("020~").GetText(2), "");
  EXPECT_EQ(CTextRecord("~5").GetKey(), -1);
}

TEST(TextRecordTest, ATextValueTakesEveryFieldFromItsOwnOn) {
  EXPECT_EQ(CTextRecord("020~Wreck~North~").GetText(2), "Wreck~North~");
  EXPECT_EQ(CTextRecord("060~21/0,50/0").GetText(2), "21/0,50/0");
}

TEST(TextRecordTest, TextThatIsNotUtf8IsReadAsWindows1252) {
  EXPECT_EQ(CTextRecord("020~Caf\xe9").GetText(2), "Caf\xc3\xa9");
  EXPECT_EQ(FileTextToUtf8("\x80 \x9f \xa0 \xff"), "\xe2\x82\xac \xc5\xb8 \xc2\xa0 \xc3\xbf");
  // Bytes the code page leaves undefined keep their own value.
  EXPECT_EQ(FileTextToUtf8("\x81"), "\xc2\x81");
  // Valid UTF-8 stays as it is: two, three and four bytes.
  EXPECT_EQ(FileTextToUtf8("Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xa0"), "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xa0");
  // An overlong form, a surrogate, a cut sequence and a code point past U+10FFFF are not UTF-8.
  EXPECT_EQ(FileTextToUtf8("\xc0\xaf"), "\xc3\x80\xc2\xaf");
  EXPECT_EQ(FileTextToUtf8("\xed\xa0\x80"), "\xc3\xad\xc2\xa0\xe2\x82\xac");
  EXPECT_EQ(FileTextToUtf8("a\xc3"), "a\xc3\x83");
  EXPECT_EQ(FileTextToUtf8("\xf4\x90\x80\x80"), "\xc3\xb4\xc2\x90\xe2\x82\xac\xe2\x82\xac");
}

// A message line keeps whole characters: a text cut inside one would show a stray Latin-1 letter.
TEST(TextRecordTest, FileTextAsShownIsCutBetweenCharacters) {
  const struct {
    const char* text;
    std::size_t maxBytes;
    const char* shown;
  } cases[] = {
      {"Jos\xc3\xa9", 5, "Jos\xc3\xa9"},                      // fits exactly
      {"Jos\xc3\xa9 Luis", 4, "Jos\xe2\x80\xa6"},             // the cut falls inside "é"
      {"Jos\xc3\xa9 Luis", 5, "Jos\xc3\xa9\xe2\x80\xa6"},    // just after it
      {"12 \xe2\x82\xac", 5, "12 \xe2\x80\xa6"},               // inside a three-byte "€"
      {"\xf0\x9f\x90\xa0\xf0\x9f\x90\xa0", 6, "\xf0\x9f\x90\xa0\xe2\x80\xa6"},  // four-byte ones
      {"Jos\xe9 Luis", 4, "Jos\xe2\x80\xa6"},                // Windows-1252 "é" is two bytes once read
      {"a\tb\r\nc", 10, "a b  c"},                          // control characters as blanks
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileTextAsShown(c.text, c.maxBytes), c.shown) << c.text << " in " << c.maxBytes;
  }
}

TEST(TextRecordWriterTest, RecordsAreWrittenInTheCLocaleWithCrLf) {
  CTextRecordWriter writer("Dive Plan");
  AppendIntRecord(writer.Records(), 1, -3);
  AppendRealRecord(writer.Records(), 3, 232.5);
  AppendRealRecord(writer.Records(), 4, 33);
  AppendTextRecord(writer.Records(), 20, "Reef~North\r\nSide");
  writer.AddLine("Dive");
  EXPECT_EQ(writer.GetFileText(), "Dive Plan\r\n001~-3\r\n003~232.50\r\n004~33.00\r\n020~Reef North  Side\r\nDive\r\n");
}

class RecordFileTest : public testing::Test {
 protected:
  std::string Write(const std::string& text) {
    const std::filesystem::path file = folders.Root() / "file.ccp";
    WriteFileText(file, text);
    return file.string();
  }
  RecordFileRead Read(const std::string& text, std::string_view kind = "Dive Plan") {
    return ReadRecordFile(Write(text), kind, lines, error);
  }

  TempFolders folders;
  std::vector<std::string> lines;
  std::string error;
};

TEST_F(RecordFileTest, ReadsCrLfAndLfFiles) {
  const std::vector<std::string> expected = {"001~1", "", "Dive", "020~x"};
  ASSERT_EQ(Read("Dive Plan\r\n001~1\r\n\r\nDive\r\n020~x\r\n"), RecordFileRead::kRead);
  EXPECT_EQ(lines, expected);
  ASSERT_EQ(Read("Dive Plan\n001~1\n\nDive\n020~x"), RecordFileRead::kRead);
  EXPECT_EQ(lines, expected);
  ASSERT_EQ(Read("Dive Plan\r"), RecordFileRead::kRead);
  EXPECT_TRUE(lines.empty());
}

TEST_F(RecordFileTest, TheFirstLineMustNameTheKindExactly) {
  EXPECT_EQ(Read("Dive Plan \r\n001~1\r\n"), RecordFileRead::kWrongKind);
  EXPECT_EQ(Read("dive plan\r\n001~1\r\n"), RecordFileRead::kWrongKind);
  EXPECT_EQ(Read(" Dive Plan\r\n"), RecordFileRead::kWrongKind);
  EXPECT_EQ(Read(""), RecordFileRead::kWrongKind);
  EXPECT_EQ(Read("\x7f" "ELF\x02\x01\x01\0\0\0"), RecordFileRead::kWrongKind);
  EXPECT_EQ(Read("Dive Plan\r\n", "Dive"), RecordFileRead::kWrongKind);
  EXPECT_EQ(Read("Dive\r\n", "Dive"), RecordFileRead::kRead);
}

TEST_F(RecordFileTest, MissingAndOversizedFiles) {
  EXPECT_EQ(ReadRecordFile((folders.Root() / "missing.ccp").string(), "Dive Plan", lines, error),
            RecordFileRead::kCannotOpen);
  EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
  EXPECT_EQ(ReadRecordFile(folders.Root().string(), "Dive Plan", lines, error), RecordFileRead::kCannotOpen);
  EXPECT_EQ(Read("\xef\xbb\xbf" "Dive Plan\r\n001~1"), RecordFileRead::kRead);
  // Far larger than any plan: not read, and the reason says so.
  EXPECT_EQ(Read("Dive Plan\r\n" + std::string(17u << 20, '0')), RecordFileRead::kTooLarge);
  EXPECT_EQ(error, "Larger than the 16 MiB this program reads: " + (folders.Root() / "file.ccp").string());
  EXPECT_TRUE(lines.empty());
}
