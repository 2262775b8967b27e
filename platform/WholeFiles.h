#pragma once
// Files read and written whole: a read that never blocks on a pipe or a device and never takes
// more than a size limit, and a replacement that leaves either the old or the new contents on
// disk, never a mixture or an empty file.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class ReadFileResult {
  kRead,
  kCannotOpen,  // missing, unreadable, a folder, a pipe or a device, or a read error
  kTooLarge,    // a regular file larger than the limit; nothing was read
};

// Reads a regular file whole into contents. On failure contents is empty and error (when
// given) tells why in the system's words.
ReadFileResult ReadRegularFile(const std::filesystem::path& file, std::uint64_t maxBytes, std::string& contents,
                               std::string* error = nullptr);

// Why a file larger than a reader takes was not read, with the reader's limit:
// "Larger than the 16 MiB this program reads: <file>".
std::string TooLargeReason(const std::filesystem::path& file, std::uint64_t maxBytes);

// Why a file was not replaced.
struct ReplaceFailure {
  std::string detail;            // the failed step, the file and the system's reason
  std::filesystem::path folder;  // the folder that was written to, links followed, as an absolute path
  int code = 0;                  // the system's error number
};

// Writes contents to a new temporary file beside target, flushes it to disk and renames it over
// target. A target that is a symbolic link has the file it points to replaced (made when it is
// missing) and stays a link; an existing target keeps its permissions, a new one gets
// newFileMode less the umask. A read-only target (IsReadOnlyFile) and a loop of links are
// refused. False, with the failed step and the system's reason, when the target is refused or
// any write, the flush, the close or the rename failed: target is then untouched and the
// temporary file removed. Once renamed, the new contents are the file's and the save has
// succeeded; a folder that cannot then be opened or flushed (a folder the user may not list,
// a file system without folder flushes) is only reported as a file warning. The temporary files
// that killed saves of the same file left behind, by processes no longer running, are removed
// first.
bool ReplaceFileContents(const std::filesystem::path& target, std::string_view contents, mode_t newFileMode,
                         ReplaceFailure& failure);
// The same, with only the failure's detail in error (when given).
bool ReplaceFileContents(const std::filesystem::path& target, std::string_view contents, mode_t newFileMode = 0666,
                         std::string* error = nullptr);

// True when the file target names (through any links) exists and may not be written: this user
// lacks write permission, or nobody has it. The second holds even for the administrator, who
// may write anything, so that a file the user made read-only is never replaced.
bool IsReadOnlyFile(const std::filesystem::path& target);

// Makes file, which must not exist, with exactly contents, flushed to disk and read back to check
// it, then flushes its folder. False, with the failed step and the reason in error, when any step
// before the folder's flush failed; a file made in part is removed. A folder that cannot be
// flushed is reported as a file warning and the file is kept. errno tells EEXIST from other
// failures.
bool WriteNewFile(const std::filesystem::path& file, std::string_view contents, mode_t mode,
                  std::string* error = nullptr);

// Where the whole-file writes report what did not fail them but may leave a written file off
// the disk after a crash: the text names the step, the file and the system's reason. Without a
// report installed the warnings go unreported.
using FileWarningReport = std::function<void(const std::string& warning)>;
void SetFileWarningReport(FileWarningReport report);

}  // namespace platform
