// The committed fuzz corpus of the settings store's file and of the language libraries' resource
// scripts, replayed through the fuzz targets' own code in every test build, and the seeds checked
// to be the files they are meant to be.
#include <gtest/gtest.h>

#include <map>

#include "platform/RegistryDocument.h"
#include "platform/ResourceScript.h"
#include "tests/fuzz/CorpusFiles.h"
#include "tests/fuzz/ResourceFuzzHarness.h"
#include "tests/fuzz/StoreFuzzHarness.h"
#include "tests/support/TempFolders.h"

namespace {

const std::uint8_t* Bytes(const std::string& text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

// Seeds whose names start so are scripts the reader must refuse.
bool IsRefusedSeed(const std::filesystem::path& file) { return file.filename().string().rfind("refused-", 0) == 0; }

// A seed read as the fuzz target reads it: as the language library's script, beside the
// program's header.
platform::ResourceParseResult ParseSeed(const std::filesystem::path& file) {
  const std::string text = ReadFileText(file);
  const std::string header = ReadFileText(std::filesystem::path(VT_RESOURCE_DIR) / "resource.h");
  return platform::ParseResourceScript(text, file.filename().string(),
                                       [&](const std::string& name) -> std::optional<std::string> {
                                         if (name == "resource.h") return header;
                                         if (name == "VelmarTessalineSpa.rc") return text;
                                         return std::nullopt;
                                       });
}

}  // namespace

TEST(PlatformFuzzCorpus, EveryInputRunsThroughBothTargets) {
  TempFolders folders;
  for (const std::string target : {"settings_file", "resource_script"}) {
    const auto files = CorpusFiles(target);
    EXPECT_GE(files.size(), 4u) << target;
    for (const auto& file : files) {
      SCOPED_TRACE(file.filename());
      const std::string text = ReadFileText(file);
      storefuzz::RunSettingsFile(Bytes(text), text.size());
      resourcefuzz::RunResourceScript(Bytes(text), text.size());
    }
  }
}

TEST(PlatformFuzzCorpus, TwoSettingsSeedsAreDamagedAndTwoAreNot) {
  // damaged-cut-short: the last value lost its last digit, the one before it stands; damaged-no-
  // header: a value line before any header is no store at all.
  const std::vector<std::pair<bool, std::size_t>> damagedAndValues = {{true, 1}, {true, 0}, {false, 5}, {false, 4}};
  const auto files = CorpusFiles("settings_file");
  ASSERT_EQ(files.size(), damagedAndValues.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto document = platform::RegistryDocument::Parse(ReadFileText(files[i]));
    std::size_t values = 0;
    for (const platform::RegistryKey& key : document.Keys()) values += key.values.size();
    EXPECT_EQ(document.IsDamaged(), damagedAndValues[i].first) << files[i].filename();
    EXPECT_EQ(values, damagedAndValues[i].second) << files[i].filename();
  }
}

TEST(PlatformFuzzCorpus, EveryResourceSeedParses) {
  std::size_t strings = 0, dialogs = 0, menus = 0, accelerators = 0, toolbars = 0, images = 0;
  for (const auto& file : CorpusFiles("resource_script")) {
    if (IsRefusedSeed(file)) continue;
    const platform::ResourceParseResult parsed = ParseSeed(file);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    strings += parsed.script.strings.size();
    dialogs += parsed.script.dialogs.size();
    menus += parsed.script.menus.size();
    accelerators += parsed.script.acceleratorTables.size();
    toolbars += parsed.script.toolbars.size();
    images += parsed.script.bitmaps.size() + parsed.script.icons.size() + parsed.script.cursors.size();
  }
  // Counted in the seeds: 6 + 1 + 1 + 4 strings, 2 dialogs, 2 menus, 1 accelerator table,
  // 1 toolbar, 3 bitmaps, 6 icons and 1 cursor.
  EXPECT_EQ(strings, 12u);
  EXPECT_EQ(dialogs, 2u);
  EXPECT_EQ(menus, 2u);
  EXPECT_EQ(accelerators, 1u);
  EXPECT_EQ(toolbars, 1u);
  EXPECT_EQ(images, 10u);
}

TEST(PlatformFuzzCorpus, TheRefusedResourceSeedsAreRefusedForTheirFault) {
  const std::map<std::string, std::string> faults = {
      {"refused-deep-parentheses.rc", "refused-deep-parentheses.rc(4): expression nested too deeply"},
      {"refused-deep-unary.rc", "refused-deep-unary.rc(4): expression nested too deeply"},
      {"refused-self-include.rc", "): more than 256 #include files"},
  };
  std::size_t refused = 0;
  for (const auto& file : CorpusFiles("resource_script")) {
    if (!IsRefusedSeed(file)) continue;
    ++refused;
    const std::string& fault = faults.at(file.filename().string());
    const platform::ResourceParseResult parsed = ParseSeed(file);
    EXPECT_FALSE(parsed.ok) << file.filename();
    ASSERT_GE(parsed.error.size(), fault.size());
    EXPECT_EQ(parsed.error.substr(parsed.error.size() - fault.size()), fault);
  }
  EXPECT_EQ(refused, faults.size());
}
