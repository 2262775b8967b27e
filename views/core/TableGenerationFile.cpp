/*
 * Writes the table generator's page as text records and reads them back. AppendRecords writes one
 * real record per generator field, then the grouping record straight after the last-deco-stop
 * field, then one gas record per set row of the travel and deco lists. ReadTableGenerationRecords
 * clears both gas lists and passes each non-blank line, in order, to a single SettingsReader. The
 * reader applies values to the page as it goes and records which line each setting came from.
 * TellMissing must run last because it relies on those records, and ReadTableGenerationFile adds
 * opening the file and showing the collected report.
 */
#include "views/core/TableGenerationFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/FileReadReport.h"
#include "engine/NumberText.h"
#include "engine/TextRecordFile.h"
#include "engine/support/DebugLog.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace {

constexpr int kGroupingKey = 16;
constexpr int kGasKey = 30;
constexpr int kGasFieldCount = 8;
constexpr const char* kDescentKind = "Travel";
constexpr const char* kAscentKind = "Deco";

void Log(const std::string& text) { TheDebugLog().LogText(text); }

void AppendGasRecords(std::string& text, const GeneratorGasList& list, const char* kind) {
  for (int row = 0; row < list.Count(); ++row) {
    const CGasSwitch& gas = list.Row(row);
    if (!gas.IsGasSet()) continue;
    // Fields are the key padded to three digits, the kind, depth, oxygen, helium, circuit flag,
    // set-point and a final 1, for example 030~Travel~21.00~50.00~0.00~0~0.00~1. The reader reads
    // these as fields 1 to 8 and drops a row whose field 8 is false, so the trailing 1 keeps every
    // written row.
    text += FormatC("%03d~%s~%0.2f~%0.2f~%0.2f~%d~%0.2f~%d\n", kGasKey, kind, gas.GetDepth(), gas.GetOxygen(),
                    gas.GetHelium(), gas.IsClosedCircuit() ? 1 : 0, gas.GetSetPoint(), 1);
  }
}

// The field whose record has the key; kGeneratorFieldCount for none.
GeneratorField FieldOfKey(int key) {
  for (int field = 0; field < kGeneratorFieldCount; ++field) {
    if (FieldSpec(GeneratorField(field)).fileKey == key) return GeneratorField(field);
  }
  return kGeneratorFieldCount;
}

// Reads the records of a settings file into the page, each value whole, and tells the report
// every value it could not use as the file holds it and every gas row it left out.
class SettingsReader {
 public:
  SettingsReader(GeneratorPage& page, CFileReadReport& report) : page_(page), report_(report) {}

  // Reads the line; one that is no record of the file is told and left out, and so is a setting's
  // record that a later one of its key replaces.
  void Read(int lineNumber, std::string_view line) {
    const CTextRecord record(line);
    const int key = record.GetKey();
    const GeneratorField field = FieldOfKey(key);
    // A record counts as a setting when its key is the grouping's or any field's; the gas key is
    // the only other key read.
    const bool setting = key == kGroupingKey || field != kGeneratorFieldCount;
    if (!record.IsRecord() || (!setting && key != kGasKey)) {
      report_.LineNotUsed(lineNumber, line, CFileReadReport::LineFault::kNotRead, false);
      return;
    }
    if (setting) {
      SettingLine& before = settingLines_[key == kGroupingKey ? kGeneratorFieldCount : field];
      if (before.number > 0) {
        report_.LineNotUsed(before.number, before.text, CFileReadReport::LineFault::kReplaced, false);
      }
      before = {lineNumber, std::string(line)};
    }
    if (key == kGroupingKey) {
      ReadGrouping(record);
    } else if (key == kGasKey) {
      ReadGasRow(record);
    } else {
      ReadField(field, record);
    }
  }

  // A setting the file does not hold keeps the page's value, which is told.
  void TellMissing() {
    for (int field = 0; field < kGeneratorFieldCount; ++field) {
      const GeneratorField missing = GeneratorField(field);
      // A slot is filled before its value is read, so a record whose value fails is reported as
      // not used rather than missing; the value told is the page's current one.
      if (settingLines_[field].number == 0) report_.Missing(FieldName(missing), FieldValueText(page_, missing));
    }
    if (settingLines_[kGeneratorFieldCount].number == 0) {
      report_.Missing(ResourceString(IDS_TG_SETTING_GROUPING), GroupingText());
    }
  }

 private:
  void NotUsed(GeneratorField field, std::string_view found) {
    report_.NotUsed(FieldName(field), found, FieldValueText(page_, field));
  }

  std::string GroupingText() const {
    return ResourceString(page_.grouping == TableGrouping::kByDepth ? IDS_GRAPH_DEPTH : IDS_GRAPH_TIME);
  }

  void NotUsedGrouping(std::string_view found) {
    report_.NotUsed(ResourceString(IDS_TG_SETTING_GROUPING), found, GroupingText());
  }

  // Durations are whole minutes; a value that does not read keeps the page's own.
  void ReadField(GeneratorField field, const CTextRecord& record) {
    const bool minutes = field == kDurationStart || field == kDurationFinish || field == kDurationStep;
    // When the value does not read, or SetStored returns false, the raw text from field 2 on is
    // reported and the page keeps its value.
    const std::optional<double> value = minutes ? std::optional<double>(record.ReadInt(2)) : record.ReadReal(2);
    if (!value || !page_.SetStored(field, *value, kFileStep)) NotUsed(field, record.GetRawFieldsFrom(2));
  }

  void ReadGrouping(const CTextRecord& record) {
    const std::optional<bool> byTime = record.ReadFlag(2);
    // The writer uses 0 for by depth and 1 for by time, which this mirrors; a field that is not a
    // flag leaves the grouping as it was.
    if (byTime) page_.grouping = *byTime ? TableGrouping::kByTime : TableGrouping::kByDepth;
    else NotUsedGrouping(record.GetRawFieldsFrom(2));
  }

  void ReadGasRow(const CTextRecord& record) {
    const std::string kind = record.GetField(2);
    // Index 0 is the travel list and 1 the deco list; -1 marks any other kind, which is reported
    // under the generic gas-mix name.
    const int list = kind == kDescentKind ? 0 : kind == kAscentKind ? 1 : -1;
    const std::string item = ResourceString(list == 0 ? IDS_DESCENT_GAS : list == 1 ? IDS_ASCENT_GAS : IDS_GAS_MIX);
    const std::string found = record.GetRawFieldsFrom(2);
    const std::optional<CGasSwitch> gas = GasOfRecord(record);
    if (list < 0 || !gas) {
      report_.LeftOut(item, found);
      return;
    }
    GeneratorGasList& rows = list == 0 ? page_.travel : page_.deco;
    std::vector<DroppedSwitch> dropped;
    if (rows.Add(*gas, dropped) != GeneratorGasList::AddResult::kAdded) {
      report_.LeftOut(item, found);
      return;
    }
    // Per list, this holds the depth and raw text of each row kept so far. When Add drops rows,
    // each dropped depth is matched exactly against these entries, and the first entry at that
    // depth is reported and erased. As a result, one text is never reported twice, and a dropped
    // depth with no entry is passed over.
    std::vector<std::pair<double, std::string>>& texts = rowTexts_[list];
    texts.emplace_back(gas->GetDepth(), found);
    // A row dropped as the duplicate of its neighbour, this one or one read before.
    for (const DroppedSwitch& row : dropped) {
      const auto text = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == row.droppedMetres; });
      if (text == texts.end()) continue;
      report_.LeftOut(item, text->second);
      texts.erase(text);
    }
  }

  // Every value whole and the row in use; the depth at the depth it was typed at.
  std::optional<CGasSwitch> GasOfRecord(const CTextRecord& record) const {
    const std::optional<double> depth = record.ReadReal(3), oxygen = record.ReadReal(4), helium = record.ReadReal(5),
                                setPoint = record.ReadReal(7);
    const std::optional<bool> closedCircuit = record.ReadFlag(6), inUse = record.ReadFlag(8);
    // A row whose last field is 0, or with any field that does not read, is not built.
    if (!depth || !oxygen || !helium || !closedCircuit || !setPoint || !inUse || !*inUse) return std::nullopt;
    CGasSwitch gas;
    gas.Set(TypedSwitchDepth(*depth, page_.Units()), *oxygen, *helium, *closedCircuit, *setPoint, true);
    return gas;
  }

  GeneratorPage& page_;
  CFileReadReport& report_;
  // The line each setting was last read from (number 0: none), the grouping's last.
  struct SettingLine {
    int number = 0;
    std::string text;
  };
  // One slot per field plus one for the grouping.
  std::array<SettingLine, kGeneratorFieldCount + 1> settingLines_;
  std::array<std::vector<std::pair<double, std::string>>, 2> rowTexts_;
};

void AppendRecords(std::string& text, const GeneratorPage& page) {
  for (int field = 0; field < kGeneratorFieldCount; ++field) {
    const GeneratorField current = GeneratorField(field);
    AppendRealRecord(text, FieldSpec(current).fileKey, page.Metric(current));
    // The grouping's record follows the last-deco-stop record; the reader finds records by key, so
    // this position is not needed to read it back.
    if (current == kLastDecoStop) AppendIntRecord(text, kGroupingKey, page.grouping == TableGrouping::kByDepth ? 0 : 1);
  }
  AppendGasRecords(text, page.travel, kDescentKind);
  AppendGasRecords(text, page.deco, kAscentKind);
}

}  // namespace

bool WriteTableGenerationFile(const std::string& path, const GeneratorPage& page) {
  CTextRecordWriter file(kTableGenerationFileKind);
  AppendRecords(file.Records(), page);
  return file.Save(path, "table generation settings file");
}

bool ReadTableGenerationFile(const std::string& path, GeneratorPage& page) {
  std::vector<std::string> lines;
  std::string error;
  // Each failure is told to the user and returns before the page is touched; only an unopened file
  // and a file of another kind are also logged.
  switch (ReadRecordFile(path, kTableGenerationFileKind, lines, error)) {
    case RecordFileRead::kRead:
      break;
    case RecordFileRead::kCannotOpen:
      TellFileNotOpened(path, error);
      Log("Unable to open table generation settings file " + path);
      return false;
    case RecordFileRead::kTooLarge:
      TellFileTooLarge(path, error);
      return false;
    case RecordFileRead::kWrongKind:
      TellAboutFile(IDS_MSG_NOT_A_TABLE_SETTINGS_FILE, path);
      Log("Invalid table generation settings file " + path);
      return false;
  }
  CFileReadReport report;
  ReadTableGenerationRecords(lines, page, report);
  // The report is told once, after every record, and true is returned even when lines were left
  // out.
  report.Tell(path);
  return true;
}

void ReadTableGenerationRecords(const std::vector<std::string>& lines, GeneratorPage& page, CFileReadReport& report) {
  // Clearing first makes the file's rows replace the lists, while settings the file lacks keep the
  // page's values. RecordLineNumber turns the vector index into the file's line number for the
  // report.
  page.travel.Clear();
  page.deco.Clear();
  SettingsReader reader(page, report);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!IsBlankLine(lines[i])) reader.Read(RecordLineNumber(i), lines[i]);
  }
  reader.TellMissing();
}
