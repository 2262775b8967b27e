// The Details window of the real program: View -> Details opens one window on the selected dive
// at its graph's cursor, the main window shows other steps in it, and closing it clears the main
// window's reference. After a settings change, a tab change, a resize or maximise it shows
// the selected dive at its graph's cursor, as moving the cursor away and back would; after a dive
// is added and after File > New, where the graph has nothing to read, the first step without data.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/DivePlannerDlg.h"
#include "bench/BenchmarkDives.h"
#include "engine/AppSettings.h"
#include "framework/MenuBuilder.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"
#include "tests/app/ProgramRun.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/ScreenState.h"
#include "tests/support/TempFolders.h"
#include "views/XYLineGraph.h"

// Last: its macros would clash with the names above.
#include <X11/Xlib.h>

extern char** environ;

namespace {

void ViewDetails() {
  wxCommandEvent event(wxEVT_MENU, framework::ToolkitCommandId(ID_VIEW_DETAILS));
  MainWindow()->ProcessWindowEvent(event);
}

views::CDetails* ShownDetails() { return FindShown<views::CDetails>(); }

// The value the read-out panel paints beside a label.
std::string PanelValue(const views::CDetails& details, int labelId) {
  for (const views::DetailsReadout& readout : views::DetailsReadouts(details.values, DisplayUnits())) {
    if (readout.label == ResourceString(labelId)) return readout.value;
  }
  return "no such label";
}

views::CXYLineGraph& SelectedGraph() { return *MainWindow()->DivePage(MainWindow()->GetActiveTab())->Graph(); }

// The mouse over a point of the graph's client area.
void MoveMouseTo(views::CXYLineGraph& graph, wxPoint point) { wxUIActionSimulator().MouseMove(graph.ClientToScreen(point)); }

// The mouse over the plot of the selected dive's graph, at a fraction of the plot's width, halfway down.
void MoveMouseAcrossPlot(double fraction) {
  views::CXYLineGraph& graph = SelectedGraph();
  const views::PixelRect& plot = graph.PlotLayout().plotRect;
  MoveMouseTo(graph, wxPoint(plot.left + static_cast<int>(plot.Width() * fraction), (plot.top + plot.bottom) / 2));
}

void ClickDiveTab(int index) {
  wxPoint tab;
  ASSERT_TRUE(FindTabPoint(*MainWindow()->Sheet(), index, tab));
  ClickOn(MainWindow()->Sheet(), tab);
}

// What the Details window shows: its read-outs and, with data, the bars' heights.
struct ShownFigures {
  std::vector<std::pair<std::string, std::string>> readouts;
  std::vector<double> barPercents;
  bool operator==(const ShownFigures&) const = default;
};

ShownFigures Shown(const views::CDetails& details) {
  ShownFigures shown;
  for (const views::DetailsReadout& readout : views::DetailsReadouts(details.values, DisplayUnits())) {
    shown.readouts.emplace_back(readout.label, readout.value);
  }
  if (details.values.hasData) {
    const auto coefficients = views::LoadCompartmentCoefficients(details.GetCoefficientSet());
    for (const views::CompartmentLoading& loading : views::CompartmentLoadings(details.values, coefficients)) {
      shown.barPercents.push_back(loading.totalPercent);
      shown.barPercents.push_back(loading.nitrogenPercent);
    }
  }
  return shown;
}

// Where the cursor of the selected dive's graph stands, and what the Details window showed there.
struct CursorSnapshot {
  wxPoint pixel;
  int timeSec = 0;
  ShownFigures figures;
};

// The steps that check the change the step before made: once ready (the change has been shown),
// the cursor of the selected dive's graph moves away and back to where it stood, and the Details
// window must then show what it showed when ready; then next acts.
ProgramRun& ThenCursorAwayAndBack(ProgramRun& run, const std::string& change, ProgramRun::Condition ready,
                                  ProgramRun::Action next) {
  auto before = std::make_shared<CursorSnapshot>();
  return run
      .Then(change, std::move(ready),
            [before] {
              views::CXYLineGraph& graph = SelectedGraph();
              before->pixel = wxPoint(graph.MouseCursorPixel().x, graph.MouseCursorPixel().y);
              before->timeSec = MainWindow()->Details()->values.stepTimeSec;
              before->figures = Shown(*MainWindow()->Details());
              const views::PixelRect& plot = graph.PlotLayout().plotRect;
              MoveMouseAcrossPlot(before->pixel.x > (plot.left + plot.right) / 2 ? 0.2 : 0.8);
            })
      .Then("the cursor moved away after " + change,
            [before] { return MainWindow()->Details()->values.stepTimeSec != before->timeSec; },
            [before] { MoveMouseTo(SelectedGraph(), before->pixel); })
      .Then("the cursor back after " + change,
            [before] { return MainWindow()->Details()->values.stepTimeSec == before->timeSec; },
            [before, change, next = std::move(next)] {
              EXPECT_EQ(Shown(*MainWindow()->Details()), before->figures) << "after " << change;
              next();
            });
}

// The step that checks a change after which the selected dive's graph has no profile to read:
// once ready, the cursor moves over the plot, and neither a cursor line nor a read-out shows,
// while the Details window stays on the first step, without data, as for no cursor at all; then
// next acts.
ProgramRun& ThenNothingReadAtTheCursor(ProgramRun& run, const std::string& change, ProgramRun::Condition ready,
                                       ProgramRun::Action next) {
  return run.Then(change, std::move(ready), [] { MoveMouseAcrossPlot(0.3); })
      .Then("the cursor on the plot after " + change,
            [] { return SelectedGraph().IsCursorInPlot() && !wxTheApp->HasPendingEvents(); },
            [change, next = std::move(next)] {
              EXPECT_FALSE(SelectedGraph().IsCursorReading()) << "after " << change;
              EXPECT_EQ(MainWindow()->Details()->values.stepTimeSec, 0) << "after " << change;
              EXPECT_FALSE(MainWindow()->Details()->values.hasData) << "after " << change;
              next();
            });
}

// The selected tab is the dive's and its graph has been drawn since first asked.
ProgramRun::Condition DivePageDrawn(int index) {
  auto drawn = Drawn([index] { return static_cast<wxWindow*>(MainWindow()->DivePage(index)->Graph()); });
  return [index, drawn] { return MainWindow()->GetActiveTab() == index && drawn(); };
}

// A window manager on the test's display while it lives, as only a window manager maximises a
// window; it keeps its files in the folder given.
class WindowManager {
 public:
  explicit WindowManager(const std::filesystem::path& folder) {
    std::vector<std::string> environment{"XDG_CACHE_HOME=" + folder.string(), "HOME=" + folder.string()};
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string variable = *entry;
      if (variable.rfind("XDG_CACHE_HOME=", 0) != 0 && variable.rfind("HOME=", 0) != 0) environment.push_back(variable);
    }
    std::vector<char*> pointers;
    for (std::string& variable : environment) pointers.push_back(variable.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    std::string program = "openbox";
    char* arguments[] = {program.data(), nullptr};
    if (posix_spawnp(&pid_, program.c_str(), &quiet, nullptr, arguments, pointers.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&quiet);
  }
  ~WindowManager() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // Whether it has announced itself on the display, as window managers do once they manage it.
  static bool Running() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    bool running = false;
    if (check != 0) {
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* data = nullptr;
      running = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType, &type,
                                   &format, &items, &after, &data) == 0 &&
                items == 1;
      if (data != nullptr) XFree(data);
    }
    XCloseDisplay(display);
    return running;
  }

 private:
  pid_t pid_ = 0;
};

}  // namespace

TEST(DetailsWindow, OpensOnceFromTheViewMenuFollowsTheStepsAndClosesCleanly) {
  TempFolders folders;
  views::CDetails* first = nullptr;
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [&] {
        EXPECT_TRUE(MainWindow()->IsCommandEnabled(ID_VIEW_DETAILS));
        ViewDetails();
        first = ShownDetails();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(MainWindow()->Details(), first);
        EXPECT_FALSE(first->values.hasData);  // nothing calculated yet
        CPlanGroup& plan = MainWindow()->PlanGroup();
        PlanOpenCircuitTrimix(*plan.GetDivePlan(0));
        plan.CalculateDivePlan(0, true);
        ASSERT_GT(plan.GetDivePlan(0)->GetStepCount(), 3000);
        ViewDetails();  // the same window again, on dive 1 at its cursor, not yet moved from 0
      })
      .Then("the first step of the calculated dive", [&] { return first->values.hasData; }, [&] {
        EXPECT_EQ(ShownDetails(), first);
        EXPECT_EQ(first->values.stepTimeSec, 0);
        EXPECT_EQ(first->values.depthMetres, 0);
        // Past the end the last step shows, at the surface, under the time asked for.
        MainWindow()->UpdateDetails(999999, 0);
        EXPECT_EQ(first->values.stepTimeSec, 999999);
        EXPECT_EQ(first->values.depthMetres, 0);
        EXPECT_GT(first->values.cns, 0);
        // Near the end of the bottom time at 60 m on trimix 18/45, GF High 70.
        MainWindow()->UpdateDetails(1400, 0);
        EXPECT_DOUBLE_EQ(first->values.depthMetres, 60);
        EXPECT_DOUBLE_EQ(first->values.oxygenPercent, 18);
        EXPECT_DOUBLE_EQ(first->values.heliumPercent, 45);
        EXPECT_DOUBLE_EQ(first->values.gfHighPercent, 70);
        // On the 6 m stop on oxygen, breathed at 1.6 bar below the dive's 1000 mbar surface
        // (the model's surface lies 30 mbar lower).
        MainWindow()->UpdateDetails(4000, 0);
        EXPECT_DOUBLE_EQ(first->values.depthMetres, 6);
        EXPECT_DOUBLE_EQ(first->values.oxygenPercent, 100);
        EXPECT_EQ(PanelValue(*first, IDS_GRAPH_PPO2), "1.60");
        first->Raise();
      })
      .Then("the Details window painted", Drawn([&] { return first; }), [&] {
        const wxImage shot = CaptureWindow(*first).ConvertToImage();
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
        EXPECT_TRUE(shot.SaveFile(GUI_ARTEFACT_DIR "/details-window.png", wxBITMAP_TYPE_PNG));
        first->SetFocus();
        PressKey(WXK_ESCAPE);
      })
      .Then("the Details window closed", [] { return MainWindow()->Details() == nullptr; }, [&] {
        EXPECT_EQ(ShownDetails(), nullptr);
        MainWindow()->UpdateDetails(10, 0);  // nothing to show it in
        ViewDetails();
        ASSERT_NE(ShownDetails(), nullptr);
        EXPECT_EQ(MainWindow()->Details(), ShownDetails());
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}

// The Details window shows the step under the graph's cursor of the selected dive as it stands
// after each change, as the cursor moved away and back would show it.
TEST(DetailsWindow, FollowsTheSelectedDiveAtTheCursorThroughSettingsTabsResizeAndNew) {
  TempFolders folders;
  auto surfaceField = [] { return dynamic_cast<wxTextCtrl*>(MainWindow()->DivePage(0)->FindWindow(IDC_DS_SURFACE_PRESSURE)); };
  auto details = [] { return MainWindow()->Details(); };
  auto atCursor = [details] { return details()->values.stepTimeSec == SelectedGraph().GetCursorX(); };
  wxSize graphSize;
  ProgramRun run;
  run.Answer(wxID_NO);  // New: the changes are not saved
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [] {
        CPlanGroup& plan = MainWindow()->PlanGroup();
        CDivePlan& first = *plan.GetDivePlan(0);
        first.SetSurfacePressure(850);
        PlanOpenCircuitTrimix(first);
        plan.CalculateDivePlan(0, true);
        RunCommand(ID_DIVE_ADD);
        AddBenchmarkPoint(*plan.GetDivePlan(1), 30, 1500, 21, 0);  // air, 30 m for 25 min
        plan.CalculateDivePlan(1, true);
        RunCommand(ID_VIEW_DETAILS);
      })
      .Then("the second dive's page and the Details window drawn",
            [&, drawn = Drawn(details)] {
              return MainWindow()->GetActiveTab() == 1 && details() != nullptr && details()->values.hasData && drawn();
            },
            [&] {
              // Opened over the second dive's page, it shows that dive, not the first.
              EXPECT_EQ(details()->values.surfacePressureMbar, 1000);
              EXPECT_TRUE(atCursor());
              // Clear of the main window, whose dive page's graph takes the page's whole width: at the
              // screen's right edge, mostly off it.
              details()->Move(wxGetDisplaySize().x - details()->GetSize().x / 8, 0);
              ClickDiveTab(0);
            })
      .Then("the first dive's page drawn", DivePageDrawn(0), [] { MoveMouseAcrossPlot(0.4); })
      .Then("the first dive at the cursor", [&] { return atCursor() && details()->values.stepTimeSec > 0; },
            [&] {
              EXPECT_EQ(details()->values.surfacePressureMbar, 850);
              ClickOn(surfaceField());
            })
      .Then("Surface Pressure focused", [&] { return wxWindow::FindFocus() == surfaceField(); }, [] {
        wxUIActionSimulator keys;
        keys.Char('a', wxMOD_CONTROL);
        keys.Text("1013");
        keys.Char(WXK_TAB);
      });
  ThenCursorAwayAndBack(run, "the surface pressure changed to 1013 mbar",
                        [&] { return details()->values.surfacePressureMbar == 1013; },
                        [] {
                          SaveScreenshot(*MainWindow()->Details(), "details-window-after-a-settings-change");
                          ClickDiveTab(1);
                        })
      .Then("the second dive's page drawn", DivePageDrawn(1), [] { MoveMouseAcrossPlot(0.7); })
      .Then("the second dive at its cursor", [&] { return atCursor() && details()->values.oxygenPercent == 21; },
            [] { ClickDiveTab(0); });
  // Back on the first dive's tab, its own cursor counts.
  ThenCursorAwayAndBack(run, "the first dive's tab selected again",
                        [&] { return MainWindow()->GetActiveTab() == 0 && atCursor() && details()->values.surfacePressureMbar == 1013; },
                        [&] {
                          graphSize = SelectedGraph().GetClientSize();
                          const wxRect frame = MainWindow()->GetRect();
                          MainWindow()->SetSize(frame.x, frame.y, frame.width + 300, frame.height + 200);
                        });
  // The cursor keeps its place in the window, where the stretched plot has another time.
  ThenCursorAwayAndBack(run, "the main window resized",
                        [&] { return SelectedGraph().GetClientSize().x > graphSize.x && atCursor(); },
                        [] { RunCommand(ID_DIVE_ADD); });
  // The new dive's tab comes to the front, without a profile yet.
  ThenNothingReadAtTheCursor(run, "a dive added",
                        [&] {
                          return MainWindow()->GetActiveTab() == 2 && !details()->values.hasData &&
                                 !SelectedGraph().PlotLayout().plotRect.IsEmpty();
                        },
                        [] { RunCommand(ID_FILE_NEW_PLAN); });
  ThenNothingReadAtTheCursor(run, "File > New",
                        [&] {
                          return MainWindow()->PlanGroup().GetDiveCount() == 1 && !details()->values.hasData &&
                                 !SelectedGraph().PlotLayout().plotRect.IsEmpty();
                        },
                        [&] {
                          EXPECT_FALSE(details()->values.hasData);
                          MainWindow()->PlanGroup().ClearModified();
                          MainWindow()->Close();
                        });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}

// The cursor keeps its place in the window while a maximised window stretches the plot under it.
TEST(DetailsWindow, FollowsTheCursorWhenTheMainWindowIsMaximised) {
  TempFolders folders;
  WindowManager windowManager(folders.Root());
  auto details = [] { return MainWindow()->Details(); };
  wxSize graphSize;
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen under the window manager",
            [] { return MainWindowOnScreen() && WindowManager::Running(); },
            [] {
              CPlanGroup& plan = MainWindow()->PlanGroup();
              PlanOpenCircuitTrimix(*plan.GetDivePlan(0));
              plan.CalculateDivePlan(0, true);
              RunCommand(ID_VIEW_DETAILS);
            })
      .Then("the Details window", [&] { return details() != nullptr && details()->values.hasData; },
            [&] { details()->Move(0, 0); })  // clear of the dive page's graph
      .Then("the dive page drawn", DivePageDrawn(0), [] { MoveMouseAcrossPlot(0.8); })
      .Then("the dive at the cursor",
            [&] { return details()->values.stepTimeSec == SelectedGraph().GetCursorX() && details()->values.stepTimeSec > 0; },
            [&] {
              graphSize = SelectedGraph().GetClientSize();
              MainWindow()->Maximize();
            });
  ThenCursorAwayAndBack(run, "the main window maximised",
                        [&] {
                          return MainWindow()->IsMaximized() && SelectedGraph().GetClientSize().x > graphSize.x &&
                                 details()->values.stepTimeSec == SelectedGraph().GetCursorX();
                        },
                        [&] {
                          SaveScreenshot(*MainWindow(), "details-window-after-a-maximise");
                          MainWindow()->PlanGroup().ClearModified();
                          MainWindow()->Close();
                        });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}
