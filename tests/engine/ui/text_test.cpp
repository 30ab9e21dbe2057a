#include "engine/base/utf16.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> LinesOf(const ui::TextLayout& layout) {
  // One string for each line, so a line without letters stays as an empty one. A letter whose line
  // is past lineCount throws.
  std::vector<std::string> lines(layout.lineCount);
  for (const ui::PlacedLetter& placed : layout.letters)
    lines.at(placed.line) += FromCodePoints({&placed.letter.code, 1});
  return lines;
}

TEST(RichText, TagsNestAndRestoreWhatWasBefore) {
  const auto letters = ui::ReadLetters("<color=red>a<b><size=30><color=#00f8>b</color>c</size></b></color><i>d", true);
  ASSERT_EQ(letters.size(), 4U);
  EXPECT_EQ(letters[0].color, Color::Parse("#ff0000"));
  // Each digit of the short form stands for two, so #00f8 is blue with an alpha of 88.
  EXPECT_EQ(letters[1].color, Color::Parse("#0000ff88"));
  // Closing the inner colour brings back the outer one, while the size and weight around both
  // still hold.
  EXPECT_EQ(letters[2].color, letters[0].color);
  EXPECT_TRUE(letters[2].bold && letters[2].size == 30);
  // The tag for italics is never closed and still applies; a colour or size that is not set is
  // left empty.
  EXPECT_TRUE(letters[3].italic && !letters[3].bold && !letters[3].color && !letters[3].size);
}

TEST(RichText, WhatIsNoTagStaysVisible) {
  for (const char* text : {"1 < 2 > 0", "<color=nosuch>", "</b>", "<size=-1>", "<size=nan>", "<u>", "<", "<>"}) {
    EXPECT_EQ(ui::StripMarkup(text), text);
  }
  EXPECT_EQ(ui::StripMarkup("<b>" + ui::EscapeMarkup("</b><size=400>名") + "</b>"), "</b><size=400>名");
  // The literal is split because the b would otherwise be read as a further digit of the escape. A
  // byte that is not UTF-8 becomes the replacement character.
  EXPECT_EQ(ui::StripMarkup("a\xFF"
                            "b"),
            "a\uFFFDb");
}

using Text = UiTest;

TEST_F(Text, WrapsAtWordsAndBetweenIdeographsButNotBeforePunctuation) {
  const auto wrap = [](std::string_view text) { return LinesOf(ui::LayOutText(text, {.size = 20}, {0, 0, 80, 500})); };
  EXPECT_THAT(wrap("一二三四五六"), ElementsAre("一二三四", "五六"));
  // Four ideographs would fit, but the full stop may not open a line, so it takes the letter
  // before it along. In the next case the opening bracket may not end a line.
  EXPECT_THAT(wrap("一二三四。五"), ElementsAre("一二三", "四。五"));
  EXPECT_THAT(wrap("一二三「四」"), ElementsAre("一二三", "「四」"));
  EXPECT_THAT(wrap("one two three"), ElementsAre("one two ", "three"));
  // A word longer than the line is broken where the room ends.
  EXPECT_THAT(wrap("0000000000"), ElementsAre("0000000", "000"));
  // A line break belongs to the line it ends, and one at the very end opens an empty line.
  EXPECT_THAT(wrap("一\n\n二\n"), ElementsAre("一\n", "\n", "二\n", ""));
}

TEST_F(Text, NoParagraphEndsOnOneCharacterWithItsPunctuation) {
  using Lines = std::vector<std::string>;
  // Filling each line as far as it goes would leave 4 and 1 letters of the first text; one letter
  // is moved down to make 3 and 2. Of nine letters, 4, 4 and 1 become 4, 3 and 2, so only the end
  // of the paragraph changes.
  const std::tuple<const char*, float, Lines> cases[] = {
      {"一二三四五", 80, {"一二三", "四五"}},
      {"一二三四了！", 80, {"一二三", "四了！"}},
      {"一二三四五\n六七八九十", 80, {"一二三", "四五\n", "六七八", "九十"}},
      {"一二三四五六七八九", 80, {"一二三四", "五六七", "八九"}},
      // The caret's place is found with a letter of no width at the end, which must not move a line.
      {"一二三四五\u200B", 80, {"一二三", "四五\u200B"}},
      // Two characters on the last line would not fit.
      {"一二三四五。。。", 80, {"一二三四", "五。。。"}},
      {"一二三", 20, {"一", "二", "三"}},
      {"一二三四五六", 80, {"一二三四", "五六"}},
      {"一二三「四」", 80, {"一二三", "「四」"}},
  };
  for (const auto& [text, width, lines] : cases) {
    EXPECT_EQ(LinesOf(ui::LayOutText(text, {.size = 20}, {0, 0, width, 500})), lines) << text;
  }
  EXPECT_THAT(LinesOf(ui::LayOutText("一二三四五", {.size = 20, .wrap = false}, {0, 0, 80, 500})),
              ElementsAre("一二三四五"));
}

TEST_F(Text, AlignsInNinePlaces) {
  for (int i = 0; i < 9; ++i) {
    const auto layout = ui::LayOutText("字", {.size = 20, .align = static_cast<ui::Align>(i)}, {0, 0, 120, 126});
    // The box is 100 wider and 100 higher than the letter, so each step of the alignment moves it
    // by 50. Values run row by row from the top left: 5 gives x = 100, y = 50.
    const Vec2 corner(i % 3 * 50, 100 - i / 3 * 50);
    EXPECT_THAT(layout.letters.at(0).Box(), IsNear(Rect{corner.x, corner.y, 20, 26})) << i;
  }
}

TEST_F(Text, OverflowIsCutOrShrunkAsAsked) {
  // Room for two lines of three letters at size 20.
  const Rect box{0, 0, 60, 52};
  const std::string text = "一二三四五六七八";
  EXPECT_THAT(LinesOf(ui::LayOutText(text, {.size = 20, .overflow = ui::Overflow::kTruncate}, box)),
              ElementsAre("一二三", "四五六"));
  // The ellipsis needs a place of its own, so the last letter that would fit gives way to it.
  EXPECT_THAT(LinesOf(ui::LayOutText(text, {.size = 20, .overflow = ui::Overflow::kEllipsis}, box)),
              ElementsAre("一二三", "四五…"));
  EXPECT_THAT(LinesOf(ui::LayOutText(text, {.size = 20, .overflow = ui::Overflow::kEllipsis, .wrap = false}, box)),
              ElementsAre("一二…"));
  // At 15 four letters fit a line and two lines hold all eight. At 16 only three fit, and the
  // third line would not.
  EXPECT_EQ(ui::LayOutText(text, {.size = 20, .bestFit = true}, box).fontSize, 15);
  // On one line even 12 is too large, at 8 * 12 = 96 of 60, but the size does not go below its
  // minimum.
  EXPECT_EQ(ui::LayOutText(text, {.size = 20, .wrap = false, .bestFit = true, .minSize = 12}, box).fontSize, 12);
}

TEST_F(Text, AnOutlineKeepsTheBlanksBetweenWordsOpen) {
  // The date of a lock in small outlined letters: the rings of "1" and "1" would close the font's narrow blank.
  const std::string text = "7/1 12:00\u3000以後";
  // Gives each letter with its advance, and the width of the whole text.
  const auto pens = [&text](float outline, float size) {
    const ui::TextLayout layout =
        ui::LayOutText(text, {.size = size, .bold = true, .outline = outline}, {0, 0, 300, 52});
    std::vector<std::pair<std::string, float>> placed;
    for (const ui::PlacedLetter& letter : layout.letters)
      placed.emplace_back(FromCodePoints({&letter.letter.code, 1}), letter.advance);
    return std::pair(placed, layout.size.x);
  };
  const auto [plain, plainWidth] = pens(0, 17);
  ASSERT_EQ(plain.size(), 12U);
  for (const float outline : {1.5F, 3.0F}) {
    const auto [ringed, width] = pens(outline, 17);
    ASSERT_EQ(ringed.size(), plain.size()) << "no blank is dropped";
    for (std::size_t i = 0; i < plain.size(); ++i) {
      const bool blank = plain[i].first == " ";
      // An outline of 1.5 widens the narrow blank by 3, once for the ring on each side, and leaves
      // every other advance alone.
      EXPECT_FLOAT_EQ(ringed[i].second, plain[i].second + (blank ? 2 * outline : 0)) << i << " " << outline;
    }
    EXPECT_FLOAT_EQ(width, plainWidth + 2 * outline) << "the ideographic blank is wide enough as it is";
    EXPECT_FLOAT_EQ(ui::MeasureText(text, {.size = 17, .bold = true, .outline = outline}).x, width);
  }
  // The ring is as wide at every size, so a text shrunk to fit keeps the same room for it.
  const auto [small, smallWidth] = pens(3, 10);
  // Letter 3 is the narrow blank, which gains 2 * 3 at size 10 just as it does at 17.
  EXPECT_FLOAT_EQ(small.at(3).second, pens(0, 10).first.at(3).second + 6);

  // A label lays its text out with its own outline.
  ui::Label& label = AddLabel(AddBox(root, {0, 0, 300, 52}), text);
  const float unringed = label.PreferredWidth();
  label.SetOutline(3);
  EXPECT_FLOAT_EQ(label.PreferredWidth(), unringed + 6);
}

TEST_F(Text, PreferredSizeIsKnownAtOnceOnAHiddenLabel) {
  Node& node = AddBox(root, {0, 0, 40, 10});
  node.SetActive(false);
  ui::Label& label = AddLabel(node, "<color=red>一二</color>三");
  // The preferred width is that of the unwrapped text, three letters without their tags, whatever
  // the box's width.
  EXPECT_FLOAT_EQ(label.PreferredWidth(), 60);
  // The height does follow the box: 40 holds two letters, so there are two lines.
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 52);
  label.SetLineSpacing(2);
  // The spacing counts between lines and not for the first one: 26 + 2 * 26.
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 78);
}

TEST_F(Text, EveryIndexOfTheStringHasAQuad) {
  ui::Label& label = AddLabel(AddBox(root, {0, 0, 200, 26}), "一<color=#00000000>[+]</color>");
  label.SetAlign(ui::Align::kLeft);
  const std::size_t placeholder = label.Text().find("[+]");
  // Quads are measured from the middle of the label: its left edge is at -100, and the first
  // letter takes 20.
  EXPECT_FLOAT_EQ(label.QuadAt(placeholder)->x, -80);
  EXPECT_GT(label.QuadAt(placeholder + 1)->width, 0);
  // This index falls on the last character of the tag, which is not drawn; it has a quad without
  // width where the next letter starts.
  EXPECT_THAT(*label.QuadAt(placeholder - 1), IsNear(Rect{-80, -13, 0, 26}));
  EXPECT_FLOAT_EQ(label.QuadAt(label.Text().size() - 1)->x, label.QuadAt(placeholder + 2)->Max().x);
  // One past the end is no index of the string, and gives nothing.
  EXPECT_FALSE(label.QuadAt(label.Text().size()));
}

}  // namespace
