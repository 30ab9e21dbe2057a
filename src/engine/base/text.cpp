/*
 * Splits, joins, trims and changes the case of text byte by byte, leaving bytes outside the ASCII
 * letters as they are when case changes, so multi-byte characters survive.
 */
#include "engine/base/text.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

char Upper(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }

std::string Mapped(std::string_view text, char (*map)(char)) {
  std::string mapped(text);
  std::ranges::transform(mapped, mapped.begin(), map);
  return mapped;
}

}  // namespace

// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // An empty separator would be found at 0 forever without shortening the text, so it gives the
  // whole text as one piece.
  for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  const auto views = SplitViews(text, separator);
  return {views.begin(), views.end()};
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  // Blank text gives npos here, which min cuts to the full size; the search below then gives npos
  // too, and npos + 1 wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Matches are taken from the left without overlap: "aaa" with "aa" replaced by "b" gives "ba". An
// empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return fmt::to_string(fmt::join(SplitViews(text, from), to));
}

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }

std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }
