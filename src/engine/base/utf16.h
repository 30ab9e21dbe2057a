// Lengths, cuts and ordering that count the UTF-16 units of UTF-8 text. Bytes that are not UTF-8 count as U+FFFD.
#pragma once

#include <string>
#include <string_view>

std::u16string ToUtf16(std::string_view text);
// A lone half of a surrogate pair becomes U+FFFD.
std::string FromUtf16(std::u16string_view units);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::string ToValidUtf8(std::string_view bytes);

int Utf16Length(std::string_view text);
// The characters that lie wholly within `count` units from unit `start`; a cut never splits a pair.
std::string Utf16Substring(std::string_view text, int start, int count);
inline std::string Utf16Prefix(std::string_view text, int count) { return Utf16Substring(text, 0, count); }
// Below, at or above zero as `a` sorts before, with or after `b`, unit by unit.
int CompareUtf16(std::string_view a, std::string_view b);
