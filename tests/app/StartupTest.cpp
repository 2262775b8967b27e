// Start-up of the real program: the disclaimer decides whether the planner runs at all; the
// start-up and shut-down lines of the diagnostic log.
#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include <cerrno>
#include <cstring>

#include "app/DivePlannerDlg.h"
#include "app/LiabilityRichEdit.h"
#include "engine/PlanGroup.h"
#include "engine/support/DebugLog.h"
#include "platform/Registry.h"
#include "resources/resource.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolders.h"

namespace {

// Registry key under which the program keeps window placements; the main window and the disclaimer
// each keep theirs there as a named string value, so a missing value shows that a window never
// stored one.
const char* const kPlacementKey = "Software\\Velmar\\VelmarTessaline\\ResizableState";

// Null while no disclaimer is shown, which is why each caller checks it before use.
app::CLiabilityRichEdit* Disclaimer() { return FindShown<app::CLiabilityRichEdit>(); }

// True only once the focused window sits inside the disclaimer; the tests wait for this before
// pressing keys, since a key sent before the dialog takes the focus would reach some other window.
bool DisclaimerHasFocus() {
  wxWindow* focus = wxWindow::FindFocus();
  return Disclaimer() != nullptr && focus != nullptr && wxGetTopLevelParent(focus) == Disclaimer();
}

// False both when the style at the position cannot be read and when the weight is not bold.
bool IsBoldAt(wxTextCtrl& text, long position) {
  wxTextAttr style;
  return text.GetStyle(position, style) && style.GetFontWeight() == wxFONTWEIGHT_BOLD;
}

// Returns lines.size() when the line is absent, so comparing with the size tells whether a line
// was logged, and comparing two results tells their order.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// Matches a part of any line, not a whole line.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

}  // namespace

// Exit ends the program from inside the disclaimer, so the planner never starts.
TEST(Startup, ExitOnTheDisclaimerEndsWithStatusZeroBeforeAnyMainWindow) {
  TempFolders folders;
  ProgramRun run;
  run.Then("the disclaimer", [] { return Disclaimer() != nullptr; },
           [] { ClickOn(Disclaimer()->FindWindow(IDC_LIABILITY_EXIT)); });
  EXPECT_EQ(run.Run({}), 0);
  const std::vector<std::string> log = DiagnosticLogLines(folders.Data());
  // Exactly one line: the start-up line is written before the disclaimer is shown, and no
  // shut-down line follows because the planner never ran.
  EXPECT_EQ(log, std::vector<std::string>{"Velmar Tessaline Startup"});
  EXPECT_FALSE(AnyLineHas(log, "Shutdown"));
  // The main window never existed, so it never kept a placement; the disclaimer did.
  EXPECT_EQ(platform::Registry().ReadString(kPlacementKey, "VelmarTessalineWindowPlacement"), std::nullopt);
  EXPECT_NE(platform::Registry().ReadString(kPlacementKey, "VelmarTessalineLiabilityWindowPlacement"), std::nullopt);
}

// Enter goes to the dialog's default button, so the run ends just as a click on Exit does, with
// the same single log line.
TEST(Startup, EnterOnTheDisclaimerPressesExitItsDefaultButton) {
  TempFolders folders;
  ProgramRun run;
  run.Then("the disclaimer with the focus", [] { return DisclaimerHasFocus(); }, [] { PressKey(WXK_RETURN); });
  EXPECT_EQ(run.Run({}), 0);
  EXPECT_EQ(DiagnosticLogLines(folders.Data()), std::vector<std::string>{"Velmar Tessaline Startup"});
}

// Enter acts on the focused button when that button is not the default one.
TEST(Startup, EnterOnAFocusedIAgreeAgrees) {
  TempFolders folders;
  ProgramRun run;
  // Focus is set in one step and checked in the next, because it may only take effect after events
  // are processed; Return pressed too early could land on Exit.
  run.Then("the disclaimer with the focus", [] { return DisclaimerHasFocus(); },
           [] { Disclaimer()->FindWindow(framework::kIdOk)->SetFocus(); })
      .Then("I Agree with the focus", [] { return wxWindow::FindFocus() == Disclaimer()->FindWindow(framework::kIdOk); },
            [] { PressKey(WXK_RETURN); })
      .Then("the main window", [] { return MainWindow() != nullptr; }, [] { MainWindow()->Close(); });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}

TEST(Startup, TheDisclaimerShowsItsBoldRunsAndComesBackWhereItWas) {
  TempFolders folders;
  // The placement holds left, top, right and bottom first: 850 - 50 = 800 wide and 710 - 60 = 650
  // high, which is the rect the next step waits for.
  platform::Registry().WriteString(kPlacementKey, "VelmarTessalineLiabilityWindowPlacement", "50,60,850,710,1,0,0,0");
  wxRect text;
  wxRect agree;
  wxRect exit;
  ProgramRun run;
  run.Then("the disclaimer where it was left", [] { return Disclaimer() != nullptr && Disclaimer()->GetRect() == wxRect(50, 60, 800, 650); },
           [&] {
             app::CLiabilityRichEdit& dialog = *Disclaimer();
             auto* box = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(IDC_LIABILITY_TEXT));
             ASSERT_NE(box, nullptr);
             EXPECT_FALSE(box->IsEditable());
             const wxString all = box->GetValue();
             EXPECT_TRUE(all.StartsWith("WARNING!\n\nVelmar Tessaline, a Theoretical Dive Planner,")) << all.Left(80);
             EXPECT_TRUE(all.EndsWith("gives no warranty of any kind, expressed or implied.\n\n"));
             // The whole text equals the class's full text, so the start and end checks above only
             // pin its wording.
             EXPECT_EQ(all, app::CLiabilityRichEdit::FullText());
             // Runs 1, 4, 5, 7, 9 and 13 are bold; 2, 3 and 14 are not.
             EXPECT_TRUE(IsBoldAt(*box, 0));
             // Find gives the first character of each run, so each check reads the style at the
             // start of that run.
             EXPECT_FALSE(IsBoldAt(*box, all.Find("a Theoretical Dive Planner")));
             EXPECT_FALSE(IsBoldAt(*box, all.Find("Every effort is made")));
             EXPECT_TRUE(IsBoldAt(*box, all.Find("The planner is a number cruncher")));
             EXPECT_TRUE(IsBoldAt(*box, all.Find("All dive profiles involve a risk")));
             EXPECT_TRUE(IsBoldAt(*box, all.Find("can result in neurological dysfunction")));
             EXPECT_TRUE(IsBoldAt(*box, all.Find("In short, this is a development tool")));
             EXPECT_TRUE(IsBoldAt(*box, all.Find("DISCLAIMER")));
             EXPECT_FALSE(IsBoldAt(*box, all.Find("By using this product")));
             text = box->GetRect();
             agree = dialog.FindWindow(framework::kIdOk)->GetRect();
             exit = dialog.FindWindow(IDC_LIABILITY_EXIT)->GetRect();
             // 100 px wider and 130 px taller than 800 x 650; the checks below expect the text to
             // grow by exactly these amounts.
             dialog.SetSize(wxRect(40, 30, 900, 780));
           })
      .Then("the disclaimer made larger", [] { return Disclaimer()->GetRect() == wxRect(40, 30, 900, 780); },
            [&] {
              app::CLiabilityRichEdit& dialog = *Disclaimer();
              // Lets the layout triggered by the resize run before any rect is read.
              Pump();
              const wxSize client = dialog.GetClientSize();
              // The text grows with the window; the buttons keep their size, stay together
              // centred and keep their distance from the bottom.
              const wxRect newText = dialog.FindWindow(IDC_LIABILITY_TEXT)->GetRect();
              const wxRect newAgree = dialog.FindWindow(framework::kIdOk)->GetRect();
              const wxRect newExit = dialog.FindWindow(IDC_LIABILITY_EXIT)->GetRect();
              EXPECT_EQ(newText.GetTopLeft(), text.GetTopLeft());
              EXPECT_EQ(newText.width - text.width, 100);
              EXPECT_EQ(newText.height - text.height, 130);
              EXPECT_EQ(newAgree.GetSize(), agree.GetSize());
              EXPECT_EQ(newExit.GetSize(), exit.GetSize());
              // The gap between the two buttons is kept, not stretched.
              EXPECT_EQ(newExit.x - newAgree.x, exit.x - agree.x);
              // The middle of the button pair lies within 2 px of the client's centre.
              EXPECT_NEAR((newAgree.GetLeft() + newExit.GetRight()) / 2.0, client.x / 2.0, 2.0);
              // The buttons move down by the full 130 px, keeping their distance from the bottom.
              EXPECT_EQ(newAgree.y - agree.y, 130);
              ClickOn(dialog.FindWindow(IDC_LIABILITY_EXIT));
            });
  EXPECT_EQ(run.Run({}), 0);
  // Stored on close in the same form: 40 + 900 = 940 and 30 + 780 = 810.
  EXPECT_EQ(platform::Registry().ReadString(kPlacementKey, "VelmarTessalineLiabilityWindowPlacement"),
            std::optional<std::string>("40,30,940,810,1,0,0,0"));
}

TEST(Startup, AgreeingRunsThePlannerAndTheLogTellsStartVersionLevelAndShutdown) {
  TempFolders folders;
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window", [] { return MainWindow() != nullptr; }, [] {
        // At the default level only the lines of categories with threshold 0 would be written.
        EXPECT_EQ(TheDebugLog().GetDebugLevel(), 0);
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  // Exactly these four lines: at level 0 nothing else is written between start-up and shut-down.
  const std::vector<std::string> expected = {"Velmar Tessaline Startup", "Program Version 1.0.0.1",
                                             "Debug Message Level 0", "Velmar Tessaline Shutdown"};
  EXPECT_EQ(DiagnosticLogLines(folders.Data()), expected);
}

// A settings file edited by hand into lines that cannot be read, or numbers out of their ranges,
// is told once at start: the values the program uses instead would otherwise change every new
// dive without a word. The numbers used are stored, so that the next start says nothing of them.
TEST(Startup, UnreadableLinesAndNumbersOutOfRangeOfTheSettingsFileAreToldOnceAtStart) {
  // The settings file is written before the run, so the program reads it at start.
  TempFolders folders;
  const std::filesystem::path store = folders.Config() / "Velmar" / "registry.reg";
  std::filesystem::create_directories(store.parent_path());
  // "GF Low" is a line the program cannot read, and "GF High" holds 150 in hex, above the highest
  // value the program allows; each problem brings its own message.
  WriteFileText(store, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Velmar\\VelmarTessaline\\Settings\\Dive]\r\n"
                       "\"GF Low\"=dword:0000001\r\n\"GF High\"=dword:00000096\r\n");
  ProgramRun run;
  // Two message boxes are expected, one per problem, and each is answered with OK in turn.
  run.Answer(wxID_OK);
  run.Answer(wxID_OK);
  AgreeToTheDisclaimer(run).Then("the main window", [] { return MainWindow() != nullptr; }, [] {
    // 20 is the default used for the unreadable line, and 100 the value used instead of 150.
    EXPECT_EQ(MainWindow()->PlanGroup().GetDivePlan(0)->GetGfLow(), 20);
    EXPECT_EQ(MainWindow()->PlanGroup().GetDivePlan(0)->GetGfHigh(), 100);
    MainWindow()->Close();
  });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  EXPECT_EQ(run.NativeDialogs(),
            (std::vector<std::string>{"The settings file " + store.string() + " holds lines that cannot be read:\n\n"
                                     "\"GF Low\"=dword:0000001\n\nThe planner uses its defaults for what they held. "
                                     "Check your preferences and the settings of new dives before you dive.",
                                     "The settings file " + store.string() + " holds values out of their ranges:\n\n"
                                     "Dive: Gradient Factor High (%): 150 cannot be used; 100 is used. Change it in "
                                     "Preferences.\n\nThe planner uses the values named instead and keeps them for "
                                     "the next start. Check these values before you dive."}));

  // The value used was stored, which the next start finds in range.
  EXPECT_EQ(platform::Registry().ReadDword("Software\\Velmar\\VelmarTessaline\\Settings\\Dive", "GF High"), 100u);
}

// Debug level 4 is stored before the run, together with two settings whose values the log is
// expected to list.
TEST(Startup, AtDebugLevelFourTheLogListsTheSettingsAndEveryCategoryIsOn) {
  TempFolders folders;
  const std::string settings = "Software\\Velmar\\VelmarTessaline\\Settings";
  platform::Registry().WriteDword(settings, "Debug Level", 4);
  platform::Registry().WriteString(settings + "\\Directories", "Default Directory", "/dives");
  platform::Registry().WriteDword(settings + "\\General", "Auto Recalc", 0);
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window", [] { return MainWindow() != nullptr; }, [] {
        const CDebugLog& log = TheDebugLog();
        EXPECT_EQ(log.GetDebugLevel(), 4);
        // The expected threshold of each category in order; none is above the level 4 set, and
        // every category is expected to be enabled.
        const int thresholds[] = {3, 4, 4, 3, 2, 3, 4, 3, 4};
        for (int category = 0; category < DBG_CATEGORY_COUNT; ++category) {
          EXPECT_EQ(log.GetThreshold(static_cast<LogCategory>(category)), thresholds[category]);
          EXPECT_TRUE(log.IsEnabledFor(static_cast<LogCategory>(category)));
        }
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  const std::vector<std::string> log = DiagnosticLogLines(folders.Data());
  // The settings listing follows the level line at fixed offsets; offsets 3 and 6 to 9 are not
  // checked here.
  const std::size_t level = IndexOf(log, "Debug Message Level 4");
  // Fails too when the level line is missing, since IndexOf then gives the log's size.
  ASSERT_LT(level + 11, log.size());
  EXPECT_EQ(log[level + 1], "Registry Settings");
  // Each setting is indented by three spaces and shows the value stored in the registry above.
  EXPECT_EQ(log[level + 2], "   Default Dir - /dives");
  EXPECT_EQ(log[level + 4], "   Chart Grid Enable - Enabled");
  EXPECT_EQ(log[level + 5], "   Auto Recalc - Disabled");
  EXPECT_EQ(log[level + 10], "   First Ascent Option - Merged 1st Ascent");
  EXPECT_EQ(log.back(), "Velmar Tessaline Shutdown");
}

TEST(Startup, APlanNamedOnTheCommandLineIsOpenedOnceTheWindowIsReady) {
  TempFolders folders;
  const std::string plan = (folders.Root() / "Wreck week.ccp").string();
  {
    // Kept in its own block so the plan group is gone before the program runs.
    CPlanGroup saved;
    saved.CreateDefaultPlan();
    saved.AddDivePlan();
    // Dive index 1 is the second dive, shown as "Dive 2 - Thistle".
    saved.RenameDive(1, "Thistle");
    ASSERT_TRUE(saved.SavePlanGroup(plan));
  }
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window", [] { return MainWindow() != nullptr; }, [] {
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 - Wreck week.ccp");
        ASSERT_EQ(MainWindow()->GetTabCount(), 2);
        EXPECT_EQ(MainWindow()->GetTabCaption(0), "Dive 1");
        EXPECT_EQ(MainWindow()->GetTabCaption(1), "Dive 2 - Thistle");
        // Opening a plan leaves the group unmodified.
        EXPECT_FALSE(MainWindow()->PlanGroup().m_modified);
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", plan}), 0);
  EXPECT_TRUE(run.NativeDialogs().empty());
  const std::vector<std::string> log = DiagnosticLogLines(folders.Data());
  // The open is logged after the level line, that is once start-up has finished; the next check
  // makes sure the open line is there at all.
  EXPECT_LT(IndexOf(log, "Debug Message Level 0"), IndexOf(log, "Auto open file " + plan));
  EXPECT_LT(IndexOf(log, "Auto open file " + plan), log.size());
}

TEST(Startup, AnUnreadablePlanOnTheCommandLineLeavesOneNewDive) {
  TempFolders folders;
  // No file is written at this path, so opening it fails with "no such file".
  const std::string plan = (folders.Root() / "missing.ccp").string();
  ProgramRun run;
  run.Answer(wxID_OK);  // the message that the file cannot be opened
  AgreeToTheDisclaimer(run)
      .Then("the main window", [] { return MainWindow() != nullptr; }, [] {
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1");
        EXPECT_EQ(MainWindow()->GetTabCount(), 1);
        EXPECT_EQ(MainWindow()->GetTabCaption(0), "Dive 1");
        EXPECT_FALSE(MainWindow()->PlanGroup().m_modified);
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", plan}), 0);
  // The reason comes from strerror(ENOENT), so the text matches whatever wording the platform
  // uses.
  EXPECT_EQ(run.NativeDialogs(), std::vector<std::string>{"missing.ccp cannot be opened.\n\nCannot open " + plan + ": " +
                                                          std::strerror(ENOENT)});
}
