// The main window of the real program: title, dive tab, command states, keys and placement.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/DivePlannerDlg.h"
#include "app/RenameDive.h"
#include "app/SplashWnd.h"
#include "engine/PrivateMessages.h"
#include "framework/MenuBuilder.h"
#include "framework/Messages.h"
#include "framework/TemplateWindows.h"
#include "framework/WindowFrames.h"
#include "platform/Registry.h"
#include "resources/resource.h"
#include "tests/app/ProgramRun.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TempFolders.h"

namespace {

using namespace std::chrono_literals;

// The registry key under which the program keeps the main window's placement, set before a run and
// read after it.
const char* const kPlacementKey = "Software\\Velmar\\VelmarTessaline\\ResizableState";

// The title ends with " *" while the plan has unsaved changes, as the full titles checked in the
// save tests show.
bool TitleMarksChanges() { return MainWindow()->GetTitle().EndsWith(" *"); }

// Descends to 30 m in 2 minutes on air and stays for 20 minutes.
void AddAirDive(CDivePlan& dive) {
  // An ASSERT in a void helper returns from the helper only, so the calling test goes on after a
  // failure here.
  ASSERT_EQ(dive.AddUserPlanPoint(99, 120, 3000, false, 21, 0, 1.3, false), 0);
  ASSERT_EQ(dive.AddUserPlanPoint(99, 1200, 3000, false, 21, 0, 1.3, false), 1);
}

// The sheet covers the frame that marks its place, and the toolbar spans the top.
void ExpectLaidOut(app::CDivePlannerDlg& window) {
  // The frame is a control of the window's template that only marks where the sheet goes; it stays
  // hidden while the sheet takes its rectangle.
  wxWindow* marker = window.FindWindow(IDC_SHEET_FRAME);
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->IsShown());
  EXPECT_EQ(window.Sheet()->GetRect(), marker->GetRect());
  // Measured on the sheet's parent, the body of the window below the menu bar.
  const wxSize body = window.Sheet()->GetParent()->GetClientSize();
  EXPECT_EQ(window.ToolBar()->GetPosition(), wxPoint(0, 0));
  EXPECT_EQ(window.ToolBar()->GetSize().x, body.x);
  // The toolbar ends at or above the marker's top, so it never covers the sheet.
  EXPECT_LE(window.ToolBar()->GetSize().y, marker->GetRect().y);
}

}  // namespace

TEST(MainWindow, ANewPlanShowsTheVersionOneDiveTabAndSaveGreyed) {
  TempFolders folders;
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [] {
        app::CDivePlannerDlg& window = *MainWindow();
        // The splash window is off because the run passes "--no-splash".
        EXPECT_EQ(app::CSplashWnd::Current(), nullptr);  // switched off on the command line
        EXPECT_EQ(window.GetTitle(), "Velmar Tessaline v1.0.0.1");
        EXPECT_EQ(window.GetTabCount(), 1);
        EXPECT_EQ(window.GetActiveTab(), 0);
        EXPECT_EQ(window.GetTabCaption(0), "Dive 1");
        ExpectLaidOut(window);
        // Runs the update handlers at once, so the enabled states checked below follow the new
        // plan without waiting for idle time.
        window.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        wxToolBar& tools = *window.ToolBar();
        EXPECT_EQ(tools.GetToolsCount(), 22u);  // 16 buttons and 6 separators
        EXPECT_FALSE(tools.GetToolEnabled(Command(ID_FILE_SAVE)));
        EXPECT_EQ(tools.GetToolShortHelp(Command(ID_TOOLS_CALCULATE)), "Calculate");
        wxMenuBar& menus = *window.GetMenuBar();
        EXPECT_EQ(menus.GetMenuCount(), 5u);
        EXPECT_EQ(menus.GetMenuLabelText(0), "File");
        // With nothing changed Save is greyed, while Save As and Exit stay enabled.
        EXPECT_FALSE(menus.IsEnabled(Command(ID_FILE_SAVE)));
        EXPECT_TRUE(menus.IsEnabled(Command(ID_FILE_SAVE_AS)));
        EXPECT_TRUE(menus.IsEnabled(Command(ID_FILE_EXIT)));
        // No recent files yet: the place holder stands greyed.
        EXPECT_EQ(menus.GetLabel(Command(ID_FILE_MRU_FILE1)), "Recent File");
        EXPECT_FALSE(menus.IsEnabled(Command(ID_FILE_MRU_FILE1)));
        // Enter has no default button to press: the window stays.
        window.Raise();
        // Raise first, so the key reaches the main window.
        PressKey(WXK_RETURN);
      })
      .Then("a moment after Enter", Waited(300ms), [] {
        // The 300 ms give the key time to be handled; the window is still on the screen
        // afterwards.
        ASSERT_TRUE(MainWindowOnScreen());
        SaveScreenshot(*MainWindow(), "main-window");
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  // No question about saving and no file dialog came up, since a new plan has nothing to save.
  EXPECT_TRUE(run.NativeDialogs().empty());  // nothing to save, so nothing asked
}

TEST(MainWindow, EscapeEndsTheProgramLikeExit) {
  TempFolders folders;
  ProgramRun run;
  AgreeToTheDisclaimer(run).Then("the main window on the screen", MainWindowOnScreen, [] {
    MainWindow()->Raise();
    PressKey(WXK_ESCAPE);
  });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  // The last line of the diagnostic log is the shutdown line, so the program ended normally.
  EXPECT_EQ(DiagnosticLogLines(folders.Data()).back(), "Velmar Tessaline Shutdown");
}

TEST(MainWindow, AnEscapeThatClosesAMenuOrADropDownListLeavesTheProgramRunningWhileTheNextEndsIt) {
  TempFolders folders;
  // Counted by the handlers bound in the first step; each opening and closing must move them by
  // one.
  int menusOpened = 0;
  int menusClosed = 0;
  bool listDropped = false;
  bool listClosed = false;
  // A menu or list on the screen, and the Escape that closes it; a while after it closed, the
  // program still runs.
  auto escapeOnceOpen = [] { PressKey(WXK_ESCAPE); };
  // A failure here means the Escape that closed the menu or the list also reached the main window
  // and ended the program.
  auto stillRunning = [] { ASSERT_TRUE(MainWindowOnScreen()) << "the Escape went on to the window and ended the program"; };
  const char* const aWhileAfter = "a while after the Escape";
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [&] {
        // Skip lets the toolkit go on handling the event; without it the binding would take the
        // event away from the menu.
        MainWindow()->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
          ++menusOpened;
          event.Skip();
        });
        MainWindow()->Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& event) {
          ++menusClosed;
          event.Skip();
        });
        auto* gas = dynamic_cast<wxComboBox*>(MainWindow()->DivePage(0)->FindWindow(IDC_POINT_GAS));
        ASSERT_NE(gas, nullptr);
        gas->Bind(wxEVT_COMBOBOX_DROPDOWN, [&](wxCommandEvent& event) {
          listDropped = true;
          event.Skip();
        });
        gas->Bind(wxEVT_COMBOBOX_CLOSEUP, [&](wxCommandEvent& event) {
          listClosed = true;
          event.Skip();
        });
        MainWindow()->Raise();
      })
      .Then("the menu bar drawn", Drawn([] { return MainWindow()->GetMenuBar(); }), [] {
        wxMenuBar& menus = *MainWindow()->GetMenuBar();
        // 15 pixels from the left, halfway down the bar, is where the "File" menu's title is
        // drawn.
        ClickOn(&menus, wxPoint(15, menus.GetClientSize().y / 2));  // on "File"
      })
      .Then("the File menu opened with the mouse", [&] { return menusOpened == 1 && PopupOnScreen(); }, escapeOnceOpen)
      .Then("the File menu closed", [&] { return menusClosed == 1; }, [] {})
      .Then(aWhileAfter, Waited(300ms), [&] {
        stillRunning();
        // Alt+F opens the same menu by the keyboard, the second opening counted.
        PressKey('F', wxMOD_ALT);
      })
      .Then("the File menu opened with the keyboard", [&] { return menusOpened == 2 && PopupOnScreen(); }, escapeOnceOpen)
      .Then("the File menu closed again", [&] { return menusClosed == 2; }, [] {})
      .Then(aWhileAfter, Waited(300ms), [&] {
        stillRunning();
        wxWindow& gas = *MainWindow()->DivePage(0)->FindWindow(IDC_POINT_GAS);
        // 8 pixels in from the right edge, on the arrow, so the click drops the list rather than
        // going into the text.
        ClickOn(&gas, wxPoint(gas.GetSize().x - 8, gas.GetSize().y / 2));  // on its arrow
      })
      .Then("the list of gases", [&] { return listDropped && PopupOnScreen(); }, escapeOnceOpen)
      .Then("the list closed", [&] { return listClosed; }, [] {})
      .Then(aWhileAfter, Waited(300ms), [&] {
        stillRunning();
        wxPoint tab;
        // FindTabPoint gives false while tab 0 is not laid out on the screen; the ASSERT then
        // stops the step before the mouse moves.
        ASSERT_TRUE(FindTabPoint(*MainWindow()->Sheet(), 0, tab));
        wxUIActionSimulator mouse;
        mouse.MouseMove(MainWindow()->Sheet()->ClientToScreen(tab));
        // A right click on a tab opens the dive menu, a popup counted by the same binding as the
        // File menu.
        mouse.MouseClick(wxMOUSE_BTN_RIGHT);
      })
      .Then("the dive menu of the tabs", [&] { return menusOpened == 3 && PopupOnScreen(); }, escapeOnceOpen)
      .Then("the dive menu closed", [&] { return menusClosed == 3; }, [] {})
      .Then(aWhileAfter, Waited(300ms), [&] {
        stillRunning();
        // With no menu or list open, this Escape ends the program; the shutdown line checked after
        // Run shows it.
        PressKey(WXK_ESCAPE);  // nothing open: Exit
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  EXPECT_EQ(DiagnosticLogLines(folders.Data()).back(), "Velmar Tessaline Shutdown");
}

TEST(MainWindow, ThePlacementComesBackAndIsKeptAgainAtExit) {
  TempFolders folders;
  // The first four numbers read as left, top, right, bottom: the window is expected at (60, 40)
  // with width 1460 − 60 = 1400 and height 1040 − 40 = 1000.
  platform::Registry().WriteString(kPlacementKey, "VelmarTessalineWindowPlacement", "60,40,1460,1040,1,0,0,0");
  wxRect sheet;
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window where it was left",
            [] { return MainWindowOnScreen() && MainWindow()->GetRect() == wxRect(60, 40, 1400, 1000); },
            [&] {
              // Pump lets pending layout events run before the layout is checked.
              Pump();
              ExpectLaidOut(*MainWindow());
              sheet = MainWindow()->Sheet()->GetRect();
              // The frame grows from 1400 by 1000 to 1450 by 1050, that is by 50 in each
              // direction, and moves to (100, 80).
              MainWindow()->SetSize(100, 80, 1450, 1050);
            })
      // The display may have the new frame before the window has laid out its new size.
      .Then("the main window resized on the screen and its tab sheet with it",
            [&] {
              // The sheet keeps its top-left and grows by the same 50 by 50 as the frame.
              return framework::FrameOnScreen(*MainWindow()) == std::optional(wxRect(100, 80, 1450, 1050)) &&
                     MainWindow()->Sheet()->GetRect() == wxRect(sheet.GetTopLeft(), sheet.GetSize() + wxSize(50, 50));
            },
            [&] {
              Pump();
              ExpectLaidOut(*MainWindow());
              MainWindow()->Close();
            });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  // Stored as left, top, right, bottom: 100 + 1450 = 1550 and 80 + 1050 = 1130.
  EXPECT_EQ(platform::Registry().ReadString(kPlacementKey, "VelmarTessalineWindowPlacement"),
            std::optional<std::string>("100,80,1550,1130,1,0,0,0"));
}

TEST(MainWindow, AtThirtyDivesAddIsGreyedInTheMenuTheToolbarAndTheTabsRightClickMenu) {
  TempFolders folders;
  wxMenu* opened = nullptr;
  bool closed = false;
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [&] {
        app::CDivePlannerDlg& window = *MainWindow();
        // Twenty-nine adds beside the dive a new plan starts with make thirty; Add is checked
        // enabled before each of them.
        for (int added = 0; added < 29; ++added) {
          EXPECT_TRUE(ToolEnabled(ID_DIVE_ADD));
          RunCommand(ID_DIVE_ADD);
        }
        ASSERT_EQ(window.GetTabCount(), 30);
        EXPECT_EQ(window.GetTabCaption(29), "Dive 30");
        EXPECT_FALSE(ToolEnabled(ID_DIVE_ADD));
        EXPECT_FALSE(window.GetMenuBar()->IsEnabled(Command(ID_DIVE_ADD)));
        EXPECT_TRUE(window.GetMenuBar()->IsEnabled(Command(ID_DIVE_DELETE)));
        // Add is still greyed, so the command changes nothing: the plan keeps 30 dives and no
        // message appears.
        RunCommand(ID_DIVE_ADD);  // refused without a word
        EXPECT_EQ(window.PlanGroup().GetDiveCount(), 30);
        // Bound after the adds, so the first menu opened afterwards is the dive menu of the tabs,
        // kept for the checks below.
        window.Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
          opened = event.GetMenu();
          event.Skip();
        });
        window.Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& event) {
          closed = true;
          event.Skip();
        });
      })
      .Then("the tabs drawn", Drawn([] { return MainWindow()->Sheet(); }), [] {
        app::CDivePlannerDlg& window = *MainWindow();
        SaveScreenshot(window, "main-window-30-dives");
        // Any tab on the screen will do: not every one of 30 fits.
        wxPoint tab;
        // The search starts at the active tab and walks down until a tab is found laid out on the
        // screen.
        int page = window.GetActiveTab();
        while (page >= 0 && !FindTabPoint(*window.Sheet(), page, tab)) --page;
        ASSERT_GE(page, 0);
        wxUIActionSimulator mouse;
        mouse.MouseMove(window.Sheet()->ClientToScreen(tab));
        mouse.MouseClick(wxMOUSE_BTN_RIGHT);
      })
      .Then("the dive menu", [&] { return opened != nullptr && PopupOnScreen(); }, [&] {
        // The menu's Add is greyed like the toolbar's and the menu bar's, while every other dive
        // command stays enabled.
        EXPECT_FALSE(opened->IsEnabled(ID_DIVES_ADD));
        for (int command : {ID_DIVES_DELETE, ID_DIVES_RENAME, ID_DIVES_SORT, ID_DIVES_IMPORT, ID_DIVES_EXPORT}) {
          ASSERT_NE(opened->FindItem(command), nullptr) << command;
          EXPECT_TRUE(opened->IsEnabled(command)) << command;
        }
        EXPECT_EQ(opened->FindItem(ID_DIVES_ADD)->GetItemLabel(), "&Add Dive");
        // The menu item carries an image as well as its text.
        EXPECT_TRUE(opened->FindItem(ID_DIVES_ADD)->GetBitmap().IsOk());
        PressKey(WXK_ESCAPE);
      })
      .Then("the dive menu closed", [&] { return closed; }, [] {
        ASSERT_TRUE(MainWindowOnScreen());  // the Escape closed the menu only
        // Clearing the flag keeps Close from asking about the 29 added dives.
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}

TEST(MainWindow, AModifiedPlanEnablesSaveAndExitAsksWhileACancelledSaveKeepsTheProgramOpen) {
  TempFolders folders;
  // The text of the question that each way out asks while the plan has unsaved changes.
  const std::string question = "The Dive Plan has been modified.\n\nDo you want to save the changes?";
  ProgramRun run;
  // The answers are used in the order the native dialogs appear; four are queued for the four
  // dialogs this test expects.
  run.Answer(wxID_CANCEL)   // Ctrl+S: the Save As dialog
      .Answer(wxID_YES)     // first exit: save the changes?
      .Answer(wxID_CANCEL)  // ... the Save As dialog
      .Answer(wxID_NO);     // second exit: do not save
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [] {
        EXPECT_FALSE(ToolEnabled(ID_FILE_SAVE));
        MainWindow()->Raise();
        // Save is greyed, so the key shortcut does nothing and no dialog appears.
        PressKey('S', wxMOD_CONTROL);  // greyed: nothing happens
      })
      .Then("a moment after Ctrl+S", Waited(300ms), [&] {
        EXPECT_TRUE(run.NativeDialogs().empty());
        // The change is made on the plan, not through the window, so the title is marked only
        // later; the next step waits for it.
        ASSERT_TRUE(MainWindow()->PlanGroup().GetDivePlan(0)->SetGfLow(30));
      })
      .Then("the title marking the change", TitleMarksChanges, [] {
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 *");
        EXPECT_TRUE(ToolEnabled(ID_FILE_SAVE));
        // Ctrl+S reaches Save from the dive tab, before the tab could see the key.
        MainWindow()->Sheet()->SetFocus();
        PressKey('S', wxMOD_CONTROL);
      })
      .Then("the Save As dialog of Ctrl+S", [&] { return run.NativeDialogs().size() == 1; }, [] {
        // Close asks the question, Yes leads to Save As, and the Cancel queued for it keeps the
        // program open.
        MainWindow()->Close();
      })
      .Then("the question and the Save As dialog of Exit", [&] { return run.NativeDialogs().size() == 3; }, [] {})
      .Then("a while after them", Waited(300ms), [&] {
        // Index 1 is the question of Exit; index 0 was the Save As dialog of Ctrl+S.
        EXPECT_EQ(run.NativeDialogs()[1], question);
        ASSERT_TRUE(MainWindowOnScreen()) << "the changes would be lost";
        EXPECT_TRUE(TitleMarksChanges());
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  // Only the second Close, answered No, ends the run, after four dialogs in all.
  ASSERT_EQ(run.NativeDialogs().size(), 4u);
  EXPECT_EQ(run.NativeDialogs()[3], question);
  EXPECT_EQ(DiagnosticLogLines(folders.Data()).back(), "Velmar Tessaline Shutdown");
}

TEST(MainWindow, EscapeExitAndTheCloseBoxTakeAValueStillBeingTypedAndAskAboutIt) {
  TempFolders folders;
  ProgramRun run;
  const std::string question = "The Dive Plan has been modified.\n\nDo you want to save the changes?";
  // The surface pressure field of the first dive's page, found by id on the page.
  auto field = [] { return dynamic_cast<wxTextCtrl*>(MainWindow()->DivePage(0)->FindWindow(IDC_DS_SURFACE_PRESSURE)); };
  auto surfacePressureMbar = [] { return MainWindow()->PlanGroup().GetDivePlan(0)->GetSurfacePressure(); };
  // Types over the last digit of the field, as the user does.
  auto typeLastDigit = [](char digit) {
    PressKey(WXK_END);
    PressKey(WXK_BACK);
    PressKey(digit);
  };
  // Each way out asks; a Yes whose Save As is cancelled keeps the program, with the value.
  auto expectAskedAndKept = [&](std::size_t dialogs, double mbar) {
    ASSERT_EQ(run.NativeDialogs().size(), dialogs);
    EXPECT_EQ(run.NativeDialogs()[dialogs - 2], question);
    ASSERT_TRUE(MainWindowOnScreen()) << "the program ended";
    EXPECT_EQ(surfacePressureMbar(), mbar);
    EXPECT_TRUE(TitleMarksChanges());
  };
  int menusOpened = 0;
  // One Yes and one Cancel for each of the three ways out: Escape, Exit and the close box.
  for (int way = 0; way < 3; ++way) run.Answer(wxID_YES).Answer(wxID_CANCEL);
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [&] {
        MainWindow()->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
          ++menusOpened;
          event.Skip();
        });
        MainWindow()->Raise();
        ClickOn(field());
      })
      .Then("Surface Pressure focused", [&] { return wxWindow::FindFocus() == field(); },
            [&] { typeLastDigit('5'); })
      .Then("1005 typed", [&] { return field()->GetValue() == "1005"; }, [&] {
        EXPECT_FALSE(TitleMarksChanges());
        // The typed 1005 is still only in the field: the plan holds 1000 and the title is unmarked
        // until a way out takes the value.
        EXPECT_EQ(surfacePressureMbar(), 1000);
        PressKey(WXK_ESCAPE);
      })
      .Then("the question and the Save As dialog of Escape", [&] { return run.NativeDialogs().size() == 2; }, [&] {
        // Escape took the 1005 into the plan before asking.
        expectAskedAndKept(2, 1005);
        // Clearing the flag lets the next title check show a change made by the next typed value
        // alone.
        MainWindow()->PlanGroup().ClearModified();
      })
      .Then("the typing back in the field", [&] { return wxWindow::FindFocus() == field(); },
            [&] { typeLastDigit('7'); })
      .Then("1007 typed", [&] { return field()->GetValue() == "1007"; }, [&] {
        // The plan keeps 1005 until a way out takes the 1007 in the field.
        EXPECT_EQ(surfacePressureMbar(), 1005);
        PressKey('F', wxMOD_ALT);
      })
      .Then("the File menu", [&] { return menusOpened == 1 && PopupOnScreen(); }, [] { PressKey('X'); })
      .Then("the question and the Save As dialog of Exit", [&] { return run.NativeDialogs().size() == 4; }, [&] {
        // Exit from the File menu took 1007 and asked, and the cancelled Save As kept the program.
        expectAskedAndKept(4, 1007);
        MainWindow()->PlanGroup().ClearModified();
      })
      .Then("the field focused again", [&] { return wxWindow::FindFocus() == field(); },
            [&] { typeLastDigit('3'); })
      .Then("1003 typed", [&] { return field()->GetValue() == "1003"; }, [&] {
        EXPECT_EQ(surfacePressureMbar(), 1007);
        // The close box took 1003 and asked the same way.
        PressCloseBox(*MainWindow());
      })
      .Then("the question and the Save As dialog of the close box", [&] { return run.NativeDialogs().size() == 6; },
            [&] {
              expectAskedAndKept(6, 1003);
            })
      .Then("drawn again", Drawn([] { return MainWindow(); }), [] {
        SaveScreenshot(*MainWindow(), "exit-takes-typed-value");
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}

TEST(MainWindow, SaveWritesAnOpenedPlanBackToItsFileAndClearsTheChange) {
  TempFolders folders;
  // The plan file lives in the temporary folder of the test.
  const std::string path = (folders.Root() / "Saturday.ccp").string();
  {
    // Made in its own scope, so the file is written and the plan gone before the program opens it.
    CPlanGroup plan;
    plan.CreateDefaultPlan();
    ASSERT_TRUE(plan.SavePlanGroup(path));
  }
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [] {
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 - Saturday.ccp");
        ASSERT_TRUE(MainWindow()->PlanGroup().GetDivePlan(0)->SetGfLow(35));
      })
      .Then("the title marking the change", TitleMarksChanges, [] {
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 - Saturday.ccp *");
        MainWindow()->Raise();
        // The plan came from a file, so Save writes to it without asking for a name.
        PressKey('S', wxMOD_CONTROL);  // the plan has its file: no dialog
      })
      .Then("the change saved", [] { return !TitleMarksChanges(); }, [] {
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 - Saturday.ccp");
        // Saving clears the modified flag and greys Save again.
        EXPECT_FALSE(MainWindow()->PlanGroup().m_modified);
        EXPECT_FALSE(ToolEnabled(ID_FILE_SAVE));
        MainWindow()->Close();  // nothing unsaved: no question
      });
  // The path on the command line opens that plan at start.
  EXPECT_EQ(run.Run({"--no-splash", path}), 0);
  EXPECT_TRUE(run.NativeDialogs().empty());
  CPlanGroup reloaded;
  ASSERT_TRUE(reloaded.LoadPlanGroup(path));
  // The change made in the program reached the file: the value is read back from a fresh load.
  EXPECT_DOUBLE_EQ(reloaded.GetDivePlan(0)->GetGfLow(), 35.0);
}

TEST(MainWindow, ASaveAsDialogClosedWithoutANameWritesNothing) {
  TempFolders folders;
  // The file an empty name with the extension would make in the working folder; it is removed
  // before the run and after.
  const std::filesystem::path nameless = std::filesystem::current_path() / ".ccp";
  std::filesystem::remove(nameless);
  ProgramRun run;
  // Two answers for the two dialogs expected: Save As, and the question at exit.
  run.Answer(wxID_OK)   // Save As: OK with the name field empty
      .Answer(wxID_NO);  // exit: do not save
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [] {
        ASSERT_TRUE(MainWindow()->PlanGroup().GetDivePlan(0)->SetGfLow(30));
      })
      .Then("the title marking the change", TitleMarksChanges, [] { RunCommand(ID_FILE_SAVE_AS); })
      .Then("the Save As dialog", [&] { return run.NativeDialogs().size() == 1; }, [&] {
        // OK on an empty name wrote no file, and the plan is still marked changed and keeps no
        // file name in the title.
        EXPECT_FALSE(std::filesystem::exists(nameless));
        EXPECT_TRUE(TitleMarksChanges());
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 *");
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  // The Save As, then the question of the exit.
  EXPECT_EQ(run.NativeDialogs().size(), 2u);
  std::filesystem::remove(nameless);
}

TEST(MainWindow, WithAutoRecalcOffAnEditWaitsForCalculateAndTheDiveMessagesAct) {
  TempFolders folders;
  const std::string settings = "Software\\Velmar\\VelmarTessaline\\Settings";
  // With Auto Recalc off, an edit only marks the plan for calculation.
  platform::Registry().WriteDword(settings + "\\General", "Auto Recalc", 0);
  platform::Registry().WriteString(settings + "\\Gas Mix", "Gas Mixes", "21/0,32/0");
  platform::Registry().WriteString(settings + "\\Gas Mix", "Gas Mixes Ageing", "21/0/-1/-1,32/0/100/7");
  // Whole days from the first of January 2000 to now by the system clock; the program is expected
  // to write this count into the entry of the mix selected.
  const int today = static_cast<int>((std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) -
                                      std::chrono::sys_days(std::chrono::year(2000) / 1 / 1)).count());
  wxPoint tab;
  wxPoint onTab;
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [] {
        CPlanGroup& plan = MainWindow()->PlanGroup();
        // The setting written before the run is read at start.
        EXPECT_FALSE(plan.m_autoRecalc);
        EXPECT_FALSE(ToolEnabled(ID_TOOLS_CALCULATE));
        AddAirDive(*plan.GetDivePlan(0));
        // The edit marked a calculation but ran none: the dive has no steps yet.
        EXPECT_TRUE(plan.m_calcPending);
        EXPECT_EQ(plan.GetDivePlan(0)->GetStepCount(), 0);
      })
      .Then("Calculate offered", [] { return ToolEnabled(ID_TOOLS_CALCULATE); }, [] {
        RunCommand(ID_TOOLS_CALCULATE);
        CPlanGroup& plan = MainWindow()->PlanGroup();
        EXPECT_FALSE(plan.m_calcPending);
        // The two points of AddAirDive last 120 + 1200 = 1320 seconds, so more than 1320 steps
        // means at least one step each second.
        EXPECT_GT(plan.GetDivePlan(0)->GetStepCount(), 1320);  // at least one step a second
        EXPECT_FALSE(ToolEnabled(ID_TOOLS_CALCULATE));
        // A second dive, named, awaiting its calculation.
        ASSERT_TRUE(plan.AddDivePlan());
        // The dive was added to the plan, not through the window, so the tabs must be brought up
        // to date by hand.
        MainWindow()->SyncTabsToPlan();
        EXPECT_EQ(MainWindow()->GetTabCount(), 2);
        EXPECT_EQ(MainWindow()->GetActiveTab(), 1);
        ASSERT_TRUE(plan.RenameDive(1, "Wreck"));
        AddAirDive(*plan.GetDivePlan(1));
        // The caption does not show the new name yet.
        EXPECT_EQ(MainWindow()->GetTabCaption(1), "Dive 2");
        framework::PostToMainWindow(WMU_DIVE_CALCULATED, 7);  // no such tab: nothing
        // Posted, not sent: the messages are handled after this step returns, in the order posted,
        // and the next step waits for their effect on the active tab.
        framework::PostToMainWindow(WMU_DIVE_CALCULATED, 1);
        framework::PostToMainWindow(WMU_PLAN_LOADED, 5);
        framework::PostToMainWindow(WMU_PLAN_LOADED, 0);
        framework::PostToMainWindow(WMU_GAS_MIX_SELECTED, 32, 0);
      })
      .Then("the messages handled", [] { return MainWindow()->GetActiveTab() == 0; }, [&] {
        // Pump lets messages still queued be handled before the checks.
        Pump();
        CPlanGroup& plan = MainWindow()->PlanGroup();
        EXPECT_EQ(MainWindow()->GetTabCaption(0), "Dive 1");
        // The caption takes the form "Dive N - name" once the window has shown the name.
        EXPECT_EQ(MainWindow()->GetTabCaption(1), "Dive 2 - Wreck");
        EXPECT_TRUE(plan.m_calcPending);  // the loaded notice calculated dive 1 only
        EXPECT_EQ(plan.GetDivePlan(1)->GetStepCount(), 0);
        // Only the entry of the 32/0 mix changes, its last two fields becoming today's count and
        // 0; the 21/0 entry stays as written.
        EXPECT_EQ(platform::Registry().ReadString(settings + "\\Gas Mix", "Gas Mixes Ageing"),
                  std::optional<std::string>("21/0/-1/-1,32/0/" + std::to_string(today) + "/0"));
      })
      // The user's change to the second tab brings the plan up to date to that dive. The click
      // waits until the toolkit has laid the new tab out and the pointer has reached it.
      .Then("the second dive's tab laid out", [&] { return FindTabPoint(*MainWindow()->Sheet(), 1, tab); }, [&] {
        // The tab's point is turned into screen coordinates for the simulated mouse.
        onTab = MainWindow()->Sheet()->ClientToScreen(tab);
        // The move and the click are separate steps, so the click waits until the pointer stands
        // on the tab.
        wxUIActionSimulator().MouseMove(onTab);
      })
      .Then("the pointer on the second dive's tab", [&] { return wxGetMousePosition() == onTab; },
            [] { wxUIActionSimulator().MouseClick(); })
      .Then("the second dive calculated", [] { return !MainWindow()->PlanGroup().m_calcPending; }, [] {
        EXPECT_EQ(MainWindow()->GetActiveTab(), 1);
        // Changing to the tab calculated the second dive: it now has its steps.
        EXPECT_GT(MainWindow()->PlanGroup().GetDivePlan(1)->GetStepCount(), 1320);
        // Clearing the flag keeps Close from asking to save.
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}

TEST(MainWindow, TheRenameMessageRenamesTheSelectedDiveAndTheRefreshMessageBringsTitleAndCaptionsUpToDate) {
  TempFolders folders;
  app::CRenameDive* rename = nullptr;
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [] {
        RunCommand(ID_DIVE_ADD);
        // Clearing after the add starts the test from an unmarked title.
        MainWindow()->PlanGroup().ClearModified();
      })
      .Then("the title without changes", [] { return !TitleMarksChanges(); }, [] {
        CPlanGroup& plan = MainWindow()->PlanGroup();
        // Changes the window is not told about: the flag set directly, a name given behind the tabs.
        plan.m_modified = true;
        ASSERT_TRUE(plan.RenameDive(0, "Reef"));
        // Even after pending events run, caption and title stay as they were.
        Pump();
        EXPECT_EQ(MainWindow()->GetTabCaption(0), "Dive 1");
        EXPECT_FALSE(TitleMarksChanges());
        // The refresh message brings the title and every caption up to date with the plan.
        framework::PostToMainWindow(WMU_REFRESH_VIEW);
      })
      .Then("title and captions up to date", [] { return MainWindow()->GetTabCaption(0) == "Dive 1 - Reef"; }, [] {
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 *");
        // A dive without a name keeps the bare "Dive N" caption.
        EXPECT_EQ(MainWindow()->GetTabCaption(1), "Dive 2");
        // The rename message opens the Rename Dive dialog for the selected dive, the one added
        // last.
        framework::PostToMainWindow(WMU_RENAME_DIVE);
      })
      .Then("the Rename Dive dialog", [&] { return (rename = FindShown<app::CRenameDive>()) != nullptr; }, [] {})
      .Then("the dialog drawn", Drawn([&] { return rename; }), [&] {
        auto* name = dynamic_cast<wxTextCtrl*>(rename->FindWindow(IDC_RENAME_NAME));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetValue(), "");  // the selected dive, the second, has no name
        // Set directly in the field, then confirmed with OK.
        name->SetValue("Wall");
        ClickOn(rename->FindWindow(framework::kIdOk));
      })
      .Then("the dialog closed", DialogEnded<app::CRenameDive>, [] {
        EXPECT_EQ(MainWindow()->GetTabCaption(1), "Dive 2 - Wall");
        // The name reached the plan for the second dive only; the first keeps "Reef".
        EXPECT_EQ(MainWindow()->PlanGroup().GetDiveName(1), "Wall");
        EXPECT_EQ(MainWindow()->PlanGroup().GetDiveName(0), "Reef");
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}
