#pragma once
// The letter of a caption's mnemonic: "&Add" is pressed with Alt+A, "Aña&dir" with Alt+D. Letters
// compare without regard to case, as the toolkit compares them (Alt+Shift+A is Alt+A), and a letter
// with an accent or a tilde is a letter of its own (Alt+N never presses "&ñ"). No toolkit types.
#include <string_view>

namespace controls {

// The character after the first single '&' of a UTF-8 caption ("&&" shows one '&'), in upper
// case; 0 when the caption has none.
char32_t MnemonicLetter(std::string_view caption);

// The character in upper case: the letters of the Latin alphabets of the program's languages
// (ASCII and Latin-1); every other character as it is. It does not depend on the locale.
char32_t UpperCaseLetter(char32_t character);

}  // namespace controls
