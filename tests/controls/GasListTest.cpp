/*
 * Checks the gas-box helpers without a window. SortedGasIndex gives where a parsed gas belongs in
 * an ordered list of names, or no place for a duplicate or unusable gas. GasListText and
 * GasListMixes turn names into comma-separated oxygen/helium pairs and back. CompleteGasText
 * completes typed text to an entry and sets the selection. DecideOnFocusLoss picks the action on
 * leaving the box and updates the caller's record of the last text it saw.
 */
#include "controls/core/GasList.h"

#include <gtest/gtest.h>

using controls::GasEntries;
using controls::GasFocusLoss;

namespace {

// Adds a typed gas where the box would put it; false when it was already there.
bool Add(GasEntries& entries, const char* typed) {
  // A text that fails to parse fails the test here, but the gas still goes on to SortedGasIndex.
  CGas gas;
  EXPECT_TRUE(gas.Parse(typed)) << typed;
  const std::optional<std::size_t> index = controls::SortedGasIndex(entries, gas);
  // No index covers both a name already listed and a gas with no place, as the invalid gas below
  // shows.
  if (!index) return false;
  // The entry stored is the gas's name, not the typed text, so "32%" is listed as "32% Nitrox".
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(*index), gas.GetName(false));
  return true;
}

}  // namespace

TEST(GasList, KeepsAirOxygenNitroxAndTrimixInTheirOrder) {
  GasEntries entries;
  // "36/0" turns into a nitrox name, and the lowercase "oxygen" at the end finds "Oxygen" already
  // listed and is not added again.
  for (const char* typed : {"Oxygen", "18/45", "32%", "21/35", "50% Nitrox", "18/35", "36/0", "10/70", "oxygen"}) {
    Add(entries, typed);
  }
  // Oxygen first, then nitrox by oxygen share, then trimix by oxygen and then helium.
  EXPECT_EQ(entries, (GasEntries{"Oxygen", "32% Nitrox", "36% Nitrox", "50% Nitrox", "10/70", "18/35", "18/45",
                                 "21/35"}));
  EXPECT_TRUE(Add(entries, "Air"));  // Air goes before the Oxygen that came first
  EXPECT_TRUE(Add(entries, "28%"));
  EXPECT_TRUE(Add(entries, "18/40"));
  EXPECT_FALSE(Add(entries, "18/45"));
  EXPECT_EQ(entries, (GasEntries{"Air", "Oxygen", "28% Nitrox", "32% Nitrox", "36% Nitrox", "50% Nitrox", "10/70",
                                 "18/35", "18/40", "18/45", "21/35"}));

  // Whatever Parse returns is not checked; whatever it leaves in the gas, it gets no index.
  CGas invalid;
  invalid.Parse("4%");
  EXPECT_FALSE(controls::SortedGasIndex(entries, invalid).has_value());
  // A list holding neither Air nor Oxygen still takes Oxygen ahead of the nitrox.
  GasEntries nitroxOnly{"40% Nitrox"};
  EXPECT_TRUE(Add(nitroxOnly, "80%"));
  EXPECT_TRUE(Add(nitroxOnly, "Oxygen"));
  EXPECT_EQ(nitroxOnly, (GasEntries{"Oxygen", "40% Nitrox", "80% Nitrox"}));
}

TEST(GasList, TheListTextRoundTripsAndDamagedTextGivesOnlyTheFieldsThatRead) {
  const GasEntries entries{"Air", "Oxygen", "32% Nitrox", "18/45", "not a gas"};
  // The entry that is not a gas leaves no field; Air is written as 21/0 and Oxygen as 100/0.
  EXPECT_EQ(controls::GasListText(entries), "21/0,100/0,32/0,18/45");
  EXPECT_EQ(controls::GasListMixes("21/0,100/0,32/0,18/45"),
            (std::vector<std::pair<int, int>>{{21, 0}, {100, 0}, {32, 0}, {18, 45}}));
  EXPECT_EQ(controls::GasListText({}), "");
  EXPECT_TRUE(controls::GasListMixes("").empty());

  // Empty fields, a missing helium part, words, junk bytes and numbers too large for a gas give
  // nothing; a part in tenths is named by its whole part.
  std::string damaged = "21/0,,32,abc/5,18/, /45,";
  // The explicit length of 4 keeps the embedded zero byte, which constructing from a plain C
  // string would cut off.
  damaged += std::string("\xff\0/7", 4);
  damaged += ",1e300/0,99999999999/-99999999999,15/55.9";
  // Of the ten fields, only "21/0" and "15/55.9" read.
  EXPECT_EQ(controls::GasListMixes(damaged),
            (std::vector<std::pair<int, int>>{{21, 0}, {15, 55}}));
}

TEST(GasList, TypingCompletesToTheFirstEntryWithThatBeginning) {
  const GasEntries entries{"Air", "Oxygen", "32% Nitrox", "36% Nitrox", "18/45"};
  // Typed "3" with the caret at 1 picks "32% Nitrox", the first entry beginning so, ahead of "36%
  // Nitrox"; the completed tail, 1 to 10, is selected so that the next character replaces it.
  controls::GasCompletion completion = controls::CompleteGasText(entries, "3", 1, 1);
  EXPECT_EQ(completion.entry, 2u);
  EXPECT_EQ(completion.text, "32% Nitrox");
  EXPECT_EQ(completion.selectionStart, 1);
  EXPECT_EQ(completion.selectionEnd, 10);

  // The match ignores case, and the text takes the entry's spelling.
  completion = controls::CompleteGasText(entries, "oX", 2, 2);
  EXPECT_EQ(completion.text, "Oxygen");
  EXPECT_EQ(completion.selectionStart, 2);
  EXPECT_EQ(completion.selectionEnd, 6);

  completion = controls::CompleteGasText(entries, "4", 1, 1);  // no entry: the typed text stays
  EXPECT_FALSE(completion.entry.has_value());
  EXPECT_EQ(completion.text, "4");
  EXPECT_EQ(completion.selectionStart, 1);
  EXPECT_EQ(completion.selectionEnd, 1);

  // The text is still completed, but with the caret at 2 of 4 characters nothing is selected.
  completion = controls::CompleteGasText(entries, "18/4", 2, 2);  // the caret inside the text stays put
  EXPECT_EQ(completion.text, "18/45");
  EXPECT_EQ(completion.selectionStart, 2);
  EXPECT_EQ(completion.selectionEnd, 2);
  EXPECT_FALSE(controls::CompleteGasText(entries, "", 0, 0).entry.has_value());
}

TEST(GasList, LeavingTheBoxSelectsAddsOrRejectsOnlyAChangedText) {
  const GasEntries entries{"10/5", "10/50"};
  // The record starts at kGasTextNotSet, so the first text always counts as changed.
  std::string lastSeen(controls::kGasTextNotSet);
  GasFocusLoss decision = controls::DecideOnFocusLoss(entries, "10/5", lastSeen);
  EXPECT_EQ(decision.action, GasFocusLoss::Action::kSelectEntry);
  EXPECT_EQ(decision.entry, 0u);  // the entry named exactly, not the next that begins so
  EXPECT_EQ(lastSeen, "10/5");
  // The same text a second time counts as unchanged and leads to no action.
  EXPECT_EQ(controls::DecideOnFocusLoss(entries, "10/5", lastSeen).action, GasFocusLoss::Action::kNothing);

  decision = controls::DecideOnFocusLoss(entries, "32%", lastSeen);
  EXPECT_EQ(decision.action, GasFocusLoss::Action::kAddGas);
  EXPECT_EQ(decision.gas.GetOxygen(), 32);
  EXPECT_EQ(decision.gas.GetHelium(), 0);

  for (const char* wrong : {"32", "4%", "50/60", "Nitrox"}) {
    SCOPED_TRACE(wrong);
    EXPECT_EQ(controls::DecideOnFocusLoss(entries, wrong, lastSeen).action, GasFocusLoss::Action::kReject);
    // Each rejection sets the record to the empty text.
    EXPECT_EQ(lastSeen, "");
  }
  // The empty text now equals the record, so it leads to no action.
  EXPECT_EQ(controls::DecideOnFocusLoss(entries, "", lastSeen).action, GasFocusLoss::Action::kNothing);
  // A fresh record makes "AIR" count as new; it is added under the gas's own name, "Air".
  std::string first(controls::kGasTextNotSet);
  decision = controls::DecideOnFocusLoss(entries, "AIR", first);
  EXPECT_EQ(decision.action, GasFocusLoss::Action::kAddGas);
  EXPECT_EQ(decision.gas.GetName(false), "Air");
}
