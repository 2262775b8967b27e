#pragma once
// The list of the plan files used last, newest first, kept in the program's profile under
// "Recent File List" as the values "File1", "File2", ... Several running copies share the list:
// each stores only what it changed in it, made to the list as the store holds it then.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace app {

constexpr const char* kRecentFileKey = "Software\\Velmar\\VelmarTessaline\\Recent File List";

class CRecentFileList {
 public:
  explicit CRecentFileList(std::size_t size) : size_(size) {}

  // Reads "File1" on up to the list's size; empty and missing values are skipped.
  void ReadList();
  // Stores the changes made since the list was read or last stored, made to the list as the
  // store holds it now, as "File1" ... with the values of the empty places removed; the entries
  // become that list. A list read with gaps or repeats is stored closed up. Nothing is written
  // when nothing changed.
  void WriteList();
  // Puts the path first; a path already listed moves up, the oldest entry drops off a full list.
  void Add(const std::string& path);
  // Drops the path from the list; the later entries move up.
  void Remove(const std::string& path);

  const std::vector<std::string>& Entries() const { return entries_; }
  std::size_t Size() const { return size_; }

  // The menu text of entry index: "&1 " and the path with its '&' doubled.
  static std::string MenuText(std::size_t index, const std::string& path);

 private:
  struct Change {
    enum class Kind { kAdd, kRemove } kind;
    std::string path;
  };
  static void Apply(const Change& change, std::vector<std::string>& entries, std::size_t size);
  // The paths of the stored values, in order, without gaps and repeats, at most size of them.
  static std::vector<std::string> Listed(const std::vector<std::optional<std::string>>& values, std::size_t size);
  void Make(Change change);

  std::size_t size_;
  std::vector<std::string> entries_;
  std::vector<Change> changes_;  // since the list was read or stored, in order
  bool closeUp_ = false;         // the list was read with gaps or repeats
};

}  // namespace app
