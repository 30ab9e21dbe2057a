#include "engine/ui/web/page_sheet.h"

#include <algorithm>
#include <array>

namespace ui {
namespace {

bool IsSpace(char letter) {
  return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r' || letter == '\f';
}

// Past a comment, a quoted string or an escaped letter that begins at `at`, or at `at` itself when none does, so that
// none of their letters is read as the sheet's own.
std::size_t PastQuoted(std::string_view sheet, std::size_t at) {
  if (sheet.substr(at, 2) == "/*") {
    const std::size_t end = sheet.find("*/", at + 2);
    return end == std::string_view::npos ? sheet.size() : end + 2;
  }
  if (sheet[at] == '\\') return std::min(at + 2, sheet.size());
  if (sheet[at] != '"' && sheet[at] != '\'') return at;
  for (std::size_t i = at + 1; i < sheet.size(); ++i) {
    if (sheet[i] == '\\') {
      ++i;
    } else if (sheet[i] == sheet[at] || sheet[i] == '\n') {
      return i + 1;
    }
  }
  return sheet.size();
}

// From `at` to the first of `ends` outside brackets, comments and strings, or to the end.
std::size_t FindOutside(std::string_view sheet, std::size_t at, std::string_view ends) {
  int brackets = 0;
  while (at < sheet.size()) {
    const std::size_t past = PastQuoted(sheet, at);
    if (past != at) {
      at = past;
      continue;
    }
    const char letter = sheet[at];
    if (brackets == 0 && ends.find(letter) != std::string_view::npos) return at;
    if (letter == '(' || letter == '[') ++brackets;
    if ((letter == ')' || letter == ']') && brackets > 0) --brackets;
    ++at;
  }
  return at;
}

// Past the block that opens at `at`, braces inside it matched.
std::size_t PastBlock(std::string_view sheet, std::size_t at) {
  int depth = 0;
  while (at < sheet.size()) {
    const std::size_t past = PastQuoted(sheet, at);
    if (past != at) {
      at = past;
      continue;
    }
    if (sheet[at] == '{') ++depth;
    if (sheet[at] == '}' && --depth == 0) return at + 1;
    ++at;
  }
  return at;
}

// At-rules whose blocks hold rules of their own, which the engine reads as the sheet's.
bool HoldsRules(std::string_view prelude) {
  constexpr std::array<std::string_view, 2> kNames = {"@media", "@supports"};
  return std::ranges::any_of(kNames, [&](std::string_view name) {
    return prelude.starts_with(name) &&
           (prelude.size() == name.size() || IsSpace(prelude[name.size()]) || prelude[name.size()] == '(');
  });
}

}  // namespace

std::string SheetReader::Within(std::string_view sheet) {
  std::string kept;
  kept.reserve(sheet.size());
  std::size_t at = 0;
  while (at < sheet.size()) {
    ReadRules(sheet, at, kept);
    // A `}` that closes nothing is the sheet's fault, which the engine reads its own way.
    if (at < sheet.size()) kept += sheet[at++];
  }
  return kept;
}

void SheetReader::ReadRules(std::string_view sheet, std::size_t& at, std::string& kept) {
  while (at < sheet.size()) {
    const std::size_t begins = at;
    while (at < sheet.size() && IsSpace(sheet[at])) ++at;
    kept += sheet.substr(begins, at - begins);
    if (at == sheet.size() || sheet[at] == '}') return;
    const std::size_t end = FindOutside(sheet, at, sheet[at] == '@' ? "{;}" : "{}");
    const std::string_view prelude = sheet.substr(at, end - at);
    if (end == sheet.size() || sheet[end] != '{') {
      // A statement, such as an import, or what is left of a sheet that ends part way.
      kept += prelude;
      at = end;
      if (at < sheet.size() && sheet[at] == ';') kept += sheet[at++];
      continue;
    }
    if (HoldsRules(prelude)) {
      kept += sheet.substr(at, end + 1 - at);
      at = end + 1;
      ReadRules(sheet, at, kept);
      if (at < sheet.size()) kept += sheet[at++];
      continue;
    }
    const std::size_t past = PastBlock(sheet, end);
    if (prelude.starts_with('@') || Keeps(prelude)) kept += sheet.substr(at, past - at);
    at = past;
  }
}

bool SheetReader::Keeps(std::string_view selectors) {
  int count = 0;
  int parts = 0;
  int most = 0;
  bool inPart = false;
  int brackets = 0;
  for (std::size_t at = 0; at < selectors.size();) {
    const std::size_t past = PastQuoted(selectors, at);
    const char letter = selectors[at];
    if (past == at && letter == ',' && brackets == 0) {
      ++count;
      most = std::max(most, parts);
      parts = 0;
      inPart = false;
    } else if (past == at && (IsSpace(letter) || letter == '>' || letter == '+' || letter == '~' || letter == '(')) {
      // What a pseudo-class holds is a selector of its own, whose parts count.
      if (letter == '(') ++brackets;
      inPart = false;
    } else {
      if (past == at && letter == ')' && brackets > 0) --brackets;
      if (!inPart) ++parts;
      inPart = true;
    }
    at = past == at ? at + 1 : past;
  }
  ++count;
  most = std::max(most, parts);
  if (most > bounds_.parts || count > bounds_.selectors - selectors_) return false;
  selectors_ += count;
  return true;
}

}  // namespace ui
