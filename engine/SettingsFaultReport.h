#pragma once
// Tells the program's log of every fault of the settings store, and the user of the first
// settings write that failed in this run of the program: the values stay in memory, and later
// failures would only repeat the same news.
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Registry.h"

class CSettingsFaultReport {
 public:
  void Report(const platform::RegistryFault& fault);

 private:
  std::atomic<bool> userTold_{false};
};

// The store's file as every message names it: its whole path, so that the diver finds its folder.
std::string SettingsFileAsShown(const std::filesystem::path& file);

// Makes the settings store report its faults to report (not owned; nullptr: to nobody).
void InstallSettingsFaultReport(CSettingsFaultReport* report);

// At start: tells the user, naming the store's file and the first of its lines that cannot be
// read (RegistryStore::RefusedLines), that the defaults are used for what they held. Nothing
// when there are none.
void TellUnreadableSettings(const std::filesystem::path& file, const std::vector<std::string>& refused);
