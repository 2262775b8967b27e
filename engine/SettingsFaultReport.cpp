/*
 * Reports faults of the settings store. Damaged lines that were replaced by defaults go only to
 * the debug log, with each refused line. A failed write is logged every time but shown to the user
 * only once per report object. InstallSettingsFaultReport connects an object's Report to the
 * platform store, and TellUnreadableSettings shows the start-up message.
 */
#include "engine/SettingsFaultReport.h"

#include <algorithm>

#include "engine/NumberText.h"
#include "engine/TextRecordFile.h"
#include "engine/support/DebugLog.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

void CSettingsFaultReport::Report(const platform::RegistryFault& fault) {
  const std::string file = fault.file.string();
  if (fault.kind == platform::RegistryFault::Kind::kDamagedLinesKept) {
    TheDebugLog().LogText("Settings file " + file + " holds lines that cannot be read - defaults are used for them " +
                          "and the file as it was is kept in " + fault.detail);
    for (const std::string& line : fault.refusedLines) TheDebugLog().LogText("Settings line refused - " + line);
    return;
  }
  TheDebugLog().LogText("Unable to write settings file " + file + " - " + fault.detail);
  // exchange returns the old value, so only the first failure reaches the user, even when calls
  // come from several threads.
  if (userTold_.exchange(true)) return;
  platform::TellUser(FormatC(ResourceFormat(IDS_MSG_SETTINGS_NOT_SAVED).c_str(), SettingsFileAsShown(fault.file).c_str(),
                             fault.detail.c_str()),
                     platform::mb::kIconExclamation);
}

void TellUnreadableSettings(const std::filesystem::path& file, const std::vector<std::string>& refused) {
  constexpr std::size_t kLinesShown = 5;
  constexpr std::size_t kMaxLineBytes = 80;
  if (refused.empty()) return;
  std::string lines;
  // At most five lines are shown, each cut to 80 bytes, and only the lines shown are logged.
  for (std::size_t i = 0; i < std::min(refused.size(), kLinesShown); ++i) {
    lines += FileTextAsShown(refused[i], kMaxLineBytes) + "\n";
    TheDebugLog().LogText("Settings line refused - " + refused[i]);
  }
  platform::TellUser(FormatC(ResourceFormat(IDS_MSG_SETTINGS_LINES_REFUSED).c_str(), SettingsFileAsShown(file).c_str(),
                             lines.c_str()),
                     platform::mb::kIconExclamation);
}

std::string SettingsFileAsShown(const std::filesystem::path& file) { return file.string(); }

void InstallSettingsFaultReport(CSettingsFaultReport* report) {
  if (report == nullptr) {
    platform::SetRegistryFaultReport(nullptr);
    return;
  }
  // The lambda holds the bare pointer, so the object must outlive its installation or be replaced
  // by installing nullptr.
  platform::SetRegistryFaultReport([report](const platform::RegistryFault& fault) { report->Report(fault); });
}
