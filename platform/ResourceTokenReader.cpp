/*
 * Gives the statement parsers a cursor over the lexer's tokens. Peek and Next never move past the
 * last token, so parsers may look ahead freely. Expect, ExpectComma and Text each consume one
 * token or record an error. Expression, Style and Integer evaluate numbers through Unary and
 * Operand, which look identifiers up first in the script's defines and then among the built-in
 * constants. Every failure goes through Fail, which keeps only the first message, so callers just
 * pass false upward.
 */
#include "platform/ResourceTokenReader.h"

#include "platform/ResourceArithmetic.h"
#include "platform/ResourceConstants.h"

namespace platform::rc {

const Token& TokenReader::Peek(std::size_t ahead) const {
  std::size_t index = pos_ + ahead;
  // Any look-ahead past the end sees the last token, so tokens_ must not be empty.
  return index < tokens_.size() ? tokens_[index] : tokens_.back();
}

const Token& TokenReader::Next() {
  const Token& token = Peek();
  // At an End token the cursor stays put, so repeated calls keep returning it.
  if (!AtEnd()) ++pos_;
  return token;
}

bool TokenReader::Fail(const Token& at, const std::string& what) {
  if (error_.empty()) {
    error_ = (at.file != nullptr ? *at.file : std::string("?")) + "(" + std::to_string(at.line) + "): " + what;
  }
  return false;
}

bool TokenReader::Expect(std::string_view word) {
  if (!IsWord(Peek(), word)) return Fail(Peek(), "expected " + std::string(word));
  Next();
  return true;
}

bool TokenReader::ExpectComma(std::string_view what) {
  if (!PeekComma()) return Fail(Peek(), "expected , before " + std::string(what));
  Next();
  return true;
}

void TokenReader::SkipComma() {
  if (PeekComma()) Next();
}

bool TokenReader::SkipBlock() {
  const Token& start = Peek();
  if (!Expect("BEGIN")) return false;
  // Counts nested BEGIN and END words, braces included since the lexer renames them; the END that
  // brings depth back to zero closes start.
  int depth = 1;
  while (depth > 0) {
    if (AtEnd()) return Fail(start, "BEGIN without END");
    const Token& token = Next();
    if (IsWord(token, "BEGIN")) ++depth;
    else if (IsWord(token, "END")) --depth;
  }
  return true;
}

bool TokenReader::Known(const Token& token, long& value) const {
  if (token.kind != Token::Kind::Identifier) return false;
  // A script's #define is checked before the built-in constants, so it can shadow one.
  if (auto defined = defines_.find(token.text); defined != defines_.end()) {
    value = defined->second;
    return true;
  }
  if (auto builtIn = BuiltInConstant(token.text)) {
    value = *builtIn;
    return true;
  }
  return false;
}

bool TokenReader::Expression(long& value) {
  if (!Unary(value)) return false;
  for (;;) {
    const Token& op = Peek();
    if (!(IsPunctuation(op, '|') || IsPunctuation(op, '+') || IsPunctuation(op, '-') || IsPunctuation(op, '&'))) {
      return true;
    }
    char c = op.text[0];
    Next();
    bool negate = false;
    if (IsWord(Peek(), "NOT")) {
      Next();
      negate = true;
    }
    long right = 0;
    if (!Unary(right)) return false;
    // Operators apply strictly left to right, with no precedence: 1 + 2 | 4 & 6 is ((1 + 2) | 4) &
    // 6, which is 6. A NOT after any operator clears the right-hand bits, whatever the operator
    // was.
    if (negate) value &= ~right;
    else if (c == '|') value |= right;
    else if (c == '+') value = WrappingAdd(value, right);
    else if (c == '-') value = WrappingSubtract(value, right);
    else value &= right;
  }
}

bool TokenReader::Style(long& value) {
  for (;;) {
    bool negate = false;
    if (IsWord(Peek(), "NOT")) {
      Next();
      negate = true;
    }
    long term = 0;
    if (!Unary(term)) return false;
    // Terms merge into the caller's starting value, not into zero, so bits passed in stay unless a
    // NOT term clears them.
    if (negate) value &= ~term;
    else value |= term;
    if (!IsPunctuation(Peek(), '|')) return true;
    Next();
  }
}

bool TokenReader::Unary(long& value) {
  // The counter rises with each nested unary operator or parenthesis and falls on return. Hundreds
  // of nested '(' fail, while a long flat chain of terms never adds up.
  if (expressionNesting_ > kMaxExpressionNesting) return Fail(Peek(), "expression nested too deeply");
  ++expressionNesting_;
  const bool ok = Operand(value);
  --expressionNesting_;
  return ok;
}

bool TokenReader::Operand(long& value) {
  const Token& token = Peek();
  if (IsPunctuation(token, '-') || IsPunctuation(token, '~')) {
    Next();
    if (!Unary(value)) return false;
    value = token.text[0] == '-' ? WrappingNegate(value) : ~value;
    return true;
  }
  if (IsWord(token, "NOT")) {  // a leading NOT clears bits from nothing
    Next();
    long ignored = 0;
    if (!Unary(ignored)) return false;
    // A leading NOT still consumes its operand but yields 0.
    value = 0;
    return true;
  }
  if (IsPunctuation(token, '(')) {
    Next();
    if (!Expression(value)) return false;
    if (!IsPunctuation(Peek(), ')')) return Fail(Peek(), "expected )");
    Next();
    return true;
  }
  if (token.kind == Token::Kind::Number) {
    value = token.number;
    Next();
    return true;
  }
  if (token.kind == Token::Kind::Identifier) {
    if (!Known(token, value)) return Fail(token, "unknown identifier " + token.text);
    Next();
    return true;
  }
  return Fail(token, "expected a number");
}

bool TokenReader::Integer(int& value) {
  long wide = 0;
  if (!Expression(wide)) return false;
  // Values outside the 32-bit signed range, such as 0x80000000 in a 64-bit long, are refused
  // rather than truncated.
  if (wide < -2147483648L || wide > 2147483647L) return Fail(Peek(), "number out of range");
  value = static_cast<int>(wide);
  return true;
}

bool TokenReader::Text(std::string& value, std::string_view what) {
  const Token& token = Peek();
  if (token.kind != Token::Kind::String) return Fail(token, "expected " + std::string(what));
  value = token.text;
  Next();
  return true;
}

}  // namespace platform::rc
