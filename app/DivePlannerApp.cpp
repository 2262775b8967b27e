/*
 * Runs the dive planner. The command line is read first: help, version and usage errors are
 * answered on the console without starting the toolkit, and only a run installs the application
 * object and enters the wx main loop. OnInit prepares the toolkit, the accelerator table, the
 * debug log and the settings warnings, then shows the disclaimer. Declining it leaves agreed_
 * false, so OnRun returns 0 without a main loop. Otherwise it builds and shows the main window.
 * FilterEvent then sees every event first and turns key presses in that window into menu commands
 * or button mnemonics.
 */
#include "app/DivePlannerApp.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/LiabilityRichEdit.h"
#include "app/SplashWnd.h"
#include "app/core/StoredSettingsCheck.h"
#include "controls/ButtonMnemonics.h"
#include "engine/SettingsFaultReport.h"
#include "engine/support/DebugLog.h"
#include "engine/support/VersionInfo.h"
#include "framework/MenuBuilder.h"
#include "framework/Toolkit.h"
#include "platform/ResourceModule.h"
#include "platform/UserFolders.h"
#include "platform/WholeFiles.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace app {
namespace {

std::string ProductVersion() {
  CVersionInfo version;
  version.LoadOwnModule();
  return version.GetProductVersion();
}

// Converts the accelerator's flags into wx modifier bits so they can be compared for equality with
// wxKeyEvent::GetModifiers. For example, Ctrl+Shift gives wxMOD_CONTROL|wxMOD_SHIFT, so a
// Ctrl-only entry does not match a key pressed with Ctrl+Shift.
int ModifiersOf(const wxAcceleratorEntry& entry) {
  int modifiers = wxMOD_NONE;
  if (entry.GetFlags() & wxACCEL_CTRL) modifiers |= wxMOD_CONTROL;
  if (entry.GetFlags() & wxACCEL_SHIFT) modifiers |= wxMOD_SHIFT;
  if (entry.GetFlags() & wxACCEL_ALT) modifiers |= wxMOD_ALT;
  return modifiers;
}

}  // namespace

CDivePlannerApp::CDivePlannerApp(CommandLine commandLine) : commandLine_(std::move(commandLine)) {
  // The name of the desktop entry's StartupWMClass.
  framework::NameProgram(*this, "VelmarTessaline");
}

bool CDivePlannerApp::OnInit() {
  framework::PrepareToolkit();
  userInterface_ = std::make_unique<framework::WxUserInterface>();
  keys_ = std::make_unique<framework::KeysOnActiveWindow>();
  // Always the program's own table, whatever language is chosen later.
  ProgramResources();
  if (const std::vector<platform::Accelerator>* table = platform::ProgramResourceModule()->Accelerators(IDR_ACCELERATORS)) {
    accelerators_ = framework::AcceleratorEntries(*table);
  }
  // The profile (placements, recent files) lives under Software\Velmar\VelmarTessaline.
  CDebugLog& log = TheDebugLog();
  log.Open("Velmar\\Velmar Tessaline", "Velmar_Tessaline");  // the program goes on without a log
  log.SetTimeStamps(true);
  log.SetEnabled(true);
  log.Log("Velmar Tessaline Startup");
  static CSettingsFaultReport settingsFaults;  // one for the run: its user is told once
  InstallSettingsFaultReport(&settingsFaults);
  platform::SetFileWarningReport([](const std::string& warning) { TheDebugLog().LogText("Warning: " + warning); });

  // Read before anything is written: a write keeps the damaged file aside and drops these lines.
  const std::vector<std::string> unreadableSettings = platform::Registry().RefusedLines();
  if (!AgreedToDisclaimer()) return true;  // OnRun ends the program at once
  agreed_ = true;
  CSplashWnd::SetEnabled(commandLine_.showSplash);
  recentFiles_.ReadList();
  const std::string productVersion = ProductVersion();
  log.Log("Program Version %s", CVersionInfo::DottedVersion(productVersion).c_str());

  // The frame is owned by the toolkit once created. mainWindow_ is a wxWeakRef, so it reads
  // nullptr after the frame is destroyed.
  auto* window = new CDivePlannerDlg(productVersion, recentFiles_);
  mainWindow_ = window;
  userInterface_->FollowMainWindow(*window);
  window->SetAutoOpen(commandLine_.planFile);
  {
    const framework::WindowBeingBuilt building(*window);
    window->OnInitDialog();
  }
  // OnInitDialog's result is not checked; a missing native window is the test instead. Returning
  // false from OnInit makes wxWidgets exit without running the main loop.
  if (window->GetHandle() == nullptr) {
    delete window;
    std::fputs("VelmarTessaline: the main window could not be made\n", stderr);
    return false;
  }
  window->Show();
  TellUnreadableSettings(platform::Registry().File(), unreadableSettings);
  TellStoredSettingsOutOfRange(DisplayUnits());
  return true;
}

bool CDivePlannerApp::AgreedToDisclaimer() {
  CLiabilityRichEdit disclaimer(nullptr);
  return disclaimer.ShowModal() == framework::kIdOk;
}

int CDivePlannerApp::OnRun() {
  if (!agreed_) return 0;
  // The main loop; it returns once the last top-level window has closed.
  const int status = wxApp::OnRun();
  TheDebugLog().Log("Velmar Tessaline Shutdown");
  return status;
}

int CDivePlannerApp::OnExit() {
  // Released in the reverse of their creation order in OnInit, before the base class tears down
  // the toolkit.
  keys_.reset();
  userInterface_.reset();
  return wxApp::OnExit();
}

int CDivePlannerApp::FilterEvent(wxEvent& event) {
  // The splash may swallow any event. Of the rest, only char-hook key events are looked at;
  // Event_Skip lets normal processing go on.
  if (CSplashWnd::FilterInput(event)) return Event_Processed;
  if (event.GetEventType() != wxEVT_CHAR_HOOK) return Event_Skip;
  const auto& key = static_cast<wxKeyEvent&>(event);
  if (TranslateAccelerator(key) || controls::PressButtonByMnemonic(key)) return Event_Processed;
  return Event_Skip;
}

bool CDivePlannerApp::TranslateAccelerator(const wxKeyEvent& event) {
  CDivePlannerDlg* window = mainWindow_.get();
  auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
  // A key pressed in another top-level window, such as a dialog, is never an accelerator here.
  if (window == nullptr || source == nullptr || wxGetTopLevelParent(source) != window) return false;
  for (const wxAcceleratorEntry& entry : accelerators_) {
    // Only the first entry whose key code and modifiers both match is used.
    if (entry.GetKeyCode() != event.GetKeyCode() || ModifiersOf(entry) != event.GetModifiers()) continue;
    if (window->IsCommandEnabled(framework::ResourceCommandId(entry.GetCommand()))) {
      wxCommandEvent command(wxEVT_MENU, entry.GetCommand());
      command.SetEventObject(window);
      window->ProcessWindowEvent(command);
    }
    return true;
  }
  return false;
}

int RunVelmarTessaline(int argc, char** argv) {
  // This name is used in the help, version and error texts; the fixed name covers argc of 0.
  const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "VelmarTessaline";
  // argv[0] is dropped; std::min guards argc of 0, which gives an empty list.
  CommandLine line = ParseCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  switch (line.action) {
    case CommandLine::Action::ShowHelp:
      std::fputs(UsageText(program).c_str(), stdout);
      return 0;
    case CommandLine::Action::ShowVersion: {
      // The version path never reaches OnInit, so the program's resources are prepared here before
      // the version is read.
      ProgramResources();
      CVersionInfo version;
      version.LoadOwnModule();
      std::fputs(VersionText(program, CVersionInfo::DottedVersion(version.GetProductVersion()),
                             version.GetValue("LegalCopyright")).c_str(), stdout);
      return 0;
    }
    case CommandLine::Action::Fail:
      std::fputs(UsageErrorText(program, line.error).c_str(), stderr);
      return kUsageExitStatus;
    case CommandLine::Action::Run: break;
  }
  platform::AnchorUserFolders();  // before the toolkit and the browser engine read them
  // wxEntry uses the instance set here instead of creating its own.
  wxApp::SetInstance(new CDivePlannerApp(std::move(line)));
  return wxEntry(argc, argv);
}

}  // namespace app
