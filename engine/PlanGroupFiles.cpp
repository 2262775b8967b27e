// Plan files (".ccp": the header and every dive) and single-dive files (".ccd").
//
// A file is read whole and checked before anything is built from it, so a plan file with more
// dives than a plan may hold is refused before any dive is made. The dives are then rebuilt
// record by record through the same setters an edit uses, with m_loadInProgress set so that the
// load itself is not recorded as a change.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/FileReadReport.h"
#include "engine/NumberText.h"
#include "engine/PlanGroup.h"
#include "engine/PrivateMessages.h"
#include "engine/SettingRanges.h"
#include "engine/TextRecordFile.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace {

constexpr LogCategory kFileLog = DBG_PLAN_LOADING;
constexpr std::string_view kPlanKind = "Dive Plan";
constexpr std::string_view kDiveKind = "Dive";
constexpr std::string_view kDataFileDescription = "data file";

constexpr int kSurfaceIntervalMethodRecord = 1;
constexpr int kAlgorithmRecord = 2;
constexpr int kCylinderPressureRecord = 3;
constexpr int kGasReserveRecord = 4;
constexpr int kCustomAlgorithm = 2;

void LogText(const std::string& text) { CPlanGroup::Log(text, kFileLog); }

bool IsHeaderRecord(int key) { return key >= kSurfaceIntervalMethodRecord && key <= kGasReserveRecord; }

// A "Dive" line starts a dive; blanks an editor left after it change nothing.
bool IsDiveSeparator(std::string_view line) {
  const std::size_t end = line.find_last_not_of(" \t");
  return end != std::string_view::npos && line.substr(0, end + 1) == kDiveKind;
}

int CountDives(const std::vector<std::string>& lines) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), IsDiveSeparator));
}

// The lines of one dive: each record is applied to the dive; every other line, and a record the
// dive holds once met again (as when the "Dive" line between two dives is lost), is told and
// kept with the dive to be written back where it stood.
class DiveLines {
 public:
  DiveLines(CDivePlan& dive, CFileReadReport& report) : dive_(dive), report_(report) {}

  void Read(int lineNumber, std::string_view line) {
    const CTextRecord record(line);
    const int key = record.GetKey();
    const bool repeated = CDivePlan::IsOncePerDiveRecord(key) &&
                          std::find(keysRead_.begin(), keysRead_.end(), key) != keysRead_.end();
    if (!repeated && record.IsRecord() && dive_.ApplyDiveRecord(record, report_)) {
      keysRead_.push_back(key);
      dive_.KeptLines().NoteRecord(key);
      return;
    }
    using Fault = CFileReadReport::LineFault;
    report_.LineNotUsed(lineNumber, line, repeated ? Fault::kRepeated : Fault::kNotRead, true);
    dive_.KeptLines().Keep(line);
  }

  // Tells each setting the dive lacked a record of, with the value of a new dive it keeps.
  void TellMissing() const { dive_.ReportMissingSettings(keysRead_, report_); }

 private:
  CDivePlan& dive_;
  CFileReadReport& report_;
  std::vector<int> keysRead_;
};

// Whether a plan file ends as a cut leaves one. A cut takes away the end of a file, never its
// middle: the last line lost its line end, the file ends before its first dive (a saved plan
// always holds one), or the last dive holds the first records of a saved dive and none after
// them. Every dive before the last is whole, whatever records it holds.
class CutShortCheck {
 public:
  void StartDive() {
    inDive_ = true;
    lastDiveKeys_.clear();
  }
  void Record(int key) {
    if (inDive_) lastDiveKeys_.push_back(key);
  }
  bool CutShort(bool lastLineEnded) const { return !lastLineEnded || !inDive_ || LastDiveCutOff(); }
  // The settings a cut took from the last dive are not told one by one: the cut is.
  bool LastDiveCutOff() const { return inDive_ && CDivePlan::IsCutOffDive(lastDiveKeys_); }

 private:
  std::vector<int> lastDiveKeys_;
  bool inDive_ = false;
};

}  // namespace

void CPlanGroup::WriteHeader(std::string& text) const {
  AppendIntRecord(text, kSurfaceIntervalMethodRecord, surfaceIntervalMethod_);
  AppendIntRecord(text, kAlgorithmRecord, algorithm_);
  AppendRealRecord(text, kCylinderPressureRecord, cylinderWorkingPressureBar_);
  AppendRealRecord(text, kGasReserveRecord, gasReservePercent_);
}

bool CPlanGroup::SavePlanGroup(const std::string& path) {
  CTextRecordWriter file(kPlanKind);
  std::string header;
  WriteHeader(header);
  file.Records() += headerKeptLines_.Into(header);
  for (const DiveEntry& entry : dives_) {
    file.AddLine(kDiveKind);
    entry.dive->WriteDiveRecords(file.Records());
  }
  if (!file.Save(path, kDataFileDescription)) return false;
  ClearModified();
  return true;
}

bool CPlanGroup::ExportDive(const std::string& path, int index) const {
  const CDivePlan* dive = GetDivePlan(index);
  if (dive == nullptr) return false;
  CTextRecordWriter file(kDiveKind);
  dive->WriteDiveRecords(file.Records());
  return file.Save(path, kDataFileDescription);
}

bool CPlanGroup::ReadFileToLoad(const std::string& path, std::string_view kind, int wrongKindMessage,
                                std::string_view operation, std::vector<std::string>& lines, bool* lastLineEnded) {
  std::string error;
  switch (ReadRecordFile(path, kind, lines, error, lastLineEnded)) {
    case RecordFileRead::kRead:
      LogText("File opened OK");
      return true;
    case RecordFileRead::kCannotOpen:
      TellFileNotOpened(path, error);
      LogText("Unable to open data file " + path);
      LogText(error);
      SetLoadInProgress(false, std::string(operation) + " Unable to open file");
      return false;
    case RecordFileRead::kTooLarge:
      TellFileTooLarge(path, error);
      SetLoadInProgress(false, std::string(operation) + " File too large");
      return false;
    case RecordFileRead::kWrongKind:
      LogText("File opened OK");
      TellAboutFile(wrongKindMessage, path);
      LogText("Invalid dive plan file " + path);
      SetLoadInProgress(false, std::string(operation) + " Invalid file contents");
      return false;
  }
  return false;
}

bool CPlanGroup::ApplyHeaderRecord(const CTextRecord& record, CFileReadReport& report) {
  using namespace setting_ranges;
  // A value the whole field holds is taken brought into its range, without a word when the range
  // holds it as the files write it; one out of range, and one that does not read (which leaves
  // the plan's own), is reported.
  const auto applyReal = [&](int nameId, const SettingRange& range, const char* unit, double current,
                             auto set) {
    const std::optional<double> value = record.ReadReal(2);
    if (value) set(range.Clamp(*value));
    if (value && range.HoldsWritten(*value, kFileStep)) return;
    report.NotUsed(ResourceString(nameId), record.GetRawFieldsFrom(2),
                   ShownSettingValue(value ? range.Clamp(*value) : current, unit));
  };
  switch (record.GetKey()) {
    case kSurfaceIntervalMethodRecord: {
      const std::optional<int> method = record.ReadInt(2);
      if (method && kSurfaceIntervalMethod.HoldsWritten(*method, kWholeStep)) {
        SetSurfaceIntervalMethod(*method);
      } else {
        report.NotUsed(ResourceString(IDS_SETTING_SURFACE_INTERVAL_METHOD), record.GetRawFieldsFrom(2),
                       ShownSettingValue(surfaceIntervalMethod_, ""));
      }
      return true;
    }
    case kAlgorithmRecord: {
      // An algorithm the program does not have is refused: the plan keeps the one it has.
      const std::optional<int> algorithm = record.ReadInt(2);
      if (algorithm && *algorithm >= 0 && *algorithm <= kCustomAlgorithm) {
        SetAlgorithm(*algorithm);
      } else {
        record.LogRefused();
        report.NotUsed(ResourceString(IDS_SETTING_ALGORITHM), record.GetRawFieldsFrom(2),
                       ShownSettingValue(algorithm_, ""));
      }
      return true;
    }
    case kCylinderPressureRecord:
      applyReal(IDS_SETTING_CYLINDER_PRESSURE, kCylinderWorkingPressureBar, "bar", cylinderWorkingPressureBar_,
                [this](double bar) { SetCylinderWorkingPressure(bar); });
      return true;
    case kGasReserveRecord:
      applyReal(IDS_SETTING_GAS_RESERVE, kGasReservePercent, "%", gasReservePercent_,
                [this](double percent) { SetGasReserve(percent); });
      return true;
    default: return false;
  }
}

bool CPlanGroup::LoadPlanGroup(const std::string& path) {
  constexpr std::string_view kOperation = "CPlanGroup::LoadPlanGroup()";
  LogText("CPlanGroup::LoadPlanGroup() started");
  SetLoadInProgress(true, "CPlanGroup::LoadPlanGroup() Initial");
  ClearPlanGroup();
  CreateDefaultPlan();

  std::vector<std::string> lines;
  bool lastLineEnded = false;
  if (!ReadFileToLoad(path, kPlanKind, IDS_MSG_NOT_A_PLAN_FILE, kOperation, lines, &lastLineEnded)) return false;
  const int diveCount = CountDives(lines);
  if (diveCount > kMaxDives) {
    // Refused before any dive is built: the group keeps its one new dive.
    platform::AskUser(FormatC(ResourceFormat(IDS_MSG_PLAN_FILE_TOO_MANY_DIVES).c_str(), FileNameAsShown(path).c_str(),
                              diveCount, kMaxDives),
                      platform::mb::kOk | platform::mb::kIconExclamation);
    SetLoadInProgress(false, "CPlanGroup::LoadPlanGroup() Failed to add dive plan");
    return false;
  }
  filePath_ = path;

  std::optional<DiveLines> dive;  // none before the first "Dive" line
  CutShortCheck cutShort;
  CFileReadReport report;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (IsDiveSeparator(line)) {
      if (dive) {
        dive->TellMissing();
        AddDivePlan();  // never fails: the dives were counted
      }
      report.SetPlace(FormatC(ResourceFormat(IDS_FILE_PLACE_DIVE).c_str(), GetDiveCount()));
      dive.emplace(*dives_.back().dive, report);
      cutShort.StartDive();
      continue;
    }
    if (IsBlankLine(line)) continue;
    const CTextRecord record(line);
    if (record.IsRecord()) cutShort.Record(record.GetKey());
    if (record.IsRecord() && ApplyHeaderRecord(record, report)) {
      if (!dive) headerKeptLines_.NoteRecord(record.GetKey());
    } else if (dive) {
      dive->Read(RecordLineNumber(i), line);
    } else {
      // Lines before the first dive belong to no dive: kept there, where a save writes them back.
      const bool diveRecord = record.IsRecord() && CDivePlan::IsDiveRecord(record.GetKey());
      report.LineNotUsed(RecordLineNumber(i), line,
                         diveRecord ? CFileReadReport::LineFault::kBeforeFirstDive
                                    : CFileReadReport::LineFault::kNotRead,
                         true);
      headerKeptLines_.Keep(line);
    }
  }
  if (dive && !cutShort.LastDiveCutOff()) dive->TellMissing();

  if (cutShort.CutShort(lastLineEnded)) {
    LogText("File " + path + " seems to be cut short - " + std::to_string(diveCount) + " dives read");
    const std::string message = diveCount == 1
                                    ? FormatC(ResourceFormat(IDS_MSG_PLAN_FILE_CUT_SHORT_ONE).c_str(), path.c_str())
                                    : FormatC(ResourceFormat(IDS_MSG_PLAN_FILE_CUT_SHORT).c_str(), path.c_str(),
                                              diveCount);
    platform::AskUser(message, platform::mb::kOk | platform::mb::kIconExclamation);
  }
  report.Tell(path);
  LogText("File " + path + " loaded OK");
  SetLoadInProgress(false, "CPlanGroup::LoadPlanGroup() Finished");
  platform::PostToMainWindow(WMU_PLAN_LOADED, 0, 0);
  ClearModified();
  return true;
}

bool CPlanGroup::ImportDive(const std::string& path) {
  LogText("CPlanGroup::ImportDive() started");
  SetLoadInProgress(true, "CPlanGroup::ImportDive() Initial");
  std::vector<std::string> lines;
  bool lastLineEnded = false;
  if (!ReadFileToLoad(path, kDiveKind, IDS_MSG_NOT_A_DIVE_FILE, "CPlanGroup::ImportDive()", lines, &lastLineEnded)) {
    return false;
  }
  if (!AddDivePlan()) {
    SetLoadInProgress(false, "CPlanGroup::ImportDive() Failed to add dive plan");
    return false;
  }
  const int index = GetDiveCount() - 1;
  CutShortCheck cutShort;
  cutShort.StartDive();
  CFileReadReport report;
  DiveLines dive(*dives_.back().dive, report);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (IsBlankLine(line)) continue;
    const CTextRecord record(line);
    if (record.IsRecord()) cutShort.Record(record.GetKey());
    // Header records and "Dive" lines have no meaning in a dive file, and kept they would
    // change the plan the dive is saved in: they are told and left out.
    if (IsDiveSeparator(line) || (record.IsRecord() && IsHeaderRecord(record.GetKey()))) {
      report.LineNotUsed(RecordLineNumber(i), line, CFileReadReport::LineFault::kNotRead, false);
    } else {
      dive.Read(RecordLineNumber(i), line);
    }
  }
  if (!cutShort.LastDiveCutOff()) dive.TellMissing();
  if (cutShort.CutShort(lastLineEnded)) {
    LogText("File " + path + " seems to be cut short");
    TellAboutFile(IDS_MSG_DIVE_FILE_CUT_SHORT, path);
  }
  report.Tell(path);
  LogText("File " + path + " loaded OK");
  SetLoadInProgress(false, "CPlanGroup::ImportDive() Finished");
  platform::PostToMainWindow(WMU_PLAN_LOADED, index, 0);
  return true;
}
