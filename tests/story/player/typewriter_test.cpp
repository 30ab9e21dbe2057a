#include <gmock/gmock.h>

#include "engine/base/utf16.h"
#include "engine/ui/label.h"
#include "story/player/typewriter_effect.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

constexpr const char* kHidden = "<color=#00000000>";

// The label's markup after `steps` steps of the reveal, at a font size of 30 and the given alpha.
std::string AfterSteps(const char* text, int steps, float alpha = 1) {
  TypewriterText reveal;
  reveal.SetCurrentText(StoryText::Of(text), 1);
  for (int i = 0; i < steps; ++i) reveal.Step();
  return reveal.Render(30, alpha);
}

TEST(Typewriter, KeepsTheMarkupWholeAtEveryStep) {
  struct Case {
    const char* text;
    int steps;
    const char* shown;
  };
  const Case cases[] = {
      {"早安", 1, "早"},
      {"早安", 2, "早安"},
      // A colour takes the label's alpha, and what is still open is closed behind the shown part.
      {"<color=#ff0000>ab</color>c", 1, "<color=#ff0000FF>a</color>"},
      {"<color=#ff0000>ab</color>c", 2, "<color=#ff0000FF>ab</color>"},
      {"<color=#ff0000>ab</color>c", 3, "<color=#ff0000FF>ab</color>c"},
      {"<b><i>x</i>y</b>", 1, "<b><i>x</i></b>"},
      // Tags are told apart by their first letter: a second one of the same letter is characters.
      {"<color=#00ff00>a<color=#0000ff>b</color></color>", 2, "<color=#00ff00FF>a<</color>"},
      // With two characters or fewer left, markup is not read.
      {"a<b", 3, "a<b"},
      // An escape goes with the character after it; a line break is a step of its own.
      {"a\\nb", 2, "a\\nb"},
      {"一\n二", 2, "一\n"},
      {"一\r\n二", 3, "一\n二"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AfterSteps(c.text, c.steps), c.shown);
  }
}

TEST(Typewriter, GivesColoursTheLabelsAlpha) {
  EXPECT_EQ(AfterSteps("<color=#ff0000>ab</color>", 2, 0.5F), "<color=#ff00007F>ab</color>");
  // Only six-digit colours can take it; others keep their own.
  EXPECT_EQ(AfterSteps("<color=red>ab</color>", 2, 0.5F), "<color=red>ab</color>");
}

// The fillers of the ruby line are drawn as blanks of half and a quarter of a base character.
TEST(Typewriter, PutsRubyOnAHalfSizeLineAboveItsBase) {
  const std::string ruby = std::string("<size=15>") + kHidden;
  // A reading twice as long as its base sits right above it.
  EXPECT_EQ(AfterSteps("[雨:あめ]が", 2), ruby + "</color>あめ" + kHidden + "\u3000\u3000</color></size>\n雨が");
  // The reading is placed as the base ends, in the step after it.
  EXPECT_EQ(AfterSteps("[今日:きょう]は", 2), ruby + "</color></size>\n今日");
  EXPECT_EQ(AfterSteps("[今日:きょう]は", 3),
            ruby + "\u2002</color>きょう" + kHidden + "\u2002\u3000\u3000</color></size>\n今日は");
  // No "]": the brackets are characters and there is no ruby line.
  EXPECT_EQ(AfterSteps("[甲:乙", 4), "[甲:乙");
}

TEST(Typewriter, ShowsThePlayersNameAsTypedWhateverItHolds) {
  TypewriterText reveal;
  reveal.SetCurrentText(StoryTexts::WithPlayerName(std::string(StoryTexts::kPlayerNameMark) + "，早", "[a:bc]\\"), 0);
  reveal.Advance(0);
  EXPECT_FALSE(reveal.HasRuby());
  EXPECT_EQ(reveal.Render(30, 1), "[a:bc]\\，早");
  reveal.SetCurrentText(StoryTexts::WithPlayerName(std::string(StoryTexts::kPlayerNameMark), "<b>"), 0);
  reveal.Advance(0);
  EXPECT_EQ(ui::StripMarkup(reveal.Render(30, 1)), "<b>") << "a name never opens a tag of the label";
}

class TypewriterEffectTest : public WorldTest {
 protected:
  TypewriterEffectTest() {
    label.SetFontSize(30);
    node.Add<TypewriterEffect>();
  }
  TypewriterEffect& Writer() { return node.Require<TypewriterEffect>(); }

  Node& node = Node::CreatePanel("Txt_Serif");
  ui::Label& label = node.Add<ui::Label>();
};

TEST_F(TypewriterEffectTest, RevealsAtTheSpeedOfTheOption) {
  // 0.05 seconds a character at normal speed, half that fast, and all at once; five frames are a sixth of a second.
  struct Case {
    int spd;
    int frames;
    const char* shown;
  };
  const Case cases[] = {{0, 5, "一二三"}, {1, 5, "一二三四五六"}, {2, 1, "一二三四五六七八"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spd);
    Writer().SetCurrentText(StoryText::Of("一二三四五六七八"), 0, c.spd);
    RunFrames(c.frames);
    EXPECT_EQ(label.Text(), c.shown);
  }
  EXPECT_TRUE(Writer().IsCompleteDisplayText());
}

TEST_F(TypewriterEffectTest, ATapFirstCompletesTheTextAndThenMovesOn) {
  Writer().SetCurrentText(StoryText::Of("一二三四五六"), 0, 0);
  RunFrames();
  EXPECT_FALSE(Writer().ClickScreen()) << "the tap completed the text";
  EXPECT_EQ(label.Text(), "一二三四五六");
  EXPECT_TRUE(Writer().ClickScreen());
}

TEST_F(TypewriterEffectTest, ShowsItsNextMarkOnlyOnceTheLineIsWhole) {
  Node& mark = Node::CreatePanel("Img_Next", node);
  for (const int tapsBeforeWhole : {0, 1}) {
    SCOPED_TRACE(tapsBeforeWhole);
    Writer().SetCurrentText(StoryText::Of("一二三四五六"), 0, 0);
    RunFrames(2);
    EXPECT_FALSE(mark.IsActive()) << "still typing";
    if (tapsBeforeWhole > 0) {
      Writer().ClickScreen();
      RunFrames();
    } else {
      RunFrames(30);
    }
    EXPECT_TRUE(mark.IsActive()) << "the line is whole";
  }
}

TEST_F(TypewriterEffectTest, GrowsTheFontBySizeStepsAndMakesRoomForRuby) {
  const float y = node.GetRect().AnchoredPosition().y;
  Writer().SetCurrentText(StoryText::Of("[雨:あめ]"), 2, 2);
  RunFrames();
  EXPECT_EQ(label.FontSize(), 45);
  EXPECT_FLOAT_EQ(node.GetRect().AnchoredPosition().y, y + 12 + 4 * 2);
  EXPECT_THAT(label.Text(), testing::StartsWith("<size=22>"));
}

}  // namespace
