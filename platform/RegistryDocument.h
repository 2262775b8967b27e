#pragma once
// The text of a registry-export file as keys holding values, in file order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

struct RegistryValue {
  enum class Type { Dword, String, Other };
  std::string name;
  Type type = Type::String;
  std::uint32_t dword = 0;
  std::string text;  // the string, or for Other the raw text after '=' kept as it was
};

struct RegistryKey {
  std::string path;  // in full, root included: "HKEY_CURRENT_USER\\Software\\..."
  std::vector<RegistryValue> values;
};

class RegistryDocument {
 public:
  // Key paths given to Find, Set and Remove are below HKEY_CURRENT_USER; keys under other roots
  // are kept as they were read. Reads the export text. Lines that cannot be understood mark the document damaged and are
  // dropped; everything readable is kept. Text that is not an export at all gives an empty,
  // damaged document. A key that comes again, in any case, adds to the key where it came first,
  // which keeps its spelling; a value that comes again takes the place of the first, with its
  // own spelling and data.
  static RegistryDocument Parse(std::string_view text);
  std::string Serialize() const;

  bool IsDamaged() const { return damaged_; }
  // The first lines that were refused, as they were read (for the log).
  const std::vector<std::string>& RefusedLines() const { return refusedLines_; }
  const RegistryValue* Find(std::string_view keyPath, std::string_view valueName) const;
  // False when the key held that value already, as it is given.
  bool Set(std::string_view keyPath, RegistryValue value);
  bool Remove(std::string_view keyPath, std::string_view valueName);
  const std::vector<RegistryKey>& Keys() const { return keys_; }

 private:
  // A value of the key at keys_[key], by its case-folded name.
  struct ValueSlot {
    std::size_t key;
    std::string foldedName;
    bool operator==(const ValueSlot&) const = default;
  };
  struct ValueSlotHash {
    std::size_t operator()(const ValueSlot& slot) const;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t FindKey(std::string_view fullPath) const;
  std::size_t FindOrAddKey(std::string_view fullPath);
  bool SetIn(std::size_t key, RegistryValue value);
  void Refuse(std::string_view line);
  static constexpr std::size_t kMaxRefusedLinesKept = 20;
  std::vector<RegistryKey> keys_;
  std::unordered_map<std::string, std::size_t> keyPositions_;  // by case-folded path
  std::unordered_map<ValueSlot, std::size_t, ValueSlotHash> valuePositions_;  // in its key's values
  std::vector<std::string> refusedLines_;
  bool damaged_ = false;
};

// Case is ignored for the ASCII letters alone: the same in every locale, and a byte of a UTF-8
// sequence is never taken for a letter.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string FoldCase(std::string_view text);

}  // namespace platform
