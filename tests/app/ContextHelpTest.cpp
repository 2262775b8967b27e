// Context help in the real program: Shift+F1 in a field of the dive page and of the Preferences,
// and Help -> What's This?, enter the mode; the next click shows the help of the control under
// the pointer, or only ends the mode, as a key does; the program then takes clicks, keys and
// events as before.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <wx/uiaction.h>

#include "app/DiveSettingsSheet.h"
#include "app/DivePlannerDlg.h"
#include "app/Preferences.h"
#include "app/TabDivePlan.h"
#include "controls/HelpPopup.h"
#include "framework/TemplateWindows.h"
#include "resources/resource.h"
#include "tests/app/ProgramRun.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TempFolders.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The id must name a control of the first dive page, because the result of FindWindow is
// dereferenced without a check.
wxWindow& DiveField(int id) { return *MainWindow()->DivePage(0)->FindWindow(id); }

// Compares window identity against the toolkit's focus, so a child inside the given window does
// not count. The gas-box steps use FocusWithin for that case instead.
bool Focused(wxWindow& window) { return wxWindow::FindFocus() == &window; }

// The mode is on over a window while that window holds the mouse.
bool InContextHelpOver(wxWindow& window) { return wxWindow::GetCapture() == &window; }

// The pop-up's text is compared with the help text decoded from UTF-8, so a non-ASCII character,
// such as the dash in kGfLowHelp, must match exactly. A missing pop-up gives false rather than a
// null dereference.
bool PopupShows(const char* text) {
  return controls::HelpPopup::Current() != nullptr && controls::HelpPopup::Current()->Text() == wxString::FromUTF8(text);
}

// Shift+F1 goes to whichever control holds the focus, so each use follows a step that checks the
// focus.
void PressShiftF1() { PressKey(WXK_F1, wxMOD_SHIFT); }

// A condition met once the help pop-up is on the screen and drawn.
ProgramRun::Condition PopupDrawn() {
  // The window is asked for again on each check, because the pop-up does not exist until the help
  // click and is replaced or cleared afterwards.
  return Drawn([]() -> wxWindow* { return controls::HelpPopup::Current(); });
}

// What the screen shows over the window, the help pop-up included, as build/<name>.png.
void SaveScreenOver(wxWindow& window, const std::string& name) {
  // The PNG handler is added only if none is registered, so repeated saves in one run do not stack
  // duplicate handlers.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  // A failed save is a non-fatal expectation, so the test goes on to its later steps.
  EXPECT_TRUE(CaptureWindow(window).SaveFile(GUI_ARTEFACT_DIR "/" + name + ".png", wxBITMAP_TYPE_PNG));
}

// Asks the event loop for a turn and times the answer.
class LoopProbe {
 public:
  // Each Ask replaces the shared answer slot. A CallAfter still pending from an earlier Ask then
  // writes into the old slot and cannot mark this one as answered.
  void Ask(wxWindow& window) {
    asked_ = Clock::now();
    answered_ = std::make_shared<Clock::time_point>();
    // The lambda holds its own copy of the shared pointer, so the slot stays alive until the
    // queued call runs, whatever happens to the probe.
    window.CallAfter([answered = answered_] { *answered = Clock::now(); });
  }
  // A default time_point means the queued call has not run yet. The constructor's fresh slot makes
  // this false before any Ask, instead of dereferencing null.
  bool Answered() const { return *answered_ != Clock::time_point{}; }
  // This is only meaningful once Answered() is true; before that the subtraction uses the zero
  // time_point.
  Clock::duration Delay() const { return *answered_ - asked_; }

 private:
  Clock::time_point asked_;
  // The initial slot lets Answered() be called before the first Ask.
  std::shared_ptr<Clock::time_point> answered_ = std::make_shared<Clock::time_point>();
};

const char* const kGfLowHelp = "Factor to use at deepest stop – This controls the rate of ascent";
const char* const kGasListHelp = "Gases available for bailout";

}  // namespace

// The pop-up closes on one click elsewhere, the mode ends on a label without help, and Escape ends
// the mode without closing the program. Each end is followed by a check that later input still
// arrives.
TEST(ContextHelp, ShiftF1InADiveFieldAndWhatsThisShowTheHelpOfTheControlClickedOrEndWithAClickElsewhereOrAKey) {
  TempFolders folders;
  ProgramRun run;
  LoopProbe probe;
  // Each step names the condition that is awaited and the action taken once it holds. The whole
  // chain runs inside the program started by run.Run below.
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen,
            [] { ClickOn(&DiveField(IDC_DS_SURFACE_PRESSURE)); })
      .Then("Surface Pressure focused", [] { return Focused(DiveField(IDC_DS_SURFACE_PRESSURE)); },
            PressShiftF1)
      .Then("the context-help mode", [] { return InContextHelpOver(*MainWindow()); },
            [] { ClickOn(&DiveField(IDC_DS_GF_LOW)); })
      .Then("the help of Gradient Factor Low", [] { return PopupShows(kGfLowHelp); }, [] {
        // Released capture shows the mode lasted for exactly one click.
        EXPECT_EQ(wxWindow::GetCapture(), nullptr) << "the mode goes on after its click";
        // The focus stays in the field where Shift+F1 was pressed. Neither the clicked field nor
        // the pop-up keeps it.
        EXPECT_TRUE(Focused(DiveField(IDC_DS_SURFACE_PRESSURE))) << "the help click or the pop-up took the focus";
      })
      .Then("the pop-up drawn", PopupDrawn(), [] {
        // The screen is saved while the pop-up is still shown, before the closing click.
        SaveScreenOver(*MainWindow(), "context-help-dive-page");
        // A click elsewhere closes the pop-up.
        ClickOn(&DiveField(IDC_DS_GF_LOW_LABEL));
      })
      .Then("the pop-up closed", [] { return controls::HelpPopup::Current() == nullptr; },
            [] { ClickOn(&DiveField(IDC_DEPTH_EDIT)); })
      .Then("Depth focused", [] { return Focused(DiveField(IDC_DEPTH_EDIT)); }, PressShiftF1)
      .Then("the mode again", [] { return InContextHelpOver(*MainWindow()); },
            [] { ClickOn(&DiveField(IDC_DS_GF_LOW_LABEL)); })  // a label has no help
      .Then("the mode ended", [] { return wxWindow::GetCapture() == nullptr; }, [] {
        // The label click ended the mode, yet no pop-up opened, because the label has no help of
        // its own.
        EXPECT_EQ(controls::HelpPopup::Current(), nullptr);
        // This click must reach the field normally, which shows the ended mode no longer swallows
        // clicks.
        ClickOn(&DiveField(IDC_DS_GF_LOW));
      })
      .Then("the next click reaching Gradient Factor Low", [] { return Focused(DiveField(IDC_DS_GF_LOW)); },
            [] { RunCommand(ID_HELP_WHATS_THIS); })
      .Then("the mode of What's This?", [] { return InContextHelpOver(*MainWindow()); },
            [] { ClickOn(&DiveField(IDC_DS_SURFACE_PRESSURE)); })
      .Then("the help of Surface Pressure",
            [] { return PopupShows("Adjust to ambient surface pressure for altitude diving"); }, [&] {
              EXPECT_EQ(wxWindow::GetCapture(), nullptr);
              controls::HelpPopup::Current()->Close();
              // The probe checks that the event loop still turns after the pop-up closes. Its
              // answer must come within a second.
              probe.Ask(*MainWindow());
            })
      .Then("the event loop's answer", [&] { return probe.Answered(); }, [&] {
        EXPECT_LT(probe.Delay(), 1s);
        // The focus is now in Gradient Factor Low, from the click before What's This?.
        PressShiftF1();
      })
      .Then("the mode from Shift+F1 again", [] { return InContextHelpOver(*MainWindow()); },
            [] { PressKey(WXK_ESCAPE); })
      .Then("the mode ended by the key", [] { return wxWindow::GetCapture() == nullptr; }, [] {})
      .Then("a while after Escape", Waited(300ms), [] {
        // Escape must be used up by the mode. If it went on, the main window would be gone 300 ms
        // later.
        ASSERT_TRUE(MainWindowOnScreen()) << "the Escape that ended the mode went on to Exit";
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  // The chain of steps runs inside this run; the program must exit with 0 after the final Close.
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}

// The second click on the set point, after the pop-up closes, must focus the field.
TEST(ContextHelp, ShiftF1InAPreferencesFieldShowsTheHelpOfTheFieldClickedAndTheNextClickReachesIt) {
  TempFolders folders;
  ProgramRun run;
  LoopProbe probe;
  // Stays null until the Drawn condition finds the shown Preferences. The field lambda
  // dereferences it, so it is used only in later steps.
  app::CPreferences* dialog = nullptr;
  // The set point is clicked twice, in the mode and after it: the second click comes past the
  // double-click time, so that it is a click of its own.
  Clock::time_point helpClickedAt;
  auto field = [&dialog](int id) -> wxWindow& { return *dialog->FindWindow(id); };
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [] { RunCommandLater(ID_TOOLS_PREFERENCES); })
      .Then("the Preferences drawn", Drawn([&] { return dialog = FindShown<app::CPreferences>(); }),
            [&] { ClickOn(&field(IDC_PG_DIVER_NAME)); })
      .Then("Diver Name focused", [&] { return Focused(field(IDC_PG_DIVER_NAME)); }, PressShiftF1)
      .Then("the context-help mode", [&] { return InContextHelpOver(*dialog); },
            [&] {
              // The time is taken before the click, so the gap checked later is measured from no
              // later than the click itself.
              helpClickedAt = Clock::now();
              ClickOn(&field(IDC_PG_SET_POINT));
            })
      .Then("the help of the PPO2 set point",
            [] { return PopupShows("Set the default profile entry PPO2 when using CC mode"); }, [&] {
              EXPECT_EQ(wxWindow::GetCapture(), nullptr);
              // The focus stays in Diver Name, where the mode began.
              EXPECT_TRUE(Focused(field(IDC_PG_DIVER_NAME)));
            })
      .Then("the pop-up drawn", PopupDrawn(), [&] {
        SaveScreenOver(*dialog, "context-help-preferences");
        controls::HelpPopup::Current()->Close();
      })
      .Then("the pop-up closed, past the double-click time",
            [&] {
              // Both must hold: the pop-up is gone, and over double-click time plus a 50 ms margin
              // has passed. The next set-point click is then not paired with the help click.
              return controls::HelpPopup::Current() == nullptr &&
                     Clock::now() - helpClickedAt > DoubleClickTime() + 50ms;
            },
            [&] { ClickOn(&field(IDC_PG_SET_POINT)); })
      .Then("the next click reaching the set point", [&] { return Focused(field(IDC_PG_SET_POINT)); },
            [&] { probe.Ask(*dialog); })
      .Then("the event loop's answer", [&] { return probe.Answered(); }, [&] {
        EXPECT_LT(probe.Delay(), 1s);
        // The next step waits until the dialog has ended before the main window closes.
        ClickOn(dialog->FindWindow(framework::kIdCancel));
      })
      .Then("the Preferences closed", DialogEnded<app::CPreferences>, [] {
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}

// The lists of bailout gases are drawn by the toolkit in an inner window of the list, which the
// click in the mode finds; the help is the list's own.
TEST(ContextHelp, WhatsThisAndAClickOnTheDivePagesBailoutGasListShowTheListsHelp) {
  TempFolders folders;
  ProgramRun run;
  // Looks the sheet up anew at each call instead of keeping a pointer.
  auto settings = [] { return MainWindow()->DivePage(0)->SettingsSheet(); };
  // Planning the first dive with bailout from the gas list makes the third settings page appear,
  // which the next condition waits for.
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [] { PlanFirstDiveBailingOutFromTheGasList(); })
      .Then("the Bailout Gas List tab", [settings] { return settings()->Sheet().GetPageCount() == 3; },
            [settings] { settings()->ShowPage(app::DiveSettingsSheet::kBailoutGasListPage); })
      .Then("the gas list drawn", Drawn([] { return &DiveField(IDC_GL_LIST); }),
            [] { ClickOn(&DiveField(IDC_GL_GAS)); })
      .Then("the gas box focused", [] { return FocusWithin(DiveField(IDC_GL_GAS)); },
            [] { RunCommand(ID_HELP_WHATS_THIS); })
      .Then("the context-help mode", [] { return InContextHelpOver(*MainWindow()); },
            [] { ClickOn(&DiveField(IDC_GL_LIST)); })
      .Then("the help of the gas list", [] { return PopupShows(kGasListHelp); },
            [] { EXPECT_EQ(wxWindow::GetCapture(), nullptr) << "the mode goes on after its click"; })
      .Then("the pop-up drawn", PopupDrawn(), [] {
        SaveScreenOver(*MainWindow(), "context-help-bailout-gas-list");
        controls::HelpPopup::Current()->Close();
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}

TEST(ContextHelp, ShiftF1AndAClickOnThePreferencesBailoutGasListShowTheListsHelp) {
  TempFolders folders;
  ProgramRun run;
  app::CPreferences* dialog = nullptr;
  // SetActivePage counts from 0, so 4 is the fifth page listed.
  constexpr std::size_t kGasListPage = 4;  // General, Dive Plan, Dive, Bailout, Bailout Gas List
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [] { RunCommandLater(ID_TOOLS_PREFERENCES); })
      .Then("the Preferences drawn", Drawn([&] { return dialog = FindShown<app::CPreferences>(); }),
            [&] { dialog->Sheet()->SetActivePage(kGasListPage); })
      .Then("the gas list drawn", Drawn([&] { return dialog->FindWindow(IDC_PL_LIST); }),
            [&] { ClickOn(dialog->FindWindow(IDC_PL_GAS)); })
      .Then("the gas box focused", [&] { return FocusWithin(*dialog->FindWindow(IDC_PL_GAS)); }, PressShiftF1)
      .Then("the context-help mode", [&] { return InContextHelpOver(*dialog); },
            [&] { ClickOn(dialog->FindWindow(IDC_PL_LIST)); })
      .Then("the help of the gas list", [] { return PopupShows(kGasListHelp); },
            [] { EXPECT_EQ(wxWindow::GetCapture(), nullptr); })
      .Then("the pop-up drawn", PopupDrawn(), [&] {
        // The screen is saved before the pop-up is closed, so the picture includes it.
        SaveScreenOver(*dialog, "context-help-preferences-gas-list");
        controls::HelpPopup::Current()->Close();
      })
      .Then("the pop-up closed", [] { return controls::HelpPopup::Current() == nullptr; },
            [&] { ClickOn(dialog->FindWindow(framework::kIdCancel)); })
      .Then("the Preferences closed", DialogEnded<app::CPreferences>, [] {
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}
