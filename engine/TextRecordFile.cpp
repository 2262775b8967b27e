/*
 * Reads and writes record files, and shapes file text for messages. A writer gathers LF-ended
 * lines in memory; Save turns each LF into CRLF, refuses anything over the 16 MiB cap and has the
 * platform replace the file. ReadRecordFile reads under the same cap, drops a leading byte-order
 * mark and checks the kind line. Text read back is kept when it is valid UTF-8 and is otherwise
 * converted byte by byte from Windows-1252. The display helpers cut long names and texts only
 * where a character starts.
 */
#include "engine/TextRecordFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/NumberText.h"
#include "engine/support/DebugLog.h"
#include "engine/support/MemStdioFile.h"
#include "engine/support/Rounding.h"
#include "platform/UserInterface.h"
#include "platform/WholeFiles.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace {

// The largest plan holds 30 dives of a few thousand points: a few megabytes at the most.
constexpr std::uint64_t kMaxRecordFileBytes = 16u << 20;
// Record logs are written only when this category is enabled.
constexpr LogCategory kRecordLog = DBG_PLAN_LOADING;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Code points of Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined keep their own value, as the system's conversion does.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes in one to three bytes, so it handles only code points below 0x10000: 0xE9 gives 0xC3
// 0xA9.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Empty text also counts as valid.
bool IsValidUtf8(std::string_view text) {
  char32_t code = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = DecodeUtf8At(text, i, code);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string NameAsShown(const std::string& name) {
  constexpr std::size_t kHeadBytes = 40;
  constexpr std::size_t kTailBytes = 20;
  constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  // Names of up to 63 bytes stay whole; a longer name keeps its first 40 bytes, the ellipsis and
  // its last 20, so 100 ASCII bytes become 63.
  if (name.size() <= kHeadBytes + kEllipsis.size() + kTailBytes) return name;
  auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80; };
  // Both cuts step off continuation bytes, the head moving back and the tail forward, so each part
  // keeps whole characters.
  std::size_t head = kHeadBytes;
  while (head > 0 && continues(head)) --head;
  std::size_t tail = name.size() - kTailBytes;
  while (tail < name.size() && continues(tail)) ++tail;
  return name.substr(0, head) + std::string(kEllipsis) + name.substr(tail);
}

// What the user is told when a save of the file failed: that it is read-only, or else the file,
// the folder it could not be written in and why.
std::string SaveFailureMessage(const std::string& path, const platform::ReplaceFailure& failure) {
  // A read-only file gets its own message naming the whole path; any other failure names the
  // shortened file name, the folder and the system's text for failure.code.
  if (platform::IsReadOnlyFile(path)) return FormatC(ResourceFormat(IDS_MSG_FILE_READ_ONLY).c_str(), path.c_str());
  const std::string name = FileNameAsShown(path);
  return ResourceString(IDS_MSG_UNABLE_TO_WRITE_FILE) + "\n\n" +
         FormatC(ResourceFormat(IDS_MSG_CANNOT_WRITE_IN_FOLDER).c_str(), name.c_str(), failure.folder.c_str(),
                 std::strerror(failure.code));
}

}  // namespace

std::string FileNameAsShown(const std::string& path) {
  return NameAsShown(std::filesystem::path(path).filename().string());
}

// The lead byte sets the length: for C3 A9 the lead 0xC3 gives length 2 and bits 3, and 3 << 6 |
// 0x29 gives U+00E9. Each of these gives 0: a continuation byte or a byte of 0xF8 or above as
// lead, a short or broken sequence, an overlong form such as C0 80 (value 0, below 0x80), a
// surrogate, or a value above U+10FFFF.
std::size_t DecodeUtf8At(std::string_view text, std::size_t at, char32_t& code) {
  if (at >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  // Sequence length, the lead byte's bits and the smallest code point of that length.
  std::size_t length = 4;
  char32_t value = lead & 0x07;
  char32_t smallest = 0x10000;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) != 0xF0) {
    return 0;
  }
  if (text.size() - at < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    value = value << 6 | (next & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  code = value;
  return length;
}

// The key is padded to three digits: key 7 with value 12 gives "007~12".
void AppendIntRecord(std::string& text, int key, int value) { text += FormatC("%03d~%d\n", key, value); }

void AppendRealRecord(std::string& text, int key, double value) { text += FormatC("%03d~%0.2f\n", key, value); }

void AppendTextRecord(std::string& text, int key, std::string_view value) {
  std::string safe(value);
  std::replace_if(safe.begin(), safe.end(), [](char c) { return c == '~' || c == '\r' || c == '\n'; }, ' ');
  text += FormatC("%03d~", key) + safe + "\n";
}

// Field 0, which is the whole line, is refused like any field past the last; the readers below
// check the same range and return nullopt.
std::string CTextRecord::GetField(int field) const {
  return field >= 1 && field <= fields_.GetCount() ? fields_.GetField(field) : std::string();
}

std::optional<int> CTextRecord::ReadInt(int field) const {
  if (field < 1 || field > fields_.GetCount()) return std::nullopt;
  return ReadWholeInt(fields_.GetField(field));
}

std::optional<double> CTextRecord::ReadReal(int field) const {
  if (field < 1 || field > fields_.GetCount()) return std::nullopt;
  return ReadWholeNumber(fields_.GetField(field));
}

std::optional<bool> CTextRecord::ReadFlag(int field) const {
  if (field < 1 || field > fields_.GetCount()) return std::nullopt;
  return ReadWholeFlag(fields_.GetField(field));
}

void CTextRecord::LogRefused() const {
  if (TheDebugLog().IsEnabledFor(kRecordLog)) TheDebugLog().LogText("Record refused - " + GetLine());
}

void CTextRecord::LogNotNumbers() const {
  if (TheDebugLog().IsEnabledFor(kRecordLog)) {
    TheDebugLog().LogText("Record holds values that are not numbers - " + GetLine());
  }
}

std::string CTextRecord::GetText(int field) const { return FileTextToUtf8(fields_.GetFieldsFrom(field)); }

void CTextRecordWriter::AddLine(std::string_view line) {
  text_ += line;
  text_ += '\n';
}

// Each LF gets a CR before it; the reserve leaves room for one CR per eight bytes.
std::string CTextRecordWriter::GetFileText() const {
  std::string file;
  file.reserve(text_.size() + text_.size() / 8);
  for (char c : text_) {
    if (c == '\n') file += '\r';
    file += c;
  }
  return file;
}

bool CTextRecordWriter::Save(const std::string& path, std::string_view description) const {
  const std::string contents = GetFileText();
  // A file its reader would refuse is not written: the old file stays as it was.
  if (contents.size() > kMaxRecordFileBytes) {
    TheDebugLog().LogText("Unable to write " + std::string(description) + " " + path + " - " +
                          std::to_string(contents.size()) + " bytes, more than the readers take");
    // The limit is shown in MiB: 16 << 20 shifted back by 20 is 16.
    platform::AskUser(FormatC(ResourceFormat(IDS_MSG_FILE_TOO_LARGE_TO_SAVE).c_str(), FileNameAsShown(path).c_str(),
                              static_cast<int>(kMaxRecordFileBytes >> 20)),
                      platform::mb::kOk | platform::mb::kIconExclamation);
    return false;
  }
  platform::ReplaceFailure failure;
  // On failure the platform fills failure with the detail logged here and with the folder and code
  // the message shows.
  if (platform::ReplaceFileContents(path, contents, 0666, failure)) return true;
  TheDebugLog().LogText("Unable to write " + std::string(description) + " " + path + " - " + failure.detail);
  platform::AskUser(SaveFailureMessage(path, failure), platform::mb::kOk | platform::mb::kIconExclamation);
  return false;
}

RecordFileRead ReadRecordFile(const std::string& path, std::string_view kind, std::vector<std::string>& lines,
                              std::string& error, bool* lastLineEnded) {
  lines.clear();
  std::string contents;
  switch (platform::ReadRegularFile(path, kMaxRecordFileBytes, contents, &error)) {
    case platform::ReadFileResult::kRead: break;
    case platform::ReadFileResult::kTooLarge: return RecordFileRead::kTooLarge;
    case platform::ReadFileResult::kCannotOpen: return RecordFileRead::kCannotOpen;
  }
  // A byte-order mark, as some editors write one, is no part of the first line.
  if (contents.rfind(kUtf8ByteOrderMark, 0) == 0) contents.erase(0, kUtf8ByteOrderMark.size());
  // This is judged after the mark is dropped; an empty file counts as not ended.
  if (lastLineEnded != nullptr) *lastLineEnded = !contents.empty() && contents.back() == '\n';
  CMemStdioFile file(std::move(contents));
  std::string line;
  // An empty file, or one whose first line differs from kind in any byte, is of the wrong kind and
  // leaves lines empty.
  if (!file.ReadLine(line) || line != kind) return RecordFileRead::kWrongKind;
  while (file.ReadLine(line)) lines.push_back(line);
  return RecordFileRead::kRead;
}

// Only spaces and tabs count as blank, and an empty line counts too.
bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

int RecordLineNumber(std::size_t index) { return static_cast<int>(index) + 2; }

void TellAboutFile(int messageId, const std::string& path, const std::string& detail) {
  platform::AskUser(FormatC(ResourceFormat(messageId).c_str(), FileNameAsShown(path).c_str(), detail.c_str()),
                    platform::mb::kOk | platform::mb::kIconExclamation);
}

void TellFileNotOpened(const std::string& path, const std::string& reason) {
  TellAboutFile(IDS_MSG_FILE_NOT_OPENED, path, reason);
}

// The log names the whole path, while the message shows only the shortened name.
void TellFileTooLarge(const std::string& path, const std::string& reason) {
  TheDebugLog().LogText("Unable to open " + path + " - " + reason);
  const std::string name = FileNameAsShown(path);
  platform::AskUser(FormatC(ResourceFormat(IDS_MSG_FILE_TOO_LARGE).c_str(), name.c_str(), reason.c_str()),
                    platform::mb::kOk | platform::mb::kIconExclamation);
}

std::string FileTextAsShown(std::string_view text, std::size_t maxBytes) {
  std::string shown = FileTextToUtf8(text);
  // Only bytes below 0x20 are replaced, tabs and line ends among them; every byte of a multibyte
  // character is 0x80 or above, so those stay.
  std::replace_if(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
  if (shown.size() <= maxBytes) return shown;
  // end becomes the last character start at or before maxBytes, so the kept part is at most
  // maxBytes bytes: 100 ASCII bytes with maxBytes 80 keep 80 bytes plus the ellipsis.
  std::size_t end = 0;
  char32_t code = 0;
  for (std::size_t next = 0; next <= maxBytes && next < shown.size();) {
    end = next;
    const std::size_t length = DecodeUtf8At(shown, next, code);
    next += length == 0 ? 1 : length;
  }
  return shown.substr(0, end) + "\xE2\x80\xA6";
}

// A single invalid byte makes the whole text read as Windows-1252, its valid UTF-8 parts too.
// Bytes 0x80 to 0x9F map through the table, and every other byte keeps its value as the code
// point.
std::string FileTextToUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char32_t{byte});
  }
  return out;
}
