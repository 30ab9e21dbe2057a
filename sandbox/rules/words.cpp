/*
 * Two independent tests of player-written text, one for length and angle brackets, one for
 * staff-like words; neither alters the text.
 */
#include "sandbox/rules/words.h"

#include <algorithm>
#include <string_view>

#include "engine/base/text.h"
#include "engine/base/utf16.h"

namespace sandbox {
namespace {

// Latin letters are compared in lower case.
constexpr std::string_view kReservedWords[] = {"管理員", "官方", "客服", "營運", "gm", "admin", "quorrel"};

}  // namespace

bool IsAcceptable(const std::string& text, int longest) {
  return Utf16Length(text) <= longest && text.find_first_of("<>") == std::string::npos;
}

bool IsReserved(const std::string& text) {
  const std::string lower = ToLower(text);
  // A word counts anywhere in the text, so "Sigma" is reserved for its "gm".
  return std::ranges::any_of(kReservedWords,
                             [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

}  // namespace sandbox
