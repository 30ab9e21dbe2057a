// The markup of labels, which carries texts from the master tables and the server, and a player's own text once
// escaped.
//
// Input: any text.

#include <algorithm>

#include "engine/ui/rich_text.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

std::u32string Codes(const std::vector<ui::Letter>& letters) {
  std::u32string codes;
  for (const ui::Letter& letter : letters) codes += letter.code;
  return codes;
}

bool IsPlain(const ui::Letter& letter) { return !letter.color && !letter.size && !letter.bold && !letter.italic; }

// What a label relies on when it lays out the letters and maps a tap back to the text.
void CheckLetters(std::string_view text, const std::vector<ui::Letter>& letters) {
  constexpr float kLargestSize = 500;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    FuzzExpect(letters[i].offset < text.size(), "a letter lies beyond its text");
    FuzzExpect(i == 0 || letters[i - 1].offset < letters[i].offset, "the letters are out of order");
    FuzzExpect(!letters[i].size || (*letters[i].size > 0 && *letters[i].size <= kLargestSize),
               "a letter's size is out of bounds");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<ui::Letter> marked = ui::ReadLetters(text, true);
  const std::vector<ui::Letter> plain = ui::ReadLetters(text, false);
  CheckLetters(text, marked);
  CheckLetters(text, plain);
  FuzzExpect(std::ranges::all_of(plain, IsPlain), "text without markup has a style");

  // The letters that the markup shows are the text that a reader sees.
  const std::string stripped = ui::StripMarkup(text);
  FuzzExpect(Codes(ui::ReadLetters(stripped, false)) == Codes(marked), "stripping the markup changes the letters");

  // A player's text, escaped, looks as it is and takes no style.
  const std::string escaped = ui::EscapeMarkup(text);
  const std::vector<ui::Letter> shown = ui::ReadLetters(escaped, true);
  CheckLetters(escaped, shown);
  FuzzExpect(Codes(shown) == Codes(plain), "an escaped text does not look as it is");
  FuzzExpect(std::ranges::all_of(shown, IsPlain), "a tag in an escaped text acts");
  return 0;
}
