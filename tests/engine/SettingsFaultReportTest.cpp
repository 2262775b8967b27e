// A settings write that fails is logged each time and told to the user once in a run.
#include "engine/SettingsFaultReport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "engine/RegSetting.h"
#include "engine/support/DebugLog.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TempFolders.h"

namespace {

// The key path with the value name as its last part, shared by the two tests that build a
// CRegSettingDword, so both read and write the same line of the store.
constexpr const char* kGfLowPath = "Software\\Velmar\\VelmarTessaline\\Settings\\Dive\\GF Low";

class SettingsFaultReportTest : public testing::Test {
 protected:
  // The log is opened before the report is installed so a failed write during a test always has a
  // log file to land in.
  void SetUp() override {
    ASSERT_TRUE(TheDebugLog().Open("Velmar", "SettingsFaultReportTest"));
    TheDebugLog().SetEnabled(true);
    // Time stamps are turned off so each logged reason is a fixed text that Count can match in
    // full.
    TheDebugLog().SetTimeStamps(false);
    // The report is a fixture member, and TearDown uninstalls it before the fixture is destroyed,
    // so no write after a test can reach a dead report.
    InstallSettingsFaultReport(&report);
  }
  void TearDown() override { InstallSettingsFaultReport(nullptr); }

  // The search resumes one byte past each match, so overlapping matches count: "aa" occurs twice
  // in "aaa".
  static std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  TempFolders folders;
  ScriptedUserInterface userInterface;
  CSettingsFaultReport report;
};

}  // namespace

TEST_F(SettingsFaultReportTest, TheFirstFailedWriteOfARunIsToldOnceAndEveryOneIsLogged) {
  const std::filesystem::path store = folders.Config() / "Velmar" / "registry.reg";
  CRegSettingDword gfLow(kGfLowPath, 20);
  // This first write succeeds and asks nothing, so `before` holds the file as a good write left
  // it.
  gfLow.Set(25);
  ASSERT_TRUE(userInterface.questions.empty());
  const std::string before = ReadFileText(store);

  {
    // Inside this scope every write under the config folder fails; the expected reason below is
    // the text for ENOSPC.
    ScopedFileFault full(FileFault::kWrite, folders.Config());
    gfLow.Set(30);
    ASSERT_EQ(userInterface.questions.size(), 1u);
    // The file, the reason (the temporary that could not be written) and what follows for the user.
    const std::string& text = userInterface.questions[0].text;
    // The temporary's name ends in a part the test cannot know after the process id, so only the
    // start and the end of the message are compared.
    const std::string start = "The settings cannot be saved in " + store.string() + ".\n\nCannot write " +
                              store.string() + ".tmp-" + std::to_string(::getpid()) + "-";
    const std::string end = std::string(": ") + std::strerror(ENOSPC) +
                            "\n\nChanges to the settings will last only until the program ends.";
    // rfind from position 0 is a starts-with test.
    EXPECT_EQ(text.rfind(start, 0), 0u) << text;
    // The size check keeps substr from being asked for a start past the end, which would throw.
    EXPECT_TRUE(text.size() > end.size() && text.substr(text.size() - end.size()) == end) << text;
    EXPECT_EQ(userInterface.questions[0].flags, platform::mb::kOk | platform::mb::kIconExclamation);
    // A second failure in the same run must not ask again.
    gfLow.Set(35);
    EXPECT_EQ(userInterface.questions.size(), 1u);
  }
  // The value lives on in memory; the file keeps what it held.
  EXPECT_EQ(gfLow.Get(), 35u);
  EXPECT_EQ(ReadFileText(store), before);
  const std::string log = ReadFileText(TheDebugLog().GetFileName());
  // Both failed writes, at 30 and at 35, are logged, even though only the first was told.
  EXPECT_EQ(Count(log, "Unable to write settings file " + store.string() + " - Cannot write "), 2u) << log;

  // Later failures of the same run stay in the log only.
  std::filesystem::permissions(store, std::filesystem::perms(0444));
  gfLow.Set(40);
  EXPECT_EQ(userInterface.questions.size(), 1u);
  EXPECT_EQ(Count(ReadFileText(TheDebugLog().GetFileName()),
                  "Unable to write settings file " + store.string() + " - The file " + store.string() + " is read-only"),
            1u);
}

TEST_F(SettingsFaultReportTest, ARefusedLineIsLoggedWithItsCopy) {
  const std::filesystem::path store = folders.Config() / "Velmar" / "registry.reg";
  std::filesystem::create_directories(store.parent_path());
  // The dword has seven hex digits instead of eight, so the store refuses the line.
  WriteFileText(store, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Velmar\\VelmarTessaline\\Settings\\Dive]\r\n"
                       "\"GF Low\"=dword:0000001");
  CRegSettingDword gfLow(kGfLowPath, 20);
  EXPECT_EQ(gfLow.Get(), 20u);  // the default, not 1
  // The write replaces the refused line; the report keeps the old file as a copy and logs this,
  // but asks the user nothing.
  gfLow.Set(30);
  EXPECT_TRUE(userInterface.questions.empty());
  const std::string log = ReadFileText(TheDebugLog().GetFileName());
  EXPECT_NE(log.find("Settings file " + store.string() + " holds lines that cannot be read - defaults are used for "
                     "them and the file as it was is kept in " + store.string() + ".damaged-"),
            std::string::npos) << log;
  EXPECT_NE(log.find("Settings line refused - \"GF Low\"=dword:0000001\n"), std::string::npos) << log;
}

// What the defaults replace is told at start, before any write drops the lines.
TEST_F(SettingsFaultReportTest, UnreadableLinesOfTheStoreAreToldAtStartAndASoundStoreIsNot) {
  const std::filesystem::path file = folders.Config() / "registry.reg";
  platform::RegistryStore store(file);
  // With no file yet and then with a sound file, no question is asked; only the third file, with a
  // refused line, asks one.
  TellUnreadableSettings(file, store.RefusedLines());  // no file yet
  WriteFileText(file, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Velmar]\r\n\"A\"=dword:00000001\r\n");
  TellUnreadableSettings(file, store.RefusedLines());
  EXPECT_TRUE(userInterface.questions.empty());
  WriteFileText(file, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Velmar]\r\n\"GF Low\"=dword:0000001\r\n");
  TellUnreadableSettings(file, store.RefusedLines());
  ASSERT_EQ(userInterface.questions.size(), 1u);
  EXPECT_EQ(userInterface.questions[0].text, "The settings file " + file.string() + " holds lines that cannot be read:\n\n"
                                             "\"GF Low\"=dword:0000001\n\nThe planner uses its defaults for what they "
                                             "held. Check your preferences and the settings of new dives before you dive.");
}

// A long line is shown cut between two characters, here just inside the "é" of "José".
TEST_F(SettingsFaultReportTest, ALongUnreadableLineIsShownCutBetweenCharacters) {
  const std::filesystem::path file = folders.Config() / "registry.reg";
  // Counting the opening quote as byte 0, the A's fill bytes 1 to 75 and "Jos" bytes 76 to 78, so
  // the shown line must be cut just before the é, not inside it.
  const std::string name = std::string(75, 'A') + "Jos\xc3\xa9";  // "é" in the line's bytes 79 and 80
  WriteFileText(file, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Velmar]\r\n\"" + name + "\"=dword:0000001\r\n");
  TellUnreadableSettings(file, platform::RegistryStore(file).RefusedLines());
  ASSERT_EQ(userInterface.questions.size(), 1u);
  const std::string& text = userInterface.questions[0].text;
  EXPECT_NE(text.find("\n\"" + std::string(75, 'A') + "Jos\xe2\x80\xa6\n"), std::string::npos) << text;
}

TEST_F(SettingsFaultReportTest, ALockHeldPastTheWaitLimitIsToldAndLoggedAsAFailedWrite) {
  const std::filesystem::path file = folders.Config() / "registry.reg";
  const std::filesystem::path lockFile = folders.Config() / "registry.reg.lock";
  platform::RegistryStore store(file, std::chrono::milliseconds(200));
  // flock locks the open file description, so the store's own lock on its own descriptor waits
  // even inside this process.
  const int held = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);  // as another program's
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // The write gives up after the 200 ms limit, and the descriptor is closed only afterwards.
  EXPECT_FALSE(store.WriteDword("Software\\Velmar", "A", 1));
  ::close(held);

  const std::string why = "Another program has held the lock " + lockFile.string() + " for 200 ms";
  ASSERT_EQ(userInterface.questions.size(), 1u);
  EXPECT_EQ(userInterface.questions[0].text, "The settings cannot be saved in " + file.string() + ".\n\n" + why +
                                                 "\n\nChanges to the settings will last only until the program ends.");
  const std::string log = ReadFileText(TheDebugLog().GetFileName());
  EXPECT_EQ(Count(log, "Unable to write settings file " + file.string() + " - " + why + "\n"), 1u) << log;
  // The write never got past the lock, so the store file was never created.
  EXPECT_FALSE(std::filesystem::exists(file));
}
