#pragma once
// The items of a gas list text ("21/0,32.5/0,18/45"), as the bailout gas lists, the Gas Mix List
// file and the remembered gas mixes keep them: oxygen and helium percent joined by "/", each part
// a whole number, together a gas that can be mixed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CFileReadReport;

struct GasListMix {
  double oxygenPercent = 0;
  double heliumPercent = 0;
};

// The mix the item holds; none when a part does not read whole or the mix is no gas.
std::optional<GasListMix> ReadGasListItem(std::string_view item);

struct GasListItemLeftOut {
  int position;      // in the list, from 1
  std::string text;  // as found
};

struct GasListReading {
  std::vector<GasListMix> mixes;           // the gases, in the list's order
  std::vector<GasListItemLeftOut> leftOut;  // the items that are not gases
};

// Every item of the text; an empty one, left by a stray comma, holds nothing to lose and is
// neither a gas nor left out.
GasListReading ReadGasList(std::string_view listText);

// Reports each item of the list that is not a gas as left out, named by the string itemNameId
// ("Gas %d") with its position.
void ReportGasListLeftOut(std::string_view listText, int itemNameId, CFileReadReport& report);
