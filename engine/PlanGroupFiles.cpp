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

int CountDives(const std::vector<std::string>& lines) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), kDiveKind));
}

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
  bool CutShort(bool lastLineEnded) const {
    return !lastLineEnded || !inDive_ || CDivePlan::IsCutOffDive(lastDiveKeys_);
  }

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
  WriteHeader(file.Records());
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

  CDivePlan* selected = nullptr;
  CutShortCheck cutShort;
  CFileReadReport report;
  for (const std::string& line : lines) {
    if (line == kDiveKind) {
      if (selected != nullptr) AddDivePlan();  // never fails: the dives were counted
      selected = dives_.back().dive.get();
      cutShort.StartDive();
      report.SetPlace(FormatC(ResourceFormat(IDS_FILE_PLACE_DIVE).c_str(), GetDiveCount()));
      continue;
    }
    const CTextRecord record(line);
    if (!record.IsRecord()) continue;
    cutShort.Record(record.GetKey());
    if (ApplyHeaderRecord(record, report)) continue;
    // Dive records before the first "Dive" line belong to no dive.
    if (selected != nullptr) selected->ApplyDiveRecord(record, report);
  }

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
  CDivePlan& dive = *dives_.back().dive;
  CutShortCheck cutShort;
  cutShort.StartDive();
  CFileReadReport report;
  for (const std::string& line : lines) {
    // Header records and "Dive" lines have no meaning in a dive file; no dive record takes them.
    const CTextRecord record(line);
    if (!record.IsRecord()) continue;
    cutShort.Record(record.GetKey());
    dive.ApplyDiveRecord(record, report);
  }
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
