// The recent-file list in the profile: reading, writing and the order of its entries.
#include "app/core/RecentFileList.h"

#include <gtest/gtest.h>

#include "platform/Registry.h"
#include "tests/support/TempFolders.h"

using app::CRecentFileList;
using app::kRecentFileKey;

TEST(RecentFileList, ReadsTheFilesInOrderSkippingGapsAndRepeats) {
  TempFolders folders;
  auto& registry = platform::Registry();
  registry.WriteString(kRecentFileKey, "File1", "/plans/a.ccp");
  registry.WriteString(kRecentFileKey, "File2", "");
  registry.WriteString(kRecentFileKey, "File3", "/plans/c.ccp");
  registry.WriteString(kRecentFileKey, "File4", "/plans/a.ccp");
  registry.WriteString(kRecentFileKey, "File5", "/plans/e.ccp");  // beyond the list's four places
  CRecentFileList list(4);
  list.ReadList();
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/plans/a.ccp", "/plans/c.ccp"}));
}

TEST(RecentFileList, AddingPutsThePathFirstAndDropsTheOldest) {
  CRecentFileList list(4);
  for (const char* path : {"/p/1.ccp", "/p/2.ccp", "/p/3.ccp", "/p/4.ccp"}) list.Add(path);
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/p/4.ccp", "/p/3.ccp", "/p/2.ccp", "/p/1.ccp"}));
  list.Add("/p/5.ccp");
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/p/5.ccp", "/p/4.ccp", "/p/3.ccp", "/p/2.ccp"}));
  list.Add("/p/3.ccp");  // already listed: moves up, nothing drops off
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/p/3.ccp", "/p/5.ccp", "/p/4.ccp", "/p/2.ccp"}));
  list.Add("");
  EXPECT_EQ(list.Entries().size(), 4u);
}

TEST(RecentFileList, WritingStoresTheEntriesAndClearsTheRest) {
  TempFolders folders;
  auto& registry = platform::Registry();
  for (const char* name : {"File1", "File2", "File3", "File4"}) registry.WriteString(kRecentFileKey, name, "/old.ccp");
  CRecentFileList list(4);
  list.Add("/p/b.ccp");
  list.Add("/p/a.ccp");
  list.WriteList();
  // The stored entry is kept below the added ones, once.
  EXPECT_EQ(registry.ReadString(kRecentFileKey, "File1"), std::optional<std::string>("/p/a.ccp"));
  EXPECT_EQ(registry.ReadString(kRecentFileKey, "File2"), std::optional<std::string>("/p/b.ccp"));
  EXPECT_EQ(registry.ReadString(kRecentFileKey, "File3"), std::optional<std::string>("/old.ccp"));
  EXPECT_EQ(registry.ReadString(kRecentFileKey, "File4"), std::nullopt);
  CRecentFileList again(4);
  again.ReadList();
  EXPECT_EQ(again.Entries(), list.Entries());
}

// Two running copies, each with the list it read at its start: what one stored in the meantime
// stays, below the other's own changes.
TEST(RecentFileList, WritingKeepsWhatAnotherCopyStoredSinceTheListWasRead) {
  TempFolders folders;
  auto& registry = platform::Registry();
  registry.WriteString(kRecentFileKey, "File1", "/p/old.ccp");
  CRecentFileList first(4), second(4);
  first.ReadList();
  second.ReadList();

  first.Add("/p/x.ccp");
  first.WriteList();
  second.WriteList();  // nothing changed in this copy: the store keeps x.ccp
  CRecentFileList stored(4);
  stored.ReadList();
  EXPECT_EQ(stored.Entries(), (std::vector<std::string>{"/p/x.ccp", "/p/old.ccp"}));

  second.Add("/p/y.ccp");
  second.Add("/p/old.ccp");
  second.WriteList();
  stored.ReadList();
  EXPECT_EQ(stored.Entries(), (std::vector<std::string>{"/p/old.ccp", "/p/y.ccp", "/p/x.ccp"}));
  EXPECT_EQ(second.Entries(), stored.Entries());

  // A file that no longer opens leaves the list, whoever listed it; a full list drops its oldest.
  first.Remove("/p/y.ccp");
  first.Add("/p/1.ccp");
  first.Add("/p/2.ccp");
  first.WriteList();
  stored.ReadList();
  EXPECT_EQ(stored.Entries(), (std::vector<std::string>{"/p/2.ccp", "/p/1.ccp", "/p/old.ccp", "/p/x.ccp"}));
  second.Add("/p/3.ccp");
  second.WriteList();
  stored.ReadList();
  EXPECT_EQ(stored.Entries(), (std::vector<std::string>{"/p/3.ccp", "/p/2.ccp", "/p/1.ccp", "/p/old.ccp"}));
  EXPECT_EQ(registry.ReadString(kRecentFileKey, "File5"), std::nullopt);
}

TEST(RecentFileList, AnUnchangedListIsNotWrittenUnlessItWasReadWithGaps) {
  TempFolders folders;
  auto& registry = platform::Registry();
  registry.WriteString(kRecentFileKey, "File1", "/p/a.ccp");
  CRecentFileList list(4);
  list.ReadList();
  // Another copy lists a file after this one read the list; this copy changes nothing.
  registry.WriteString(kRecentFileKey, "File2", "/p/b.ccp");
  list.WriteList();
  EXPECT_EQ(registry.ReadString(kRecentFileKey, "File2"), std::optional<std::string>("/p/b.ccp"));

  // A gap and a repeat are closed up when the program ends, keeping the order.
  registry.DeleteValue(kRecentFileKey, "File1");
  registry.WriteString(kRecentFileKey, "File3", "/p/b.ccp");
  registry.WriteString(kRecentFileKey, "File4", "/p/c.ccp");
  list.ReadList();
  list.WriteList();
  EXPECT_EQ(registry.ReadString(kRecentFileKey, "File1"), std::optional<std::string>("/p/b.ccp"));
  EXPECT_EQ(registry.ReadString(kRecentFileKey, "File2"), std::optional<std::string>("/p/c.ccp"));
  EXPECT_EQ(registry.ReadString(kRecentFileKey, "File3"), std::nullopt);
  EXPECT_EQ(registry.ReadString(kRecentFileKey, "File4"), std::nullopt);
}

TEST(RecentFileList, MenuTextNumbersFromOneAndKeepsAmpersands) {
  EXPECT_EQ(CRecentFileList::MenuText(0, "/plans/a.ccp"), "&1 /plans/a.ccp");
  EXPECT_EQ(CRecentFileList::MenuText(3, "/plans/Fish & Chips.ccp"), "&4 /plans/Fish && Chips.ccp");
}
