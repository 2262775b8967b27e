/*
 * Finds the mnemonic letter of a UTF-8 caption and upper-cases ASCII and Latin-1 letters without
 * any locale.
 */
#include "controls/core/MnemonicLetter.h"

#include "engine/TextRecordFile.h"

namespace controls {

char32_t UpperCaseLetter(char32_t character) {
  if (character >= U'a' && character <= U'z') return character - 0x20;
  // à … þ but the division sign ÷; ÿ has its capital outside Latin-1.
  if (character >= 0xE0 && character <= 0xFE && character != 0xF7) return character - 0x20;
  if (character == 0xFF) return 0x178;
  return character;
}

char32_t MnemonicLetter(std::string_view caption) {
  // k + 1 < size: a lone '&' at the end has no letter, so the result is 0.
  for (std::size_t k = 0; k + 1 < caption.size(); ++k) {
    if (caption[k] != '&') continue;
    // "&&" is a literal '&', so both characters are skipped.
    if (caption[k + 1] == '&') {
      ++k;
      continue;
    }
    char32_t letter = 0;
    DecodeUtf8At(caption, k + 1, letter);
    return UpperCaseLetter(letter);
  }
  return 0;
}

}  // namespace controls
