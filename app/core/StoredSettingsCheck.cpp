#include "app/core/StoredSettingsCheck.h"

#include "engine/AppSettings.h"
#include "engine/FileReadReport.h"
#include "engine/PlanGroup.h"
#include "platform/Registry.h"
#include "views/core/GeneratorPage.h"

void TellStoredSettingsOutOfRange(UnitSystem units) {
  const CStoredRangeRecord record;
  CPlanGroup().LoadSettings();
  LoadGeneratorPage(units);
  CFileReadReport report;
  for (const StoredValueOutOfRange& found : record.Found()) {
    report.NotUsed(found.setting, ShownSettingValue(found.storedValue, ""), ShownSettingValue(found.usedValue, ""));
  }
  report.Tell(platform::Registry().File().string());
}
