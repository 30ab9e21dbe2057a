#include "engine/ui/web/page_sheet.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/ui/web/page_text.h"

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

struct Block {
  std::size_t past = 0;
  // How deep braces nest inside it, its own counting one.
  int depth = 0;
};

// Past the block that opens at `at`, braces inside it matched.
Block PastBlock(std::string_view sheet, std::size_t at) {
  int depth = 0;
  int deepest = 0;
  while (at < sheet.size()) {
    const std::size_t past = PastQuoted(sheet, at);
    if (past != at) {
      at = past;
      continue;
    }
    if (sheet[at] == '{') deepest = std::max(deepest, ++depth);
    if (sheet[at] == '}' && --depth == 0) return {at + 1, deepest};
    ++at;
  }
  return {at, deepest};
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
  // Of the at-rules that hold rules, how many are open around `at`: the sheet is read in one loop, never by a call for
  // each, so that no nesting reaches the stack.
  int open = 0;
  std::size_t at = 0;
  while (at < sheet.size()) {
    const std::size_t begins = at;
    while (at < sheet.size() && IsSpace(sheet[at])) ++at;
    kept += sheet.substr(begins, at - begins);
    if (at == sheet.size()) break;
    if (sheet[at] == '}') {
      // The end of an at-rule's block, or a `}` that closes nothing, which is the sheet's fault and which the engine
      // reads its own way.
      kept += sheet[at++];
      open = std::max(open - 1, 0);
      continue;
    }
    const std::size_t end = FindOutside(sheet, at, sheet[at] == '@' ? "{;}" : "{}");
    const std::string_view prelude = sheet.substr(at, end - at);
    if (end == sheet.size() || sheet[end] != '{') {
      // A statement, such as an import, or what is left of a sheet that ends part way.
      kept += prelude;
      at = end;
      if (at < sheet.size() && sheet[at] == ';') kept += sheet[at++];
      continue;
    }
    if (HoldsRules(prelude) && open < bounds_.nesting) {
      kept += sheet.substr(at, end + 1 - at);
      at = end + 1;
      ++open;
      continue;
    }
    // A rule, or an at-rule of another kind or nested past the bounds, which is kept or left out whole. A rule's
    // declarations hold no blocks.
    const Block block = PastBlock(sheet, end);
    const bool isWithin = block.depth + open <= bounds_.nesting && !HoldsRules(prelude);
    if (isWithin && prelude.starts_with('@')) {
      kept += sheet.substr(at, block.past - at);
    } else if (isWithin && block.depth == 1 && Keeps(prelude)) {
      kept += prelude;
      kept += Declarations(sheet.substr(end, block.past - end));
    }
    at = block.past;
  }
  return kept;
}

std::string SheetReader::Declarations(std::string_view block) const {
  std::string kept;
  kept.reserve(block.size());
  std::size_t at = 0;
  while (at < block.size()) {
    const std::size_t end = std::min(FindOutside(block, at, ";}") + 1, block.size());
    const std::string_view declaration = block.substr(at, end - at);
    const std::size_t colon = FindOutside(declaration, 0, ":");
    std::string name(declaration.substr(0, colon));
    std::erase_if(name, [](char letter) { return IsSpace(letter) || letter == '{'; });
    std::ranges::transform(name, name.begin(), [](char letter) { return static_cast<char>(std::tolower(letter)); });
    std::string_view value = colon < declaration.size() ? declaration.substr(colon + 1) : "";
    if (value.ends_with(';') || value.ends_with('}')) value.remove_suffix(1);
    const bool isPast = name == "content" && PiecesOf(value) > bounds_.generated;
    // What is left out leaves its separator, or the block's end.
    kept += isPast ? (declaration.starts_with('{') ? "{" : "") + std::string(declaration.ends_with('}') ? "}" : ";")
                   : std::string(declaration);
    at = end;
  }
  return kept;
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
