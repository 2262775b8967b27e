/*
 * Reads and writes the gas mix list file for a BailoutGasListModel. ReadGasMixListFile only
 * collects: it keeps the raw text of the last list record, notes in a CFileReadReport each line it
 * passed over, and cuts the list to kMaxGasMixListItems. LoadGasMixList turns each outcome into a
 * message and a log line, and it fills the model only once a list was found. SaveGasMixList writes
 * the model's list text as one record.
 */
#include "app/core/GasMixListFile.h"

#include <filesystem>
#include <vector>

#include "engine/FileReadReport.h"
#include "engine/GasListItems.h"
#include "engine/NumberText.h"
#include "engine/TextRecordFile.h"
#include "engine/support/DebugLog.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace {

void ShowMessage(const std::string& text) {
  platform::AskUser(text, platform::mb::kOk | platform::mb::kIconExclamation);
}

// The first maxItems items of a list text; how many more it held.
int CutToItems(std::string& listText, int maxItems) {
  // An empty text holds no items, not one empty item.
  if (listText.empty()) return 0;
  int items = 1;
  std::size_t cut = std::string::npos;
  for (std::size_t i = 0; i < listText.size(); ++i) {
    if (listText[i] != ',') continue;
    // The comma after item maxItems marks the cut. For example, "a,b,c" with maxItems 2 is cut at
    // its second comma, leaving "a,b", and 1 is returned.
    if (items == maxItems) cut = i;
    ++items;
  }
  if (cut != std::string::npos) listText.erase(cut);
  return items > maxItems ? items - maxItems : 0;
}

}  // namespace

GasMixListRead ReadGasMixListFile(const std::string& path, GasMixListContents& contents) {
  contents = {};
  std::vector<std::string> lines;
  switch (ReadRecordFile(path, kGasMixListFileKind, lines, contents.error)) {
    case RecordFileRead::kRead: break;
    case RecordFileRead::kCannotOpen: return GasMixListRead::kCannotOpen;
    case RecordFileRead::kTooLarge: return GasMixListRead::kTooLarge;
    case RecordFileRead::kWrongKind: return GasMixListRead::kInvalid;
  }
  using Fault = CFileReadReport::LineFault;
  // This is the index of the line whose record was taken last, reported as replaced when a later
  // record arrives.
  std::size_t listLine = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (IsBlankLine(line)) continue;
    const CTextRecord record(line);
    if (!record.IsRecord() || record.GetKey() != kGasMixListKey) {
      contents.linesLeftOut.LineNotUsed(RecordLineNumber(i), line, Fault::kNotRead, false);
      continue;
    }
    // Each list replaces the one before: the last counts.
    if (contents.listText) {
      contents.linesLeftOut.LineNotUsed(RecordLineNumber(listLine), lines[listLine], Fault::kReplaced, false);
    }
    contents.listText = record.GetRawFieldsFrom(2);
    listLine = i;
  }
  // The cut comes after the last record is known, so only the list actually used counts toward
  // itemsLeftOut.
  if (contents.listText) contents.itemsLeftOut = CutToItems(*contents.listText, kMaxGasMixListItems);
  return GasMixListRead::kRead;
}

bool LoadGasMixList(const std::string& path, BailoutGasListModel& list) {
  GasMixListContents contents;
  switch (ReadGasMixListFile(path, contents)) {
    case GasMixListRead::kRead: break;
    case GasMixListRead::kCannotOpen:
      TellFileNotOpened(path, contents.error);
      TheDebugLog().Log("Unable to open gas mix list file %s", path.c_str());
      return false;
    case GasMixListRead::kTooLarge:
      TellFileTooLarge(path, contents.error);
      return false;
    case GasMixListRead::kInvalid:
      TellAboutFile(IDS_MSG_NOT_A_GAS_MIX_LIST_FILE, path);
      TheDebugLog().Log("Invalid gas mix list file %s", path.c_str());
      return false;
  }
  // A record with an empty list gives an empty text and loads as an empty list; only a file with
  // no record at all is refused.
  if (!contents.listText) {
    TellAboutFile(IDS_MSG_GAS_MIX_LIST_HOLDS_NO_LIST, path);
    TheDebugLog().Log("Gas mix list file %s holds no list", path.c_str());
    return false;
  }
  // The list is set before anything is reported, so the messages below follow a load that has
  // already happened.
  list.SetListText(*contents.listText);
  ReportGasListLeftOut(*contents.listText, IDS_GAS_LIST_GAS, contents.linesLeftOut);
  contents.linesLeftOut.Tell(path);
  if (contents.itemsLeftOut > 0) {
    // itemsLeftOut counts only items past the cut; a file of 103 items gives 3 left out, and 103
    // is told as held.
    const int held = kMaxGasMixListItems + contents.itemsLeftOut;
    TheDebugLog().Log("Gas mix list file %s holds %d gases - the first %d were read", path.c_str(), held,
                      kMaxGasMixListItems);
    ShowMessage(FormatC(ResourceFormat(IDS_MSG_GAS_MIX_LIST_CUT).c_str(), held, kMaxGasMixListItems));
  }
  return true;
}

bool SaveGasMixList(const std::string& path, const BailoutGasListModel& list) {
  CTextRecordWriter file(kGasMixListFileKind);
  AppendTextRecord(file.Records(), kGasMixListKey, list.GetListText());
  // Only the model's valid gases are written, as GetListText leaves out rows shown as Invalid.
  return file.Save(path, "gas mix list file");
}

std::string GasMixListFolder(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }
