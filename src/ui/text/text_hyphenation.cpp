/*
 * Fits a label's text to its width by putting line breaks between the words that GetWordList cuts.
 * SetText keeps the text as given and shows a broken copy, so a change of width starts again from
 * the original. Text of ASCII characters alone goes to the label unbroken.
 */
#include "ui/text/text_hyphenation.h"

#include <cctype>

#include "engine/base/text.h"
#include "engine/base/utf16.h"

namespace ORVFW::uGUI {

REGISTER_COMPONENT(TextHyphenation);

namespace {

// What may not begin a line, what may not end one, and what besides letters and digits stays together.
constexpr std::u32string_view HYP_FRONT = U",)]）」】、。ぁぃぅぇぉっゃゅょゎ ァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view HYP_BACK = U"([（「【";
constexpr std::u32string_view HYP_LATIN = U"!\"#$%&'()[]<>{}=~|@:;/?,.-+*`";
constexpr std::string_view RITCH_TEXT[] = {"<color=", "</color>", "<size=", "</size>", "<b>", "</b>", "<i>", "</i>"};

bool IsAscii(char32_t c) { return c < 0x80; }
bool IsFront(char32_t c) { return HYP_FRONT.find(c) != std::u32string_view::npos; }
bool IsBack(char32_t c) { return HYP_BACK.find(c) != std::u32string_view::npos; }
bool IsLatin(char32_t c) {
  // The ASCII test comes first, since std::isalnum is undefined for values beyond an unsigned
  // char.
  return IsAscii(c) && (std::isalnum(static_cast<int>(c)) || HYP_LATIN.find(c) != std::u32string_view::npos);
}
bool IsOneByteChar(std::string_view str) {
  return std::ranges::all_of(str, [](unsigned char c) { return IsAscii(c); });
}

// Unlike the label's own reading, it also drops a closing tag whose opening one lies in an earlier word.
std::string WithoutTags(std::string_view str) {
  std::string plain;
  while (!str.empty()) {
    const bool isTag = std::ranges::any_of(RITCH_TEXT, [str](std::string_view tag) { return str.starts_with(tag); });
    // A tag without a closing '>' counts as plain text and is kept one character at a time.
    const std::size_t close = isTag ? str.find('>') : std::string_view::npos;
    if (close == std::string_view::npos) plain += str.front();
    str.remove_prefix(close == std::string_view::npos ? 1 : close + 1);
  }
  return plain;
}

}  // namespace

std::vector<std::string> TextHyphenation::GetWordList(std::string_view str) {
  const std::u32string letters = ToCodePoints(str);
  std::vector<std::string> words;
  // Cuts between two letters unless a rule holds them together: 価格はABC、です gives 価, 格, は, ABC、, で
  // and す. At the end, b is the string's terminating null, which the size check keeps away from
  // the rules.
  for (std::size_t start = 0, next = 1; next <= letters.size(); ++next) {
    const char32_t a = letters[next - 1];
    const char32_t b = letters[next];
    if (next < letters.size() && ((IsLatin(a) && IsLatin(b)) || IsFront(b) || IsBack(a))) continue;
    words.push_back(FromCodePoints(std::u32string_view(letters).substr(start, next - start)));
    start = next;
  }
  return words;
}

float TextHyphenation::GetTextWidth(std::string_view str) const {
  return TxtComp().Style().markup ? TxtComp().WidthOf(WithoutTags(str)) : TxtComp().WidthOf(str);
}

std::string TextHyphenation::GetFormatedText(std::string_view str) const {
  std::string formatted;
  if (str.empty()) return formatted;
  for (const std::string_view line : SplitViews(str, "\n")) {
    if (GetTextWidth(line) <= Width()) {
      formatted += line;
    } else {
      float used = 0;
      for (bool first = true; const std::string& word : GetWordList(line)) {
        const float width = GetTextWidth(word);
        // The first word goes in even when it is wider than the line, so no empty line comes
        // before it. At width 100, words of 40 fall two to a line, as 80 + 40 is too much.
        if (!std::exchange(first, false) && used + width > Width()) {
          formatted += '\n';
          used = 0;
        }
        formatted += word;
        used += width;
      }
    }
    formatted += '\n';
  }
  return formatted;
}

std::string TextHyphenation::Broken() {
  // Notes the width for OnRectChanged to compare. Callers must have set text_, which is read here
  // unchecked.
  brokenAtWidth_ = Width();
  return IsOneByteChar(*text_) ? *text_ : GetFormatedText(*text_);
}

void TextHyphenation::SetText(std::string text) {
  text_ = std::move(text);
  TxtComp().SetText(Broken());
}

void TextHyphenation::OnRectChanged() {
  // Only the breaks move, so a label with inline images is not told, and keeps them.
  if (text_ && Width() != brokenAtWidth_) TxtComp().Label::SetText(Broken());
}

}  // namespace ORVFW::uGUI
