/*
 * Walks the text from the front and copies or masks one piece at a time: a quoted string, an
 * equals sign with what follows it, a run of letters and digits, or a single other character.
 */
#include "Modules/Foundation/Utilities/redaction.h"

#include <algorithm>
#include <cctype>

#include "engine/base/text.h"

namespace HX::Foundation::Utilities {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::size_t kShortestId = 6;
constexpr std::size_t kLongestWord = 20;

std::size_t QuotedLength(std::string_view text) {
  // Starts behind the opening quote. A backslash takes the next character with it, so an escaped
  // quote does not end the string; without a closing quote the string runs to the end of the text.
  std::size_t end = 1;
  while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
  return std::min(end + 1, text.size());
}

bool LooksLikeId(std::string_view word) {
  // "user42" has six characters and a digit and is masked; "player" has no digit and is shown.
  return word.size() > kLongestWord || (word.size() >= kShortestId && word.find_first_of("0123456789") != word.npos);
}

}  // namespace

std::string Redacted(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    std::size_t length = 1;
    if (text.front() == '"') {
      length = QuotedLength(text);
      const bool isName = Trim(text.substr(length)).starts_with(':');
      shown += isName ? text.substr(0, length) : "\"***\"";
    } else if (text.front() == '=') {
      length = std::min(text.find_first_of("& \r\n"), text.size());
      shown.append("=").append(kMask);
    } else {
      const auto end = std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); });
      // At least one character must go, or punctuation would keep the loop from ending.
      length = std::max<std::size_t>(end - text.begin(), 1);
      shown += LooksLikeId(text.substr(0, length)) ? kMask : text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace HX::Foundation::Utilities
