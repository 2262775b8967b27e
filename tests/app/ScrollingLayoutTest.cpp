// Windows larger than the screen. On a screen smaller than their layouts (800 x 600 when run so)
// the main window, the table generator and Details lie on the work area and scroll, and every
// control that Tab reaches is scrolled into view, whole where the window has room for it; on a
// screen that holds them (1600 x 1200) none of them shows a scroll bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/display.h>

#include "app/DivePlannerDlg.h"
#include "resources/resource.h"
#include "tests/app/ProgramRun.h"
#include "tests/gui/ScreenState.h"
#include "tests/support/TempFolders.h"
#include "views/Details.h"
#include "views/TableGeneration.h"

namespace {

wxRect WorkArea() { return wxDisplay(0u).GetClientArea(); }

// The main window is laid out 1334 pixels wide, the generator 1172.
bool ScreenSmallerThanTheLayouts() { return WorkArea().width < 1172; }

// The screenshot's name with the screen's size, as 800x600.
std::string Named(const std::string& what) {
  return what + "-" + std::to_string(WorkArea().width) + "x" + std::to_string(WorkArea().height);
}

// Whether the window, inside the area's content, shows whole along each axis on which the view has
// room for it, and from its start along the others.
testing::AssertionResult ShownInView(controls::CScrolledArea& area, wxWindow& window) {
  const wxRect view = area.VisibleContent();
  const wxRect rect(area.Content().ScreenToClient(window.GetScreenPosition()), window.GetSize());
  auto shown = [](int start, int length, int viewStart, int viewLength) {
    if (length > viewLength) return start >= viewStart && start < viewStart + viewLength;
    return start >= viewStart && start + length <= viewStart + viewLength;
  };
  if (shown(rect.x, rect.width, view.x, view.width) && shown(rect.y, rect.height, view.y, view.height)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "control " << window.GetId() << " at " << rect.x << "," << rect.y
                                     << ", the view at " << view.x << "," << view.y;
}

// The window lies on the work area, and its client area shows scroll bars on a small screen only.
void ExpectOnTheWorkArea(wxTopLevelWindow& window, controls::CScrolledArea& area, bool scrolls) {
  EXPECT_TRUE(WorkArea().Contains(window.GetScreenRect())) << window.GetTitle();
  EXPECT_EQ(area.ShowsScrollBars(), scrolls) << window.GetTitle();
}

// Adds the steps that press Tab until the keyboard is on the control with the id, at most maxTabs
// times, and check at every stop, from the control that has the keyboard inside area() first, that
// the control shows in the area's view. On a screen that holds the window nothing scrolls: no Tab.
ProgramRun& TabTo(ProgramRun& run, const std::string& what, std::function<controls::CScrolledArea*()> area, int id,
                  int maxTabs) {
  struct Walk {
    const wxWindow* last = nullptr;
    int tabs = 0;
    bool done = false;
  };
  auto walk = std::make_shared<Walk>();
  for (int step = 0; step < maxTabs; ++step) {
    // The keyboard moved, the window scrolled to it and was drawn since.
    auto drawn = Drawn([] {
      wxWindow* focus = wxWindow::FindFocus();
      return focus != nullptr ? wxGetTopLevelParent(focus) : nullptr;
    });
    run.Then(
        what + ", at the stop of Tab " + std::to_string(step),
        [walk, area, drawn] {
          const wxWindow* focus = wxWindow::FindFocus();
          return walk->done || !ScreenSmallerThanTheLayouts() ||
                 (focus != nullptr && focus != walk->last && FocusWithin(area()->Content()) &&
                  area()->ShowedFocus() && drawn());
        },
        [walk, area, id] {
          if (walk->done || !ScreenSmallerThanTheLayouts()) return;
          wxWindow& focus = *wxWindow::FindFocus();
          EXPECT_TRUE(ShownInView(*area(), focus)) << "after " << walk->tabs << " Tabs";
          walk->last = &focus;
          walk->done = walk->tabs > 0 && focus.GetId() == id;
          if (walk->done) return;
          ++walk->tabs;
          PressKey(WXK_TAB);
        });
  }
  return run.Then(what + ", reached", [walk] { return walk->done || !ScreenSmallerThanTheLayouts(); }, [] {});
}

views::CTableGeneration* Generator() { return FindShown<views::CTableGeneration>(); }

}  // namespace

TEST(ScrollingLayout, WindowsLargerThanTheScreenScrollEveryTabStopIntoViewAndNoBarShowsWhereTheyFit) {
  TempFolders folders;
  const std::filesystem::path plan = folders.Root() / "Dive.ccp";
  WriteOneDivePlan(plan);
  ProgramRun run;
  AgreeToTheDisclaimer(run).Then(
      "the main window with the dive drawn",
      [drawn = Drawn([] { return MainWindow(); })] {
        return MainWindowOnScreen() && MainWindow()->PlanGroup().GetDivePlan(0)->GetStepCount() > 0 && drawn();
      },
      [] {
        ExpectOnTheWorkArea(*MainWindow(), *MainWindow()->ScrolledArea(), ScreenSmallerThanTheLayouts());
        // The keyboard on the Dive Settings tab, whose fields lie beyond the right edge of a small
        // screen.
        wxNotebook& settings = MainWindow()->DivePage(0)->SettingsSheet()->Sheet();
        wxPoint tab;
        ASSERT_TRUE(FindTabPoint(settings, 0, tab));
        ClickOn(&settings, tab);
      });
  TabTo(run, "the main window", [] { return MainWindow()->ScrolledArea(); }, IDC_DS_LAST_DECO_STOP, 20)
      .Then("the main window drawn", Drawn([] { return MainWindow(); }), [] {
        if (ScreenSmallerThanTheLayouts()) {
          EXPECT_GT(MainWindow()->ScrolledArea()->ScrollOffset().x, 0);
        }
        SaveScreenshot(*MainWindow(), Named("scrolling-main-window"));
        RunCommandLater(ID_TOOLS_CREATE_DIVE_TABLES);
      })
      .Then("the generator drawn", Drawn([] { return Generator(); }), [] {
        ExpectOnTheWorkArea(*Generator(), *Generator()->ScrolledArea(), ScreenSmallerThanTheLayouts());
        // From Done past the gas lists, which reach beyond the right edge of a small screen, round
        // to the first field.
        Generator()->FindWindow(framework::kIdOk)->SetFocus();
      });
  TabTo(run, "the generator", [] { return Generator()->ScrolledArea(); }, IDC_TG_DEPTH_START, 10)
      .Then("the generator drawn again", Drawn([] { return Generator(); }), [] {
        SaveScreenshot(*Generator(), Named("scrolling-table-generator"));
        PressKey(WXK_ESCAPE);
      })
      .Then("the generator closed", DialogEnded<views::CTableGeneration>, [] { RunCommand(ID_VIEW_DETAILS); })
      .Then("Details drawn", Drawn([] { return MainWindow()->Details(); }), [] {
        views::CDetails& details = *MainWindow()->Details();
        // Details fits an 800 x 600 work area whole.
        ExpectOnTheWorkArea(details, *details.ScrolledArea(), false);
        EXPECT_TRUE(ShownInView(*details.ScrolledArea(), *details.FindWindow(framework::kIdOk)));
        SaveScreenshot(details, Named("details-on-the-screen"));
        details.Close();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", plan.string()}), 0);
}
