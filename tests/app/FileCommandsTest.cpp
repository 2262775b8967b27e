// The plan-file commands of the real program: the unsaved-changes question, the file dialogs,
// the recent files, dive files in and out, and the review of a dive-computer log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

#include "app/DivePlannerDlg.h"
#include "platform/Registry.h"
#include "resources/resource.h"
#include "tests/app/ProgramRun.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/ScreenState.h"
#include "tests/logimport/writers/ExampleDives.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolders.h"
#include "tests/support/WholeDiveText.h"

namespace {

namespace fs = std::filesystem;

// The question the program asks before a command would drop a modified plan; tests compare the
// recorded dialog texts against it.
const std::string kModifiedQuestion = "The Dive Plan has been modified.\n\nDo you want to save the changes?";
// Registry path of the program's settings; DefaultDirectory reads a value under its Directories
// subkey.
const std::string kSettings = "Software\\Velmar\\VelmarTessaline\\Settings";

// Shorthand for the plan group of the running main window, so it needs MainWindow() to be non-null
// when called.
CPlanGroup& Plan() { return MainWindow()->PlanGroup(); }

// Gives an empty string when the registry has no such value, so a comparison with a real folder
// then fails rather than throws.
std::string DefaultDirectory() {
  return platform::Registry().ReadString(kSettings + "\\Directories", "Default Directory").value_or("");
}

// Labels of the recent-file menu items that are enabled, in menu order, each with its "&N "
// accelerator prefix; an empty vector means no recent files are listed.
std::vector<std::string> RecentFileMenu() {
  std::vector<std::string> labels;
  wxMenuBar& menus = *MainWindow()->GetMenuBar();
  // Runs the update-UI handlers first so the items' enabled state and labels match the current
  // recent-file list rather than the last time the menu was shown.
  MainWindow()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  // Only the first four recent-file entries are read, so a fifth entry would not appear in the
  // result.
  for (int entry = 0; entry < 4; ++entry) {
    wxMenuItem* item = menus.FindItem(Command(ID_FILE_MRU_FILE1 + entry));
    // Missing and disabled items are skipped, which is how unused recent-file slots drop out of
    // the list.
    if (item != nullptr && item->IsEnabled()) labels.push_back(item->GetItemLabel().utf8_string());
  }
  return labels;
}

// Writes a plan file without the program's window: dive 0 comes from the default plan and each
// further name adds one dive. For {"Wall", "Reef"}, dive 0 is renamed "Wall", then one dive is
// added and renamed "Reef".
void SavePlan(const fs::path& path, const std::vector<std::string>& names) {
  CPlanGroup plan;
  plan.CreateDefaultPlan();
  for (std::size_t dive = 0; dive < names.size(); ++dive) {
    if (dive > 0) {
      // An ASSERT in a void helper returns only from this helper, so the calling test goes on
      // after a failure here.
      ASSERT_TRUE(plan.AddDivePlan());
    }
    ASSERT_TRUE(plan.RenameDive(static_cast<int>(dive), names[dive]));
  }
  ASSERT_TRUE(plan.SavePlanGroup(path.string()));
}

}  // namespace

TEST(FileCommands, OpenAsksAgainAfterACancelledSaveAndTheRecentFilesDropWhatNoLongerOpens) {
  TempFolders folders;
  const fs::path plans = folders.Root() / "plans";
  fs::create_directories(plans);
  const fs::path saturday = plans / "Saturday.ccp";
  const fs::path gone = plans / "Gone.ccp";
  // Saturday holds two dives, so the wait for "the plan opened" can tell it from the one-dive
  // default plan by its dive count.
  SavePlan(saturday, {"Wall", "Reef"});
  SavePlan(plans / "Sunday.ccp", {"Cave"});
  const std::string recentKey = "Software\\Velmar\\VelmarTessaline\\Recent File List";
  // Seeds the recent list with a file that was never written, placed first, so the menu shows it
  // before any open is tried.
  platform::Registry().WriteString(recentKey, "File1", gone.string());
  platform::Registry().WriteString(recentKey, "File2", (plans / "Sunday.ccp").string());
  ProgramRun run;
  // Answers are used in the order the program asks; the comments give the dialog each one is meant
  // for. The Yes leads to a Save As dialog that is cancelled, so the question is asked a second
  // time.
  run.Answer(wxID_YES)              // Open: save the changes?
      .Answer(wxID_CANCEL)          // ... the Save As dialog
      .Answer(wxID_NO)              // asked again: no
      .AnswerFile(saturday.string())  // the Open dialog
      .Answer(wxID_OK);             // the recent file that is gone: "Gone.ccp cannot be opened."
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", [] { return MainWindow() != nullptr && MainWindow()->IsShownOnScreen(); },
            [&] {
              // The seeded entries show as they are before any open is tried, including the file
              // that does not exist.
              EXPECT_EQ(RecentFileMenu(), (std::vector<std::string>{"&1 " + gone.string(), "&2 " + (plans / "Sunday.ccp").string()}));
              // Changing GF low marks the plan modified, which is what makes Open ask the question
              // first.
              ASSERT_TRUE(Plan().GetDivePlan(0)->SetGfLow(30));
              ASSERT_TRUE(Plan().m_modified);
              RunCommand(ID_FILE_OPEN);
            })
      .Then("the plan opened", [] { return Plan().GetDiveCount() == 2; }, [&] {
        // Four dialogs: question, Save As, question again, Open. Index 1, the Save As dialog, is
        // not checked by text.
        ASSERT_EQ(run.NativeDialogs().size(), 4u);
        EXPECT_EQ(run.NativeDialogs()[0], kModifiedQuestion);
        EXPECT_EQ(run.NativeDialogs()[2], kModifiedQuestion);
        EXPECT_EQ(run.NativeDialogs()[3], "Select dive plan file to open");
        // Lets pending events run so the title and tab captions reflect the opened file before
        // they are read.
        Pump();
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 - Saturday.ccp");
        EXPECT_EQ(MainWindow()->GetTabCaption(1), "Dive 2 - Reef");
        EXPECT_EQ(MainWindow()->GetActiveTab(), 0);
        EXPECT_FALSE(Plan().m_modified);
        // The default directory follows the folder of the file just opened.
        EXPECT_EQ(DefaultDirectory(), plans.string());
        // The opened file moves to the top, which pushes the file that does not exist to the
        // second entry used next.
        EXPECT_EQ(RecentFileMenu()[0], "&1 " + saturday.string());
        // The second entry is the plan that is gone.
        RunCommand(ID_FILE_MRU_FILE1 + 1);
      })
      .Then("the plan that is gone refused", [&] { return run.NativeDialogs().size() == 5; }, [&] {
        // The message names the file, then gives the path and the system's text for a missing
        // file.
        EXPECT_EQ(run.NativeDialogs()[4], "Gone.ccp cannot be opened.\n\nCannot open " + gone.string() + ": " +
                                              std::strerror(ENOENT));
        // The file that did not open is dropped from the list, and Sunday moves up to take its
        // place.
        EXPECT_EQ(RecentFileMenu(), (std::vector<std::string>{"&1 " + saturday.string(),
                                                              "&2 " + (plans / "Sunday.ccp").string()}));
        // The failed open still leaves an untitled plan of one dive in place of Saturday.
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1");
        EXPECT_EQ(Plan().GetDiveCount(), 1);
        // Sunday is now the second entry; the plan is unmodified, so no question comes first and
        // no answer is used.
        RunCommand(ID_FILE_MRU_FILE1 + 1);  // Sunday: no question, no dialog
      })
      .Then("the recent plan opened", [] { return Plan().GetDiveName(0) == "Cave"; }, [&] {
        EXPECT_EQ(run.NativeDialogs().size(), 5u);
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 - Sunday.ccp");
        EXPECT_EQ(DefaultDirectory(), plans.string());
        // Opening Sunday moves it to the top, with Saturday second.
        EXPECT_EQ(RecentFileMenu(), (std::vector<std::string>{"&1 " + (plans / "Sunday.ccp").string(),
                                                              "&2 " + saturday.string()}));
        MainWindow()->Close();
      });
  // Close ends the program's run, and the run is expected to exit with status 0.
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  const std::vector<std::string> log = DiagnosticLogLines(folders.Data());
  EXPECT_TRUE(Contains(log, "User selected file " + saturday.string()));
  EXPECT_TRUE(Contains(log, "User selected MRU file " + gone.string()));
  // The recent list written back to the registry keeps two entries, Sunday and Saturday, and no
  // third entry for the file that is gone.
  EXPECT_EQ(platform::Registry().ReadString(recentKey, "File2"), std::optional<std::string>(saturday.string()));
  EXPECT_EQ(platform::Registry().ReadString(recentKey, "File3"), std::nullopt);
}

TEST(FileCommands, DivesGoOutAndComeInThroughDiveFilesAndALogIsReviewedInANewPlan) {
  TempFolders folders;
  const fs::path dives = folders.Root() / "dives";
  fs::create_directories(dives);
  // The length 13 is given so the embedded zero byte is kept in the string; the test expects the
  // file to be refused because its first line is not "Dive".
  WriteFileText(dives / "broken.ccd", std::string("\x7f" "ELF\x02\x01\x01\0~~~\xff\n", 13));
  // A dive-computer log in the text form, written to a file so Review Log can read it from disk.
  const std::string log = testlog::TextLog(testlog::PlainDive());
  WriteFileText(folders.Root() / "logged.ccl", log);
  ProgramRun run;
  run.AnswerFile((dives / "Wall").string())           // Export Dive: no extension typed
      .AnswerFile((dives / "Wall.ccd").string())      // Import Dive
      .AnswerFile((dives / "broken.ccd").string())    // Import Dive
      .Answer(wxID_OK)                                // "Invalid Dive file"
      .AnswerFile((folders.Root() / "logged.ccl").string());
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", [] { return MainWindow() != nullptr && MainWindow()->IsShownOnScreen(); },
            [&] {
              CDivePlan& dive = *Plan().GetDivePlan(0);
              // Each call returns the index of the new point, 0 and then 1, so the exported dive
              // carries two user points.
              ASSERT_EQ(dive.AddUserPlanPoint(99, 120, 2500, false, 32, 0, 1.3, false), 0);
              ASSERT_EQ(dive.AddUserPlanPoint(99, 1800, 2500, false, 32, 0, 1.3, false), 1);
              ASSERT_TRUE(Plan().RenameDive(0, "Wall"));
              Plan().ClearModified();
              RunCommand(ID_DIVE_EXPORT);
              EXPECT_TRUE(fs::is_regular_file(dives / "Wall.ccd"));
              EXPECT_FALSE(Plan().m_modified);
              EXPECT_EQ(DefaultDirectory(), dives.string());
              RunCommand(ID_DIVES_IMPORT);  // from the dive tabs' menu
            })
      .Then("the dive imported", [] { return MainWindow()->GetTabCount() == 2 && MainWindow()->GetActiveTab() == 1; },
            [&] {
              EXPECT_EQ(MainWindow()->GetTabCaption(1), "Dive 2 - Wall");
              EXPECT_EQ(Plan().GetDivePlan(1)->GetUserPlanPointCount(), 2);
              EXPECT_TRUE(Plan().m_modified);
              Plan().ClearModified();
              RunCommand(ID_DIVE_IMPORT);  // the broken file
            })
      .Then("the broken file refused", [&] { return run.NativeDialogs().size() == 4; }, [&] {
        EXPECT_EQ(run.NativeDialogs()[3], "broken.ccd cannot be imported: it is not a dive file (its first line is not \"Dive\").");
        EXPECT_EQ(MainWindow()->GetTabCount(), 2);
        // A refused import changes nothing: the review that follows asks nothing.
        EXPECT_FALSE(Plan().m_modified);
        // The plan is unmodified, so no question is asked and the next queued answer goes to the
        // log file dialog.
        RunCommand(ID_FILE_REVIEW_LOG);
      })
      .Then("the logged dive", [] { return Plan().GetDiveCount() == 1 && Plan().GetDivePlan(0)->IsReviewDive(); }, [&] {
        Pump();
        // Index 4, since the review asked no question before its file dialog.
        EXPECT_EQ(run.NativeDialogs()[4], "Select log file to open");
        EXPECT_EQ(MainWindow()->GetTabCount(), 1);
        // The reviewed log gives an untitled plan; the log's file name is not put in the title.
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1");
        EXPECT_FALSE(Plan().m_modified);
        // A positive step count shows the profile was calculated from the log.
        EXPECT_GT(Plan().GetDivePlan(0)->GetStepCount(), 0);  // calculated
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  const std::vector<std::string> lines = DiagnosticLogLines(folders.Data());
  EXPECT_TRUE(Contains(lines, "User exported dive as " + (dives / "Wall.ccd").string()));
  // The import is logged under the file's name even though that import was refused.
  EXPECT_TRUE(Contains(lines, "User imported dive " + (dives / "broken.ccd").string()));
  EXPECT_TRUE(Contains(lines, "User opened log file " + (folders.Root() / "logged.ccl").string()));
}

// The plan readers take files of up to 16 MiB. A plan of one dive "Reef", padded to the size by
// a line of blanks, which holds nothing.
void WritePaddedPlan(const fs::path& path, std::size_t bytes) {
  // A valid one-dive plan whose padding is blanks on a line of their own.
  const std::string plan = "Dive Plan\r\nDive\r\n" + WholeDiveText({"020~Reef"});
  // Blanks plus the closing CRLF fill the file to exactly the number of bytes asked for. Passing
  // 16777216 gives a file of 16777216 bytes. The count must be at least the plan's size plus 2, or
  // the size_t subtraction wraps around.
  WriteFileText(path, plan + std::string(bytes - plan.size() - 2, ' ') + "\r\n");
}

TEST(FileCommands, APlanPastTheReadersLimitIsCalledTooLargeFromTheCommandLineAndFromOpen) {
  TempFolders folders;
  // 16 << 20 is 16777216 bytes, the 16 MiB the readers take.
  constexpr std::size_t kLimitBytes = 16u << 20;
  const fs::path large = folders.Root() / "Large.ccp";
  const fs::path atLimit = folders.Root() / "AtLimit.ccp";
  // One byte past the limit should be refused; the file at exactly the limit should open.
  WritePaddedPlan(large, kLimitBytes + 1);
  WritePaddedPlan(atLimit, kLimitBytes);
  const std::string tooLarge = "Large.ccp cannot be opened: it is too large.\n\nLarger than the 16 MiB this program reads: " + large.string();
  ProgramRun run;
  // The plan named on the command line is refused before the first queued file answer is used, so
  // its message takes the first OK.
  run.Answer(wxID_OK)                // the plan on the command line: too large
      .AnswerFile(large.string())    // Open
      .Answer(wxID_OK)               // too large again
      .AnswerFile(atLimit.string());  // Open
  AgreeToTheDisclaimer(run)
      .Then("the plan on the command line refused", [&] { return run.NativeDialogs().size() == 1; }, [&] {
        EXPECT_EQ(run.NativeDialogs()[0], tooLarge);
        // The refusal is shown with a warning icon; only the icon bits of the style are compared.
        EXPECT_EQ(run.NativeDialogStyles()[0] & wxICON_MASK, wxICON_EXCLAMATION);
        RunCommandLater(ID_FILE_OPEN);
      })
      .Then("the plan from Open refused", [&] { return run.NativeDialogs().size() == 3; }, [&] {
        EXPECT_EQ(run.NativeDialogs()[1], "Select dive plan file to open");
        EXPECT_EQ(run.NativeDialogs()[2], tooLarge);
        // After the refusal the default plan stays: one dive with an empty name.
        EXPECT_EQ(Plan().GetDiveCount(), 1);
        EXPECT_EQ(Plan().GetDiveName(0), "");
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1");
        // A file that failed to open is not added to the recent list.
        EXPECT_TRUE(RecentFileMenu().empty());  // a plan that did not open is not listed
        RunCommandLater(ID_FILE_OPEN);
      })
      .Then("the plan at the limit opened", [] { return Plan().GetDiveName(0) == "Reef"; }, [&] {
        // Only one dialog was added, the Open dialog, so the file at the limit opened without any
        // message.
        EXPECT_EQ(run.NativeDialogs().size(), 4u);  // the Open dialog alone
        EXPECT_EQ(RecentFileMenu(), std::vector<std::string>{"&1 " + atLimit.string()});
      })
      .Then("the plan at the limit drawn", Drawn([] { return static_cast<wxWindow*>(MainWindow()); }), [&] {
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 - AtLimit.ccp");
        SaveScreenshot(*MainWindow(), "plan-at-readers-limit");
        MainWindow()->Close();
      });
  // The too-large plan is passed as a program argument, which gives the first refusal without any
  // menu command.
  EXPECT_EQ(run.Run({"--no-splash", large.string()}), 0);
  const std::string reason = "Larger than the 16 MiB this program reads: " + large.string();
  // The log line joins the file name and the same reason the message gives.
  EXPECT_TRUE(Contains(DiagnosticLogLines(folders.Data()), "Unable to open " + large.string() + " - " + reason));
}

TEST(FileCommands, TheModifiedQuestionStaysUntilYesOrNoSoItsCloseBoxAndEscapeLeaveTheFileAsItWas) {
  TempFolders folders;
  const fs::path saturday = folders.Root() / "Saturday.ccp";
  SavePlan(saturday, {"Wall"});
  // The saved bytes, compared later to show that no answer to the question wrote the file.
  const std::string saved = ReadFileText(saturday);
  wxGenericMessageDialog* question = nullptr;
  // Stores the dialog found on screen in question, so later steps can act on the same window.
  auto questionShown = [&] {
    question = FindShown<wxGenericMessageDialog>();
    return question != nullptr && question->IsShownOnScreen();
  };
  ProgramRun run;
  // The next dialog is shown on screen rather than answered from the queue, so the test can press
  // its close box and keys.
  run.ShowForReal();  // Exit: save the changes?
  AgreeToTheDisclaimer(run)
      .Then("the plan opened", [] { return MainWindow() != nullptr && Plan().GetDiveName(0) == "Wall"; }, [] {
        // Modifies the opened plan so that ending the program asks the question.
        ASSERT_TRUE(Plan().GetDivePlan(0)->SetGfLow(30));
        MainWindow()->Raise();
        // Escape pressed on the main window is what brings up the question the next step waits
        // for.
        PressKey(WXK_ESCAPE);
      })
      .Then("the question", Drawn([&] { return questionShown() ? question : nullptr; }), [&] {
        EXPECT_EQ(question->GetMessage().utf8_string(), kModifiedQuestion);
        // The question has no Cancel button, only Yes and No.
        EXPECT_EQ(question->FindWindow(wxID_CANCEL), nullptr);
        ASSERT_NE(question->FindWindow(wxID_YES), nullptr);
        // Pressing the close box must not answer the question; the wait that follows checks that
        // the dialog is still up.
        PressCloseBox(*question);
      })
      .Then("a while after the close box", Waited(std::chrono::milliseconds(500)), [&] {
        ASSERT_TRUE(questionShown()) << "the close box answered the question";
        EXPECT_EQ(ReadFileText(saturday), saved);
        SaveScreenshot(*question, "modified-question");
        PressKey(WXK_ESCAPE);
      })
      .Then("a while after Escape", Waited(std::chrono::milliseconds(500)), [&] {
        ASSERT_TRUE(questionShown()) << "Escape answered the question";
        EXPECT_EQ(ReadFileText(saturday), saved);
        // No ends the run without saving, so the file must still equal the saved bytes.
        ClickOn(question->FindWindow(wxID_NO));
      });
  EXPECT_EQ(run.Run({"--no-splash", saturday.string()}), 0);
  // The question was asked exactly once, although the close box and Escape were both tried.
  EXPECT_EQ(run.NativeDialogs(), std::vector<std::string>{kModifiedQuestion});
  EXPECT_EQ(ReadFileText(saturday), saved);
  // The diagnostic log's last line shows the program shut down normally after No.
  EXPECT_EQ(DiagnosticLogLines(folders.Data()).back(), "Velmar Tessaline Shutdown");
}

// What a damaged plan file holds that cannot be used is told in one message once the plan is in,
// over the main window; the plan stays as read and unmodified.
TEST(FileCommands, AnOpenedPlanTellsEachSettingItCouldNotUseWithTheValueUsed) {
  TempFolders folders;
  const fs::path damaged = folders.Root() / "Damaged.ccp";
  // A plan with a header value and three dive values that the reader cannot use, next to a valid
  // dive name and plan point.
  WriteFileText(damaged, "Dive Plan\r\n004~-1\r\nDive\r\n" +
                             WholeDiveText({"020~Wall", "022~nan", "029~99999", "072~21.00~45#"},
                                           {"100~1500~3000.00~0~21.00~0.00~0.70~0~0"}));
  // One message lists every value not used, in file order, each with the value used in its place,
  // and ends with a caution.
  const std::string told = "Some values in Damaged.ccp cannot be used as the file holds them:\n\n"
                           "Gas reserve: \"-1\" cannot be used; 10% is used.\n"
                           "Dive 1, GF low: \"nan\" cannot be used; 20% is used.\n"
                           "Dive 1, Ascent rate: \"99999\" cannot be used; 25.1781 m/min is used.\n"
                           "Dive 1, Bell gas: \"21.00~45#\" cannot be used; Air is used.\n"
                           "\nCheck these values before you dive.";
  wxGenericMessageDialog* message = nullptr;
  ProgramRun run;
  // The message is shown for real so it can be drawn, captured and clicked.
  run.ShowForReal();
  AgreeToTheDisclaimer(run)
      .Then("the message", Drawn([&]() -> wxWindow* {
              message = FindShown<wxGenericMessageDialog>();
              return message != nullptr && message->IsShownOnScreen() ? message : nullptr;
            }),
            [&] {
              EXPECT_EQ(message->GetMessage().utf8_string(), told);
              SaveScreenshot(*message, "plan-values-not-used");
              ClickOn(message->FindWindow(wxID_OK));
            })
      .Then("the plan shown", [] { return MainWindow() != nullptr && Plan().GetDiveName(0) == "Wall"; }, [] {
        // Replacing unusable values on reading does not mark the plan modified.
        EXPECT_FALSE(Plan().m_modified);
        // GF low holds the 20 the message says is used.
        EXPECT_EQ(Plan().GetDivePlan(0)->GetGfLow(), 20);
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", damaged.string()}), 0);
  // Only this one message was shown during the whole run.
  EXPECT_EQ(run.NativeDialogs(), std::vector<std::string>{told});
}

TEST(FileCommands, ALoopOfLinksOrANameTooLongIsRefusedWithItsReasonAndThePlanStaysOpenAndModified) {
  TempFolders folders;
  const fs::path links = folders.Root() / "links";
  fs::create_directories(links);
  fs::create_symlink("self.ccp", links / "self.ccp");
  fs::create_symlink("b.ccp", links / "a.ccp");
  fs::create_symlink("a.ccp", links / "b.ccp");
  const std::string self = (links / "self.ccp").string();
  const std::string loopA = (links / "a.ccp").string();
  const std::string loopB = (links / "b.ccp").string();
  // A name that fits until the dialog's extension is added.
  const long nameMax = ::pathconf(links.c_str(), _PC_NAME_MAX);
  // Two characters short of the limit, so the dialog's ".ccp" puts it two over. With a limit of
  // 255, the typed name has 253 characters and the saved name would have 257.
  const std::string tooLong = (links / std::string(static_cast<std::size_t>(nameMax) - 2, 'p')).string();
  // A file that cannot be opened is named, with the system's reason after it.
  auto cannotOpen = [](const std::string& told, const std::string& name) {
    // Prefix test: rfind at position 0 matches only at the start of the text.
    return told.rfind(name + " cannot be opened.\n\n", 0) == 0;
  };
  // What a refused save tells, in the user's language for the system's part: read once the
  // toolkit has set the program's locale.
  auto cannotWrite = [&](const std::string& name, int code) {
    return "Unable to open data file for writing.\n\n" + name + " could not be written in the folder " +
           links.string() + ":\n" + std::strerror(code) + ".";
  };
  const std::string kModifiedUntitled = "Velmar Tessaline v1.0.0.1 *";
  wxGenericMessageDialog* message = nullptr;
  ProgramRun run;
  for (const std::string& path : {self, loopA}) run.AnswerFile(path).Answer(wxID_OK);  // Save As
  for (const std::string& path : {self, loopA}) run.AnswerFile(path).Answer(wxID_OK);  // Export Dive
  for (const std::string& path : {self, loopB}) run.AnswerFile(path).Answer(wxID_OK);  // Import Dive
  // The save of the long name is answered from the queue, but its message is shown on screen.
  run.AnswerFile(tooLong).ShowForReal();                                               // Save As
  // Open and Review Log File: save the changes? no; the file; its message.
  for (const std::string& path : {self, loopA, self, loopB}) run.Answer(wxID_NO).AnswerFile(path).Answer(wxID_OK);
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", [] { return MainWindow() != nullptr && MainWindow()->IsShownOnScreen(); },
            [&] {
              ASSERT_TRUE(Plan().GetDivePlan(0)->SetGfLow(30));
              ASSERT_TRUE(Plan().m_modified);
              for (int command : {ID_FILE_SAVE_AS, ID_FILE_SAVE_AS, ID_DIVE_EXPORT, ID_DIVE_EXPORT, ID_DIVE_IMPORT,
                                  ID_DIVES_IMPORT}) {
                RunCommand(command);
              }
            })
      .Then("every loop refused", [&] { return run.NativeDialogs().size() == 12; }, [&] {
        const std::vector<std::string>& told = run.NativeDialogs();
        EXPECT_EQ(told[1], cannotWrite("self.ccp", ELOOP));
        EXPECT_EQ(told[3], cannotWrite("a.ccp", ELOOP));
        EXPECT_EQ(told[5], cannotWrite("self.ccp", ELOOP));
        EXPECT_EQ(told[7], cannotWrite("a.ccp", ELOOP));
        EXPECT_TRUE(cannotOpen(told[9], "self.ccp")) << told[9];
        EXPECT_TRUE(cannotOpen(told[11], "b.ccp")) << told[11];
        EXPECT_EQ(Plan().GetDiveCount(), 1);
        EXPECT_EQ(MainWindow()->GetTabCount(), 1);
        // Every refused save, export or import leaves the changed GF low and the modified mark in
        // place.
        EXPECT_EQ(Plan().GetDivePlan(0)->GetGfLow(), 30);
        EXPECT_TRUE(Plan().m_modified);
        EXPECT_EQ(MainWindow()->GetTitle().utf8_string(), kModifiedUntitled);
        EXPECT_TRUE(RecentFileMenu().empty());  // no file was saved
        RunCommandLater(ID_FILE_SAVE_AS);
      })
      .Then("the message of the name too long", Drawn([&]() -> wxWindow* {
              message = FindShown<wxGenericMessageDialog>();
              return message != nullptr && message->IsShownOnScreen() ? message : nullptr;
            }),
            [&] {
              // The message shortens the long name to 40 and 16 of its characters on either side
              // of a mark, and adds ".ccp".
              EXPECT_EQ(message->GetMessage().utf8_string(), cannotWrite(std::string(40, 'p') + "\xe2\x80\xa6" + std::string(16, 'p') + ".ccp", ENAMETOOLONG));
              SaveScreenshot(*message, "save-refused-name-too-long");
              ClickOn(message->FindWindow(wxID_OK));
            })
      .Then("the message closed", DialogEnded<wxGenericMessageDialog>, [&] {
        EXPECT_TRUE(Plan().m_modified);
        EXPECT_EQ(Plan().GetDivePlan(0)->GetGfLow(), 30);
        EXPECT_EQ(MainWindow()->GetTitle().utf8_string(), kModifiedUntitled);
        // Each Open or Review that fails leaves an unmodified new plan. Setting GF low to 30 again
        // marks it modified, so the next command asks the question too.
        RunCommand(ID_FILE_OPEN);
        ASSERT_TRUE(Plan().GetDivePlan(0)->SetGfLow(30));
        RunCommand(ID_FILE_OPEN);
        ASSERT_TRUE(Plan().GetDivePlan(0)->SetGfLow(30));
        RunCommand(ID_FILE_REVIEW_LOG);
        ASSERT_TRUE(Plan().GetDivePlan(0)->SetGfLow(30));
        RunCommand(ID_FILE_REVIEW_LOG);
      })
      .Then("the opens and reviews refused", [&] { return run.NativeDialogs().size() == 26; }, [&] {
        const std::vector<std::string>& told = run.NativeDialogs();
        for (std::size_t command = 0; command < 4; ++command) {
          EXPECT_EQ(told[14 + 3 * command], kModifiedQuestion) << command;
          const char* const names[] = {"self.ccp", "a.ccp", "self.ccp", "b.ccp"};
          EXPECT_TRUE(cannotOpen(told[16 + 3 * command], names[command])) << told[16 + 3 * command];
        }
        // Open and Review Log File begin with a new plan, whose changes were given up.
        EXPECT_EQ(Plan().GetDiveCount(), 1);
        // GF low 20 belongs to the new plan that replaced the changed one.
        EXPECT_EQ(Plan().GetDivePlan(0)->GetGfLow(), 20);
        EXPECT_FALSE(Plan().m_modified);
        EXPECT_TRUE(RecentFileMenu().empty());  // nor opened
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  // The refused saves left the links as links rather than writing files in their place.
  for (const char* name : {"self.ccp", "a.ccp", "b.ccp"}) EXPECT_TRUE(fs::is_symlink(links / name)) << name;
  const std::vector<std::string> log = DiagnosticLogLines(folders.Data());
  // Counts the log lines that begin with the given text.
  auto logged = [&](const std::string& start) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  };
  // self.ccp was refused for writing twice, by Save As and by Export Dive, and both refusals are
  // logged.
  EXPECT_EQ(logged("Unable to write data file " + self + " - Cannot follow the links of " + self + ": "), 2);
  // The long name appears in the log with ".ccp" added.
  EXPECT_EQ(logged("Unable to write data file " + tooLong + ".ccp - Cannot replace the file with "), 1);
}

// A folder the user may write to but not list (mode 0333) cannot be opened to flush it after a
// save: the plan is in its file all the same, so the save has succeeded and nothing is told.
TEST(FileCommands, SaveAndSaveAsIntoAFolderTheUserMayNotListSucceedAndExitAsksNothing) {
  const OrdinaryUser user;
  // The test needs another user account to run as, and is skipped with the reason when none is
  // available.
  if (!user.Unavailable().empty()) GTEST_SKIP() << user.Unavailable();
  TempFolders folders;
  const fs::path plans = folders.Root() / "plans";
  const fs::path home = folders.Root() / "home";
  fs::create_directories(plans);
  fs::create_directories(home);
  const fs::path saturday = plans / "Saturday.ccp";
  const fs::path sunday = plans / "Sunday.ccp";
  SavePlan(saturday, {"Wall"});
  // The user may not read the display's key of the administrator: it gets a copy of its own.
  const char* displayKey = std::getenv("XAUTHORITY");
  const fs::path userDisplayKey = home / ".Xauthority";
  if (displayKey != nullptr && *displayKey != '\0') fs::copy_file(displayKey, userDisplayKey);
  // Hands the test folders to the user before the plans folder is made unlistable.
  user.Own(folders.Root());
  // 0333 lets the owner write and enter the folder but not list it.
  fs::permissions(plans, fs::perms(0333));
  const std::string kTitle = "Velmar Tessaline v1.0.0.1 - ";
  // A modified plan shows " *" at the end of its title.
  auto modified = [] { return MainWindow()->GetTitle().utf8_string().ends_with(" *"); };
  // Runs as the other user; an empty returned text means no failure.
  const std::string failures = user.Run([&]() -> std::string {
    // The program runs in a child process, and its environment points at the user's own home,
    // cache and display key.
    RunInAProcessOfItsOwn([&] {
      ::setenv("HOME", home.c_str(), 1);
      ::setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
      if (fs::exists(userDisplayKey)) ::setenv("XAUTHORITY", userDisplayKey.c_str(), 1);
      ProgramRun run;
      // Only Save As asks anything, so this is the only answer queued.
      run.AnswerFile(sunday.string());  // Save As
      AgreeToTheDisclaimer(run)
          .Then("the plan opened", [] { return MainWindowOnScreen() && Plan().GetDiveName(0) == "Wall"; },
                [] { ASSERT_TRUE(Plan().GetDivePlan(0)->SetGfLow(30)); })
          .Then("the plan marked modified", modified, [] { RunCommand(ID_FILE_SAVE); })
          .Then("the plan saved", [&] { return MainWindow()->GetTitle().utf8_string() == kTitle + "Saturday.ccp"; },
                [&] {
                  EXPECT_FALSE(Plan().m_modified);
                  // The saved text holds the 30.00 just set, even though the folder could not be
                  // flushed.
                  EXPECT_NE(ReadFileText(saturday).find("\r\n022~30.00\r\n"), std::string::npos);
                  ASSERT_TRUE(Plan().GetDivePlan(0)->SetGfLow(35));
                })
          .Then("the plan marked modified again", modified, [] { RunCommand(ID_FILE_SAVE_AS); })
          .Then("the plan saved as Sunday",
                [&] { return MainWindow()->GetTitle().utf8_string() == kTitle + "Sunday.ccp"; },
                [&] {
                  EXPECT_FALSE(Plan().m_modified);
                  EXPECT_NE(ReadFileText(sunday).find("\r\n022~35.00\r\n"), std::string::npos);
                  // Exit must ask nothing, since both saves cleared the modified mark.
                  RunCommandLater(ID_FILE_EXIT);
                });
      const int status = run.Run({"--no-splash", saturday.string()});
      // The Save As dialog only: no message, and no question at the exit.
      EXPECT_EQ(run.NativeDialogs().size(), 1u);
      const std::vector<std::string> log = DiagnosticLogLines(folders.Data());
      // Each save logs a warning that the folder could not be flushed, with the system's
      // permission-denied text.
      for (const fs::path& file : {saturday, sunday}) {
        const std::string warning =
            "Warning: Cannot flush the folder of " + file.string() + ": " + std::strerror(EACCES);
        EXPECT_TRUE(Contains(log, warning)) << warning;
      }
      // A failed expectation in the child turns into a non-zero status even when the program
      // itself exited cleanly.
      return ::testing::Test::HasFailure() ? 1 : status;
    });
    return ::testing::Test::HasFailure() ? "the program's run failed" : "";
  });
  // Puts read permission back so the folder can be read, and removed, by the test's own user.
  fs::permissions(plans, fs::perms(0755));
  EXPECT_EQ(failures, "");
  // The files are checked again from outside the user's run, which shows both saves reached the
  // disk.
  EXPECT_NE(ReadFileText(saturday).find("\r\n022~30.00\r\n"), std::string::npos);
  EXPECT_NE(ReadFileText(sunday).find("\r\n022~35.00\r\n"), std::string::npos);
}
