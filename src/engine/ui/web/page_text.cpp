/*
 * One walk over the UTF-8 text finds the pieces, and both the count and the cut run on it, so they
 * agree on where pieces end.
 */
#include "engine/ui/web/page_text.h"

#include <utf8.h>

#include "engine/ui/text_layout.h"

namespace ui {
namespace {

bool IsPageSpace(char32_t code) { return code == ' ' || code == '\t' || code == '\n' || code == '\r' || code == '\f'; }

}  // namespace

void SplitPageText(std::string_view text, const std::function<void(std::string_view)>& word,
                   const std::function<void(std::string_view)>& space) {
  std::size_t begins = 0;
  std::size_t ends = 0;
  int letters = 0;
  char32_t last = ' ';
  const auto endWord = [&] {
    if (ends > begins) word(text.substr(begins, ends - begins));
    letters = 0;
  };
  auto at = text.begin();
  try {
    while (at != text.end()) {
      const auto start = at;
      const char32_t code = utf8::next(at, text.end());
      const auto from = static_cast<std::size_t>(start - text.begin());
      const auto to = static_cast<std::size_t>(at - text.begin());
      if (IsPageSpace(code)) {
        endWord();
        space(text.substr(from, to - from));
        // Leaves an empty range, so that another space or the end of the text gives no empty word.
        begins = ends = to;
      } else {
        // The letter just read opens the next word: of 257 letters with no break between them, the
        // last stands alone.
        if ((!IsPageSpace(last) && MayBreakLineBetween(last, code)) || letters == kLongestWord) {
          endWord();
          begins = from;
        }
        ends = to;
        ++letters;
      }
      last = code;
    }
  } catch (const utf8::exception&) {
  }
  // Also gives the word still open when a bad byte ended the walk.
  endWord();
}

std::string_view FirstPieces(std::string_view text, int pieces) {
  std::size_t end = 0;
  int taken = 0;
  const auto take = [&](std::string_view piece) {
    // Pieces point into the text itself, so their addresses give offsets: two pieces of "ab cd"
    // end at 3, past the space.
    if (taken++ < pieces) end = static_cast<std::size_t>(piece.data() + piece.size() - text.data());
  };
  SplitPageText(text, take, take);
  return text.substr(0, end);
}

int PiecesOf(std::string_view text) {
  int pieces = 0;
  const auto count = [&](std::string_view) { ++pieces; };
  SplitPageText(text, count, count);
  return pieces;
}

}  // namespace ui
