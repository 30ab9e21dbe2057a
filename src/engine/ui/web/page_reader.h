// PageReader: reads a page as the HTML parser builds it, and writes again the part of its tree that is within bounds,
// as plain markup that the layout engine reads with no surprises.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/base/record.h"

namespace ui {

// What of the parsed tree is kept. The parser's own work grows with the nesting of what it reads, so it too is bounded,
// by time and by memory; a page past them is refused whole.
struct PageBounds {
  // Elements nested deeper than this are left out, with all that follows them, so that laying out cannot run out of
  // stack.
  int depth = 192;
  // Elements, and the words and spaces of the text (each an element of the engine's, page_text.h), past these counts
  // end the page there, so that neither the engine's elements nor its lines can fill the memory.
  int elements = 10000;
  int words = 80000;
  std::chrono::milliseconds time{1500};
  std::size_t memory = std::size_t{96} << 20;
};

struct ReadPage {
  // kNotAPage for bytes that are not text: a NUL, or what is not UTF-8.
  enum class Outcome { kWhole, kCut, kTooHeavy, kNotAPage };

  Outcome outcome = Outcome::kWhole;
  // What the layout engine reads: the kept tree, every element closed, the text escaped.
  std::string html;
  // Of the head, as written; empty when the title runs to the end of the page without being closed.
  std::string title;
  RECORD(outcome, html, title);
};

// A page cut at a bound keeps what came before the cut, and ends with this sign, whatever its styles say.
inline constexpr std::string_view kCutSign = "……（這個網頁太長，後面的內容沒有顯示。）";
std::string CutSignMarkup();

ReadPage ReadPageWithin(std::string_view html, const PageBounds& bounds = {});

// Text as it reads between tags or inside an attribute's double quotes: what it says, and no markup of its own.
std::string EscapeHtml(std::string_view text);

// The title as one line: its runs of white space made single spaces, and none at either end.
std::string OneLineTitle(std::string_view title);

}  // namespace ui
