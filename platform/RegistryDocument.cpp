/*
 * Holds a registry-export text as a list of keys, each with its values in file order, plus two
 * hash indexes: one maps a case-folded key path to its position in keys_, the other maps a key
 * position and case-folded value name to the value's position in that key. Parse checks the
 * header, then sends each line to FindOrAddKey, or to ParseValueLine and SetIn. Serialize writes
 * the keys and values back in the same order. Find, Set and Remove add the root through
 * UserKeyPath and keep both indexes in step with the vectors they point into.
 */
#include "platform/RegistryDocument.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

constexpr std::string_view kRootPrefix = "HKEY_CURRENT_USER\\";
constexpr std::string_view kHeader4 = "REGEDIT4";
constexpr std::string_view kHeader5 = "Windows Registry Editor Version 5.00";

// Dropping a trailing '\r' lets lines of a CRLF file compare equal to the headers.
std::string_view TrimLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  return line;
}

// Reads a quoted string starting at text[0] == '"'; on success sets `end` past the closing quote.
bool ReadQuoted(std::string_view text, std::string& out, std::size_t& end) {
  if (text.empty() || text[0] != '"') return false;
  out.clear();
  for (std::size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      end = i + 1;
      return true;
    }
    // A backslash takes the next character. The five known escapes are decoded and any other pair
    // is kept as both characters, so "a\q" reads as a\q. A backslash as the last character leaves
    // the string unclosed.
    if (c == '\\') {
      if (++i >= text.size()) return false;
      switch (text[i]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case '0': out += '\0'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        default: out += '\\'; out += text[i]; break;
      }
      continue;
    }
    out += c;
  }
  return false;
}

// Undoes ReadQuoted for backslash, quote, newline, carriage return and NUL, so each of these reads
// back as itself; every other byte is copied unchanged.
std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\0': out += "\\0"; break;  // the file stays plain text
      default: out += c; break;
    }
  }
  out += '"';
  return out;
}

// Always eight hex digits: fewer are what is left of a value cut short.
bool ParseDword(std::string_view digits, std::uint32_t& value) {
  // "000000ff" gives 255, while "ff" or nine digits fail.
  if (digits.size() != 8) return false;
  value = 0;
  for (char c : digits) {
    int nibble;
    if (c >= '0' && c <= '9') nibble = c - '0';
    else if (c >= 'a' && c <= 'f') nibble = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') nibble = c - 'A' + 10;
    else return false;
    value = value << 4 | static_cast<std::uint32_t>(nibble);
  }
  return true;
}

// A value line is "name"=data with nothing between the closing quote and '='. The data is either a
// quoted string that must end the line, dword: with eight hex digits, or anything starting with
// hex, which is kept verbatim as Other and written back unchanged.
bool ParseValueLine(std::string_view line, RegistryValue& value) {
  std::size_t end = 0;
  if (!ReadQuoted(line, value.name, end)) return false;
  if (end >= line.size() || line[end] != '=') return false;
  std::string_view data = line.substr(end + 1);
  if (!data.empty() && data[0] == '"') {
    std::size_t dataEnd = 0;
    if (!ReadQuoted(data, value.text, dataEnd) || dataEnd != data.size()) return false;
    value.type = RegistryValue::Type::String;
    return true;
  }
  constexpr std::string_view kDword = "dword:";
  if (data.substr(0, kDword.size()) == kDword) {
    value.type = RegistryValue::Type::Dword;
    return ParseDword(data.substr(kDword.size()), value.dword);
  }
  constexpr std::string_view kHex = "hex";
  if (data.substr(0, kHex.size()) == kHex) {
    value.type = RegistryValue::Type::Other;
    value.text = std::string(data);
    return true;
  }
  return false;
}

// Find, Set and Remove all pass through here, so they reach only keys under HKEY_CURRENT_USER:
// "Software\\App" becomes "HKEY_CURRENT_USER\\Software\\App".
std::string UserKeyPath(std::string_view keyPath) {
  std::string fullPath(kRootPrefix);
  fullPath += keyPath;
  return fullPath;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), LowerAscii);
  return folded;
}

RegistryDocument RegistryDocument::Parse(std::string_view text) {
  RegistryDocument document;
  // Empty text gives an empty document that is not marked damaged, unlike non-empty text with no
  // header.
  if (text.empty()) return document;
  // A UTF-8 byte-order mark may precede the header.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  bool headerSeen = false;
  std::size_t current = kNone;
  while (!text.empty()) {
    std::size_t newline = text.find('\n');
    std::string_view line = TrimLineEnd(text.substr(0, newline));
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    if (line.empty() || line[0] == ';') continue;
    if (!headerSeen) {
      // The first line that is not blank or a comment must be one of the two headers; otherwise
      // the document is refused as a whole and has no keys.
      if (line != kHeader4 && line != kHeader5) {
        document.Refuse(line);
        return document;
      }
      headerSeen = true;
      continue;
    }
    if (line.front() == '[') {
      // "[]" and a '[' line without ']' are refused. Clearing current makes the values under it
      // refused too, until the next good key line.
      if (line.back() != ']' || line.size() < 3) {
        document.Refuse(line);
        current = kNone;
        continue;
      }
      current = document.FindOrAddKey(line.substr(1, line.size() - 2));
      continue;
    }
    if (line.front() == '@') continue;  // unnamed default values are not used
    RegistryValue value;
    // A value line before any key, or after a refused key, is refused.
    if (!ParseValueLine(line, value) || current == kNone) {
      document.Refuse(line);
      continue;
    }
    document.SetIn(current, std::move(value));
  }
  // Reached when the text held only blank and comment lines.
  if (!headerSeen) document.damaged_ = true;
  return document;
}

void RegistryDocument::Refuse(std::string_view line) {
  damaged_ = true;
  // Every refusal marks damage, but only the first kMaxRefusedLinesKept lines are stored, so a
  // badly broken file cannot grow the list without bound.
  if (refusedLines_.size() < kMaxRefusedLinesKept) refusedLines_.emplace_back(line);
}

std::string RegistryDocument::Serialize() const {
  // The REGEDIT4 header is written whatever header was read, with CRLF line ends and a blank line
  // before each key. Keys left with no values are still written.
  std::string out = "REGEDIT4\r\n";
  char dword[32];
  for (const RegistryKey& key : keys_) {
    out += "\r\n[";
    out += key.path;
    out += "]\r\n";
    for (const RegistryValue& value : key.values) {
      out += Quote(value.name);
      out += '=';
      switch (value.type) {
        case RegistryValue::Type::Dword:
          // Eight lowercase hex digits, the form ParseDword reads back: 255 becomes
          // dword:000000ff.
          std::snprintf(dword, sizeof dword, "dword:%08x", value.dword);
          out += dword;
          break;
        case RegistryValue::Type::String: out += Quote(value.text); break;
        case RegistryValue::Type::Other: out += value.text; break;
      }
      out += "\r\n";
    }
  }
  return out;
}

std::size_t RegistryDocument::ValueSlotHash::operator()(const ValueSlot& slot) const {
  return std::hash<std::string>{}(slot.foldedName) ^ std::hash<std::size_t>{}(slot.key) * 31;
}

std::size_t RegistryDocument::FindKey(std::string_view fullPath) const {
  const auto found = keyPositions_.find(FoldCase(fullPath));
  return found == keyPositions_.end() ? kNone : found->second;
}

std::size_t RegistryDocument::FindOrAddKey(std::string_view fullPath) {
  // try_emplace stores keys_.size(), which is exactly the index push_back gives the new key. For a
  // path already present in any case, it returns the old position and the first spelling stays.
  const auto [found, added] = keyPositions_.try_emplace(FoldCase(fullPath), keys_.size());
  if (added) keys_.push_back(RegistryKey{std::string(fullPath), {}});
  return found->second;
}

const RegistryValue* RegistryDocument::Find(std::string_view keyPath, std::string_view valueName) const {
  const std::size_t key = FindKey(UserKeyPath(keyPath));
  if (key == kNone) return nullptr;
  const auto found = valuePositions_.find(ValueSlot{key, FoldCase(valueName)});
  // The pointer points into the key's values vector, so a later Set that adds to that key, or a
  // Remove on it, can move the value.
  return found == valuePositions_.end() ? nullptr : &keys_[key].values[found->second];
}

bool RegistryDocument::Set(std::string_view keyPath, RegistryValue value) {
  return SetIn(FindOrAddKey(UserKeyPath(keyPath)), std::move(value));
}

bool RegistryDocument::SetIn(std::size_t key, RegistryValue value) {
  std::vector<RegistryValue>& values = keys_[key].values;
  const auto [found, added] = valuePositions_.try_emplace(ValueSlot{key, FoldCase(value.name)}, values.size());
  if (added) {
    values.push_back(std::move(value));
    return true;
  }
  RegistryValue& existing = values[found->second];
  // Every field is compared, so a new spelling of the name alone counts as a change.
  const bool changed = existing.name != value.name || existing.type != value.type ||
                       existing.dword != value.dword || existing.text != value.text;
  existing = std::move(value);
  return changed;
}

bool RegistryDocument::Remove(std::string_view keyPath, std::string_view valueName) {
  const std::size_t key = FindKey(UserKeyPath(keyPath));
  if (key == kNone) return false;
  const auto found = valuePositions_.find(ValueSlot{key, FoldCase(valueName)});
  if (found == valuePositions_.end()) return false;
  const std::size_t removed = found->second;
  valuePositions_.erase(found);
  std::vector<RegistryValue>& values = keys_[key].values;
  // Erasing shifts every later value down by one, so their index entries are rewritten: removing b
  // from [a, b, c] moves c from 2 to 1. The key itself stays, even when left empty.
  values.erase(values.begin() + static_cast<std::ptrdiff_t>(removed));
  for (std::size_t position = removed; position < values.size(); ++position) {
    valuePositions_[ValueSlot{key, FoldCase(values[position].name)}] = position;
  }
  return true;
}

}  // namespace platform
