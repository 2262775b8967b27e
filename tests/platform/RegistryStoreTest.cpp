/*
 * Tests RegistryStore, which keeps settings in a registry-export file. Reads, writes, deletes and
 * edits are checked against the file, against other stores on the same file and against forked
 * processes. Damaged or truncated files are read and rewritten, failed writes are checked with
 * injected file faults, and a lock file registry.reg.lock beside the store is held by another
 * process. RecordedFaults captures what the store reports through SetRegistryFaultReport. Damaged
 * contents are copied aside as registry.reg.damaged-* before a rewrite drops their refused lines.
 * A failed write leaves the file as it was, but the store keeps the value for the rest of the run.
 */
#include "platform/Registry.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include "tests/support/FileFaults.h"
#include "tests/support/LockHolder.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolders.h"

namespace {

constexpr const char* kKey = "Software\\Velmar\\VelmarTessaline\\Settings\\Dive";

// Counts the folder's direct entries whose names start with prefix; each comparison adds 0 or 1.
std::size_t FilesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    count += entry.path().filename().string().rfind(prefix, 0) == 0;
  }
  return count;
}

// directory_iterator gives no set order, so callers use the count or remove known names instead of
// relying on positions.
std::vector<std::filesystem::path> FilesNamed(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) files.push_back(entry.path());
  }
  return files;
}

// The faults the stores report while it lives.
class RecordedFaults {
 public:
  // While this object lives, each reported fault is appended to faults. The destructor passes
  // nullptr to stop reporting. Copies are deleted because the lambda captures this: a copy would
  // leave the report pointing at the original object.
  RecordedFaults() {
    platform::SetRegistryFaultReport([this](const platform::RegistryFault& fault) { faults.push_back(fault); });
  }
  ~RecordedFaults() { platform::SetRegistryFaultReport(nullptr); }
  RecordedFaults(const RecordedFaults&) = delete;
  RecordedFaults& operator=(const RecordedFaults&) = delete;

  std::vector<platform::RegistryFault> faults;
};

using Kind = platform::RegistryFault::Kind;

// The last DWORD has seven digits and no line ending, so only that GF Low line is refused, while
// GF High reads as 0x55.
const std::string kDamagedStore = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\" + std::string(kKey) +
                                  "]\r\n\"GF High\"=dword:00000055\r\n\"GF Low\"=dword:0000001";

}  // namespace

TEST(RegistryStore, LivesInTheConfigFolder) {
  TempFolders folders;
  // The default store from Registry() lives at Velmar/registry.reg inside the config folder that
  // TempFolders provides.
  EXPECT_EQ(platform::Registry().File(), folders.Config() / "Velmar" / "registry.reg");
}

TEST(RegistryStore, MakesItsMissingFolderPrivateAndLeavesAnExistingOneAlone) {
  TempFolders folders;
  // Masking with 07777 keeps the permission bits and drops the bits that give the file type.
  const auto modeOf = [](const std::filesystem::path& folder) {
    struct stat status {};
    EXPECT_EQ(::stat(folder.c_str(), &status), 0);
    return status.st_mode & 07777;
  };
  platform::RegistryStore store(folders.Config() / "Velmar" / "registry.reg");
  ASSERT_TRUE(store.WriteDword(kKey, "GF Low", 30));
  // A folder the store has to create gets mode 0700. The folder below keeps its 0755, because the
  // store found it already there.
  EXPECT_EQ(modeOf(folders.Config() / "Velmar"), 0700u);

  const std::filesystem::path shared = folders.Config() / "Shared";
  std::filesystem::create_directory(shared);
  ::chmod(shared.c_str(), 0755);
  platform::RegistryStore sharedStore(shared / "registry.reg");
  ASSERT_TRUE(sharedStore.WriteDword(kKey, "GF Low", 30));
  EXPECT_EQ(modeOf(shared), 0755u);
}

TEST(RegistryStore, RoundTripsDwordAndStringValues) {
  TempFolders folders;
  platform::RegistryStore store(folders.Config() / "Velmar" / "registry.reg");
  // Before any write, the value reads as nothing.
  EXPECT_FALSE(store.ReadDword(kKey, "GF Low"));
  ASSERT_TRUE(store.WriteDword(kKey, "GF Low", 35));
  ASSERT_TRUE(store.WriteString(kKey, "Name", "Wreck \"Thistle\""));
  // Writing 0 over 35 still leaves a value, so the other store reads 0 rather than nothing.
  ASSERT_TRUE(store.WriteDword(kKey, "GF Low", 0));

  platform::RegistryStore other(store.File());
  EXPECT_EQ(other.ReadDword(kKey, "GF Low"), 0u);
  EXPECT_EQ(other.ReadString(kKey, "Name"), "Wreck \"Thistle\"");
  // A name that holds a DWORD gives nothing when read as a string.
  EXPECT_FALSE(other.ReadString(kKey, "GF Low"));  // a DWORD is not a string
  EXPECT_TRUE(other.DeleteValue(kKey, "Name"));
  // The delete went through other, yet store no longer finds Name, so store reads what is on disk.
  EXPECT_FALSE(store.ReadString(kKey, "Name"));
  // No temporary or lock debris besides the lock file.
  EXPECT_EQ(FilesStartingWith(store.File().parent_path(), "registry.reg.tmp"), 0u);
}

TEST(RegistryStore, SeesValuesWrittenByAnotherProcess) {
  TempFolders folders;
  platform::RegistryStore store(folders.Config() / "registry.reg");
  ASSERT_TRUE(store.WriteDword(kKey, "A", 1));
  EXPECT_EQ(store.ReadDword(kKey, "A"), 1u);
  // The child writes through a store of its own and exits with 0 on success. _exit skips the test
  // framework's exit handlers in the child. The parent's store then reads 2, so it sees a change
  // made by another process.
  pid_t child = fork();
  if (child == 0) {
    platform::RegistryStore childStore(folders.Config() / "registry.reg");
    _exit(childStore.WriteDword(kKey, "A", 2) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(store.ReadDword(kKey, "A"), 2u);
}

TEST(RegistryStore, DamagedFileReadsEmptyAndIsKeptAsideBeforeAWrite) {
  TempFolders folders;
  const auto file = folders.Config() / "registry.reg";
  static constexpr char kJunk[] = "\x7f" "ELF\x02\x01\x00\x00garbage\xff\xfe";
  const std::string junk(kJunk, sizeof kJunk - 1);
  WriteFileText(file, junk);
  platform::RegistryStore store(file);
  // A damaged file reads as empty, and reading leaves its bytes untouched.
  EXPECT_FALSE(store.ReadDword(kKey, "GF Low"));
  EXPECT_EQ(ReadFileText(file), junk);  // reading never rewrites

  // The first write puts the junk into a single damaged- copy with the same bytes, and the store
  // then holds only the new value.
  ASSERT_TRUE(store.WriteDword(kKey, "GF Low", 30));
  EXPECT_EQ(store.ReadDword(kKey, "GF Low"), 30u);
  ASSERT_EQ(FilesStartingWith(folders.Config(), "registry.reg.damaged-"), 1u);
  for (const auto& entry : std::filesystem::directory_iterator(folders.Config())) {
    if (entry.path().filename().string().rfind("registry.reg.damaged-", 0) == 0) {
      EXPECT_EQ(ReadFileText(entry.path()), junk);
    }
  }
}

TEST(RegistryStore, ANulInAStringLeavesEveryValueReadable) {
  TempFolders folders;
  const auto file = folders.Config() / "registry.reg";
  platform::RegistryStore store(file);
  // The length is given so that the NUL and the three bytes after it stay in the string.
  const std::string withNul("Jo\0Ann", 6);
  ASSERT_TRUE(store.WriteDword(kKey, "GF Low", 35));
  ASSERT_TRUE(store.WriteString(kKey, "Diver ID", withNul));
  ASSERT_TRUE(store.WriteDword(kKey, "GF High", 85));
  platform::RegistryStore other(file);
  EXPECT_EQ(other.ReadDword(kKey, "GF Low"), 35u);
  EXPECT_EQ(other.ReadString(kKey, "Diver ID"), withNul);
  EXPECT_EQ(other.ReadDword(kKey, "GF High"), 85u);
  // The NUL is written in a form that reads back, so the file is not judged damaged and no copy is
  // made.
  EXPECT_EQ(FilesStartingWith(folders.Config(), "registry.reg.damaged-"), 0u);

  // A store that already holds a raw NUL inside a string reads whole as well.
  WriteFileText(file, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\" + std::string(kKey) + "]\r\n\"GF Low\"=dword:00000028\r\n" +
                          "\"Diver ID\"=\"" + withNul + "\"\r\n");
  platform::RegistryStore older(file);
  // 0x28 is 40. The values before and inside the raw NUL string both read whole.
  EXPECT_EQ(older.ReadDword(kKey, "GF Low"), 40u);
  EXPECT_EQ(older.ReadString(kKey, "Diver ID"), withNul);
}

TEST(RegistryStore, TruncatedFileKeepsItsReadableValues) {
  TempFolders folders;
  const auto file = folders.Config() / "registry.reg";
  // The file stops in the middle of "B"=dwo. A is still read, and the write of C keeps A.
  WriteFileText(file, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\" + std::string(kKey) + "]\r\n\"A\"=dword:00000005\r\n\"B\"=dwo");
  platform::RegistryStore store(file);
  EXPECT_EQ(store.ReadDword(kKey, "A"), 5u);
  ASSERT_TRUE(store.WriteDword(kKey, "C", 6));
  EXPECT_EQ(store.ReadDword(kKey, "A"), 5u);
  EXPECT_EQ(store.ReadDword(kKey, "C"), 6u);
}

TEST(RegistryStore, FailedWriteLeavesTheOldFile) {
  TempFolders folders;
  platform::RegistryStore store(folders.Config() / "registry.reg");
  ASSERT_TRUE(store.WriteDword(kKey, "A", 1));
  const std::string before = ReadFileText(store.File());
  {
    // Inside this scope, writes in the config folder fail. The fault is undone when full is
    // destroyed.
    ScopedFileFault full(FileFault::kWrite, folders.Config());
    EXPECT_FALSE(store.WriteDword(kKey, "A", 2));
  }
  EXPECT_EQ(ReadFileText(store.File()), before);
  // A fresh store reads 1 from disk, while the store that failed to write still reads 2, the value
  // it was given.
  EXPECT_EQ(platform::RegistryStore(store.File()).ReadDword(kKey, "A"), 1u);
  EXPECT_EQ(store.ReadDword(kKey, "A"), 2u);  // the run goes on with the value it was given
}

// Several values changed as one, from what the file holds when the change is made: values another
// store wrote meanwhile reach the edit, values of other keys stay, a value given none is deleted.
TEST(RegistryStore, StringsEditedTogetherStartFromTheFileAsItIsThen) {
  TempFolders folders;
  platform::RegistryStore store(folders.Config() / "registry.reg");
  platform::RegistryStore other(store.File());
  ASSERT_TRUE(store.WriteString(kKey, "First", "a"));
  ASSERT_TRUE(other.WriteString(kKey, "Second", "b"));
  ASSERT_TRUE(other.WriteDword(kKey, "Third", 3));
  ASSERT_TRUE(other.WriteDword(kKey, "Other", 7));
  using Values = std::vector<std::optional<std::string>>;
  Values seen;
  // The values are taken from the file when EditStrings is called, so Second written by other is
  // included. Third is a DWORD, so it is handed to the callback as nothing.
  ASSERT_TRUE(store.EditStrings(kKey, {"First", "Second", "Third"}, [&](Values& values) {
    seen = values;
    // nullopt deletes Second, and Third becomes the string "c". Other, in the same key but not
    // named in the edit, stays as it was.
    values = {"b", std::nullopt, "c"};
  }));
  EXPECT_EQ(seen, (Values{"a", "b", std::nullopt}));  // a DWORD is no string
  platform::RegistryStore fresh(store.File());
  EXPECT_EQ(fresh.ReadString(kKey, "First"), std::optional<std::string>("b"));
  EXPECT_EQ(fresh.ReadString(kKey, "Second"), std::nullopt);
  EXPECT_EQ(fresh.ReadString(kKey, "Third"), std::optional<std::string>("c"));
  EXPECT_EQ(fresh.ReadDword(kKey, "Other"), 7u);

  // A change that cannot be written leaves the file, and the run goes on with it.
  const std::string before = ReadFileText(store.File());
  {
    ScopedFileFault full(FileFault::kWrite, folders.Config());
    // This edit cannot be written, so the file keeps the earlier contents. This store still reads
    // First as gone and Second as "d".
    EXPECT_FALSE(store.EditStrings(kKey, {"First", "Second"}, [](Values& values) { values = {std::nullopt, "d"}; }));
  }
  EXPECT_EQ(ReadFileText(store.File()), before);
  EXPECT_EQ(store.ReadString(kKey, "First"), std::nullopt);
  EXPECT_EQ(store.ReadString(kKey, "Second"), std::optional<std::string>("d"));
}

TEST(RegistryStore, AStoreThatCannotBeReadIsNotReplaced) {
  TempFolders folders;
  // A folder where the store should be: nothing can be read, so nothing may be written over it.
  const auto file = folders.Config() / "registry.reg";
  // A folder stands where the file should be, so reading fails. The write is refused and the
  // folder's contents stay.
  std::filesystem::create_directories(file / "inside");
  platform::RegistryStore store(file);
  EXPECT_FALSE(store.ReadDword(kKey, "A"));
  EXPECT_FALSE(store.WriteDword(kKey, "A", 2));
  EXPECT_TRUE(std::filesystem::exists(file / "inside"));
}

TEST(RegistryStore, TwoProcessesWritingAtOnceLoseNothing) {
  TempFolders folders;
  const auto file = folders.Config() / "Velmar" / "registry.reg";
  constexpr int kValuesEach = 150;
  pid_t children[2];
  // Two forked children each write 150 names into one file; each write reads the file and writes
  // it back. Afterwards all 300 values must be there, so neither process lost the other's
  // additions.
  for (int writer = 0; writer < 2; ++writer) {
    children[writer] = fork();
    if (children[writer] == 0) {
      platform::RegistryStore store(file);
      bool ok = true;
      for (int i = 0; i < kValuesEach; ++i) {
        ok = store.WriteDword(kKey, "W" + std::to_string(writer) + "_" + std::to_string(i), static_cast<std::uint32_t>(i)) && ok;
      }
      _exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  platform::RegistryStore store(file);
  for (int writer = 0; writer < 2; ++writer) {
    for (int i = 0; i < kValuesEach; ++i) {
      EXPECT_EQ(store.ReadDword(kKey, "W" + std::to_string(writer) + "_" + std::to_string(i)), static_cast<std::uint32_t>(i));
    }
  }
}

TEST(RegistryStore, TwoStoresOnOneFileEachWriteWhatTheyAreGiven) {
  TempFolders folders;
  const auto file = folders.Config() / "registry.reg";
  platform::RegistryStore first(file);
  platform::RegistryStore second(file);
  // The file's inode and its modification time in nanoseconds. An equal pair before and after
  // shows that the file was neither replaced nor changed.
  const auto identity = [&file] {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return std::pair(status.st_ino, status.st_mtim.tv_nsec + status.st_mtim.tv_sec * 1000000000LL);
  };

  ASSERT_TRUE(first.WriteDword(kKey, "GF Low", 30));
  EXPECT_EQ(second.ReadDword(kKey, "GF Low"), 30u);
  ASSERT_TRUE(second.WriteDword(kKey, "GF Low", 40));
  EXPECT_EQ(first.ReadDword(kKey, "GF Low"), 40u);
  ASSERT_TRUE(first.WriteDword(kKey, "GF Low", 30));
  EXPECT_EQ(second.ReadDword(kKey, "GF Low"), 30u);

  // A value the file holds already, as it is, leaves the file as it was.
  ASSERT_TRUE(second.WriteString(kKey, "Diver ID", "Jo"));
  const auto before = identity();
  ASSERT_TRUE(first.WriteDword(kKey, "GF Low", 30));
  ASSERT_TRUE(first.WriteString(kKey, "Diver ID", "Jo"));
  EXPECT_EQ(identity(), before);
  // The same number as a text, or a text that differs only in case, is a change.
  ASSERT_TRUE(first.WriteString(kKey, "GF Low", "30"));
  EXPECT_EQ(second.ReadString(kKey, "GF Low"), "30");
  EXPECT_FALSE(second.ReadDword(kKey, "GF Low"));
  ASSERT_TRUE(first.WriteString(kKey, "Diver ID", "JO"));
  EXPECT_EQ(second.ReadString(kKey, "Diver ID"), "JO");
}

TEST(RegistryStore, ADamagedStoreIsRewrittenEvenByAWriteOfAValueItHolds) {
  TempFolders folders;
  const auto file = folders.Config() / "registry.reg";
  const std::string damaged =
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\" + std::string(kKey) + "]\r\n\"A\"=dword:00000005\r\nrubbish\r\n";
  WriteFileText(file, damaged);
  platform::RegistryStore store(file);
  // A damaged store is rewritten even when it already holds the value. The rubbish line is
  // dropped, and a copy is made first.
  ASSERT_TRUE(store.WriteDword(kKey, "A", 5));
  EXPECT_EQ(ReadFileText(file).find("rubbish"), std::string::npos);
  EXPECT_EQ(store.ReadDword(kKey, "A"), 5u);
  ASSERT_EQ(FilesStartingWith(folders.Config(), "registry.reg.damaged-"), 1u);
}

TEST(RegistryStore, ADwordCutShortReadsAsNoValueAndIsKeptInTheCopy) {
  TempFolders folders;
  RecordedFaults recorded;
  const auto file = folders.Config() / "registry.reg";
  WriteFileText(file, kDamagedStore);
  platform::RegistryStore store(file);
  EXPECT_FALSE(store.ReadDword(kKey, "GF Low"));  // not 1
  EXPECT_EQ(store.ReadDword(kKey, "GF High"), 0x55u);

  // The rewrite drops the cut-short GF Low. The copy keeps the original bytes, and the single
  // fault names the copy and the refused line.
  ASSERT_TRUE(store.WriteDword(kKey, "Units", 1));
  EXPECT_FALSE(store.ReadDword(kKey, "GF Low"));
  EXPECT_EQ(ReadFileText(file).find("GF Low"), std::string::npos);
  const auto copies = FilesNamed(folders.Config(), "registry.reg.damaged-");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadFileText(copies[0]), kDamagedStore);
  ASSERT_EQ(recorded.faults.size(), 1u);
  EXPECT_EQ(recorded.faults[0].kind, Kind::kDamagedLinesKept);
  EXPECT_EQ(recorded.faults[0].file, file);
  EXPECT_EQ(recorded.faults[0].detail, copies[0].string());
  EXPECT_EQ(recorded.faults[0].refusedLines, std::vector<std::string>{"\"GF Low\"=dword:0000001"});
}

TEST(RegistryStore, RefusedLinesAreNotDroppedUnlessTheirCopyIsOnDisk) {
  TempFolders folders;
  RecordedFaults recorded;
  const auto file = folders.Config() / "registry.reg";
  WriteFileText(file, kDamagedStore);
  platform::RegistryStore store(file);
  struct Case {
    FileFault fault;
    const char* reason;
  };
  // A full disk, as one that took the copy's name but none of its bytes.
  for (const Case& c : {Case{FileFault::kWrite, "No space left on device"}, Case{FileFault::kSync, "Cannot flush"},
                        Case{FileFault::kClose, "Cannot close"}}) {
    SCOPED_TRACE(c.reason);
    recorded.faults.clear();
    {
      ScopedFileFault full(c.fault, folders.Config());
      EXPECT_FALSE(store.WriteDword(kKey, "Units", 1));
    }
    EXPECT_EQ(ReadFileText(file), kDamagedStore);
    // The prefix registry.reg. matches copies, temporary files and the lock, so a count of 1 means
    // only the lock remains.
    EXPECT_EQ(FilesStartingWith(folders.Config(), "registry.reg."), 1u);  // the lock only
    ASSERT_EQ(recorded.faults.size(), 1u);
    EXPECT_EQ(recorded.faults[0].kind, Kind::kWriteFailed);
    EXPECT_NE(recorded.faults[0].detail.find("could not be kept aside"), std::string::npos) << recorded.faults[0].detail;
    EXPECT_NE(recorded.faults[0].detail.find(c.reason), std::string::npos) << recorded.faults[0].detail;
  }
  // With no fault, the copy is made and the write goes through.
  ASSERT_TRUE(store.WriteDword(kKey, "Units", 1));
  EXPECT_EQ(FilesStartingWith(folders.Config(), "registry.reg.damaged-"), 1u);
}

TEST(RegistryStore, AReadOnlyConfigFolderKeepsALinkedStoreWithRefusedLines) {
  const OrdinaryUser user;
  // The test is skipped when no ordinary user is available.
  if (!user.Unavailable().empty()) GTEST_SKIP() << user.Unavailable();
  TempFolders folders;
  const auto config = folders.Config() / "Velmar";
  const auto elsewhere = folders.Root() / "elsewhere";
  std::filesystem::create_directories(config);
  std::filesystem::create_directories(elsewhere);
  WriteFileText(elsewhere / "registry.reg", kDamagedStore);
  // The store is a link into another folder. The config folder becomes read-only, and its lock
  // file already exists.
  std::filesystem::create_symlink(elsewhere / "registry.reg", config / "registry.reg");
  WriteFileText(config / "registry.reg.lock", "");
  user.Own(folders.Root());
  std::filesystem::permissions(config, std::filesystem::perms(0555));
  // The failures are gathered as text inside Run and checked outside it. An empty string means
  // each condition held.
  const std::string failures = user.Run([&] {
    RecordedFaults recorded;
    platform::RegistryStore store(config / "registry.reg");
    std::string failed;
    if (store.WriteDword(kKey, "Units", 1)) failed += "written; ";
    if (ReadFileText(elsewhere / "registry.reg") != kDamagedStore) failed += "the store changed; ";
    if (!std::filesystem::is_symlink(config / "registry.reg")) failed += "the link is gone; ";
    if (recorded.faults.size() != 1 || recorded.faults[0].kind != Kind::kWriteFailed ||
        recorded.faults[0].detail.find("Permission denied") == std::string::npos) {
      failed += "not reported as a failed write; ";
    }
    return failed;
  });
  // The config folder is made writable again whatever Run returned.
  std::filesystem::permissions(config, std::filesystem::perms(0755));
  EXPECT_EQ(failures, "");
}

TEST(RegistryStore, AReadOnlyStoreIsNotReplacedAndItsCopyIsKeptOnce) {
  TempFolders folders;
  RecordedFaults recorded;
  const auto file = folders.Config() / "registry.reg";
  WriteFileText(file, kDamagedStore);
  std::filesystem::permissions(file, std::filesystem::perms(0444));
  platform::RegistryStore store(file);
  // The first write copies the damaged contents aside and then fails because the file is
  // read-only. The second write also fails but makes no new copy, which gives three faults.
  EXPECT_FALSE(store.WriteDword(kKey, "Units", 1));
  EXPECT_FALSE(store.WriteDword(kKey, "Units", 2));
  EXPECT_EQ(ReadFileText(file), kDamagedStore);
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0444));
  EXPECT_EQ(FilesStartingWith(folders.Config(), "registry.reg.damaged-"), 1u);
  EXPECT_EQ(FilesStartingWith(folders.Config(), "registry.reg.tmp"), 0u);
  ASSERT_EQ(recorded.faults.size(), 3u);
  EXPECT_EQ(recorded.faults[0].kind, Kind::kDamagedLinesKept);
  for (int i : {1, 2}) {
    EXPECT_EQ(recorded.faults[i].kind, Kind::kWriteFailed);
    EXPECT_EQ(recorded.faults[i].detail, "The file " + file.string() + " is read-only");
  }
}

TEST(RegistryStore, ADamagedStoreThatStaysDamagedHasOneCopyForEachContentItHeld) {
  TempFolders folders;
  RecordedFaults recorded;
  const auto file = folders.Config() / "registry.reg";
  const std::string otherDamage = kDamagedStore + "1\r\nrubbish";
  // A copy-like name of other contents, and a link to the damaged contents, are no copies of them.
  WriteFileText(folders.Config() / "registry.reg.damaged-20260101-000000-1", otherDamage);
  WriteFileText(folders.Root() / "outside", kDamagedStore);
  std::filesystem::create_symlink(folders.Root() / "outside", folders.Config() / "registry.reg.damaged-link");
  WriteFileText(file, kDamagedStore);
  std::filesystem::permissions(file, std::filesystem::perms(0444));

  // Each store stands for one start of the program.
  for (int start = 0; start < 3; ++start) {
    platform::RegistryStore store(file);
    EXPECT_FALSE(store.WriteDword(kKey, "Units", 1));
  }
  // This prefix matches the premade copy and the store's own copy, but not the file named
  // damaged-link.
  std::vector<std::filesystem::path> copies = FilesNamed(folders.Config(), "registry.reg.damaged-2");
  ASSERT_EQ(copies.size(), 2u);
  std::erase(copies, folders.Config() / "registry.reg.damaged-20260101-000000-1");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadFileText(copies[0]), kDamagedStore);
  // Every start tells where the lines that cannot be read are kept.
  std::vector<std::string> keptIn;
  for (const platform::RegistryFault& fault : recorded.faults) {
    if (fault.kind == Kind::kDamagedLinesKept) keptIn.push_back(fault.detail);
  }
  EXPECT_EQ(keptIn, std::vector<std::string>(3, copies[0].string()));

  // Other damage is kept in a copy of its own, once.
  std::filesystem::permissions(file, std::filesystem::perms(0644));
  // New damage gets one copy of its own, even after two more starts, which brings the total to 3.
  WriteFileText(file, otherDamage + "\r\nmore rubbish");
  std::filesystem::permissions(file, std::filesystem::perms(0444));
  for (int start = 0; start < 2; ++start) {
    platform::RegistryStore store(file);
    EXPECT_FALSE(store.WriteDword(kKey, "Units", 1));
  }
  EXPECT_EQ(FilesNamed(folders.Config(), "registry.reg.damaged-2").size(), 3u);
}

TEST(RegistryStore, AWriteFailsWhenAnotherProcessKeepsTheLockPastTheWaitLimit) {
  // 2 s is the default wait. This store is given 300 ms instead, and the holder keeps the lock for
  // 3 s.
  EXPECT_EQ(platform::kRegistryLockWaitLimit, std::chrono::seconds(2));
  TempFolders folders;
  RecordedFaults recorded;
  const auto file = folders.Config() / "registry.reg";
  const std::filesystem::path lockFile = folders.Config() / "registry.reg.lock";
  platform::RegistryStore store(file, std::chrono::milliseconds(300));
  ASSERT_TRUE(store.WriteDword(kKey, "GF Low", 30));
  const std::string before = ReadFileText(file);

  LockHolder holder(lockFile, std::chrono::seconds(3));
  ASSERT_TRUE(holder.Holding());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(store.WriteDword(kKey, "GF Low", 40));
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(300));
  // The write failed after at least 300 ms and well before the holder's 3 s were up. The fault
  // gives the wait as "300 ms".
  EXPECT_LT(waited, std::chrono::milliseconds(2500));  // it did not wait for the holder to end
  EXPECT_EQ(ReadFileText(file), before);
  ASSERT_EQ(recorded.faults.size(), 1u);
  EXPECT_EQ(recorded.faults[0].kind, Kind::kWriteFailed);
  EXPECT_EQ(recorded.faults[0].file, file);
  EXPECT_EQ(recorded.faults[0].detail, "Another program has held the lock " + lockFile.string() + " for 300 ms");
  EXPECT_TRUE(holder.EndedByItself());

  // Once the other process has let go, writes go through again.
  ASSERT_TRUE(store.WriteDword(kKey, "GF Low", 40));
  EXPECT_EQ(store.ReadDword(kKey, "GF Low"), 40u);
}

TEST(RegistryStore, AWriteWaitsForALockReleasedWithinTheWaitLimit) {
  TempFolders folders;
  RecordedFaults recorded;
  const auto file = folders.Config() / "registry.reg";
  platform::RegistryStore store(file);  // the program's wait
  // The holder lets go after 400 ms, inside the default 2 s wait, so the write succeeds and
  // nothing is reported.
  LockHolder holder(folders.Config() / "registry.reg.lock", std::chrono::milliseconds(400));
  ASSERT_TRUE(holder.Holding());
  EXPECT_TRUE(store.WriteDword(kKey, "GF Low", 30));
  EXPECT_TRUE(holder.EndedByItself());
  EXPECT_EQ(store.ReadDword(kKey, "GF Low"), 30u);
  EXPECT_TRUE(recorded.faults.empty());
}

TEST(RegistryStore, AfterOneWriteWaitedInVainTheWritesFailAtOnceUntilTheLockIsFound) {
  TempFolders folders;
  RecordedFaults recorded;
  const auto file = folders.Config() / "registry.reg";
  const std::filesystem::path lockFile = folders.Config() / "registry.reg.lock";
  constexpr auto kWait = std::chrono::milliseconds(1000);
  platform::RegistryStore store(file, kWait);
  ASSERT_TRUE(store.WriteDword(kKey, "GF Low", 30));
  const auto timeOf = [](const std::function<bool()>& write) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(write());
    return std::chrono::steady_clock::now() - start;
  };
  {
    const LockHolder holder(lockFile);
    ASSERT_TRUE(holder.Holding());
    // The first write under the held lock waits the whole second. The three writes after it fail
    // in under half a second, each with a "not waited for again" fault.
    EXPECT_GE(timeOf([&] { return store.WriteDword(kKey, "GF High", 85); }), kWait);
    const std::function<bool()> writes[] = {[&] { return store.WriteString(kKey, "Diver ID", "Jo"); },
                                            [&] { return store.DeleteValue(kKey, "GF Low"); },
                                            [&] { return store.WriteDword(kKey, "GF High", 90); }};
    for (const auto& write : writes) EXPECT_LT(timeOf(write), kWait / 2);
    // Every failure is reported; only the first waited.
    ASSERT_EQ(recorded.faults.size(), 4u);
    // A wait of 1000 ms is reported as "1 s".
    EXPECT_EQ(recorded.faults[0].detail, "Another program has held the lock " + lockFile.string() + " for 1 s");
    for (std::size_t i = 1; i < 4; ++i) {
      EXPECT_EQ(recorded.faults[i].kind, Kind::kWriteFailed);
      EXPECT_EQ(recorded.faults[i].detail,
                "Another program still holds the lock " + lockFile.string() + " - not waited for again");
    }
    // The run goes on with what it could not write; the file holds what it held.
    EXPECT_EQ(store.ReadDword(kKey, "GF High"), 90u);
    // The store keeps the values it could not write, and finds them by name regardless of case.
    // The file still holds the earlier values, as the other store shows.
    EXPECT_EQ(store.ReadString(kKey, "diver id"), "Jo");
    EXPECT_EQ(store.ReadDword(kKey, "GF Low"), std::nullopt);
    const platform::RegistryStore other(file);
    EXPECT_EQ(other.ReadDword(kKey, "GF Low"), 30u);
    EXPECT_EQ(other.ReadDword(kKey, "GF High"), std::nullopt);
  }
  // The lock found free, writes go through; a value written reads from the file again.
  ASSERT_TRUE(store.WriteDword(kKey, "GF High", 90));
  ASSERT_TRUE(platform::RegistryStore(file).WriteDword(kKey, "GF High", 95));
  EXPECT_EQ(store.ReadDword(kKey, "GF High"), 95u);
  EXPECT_EQ(store.ReadString(kKey, "Diver ID"), "Jo");
  // A lock taken again is waited for again.
  const LockHolder holder(lockFile);
  ASSERT_TRUE(holder.Holding());
  // Once the lock is held again, the next write waits the full second again.
  EXPECT_GE(timeOf([&] { return store.WriteDword(kKey, "GF High", 80); }), kWait);
}
