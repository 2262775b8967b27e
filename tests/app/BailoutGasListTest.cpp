// The bailout gas list without its page: the order of its rows, adding and deleting gases, and
// the Gas Mix List file with its damaged inputs and failed saves.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "app/core/BailoutGasListModel.h"
#include "app/core/GasMixListFile.h"
#include "engine/AppSettings.h"
#include "engine/support/DebugLog.h"
#include "tests/fuzz/CorpusFiles.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TempFolders.h"

namespace {

using Rows = std::vector<std::string>;

CGas Gas(const std::string& text) {
  CGas gas;
  gas.Parse(text);
  return gas;
}

BailoutGasListModel ListOf(const std::string& listText) {
  BailoutGasListModel list;
  list.SetListText(listText);
  return list;
}

class GasMixListFileTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadRegistrySettings();
    ASSERT_TRUE(TheDebugLog().Open("Velmar", "GasMixListFileTest"));
    TheDebugLog().SetTimeStamps(false);
  }

  std::string Path(const std::string& name = "list.ccg") const { return (folders.Root() / name).string(); }

  // Writes the file and loads it into a list that holds Air and 18/45.
  BailoutGasListModel Loaded(const std::string& fileText, bool expectLoaded = true) {
    WriteFileText(Path(), fileText);
    BailoutGasListModel list = ListOf("21/0,18/45");
    EXPECT_EQ(LoadGasMixList(Path(), list), expectLoaded);
    return list;
  }

  std::vector<std::string> Told() const { return userInterface.QuestionTexts(); }

  TempFolders folders;
  ScriptedUserInterface userInterface;
};

TEST(BailoutGasListModelTest, RowsFollowTheListOrderAndTheListTextFollowsTheRows) {
  const BailoutGasListModel list = ListOf("18/45,32/0,21/0,100/0,9/0,50/0,10/50");
  EXPECT_EQ(list.Rows(), (Rows{"Air", "Oxygen", "32% Nitrox", "50% Nitrox", "9% Nitrox", "10/50", "18/45"}));
  EXPECT_EQ(list.GetListText(), "21/0,100/0,32/0,50/0,9/0,10/50,18/45");

  // Only the first Air and the first Oxygen lead; items that are no gas show "Invalid" and are
  // left out of the list text, an empty item too, and an item without "/" as the calculation
  // leaves it out.
  const BailoutGasListModel odd = ListOf("4/0,100/0,21/0,,21/0,32,60/50");
  EXPECT_EQ(odd.Rows(), (Rows{"Air", "Oxygen", "Invalid", "Air", "Invalid", "Invalid", "Invalid"}));
  EXPECT_EQ(odd.GetListText(), "21/0,100/0,21/0");
  EXPECT_TRUE(ListOf("").Rows().empty());
  EXPECT_EQ(ListOf("").GetListText(), "");
}

TEST(BailoutGasListModelTest, AddPutsANewGasInItsPlaceOnceAndStopsAtTwelveRows) {
  BailoutGasListModel list = ListOf("21/0,100/0,32/0,50/0");
  EXPECT_EQ(list.Add(Gas("32%")), BailoutGasListModel::AddResult::kAlreadyListed);
  EXPECT_EQ(list.Add(Gas("air")), BailoutGasListModel::AddResult::kAlreadyListed);
  EXPECT_EQ(list.GetListText(), "21/0,100/0,32/0,50/0");
  EXPECT_EQ(list.Add(Gas("36/0")), BailoutGasListModel::AddResult::kAdded);
  EXPECT_EQ(list.Rows(), (Rows{"Air", "Oxygen", "32% Nitrox", "36% Nitrox", "50% Nitrox"}));
  EXPECT_EQ(list.Add(Gas("")), BailoutGasListModel::AddResult::kInvalidGas);
  EXPECT_EQ(list.Add(Gas("4/0")), BailoutGasListModel::AddResult::kInvalidGas);
  EXPECT_EQ(list.RowCount(), 5);

  for (const char* gas : {"15/55", "18/45", "21/35", "10/70", "12/60", "80/0", "6/80"}) {
    EXPECT_TRUE(list.CanAdd());
    EXPECT_EQ(list.Add(Gas(gas)), BailoutGasListModel::AddResult::kAdded) << gas;
  }
  EXPECT_EQ(list.RowCount(), 12);
  EXPECT_FALSE(list.CanAdd());
  EXPECT_EQ(list.Add(Gas("40/0")), BailoutGasListModel::AddResult::kFull);
  EXPECT_EQ(list.RowCount(), 12);

  // Rows 0 and 11 go, indexes out of range and repeated are ignored.
  EXPECT_EQ(list.DeleteRows({11, 0, 0, 12, -1}), 2);
  EXPECT_EQ(list.Rows().front(), "Oxygen");
  EXPECT_EQ(list.Rows().back(), "21/35");
  EXPECT_TRUE(list.CanAdd());
  EXPECT_EQ(list.DeleteRows({}), 0);
  list.DeleteRows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_FALSE(list.CanDelete());
}

TEST(BailoutGasListModelTest, GasesTheDiverDidNotTouchKeepTheirFractions) {
  // Adding Air or deleting a row rewrites no other gas; the names show whole percent.
  BailoutGasListModel list = ListOf("32.5/0,50.5/0,18.5/45.5");
  EXPECT_EQ(list.Rows(), (Rows{"32% Nitrox", "50% Nitrox", "18/45"}));
  EXPECT_EQ(list.Add(Gas("Air")), BailoutGasListModel::AddResult::kAdded);
  EXPECT_EQ(list.GetListText(), "21/0,32.5/0,50.5/0,18.5/45.5");
  EXPECT_EQ(list.DeleteRows({1}), 1);
  EXPECT_EQ(list.GetListText(), "21/0,50.5/0,18.5/45.5");
  EXPECT_EQ(ListOf("20.25/0.5").GetListText(), "20.25/0.5");
  // Only a mix of exactly 21 % oxygen is Air: 21.01/0 keeps its own row and its fraction.
  EXPECT_EQ(ListOf("21.0100/0,21/0").Rows(), (Rows{"Air", "21% Nitrox"}));
  EXPECT_EQ(ListOf("21.0100/0,21/0").GetListText(), "21/0,21.01/0");
  // A percentage is read whole: trimix that loses its helium to a stray character is no gas.
  EXPECT_EQ(ListOf("18/4#,32/0").Rows(), (Rows{"Invalid", "32% Nitrox"}));
}

TEST_F(GasMixListFileTest, ASavedListIsTheHeaderAndOneRecordAndLoadsBackInOrder) {
  const BailoutGasListModel list = ListOf("18/45,32/0,21/0,100/0");
  ASSERT_TRUE(SaveGasMixList(Path(), list));
  EXPECT_EQ(ReadFileText(Path()), "Gas Mix List\r\n060~21/0,100/0,32/0,18/45\r\n");

  // Line feeds alone are read too, and an empty list text empties the list.
  EXPECT_EQ(Loaded("Gas Mix List\n60~50/0,10/50,100/0\n").Rows(), (Rows{"Oxygen", "50% Nitrox", "10/50"}));
  EXPECT_TRUE(Loaded("Gas Mix List\r\n060~\r\n").Rows().empty());
  EXPECT_TRUE(Told().empty());
  // More than twelve gases load, and an item that is no gas shows as such and is told.
  const BailoutGasListModel many =
      Loaded("Gas Mix List\r\n060~21/0,4/0,22/0,23/0,24/0,25/0,26/0,27/0,28/0,29/0,30/0,31/0,32/0,33/0\r\n");
  EXPECT_EQ(many.RowCount(), 14);
  EXPECT_FALSE(many.CanAdd());
  EXPECT_EQ(many.Rows()[1], "22% Nitrox");
  EXPECT_EQ(many.Rows()[13], "Invalid");
  EXPECT_EQ(many.GetListText(), "21/0,22/0,23/0,24/0,25/0,26/0,27/0,28/0,29/0,30/0,31/0,32/0,33/0");
  EXPECT_EQ(Told(), std::vector<std::string>{"Some values in list.ccg cannot be used as the file holds them:\n\n"
                                             "Gas 2: \"4/0\" cannot be read and is left out.\n\n"
                                             "Check these values before you dive."});

  EXPECT_EQ(GasMixListFolder("/home/diver/lists/list.ccg"), "/home/diver/lists");
  EXPECT_EQ(GasMixListFolder("/list.ccg"), "/");
}

TEST_F(GasMixListFileTest, DamagedFilesGiveTheirMessageAndLeaveTheListAsItWas) {
  BailoutGasListModel untouched = ListOf("21/0,18/45");
  EXPECT_FALSE(LoadGasMixList(Path("missing.ccg"), untouched));
  EXPECT_FALSE(LoadGasMixList(folders.Root().string(), untouched));
  for (const std::string& wrong : {std::string("Gas Mix List \r\n060~32/0\r\n"), std::string("gas mix list\n060~32/0\n"),
                                   std::string(""), std::string("Gas Mi"), std::string("\0\xff\xfe\x01junk", 9)}) {
    EXPECT_EQ(Loaded(wrong, false).Rows(), (Rows{"Air", "18/45"}));
  }
  const std::string notAList =
      "list.ccg cannot be opened: it is not a gas mix list file (its first line is not \"Gas Mix List\").";
  EXPECT_EQ(Told(), (std::vector<std::string>{
                        "missing.ccg cannot be opened.\n\nCannot open " + Path("missing.ccg") + ": " +
                            std::strerror(ENOENT),
                        folders.Root().filename().string() + " cannot be opened.\n\nNot a regular file: " +
                            folders.Root().string() + ": " + std::strerror(EISDIR),
                        notAList, notAList, notAList, notAList, notAList}));
  EXPECT_EQ(userInterface.questions[0].flags, platform::mb::kOk | platform::mb::kIconExclamation);
  userInterface.questions.clear();

  // Huge numbers, binary junk and a key that overflows are gases that are not, or no records.
  const BailoutGasListModel junk =
      Loaded(std::string("Gas Mix List\r\n99999999999999999999060~32/0\r\n~\r\n~~~\r\n") +
             "060~99999999999999999999/0,21/-5,1e308/0,\x01\xff/\x7f,-21/0\r\n");
  EXPECT_EQ(junk.Rows(), Rows(5, "Invalid"));
  EXPECT_EQ(junk.GetListText(), "");
  EXPECT_EQ(Told().size(), 1u);  // the items left out, as the next test shows
  userInterface.questions.clear();

  // Of a list of 250 items the first 100 are taken, and the user is told.
  std::string longList = "060~21/0";
  for (int i = 1; i < 250; ++i) longList += ",100/0";
  const BailoutGasListModel capped = Loaded("Gas Mix List\r\n" + longList + "\r\n");
  EXPECT_EQ(capped.RowCount(), 100);
  EXPECT_EQ(Told(), std::vector<std::string>{"The Gas Mix List file holds 250 gases.\n\nOnly the first 100 have been loaded."});

  for (const auto& seed : CorpusFiles("gas_mix_list_file")) {
    BailoutGasListModel list;
    EXPECT_TRUE(LoadGasMixList(seed.string(), list)) << seed.filename();
    EXPECT_GE(list.RowCount(), 1) << seed.filename();
  }
}

// A list's items that are not gases load as "Invalid" rows that the list leaves out, and the
// user is told each by its place in the file's list; a list whose gases all read loads silently.
TEST_F(GasMixListFileTest, ItemsThatAreNotGasesAreToldByTheirPlace) {
  auto told = [](const std::vector<std::string>& lines) {
    std::string text = "Some values in list.ccg cannot be used as the file holds them:\n\n";
    for (const std::string& line : lines) text += line + " cannot be read and is left out.\n";
    return std::vector<std::string>{text + "\nCheck these values before you dive."};
  };
  const struct {
    std::string list;
    Rows rows;
    std::string used;
    std::vector<std::string> told;
  } cases[] = {
      {"21/0,x/0,150/0,18/4#,18/45", {"Air", "Invalid", "Invalid", "Invalid", "18/45"}, "21/0,18/45",
       told({"Gas 2: \"x/0\"", "Gas 3: \"150/0\"", "Gas 4: \"18/4#\""})},
      {"nan", {"Invalid"}, "", told({"Gas 1: \"nan\""})},
      {"plenty of air", {"Invalid"}, "", told({"Gas 1: \"plenty of air\""})},
      {"18/45,21/4.5e", {"Invalid", "18/45"}, "18/45", told({"Gas 2: \"21/4.5e\""})},
      {"32,50/0", {"Invalid", "50% Nitrox"}, "50/0", told({"Gas 1: \"32\""})},
      // Items of one character.
      {"x,21/0,5", {"Air", "Invalid", "Invalid"}, "21/0", told({"Gas 1: \"x\"", "Gas 3: \"5\""})},
      // Blanks around a number and an empty item that holds nothing.
      {" 32/0 ,10/70,,50/0", {"Invalid", "32% Nitrox", "50% Nitrox", "10/70"}, "32/0,50/0,10/70", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    userInterface.questions.clear();
    const BailoutGasListModel list = Loaded("Gas Mix List\r\n060~" + c.list + "\r\n");
    EXPECT_EQ(list.Rows(), c.rows);
    EXPECT_EQ(list.GetListText(), c.used);
    EXPECT_EQ(Told(), c.told);
  }
}

// Every line of the file is the list or told: a line of no record, of another key or of a key
// that does not read, and a list a later one replaces, are left out; a file without a list is not
// loaded, so that the list shown, kept as it was, is never saved as the file's.
TEST_F(GasMixListFileTest, EachLineThatIsNotTheListIsToldAndAFileWithoutAListIsNotLoaded) {
  const std::string noList = "list.ccg cannot be loaded: it holds no gas mix list that can be read (a line \"060~\" "
                             "followed by the gases).\n\nThe list has not been changed.";
  const auto leftOut = [](const std::vector<std::string>& lines) {
    std::string text = "Some values in list.ccg cannot be used as the file holds them:\n\n";
    for (const std::string& line : lines) text += line + "\n";
    return std::vector<std::string>{text + "\nCheck these values before you dive."};
  };
  const struct {
    std::string lines;  // after the first
    bool loaded;
    Rows rows;
    std::vector<std::string> told;
  } cases[] = {
      {"\r\n061~50/0\r\n060~32/0\r\n", true, {"32% Nitrox"},
       leftOut({"Line 3: \"061~50/0\" cannot be read and is left out."})},
      {"planned for the wreck\r\n060~32/0\r\n", true, {"32% Nitrox"},
       leftOut({"Line 2: \"planned for the wreck\" cannot be read and is left out."})},
      {"060~21/0,50/0\r\n060~100/0\r\n", true, {"Oxygen"},
       leftOut({"Line 2: \"060~21/0,50/0\" is left out: a later line of the same key takes its place."})},
      // What follows the list's key is the list, "~" and all.
      {"060~32/0~50/0\r\n", true, {"Invalid"}, leftOut({"Gas 1: \"32/0~50/0\" cannot be read and is left out."})},
      {"X60~21/0,50/0\r\n", false, {"Air", "18/45"}, {noList}},
      {"", false, {"Air", "18/45"}, {noList}},
      {"\r\n  \r\n", false, {"Air", "18/45"}, {noList}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    userInterface.questions.clear();
    EXPECT_EQ(Loaded("Gas Mix List\r\n" + c.lines, c.loaded).Rows(), c.rows);
    EXPECT_EQ(Told(), c.told);
  }
  EXPECT_EQ(Loaded("Gas Mix List", false).Rows(), (Rows{"Air", "18/45"}));
}

// The record readers take 16 MiB; a list padded past that is refused by its size, and told so.
TEST_F(GasMixListFileTest, AListPastTheReadersLimitIsCalledTooLargeByName) {
  // Padded by a line of blanks, which holds nothing.
  const std::string text = "Gas Mix List\r\n060~32/0\r\n";
  WriteFileText(Path(), text + std::string((16u << 20) + 1 - text.size(), ' '));
  BailoutGasListModel list = ListOf("21/0,18/45");
  EXPECT_FALSE(LoadGasMixList(Path(), list));
  EXPECT_EQ(list.Rows(), (Rows{"Air", "18/45"}));
  EXPECT_EQ(Told(), std::vector<std::string>{"list.ccg cannot be opened: it is too large.\n\nLarger than the 16 MiB this program reads: " + Path()});
  userInterface.questions.clear();

  // One byte less is a list.
  WriteFileText(Path(), text + std::string((16u << 20) - text.size(), ' '));
  EXPECT_TRUE(LoadGasMixList(Path(), list));
  EXPECT_EQ(list.Rows(), (Rows{"32% Nitrox"}));
  EXPECT_TRUE(Told().empty());
}

TEST_F(GasMixListFileTest, ASaveThatFailsIsToldAndKeepsTheOldFile) {
  WriteFileText(Path(), "Gas Mix List\r\n060~32/0\r\n");
  const BailoutGasListModel list = ListOf("21/0,100/0");
  std::vector<std::string> expected;
  const std::pair<FileFault, int> faults[] = {
      {FileFault::kCreate, EACCES}, {FileFault::kWrite, ENOSPC}, {FileFault::kSync, EIO}, {FileFault::kRename, EACCES}};
  for (const auto& [fault, code] : faults) {
    SCOPED_TRACE(static_cast<int>(fault));
    ScopedFileFault failing(fault, folders.Root());
    EXPECT_FALSE(SaveGasMixList(Path(), list));
    EXPECT_GE(failing.Hits(), 1);
    expected.push_back(CannotWriteMessage(std::filesystem::path(Path()).filename().string(), folders.Root(), code));
  }
  EXPECT_EQ(Told(), expected);
  EXPECT_EQ(ReadFileText(Path()), "Gas Mix List\r\n060~32/0\r\n");
}

TEST_F(GasMixListFileTest, AReadOnlyListIsNotReplaced) {
  WriteFileText(Path(), "Gas Mix List\r\n060~32/0\r\n");
  std::filesystem::permissions(Path(), std::filesystem::perms(0444));
  EXPECT_FALSE(SaveGasMixList(Path(), ListOf("21/0,100/0")));
  EXPECT_EQ(Told(), std::vector<std::string>{Path() + " is read-only.\n\nThe file has not been changed."});
  EXPECT_EQ(ReadFileText(Path()), "Gas Mix List\r\n060~32/0\r\n");
}

}  // namespace
