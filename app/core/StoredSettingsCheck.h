#pragma once
// What the settings store holds that new dives, plans and generated tables cannot use as stored.
#include "engine/Gas.h"

// At start: reads every ranged setting as a new plan and the table generator read them (the
// generator in the given display units) and tells the user, in one message naming the store's
// file, each stored number out of its range and the value used instead. Nothing when all fit.
void TellStoredSettingsOutOfRange(UnitSystem units);
