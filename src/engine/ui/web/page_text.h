// PageText: a page's text in the pieces that the layout engine makes an element of each: its words, and each of its
// spaces. The page's reading counts them as the engine will make them, so that its bounds hold for what is built.
#pragma once

#include <functional>
#include <string_view>

namespace ui {

// A word of more letters than this is split, as a line too narrow for it breaks it.
inline constexpr int kLongestWord = 256;

// Calls `word` with each word and `space` with each space, in their order, and stops at a byte that is not UTF-8. A
// word ends at a space, where a line may break between two letters (between the letters of Chinese text too, as the
// game's labels break it), and at kLongestWord letters.
void SplitPageText(std::string_view text, const std::function<void(std::string_view)>& word,
                   const std::function<void(std::string_view)>& space);

// How many elements the engine makes of the text.
int PiecesOf(std::string_view text);
// The start of the text that holds its first `pieces` pieces.
std::string_view FirstPieces(std::string_view text, int pieces);

}  // namespace ui
