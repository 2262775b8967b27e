/*
 * Tests RegistryDocument, which turns registry-export text into keys and values and back. Most
 * tests build a document with Set or Parse, then compare what Find, Keys, RefusedLines, IsDamaged
 * or Serialize give against fixed text. The second half defines ReadSlowly, a reference reader
 * that splits a store into lines and feeds each line to Parse on its own. ExpectReadAsSlowly then
 * checks that Parse of the whole text agrees with it: the same keys and values in the same order,
 * the same damage flag and the same refused lines. The texts checked are the corpus stores, a few
 * edge cases and 300 random stores from ShuffledStore.
 */
#include "platform/RegistryDocument.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/fuzz/CorpusFiles.h"
#include "tests/support/TempFolders.h"

using platform::RegistryDocument;
using platform::RegistryKey;
using platform::RegistryValue;

namespace {

// The path is written without a hive; as the expected texts show, Serialize adds HKEY_CURRENT_USER
// in front of it and Parse strips it off again.
constexpr const char* kSettings = "Software\\Velmar\\VelmarTessaline\\Settings\\General";

// The fields follow the aggregate's order: name, type, dword, text. A DWORD value leaves text
// empty.
RegistryValue Dword(const char* name, std::uint32_t value) {
  return RegistryValue{name, RegistryValue::Type::Dword, value, {}};
}

// A string value keeps dword at 0, so comparing values field by field still works for strings.
RegistryValue Text(const char* name, const char* text) {
  return RegistryValue{name, RegistryValue::Type::String, 0, text};
}

}  // namespace

// The expected text spells out the layout: a REGEDIT4 line, a blank line, CRLF endings, and the
// path in brackets after the hive. A DWORD is written as eight lowercase hex digits, so 10 becomes
// 0000000a. Inside a string, each quote and backslash gets a backslash in front of it.
TEST(RegistryDocument, WritesTheExportLayout) {
  RegistryDocument document;
  document.Set(kSettings, Dword("Units", 10));
  document.Set(kSettings, Text("Diver ID", "Jo \"K\" \\ 1"));
  EXPECT_EQ(document.Serialize(),
            "REGEDIT4\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Velmar\\VelmarTessaline\\Settings\\General]\r\n"
            "\"Units\"=dword:0000000a\r\n"
            "\"Diver ID\"=\"Jo \\\"K\\\" \\\\ 1\"\r\n");
}

TEST(RegistryDocument, ReadsBackWhatItWrites) {
  RegistryDocument document;
  // 0xFFFFFFFF checks the top of the 32-bit range. The string holds a line break, so reading it
  // back shows that an embedded newline does not split the value across lines.
  document.Set(kSettings, Dword("Units", 0xFFFFFFFFu));
  document.Set(kSettings, Text("Diver ID", "two\nlines \"quoted\""));
  document.Set("Software\\Velmar\\VelmarTessaline\\Recent File List", Text("File1", "/home/a b/plan.ccp"));

  RegistryDocument read = RegistryDocument::Parse(document.Serialize());
  EXPECT_FALSE(read.IsDamaged());
  ASSERT_NE(read.Find(kSettings, "Units"), nullptr);
  EXPECT_EQ(read.Find(kSettings, "Units")->dword, 0xFFFFFFFFu);
  EXPECT_EQ(read.Find(kSettings, "Diver ID")->text, "two\nlines \"quoted\"");
  EXPECT_EQ(read.Find("Software\\Velmar\\VelmarTessaline\\Recent File List", "File1")->text, "/home/a b/plan.ccp");
}

// The stored path differs from kSettings in the case of two parts, and the name is UNITS, yet Find
// matches both. The later Set of "Units" then replaces that value instead of adding a second one.
TEST(RegistryDocument, KeysAndNamesIgnoreCase) {
  RegistryDocument document = RegistryDocument::Parse(
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\velmar\\VelmarTessaline\\Settings\\General]\n\"UNITS\"=dword:00000001\n");
  ASSERT_NE(document.Find(kSettings, "Units"), nullptr);
  EXPECT_EQ(document.Find(kSettings, "units")->dword, 1u);
  document.Set(kSettings, Dword("Units", 2));
  EXPECT_EQ(document.Keys().size(), 1u);
  EXPECT_EQ(document.Keys()[0].values.size(), 1u);
}

// Parse also accepts the version 5.00 header line and CRLF endings, and neither one marks the text
// damaged.
TEST(RegistryDocument, AcceptsCrlfAndTheVersion5Header) {
  RegistryDocument document = RegistryDocument::Parse(
      "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=\"1\"\r\n");
  EXPECT_FALSE(document.IsDamaged());
  EXPECT_EQ(document.Find("A", "x")->text, "1");
}

// A key in another hive and a hex value the document has no type for are kept and written back
// unchanged. The input is already in Serialize's layout, so the two texts can be compared byte for
// byte.
TEST(RegistryDocument, KeepsWhatItDoesNotUse) {
  const std::string text =
      "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Other]\r\n\"Binary\"=hex:01,02\r\n\r\n"
      "[HKEY_CURRENT_USER\\A]\r\n\"x\"=dword:00000001\r\n";
  RegistryDocument document = RegistryDocument::Parse(text);
  EXPECT_FALSE(document.IsDamaged());
  EXPECT_EQ(document.Serialize(), text);
}

TEST(RegistryDocument, DamagedTextReadsAsNothingOrWhatIsReadable) {
  // The length 7 is passed explicitly so that the leading NUL stays in the string. Text without a
  // recognised header is damaged and gives no keys.
  EXPECT_TRUE(RegistryDocument::Parse(std::string("\x00\x01\x02junk", 7)).IsDamaged());
  EXPECT_TRUE(RegistryDocument::Parse(std::string("\x00\x01\x02junk", 7)).Keys().empty());
  EXPECT_TRUE(RegistryDocument::Parse("[Settings]\nUnits=1\n").IsDamaged());  // another program's file
  EXPECT_TRUE(RegistryDocument::Parse("[Settings]\nUnits=1\n").Keys().empty());

  // A file cut short in the middle of a line keeps the lines before it.
  RegistryDocument truncated =
      RegistryDocument::Parse("REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"x\"=dword:00000007\n\"y\"=dwo");
  EXPECT_TRUE(truncated.IsDamaged());
  EXPECT_EQ(truncated.Find("A", "x")->dword, 7u);
  EXPECT_EQ(truncated.Find("A", "y"), nullptr);

  // The bad lines are, in order: nine digits, non-hex digits, an unclosed quote, a value before
  // any key, and a key header with no closing bracket. Each one marks the document damaged and
  // leaves x unread.
  for (const char* bad : {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"x\"=dword:123456789\n",
                          "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"x\"=dword:zz\n",
                          "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"x\"=\"unterminated\n",
                          "REGEDIT4\n\"x\"=dword:00000001\n", "REGEDIT4\n[HKEY_CURRENT_USER\\A\n\"x\"=\"1\"\n"}) {
    RegistryDocument document = RegistryDocument::Parse(bad);
    EXPECT_TRUE(document.IsDamaged()) << bad;
    EXPECT_EQ(document.Find("A", "x"), nullptr) << bad;
  }
}

// In each case the last line is refused on its own. The earlier GF High stays readable, and
// RefusedLines returns the refused line exactly as written.
TEST(RegistryDocument, ADwordOfOtherThanEightDigitsIsARefusedLine) {
  // A store cut inside "GF Low"=dword:0000001e must not read GF Low = 1.
  for (const char* digits : {"0000001", "1", "", "000000001e", "0000001e0"}) {
    const std::string line = std::string("\"GF Low\"=dword:") + digits;
    RegistryDocument document =
        RegistryDocument::Parse("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"GF High\"=dword:00000055\r\n" + line);
    EXPECT_TRUE(document.IsDamaged()) << line;
    EXPECT_EQ(document.Find("A", "GF Low"), nullptr) << line;
    EXPECT_EQ(document.Find("A", "GF High")->dword, 0x55u) << line;
    EXPECT_EQ(document.RefusedLines(), std::vector<std::string>{line});
  }
  // Upper-case hex digits are accepted: 0000001E reads as 30.
  RegistryDocument whole = RegistryDocument::Parse("REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"GF Low\"=dword:0000001E");
  EXPECT_FALSE(whole.IsDamaged());
  EXPECT_EQ(whole.Find("A", "GF Low")->dword, 30u);
}

TEST(RegistryDocument, RemovesValues) {
  RegistryDocument document;
  document.Set("A", Dword("x", 1));
  // Key and name both match regardless of case. Remove returns true only when a value was actually
  // removed, so the second call returns false.
  EXPECT_TRUE(document.Remove("a", "X"));
  EXPECT_FALSE(document.Remove("A", "x"));
  EXPECT_EQ(document.Find("A", "x"), nullptr);
}

TEST(RegistryDocument, AKeyOrValueThatComesAgainInAnyCaseIsMergedWhereItCameFirst) {
  RegistryDocument document = RegistryDocument::Parse(
      "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"x\"=dword:00000001\n\"Y\"=\"first\"\n"
      "[HKEY_CURRENT_USER\\B]\n\"z\"=dword:00000002\n"
      "[hkey_current_user\\a]\n\"X\"=dword:00000003\n\"w\"=\"new\"\n"
      "[HKEY_CURRENT_USER\\a]\n\"y\"=\"last\"\n");
  // Traced: keys A and B are read first. The header hkey_current_user\a merges into A, where X=3
  // takes the place of x=1 and w is added at the end. The last header merges into A too, and y
  // replaces Y.
  EXPECT_FALSE(document.IsDamaged());
  // The key keeps its first spelling and place; a value its first place, with its last spelling.
  EXPECT_EQ(document.Serialize(),
            "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"X\"=dword:00000003\r\n\"y\"=\"last\"\r\n\"w\"=\"new\"\r\n"
            "\r\n[HKEY_CURRENT_USER\\B]\r\n\"z\"=dword:00000002\r\n");

  // Removing a value leaves every later one found, and set in its place.
  EXPECT_TRUE(document.Remove("a", "x"));
  // Removing x moves y and w up one place, and both are still found by name in any case.
  EXPECT_EQ(document.Find("A", "W")->text, "new");
  EXPECT_EQ(document.Find("A", "Y")->text, "last");
  // Set returns true when it changes something. Setting a name that is not there appends it at the
  // end, and setting an identical value returns false.
  EXPECT_TRUE(document.Set("A", Text("W", "newer")));
  EXPECT_TRUE(document.Set("A", Dword("x", 4)));
  EXPECT_FALSE(document.Set("A", Dword("x", 4)));
  EXPECT_EQ(document.Serialize(),
            "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"y\"=\"last\"\r\n\"W\"=\"newer\"\r\n\"x\"=dword:00000004\r\n"
            "\r\n[HKEY_CURRENT_USER\\B]\r\n\"z\"=dword:00000002\r\n");
}

namespace {

// What the reading rules give, found the slow way: each line is read alone, and a key or value
// is merged by comparing it with every one read before.
struct SlowlyRead {
  // Keys in the order they first appeared. Unlike the document, refused keeps every refused line,
  // without a limit.
  std::vector<RegistryKey> keys;
  std::vector<std::string> refused;
  bool damaged = false;
};

// Compares byte by byte with ASCII tolower. The cast to unsigned char keeps bytes above 127 from
// being passed to tolower as negative values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// This is the reference reader. Empty text returns no keys and is not damaged, whereas text that
// becomes empty after the three-byte UTF-8 byte-order mark is stripped reaches the end with no
// header and is damaged. Blank lines and ';' comment lines are skipped. Other lines are judged by
// parsing each one alone, placed behind a header or behind a header and a placeholder key K.
SlowlyRead ReadSlowly(std::string text) {
  SlowlyRead read;
  if (text.empty()) return read;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  const auto refuse = [&read](const std::string& line) {
    read.refused.push_back(line);
    read.damaged = true;
  };
  bool headerSeen = false;
  RegistryKey* current = nullptr;
  std::size_t start = 0;
  while (start < text.size()) {
    // For a last line with no newline, find returns npos; min turns that into the text's end, and
    // start then passes the end, which stops the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // For a line that is all spaces, tabs or CRs, find_last_not_of returns npos, and npos + 1
    // wraps to 0, so the whole line is erased and then skipped.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (line.empty() || line[0] == ';') continue;
    if (!headerSeen) {
      // A lone line parses undamaged only if it is a header, so Parse itself decides what counts
      // as one. A first line that is not a header is refused, and nothing after it is read.
      if (RegistryDocument::Parse(line).IsDamaged()) {
        refuse(line);
        return read;
      }
      headerSeen = true;
    } else if (line[0] == '[') {
      const RegistryDocument alone = RegistryDocument::Parse("REGEDIT4\n" + line);
      // current is reset before the check, so values that follow a refused header have no key and
      // are refused as well.
      current = nullptr;
      if (alone.IsDamaged()) {
        refuse(line);
        continue;
      }
      const std::string& path = alone.Keys().at(0).path;
      // Paths are added only when no existing path matches regardless of case, so at most one key
      // matches here.
      for (RegistryKey& key : read.keys) {
        if (SameIgnoringCase(key.path, path)) current = &key;
      }
      // A new key keeps the spelling of the first header that named it.
      if (current == nullptr) current = &read.keys.emplace_back(RegistryKey{path, {}});
    } else {
      const RegistryDocument alone = RegistryDocument::Parse("REGEDIT4\n[HKEY_CURRENT_USER\\K]\n" + line);
      // A line that parses undamaged but adds no value, such as @="d", is a default value. It is
      // skipped without being refused.
      if (!alone.IsDamaged() && alone.Keys().at(0).values.empty()) continue;  // a default value
      if (alone.IsDamaged() || current == nullptr) {
        refuse(line);
        continue;
      }
      const RegistryValue& value = alone.Keys()[0].values.at(0);
      const auto same = std::find_if(current->values.begin(), current->values.end(),
                                     [&](const RegistryValue& v) { return SameIgnoringCase(v.name, value.name); });
      // A new name is appended. An existing name is replaced whole, taking the later spelling,
      // type and contents but keeping its place.
      if (same == current->values.end()) current->values.push_back(value);
      else *same = value;
    }
  }
  // Text with only blank or comment lines never sees a header, so it counts as damaged.
  read.damaged = read.damaged || !headerSeen;
  return read;
}

void ExpectReadAsSlowly(const std::string& text) {
  SCOPED_TRACE(text.substr(0, 400));
  const SlowlyRead slowly = ReadSlowly(text);
  const RegistryDocument document = RegistryDocument::Parse(text);
  EXPECT_EQ(document.IsDamaged(), slowly.damaged);
  // The document is expected to keep only the first 20 refused lines; the reference keeps all of
  // them.
  const std::size_t refusedKept = std::min<std::size_t>(slowly.refused.size(), 20);
  EXPECT_EQ(document.RefusedLines(),
            std::vector<std::string>(slowly.refused.begin(), slowly.refused.begin() + refusedKept));
  // ASSERT stops the test here so that differing key counts never lead to indexing past the end
  // below.
  ASSERT_EQ(document.Keys().size(), slowly.keys.size());
  for (std::size_t k = 0; k < slowly.keys.size(); ++k) {
    const RegistryKey& key = document.Keys()[k];
    EXPECT_EQ(key.path, slowly.keys[k].path);
    ASSERT_EQ(key.values.size(), slowly.keys[k].values.size()) << key.path;
    for (std::size_t v = 0; v < key.values.size(); ++v) {
      const RegistryValue& value = key.values[v];
      const RegistryValue& expected = slowly.keys[k].values[v];
      EXPECT_EQ(value.name, expected.name);
      EXPECT_EQ(value.type, expected.type) << value.name;
      EXPECT_EQ(value.dword, expected.dword) << value.name;
      EXPECT_EQ(value.text, expected.text) << value.name;
    }
  }
}

// A store as a hand edit or a damaged disk leaves it: a few keys and value names coming again in
// every case, with lines that cannot be read, comments, default values and blank lines.
std::string ShuffledStore(std::mt19937& random) {
  const auto pick = [&random](std::initializer_list<const char*> choices) {
    // Draws an index uniformly over the list of choices.
    return std::string(choices.begin()[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)]);
  };
  const auto anyCase = [&random](std::string text) {
    for (char& c : text) {
      // Each character is upper-cased with a chance of one half. All the picks are lower case, so
      // every key and name comes out in mixed case.
      if (random() % 2 != 0) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
  };
  // The header choices include the byte-order mark and a comment line before the header.
  std::string text = pick({"REGEDIT4", "Windows Registry Editor Version 5.00", "\xEF\xBB\xBFREGEDIT4", "; first\nREGEDIT4"});
  const int lines = std::uniform_int_distribution<int>(0, 60)(random);
  for (int i = 0; i < lines; ++i) {
    // The line endings include a space before CRLF, which exercises the trimming of trailing
    // blanks.
    text += pick({"\n", "\r\n", " \r\n"});
    // Kinds 0–1 give key headers (20%), 2–6 give values (50%) and 7–9 give noise (30%). The value
    // choices include dword:1 and hex, the noise includes a default value, a broken header and a
    // stray REGEDIT4.
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (kind < 2) {
      text += "[" + anyCase(pick({"hkey_current_user\\software\\a", "hkey_current_user\\b", "hkey_local_machine\\a"})) + "]";
    } else if (kind < 7) {
      text += "\"" + anyCase(pick({"gf low", "units", "diver id"})) + "\"=" +
              pick({"dword:0000001e", "dword:000000FF", "\"Jo\"", "\"\"", "hex:01,02", "dword:1"});
    } else {
      text += pick({"", "; a comment", "@=\"default\"", "rubbish", "[broken", "\"open=\"1\"", "REGEDIT4"});
    }
  }
  return text;
}

}  // namespace

TEST(RegistryDocument, ReadsEveryStoreAsTheSlowReadingOfItsLinesDoes) {
  for (const std::filesystem::path& file : CorpusFiles("settings_store")) ExpectReadAsSlowly(ReadFileText(file));
  // Fixed cases: an empty text, the byte-order mark alone, blanks only, a comment only, a text
  // with no header, and a value before any key followed by a default value and a name that comes
  // again in another case.
  for (const char* text : {"", "\xEF\xBB\xBF", "\n \r\n", "; only a comment", "[HKEY_CURRENT_USER\\A]\n\"x\"=\"1\"",
                           "REGEDIT4\n\"x\"=\"1\"\n[HKEY_CURRENT_USER\\A]\n@=\"d\"\n\"X\"=\"2\"\n"}) {
    ExpectReadAsSlowly(text);
  }
  // A fixed seed gives the same 300 stores on every run.
  std::mt19937 random(20261212);
  for (int store = 0; store < 300; ++store) ExpectReadAsSlowly(ShuffledStore(random));
  // More lines refused than are kept for the log.
  std::string refusals = "REGEDIT4\n";
  // 25 refused lines: the reference keeps all 25, and the document is expected to keep the first
  // 20.
  for (int i = 0; i < 25; ++i) refusals += "rubbish " + std::to_string(i) + "\n";
  ExpectReadAsSlowly(refusals);
}
