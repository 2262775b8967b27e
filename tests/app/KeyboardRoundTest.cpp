// Tab and Shift+Tab go round the program's windows and reach every control that can be clicked,
// and the keyboard always comes back where it started: no list, page or panel keeps it. Keys
// work what only the mouse worked: the Sort mover's arrows, the generator's gas lists, the help
// viewer.
#include <gtest/gtest.h>

#include <wx/html/helpfrm.h>
#include <wx/listctrl.h>

#include <wx/anybutton.h>

#include "app/AboutDlg.h"
#include "app/DivePlannerDlg.h"
#include "app/DiveSettingsSheet.h"
#include "app/Preferences.h"
#include "app/SortDivePlans.h"
#include "app/TabDivePlan.h"
#include "controls/HyperlinkLabel.h"
#include "controls/ImageButton.h"
#include "engine/PlanGroup.h"
#include "framework/TemplateWindows.h"
#include "resources/resource.h"
#include "tests/app/KeyboardRound.h"
#include "tests/app/ProgramRun.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TempFolders.h"
#include "views/Details.h"
#include "views/GasSwitchEdit.h"
#include "views/TableGeneration.h"

namespace {

using Window = std::function<wxWindow*()>;

template <typename Shown>
Window Find() {
  return []() -> wxWindow* { return FindShown<Shown>(); };
}

// Once the window is drawn, the keyboard is put in it where it is not yet (where a window opens
// with the keyboard is no matter of these tests).
ProgramRun& WhenDrawn(ProgramRun& run, const std::string& name, const Window& window, ProgramRun::Action act) {
  return run.Then(name + " drawn", Drawn(window), [window] {
                if (FocusWithin(*window())) return;
                // A click, which also makes the window active, on a place that does nothing when clicked.
                for (wxWindow* place : KeyboardPlaces(*window())) {
                  if (dynamic_cast<wxAnyButton*>(place) == nullptr && dynamic_cast<controls::CImageButton*>(place) == nullptr &&
                      dynamic_cast<controls::CHyperlinkLabel*>(place) == nullptr) {
                    ClickOn(place);
                    return;
                  }
                }
                KeyboardPlaces(*window()).front()->SetFocus();
              })
      .Then(name + " has the keyboard", [window] { return FocusWithin(*window()); }, std::move(act));
}

// Tab round the window, then Shift+Tab round it, then act.
ProgramRun& BothWaysRound(ProgramRun& run, const std::string& name, const Window& window, ProgramRun::Action act) {
  KeyboardRound(name + ", Tab", window).AddTo(run, [] {});
  return KeyboardRound(name + ", Shift+Tab", window, true).AddTo(run, std::move(act));
}

wxWindow& DiveField(int id) { return *MainWindow()->DivePage(0)->FindWindow(id); }

wxListCtrl& ListOf(wxWindow& window, int id) { return dynamic_cast<wxListCtrl&>(*window.FindWindow(id)); }

bool HasFocus(wxWindow& window, int id) {
  wxWindow* control = window.FindWindow(id);
  return control != nullptr && FocusWithin(*control);
}

}  // namespace

// The main window with the dive page's bailout gas list, the Preferences' gas list page, Sort,
// About, Details and the help viewer: each goes round both ways. The lists of gases let Tab out
// to their buttons, Tab reaches the Sort mover, whose arrow keys move the dive, and the help
// viewer goes round its contents and page and closes by Escape.
TEST(KeyboardRound, TabAndShiftTabGoRoundTheWindowsAndReachEveryControl) {
  TempFolders folders;
  const std::filesystem::path plan = folders.Root() / "Two dives.ccp";
  {
    CPlanGroup group;
    group.CreateDefaultPlan();
    ASSERT_TRUE(group.AddDivePlan());
    ASSERT_TRUE(group.SavePlanGroup(plan.string()));
  }
  ProgramRun run;
  const Window main = [] { return MainWindow(); };
  auto settings = [] { return MainWindow()->DivePage(0)->SettingsSheet(); };
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen,
            [] { PlanFirstDiveBailingOutFromTheGasList("21/0,50/0"); })
      .Then("the Bailout Gas List tab", [settings] { return settings()->Sheet().GetPageCount() == 3; },
            [settings] { settings()->ShowPage(app::DiveSettingsSheet::kBailoutGasListPage); })
      .Then("the gas list drawn", Drawn([] { return &DiveField(IDC_GL_LIST); }),
            [] { ClickOn(&ListOf(*MainWindow(), IDC_GL_LIST), wxPoint(20, 8)); })
      .Then("the gas list has the keyboard", [] { return FocusWithin(DiveField(IDC_GL_LIST)); }, [] {
        SaveScreenshot(*MainWindow(), "keyboard-round-main-window");
      });
  BothWaysRound(run, "the main window", main, [] { RunCommandLater(ID_TOOLS_PREFERENCES); });
  app::CPreferences* preferences = nullptr;
  const Window shownPreferences = [&preferences]() -> wxWindow* { return preferences; };
  run.Then("the Preferences drawn", Drawn([&] { return preferences = FindShown<app::CPreferences>(); }),
           [&] { preferences->Sheet()->SetActivePage(4); })
      .Then("the Bailout Gas List page drawn", Drawn([&] { return preferences->FindWindow(IDC_PL_LIST); }),
            [&] { ClickOn(preferences->FindWindow(IDC_PL_LIST)); })
      .Then("its list has the keyboard", [&] { return HasFocus(*preferences, IDC_PL_LIST); }, [] {});
  BothWaysRound(run, "the Preferences' gas list page", shownPreferences, [] { PressKey(WXK_ESCAPE); })
      .Then("the Preferences closed", DialogEnded<app::CPreferences>, [] { RunCommandLater(ID_DIVE_SORT); });
  // Sort: the mover is reached and moves the selected dive by its arrow keys.
  const Window sort = Find<app::CSortDivePlans>();
  WhenDrawn(run, "Sort Dive Plans", sort, [] {});
  BothWaysRound(run, "Sort Dive Plans", sort, [sort] {
    wxRect row;
    ASSERT_TRUE(ListOf(*sort(), IDC_SORT_LIST).GetItemRect(1, row));
    ClickOn(&ListOf(*sort(), IDC_SORT_LIST), wxPoint(row.x + 10, row.y + row.height / 2));
  })
      .Then("the second dive picked", [sort] { return ListOf(*sort(), IDC_SORT_LIST).GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) == 1; },
            [] { PressKey(WXK_TAB); })
      .Then("Tab from the list reaches the mover", [sort] { return HasFocus(*sort(), IDC_SORT_MOVE); },
            [] { PressKey(WXK_UP); })
      .Then("Up moved the second dive to the top",
            [sort] { return dynamic_cast<app::CSortDivePlans&>(*sort()).m_order.Order() == std::vector<int>{1, 0}; },
            [] {})
      .Then("the move drawn", Drawn([sort] { return sort()->FindWindow(IDC_SORT_LIST); }), [sort] {
        SaveScreenshot(*sort(), "keyboard-round-sort-mover");
        PressKey(WXK_DOWN);
      })
      .Then("Down moved it back",
            [sort] { return dynamic_cast<app::CSortDivePlans&>(*sort()).m_order.Order() == std::vector<int>{0, 1}; },
            [] { PressKey(WXK_ESCAPE); })
      .Then("Sort closed", DialogEnded<app::CSortDivePlans>, [] { RunCommandLater(ID_HELP_ABOUT); });
  const Window about = Find<app::CAboutDlg>();
  WhenDrawn(run, "the About box", about, [] {});
  KeyboardRound("the About box", about).AddTo(run, [] { PressKey(WXK_ESCAPE); })
      .Then("the About box closed", DialogEnded<app::CAboutDlg>, [] { RunCommandLater(ID_VIEW_DETAILS); });
  const Window details = Find<views::CDetails>();
  WhenDrawn(run, "Details", details, [] {});
  KeyboardRound("Details", details).AddTo(run, [] { PressKey(WXK_ESCAPE); })
      .Then("Details closed", [details] { return details() == nullptr; }, [] { RunCommandLater(ID_HELP_CONTENTS); });
  const Window help = Find<wxHtmlHelpFrame>();
  WhenDrawn(run, "the help viewer", help, [help] { SaveScreenshot(*help(), "keyboard-round-help-viewer"); });
  BothWaysRound(run, "the help viewer", help, [] { PressKey(WXK_ESCAPE); })
      .Then("Escape closed the help viewer", [help] { return help() == nullptr; }, [] {
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", plan.string()}), 0);
}

// The generator's gas lists open the gas-switch editor by keys: Enter on the selected row edits
// it, Insert makes a new switch, also in an empty list. The editor and the generator go round.
TEST(KeyboardRound, EnterAndInsertOpenTheGasSwitchEditorFromTheGeneratorsListsWhichGoRound) {
  TempFolders folders;
  ProgramRun run;
  const Window generator = Find<views::CTableGeneration>();
  const Window editor = Find<views::CGasSwitchEdit>();
  auto list = [generator](int id) -> wxListCtrl& { return ListOf(*generator(), id); };
  AgreeToTheDisclaimer(run).Then("the main window on the screen", MainWindowOnScreen,
                                 [] { RunCommandLater(ID_TOOLS_CREATE_DIVE_TABLES); });
  WhenDrawn(run, "the generator", generator, [] {});
  auto clickRow = [list](int id, long row) {
    wxRect rect;
    ASSERT_TRUE(list(id).GetItemRect(row, rect));
    ClickOn(&list(id), wxPoint(rect.x + 30, rect.y + rect.height / 2));
  };
  BothWaysRound(run, "the generator", generator, [list, clickRow] {
    // The default lists: the surface gas going down, one gas coming up.
    ASSERT_EQ(list(IDC_TG_DESCENT_LIST).GetItemCount(), 1);
    ASSERT_EQ(list(IDC_TG_ASCENT_LIST).GetItemCount(), 1);
    clickRow(IDC_TG_DESCENT_LIST, 0);
  })
      .Then("the surface row picked",
            [generator, list] {
              return HasFocus(*generator(), IDC_TG_DESCENT_LIST) && list(IDC_TG_DESCENT_LIST).GetSelectedItemCount() == 1;
            },
            [] { PressKey(WXK_RETURN); });
  WhenDrawn(run, "Enter: the editor", editor, [editor] {
    // The surface row: 0 m, which a new switch may not take.
    EXPECT_EQ(dynamic_cast<views::CGasSwitchEdit&>(*editor()).GetSwitch().GetDepth(), 0);
    EXPECT_TRUE(editor()->FindWindow(IDC_GS_UPDATE)->IsEnabled());
    EXPECT_FALSE(editor()->FindWindow(IDC_GS_ADD)->IsEnabled());
  });
  BothWaysRound(run, "the gas-switch editor", editor, [] { PressKey(WXK_ESCAPE); })
      .Then("the editor closed", DialogEnded<views::CGasSwitchEdit>,
            [clickRow] { clickRow(IDC_TG_ASCENT_LIST, 0); })
      .Then("the ascent row picked",
            [generator, list] {
              return HasFocus(*generator(), IDC_TG_ASCENT_LIST) && list(IDC_TG_ASCENT_LIST).GetSelectedItemCount() == 1;
            },
            [] { PressKey(WXK_DELETE); })
      .Then("the ascent list emptied by Delete", [list] { return list(IDC_TG_ASCENT_LIST).GetItemCount() == 0; },
            [generator] {
              EXPECT_TRUE(HasFocus(*generator(), IDC_TG_ASCENT_LIST));
              PressKey(WXK_INSERT);
            });
  WhenDrawn(run, "Insert: the editor", editor, [editor] {
    // A new switch: no row to update or delete.
    EXPECT_FALSE(dynamic_cast<views::CGasSwitchEdit&>(*editor()).GetSwitch().IsGasSet());
    PressKey(WXK_ESCAPE);
  })
      .Then("the new switch's editor closed", DialogEnded<views::CGasSwitchEdit>, [] { PressKey(WXK_ESCAPE); })
      .Then("the generator closed", DialogEnded<views::CTableGeneration>, [] {
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}
