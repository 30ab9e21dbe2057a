#include "story/player/story_text.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kOpen = "</color>";
constexpr const char* kClose = "<color=#00000000>";

std::string Reading(const std::string& reading) { return kOpen + reading + kClose; }

TEST(StoryText, LaysOutLinesAndRubyAsTheLogShowsThem) {
  struct Case {
    const char* text;
    std::vector<std::string> txt;
    std::vector<std::string> rub;
  };
  const Case cases[] = {
      {"沒有注音", {"沒有注音"}, {}},
      {"兩行\n文字\r", {"兩行", "文字"}, {}},
      // A reading twice as long as its base sits right above it; later characters get two fillers each.
      {"[雨:あめ]が", {"雨が"}, {Reading("あめ") + "‐‐"}},
      // Two base characters and three of reading: one cell to spare, split as a hyphen on either side.
      {"[今日:きょう]", {"今日"}, {"-" + Reading("きょう") + "-"}},
      // Four cells of base and one of reading: the spare cells go around it.
      {"[大海:う]", {"大海"}, {"‐" + std::string("-") + Reading("う") + "‐-"}},
      // Three cells of reading over one character take the filler before it, and skip the one after.
      {"a[字:abc]b", {"a字b"}, {"‐-" + Reading("abc") + "-‐"}},
      {"[字:abc]b", {"字b"}, {Reading("abc") + "‐"}},
      // Tags pass into the line and count against the base.
      {"[<b>海</b>:う]", {"<b>海</b>"}, {"-" + Reading("う") + "-"}},
      // No "]": no ruby, and the marks are characters.
      {"[甲:乙", {"[甲:乙"}, {}},
      {"a\\[b", {"a\\[b"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const StoryTexts::LogLayout layout = StoryTexts::CheckText(StoryText::Of(c.text));
    EXPECT_EQ(layout.txt, c.txt);
    EXPECT_EQ(layout.rub, c.rub);
  }
}

TEST(StoryText, ABackslashAtTheEndOfAnyTextStandsAlone) {
  for (const char* text : {"\\", "結尾\\", "[雨:あめ]\\"}) {
    SCOPED_TRACE(text);
    const StoryTexts::LogLayout layout = StoryTexts::CheckText(StoryText::Of(text));
    ASSERT_EQ(layout.txt.size(), 1);
    EXPECT_TRUE(layout.txt[0].ends_with("\\"));
  }
}

TEST(StoryText, PutsThePlayersNameInAsCharactersAfterTheMarkupIsRead) {
  // Names lose only "<" and ">", so the rest of the markup's marks can be in one.
  const std::string mark(StoryTexts::kPlayerNameMark);
  for (const char* name : {"[a:bc]", "小\\", "a:b]", "\\n"}) {
    SCOPED_TRACE(name);
    const StoryTexts::LogLayout layout =
        StoryTexts::CheckText(StoryTexts::WithPlayerName("你好，" + mark + "！", name));
    EXPECT_THAT(layout.txt, ElementsAre(std::string("你好，") + name + "！"));
    EXPECT_THAT(layout.rub, IsEmpty());
  }
  // The script's own ruby over the name still reads, and the name's marks do not end it early.
  const StoryTexts::LogLayout ruby = StoryTexts::CheckText(StoryTexts::WithPlayerName("[" + mark + ":x]", "阿:b]"));
  EXPECT_THAT(ruby.txt, ElementsAre("阿:b]"));
  EXPECT_THAT(ruby.rub, ElementsAre(testing::HasSubstr("</color>x<color=#00000000>")));
  EXPECT_EQ(StoryTexts::CheckSerif("早，" + mark, "小楓"), "早，小楓");
}

TEST(StoryText, CutsSizeTagsForTheLog) {
  EXPECT_EQ(StoryTexts::SizeCut("<size=40>大</size>聲"), "大聲");
  EXPECT_EQ(StoryTexts::SizeCut("a<size=20>b<size=30>c</size></size>"), "abc");
  EXPECT_EQ(StoryTexts::SizeCut("<size=40 沒有結尾"), "<size=40 沒有結尾");
  EXPECT_EQ(StoryTexts::SizeCut("<color=red>紅</color>"), "<color=red>紅</color>");
}

TEST(StoryText, SplitsASpeakersNameIntoTwoLines) {
  EXPECT_EQ(StoryTexts::SpeakerName("波波"), "波波");
  // One character, the bar and one: the second line is padded to fourteen characters.
  std::string padded = "甲\n乙";
  for (int i = 0; i < 13; ++i) padded += "\u3000";
  EXPECT_EQ(StoryTexts::SpeakerName("甲｜乙"), padded);
  EXPECT_EQ(StoryTexts::SpeakerName("甲｜乙｜丙").substr(0, 7), "甲\n乙") << "a third part is dropped";
}

}  // namespace
