#pragma once
// A second process that takes the exclusive flock of a file, as another running copy of the
// program does, and holds it until it is released or its hold time has passed.
#include <sys/types.h>

#include <chrono>
#include <filesystem>

class LockHolder {
 public:
  // Returns once the other process holds the lock (Holding() then says so).
  explicit LockHolder(const std::filesystem::path& lockFile,
                      std::chrono::milliseconds holdTime = std::chrono::hours(1));
  ~LockHolder();  // releases the lock
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool Holding() const { return process_ > 0; }
  // Ends the process, which lets the lock go.
  void Release();
  // Waits until the process has let the lock go by itself after its hold time; true when it
  // held the lock all along and ended well.
  bool EndedByItself();

 private:
  pid_t process_ = -1;
};
