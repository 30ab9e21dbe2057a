#include "core/json/reader.h"

#include <charconv>
#include <optional>

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/base/utf16.h"

namespace ORVFW::Common::Json {
namespace {

using TokenType = Token::Type;

// The UTF-8 byte-order mark read byte by byte, as three characters. The mark itself, U+FEFF, is not skipped.
constexpr std::string_view kMarkAsCharacters = "\u00EF\u00BB\u00BF";

std::optional<char> Unescaped(char letter) {
  constexpr std::string_view kLetters = "\"/\\bfnrt";
  constexpr std::string_view kMeanings = "\"/\\\b\f\n\r\t";
  // The strings run in parallel: n is at index 5, where the line feed stands.
  const std::size_t index = kLetters.find(letter);
  return index == std::string_view::npos ? std::nullopt : std::optional(kMeanings[index]);
}

// from_chars stops at the first character that is no hex digit, so 12G4 fails the end test.
// Escapes are converted one at a time, so either half of a surrogate pair throws.
std::string FromHexadecimal(std::string_view digits) {
  unsigned codePoint = 0;
  const bool read = std::from_chars(digits.begin(), digits.end(), codePoint, 16).ptr == digits.end();
  if (!read || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) Fail("\\u{} is no character", digits);
  return FromCodePoints(std::u32string(1, codePoint));
}

}  // namespace

Reader::Reader(std::string text) : text_(std::move(text)) {
  // The switch is static, so one Reader turns it on for the whole namespace.
  Verbose::Enabled = true;
  if (text_.starts_with(kMarkAsCharacters)) p_ = kMarkAsCharacters.size();
}

Token Reader::GetToken() {
  while (Take(',') || Take(':')) continue;
  return ReadToken();
}

// Brackets are counted by sort: {"a":[1]} raises objects, then arrays, and ends when both are back
// at 0. A scalar leaves both at 0 and ends after one token.
void Reader::SkipValue() {
  int objects = 0;
  int arrays = 0;
  do {
    const TokenType type = GetToken().type;
    if (type == TokenType::End || type == TokenType::Invalid) return;
    objects += (type == TokenType::ObjectBegin) - (type == TokenType::ObjectEnd);
    arrays += (type == TokenType::ArrayBegin) - (type == TokenType::ArrayEnd);
  } while (objects > 0 || arrays > 0);
}

bool Reader::FindToken() {
  // One comment in each pass: another that follows it directly is read as a token, and fails.
  for (; !afterComment_ && p_ < text_.size(); ++p_) {
    const std::size_t before = p_;
    if (Rest().starts_with("//")) {
      p_ = std::min(text_.find('\n', p_), text_.size());
    } else if (Rest().starts_with("/*")) {
      const std::size_t close = text_.find("*/", p_ + 2);
      p_ = close == std::string::npos ? text_.size() - 1 : close + 2;
    }
    // The end must be caught before the loop's ++p_, which would carry p_ past the text and make
    // substr in Rest throw.
    if (p_ == text_.size() || !HasText(" \t\n\r", Rest().substr(0, 1))) {
      afterComment_ = p_ != before && Rest().starts_with('/');
      break;
    }
  }
  return p_ < text_.size();
}

bool Reader::Take(char punctuation) {
  const bool found = FindToken() && text_[p_] == punctuation;
  if (found) ++p_;
  return found;
}

Token Reader::ReadToken() {
  if (!FindToken()) return {.type = TokenType::End};
  if (Take('{')) return {.type = TokenType::ObjectBegin};
  if (Take('}')) return {.type = TokenType::ObjectEnd};
  if (Take('[')) return {.type = TokenType::ArrayBegin};
  if (Take(']')) return {.type = TokenType::ArrayEnd};
  if (Take('"')) return ReadString();
  if (Take('\'')) return ReadCharacter();
  return HasText("-0123456789", Rest().substr(0, 1)) ? ReadNumber() : ReadLiteral();
}

Token Reader::ReadString() {
  constexpr std::size_t kHexDigits = 4;
  Token token{.type = TokenType::String};
  while (p_ < text_.size()) {
    const char character = text_[p_++];
    if (character == '"') return token;
    if (character != '\\') {
      token.stringValue += character;
    } else if (Rest().starts_with('u') && Rest().size() > kHexDigits) {
      // Reached only with four characters after the u; a shorter rest goes to Unescaped, which
      // knows no u, and faults.
      token.stringValue += FromHexadecimal(Rest().substr(1, kHexDigits));
      p_ += 1 + kHexDigits;
    } else if (const auto meant = Rest().empty() ? std::nullopt : Unescaped(text_[p_++])) {
      token.stringValue += *meant;
    } else {
      break;
    }
  }
  return Fault();
}

Token Reader::ReadCharacter() {
  std::string characters;
  while (p_ < text_.size()) {
    std::optional<char> character = text_[p_++];
    if (character == '\'') {
      // The value is the last UTF-16 unit: 'A' gives 65, 'AB' gives 66 and '' gives 0.
      return {.type = TokenType::Integer, .longValue = characters.empty() ? 0 : ToUtf16(characters).back()};
    }
    if (character == '\\') character = Rest().empty() ? std::nullopt : Unescaped(text_[p_++]);
    if (!character) break;
    if (character != '\0') characters += *character;
  }
  return Fault();
}

Token Reader::ReadNumber() {
  const std::string_view run = Rest().substr(0, Rest().find_first_not_of("0123456789+-.eE"));
  p_ += run.size();
  // The point alone decides for Floating, so 1e5 goes to ParseLong.
  if (HasText(run, ".")) {
    if (const auto number = ParseDouble(run)) return {.type = TokenType::Floating, .doubleValue = *number};
  } else if (const auto number = ParseLong(run)) {
    return {.type = TokenType::Integer, .longValue = *number};
  }
  Fail("{} is no number", run);
}

Token Reader::ReadLiteral() {
  for (const std::string_view word : {"false", "true", "null"}) {
    // Just the prefix is compared: trueish yields true and leaves ish for the next read.
    if (!Rest().starts_with(word)) continue;
    p_ += word.size();
    return {.type = word == "null" ? TokenType::Null : TokenType::Boolean, .boolValue = word == "true"};
  }
  return Fault();
}

Token Reader::Fault() {
  isError_ = true;
  return {};
}

}  // namespace ORVFW::Common::Json
