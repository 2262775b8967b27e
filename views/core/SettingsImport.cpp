/*
 * Builds the rows of the import dialog from a CPlanGroup and copies a chosen dive's settings or
 * gas switches into a GeneratorPage. Each row carries a double key that ChoiceOfKey turns back
 * into a dive index and a bailout flag. ImportGasSwitches splits the dive's switch table by the
 * direction of the dive, then sorts and de-duplicates each side. Only after that does it clear and
 * refill the page's travel and deco lists.
 */
#include "views/core/SettingsImport.h"

#include "engine/NumberText.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"
#include "views/core/GasListMessages.h"

std::vector<ImportRow> BuildImportRows(const CPlanGroup& group) {
  std::vector<ImportRow> rows;
  for (int i = 0; i < group.GetDiveCount(); ++i) {
    const CDivePlan* dive = group.GetDivePlan(i);
    if (dive == nullptr) continue;
    // Dives are numbered from 1 in the text while keys keep the 0-based index; a skipped null dive
    // still uses up its number.
    const std::string name =
        dive->GetName().empty() ? FormatC("Dive %d", i + 1) : FormatC("Dive %d - %s", i + 1, dive->GetName().c_str());
    rows.push_back({name, group.GetDiveDepthText(i), static_cast<double>(i)});
    if (dive->IsBailoutMode()) rows.push_back({name, "Bailout Mode", i + 0.5});
  }
  return rows;
}

ImportChoice ChoiceOfKey(double key) {
  // Truncation recovers the index: key 2.5 gives dive 2 with bailout, and 2.0 gives dive 2
  // without. Because 0.5 is exact in a double, the comparison holds.
  const int dive = static_cast<int>(key);
  return {dive, key - dive == 0.5};
}

SwitchSides SplitByDirection(const CPlanGroup::GasSwitchTable& switches) {
  SwitchSides sides;
  if (!switches[0].IsGasSet()) return sides;
  sides.descent.push_back(switches[0]);
  bool descending = true;
  // The first comparison is against 0, not against the first entry's depth. For depths 0, 30, 21,
  // 40, the 30 stays descending, 21 turns to ascent and 40 turns back to descent; an equal depth
  // keeps the direction.
  double previousMetres = 0;
  for (std::size_t i = 1; i < switches.size() && switches[i].IsGasSet(); ++i) {
    const double depth = switches[i].GetDepth();
    if (descending && depth < previousMetres) descending = false;
    if (!descending && depth > previousMetres) descending = true;
    (descending ? sides.descent : sides.ascent).push_back(switches[i]);
    previousMetres = depth;
  }
  return sides;
}

bool ImportDiveSettings(const CPlanGroup* group, const ImportChoice& choice, GeneratorPage& page) {
  CPlanGroup::DiveSummary summary;
  if (group == nullptr || !group->GetDiveSummary(choice.dive, choice.bailout, summary)) return false;
  page.SetMetric(kSurfacePressure, summary.surfacePressureMbar);
  page.SetMetric(kGfLow, summary.gfLowPercent);
  page.SetMetric(kGfHigh, summary.gfHighPercent);
  page.SetMetric(kDescentRate, summary.descentRateMetresPerMin);
  page.SetMetric(kAscentRate, summary.ascentRateMetresPerMin);
  page.SetMetric(kLastDecoStop, summary.lastStopMetres);
  return true;
}

bool ImportGasSwitches(const CPlanGroup* group, const ImportChoice& choice, GeneratorPage& page) {
  const CDivePlan* dive = group == nullptr ? nullptr : group->GetDivePlan(choice.dive);
  // The refused point is checked before the table is read, and the message numbers both dive and
  // point from 1.
  if (const int refused = dive == nullptr ? -1 : dive->FirstRefusedUserPoint(); refused >= 0) {
    platform::AskUser(FormatC(ResourceFormat(IDS_TG_DAMAGED_DIVE_SWITCHES).c_str(), choice.dive + 1, refused + 1),
                      platform::mb::kOk | platform::mb::kIconExclamation);
    return false;
  }
  CPlanGroup::GasSwitchTable switches;
  // Nothing has been cleared yet, so every false return leaves both lists as they were.
  if (group == nullptr || !group->GetGasSwitches(choice.dive, switches, choice.bailout) || !switches[0].IsGasSet()) {
    return false;
  }
  SwitchSides sides = SplitByDirection(switches);
  const UnitSystem units = page.Units();
  for (auto [side, kind] : {std::pair{&sides.descent, GasListKind::kDescent}, {&sides.ascent, GasListKind::kAscent}}) {
    SortSwitchesByDepth(*side);
    TellDroppedSwitches(RemoveDuplicateSwitches(*side, kind), units);
  }
  page.travel.Clear();
  page.deco.Clear();
  for (const CGasSwitch& gas : sides.descent) AddSwitchTellingUser(page.travel, gas, units);
  for (const CGasSwitch& gas : sides.ascent) AddSwitchTellingUser(page.deco, gas, units);
  return true;
}
