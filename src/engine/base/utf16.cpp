/*
 * Text stays UTF-8 while its length, cuts and order are reckoned in UTF-16 units. TakeCodePoint
 * reads one character off the front of a view and Append writes one back; both put U+FFFD in place
 * of what is invalid, so malformed input still gives a result.
 */
#include "engine/base/utf16.h"

#include <cstdint>
#include <iterator>

#include <utf8.h>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighHalf(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool IsLowHalf(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

int UnitsOf(char32_t codePoint) { return codePoint >= kFirstPaired ? 2 : 1; }

// Takes the first character off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
  auto next = text.begin();
  std::uint32_t codePoint = 0;
  if (utf8::internal::validate_next(next, text.end(), codePoint) != utf8::internal::UTF8_OK) {
    // Skipping a single byte keeps the callers' loops advancing and lets decoding resume at the
    // next byte; two stray bytes become two replacements.
    text.remove_prefix(1);
    return kReplacement;
  }
  text.remove_prefix(next - text.begin());
  return codePoint;
}

void Append(std::string& text, char32_t codePoint) {
  const bool valid = codePoint <= kLastCodePoint && !IsHighHalf(codePoint) && !IsLowHalf(codePoint);
  utf8::unchecked::append(valid ? codePoint : kReplacement, std::back_inserter(text));
}

// Paired characters begin with a unit in D800..DBFF, so they sort before U+E000..U+FFFF.
char32_t Utf16Rank(char32_t codePoint) {
  // U+E000 becomes 0x11DFFF, above the last paired character, and the order within the lifted
  // range is kept.
  return codePoint >= 0xE000 && codePoint < kFirstPaired ? codePoint + kLastCodePoint : codePoint;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  // The unchecked conversion below needs valid input.
  const std::string valid = ToValidUtf8(text);
  std::u16string units;
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (IsHighHalf(units[i]) && i + 1 < units.size() && IsLowHalf(units[i + 1])) {
      utf8::unchecked::utf16to8(&units[i], &units[i] + 2, std::back_inserter(text));
      ++i;
    } else {
      // A half without its partner lands here too, and Append turns it into U+FFFD.
      Append(text, units[i]);
    }
  }
  return text;
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += TakeCodePoint(text);
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) Append(text, codePoint);
  return text;
}

std::string ToValidUtf8(std::string_view bytes) {
  return utf8::is_valid(bytes.begin(), bytes.end()) ? std::string(bytes) : FromCodePoints(ToCodePoints(bytes));
}

int Utf16Length(std::string_view text) {
  int length = 0;
  while (!text.empty()) length += UnitsOf(TakeCodePoint(text));
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int count) {
  std::string cut;
  for (int position = 0; !text.empty();) {
    const char32_t codePoint = TakeCodePoint(text);
    const int end = position + UnitsOf(codePoint);
    // A pair that would straddle the end is left out whole. The 64-bit sum keeps a large count
    // from overflowing.
    if (end > std::int64_t{start} + count) break;
    // A pair that straddles the start is left out as well: with start 1, one that fills units 0
    // and 1 is skipped and the cut begins at unit 2.
    if (position >= start) Append(cut, codePoint);
    position = end;
  }
  return cut;
}

int CompareUtf16(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    const char32_t left = Utf16Rank(TakeCodePoint(a));
    const char32_t right = Utf16Rank(TakeCodePoint(b));
    if (left != right) return left < right ? -1 : 1;
  }
  // With no difference found, the text that has characters left is the greater; two used-up texts
  // give 0.
  return static_cast<int>(!a.empty()) - static_cast<int>(!b.empty());
}
