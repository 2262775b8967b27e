// Hand-built scripts that once made the reader overflow its stack, run for minutes or compute
// with undefined overflow: each is refused with the line that went too far, or read correctly.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/ResourceScript.h"

using platform::ParseResourceScript;
using platform::ResourceParseResult;

namespace {

// The expected values in the wrapping test are worked out modulo 2^64, so a build where long is
// narrower stops here instead of running tests whose numbers would not hold.
static_assert(sizeof(long) == 8, "the wrapped values below are worked out for 64-bit numbers");

// The ends of the 64-bit range, -2^63 and 2^63 - 1, that the parsed defines are compared with.
constexpr long kMin = std::numeric_limits<long>::min();
constexpr long kMax = std::numeric_limits<long>::max();

// Builds the long inputs of these tests, such as Repeat("(-", 20000), which is 40000 characters.
// Reserving once keeps 60000 appends from regrowing the string, and a times of 0 gives an empty
// string.
std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  repeated.reserve(text.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Every #include lookup answers with no text, and errors are reported against the name test.rc.
ResourceParseResult Parse(const std::string& text) {
  return ParseResourceScript(text, "test.rc", [](const std::string&) { return std::nullopt; });
}

// The id expression of a string table's one string, on line 3.
std::string StringWithId(const std::string& idExpression) {
  return "STRINGTABLE\nBEGIN\n" + idExpression + " \"text\"\nEND\n";
}

// A script named `name` that includes itself `times` times on each of `levels` levels: the copy on
// level k defines LEVELk, includes itself and undefines LEVELk again, so that its copies take the
// next level; the innermost copies hold one string.
std::string SelfIncludingScript(const std::string& name, int times, int levels) {
  // Trace for 3 copies on 2 levels: the outer copy defines LEVEL1 and includes itself 3 times.
  // Each of those sees LEVEL1 defined, takes the #else, defines LEVEL2 and includes itself 3
  // times, and those 9 reach the string table. The #undef after each run of includes lets the next
  // sibling copy take the same level again, so the count is 3 + 9 files.
  std::string script;
  for (int level = 1; level <= levels; ++level) {
    const std::string symbol = "LEVEL" + std::to_string(level);
    script += "#ifndef " + symbol + "\n#define " + symbol + "\n";
    script += Repeat("#include \"" + name + "\"\n", times);
    script += "#undef " + symbol + "\n#else\n";
  }
  script += "STRINGTABLE BEGIN 1 \"innermost\" END\n";
  // One #endif per level closes the #ifndef opened there, whose #else holds every deeper level.
  return script + Repeat("#endif\n", levels);
}

// The lookup hands back the same script for each include of self.rc. The script is captured by
// reference and lives until the parse returns.
ResourceParseResult ParseSelfIncluding(int times, int levels) {
  const std::string script = SelfIncludingScript("self.rc", times, levels);
  return ParseResourceScript(script, "self.rc", [&](const std::string& name) -> std::optional<std::string> {
    if (name == "self.rc") return script;
    return std::nullopt;
  });
}

// The size check comes first so that text.size() - suffix.size() cannot wrap around below zero.
bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// Each expression goes past the limit. The last has 128 parentheses and 129 minus signs, 257
// levels, one more than the 256 read in the next test. Only the first 40 characters are printed on
// a failure.
TEST(ResourceLimits, ExpressionsNestedPastTheLimitAreRefusedWithTheirLine) {
  for (const std::string& expression :
       {Repeat("-", 60000) + "1", Repeat("~", 60000) + "1", Repeat("NOT ", 60000) + "1",
        Repeat("(", 40000) + "1" + Repeat(")", 40000), Repeat("(-", 20000) + "1" + Repeat(")", 20000),
        Repeat("(", 128) + Repeat("-", 129) + "7" + Repeat(")", 128)}) {
    const ResourceParseResult result = Parse(StringWithId(expression));
    EXPECT_FALSE(result.ok) << expression.substr(0, 40);
    EXPECT_EQ(result.error, "test.rc(3): expression nested too deeply") << expression.substr(0, 40);
  }
  const ResourceParseResult style = Parse("1 DIALOGEX 0, 0, 10, 10\nSTYLE " + Repeat("~", 60000) + "0\nBEGIN\nEND\n");
  EXPECT_EQ(style.error, "test.rc(2): expression nested too deeply");
}

TEST(ResourceLimits, ExpressionsNestedToTheLimitAreRead) {
  // 128 parentheses around 128 minus signs: 256 levels, and an even count of negations.
  const ResourceParseResult result = Parse(StringWithId(Repeat("(", 128) + Repeat("-", 128) + "7" + Repeat(")", 128)));
  // 128 negations of 7 give 7, so the string is stored under id 7.
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.script.strings.at(7), "text");
}

// With 6 copies the first three levels are already 6 + 36 + 216 = 258 files. Only the file name at
// the start of the error and the message at its end are checked, not the line number between them.
TEST(ResourceLimits, SelfIncludingScriptsAreRefusedOnceTheyReadTooManyFiles) {
  // 6 or 10 copies on each of 8 levels would be 6^8 or 10^8 files.
  for (int times : {6, 10}) {
    const ResourceParseResult result = ParseSelfIncluding(times, 8);
    EXPECT_FALSE(result.ok) << times;
    EXPECT_EQ(result.error.rfind("self.rc(", 0), 0u) << result.error;
    EXPECT_TRUE(EndsWith(result.error, "): more than 256 #include files")) << result.error;
  }
  // 3 + 9 + 27 + 81 = 120 files stay within the limit.
  const ResourceParseResult fewer = ParseSelfIncluding(3, 4);
  ASSERT_TRUE(fewer.ok) << fewer.error;
  EXPECT_EQ(fewer.script.strings.at(1), "innermost");
}

TEST(ResourceLimits, IncludedTextPastOneMebibyteInAllIsRefused) {
  // The header is 20 bytes of #define followed by 600000 newlines, 600020 bytes in all, so one
  // include stays under 1048576 and IDS_FIRST from it gives id 5.
  const std::string header = "#define IDS_FIRST 5\n" + std::string(600000, '\n');
  auto parseIncluding = [&](const std::string& script) {
    return ParseResourceScript(script, "test.rc", [&](const std::string&) { return header; });
  };
  const ResourceParseResult once = parseIncluding("#include \"big.h\"\nSTRINGTABLE BEGIN IDS_FIRST \"five\" END\n");
  ASSERT_TRUE(once.ok) << once.error;
  EXPECT_EQ(once.script.strings.at(5), "five");
  // Twice is 1,200,040 bytes, past 1,048,576.
  const ResourceParseResult twice = parseIncluding("#include \"big.h\"\n#include \"big.h\"\n");
  EXPECT_FALSE(twice.ok);
  EXPECT_EQ(twice.error, "test.rc(2): #include files larger than 1048576 bytes in all");
}

TEST(ResourceLimits, TextSkippedUnderManyOpenConditionsIsReadInOnePass) {
  // At least 500000 bytes of string tables for id 2 lie under 40000 open #if 1 and one #if 0. The
  // #else of that #if 0 takes string 1.
  std::string skipped;
  while (skipped.size() < 500000) skipped += "STRINGTABLE BEGIN 2 \"skipped\" END\n";
  const std::string opened = Repeat("#if 1\n", 40000) + "#if 0\n" + skipped +
                             "#else\nSTRINGTABLE BEGIN 1 \"taken\" END\n#endif\n";
  // 40000 #endif lines close the #if 1 lines, and the #if 0 is closed inside opened. Only id 1 is
  // stored, nothing of the skipped id 2.
  const ResourceParseResult closed = Parse(opened + Repeat("#endif\n", 40000));
  ASSERT_TRUE(closed.ok) << closed.error;
  EXPECT_EQ(closed.script.strings.size(), 1u);
  EXPECT_EQ(closed.script.strings.at(1), "taken");
  // One #endif short: the first #if, on line 1, is left open.
  EXPECT_EQ(Parse(opened + Repeat("#endif\n", 39999)).error, "test.rc(1): #if without #endif");
}

// The inner #if 1 and its #else lie inside #if 0, so neither branch is taken. The inner #endif
// must close the inner #if for the outer #else to pair with #if 0.
TEST(ResourceLimits, AnElseInsideSkippedTextStaysSkipped) {
  const ResourceParseResult result = Parse(
      "#if 0\n"
      "#if 1\nSTRINGTABLE BEGIN 2 \"inner if\" END\n"
      "#else\nSTRINGTABLE BEGIN 3 \"inner else\" END\n"
      "#endif\n"
      "#else\nSTRINGTABLE BEGIN 1 \"outer else\" END\n"
      "#endif\n");
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.script.strings.size(), 1u);
  EXPECT_EQ(result.script.strings.at(1), "outer else");
}

TEST(ResourceLimits, NumbersPastTheirRangeWrapAsUnsigned) {
  // Sums wrap modulo 2^64. MAX + MAX is 2^64 - 2, read as -2, so x is -2 + 2 + 5 = 5. -MIN stays
  // -2^63, and subtracting MIN from it gives 0, so y is 3.
  const ResourceParseResult result = Parse(
      "#define MIN -0x8000000000000000\n"
      "#define MAX 0x7fffffffffffffff\n"
      "#define PAST_MIN -0x8000000000000001\n"
      "STRINGTABLE BEGIN 0x8000000000000000 + 0x8000000000000000 + 4 \"four\" END\n"
      "1 DIALOGEX MAX + MAX + 2 + 5, -MIN - MIN + 3, 10, 10\nBEGIN\nEND\n");
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.script.defines.at("MIN"), kMin);
  EXPECT_EQ(result.script.defines.at("MAX"), kMax);
  EXPECT_EQ(result.script.defines.at("PAST_MIN"), kMax);  // -(2^63 + 1) + 2^64
  EXPECT_EQ(result.script.strings.at(4), "four");         // 2^63 + 2^63 + 4 - 2^64
  EXPECT_EQ(result.script.dialogs.at(1).x, 5);             // 2 (2^63 - 1) + 7 - 2^64
  EXPECT_EQ(result.script.dialogs.at(1).y, 3);             // -(-2^63) wraps to -2^63
}

TEST(ResourceLimits, WrappedNumbersOutOfRangeAndUnknownOperatorsAreRefused) {
  struct Case {
    std::string text;
    const char* error;
  } cases[] = {
      {"1 DIALOGEX 0x7fffffffffffffff + 1, 0, 10, 10\nBEGIN\nEND\n", "test.rc(1): number out of range"},
      {"1 DIALOGEX 0, -0x8000000000000000, 10, 10\nBEGIN\nEND\n", "test.rc(1): number out of range"},
      {StringWithId("2 * 3"), "test.rc(3): expected the string of id 2"},
      {StringWithId("1 << 63"), "test.rc(3): expected the string of id 1"},
      {StringWithId("-0x8000000000000000 / -1"), "test.rc(3): expected the string of id -9223372036854775808"},
      {StringWithId("1 / 0"), "test.rc(3): expected the string of id 1"},
      {"#define PRODUCT (0x7fffffffffffffff * 2)\n" + StringWithId("PRODUCT"), "test.rc(4): unknown identifier PRODUCT"},
  };
  for (const Case& c : cases) {
    const ResourceParseResult result = Parse(c.text);
    EXPECT_FALSE(result.ok) << c.text;
    EXPECT_EQ(result.error, c.error) << c.text;
  }
}
