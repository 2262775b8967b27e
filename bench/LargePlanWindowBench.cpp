// How long the main window is held up by a large plan, each run in a main window of its own:
//  - OpenThirtyDivesFromFileMenu: File > Open (after its dialog) of a plan of 30 dives of 1,500
//    points each, to the window ready: everything the open posted handled and the page drawn;
//  - StartWithThirtyDivesOnCommandLine: the same plan named on the command line, from making the
//    main window to the window ready;
//  - CloseThirtyDives: the close of such a window, asked for as soon as it shows (what the open
//    posted still waiting), to the window's end;
//  - OpenDayOfOneSecondPoints: File > Open of a dive of 86,000 one-second points, the dive's
//    calculation included (a question about planning past six hours is answered Yes).
// Needs a display: xvfb-run -a build/release/bench/large_plan_window_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>

#include "app/DivePlannerDlg.h"
#include "app/SplashWnd.h"
#include "app/core/RecentFileList.h"
#include "bench/BenchmarkDives.h"
#include "bench/WithToolkit.h"
#include "engine/PlanGroup.h"
#include "framework/WxUserInterface.h"
#include "resources/ProgramResources.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUpAfter = std::chrono::seconds(600);
constexpr int kThirtyDives = 30;
constexpr int kPointsOfEachDive = 1500;
constexpr int kDayOfSeconds = 86000;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Runs the event loop until nothing is left to do: no event waiting, nothing posted, no idle work.
bool RunLoopUntilIdle() {
  const Clock::time_point giveUp = Clock::now() + kGiveUpAfter;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  for (;;) {
    if (Clock::now() > giveUp) return false;
    if (loop->Pending()) {
      loop->Dispatch();
    } else if (wxTheApp->HasPendingEvents()) {
      wxTheApp->ProcessPendingEvents();
    } else if (!wxTheApp->ProcessIdle()) {
      return true;
    }
  }
}

bool RunLoopUntil(const std::function<bool()>& done) {
  const Clock::time_point giveUp = Clock::now() + kGiveUpAfter;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  while (!done()) {
    if (Clock::now() > giveUp) return false;
    if (loop->Pending()) loop->Dispatch();
    else if (!wxTheApp->ProcessIdle()) wxTheApp->ProcessPendingEvents();
  }
  return true;
}

// A dive on air that wanders up and down in ten steps from its shallowest depth, a point every
// few seconds, two hours after the dive before. It has settings of its own, as a diver's plan
// has: reading each of them tells the main window of the dive.
void AddWanderingDive(CDivePlan& dive, int pointCount, int pointDurationSec, double shallowestMetres,
                      double stepMetres) {
  dive.SetSurfaceInterval(2 * 3600);
  dive.SetGfLow(30);
  dive.SetGfHigh(85);
  dive.SetSacRate(18.5);
  dive.SetMaxPpo2(1.4);
  dive.SetDescentRate(18);
  dive.SetAscentRate(9);
  AddBenchmarkPoint(dive, 0, 0, 21, 0);
  for (int i = 1; i < pointCount; ++i) {
    AddBenchmarkPoint(dive, shallowestMetres + (i % 10) * stepMetres, pointDurationSec, 21, 0);
  }
}

// The engine's questions get Yes; everything else goes to the toolkit's user interface.
class AnsweringYes final : public platform::UserInterface {
 public:
  explicit AnsweringYes(framework::WxUserInterface& toolkit) : toolkit_(toolkit) { platform::InstallUserInterface(this); }
  ~AnsweringYes() override { platform::InstallUserInterface(&toolkit_); }
  int Ask(const std::string&, const std::string&, unsigned) override { return platform::answer::kYes; }
  void Post(unsigned message, std::intptr_t wParam, std::intptr_t lParam) override {
    toolkit_.Post(message, wParam, lParam);
  }
  void BeginWaitCursor() override { toolkit_.BeginWaitCursor(); }
  void EndWaitCursor() override { toolkit_.EndWaitCursor(); }

 private:
  framework::WxUserInterface& toolkit_;
};

struct Scene {
  Scene() {
    app::CSplashWnd::SetEnabled(false);
    wxEventLoopBase::SetActive(&loop);
    char pattern[] = "/tmp/large-plan-bench-XXXXXX";
    if (const char* made = mkdtemp(pattern)) folder = made;
    CPlanGroup thirty;
    thirty.CreateDefaultPlan();
    for (int dive = 0; dive < kThirtyDives; ++dive) {
      if (dive > 0) thirty.AddDivePlan();
      AddWanderingDive(*thirty.GetDivePlan(dive), kPointsOfEachDive, 2, 15, 0.5);
    }
    thirty.SavePlanGroup(ThirtyDives());
    CPlanGroup day;
    day.CreateDefaultPlan();
    // Shallow enough to surface without a stop after a day.
    AddWanderingDive(*day.GetDivePlan(0), kDayOfSeconds, 1, 5, 0.01);
    day.SavePlanGroup(DayOfSeconds());
  }
  ~Scene() {
    wxEventLoopBase::SetActive(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::string ThirtyDives() const { return (folder / "Thirty dives.ccp").string(); }
  std::string DayOfSeconds() const { return (folder / "Day of seconds.ccp").string(); }

  // The main window as the program makes it after the disclaimer, on the screen, and settled
  // unless asked not to be.
  app::CDivePlannerDlg* MakeMainWindow(const std::string& commandLinePlan = {}, bool settled = true) {
    auto* window = new app::CDivePlannerDlg("1, 0, 0, 1", recentFiles);
    if (!commandLinePlan.empty()) window->SetAutoOpen(commandLinePlan);
    window->OnInitDialog();
    window->Show();
    if (settled) RunLoopUntilIdle();
    return window;
  }

  static bool Close(app::CDivePlannerDlg* window) {
    window->Close();
    return RunLoopUntil([] { return wxTopLevelWindows.empty(); });
  }

  wxGUIEventLoop loop;
  framework::WxUserInterface userInterface;
  AnsweringYes answeringYes{userInterface};
  app::CRecentFileList recentFiles{4};
  std::filesystem::path folder;
};

std::unique_ptr<Scene> scene;

bool OpenedAll(app::CDivePlannerDlg& window, int dives) {
  const CDivePlan* first = window.PlanGroup().GetDivePlan(0);
  return window.GetTabCount() == dives && first != nullptr && first->IsCalculationCompleted();
}

// Closes the window of a timed open, untimed; false, with the run marked failed, when the plan
// had not opened and calculated.
bool CloseOpened(benchmark::State& state, app::CDivePlannerDlg* window, bool opened) {
  state.PauseTiming();
  Scene::Close(window);
  state.ResumeTiming();
  if (!opened) state.SkipWithError("the plan did not open and calculate");
  return opened;
}

// File > Open of the plan in a new main window, timed from the open to the window ready.
void TimeOpenFromFileMenu(benchmark::State& state, const std::string& path, int dives) {
  for (auto _ : state) {
    state.PauseTiming();
    app::CDivePlannerDlg* window = scene->MakeMainWindow();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    window->OpenPlanFile(path);
    const bool ready = RunLoopUntilIdle();
    state.SetIterationTime(SecondsSince(start));
    if (!CloseOpened(state, window, ready && OpenedAll(*window, dives))) break;
  }
}

void OpenThirtyDivesFromFileMenu(benchmark::State& state) {
  TimeOpenFromFileMenu(state, scene->ThirtyDives(), kThirtyDives);
}

void OpenDayOfOneSecondPoints(benchmark::State& state) { TimeOpenFromFileMenu(state, scene->DayOfSeconds(), 1); }

void StartWithThirtyDivesOnCommandLine(benchmark::State& state) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    app::CDivePlannerDlg* window = scene->MakeMainWindow(scene->ThirtyDives());
    state.SetIterationTime(SecondsSince(start));
    if (!CloseOpened(state, window, OpenedAll(*window, kThirtyDives))) break;
  }
}

void CloseThirtyDives(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    app::CDivePlannerDlg* window = scene->MakeMainWindow(scene->ThirtyDives(), false);
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    const bool closed = Scene::Close(window);
    state.SetIterationTime(SecondsSince(start));
    if (!closed) {
      state.SkipWithError("the window did not close");
      break;
    }
  }
}

}  // namespace

BENCHMARK(OpenThirtyDivesFromFileMenu)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartWithThirtyDivesOnCommandLine)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CloseThirtyDives)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenDayOfOneSecondPoints)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return RunBenchmarksWithToolkit(
      argc, argv,
      [] {
        ProgramResources();
        scene = std::make_unique<Scene>();
      },
      [] { scene.reset(); });
}
