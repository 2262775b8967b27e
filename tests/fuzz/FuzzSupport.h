#pragma once
// What every fuzz harness needs: a way to stop on a broken promise and a scratch folder.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fuzzsupport {

// Stops the process so that the fuzzer keeps the input as a finding.
inline void Require(bool promise) {
  if (!promise) __builtin_trap();
}

// One folder per process, in memory where the system offers it (every save is flushed), removed
// when the process ends.
inline const std::filesystem::path& ScratchFolder() {
  namespace fs = std::filesystem;
  struct Folder {
    Folder() {
      const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
      path = base / ("velmar-file-fuzz-" + std::to_string(::getpid()));
      fs::create_directories(path);
    }
    ~Folder() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
    fs::path path;
  };
  static const Folder folder;
  return folder.path;
}

}  // namespace fuzzsupport
