/*
 * Works on an ordered list of gas names: air, then oxygen, nitrox mixes by oxygen, then trimix by
 * oxygen and then helium. SortedGasIndex finds where a new valid gas goes in that order.
 * GasListText joins the parsable entries with commas, and GasListMixes reads text into pairs of
 * oxygen and helium percentages. CompleteGasText completes a typed prefix from the first entry
 * that starts with it, and DecideOnFocusLoss chooses what to do with an edit's text when it loses
 * the keyboard.
 */
#include "controls/core/GasList.h"

#include <algorithm>

#include "engine/GasListItems.h"
#include "engine/NumberText.h"

namespace controls {
namespace {

constexpr std::string_view kAir = "Air";
constexpr std::string_view kOxygen = "Oxygen";

bool IsTrimix(std::string_view entry) { return entry.find('/') != std::string_view::npos; }

// The oxygen and helium percentages a name starts with ("18/45", "32% Nitrox").
int OxygenOf(std::string_view entry) { return ReadLeadingInt(entry); }
int HeliumOf(std::string_view entry) {
  const std::size_t slash = entry.find('/');
  // Without a slash the helium is zero: "32% Nitrox" gives 0 and "18/45" gives 45.
  return slash == std::string_view::npos ? 0 : ReadLeadingInt(entry.substr(slash + 1));
}

std::size_t NitroxIndex(const GasEntries& entries, int oxygen) {
  // Air and oxygen are skipped; when nothing else is listed the new mix goes at the end.
  const auto isMix = [](const std::string& entry) { return entry != kAir && entry != kOxygen; };
  const auto first = std::find_if(entries.begin(), entries.end(), isMix);
  if (first == entries.end()) return entries.size();
  // Before the first nitrox richer in oxygen, else before the first trimix (or at the end).
  const auto trimix = std::find_if(first, entries.end(), IsTrimix);
  // Searching only up to the first trimix keeps nitrox ahead of every trimix: with "Air, 32%
  // Nitrox, 36% Nitrox, 18/45", a 34% mix goes at 2 and a 40% mix at 3.
  const auto richer =
      std::find_if(first, trimix, [oxygen](const std::string& entry) { return OxygenOf(entry) > oxygen; });
  return static_cast<std::size_t>(richer - entries.begin());
}

std::size_t TrimixIndex(const GasEntries& entries, int oxygen, int helium) {
  // With no trimix listed, first is the end and the new mix goes there; with "18/45" and "21/35"
  // listed, "18/50" goes between them.
  const auto first = std::find_if(entries.begin(), entries.end(), IsTrimix);
  const auto after = std::find_if(first, entries.end(), [oxygen, helium](const std::string& entry) {
    const int entryOxygen = OxygenOf(entry);
    return entryOxygen > oxygen || (entryOxygen == oxygen && HeliumOf(entry) > helium);
  });
  return static_cast<std::size_t>(after - entries.begin());
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    // Only ASCII letters are folded; other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
  });
}

}  // namespace

std::optional<std::size_t> FindGasEntry(const GasEntries& entries, std::string_view name) {
  const auto found = std::find(entries.begin(), entries.end(), name);
  if (found == entries.end()) return std::nullopt;
  return static_cast<std::size_t>(found - entries.begin());
}

std::optional<std::size_t> SortedGasIndex(const GasEntries& entries, const CGas& gas) {
  const std::string name = gas.GetName(false);
  // An invalid gas, or one already listed under the same name, gets no place.
  if (!gas.IsValid() || FindGasEntry(entries, name)) return std::nullopt;
  if (name == kAir) return 0;
  if (name == kOxygen) {
    const std::optional<std::size_t> air = FindGasEntry(entries, kAir);
    // Oxygen goes right after air, or first when air is not listed.
    return air ? *air + 1 : 0;
  }
  if (name.find('%') != std::string::npos) return NitroxIndex(entries, OxygenOf(name));
  if (IsTrimix(name)) return TrimixIndex(entries, OxygenOf(name), HeliumOf(name));
  // A name of none of these kinds goes at the end.
  return entries.size();
}

std::string GasListText(const GasEntries& entries) {
  std::string text;
  for (const std::string& entry : entries) {
    CGas gas;
    // Entries that do not parse are left out, and each of the rest is written in its GetName(true)
    // form.
    if (!gas.Parse(entry)) continue;
    if (!text.empty()) text += ',';
    text += gas.GetName(true);
  }
  return text;
}

std::vector<std::pair<int, int>> GasListMixes(std::string_view text) {
  std::vector<std::pair<int, int>> mixes;
  // A gas is named by the whole part of its percentages, as its entry shows it.
  for (const GasListMix& mix : ReadGasList(text).mixes) {
    mixes.emplace_back(static_cast<int>(mix.oxygenPercent), static_cast<int>(mix.heliumPercent));
  }
  return mixes;
}

GasCompletion CompleteGasText(const GasEntries& entries, const std::string& typed, long selectionStart,
                              long selectionEnd) {
  // The typed text and selection are returned as they are when nothing matches.
  GasCompletion completion{std::nullopt, typed, selectionStart, selectionEnd};
  if (!typed.empty()) {
    const auto match = std::find_if(entries.begin(), entries.end(), [&typed](const std::string& entry) {
      return StartsWithIgnoringCase(entry, typed);
    });
    if (match != entries.end()) {
      completion.entry = static_cast<std::size_t>(match - entries.begin());
      completion.text = *match;
    }
  }
  const long typedLength = static_cast<long>(typed.size());
  // The completed tail is selected only when the selection reaches the end of the typed text:
  // typing "ox" with the caret at 2 against "Oxygen" gives "Oxygen", selected from 2 to 6.
  if (selectionEnd >= typedLength) {
    completion.selectionStart = typedLength;
    completion.selectionEnd = static_cast<long>(completion.text.size());
  }
  return completion;
}

GasFocusLoss DecideOnFocusLoss(const GasEntries& entries, const std::string& text, std::string& lastSeenText) {
  GasFocusLoss decision;
  // Empty text, or the text seen last time, returns the default decision; while lastSeenText holds
  // kGasTextNotSet, equal text is still decided.
  if (text.empty() || (lastSeenText != kGasTextNotSet && text == lastSeenText)) return decision;
  lastSeenText = text;
  if (!decision.gas.Parse(text)) {
    decision.action = GasFocusLoss::Action::kReject;
    // Clearing the remembered text lets the same bad text be rejected again at the next loss of
    // focus.
    lastSeenText.clear();
    return decision;
  }
  decision.entry = FindGasEntry(entries, decision.gas.GetName(false));
  // A listed name selects its entry; any other valid gas is to be added.
  decision.action = decision.entry ? GasFocusLoss::Action::kSelectEntry : GasFocusLoss::Action::kAddGas;
  return decision;
}

}  // namespace controls
