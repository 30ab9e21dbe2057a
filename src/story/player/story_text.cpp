/*
 * Prepares story text for the log and the speaker's label. WithPlayerName or StoryText::Of yields
 * UTF-16 units, each with a flag telling whether it is plain text that must not be read as markup.
 * CheckText walks those units once and splits them into lines, with a parallel ruby line for each
 * when the text has readings, and JoinLayout stacks the two for a label.
 */
#include "story/player/story_text.h"

#include "engine/base/text.h"
#include "engine/base/utf16.h"

namespace {

constexpr std::size_t kNone = std::u16string::npos;
// Markup and ruby are read only while this much text is left.
constexpr std::size_t kMarkupReach = 3;
constexpr int kNameLineLength = 14;
constexpr std::string_view kIdeographicSpace = "\u3000";

// A count below zero gives an empty string; converted to a size, it would become a huge length.
std::u16string Repeat(char16_t unit, int count) { return std::u16string(count > 0 ? count : 0, unit); }

// Appends units of the text to a line; a plain "<" cannot open a tag of the label.
void AppendUnits(std::u16string& line, const StoryText& text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count && i < text.size(); ++i) {
    line += text.units[i];
    // The word joiner is invisible but separates "<" from what follows, so a player named "<b>" is
    // shown by that name and does not turn the text bold.
    if (text.plain[i] && text.units[i] == u'<') line += u'\u2060';
  }
}

}  // namespace

StoryText StoryText::Of(std::string_view text) {
  StoryText story{.units = ToUtf16(text), .plain = {}};
  // Both sequences must keep the same length, since a unit and its flag share an index.
  story.plain.assign(story.units.size(), false);
  return story;
}

std::size_t StoryText::Find(char16_t mark, std::size_t from) const {
  for (std::size_t i = from; i < units.size(); ++i) {
    if (units[i] == mark && !plain[i]) return i;
  }
  return kNone;
}

std::size_t StoryText::Find(std::u16string_view marks, std::size_t from) const {
  for (std::size_t i = from; i + marks.size() <= units.size(); ++i) {
    bool found = true;
    for (std::size_t k = 0; k < marks.size() && found; ++k) found = IsMark(i + k, marks[k]);
    if (found) return i;
  }
  return kNone;
}

namespace StoryTexts {

StoryText WithPlayerName(std::string_view text, std::string_view playerName) {
  StoryText story;
  const std::u16string name = ToUtf16(playerName);
  const std::vector<std::string_view> pieces = SplitViews(text, kPlayerNameMark);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The name goes between pieces, so three pieces receive it twice. Its units are flagged plain,
    // so a "[" or a line break in the name is never read as markup.
    if (i > 0) {
      story.units += name;
      story.plain.insert(story.plain.end(), name.size(), true);
    }
    const std::u16string piece = ToUtf16(pieces[i]);
    story.units += piece;
    story.plain.insert(story.plain.end(), piece.size(), false);
  }
  return story;
}

std::string CheckSerif(std::string_view text, std::string_view playerName) {
  return Replace(text, kPlayerNameMark, playerName);
}

std::string SizeCut(std::string_view text) {
  std::string rest(text);
  // Each pass removes an opening tag, so the search from the front comes to an end.
  // "a<size=20>b</size>c" becomes "abc"; an opening tag without ">" ends the loop and stays.
  for (std::size_t start = rest.find("<size="); start != std::string::npos; start = rest.find("<size=")) {
    const std::size_t end = rest.find('>', start);
    if (end == std::string::npos) break;
    rest.erase(start, end - start + 1);
    if (const std::size_t close = rest.find("</size>"); close != std::string::npos) rest.erase(close, 7);
  }
  return rest;
}

int PlaceReading(std::u16string& rubyLine, int baseCount, std::u16string_view reading) {
  // A base unit is two cells wide and a reading unit one: two base units with a reading of three
  // leave 4 - 3 = 1 cell to spare.
  const int spare = 2 * baseCount - static_cast<int>(reading.size());
  // Truncated, so the remainder keeps the sign of the spare room.
  const int half = spare / 2;
  const int odd = spare % 2;
  std::u16string block;
  block.append(StoryTexts::kReadingOpen).append(reading).append(StoryTexts::kReadingClose);
  if (odd < 0) {
    // Wider than its base by an odd number of cells: the reading takes the fillers before it.
    const int kept = static_cast<int>(rubyLine.size()) + half - 1;
    if (kept >= 0) {
      rubyLine.resize(kept);
      rubyLine.append(u"-").append(block).append(u"-");
      return half - 1;
    }
    rubyLine.clear();
    rubyLine.append(block) += kRubyFiller;
    return kept + half - 1;
  }
  if (spare > 1) rubyLine += Repeat(kRubyFiller, half);
  rubyLine += Repeat(u'-', odd);
  rubyLine += block;
  if (half > 0) rubyLine += Repeat(kRubyFiller, half);
  rubyLine += Repeat(u'-', odd);
  return 0;
}

bool HasRuby(const StoryText& text) {
  const std::size_t open = text.Find(u'[');
  const std::size_t colon = text.Find(u':');
  const std::size_t close = text.Find(u']');
  // Both the base and the reading need at least one unit: "[a:b]" has its marks at 0, 2 and 4 and
  // just passes.
  return open != kNone && colon != kNone && close != kNone && colon >= open + 2 && close >= colon + 2;
}

LogLayout CheckText(const StoryText& text) {
  const bool rubyMode = HasRuby(text);
  std::vector<std::u16string> lines(1);
  std::vector<std::u16string> rubies(rubyMode ? 1 : 0);
  int baseCount = 0;
  std::size_t at = 0;
  // Positions below are counted from the front of what is left, as the markup is read from there.
  const auto find = [&](char16_t mark) {
    const std::size_t found = text.Find(mark, at);
    return found == kNone ? kNone : found - at;
  };
  const auto filler = [&] {
    if (rubyMode) rubies.back() += kRubyFiller;
  };
  while (at < text.size()) {
    const std::size_t left = text.size() - at;
    if (text.IsMark(at, u'\\')) {
      // A final backslash has nothing to pair with, and stands alone.
      const std::size_t count = left >= 2 ? 2 : 1;
      // The pair is copied as it stands, so a mark after a backslash is not read as markup. It
      // takes one filler, where an ordinary unit takes two.
      AppendUnits(lines.back(), text, at, count);
      filler();
      at += count;
      continue;
    }
    if (left >= kMarkupReach) {
      const std::size_t end = find(u'>');
      const bool closing = text.IsMark(at, u'<') && text.IsMark(at + 1, u'/') && end != kNone && end >= 1;
      bool opening = false;
      if (!closing && text.IsMark(at, u'<') && end != kNone && end >= 1 && !text.plain[at + 1]) {
        // An opening tag counts only if a closer with the same first letter follows, "</c" for
        // "<color=red>". Otherwise the "<" is shown as text.
        const std::u16string closer = {u'<', u'/', text.units[at + 1]};
        const std::size_t match = text.Find(closer, at + end + 1);
        opening = match != kNone && text.Find(u'>', match) != kNone;
      }
      if (closing || opening) {
        AppendUnits(lines.back(), text, at, end + 1);
        // Tag units were counted as part of the base but take no room. In "[<b>x</b>:yy]" the
        // count starts at 8, loses 3 and then 4, and leaves the one visible unit.
        if (baseCount >= 1) baseCount -= static_cast<int>(end + 1);
        at += end + 1;
        continue;
      }
      const std::size_t colon = find(u':');
      const std::size_t close = find(u']');
      if (rubyMode && text.IsMark(at, u'[') && colon != kNone && colon >= 2 && close != kNone && close >= colon + 2) {
        baseCount = static_cast<int>(colon) - 1;
        ++at;
        continue;
      }
      if (text.IsMark(at, u':') && baseCount >= 1 && close != kNone && close >= 2) {
        const std::u16string reading = text.units.substr(at + 1, close - 1);
        if (rubyMode) baseCount = PlaceReading(rubies.back(), baseCount, reading);
        at += close + 1;
        continue;
      }
    }
    const char16_t unit = text.units[at];
    if (unit == u'\r' && !text.plain[at]) {
      // Dropped, so that "\r\n" makes one line break.
      ++at;
    } else if (unit == u'\n' && !text.plain[at]) {
      ++at;
      lines.emplace_back();
      if (rubyMode) rubies.emplace_back();
      // A reading's overhang is not carried over to the next line.
      baseCount = 0;
    } else {
      AppendUnits(lines.back(), text, at, 1);
      ++at;
      if (rubyMode) {
        // A negative count is paid off cell by cell before fillers resume: at -1 the first cell
        // pays and the second adds a filler. A positive count means a base whose reading is still
        // to come, so nothing is added.
        for (int cell = 0; cell < 2; ++cell) {
          if (baseCount < 0) {
            ++baseCount;
          } else if (baseCount == 0) {
            filler();
          }
        }
      }
    }
  }
  LogLayout layout;
  for (const std::u16string& line : lines) layout.txt.push_back(FromUtf16(line));
  for (const std::u16string& line : rubies) layout.rub.push_back(FromUtf16(line));
  return layout;
}

std::string JoinLayout(const LogLayout& layout, int fontSize) {
  std::string joined;
  for (std::size_t i = 0; i < layout.txt.size(); ++i) {
    if (i > 0) joined += "\n";
    if (i < layout.rub.size()) {
      // Half the font size makes two ruby cells as wide as one unit below, and the transparent
      // colour hides the fillers. Without readings rub is empty and this line is left out.
      joined += "<size=" + std::to_string(fontSize / 2) + "><color=#00000000>" + layout.rub[i] + "</color></size>\n";
    }
    joined += layout.txt[i];
  }
  return joined;
}

std::string SpeakerName(std::string_view name) {
  if (!HasText(name, kNameSeparator)) return std::string(name);
  const std::vector<std::string> parts = Split(name, kNameSeparator);
  std::string second = parts[1];
  // Padding first and cutting afterwards gives exactly 14 units: a second part of 3 grows to 17
  // and keeps 11 spaces, while one of 16 loses its last 2.
  for (int i = 0; i < kNameLineLength; ++i) second += kIdeographicSpace;
  return parts[0] + "\n" + Utf16Prefix(second, kNameLineLength);
}

}  // namespace StoryTexts
