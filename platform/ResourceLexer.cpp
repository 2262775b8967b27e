/*
 * Turns resource-script text into a flat token list while carrying out preprocessor lines. Run
 * resets the result and calls LexFile on the top text. LexFile scans characters, hands each line
 * starting with '#' to Directive, and drops tokens while any open condition is false. Directive
 * keeps the condition stack and writes defines into the caller's map. #include goes through
 * Include, which fetches text from the resolver and calls LexFile one level deeper, so included
 * tokens land in place. Fail keeps the first failure in result_ and stops the scan; Run then
 * appends one End token.
 */
#include "platform/ResourceLexer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/ResourceArithmetic.h"

namespace platform::rc {
namespace {

// #include may nest this deep, and all the files it reads for one script together are bounded,
// so that a script including itself cannot take unbounded time or memory.
constexpr int kMaxIncludeDepth = 8;
constexpr int kMaxIncludes = 256;
constexpr std::size_t kMaxIncludedBytes = 1 << 20;

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string_view StripLineComment(std::string_view text) {
  std::size_t comment = text.find("//");
  return comment == std::string_view::npos ? text : text.substr(0, comment);
}

// Reads a number written in C style (decimal, 0x hex, optional L/U suffixes).
bool ReadNumber(std::string_view text, std::size_t& pos, long& value) {
  // On failure pos goes back to where it started, so the caller sees nothing consumed.
  std::size_t start = pos;
  int base = 10;
  if (text.substr(pos, 2) == "0x" || text.substr(pos, 2) == "0X") {
    base = 16;
    pos += 2;
  }
  std::size_t digitsStart = pos;
  // In base 10 only decimal digits qualify, so "12ab" stops after 12, and a leading 0 is still
  // decimal: "010" gives 10.
  while (pos < text.size() && std::isxdigit(static_cast<unsigned char>(text[pos])) &&
         (base == 16 || std::isdigit(static_cast<unsigned char>(text[pos])))) {
    ++pos;
  }
  // "0x" with no hex digit after it counts as no number at all.
  if (pos == digitsStart) {
    pos = start;
    return false;
  }
  value = static_cast<long>(std::strtoul(std::string(text.substr(digitsStart, pos - digitsStart)).c_str(), nullptr, base));
  while (pos < text.size() && (text[pos] == 'L' || text[pos] == 'l' || text[pos] == 'U' || text[pos] == 'u')) ++pos;
  return true;
}

}  // namespace

bool Lexer::Fail(const std::string& file, int line, const std::string& what) {
  // Later errors change nothing, and every call returns false so callers can return its result
  // directly.
  if (result_.ok) {
    result_.ok = false;
    result_.error = file + "(" + std::to_string(line) + "): " + what;
  }
  return false;
}

void Lexer::PushCondition(bool value, const std::string& file, int lineNumber) {
  conditions_.push_back(value);
  // Counting the false entries makes Active a single comparison: the stack [false, true] has count
  // 1 and stays inactive.
  if (!value) ++falseConditions_;
  conditionStarts_.emplace_back(file, lineNumber);
}

LexResult Lexer::Run(std::string_view text, const std::string& fileName) {
  result_ = LexResult{};
  LexFile(text, fileName, 0);
  if (result_.ok && !conditions_.empty()) {
    // Reported at the line of the innermost #if still open.
    Fail(conditionStarts_.back().first, conditionStarts_.back().second, "#if without #endif");
  }
  Token end;
  end.kind = Token::Kind::End;
  // The End token takes the line after the last newline of the top-level text and the top file's
  // name, so errors at end of input point there.
  end.line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  end.file = fileNames_.empty() ? nullptr : fileNames_.front();
  result_.tokens.push_back(end);
  return std::move(result_);
}

bool Lexer::Directive(std::string_view line, const std::string& file, int lineNumber, int depth) {
  // substr(1) drops the '#', and a trailing // comment is cut off before the name and argument are
  // split.
  line = Trim(StripLineComment(line.substr(1)));
  std::size_t nameEnd = 0;
  while (nameEnd < line.size() && IsIdentifierChar(line[nameEnd])) ++nameEnd;
  std::string_view name = line.substr(0, nameEnd);
  std::string_view rest = Trim(line.substr(nameEnd));

  // Condition directives are handled even inside a false region, so nesting stays counted and the
  // matching #else or #endif is found. Only the directives after the Active check are skipped
  // there.
  if (name == "endif") {
    if (conditions_.empty()) return Fail(file, lineNumber, "#endif without #if");
    if (!conditions_.back()) --falseConditions_;
    conditions_.pop_back();
    conditionStarts_.pop_back();
    return true;
  }
  if (name == "else") {
    if (conditions_.empty()) return Fail(file, lineNumber, "#else without #if");
    // #else flips the innermost condition and moves the count with it: [false, true] becomes
    // [false, false], count 1 to 2.
    conditions_.back() = !conditions_.back();
    if (conditions_.back()) --falseConditions_;
    else ++falseConditions_;
    return true;
  }
  if (name == "ifdef" || name == "ifndef") {
    std::string symbol(rest);
    bool defined = defines_.count(symbol) != 0 || flagDefines_.count(symbol) != 0;
    PushCondition(name == "ifdef" ? defined : !defined, file, lineNumber);
    return true;
  }
  if (name == "if") {
    std::size_t pos = 0;
    long value = 0;
    // #if takes a leading number, as in #if 0, or else a symbol name that is true only when it
    // holds a nonzero number. A flag symbol or an unknown name is false.
    if (ReadNumber(rest, pos, value)) {
      PushCondition(value != 0, file, lineNumber);
    } else {
      auto found = defines_.find(std::string(rest));
      PushCondition(found != defines_.end() && found->second != 0, file, lineNumber);
    }
    return true;
  }
  if (!Active()) return true;
  if (name == "define") {
    std::size_t symbolEnd = 0;
    while (symbolEnd < rest.size() && IsIdentifierChar(rest[symbolEnd])) ++symbolEnd;
    std::string symbol(rest.substr(0, symbolEnd));
    if (symbol.empty()) return Fail(file, lineNumber, "#define without a name");
    std::string_view value = Trim(rest.substr(symbolEnd));
    while (!value.empty() && value.front() == '(' && value.back() == ')') value = Trim(value.substr(1, value.size() - 2));
    std::size_t pos = 0;
    long number = 0;
    bool negative = !value.empty() && value.front() == '-';
    if (negative) pos = 1;
    // The number must fill the whole value. A value naming another numeric define copies its
    // number. Anything else, empty included, makes a flag that #ifdef sees but #if and expressions
    // do not.
    if (ReadNumber(value, pos, number) && pos == value.size()) {
      defines_[symbol] = negative ? WrappingNegate(number) : number;
    } else if (auto other = defines_.find(std::string(value)); other != defines_.end()) {
      defines_[symbol] = other->second;
    } else {
      flagDefines_.insert(symbol);
    }
    return true;
  }
  if (name == "undef") {
    // Erasing from both sets makes #undef work on numeric and flag symbols alike.
    defines_.erase(std::string(rest));
    flagDefines_.erase(std::string(rest));
    return true;
  }
  if (name == "include") return Include(rest, file, lineNumber, depth);
  return true;  // #pragma and others change nothing here
}

bool Lexer::Include(std::string_view quotedName, const std::string& file, int lineNumber, int depth) {
  if (quotedName.size() >= 2 && quotedName.front() == '<') return true;  // system headers: nothing for us
  if (quotedName.size() < 2 || quotedName.front() != '"' || quotedName.back() != '"') {
    return Fail(file, lineNumber, "malformed #include");
  }
  std::string included(quotedName.substr(1, quotedName.size() - 2));
  // A file at depth 9 can include nothing further. The depth check comes before the counter, so
  // such an attempt is not counted.
  if (depth > kMaxIncludeDepth) return Fail(file, lineNumber, "#include nested too deeply");
  if (++includeCount_ > kMaxIncludes) {
    return Fail(file, lineNumber, "more than " + std::to_string(kMaxIncludes) + " #include files");
  }
  std::optional<std::string> text = resolveInclude_ ? resolveInclude_(included) : std::nullopt;
  if (!text) return Fail(file, lineNumber, "cannot open include file \"" + included + "\"");
  // The size is added before the check, so the file that crosses the limit is refused as a whole.
  includedBytes_ += text->size();
  if (includedBytes_ > kMaxIncludedBytes) {
    return Fail(file, lineNumber, "#include files larger than " + std::to_string(kMaxIncludedBytes) + " bytes in all");
  }
  // Included text goes into the same token list at this point, with its own file name and line
  // numbers starting from 1.
  return LexFile(*text, included, depth + 1);
}

bool Lexer::LexFile(std::string_view text, const std::string& fileName, int depth) {
  // Each name lives in its own heap string, so its address stays fixed as ownedNames_ grows.
  // Tokens hold that pointer, so they can be read only while this Lexer exists.
  ownedNames_.push_back(std::make_unique<std::string>(fileName));
  const std::string* file = ownedNames_.back().get();
  // Only the top-level name is kept here, for the End token.
  if (fileNames_.empty()) fileNames_.push_back(ownedNames_.back().get());

  int line = 1;
  std::size_t pos = 0;
  bool atLineStart = true;
  while (pos < text.size()) {
    char c = text[pos];
    if (c == '\n') {
      ++line;
      ++pos;
      atLineStart = true;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++pos;
      continue;
    }
    // '#' starts a directive only as the first non-blank character of a line. The directive runs
    // to the newline, with no continuation lines.
    if (atLineStart && c == '#') {
      std::size_t end = text.find('\n', pos);
      std::string_view directive = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
      if (!Directive(directive, *file, line, depth)) return false;
      // pos stops on the newline itself, so the branch above counts the line and sets atLineStart
      // again.
      pos = end == std::string_view::npos ? text.size() : end;
      continue;
    }
    atLineStart = false;
    if (text.substr(pos, 2) == "//") {
      std::size_t end = text.find('\n', pos);
      pos = end == std::string_view::npos ? text.size() : end;
      continue;
    }
    if (text.substr(pos, 2) == "/*") {
      std::size_t end = text.find("*/", pos + 2);
      if (end == std::string_view::npos) return Fail(*file, line, "unterminated comment");
      // Counting the newlines inside the comment keeps later line numbers right.
      for (std::size_t i = pos; i < end; ++i) line += text[i] == '\n';
      pos = end + 2;
      continue;
    }
    if (!Active()) {
      ++pos;
      continue;
    }
    Token token;
    token.line = line;
    token.file = file;
    if (c == '"') {
      token.kind = Token::Kind::String;
      ++pos;
      bool closed = false;
      while (pos < text.size()) {
        char s = text[pos];
        // A newline before the closing quote leaves the string unterminated.
        if (s == '\n') break;
        if (s == '"') {
          // Two quotes inside a string stand for one quote character, so "a""b" gives a"b.
          if (pos + 1 < text.size() && text[pos + 1] == '"') {
            token.text += '"';
            pos += 2;
            continue;
          }
          ++pos;
          closed = true;
          break;
        }
        if (s == '\\' && pos + 1 < text.size()) {
          char e = text[pos + 1];
          pos += 2;
          switch (e) {
            case 'n': token.text += '\n'; break;
            case 't': token.text += '\t'; break;
            case 'r': token.text += '\r'; break;
            case '"': token.text += '"'; break;
            case '\\': token.text += '\\'; break;
            default: token.text += '\\'; token.text += e; break;
          }
          continue;
        }
        token.text += s;
        ++pos;
      }
      if (!closed) return Fail(*file, line, "unterminated string");
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      token.kind = Token::Kind::Number;
      if (!ReadNumber(text, pos, token.number)) return Fail(*file, line, "bad number");
    } else if (IsIdentifierStart(c)) {
      token.kind = Token::Kind::Identifier;
      std::size_t start = pos;
      while (pos < text.size() && IsIdentifierChar(text[pos])) ++pos;
      token.text = std::string(text.substr(start, pos - start));
    } else if (c == '{' || c == '}') {
      token.kind = Token::Kind::Identifier;
      token.text = c == '{' ? "BEGIN" : "END";
      ++pos;
    } else {
      // Every other character is its own token, so "<=" gives '<' and then '='.
      token.kind = Token::Kind::Punctuation;
      token.text = std::string(1, c);
      ++pos;
    }
    result_.tokens.push_back(std::move(token));
  }
  return true;
}

}  // namespace platform::rc
