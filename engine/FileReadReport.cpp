/*
 * Builds the lines a file reader gathers about values it could not use, and shows them once the
 * file is read. Each recording method fills a resource message using Where, which puts the place
 * set by SetPlace before the name. The found text is cut by FileTextAsShown to at most 40 bytes,
 * and lines_ keeps the order of the calls. Tell writes every line to the debug log, then shows the
 * user one message with the first 15 lines and a count of any others.
 */
#include "engine/FileReadReport.h"

#include <algorithm>

#include "engine/NumberText.h"
#include "engine/TextRecordFile.h"
#include "engine/support/DebugLog.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace {

// A damaged file can hold thousands of such values: the message shows the first, the log all.
constexpr std::size_t kLinesShown = 15;

// A damaged value can be long: the message line shows its beginning.
constexpr std::size_t kMaxShownBytes = 40;

}  // namespace

std::string CFileReadReport::Where(std::string_view what) const {
  // With place "Dive 2" and what "Setpoint" the result is "Dive 2, Setpoint"; an empty place gives
  // what alone.
  return place_.empty() ? std::string(what) : place_ + ", " + std::string(what);
}

void CFileReadReport::NotUsed(std::string_view setting, std::string_view found, std::string_view used) {
  lines_.push_back(FormatC(ResourceFormat(IDS_FILE_VALUE_NOT_USED).c_str(), Where(setting).c_str(),
                           FileTextAsShown(found, kMaxShownBytes).c_str(), std::string(used).c_str()));
}

void CFileReadReport::LeftOut(std::string_view item, std::string_view found) {
  lines_.push_back(FormatC(ResourceFormat(IDS_FILE_ITEM_LEFT_OUT).c_str(), Where(item).c_str(),
                           FileTextAsShown(found, kMaxShownBytes).c_str()));
}

void CFileReadReport::Missing(std::string_view setting, std::string_view used) {
  lines_.push_back(
      FormatC(ResourceFormat(IDS_FILE_VALUE_MISSING).c_str(), Where(setting).c_str(), std::string(used).c_str()));
}

void CFileReadReport::LineNotUsed(int lineNumber, std::string_view line, LineFault fault, bool kept) {
  // Only kNotRead keeps this choice made by kept; each other fault picks its own message whatever
  // kept is.
  int messageId = kept ? IDS_FILE_LINE_KEPT : IDS_FILE_ITEM_LEFT_OUT;
  switch (fault) {
    case LineFault::kNotRead: break;
    case LineFault::kRepeated: messageId = IDS_FILE_LINE_REPEATED_KEPT; break;
    case LineFault::kBeforeFirstDive: messageId = IDS_FILE_LINE_BEFORE_FIRST_DIVE; break;
    case LineFault::kReplaced: messageId = IDS_FILE_LINE_REPLACED; break;
  }
  const std::string place = FormatC(ResourceFormat(IDS_FILE_PLACE_LINE).c_str(), lineNumber);
  lines_.push_back(FormatC(ResourceFormat(messageId).c_str(), Where(place).c_str(),
                           FileTextAsShown(line, kMaxShownBytes).c_str()));
}

void CFileReadReport::Tell(const std::string& path) const {
  // An empty report neither logs nor shows anything.
  if (lines_.empty()) return;
  TheDebugLog().LogText("File " + path + " holds values that cannot be used as they stand:");
  for (const std::string& line : lines_) TheDebugLog().LogText(line);
  std::string shown;
  for (std::size_t i = 0; i < std::min(lines_.size(), kLinesShown); ++i) shown += lines_[i] + "\n";
  if (lines_.size() > kLinesShown) {
    shown += FormatC(ResourceFormat(IDS_FILE_MORE_NOT_USED).c_str(), static_cast<int>(lines_.size() - kLinesShown)) +
             "\n";
  }
  platform::TellUser(FormatC(ResourceFormat(IDS_MSG_FILE_VALUES_NOT_USED).c_str(), FileNameAsShown(path).c_str(),
                             shown.c_str()),
                     platform::mb::kIconExclamation);
}

std::string ShownSettingValue(double value, std::string_view unit) {
  const std::string number = FormatC("%.10g", value);
  // 600 with "mbar" gives "600 mbar"; 32 with "%" gives "32%", with no space. %.10g drops trailing
  // zeros.
  return unit.empty() ? number : number + (unit == "%" ? "" : " ") + std::string(unit);
}
