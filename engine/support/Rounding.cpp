/*
 * Snaps values to multiples of a step, compares them with a relative tolerance, and reads numbers
 * from text. ReadLeadingDouble accepts only plain decimal forms and reports how many characters it
 * used. ReadWholeNumber builds on it by refusing trailing text, ReadWholeInt by refusing
 * fractions, and ReadWholeFlag by refusing anything but 0 and 1.
 */
#include "engine/support/Rounding.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
// Added to the quotient, not to the value, so it scales with step.
constexpr double kStepNoise = 1e-9;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}

double RoundToStep(double value, double step) {
  // base is the multiple toward zero. The remainder then rounds half toward plus infinity: 2.5
  // step 1 gives 2 + floor(1.0) = 3, and -2.5 gives -2 + floor(0.0) = -2.
  double base = step * std::trunc(value / step);
  return base + step * std::floor((value - base) / step + 0.5);
}

double RoundDownToStep(double value, double step) {
  double quotient = value / step;
  // The nudge goes away from zero so that trunc keeps a near-miss. For example, -5.999999999999998
  // step 1 becomes -6.
  quotient += quotient >= 0 ? kStepNoise : -kStepNoise;
  return step * std::trunc(quotient);
}

bool IsDefinitelyLess(double a, double b, double tolerance) {
  // With a = 100, b = 100.5 and tolerance 1e-3: 0.5 > 0.1, so true. When both values are zero, the
  // result is false for any nonnegative tolerance.
  return b - a > tolerance * std::max(std::fabs(a), std::fabs(b));
}

double ReadLeadingDouble(std::string_view text, std::size_t* consumed) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  std::size_t numberStart = start;
  // from_chars rejects a leading '+', so it is skipped here.
  if (numberStart < text.size() && text[numberStart] == '+') ++numberStart;
  double value = 0;
  const char* first = text.data() + numberStart;
  const char* last = text.data() + text.size();
  // Only plain decimal forms count: no "inf", "nan" or hexadecimal.
  if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '.' || *first == '-')) {
    if (consumed != nullptr) *consumed = 0;
    return 0;
  }
  // A '-' must be followed by a digit or a point, so "-inf" and "-nan" never reach from_chars.
  if (*first == '-' && (first + 1 == last || !(std::isdigit(static_cast<unsigned char>(first[1])) || first[1] == '.'))) {
    if (consumed != nullptr) *consumed = 0;
    return 0;
  }
  auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::invalid_argument) {
    if (consumed != nullptr) *consumed = 0;
    return 0;
  }
  // On overflow from_chars leaves value unset, but end still covers the number. So "1e400" reads
  // as max, "-1e400" as -max and "1e-400" as 0.
  if (error == std::errc::result_out_of_range) {
    // Keep the sign of an overflowing number; an underflow reads as 0.
    std::string_view number(first, static_cast<std::size_t>(end - first));
    std::size_t exponent = number.find_first_of("eE");
    bool underflow = exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
    bool negative = *first == '-';
    value = underflow ? 0.0 : (negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max());
  }
  // Counted from the start of text, blanks and '+' included: "  +5x" gives 4.
  if (consumed != nullptr) *consumed = static_cast<std::size_t>(end - text.data());
  return value;
}

int StringToIntRounded(std::string_view text, bool& ok) {
  std::size_t consumed = 0;
  double value = ReadLeadingDouble(text, &consumed);
  ok = consumed > 0;
  if (!ok) return 0;
  // Half up: 2.5 gives 3 and -2.5 gives -2. Results beyond int are clamped.
  double rounded = std::floor(value + 0.5);
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

std::optional<double> ReadWholeNumber(std::string_view text) {
  std::size_t consumed = 0;
  const double value = ReadLeadingDouble(text, &consumed);
  // Plus or minus max is how an overflow is marked, so it is refused here.
  if (consumed == 0 || !std::isfinite(value) || std::fabs(value) == std::numeric_limits<double>::max()) {
    return std::nullopt;
  }
  for (std::size_t i = consumed; i < text.size(); ++i) {
    if (!IsBlank(text[i])) return std::nullopt;
  }
  return value;
}

std::optional<int> ReadWholeInt(std::string_view text) {
  const std::optional<double> value = ReadWholeNumber(text);
  // "60.00" passes the trunc check; "60.5" fails it.
  if (!value || *value != std::trunc(*value) || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<bool> ReadWholeFlag(std::string_view text) {
  const std::optional<int> value = ReadWholeInt(text);
  // "1.0" and " 0 " are accepted, since ReadWholeInt takes them.
  if (!value || (*value != 0 && *value != 1)) return std::nullopt;
  return *value == 1;
}
