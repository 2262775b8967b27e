/*
 * Holds an hours:minutes value in two integer fields shown as "hh:mm" through the multi-field
 * text, and turns keys and typed characters into changes of the current field. Typed digits are
 * also gathered in typedDigits_ until a field is chosen or ':' is typed.
 */
#include "controls/core/HoursMinutesText.h"

#include <cstdio>

namespace controls {
namespace {

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

HoursMinutesText::HoursMinutesText() { SetFields({"00", "00"}, {":"}, "", ""); }

int HoursMinutesText::GetSeconds() const { return hours_.Value() * 3600 + minutes_.Value() * 60; }

void HoursMinutesText::SetSeconds(int seconds) {
  // 4000 s gives 1 h 6 min, the 40 s dropped; 259200 s (72 h) leaves the value unchanged.
  if (seconds < 0 || seconds / 3600 > kMaxHours) return;
  hours_.SetValue(seconds / 3600);
  minutes_.SetValue(seconds % 3600 / 60);
  WriteText();
}

void HoursMinutesText::OnKey(FieldKey key) {
  bool changed = true;
  switch (key) {
    case FieldKey::kBackspace:
    case FieldKey::kDelete: CurrentValue().SetValue(0); break;
    case FieldKey::kUp: CurrentValue().Increment(); break;
    case FieldKey::kDown: CurrentValue().Decrement(); break;
    default: changed = false; break;
  }
  if (changed) {
    CurrentDigitCount() = 0;
    WriteText();
  }
  // The base call runs after the change, so the field stepped or cleared is the one current when
  // the key came; it also ends the typing run for every key but kOther.
  MultiFieldText::OnKey(key);
}

void HoursMinutesText::OnChar(char character) {
  if (character == ':') {
    OnSeparator();
    return;
  }
  if (typedDigits_.empty()) minutesBeforeTyping_ = minutes_.Value();
  // SetCurrentField marks a field visited when it is entered, so the first character typed after
  // entering clears it; clearing the flag lets later digits add to it.
  if (IsVisited(CurrentField())) {
    CurrentValue().Reset();
    SetVisited(CurrentField(), false);
    CurrentDigitCount() = 0;
  }
  if (CurrentValue().OnChar(character)) {
    typedDigits_ += character;
    if (++CurrentDigitCount() == 2) {
      CurrentDigitCount() = 0;
      SetCurrentField(1 - CurrentField());
    }
  }
  WriteText();
}

void HoursMinutesText::OnSeparator() {
  // Digits typed into the minutes, or into the hours and on into the minutes, were the hours.
  if (!separatorTyped_ && !typedDigits_.empty() && typedDigits_.size() <= 2) {
    hours_.Reset();
    for (char digit : typedDigits_) hours_.OnChar(digit);
    minutes_.SetValue(minutesBeforeTyping_);
  }
  typedDigits_.clear();
  separatorTyped_ = true;
  hourDigits_ = 0;
  minuteDigits_ = 0;
  SetCurrentField(1);  // entered anew: the next digit starts the minutes
  WriteText();
}

void HoursMinutesText::EndTyping() {
  typedDigits_.clear();
  separatorTyped_ = false;
}

void HoursMinutesText::WriteText() { SetTexts({TwoDigits(hours_.Value()), TwoDigits(minutes_.Value())}); }

}  // namespace controls
