// The text rules of the story player: the player's name in a line, the log's layout of lines and ruby, and the names
// of speakers. Plain functions over text, which the typewriter and the log share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A story line as its readers parse it, in UTF-16 units, since positions in the markup count units. Units marked
// plain (the player's name) are only ever characters: they open no tag, ruby or escape.
struct StoryText {
  std::u16string units;
  std::vector<bool> plain;

  static StoryText Of(std::string_view text);
  std::size_t size() const { return units.size(); }
  bool IsMark(std::size_t at, char16_t mark) const { return at < units.size() && units[at] == mark && !plain[at]; }
  // The first unit at or after `from` that is `mark` and not plain; npos when there is none.
  std::size_t Find(char16_t mark, std::size_t from = 0) const;
  std::size_t Find(std::u16string_view marks, std::size_t from) const;
};

namespace StoryTexts {

// Ten reference marks stand for the player's name anywhere in a line, a label or a narration.
inline constexpr std::string_view kPlayerNameMark = "※※※※※※※※※※";
// Splits a speaker's name into two lines.
inline constexpr std::string_view kNameSeparator = "｜";
// A ruby line's cell under one half of a base character.
inline constexpr char16_t kRubyFiller = u'\u2010';
inline constexpr std::u16string_view kReadingOpen = u"</color>";
inline constexpr std::u16string_view kReadingClose = u"<color=#00000000>";

// The line with the player's name in place of each mark, as plain characters that the markup reads around.
StoryText WithPlayerName(std::string_view text, std::string_view playerName);
// The same, flattened for a control that shows it as it is (a choice's label).
std::string CheckSerif(std::string_view text, std::string_view playerName);

// Without size tags: each "<size=" up to its ">" goes, and for each one the first "</size>" after it.
std::string SizeCut(std::string_view text);

// A reading placed over the last `baseCount` characters of a line: the ruby line grows by fillers, the visible
// reading and fillers again, so that the reading is centred over its base. Gives what is left of the base count: 0,
// or below 0 when the next fillers are to be skipped because the reading took their room.
int PlaceReading(std::u16string& rubyLine, int baseCount, std::u16string_view reading);

// True when the text has a ruby group: a "[", its first ":" two or more units on, and its first "]" as far again.
bool HasRuby(const StoryText& text);

// A text laid out as the log shows it: lines, and above each a ruby line when the text has ruby.
struct LogLayout {
  std::vector<std::string> txt;
  std::vector<std::string> rub;
};
LogLayout CheckText(const StoryText& text);
// The lines and ruby lines as one label's markup, the ruby half the size of `fontSize` and invisible but its readings.
std::string JoinLayout(const LogLayout& layout, int fontSize);

// A speaker's name as the plate and the log show it: "first｜second" becomes two lines, the second padded with
// ideographic spaces to fourteen characters.
std::string SpeakerName(std::string_view name);

}  // namespace StoryTexts
