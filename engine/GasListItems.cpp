/*
 * Turns a comma-separated gas list text into mixes: ReadGasList walks the items in order,
 * ReadGasListItem reads each "O2/He" pair and keeps it only when CGas::IsSoundMix accepts it, and
 * every non-empty item that fails is kept with its position; ReportGasListLeftOut reads the list
 * again and hands those items to the report.
 */
#include "engine/GasListItems.h"

#include "engine/FileReadReport.h"
#include "engine/Gas.h"
#include "engine/NumberText.h"
#include "engine/support/Rounding.h"
#include "resources/ProgramResources.h"

std::optional<GasListMix> ReadGasListItem(std::string_view item) {
  const std::size_t slash = item.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::optional<double> oxygen = ReadWholeNumber(item.substr(0, slash));
  const std::optional<double> helium = ReadWholeNumber(item.substr(slash + 1));
  if (!oxygen || !helium || !CGas::IsSoundMix(*oxygen, *helium)) return std::nullopt;
  return GasListMix{*oxygen, *helium};
}

GasListReading ReadGasList(std::string_view listText) {
  GasListReading reading;
  int position = 0;
  for (;;) {
    const std::size_t comma = listText.find(',');
    const std::string_view item = listText.substr(0, comma);
    // Positions count every item, empty ones included: in "21/0,,x" the item x is position 3.
    ++position;
    if (const std::optional<GasListMix> mix = ReadGasListItem(item)) {
      reading.mixes.push_back(*mix);
    } else if (!item.empty()) {
      reading.leftOut.push_back({position, std::string(item)});
    }
    if (comma == std::string_view::npos) break;
    listText.remove_prefix(comma + 1);
  }
  return reading;
}

void ReportGasListLeftOut(std::string_view listText, int itemNameId, CFileReadReport& report) {
  for (const GasListItemLeftOut& item : ReadGasList(listText).leftOut) {
    report.LeftOut(FormatC(ResourceFormat(itemNameId).c_str(), item.position), item.text);
  }
}
