// Everyday operations on UTF-8 text. Letter case means ASCII letters only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces between separators, empty ones too: an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Without the ASCII blanks and line breaks at either end.
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

inline bool HasText(std::string_view text, std::string_view wanted) {
  return text.find(wanted) != std::string_view::npos;
}
