#pragma once
// What the settings store holds that new dives, plans and generated tables cannot use as stored.
#include "engine/Gas.h"

// At start: reads every ranged setting as a new plan and the table generator read them (the
// generator in the given display units). Each stored number that no window of either unit
// system could have stored is told in one message naming the store's file: by its window's
// label, in the display units, with the value used instead and where it is changed. The values
// used are stored, so that the next start is quiet. Nothing when all fit.
void TellStoredSettingsOutOfRange(UnitSystem units);
