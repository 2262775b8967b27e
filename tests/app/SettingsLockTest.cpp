// The real program while another program holds the settings store's lock all along: the windows
// stand still for one wait of the store in the whole run, and the run goes on with its settings.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/DivePlannerDlg.h"
#include "app/LiabilityRichEdit.h"
#include "platform/Registry.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/LockHolder.h"
#include "tests/support/TempFolders.h"

namespace {

// Counts the openings of a file by any process from now on. The closings are watched as well:
// events that follow one another the same are merged into one.
class OpeningCounter {
 public:
  explicit OpeningCounter(const std::filesystem::path& file) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    watching_ = fd_ >= 0 && ::inotify_add_watch(fd_, file.c_str(), IN_OPEN | IN_CLOSE) >= 0;
  }
  ~OpeningCounter() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpeningCounter(const OpeningCounter&) = delete;
  OpeningCounter& operator=(const OpeningCounter&) = delete;

  bool Watching() const { return watching_; }
  int Count() {
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = ::read(fd_, events, sizeof events)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        count_ += (event->mask & IN_OPEN) != 0;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return count_;
  }

 private:
  int fd_;
  bool watching_ = false;
  int count_ = 0;
};

bool MainWindowHasTheFocus() {
  wxWindow* focus = wxWindow::FindFocus();
  return MainWindowOnScreen() && focus != nullptr && wxGetTopLevelParent(focus) == MainWindow();
}

}  // namespace

TEST(SettingsLock, ALockAnotherProgramHoldsStopsTheWindowsOnceForOneWaitAndEveryFailedWriteIsLogged) {
  using Clock = std::chrono::steady_clock;
  TempFolders folders;
  const std::filesystem::path store = platform::Registry().File();
  const std::filesystem::path lockFile = store.string() + ".lock";
  std::filesystem::create_directories(store.parent_path());
  const LockHolder holder(lockFile);
  ASSERT_TRUE(holder.Holding());
  // Each settings write opens the lock file once.
  OpeningCounter writes(lockFile);
  ASSERT_TRUE(writes.Watching());

  Clock::time_point agreed, shown, escaped;
  int startWrites = 0;
  ProgramRun run;
  run.Answer(wxID_OK);  // the one message that the settings cannot be saved
  run.Then("the disclaimer", Drawn([] { return FindShown<app::CLiabilityRichEdit>(); }), [&] {
       agreed = Clock::now();
       ClickOn(FindShown<app::CLiabilityRichEdit>()->FindWindow(framework::kIdOk));
     })
      .Then("the main window with the focus", MainWindowHasTheFocus, [&] {
        shown = escaped = Clock::now();
        startWrites = writes.Count();
        PressKey(WXK_ESCAPE);
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  const Clock::time_point ended = Clock::now();

  // One wait of the store in the run, and a little time for all the rest, at each end.
  const auto limit = platform::kRegistryLockWaitLimit + std::chrono::seconds(2);
  EXPECT_LT(shown - agreed, limit);
  EXPECT_LT(ended - escaped, limit);
  ASSERT_EQ(run.NativeDialogs().size(), 1u);
  EXPECT_EQ(run.NativeDialogs()[0].rfind("The settings cannot be saved in " + store.string(), 0), 0u);

  const std::vector<std::string> log = DiagnosticLogLines(folders.Data());
  const std::string failure = "Unable to write settings file " + store.string() + " - Another program ";
  const auto linesStarting = [&log](const std::string& start) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  };
  const int attempts = writes.Count();
  EXPECT_GT(startWrites, 0);
  EXPECT_GT(attempts, startWrites);  // as the program ends
  EXPECT_EQ(linesStarting(failure), attempts);
  EXPECT_EQ(linesStarting(failure + "has held the lock " + lockFile.string() + " for 2 s"), 1);

  // Nothing reached the file, yet the run went on with what it set.
  EXPECT_FALSE(std::filesystem::exists(store));
  EXPECT_EQ(platform::Registry().ReadDword("Software\\Velmar\\VelmarTessaline\\Settings\\Dive Plan", "Algorithm"), 1u);
  EXPECT_TRUE(platform::Registry().ReadString("Software\\Velmar\\VelmarTessaline\\ResizableState",
                                              "VelmarTessalineLiabilityWindowPlacement"));
}
