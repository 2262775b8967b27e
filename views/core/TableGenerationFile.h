#pragma once
// The table generator's settings file (".cct"): the title line "Table Generation Settings",
// one record per field (lengths always in metres), the grouping, and one record 030 per used
// gas row, descent rows ("Travel") before ascent rows ("Deco"). Problems are shown to the user
// in message boxes and logged.
#include <string>
#include <vector>

#include "engine/FileReadReport.h"

#include "views/core/GeneratorPage.h"

inline constexpr const char* kTableGenerationFileKind = "Table Generation Settings";

// Replaces the file with the page's settings; a file that cannot be written in full is reported
// with message 1240 and keeps its old contents.
bool WriteTableGenerationFile(const std::string& path, const GeneratorPage& page);
// Reads a settings file into the page (ReadTableGenerationRecords) and, once it is in, tells the
// user what could not be used as the file holds it. A file that cannot be opened (1228) or is of
// another kind (1620) leaves the page as it was.
bool ReadTableGenerationFile(const std::string& path, GeneratorPage& page);
// Empties both gas lists and reads the records after the title. A value is read only when its
// whole field is one (durations whole minutes, the grouping 0 or 1): a value that does not read
// and a setting the records lack keep the page's value, a value no page of either unit system
// could write (SetStored) is brought into the field's range, and each is reported with the value
// used (lengths in metres). A gas row is
// put at the depth it was typed at (TypedSwitchDepth) and added as the list adds rows; a row of
// another kind, of too few fields or a value that does not read, one the list refuses and one
// it drops as a duplicate are left out and reported. A line that is no record of the file (a key
// that does not read or that the file has not) and a setting's record that a later one of its
// key replaces are left out and reported with their line numbers (lines holds those from line
// 2 on); empty lines are passed over.
void ReadTableGenerationRecords(const std::vector<std::string>& lines, GeneratorPage& page, CFileReadReport& report);
