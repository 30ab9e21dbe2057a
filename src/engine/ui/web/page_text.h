// PageText: a page's text in the pieces that the layout engine makes an element of each: its words, and each of its
// spaces. The page's reading counts them as the engine will make them, so that its bounds hold for what is built.
#pragma once

#include <string_view>

#include <utf8.h>

#include "engine/ui/text_layout.h"

namespace ui {

// A word of more letters than this is split, as a line too narrow for it breaks it.
inline constexpr int kLongestWord = 256;

inline bool IsPageSpace(char32_t code) {
  return code == ' ' || code == '\t' || code == '\n' || code == '\r' || code == '\f';
}

// Calls `each` with every code point and its bytes, and stops at a byte that is not UTF-8.
template <class Each>
void ForEachCodePoint(std::string_view text, Each&& each) {
  auto at = text.begin();
  try {
    while (at != text.end()) {
      const auto start = at;
      const char32_t code = utf8::next(at, text.end());
      each(code, std::string_view(start, at));
    }
  } catch (const utf8::exception&) {
  }
}

// Calls `word` with each word and `space` with each space, in their order. A word ends at a space, where a line may
// break between two letters (between the letters of Chinese text too, as the game's labels break it), and at
// kLongestWord letters.
template <class Word, class Space>
void SplitPageText(std::string_view text, Word&& word, Space&& space) {
  std::size_t begins = 0;
  std::size_t ends = 0;
  int letters = 0;
  char32_t last = ' ';
  const auto endWord = [&] {
    if (ends > begins) word(text.substr(begins, ends - begins));
    letters = 0;
  };
  std::size_t at = 0;
  ForEachCodePoint(text, [&](char32_t code, std::string_view bytes) {
    if (IsPageSpace(code)) {
      endWord();
      space(bytes);
      begins = ends = at + bytes.size();
    } else {
      if ((!IsPageSpace(last) && MayBreakLineBetween(last, code)) || letters == kLongestWord) {
        endWord();
        begins = at;
      }
      ends = at + bytes.size();
      ++letters;
    }
    last = code;
    at += bytes.size();
  });
  endWord();
}

// How many elements the engine makes of the text.
inline int PiecesOf(std::string_view text) {
  int pieces = 0;
  SplitPageText(text, [&](std::string_view) { ++pieces; }, [&](std::string_view) { ++pieces; });
  return pieces;
}

}  // namespace ui
