/*
 * Turns label text into letters that carry their own style. ReadLetters walks the bytes once: at a
 * '<' it offers the tag to OpenTags, and where that refuses, the '<' is decoded like other
 * characters. Style then copies whatever is open at that point into the letter. EscapeMarkup
 * depends on ReadLetters dropping the word joiner that it inserts.
 */
#include "engine/ui/rich_text.h"

#include <utf8.h>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/base/utf16.h"

namespace ui {
namespace {

constexpr char32_t kWordJoiner = 0x2060;
constexpr char32_t kReplacement = 0xFFFD;
constexpr float kLargestSize = 500;
// Counted in bytes with both brackets, so at most 30 bytes can stand between them; a lone '<' also
// costs only a short search.
constexpr std::size_t kLongestTag = 32;

// The tags that are open at one place of a text.
class OpenTags {
 public:
  // `tag` is what stands between the angle brackets. False when that is no tag.
  bool Apply(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    const std::string name = ToLower(tag.substr(0, equals));
    if (equals == std::string_view::npos) return ApplyBare(name);

    std::string_view value = tag.substr(equals + 1);
    // One quotation mark alone is not a pair, hence the check of the length.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (name == "color") return Push(colors_, Color::Parse(value));
    const std::optional<float> size = ParseFloat(value);
    // A size of 900 becomes 500, while zero, negative or unreadable sizes leave the tag as text.
    return name == "size" && size && *size > 0 && Push(sizes_, std::optional(std::min(*size, kLargestSize)));
  }

  void Style(Letter& letter) const {
    if (!colors_.empty()) letter.color = colors_.back();
    if (!sizes_.empty()) letter.size = sizes_.back();
    letter.bold = bold_ > 0;
    letter.italic = italic_ > 0;
  }

 private:
  bool ApplyBare(std::string_view name) {
    // Depths are counted, so after two opening b tags and one closing tag the text is still bold.
    if (name == "b" || name == "i") return ++(name == "b" ? bold_ : italic_) > 0;
    if (name == "/b") return Close(bold_);
    if (name == "/i") return Close(italic_);
    return (name == "/color" && Pop(colors_)) || (name == "/size" && Pop(sizes_));
  }
  // A closing tag with no opening one is not a tag.
  static bool Close(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
  }
  template <class T>
  static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0;
  int italic_ = 0;
};

char32_t TakeCodePoint(std::string_view text, std::size_t& offset) {
  auto next = text.begin() + offset;
  try {
    const char32_t code = utf8::next(next, text.end());
    offset = next - text.begin();
    return code;
  } catch (const utf8::exception&) {
    // Skipping one byte guarantees progress on malformed input and lets decoding resume at the
    // very next byte.
    ++offset;
    return kReplacement;
  }
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool markup) {
  std::vector<Letter> letters;
  OpenTags tags;
  for (std::size_t offset = 0; offset < text.size();) {
    if (markup && text[offset] == '<') {
      const std::size_t length = text.substr(offset, kLongestTag).find('>');
      if (length != std::string_view::npos && tags.Apply(text.substr(offset + 1, length - 1))) {
        offset += length + 1;
        continue;
      }
    }
    Letter letter{.offset = offset};
    letter.code = TakeCodePoint(text, offset);
    tags.Style(letter);
    // Dropped with markup off too, so escaped text shows no joiner in either mode.
    if (letter.code != kWordJoiner) letters.push_back(letter);
  }
  return letters;
}

std::string StripMarkup(std::string_view text) {
  std::u32string codes;
  for (const Letter& letter : ReadLetters(text, true)) codes += letter.code;
  return FromCodePoints(codes);
}

// The joiner becomes the first character of the tag's name, which then matches none that OpenTags
// knows.
std::string EscapeMarkup(std::string_view text) { return Replace(text, "<", "<\u2060"); }

}  // namespace ui
