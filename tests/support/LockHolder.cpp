/*
 * Forks a child that takes the file's exclusive flock, writes one byte into a pipe and sleeps out
 * the hold time; the parent keeps the child's pid only after reading that byte. Release kills the
 * child and EndedByItself waits for it; both reap it and set process_ to -1 so later calls return
 * at once.
 */
#include "tests/support/LockHolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

LockHolder::LockHolder(const std::filesystem::path& lockFile, std::chrono::milliseconds holdTime) {
  int ready[2];
  if (::pipe(ready) != 0) return;
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) _exit(1);
    if (::write(ready[1], "x", 1) != 1) _exit(1);
    std::this_thread::sleep_for(holdTime);
    _exit(0);
  }
  ::close(ready[1]);
  char byte = 0;
  // The parent's write end is already closed, so a child that exits before writing gives end of
  // file here rather than a wait.
  const bool held = child > 0 && ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  if (held) {
    process_ = child;
  } else if (child > 0) {
    ::waitpid(child, nullptr, 0);
  }
}

LockHolder::~LockHolder() { Release(); }

void LockHolder::Release() {
  if (process_ <= 0) return;
  ::kill(process_, SIGKILL);
  ::waitpid(process_, nullptr, 0);
  process_ = -1;
}

bool LockHolder::EndedByItself() {
  if (process_ <= 0) return false;
  int status = 0;
  const bool ended = ::waitpid(process_, &status, 0) == process_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  process_ = -1;
  return ended;
}
