// Whole-file reads that refuse what is not a plain file, and replacements that leave the old
// contents whenever any step of writing the new ones fails.
#include "platform/WholeFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tests/support/FileFaults.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolders.h"

namespace fs = std::filesystem;

namespace {

// The names are sorted because directory_iterator gives no set order, so listings compare exactly,
// leftover temporaries included.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Each test gets its own root from TempFolders, with the folder files made under it. plan.ccp is
// only a path until a test writes it.
class WholeFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = folders.Root() / "files";
    fs::create_directories(folder);
    target = folder / "plan.ccp";
  }

  TempFolders folders;
  fs::path folder;
  fs::path target;
};

}  // namespace

TEST_F(WholeFilesTest, ReadsARegularFileWhole) {
  // The length 23 keeps the embedded NUL, at which a plain C string would end. The read must
  // return the CR, LF and NUL bytes unchanged.
  WriteFileText(target, std::string("line 1\r\nline 2\0binary\n", 23));
  // A stale value shows that the read replaces contents rather than appending to it.
  std::string contents = "stale";
  ASSERT_EQ(platform::ReadRegularFile(target, 1000, contents), platform::ReadFileResult::kRead);
  EXPECT_EQ(contents, std::string("line 1\r\nline 2\0binary\n", 23));

  // An empty file is read as kRead with empty contents.
  WriteFileText(target, "");
  ASSERT_EQ(platform::ReadRegularFile(target, 1000, contents), platform::ReadFileResult::kRead);
  EXPECT_EQ(contents, "");
}

TEST_F(WholeFilesTest, RefusesWhatIsNoRegularFileOrTooLarge) {
  std::string contents;
  std::string error;
  EXPECT_EQ(platform::ReadRegularFile(folder / "missing.ccp", 1000, contents, &error),
            platform::ReadFileResult::kCannotOpen);
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  // A folder is refused with the same result as a missing file.
  EXPECT_EQ(platform::ReadRegularFile(folder, 1000, contents), platform::ReadFileResult::kCannotOpen);

  // Opening a pipe for reading would wait for a writer for ever.
  const fs::path pipe = folder / "pipe.ccp";
  // mkfifo makes a named pipe beside the plan. ReadRegularFile must return kCannotOpen for it
  // without blocking.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(platform::ReadRegularFile(pipe, 1000, contents), platform::ReadFileResult::kCannotOpen);

  // The text is 11 bytes. A limit of 10 gives kTooLarge and leaves contents emptied, while a limit
  // of 11 reads it, so the limit is the largest size allowed.
  WriteFileText(target, "0123456789A");
  contents = "stale";
  EXPECT_EQ(platform::ReadRegularFile(target, 10, contents), platform::ReadFileResult::kTooLarge);
  EXPECT_EQ(contents, "");
  EXPECT_EQ(platform::ReadRegularFile(target, 11, contents), platform::ReadFileResult::kRead);
}

TEST_F(WholeFilesTest, ReplacesAFileAndKeepsItsPermissions) {
  // With umask 022, a new file made with the default mode comes out as 0644.
  const mode_t oldMask = ::umask(022);
  ASSERT_TRUE(platform::ReplaceFileContents(target, "first\r\n"));
  EXPECT_EQ(ReadFileText(target), "first\r\n");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));

  // A file made 0640 stays 0640 after replacement instead of taking the default mode.
  fs::permissions(target, fs::perms(0640));
  ASSERT_TRUE(platform::ReplaceFileContents(target, "second\r\n"));
  EXPECT_EQ(ReadFileText(target), "second\r\n");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));

  // An explicit mode of 0600 for a new file is kept as given under the 022 umask.
  ASSERT_TRUE(platform::ReplaceFileContents(folder / "private.reg", "x", 0600));
  EXPECT_EQ(fs::status(folder / "private.reg").permissions(), fs::perms(0600));
  ::umask(oldMask);
  // Only the two saved files remain, with no temporary from any of the three saves.
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"plan.ccp", "private.reg"}));
}

// Replacing through a symbolic link writes the file it names and leaves the link in place, rather
// than putting a regular file where the link was.
TEST_F(WholeFilesTest, ALinkStaysALinkToTheReplacedFile) {
  const fs::path real = folder / "real.ccp";
  WriteFileText(real, "old");
  const fs::path link = folder / "link.ccp";
  fs::create_symlink(real, link);
  ASSERT_TRUE(platform::ReplaceFileContents(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileText(real), "new");
}

// Each case injects one fault in the folder. Hits of at least 1 shows that the fault was reached,
// so a passing case is never one where the step did not run. The fault ends with its scope before
// the old contents and the listing are checked.
TEST_F(WholeFilesTest, EveryFailedStepLeavesTheOldFileAndNoTemporaryFile) {
  struct Case {
    FileFault fault;
    const char* reason;
  };
  const Case cases[] = {
      {FileFault::kCreate, "Cannot create"},       {FileFault::kWrite, "No space left on device"},
      {FileFault::kSync, "Cannot flush"},          {FileFault::kClose, "Cannot close"},
      {FileFault::kRename, "Permission denied"},
  };
  WriteFileText(target, "old plan\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    std::string error;
    {
      ScopedFileFault fault(c.fault, folder);
      EXPECT_FALSE(platform::ReplaceFileContents(target, "new plan\r\n", 0666, &error));
      EXPECT_GE(fault.Hits(), 1);
    }
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(ReadFileText(target), "old plan\r\n");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"plan.ccp"});
  }
  // Nothing is left in the way of the next save.
  ASSERT_TRUE(platform::ReplaceFileContents(target, "new plan\r\n"));
  // After all five failed saves, a plain save succeeds.
  EXPECT_EQ(ReadFileText(target), "new plan\r\n");
}

TEST_F(WholeFilesTest, AWriteEndedBeforeTheRenameLeavesTheOldFile) {
  WriteFileText(target, "old plan\r\n");
  // The save runs in a child process that the fault ends after the temporary is written and before
  // the rename, so the parent sees what a killed save leaves.
  EXPECT_EXIT(
      {
        ScopedFileFault fault(FileFault::kEndBeforeRename, folder);
        platform::ReplaceFileContents(target, "new plan\r\n");
      },
      testing::ExitedWithCode(ScopedFileFault::kEndedExitCode), "");
  EXPECT_EQ(ReadFileText(target), "old plan\r\n");
  // The new contents had been written in full beside it.
  const std::vector<std::string> names = Names(folder);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1].rfind("plan.ccp.tmp-", 0), 0u) << names[1];
  EXPECT_EQ(ReadFileText(folder / names[1]), "new plan\r\n");

  // The next save of the same file clears what the ended save left.
  ASSERT_TRUE(platform::ReplaceFileContents(target, "newer plan\r\n"));
  // The new save removes the temporary left by the ended one.
  EXPECT_EQ(Names(folder), std::vector<std::string>{"plan.ccp"});
  EXPECT_EQ(ReadFileText(target), "newer plan\r\n");
}

TEST_F(WholeFilesTest, ASaveRemovesOnlyItsOwnFilesAbandonedTemporaries) {
  // A process that has ended: its number names no running process.
  const pid_t child = ::fork();
  if (child == 0) _exit(0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const std::string ended = std::to_string(child);
  const std::string running = std::to_string(::getpid());

  const std::vector<std::string> others = {
      // other programs' files, and other saves of this one, that look like temporaries
      "notes.txt.tmp-4000000-1", "holiday.jpg.tmp-999999-0", "dive.ccd.tmp-" + ended + "-3",
      // names that begin like the saved file's own temporaries but are not
      "plan.ccpx.tmp-" + ended + "-0", "plan.tmp-" + ended + "-0", "plan.ccp.tmp-" + ended + "-1x",
      "plan.ccp.tmp--1", "plan.ccp.tmp-" + ended, "xplan.ccp.tmp-" + ended + "-0",
      // a save of the same file still running
      "plan.ccp.tmp-" + running + "-7"};
  // Each of these either fails to match plan.ccp.tmp-<ended>-<digits> exactly or carries the
  // running process's number, so the save must keep them all with their text.
  for (const std::string& name : others) WriteFileText(folder / name, "not the save's to remove");
  // Both killed temporaries, with counters 2 and 12, match the saved file, the ended process and a
  // numeric counter. They are the only files removed.
  WriteFileText(folder / ("plan.ccp.tmp-" + ended + "-2"), "the rest of a killed save");
  WriteFileText(folder / ("plan.ccp.tmp-" + ended + "-12"), "another killed save");
  WriteFileText(target, "old plan\r\n");

  ASSERT_TRUE(platform::ReplaceFileContents(target, "new plan\r\n"));
  std::vector<std::string> expected = others;
  expected.push_back("plan.ccp");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(folder), expected);
  for (const std::string& name : others) EXPECT_EQ(ReadFileText(folder / name), "not the save's to remove") << name;
  EXPECT_EQ(ReadFileText(target), "new plan\r\n");
}

TEST_F(WholeFilesTest, AMissingFolderIsReported) {
  std::string error;
  // The folder that should hold the file does not exist, so the save fails with the system's
  // ENOENT text.
  EXPECT_FALSE(platform::ReplaceFileContents(folder / "no such folder" / "plan.ccp", "x", 0666, &error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

// Both the file and a link to it are refused. The message names the file itself, not the link,
// even when the save goes through the link, and the mode, the link and the listing stay unchanged.
TEST_F(WholeFilesTest, AFileNobodyMayWriteIsNotReplaced) {
  WriteFileText(target, "old plan\r\n");
  fs::permissions(target, fs::perms(0444));
  const fs::path link = folder / "link.ccp";
  fs::create_symlink("plan.ccp", link);
  for (const fs::path& saved : {target, link}) {
    SCOPED_TRACE(saved);
    EXPECT_TRUE(platform::IsReadOnlyFile(saved));
    std::string error;
    EXPECT_FALSE(platform::ReplaceFileContents(saved, "new plan\r\n", 0666, &error));
    EXPECT_EQ(error, "The file " + target.string() + " is read-only");
    EXPECT_EQ(ReadFileText(target), "old plan\r\n");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0444));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"link.ccp", "plan.ccp"}));
  }
  // A missing file, or one its owner may write, is no read-only file.
  EXPECT_FALSE(platform::IsReadOnlyFile(folder / "missing.ccp"));
  // Once the owner may write again, a save through the link succeeds and writes the file.
  fs::permissions(target, fs::perms(0644));
  EXPECT_FALSE(platform::IsReadOnlyFile(target));
  EXPECT_TRUE(platform::ReplaceFileContents(link, "new plan\r\n"));
  EXPECT_EQ(ReadFileText(target), "new plan\r\n");
}

// Run executes the lambda as the ordinary user after Own is called on the root. Failures are
// gathered into one string and checked once Run returns, and the test is skipped when no such user
// is available.
TEST_F(WholeFilesTest, AFileTheUserMayNotWriteIsNotReplaced) {
  const OrdinaryUser user;
  if (!user.Unavailable().empty()) GTEST_SKIP() << user.Unavailable();
  WriteFileText(target, "old plan\r\n");
  // Others may write it, its owner not.
  fs::permissions(target, fs::perms(0464));
  user.Own(folders.Root());
  const std::string failures = user.Run([this] {
    std::string failed;
    std::string error;
    if (!platform::IsReadOnlyFile(target)) failed += "not seen as read-only; ";
    if (platform::ReplaceFileContents(target, "new plan\r\n", 0666, &error)) failed += "replaced; ";
    if (error != "The file " + target.string() + " is read-only") failed += "error: " + error + "; ";
    if (ReadFileText(target) != "old plan\r\n") failed += "contents changed; ";
    if (Names(folder) != std::vector<std::string>{"plan.ccp"}) failed += "a file was left beside it; ";
    return failed;
  });
  // An empty string means every check in the lambda held.
  EXPECT_EQ(failures, "");
}

// The link's target folder exists but the file does not. The save creates real/missing.ccp, keeps
// the link pointing at it unchanged and leaves no temporary in real.
TEST_F(WholeFilesTest, ASaveThroughADanglingLinkMakesItsTargetAndKeepsTheLink) {
  fs::create_directories(folder / "real");
  fs::create_symlink("real/missing.ccp", target);
  ASSERT_TRUE(platform::ReplaceFileContents(target, "new plan\r\n"));
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_EQ(fs::read_symlink(target), "real/missing.ccp");
  EXPECT_EQ(ReadFileText(folder / "real" / "missing.ccp"), "new plan\r\n");
  EXPECT_EQ(Names(folder / "real"), std::vector<std::string>{"missing.ccp"});

  // A chain of links ends at the file that is replaced.
  const fs::path second = folder / "second.ccp";
  // second points to target, which points to real/missing.ccp. The save writes through both links
  // and keeps both as links.
  fs::create_symlink(target, second);
  ASSERT_TRUE(platform::ReplaceFileContents(second, "newer plan\r\n"));
  EXPECT_TRUE(fs::is_symlink(second));
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_EQ(ReadFileText(folder / "real" / "missing.ccp"), "newer plan\r\n");

  // Links in a loop lead to no file: nothing is written.
  fs::create_symlink("loop-b.ccp", folder / "loop-a.ccp");
  // loop-a and loop-b name each other, so resolving fails with ELOOP and the listing stays as it
  // was.
  fs::create_symlink("loop-a.ccp", folder / "loop-b.ccp");
  std::string error;
  EXPECT_FALSE(platform::ReplaceFileContents(folder / "loop-a.ccp", "x", 0666, &error));
  EXPECT_NE(error.find("Too many levels of symbolic links"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_symlink(folder / "loop-a.ccp"));
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"loop-a.ccp", "loop-b.ccp", "plan.ccp", "real", "second.ccp"}));
}

TEST_F(WholeFilesTest, AFileWithTheLongestNameTheFolderAllowsIsSaved) {
  // This is the longest name the folder allows, such as 255, and the names below are built from
  // it.
  const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  ASSERT_GE(nameMax, 249);
  // 249 bytes, and the longest name of two-byte characters with the extension.
  const std::string name249 = std::string(245, 'p') + ".ccp";
  std::string longest;
  while (longest.size() + 2 + 4 <= static_cast<std::size_t>(nameMax)) longest += "\xc3\xa9";
  longest += ".ccp";
  for (const std::string& name : {name249, longest}) {
    SCOPED_TRACE(name.size());
    std::string error;
    ASSERT_TRUE(platform::ReplaceFileContents(folder / name, "plan\r\n", 0666, &error)) << error;
    EXPECT_EQ(ReadFileText(folder / name), "plan\r\n");
  }
  // Two files remain, with no temporaries.
  EXPECT_EQ(Names(folder).size(), 2u);

  // A killed save leaves a temporary whose name fits too, and only a later save of the same file
  // removes it: not one of another file whose long name begins alike.
  const fs::path file = folder / name249;
  EXPECT_EXIT(
      {
        ScopedFileFault fault(FileFault::kEndBeforeRename, folder);
        platform::ReplaceFileContents(file, "killed\r\n");
      },
      testing::ExitedWithCode(ScopedFileFault::kEndedExitCode), "");
  std::vector<std::string> names = Names(folder);
  ASSERT_EQ(names.size(), 3u);
  const auto temporary = std::find_if(names.begin(), names.end(), [](const std::string& n) {
    return n.find(".tmp-") != std::string::npos;
  });
  ASSERT_NE(temporary, names.end());
  EXPECT_LE(temporary->size(), static_cast<std::size_t>(nameMax));
  EXPECT_EQ(temporary->rfind(std::string(200, 'p'), 0), 0u) << *temporary;
  EXPECT_EQ(ReadFileText(folder / *temporary), "killed\r\n");

  const fs::path alike = folder / (std::string(245, 'p') + ".ccd");
  // The .ccd file shares the 245 p characters but is a different file, so saving it leaves the
  // temporary. Saving the .ccp file itself removes it.
  ASSERT_TRUE(platform::ReplaceFileContents(alike, "dive\r\n"));
  EXPECT_TRUE(fs::exists(folder / *temporary));
  ASSERT_TRUE(platform::ReplaceFileContents(file, "saved\r\n"));
  EXPECT_FALSE(fs::exists(folder / *temporary));
  EXPECT_EQ(ReadFileText(file), "saved\r\n");
  // The folder holds the two long files and the .ccd file.
  EXPECT_EQ(Names(folder).size(), 3u);
}

// WriteNewFile makes only files that do not exist yet.
TEST_F(WholeFilesTest, ANewFileIsMadeWholeOrNotAtAll) {
  const fs::path copy = folder / "copy";
  ASSERT_TRUE(platform::WriteNewFile(copy, "kept\r\n", 0600));
  EXPECT_EQ(ReadFileText(copy), "kept\r\n");
  EXPECT_EQ(fs::status(copy).permissions(), fs::perms(0600));
  std::string error;
  // Over the existing copy it fails with errno EEXIST and leaves the first contents in place.
  EXPECT_FALSE(platform::WriteNewFile(copy, "other", 0600, &error));  // never over a file
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(ReadFileText(copy), "kept\r\n");
  // Each of the three faults fails the write of second, and none leaves a file. Afterwards, error
  // holds the close failure of the last case.
  for (FileFault fault : {FileFault::kWrite, FileFault::kSync, FileFault::kClose}) {
    ScopedFileFault full(fault, folder);
    EXPECT_FALSE(platform::WriteNewFile(folder / "second", "lines", 0600, &error));
    EXPECT_GE(full.Hits(), 1);
  }
  EXPECT_NE(error.find("Cannot close"), std::string::npos) << error;
  EXPECT_EQ(Names(folder), std::vector<std::string>{"copy"});
}

// Each failure names the folder the write would go into, resolved through links, together with the
// system's errno and its text.
TEST_F(WholeFilesTest, AFailedSaveTellsTheFolderWrittenToAndTheSystemsReason) {
  fs::create_symlink("self.ccp", folder / "self.ccp");
  fs::create_symlink("loop-b.ccp", folder / "loop-a.ccp");
  fs::create_symlink("loop-a.ccp", folder / "loop-b.ccp");
  fs::create_symlink("missing/plan.ccp", folder / "dangling.ccp");
  const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  // A name that fits until the extension is added.
  const std::string tooLong = std::string(static_cast<std::size_t>(nameMax) - 2, 'p') + ".ccp";
  struct Case {
    fs::path target;
    fs::path folder;
    int code;
  };
  // The dangling link's folder does not exist, so its failure names that folder with ENOENT. Links
  // that loop give ELOOP in folder itself.
  const Case cases[] = {
      {folder / "self.ccp", folder, ELOOP},
      {folder / "loop-a.ccp", folder, ELOOP},
      {folder / "dangling.ccp", folder / "missing", ENOENT},
      {folder / tooLong, folder, ENAMETOOLONG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.filename().string().substr(0, 20));
    platform::ReplaceFailure failure;
    EXPECT_FALSE(platform::ReplaceFileContents(c.target, "new plan\r\n", 0666, failure));
    EXPECT_EQ(failure.folder, c.folder);
    EXPECT_EQ(failure.code, c.code);
    EXPECT_NE(failure.detail.find(std::strerror(c.code)), std::string::npos) << failure.detail;
  }
  // No case leaves a file beside the links.
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"dangling.ccp", "loop-a.ccp", "loop-b.ccp", "self.ccp"}));

  // A relative name is told in the folder the program runs in.
  const fs::path running = fs::current_path();
  fs::current_path(folder);
  platform::ReplaceFailure failure;
  EXPECT_FALSE(platform::ReplaceFileContents("self.ccp", "x", 0666, failure));
  fs::current_path(running);
  EXPECT_EQ(failure.folder, folder);
}

// Mode 0555 lets the user list the folder but not create anything in it. A file not yet made is
// not read-only, the save fails with EACCES naming the folder, and nothing is left behind.
TEST_F(WholeFilesTest, AFolderTheUserMayNotWriteIsTold) {
  const OrdinaryUser user;
  if (!user.Unavailable().empty()) GTEST_SKIP() << user.Unavailable();
  user.Own(folders.Root());
  fs::permissions(folder, fs::perms(0555));
  const std::string failures = user.Run([this] {
    std::string failed;
    platform::ReplaceFailure failure;
    if (platform::IsReadOnlyFile(target)) failed += "a new file seen as read-only; ";
    if (platform::ReplaceFileContents(target, "new plan\r\n", 0666, failure)) failed += "saved; ";
    if (failure.folder != folder) failed += "folder: " + failure.folder.string() + "; ";
    if (failure.code != EACCES) failed += "reason: " + failure.detail + "; ";
    if (!Names(folder).empty()) failed += "a file was left; ";
    return failed;
  });
  // The folder is made writable again after Run, whatever the checks found.
  fs::permissions(folder, fs::perms(0755));
  EXPECT_EQ(failures, "");
}

// Once renamed, the new contents are the file's: a folder that cannot be flushed afterwards is
// a warning, never a failed save, and nothing written is taken back.
TEST_F(WholeFilesTest, AFolderThatCannotBeFlushedIsAWarningAndTheFileIsWritten) {
  std::vector<std::string> warnings;
  platform::SetFileWarningReport([&](const std::string& warning) { warnings.push_back(warning); });
  WriteFileText(target, "old plan\r\n");
  {
    ScopedFileFault fault(FileFault::kSyncFolder, folder);
    platform::ReplaceFailure failure;
    EXPECT_TRUE(platform::ReplaceFileContents(target, "new plan\r\n", 0666, failure));
    EXPECT_EQ(failure.detail, "");
    std::string error;
    EXPECT_TRUE(platform::WriteNewFile(folder / "copy", "kept\r\n", 0600, &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(fault.Hits(), 2);
  }
  // Clearing the report keeps later saves from pushing into warnings, a local that the lambda
  // holds by reference.
  platform::SetFileWarningReport(nullptr);
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "Cannot flush the folder of " + target.string() + ": Input/output error",
                          "Cannot flush the folder of " + (folder / "copy").string() + ": Input/output error"}));
  EXPECT_EQ(ReadFileText(target), "new plan\r\n");
  EXPECT_EQ(ReadFileText(folder / "copy"), "kept\r\n");
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"copy", "plan.ccp"}));
}

// A folder the user may write to but not list (mode 0333) cannot be opened to flush it.
TEST_F(WholeFilesTest, AFolderTheUserMayNotListTakesSavesWithAWarning) {
  const OrdinaryUser user;
  if (!user.Unavailable().empty()) GTEST_SKIP() << user.Unavailable();
  WriteFileText(target, "old plan\r\n");
  user.Own(folders.Root());
  fs::permissions(folder, fs::perms(0333));
  const std::string failures = user.Run([this] {
    std::string failed;
    std::vector<std::string> warnings;
    platform::SetFileWarningReport([&](const std::string& warning) { warnings.push_back(warning); });
    std::string error;
    if (!platform::ReplaceFileContents(target, "new plan\r\n", 0666, &error)) failed += "not saved: " + error + "; ";
    if (!platform::ReplaceFileContents(folder / "new.ccp", "new file\r\n", 0666, &error)) {
      failed += "new file not saved: " + error + "; ";
    }
    if (!platform::WriteNewFile(folder / "copy", "kept\r\n", 0600, &error)) failed += "no copy: " + error + "; ";
    platform::SetFileWarningReport(nullptr);
    const std::string denied = ": " + std::string(std::strerror(EACCES));
    const std::vector<std::string> expected = {"Cannot flush the folder of " + target.string() + denied,
                                               "Cannot flush the folder of " + (folder / "new.ccp").string() + denied,
                                               "Cannot flush the folder of " + (folder / "copy").string() + denied};
    if (warnings != expected) {
      failed += "warned:";
      for (const std::string& warning : warnings) failed += " [" + warning + "]";
      failed += "; ";
    }
    return failed;
  });
  fs::permissions(folder, fs::perms(0755));
  EXPECT_EQ(failures, "");
  EXPECT_EQ(ReadFileText(target), "new plan\r\n");
  EXPECT_EQ(ReadFileText(folder / "new.ccp"), "new file\r\n");
  EXPECT_EQ(ReadFileText(folder / "copy"), "kept\r\n");
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"copy", "new.ccp", "plan.ccp"}));
}
