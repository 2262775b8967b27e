#pragma once
// The program's record files (plans, dives and the other settings files): line 1 names the
// kind of file, every further line is one record, a key written "%03d" followed by its values,
// each preceded by "~". Files are written whole with CRLF line ends and replaced atomically;
// readers take CRLF or LF. Numbers are written and read in the C locale, and a field is a number
// only when all of it is one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/support/SParser.h"

// Record lines appended to a text, each ending with a line feed.
void AppendIntRecord(std::string& text, int key, int value);
void AppendRealRecord(std::string& text, int key, double value);  // "%0.2f"
// A "~", carriage return or line feed in the value would split or end the record, so each is
// written as a blank.
void AppendTextRecord(std::string& text, int key, std::string_view value);

// One line of a record file split at "~": field 1 is the key, fields 2.. the values.
class CTextRecord {
 public:
  explicit CTextRecord(std::string_view line) : fields_(line, '~') {}

  // Empty lines and lines of a single field carry no record.
  bool IsRecord() const { return fields_.GetCount() >= 2; }
  // The key, or -1 when field 1 is no whole number.
  int GetKey() const { return ReadInt(1).value_or(-1); }
  int GetFieldCount() const { return fields_.GetCount(); }
  std::string GetLine() const { return fields_.GetField(0); }
  // A field's value when the whole field is one (ReadWholeNumber, ReadWholeInt, ReadWholeFlag);
  // nullopt for a missing field and for anything else: "40#0.00", "nan", "1e400", a flag of 2.
  std::optional<int> ReadInt(int field) const;
  std::optional<double> ReadReal(int field) const;
  std::optional<bool> ReadFlag(int field) const;
  bool HoldsNumber(int field) const { return ReadReal(field).has_value(); }
  // The field as the line holds it; empty when missing.
  std::string GetField(int field) const;
  // Logs that the record was read but not used.
  void LogRefused() const;
  // Logs that some of the record's values do not read as numbers.
  void LogNotNumbers() const;
  // The fields from the one given to the last, joined by "~" again, so that a text holding "~"
  // is read whole. A text that is not valid UTF-8 was written as Windows-1252 and is converted.
  std::string GetText(int field) const;
  // The fields from the one given to the last as the line holds them, joined by "~".
  std::string GetRawFieldsFrom(int field) const { return fields_.GetFieldsFrom(field); }

 private:
  CSParser fields_;
};

// A record file being written: the kind line and then the records, held in memory until saved.
class CTextRecordWriter {
 public:
  explicit CTextRecordWriter(std::string_view kind) { AddLine(kind); }
  void AddLine(std::string_view line);
  // Where record lines are appended (AppendIntRecord, CDivePlan::WriteDiveRecords ...).
  std::string& Records() { return text_; }
  // The file as it is saved: every line ending in CRLF.
  std::string GetFileText() const;
  // Replaces the file atomically. When it could not be written, or would be larger than the
  // readers take (the old file is then untouched), logs why, naming the file by its description
  // ("data file" ...), tells the user and returns false.
  bool Save(const std::string& path, std::string_view description) const;

 private:
  std::string text_;
};

enum class RecordFileRead { kRead, kCannotOpen, kTooLarge, kWrongKind };

// Reads a record file whole and checks that line 1 is exactly kind. On kRead, lines holds the
// lines after the first, without their line ends, and lastLineEnded (when given) whether the
// file ends with a line end, as every file the program writes does. A file far larger than any
// the program writes is not read (kTooLarge). error tells why a file could not be opened or
// was too large.
RecordFileRead ReadRecordFile(const std::string& path, std::string_view kind, std::vector<std::string>& lines,
                              std::string& error, bool* lastLineEnded = nullptr);

// An empty line, or one of blanks, holds nothing a reader could lose.
bool IsBlankLine(std::string_view line);
// The number in the file, from 1, of lines[index] as ReadRecordFile gives them: line 1, the kind,
// is not among them.
int RecordLineNumber(std::size_t index);

// Tells the user the message of the string id, whose first "%s" is the file's name as shown and
// whose second, where it has one, the detail.
void TellAboutFile(int messageId, const std::string& path, const std::string& detail = {});
// Tells the user that the file could not be opened, naming it and giving the reason.
void TellFileNotOpened(const std::string& path, const std::string& reason);

// Tells the user, and logs, that the file was not opened because it is larger than its reader
// takes; reason is the reader's.
void TellFileTooLarge(const std::string& path, const std::string& reason);

// A file's name as a message shows it: a name too long for a line keeps its beginning and its
// end (with the extension), joined by an ellipsis, and never half a UTF-8 character.
std::string FileNameAsShown(const std::string& path);

// Text as UTF-8: returned as it is when it is valid UTF-8, else read as Windows-1252.
std::string FileTextToUtf8(std::string_view text);
// The code point of the UTF-8 sequence at the offset and the sequence's length in bytes; 0 (code
// unchanged) when no valid sequence starts there: shortest forms only, no surrogates, nothing
// above U+10FFFF.
std::size_t DecodeUtf8At(std::string_view text, std::size_t at, char32_t& code);
// Text of a file as a line of a message shows it: as UTF-8, with control characters (which would
// break the lines) as blanks, and a text longer than maxBytes cut between two characters, never
// inside one, and ended with an ellipsis.
std::string FileTextAsShown(std::string_view text, std::size_t maxBytes);
