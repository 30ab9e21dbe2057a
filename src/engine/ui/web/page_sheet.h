// PageSheet: reads a page's style sheet at the level of its rules before the layout engine does, and keeps of it only
// the rules whose selectors are within bounds, since the engine's work on a selector grows much faster than its length.
#pragma once

#include <string>
#include <string_view>

namespace ui {

struct SheetBounds {
  // Compound parts of one selector, those that combinators join, counting those inside its pseudo-classes. No page
  // writes one so long; a rule with a longer one is left out.
  int parts = 64;
  // Selectors of the page's sheets in all, each of which is matched against every element; the rules past them are
  // left out.
  int selectors = 4096;
  // Blocks inside one another: of the at-rules that hold rules, with the braces inside a rule's block. A block nested
  // deeper is left out whole, so that the engine, which reads a nested block by a call of its own, never meets one.
  int nesting = 16;
  // Of the content that a rule adds before or after each element that it matches, the words and spaces (each an element
  // of the engine's, page_text.h). A longer content is left out, since the engine makes it again for every element.
  int generated = 32;
};

// One page's sheets, read in turn: the bound on the selectors holds for them all.
class SheetReader {
 public:
  explicit SheetReader(SheetBounds bounds = {}) : bounds_(bounds) {}

  // The sheet less its rules past the bounds, and the rest as written.
  std::string Within(std::string_view sheet);

 private:
  bool Keeps(std::string_view selectors);
  // A rule's block of declarations less those past the bounds.
  std::string Declarations(std::string_view block) const;

  SheetBounds bounds_;
  int selectors_ = 0;
};

}  // namespace ui
