// The story screen at its moments: three friends and a line typing in the rain, the other window forms, a narration,
// a choice, the log and the skip window. Each keeps its texts in their boxes; with QUORREL_PICTURES set to a folder,
// each is kept there as a picture.
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "tests/story/player/story_host.h"

namespace {

// Three friends walk and fade in on the beach, speak in each form of the window, in rain; then a narration, a
// choice, and a last line.
constexpr const char* kShowcase = R"({
  "charaDatas": [{"model": "ch_0004_a", "name": "波波"}, {"model": "ch_0001_a", "name": "小楓"},
                 {"model": "ch_0003_a", "name": "栗栗"}],
  "rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_beach_day", "", ""]},
    {"mType": "INITIALISE", "arrayNum": 3, "ID": [0, 1, 2], "mCharaPosition": [1, 2, 3],
     "mCharaMove": ["APPEAR_FADE_IN", "APPEAR_FROM_RIGHT", "APPEAR_FADE_IN"], "mModelMotion": ["INVALID", "INVALID", "JOY"],
     "mModelFaceId": ["INVALID", "INVALID", "INVALID"], "mCharaEffect": [0, 0, 0], "mCharaFaceRot": [true, true, true]},
    {"mType": "EFFECT", "mIntParams": [6, 0, 0, 0, 0]},
    {"mType": "SERIF", "mSerifCharaID": 1, "mStrParams": ["下雨了！大家快到[樹下:じゅか]躲一躲，別讓尾巴淋濕了。", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mIntParams": [2, 0, 0, 0, 0], "mStrParams": ["（雨水好舒服啊……）", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 2, "mIntParams": [1, 0, 1, 0, 0], "mStrParams": ["我的橡果！！", "", ""]},
    {"mType": "NARRATION", "mStrParams": ["雨停了，海面上掛著一道淡淡的彩虹。", "", ""]},
    {"mType": "SELECT", "mStrParams": ["一起去看彩虹", "先把橡果撿回來", ""], "mIntParams": [0, 0, 8, 8, 0]},
    {"mType": "SERIF", "mSerifCharaID": 1, "mSerifCharaName": "小楓｜Kaede", "mStrParams": ["走吧，※※※※※※※※※※！", "", ""]}
  ]})";

class StoryPictures : public StoryHost {
 protected:
  StoryPictures() {
    if (folder_) gfx::Display::Get().SetTarget({1280, 720});
  }

  void Shoot(const char* name) {
    RunFrames();
    if (folder_) gfx::Display::Get().SavePng(fmt::format("{}/story-{}.png", folder_, name));
  }

  // The labels that show and whose text runs out of their box.
  std::vector<std::string> Overflowing() {
    std::vector<std::string> found;
    for (const Ref<ui::Label>& label : Player().GetNode().GetAllInChildren<ui::Label>()) {
      if (!label->GetNode().IsActiveInHierarchy() || label->PlainText().empty()) continue;
      const ui::TextLayout& layout = label->Layout();
      const Vec2 room = label->GetNode().GetRect().Size();
      if (layout.size.x > room.x + 1 || layout.size.y > room.y + ui::kLineHeight * layout.fontSize) {
        found.push_back(label->GetNode().Path() + ": " + label->PlainText());
      }
    }
    return found;
  }

  const char* folder_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(StoryPictures, ShowsEachMomentOfAStoryWithItsTextsInTheirBoxes) {
  Publish("Test/Showcase", kShowcase);
  Play("Test/Showcase");
  ASSERT_TRUE(RunUntil([&] { return HasText(Line(), "下雨了"); }));
  RunFrames(8);
  Shoot("typing");
  EXPECT_FALSE(Gui().mSerifText->GetNode().At("Img_Next"_path).IsActiveInHierarchy())
      << "no sign to go on while it types";
  TapStage();
  EXPECT_THAT(Line(), testing::EndsWith("別讓尾巴淋濕了。")) << "a tap shows the rest of the line";
  Shoot("ruby");
  ASSERT_TRUE(TapUntil([&] { return HasText(Line(), "雨水"); }));
  RunFrames(30);
  Shoot("cloud");
  EXPECT_THAT(Overflowing(), testing::IsEmpty());
  ASSERT_TRUE(TapUntil([&] { return HasText(Line(), "橡果"); }));
  RunFrames(30);
  Shoot("needle");
  ASSERT_TRUE(TapUntil([&] { return Shows(Gui().mNarration->GetNode()); }));
  RunFrames(60);
  Shoot("narration");
  EXPECT_TRUE(Gui().mNarrationText->GetNode().At("Img_Next"_path).IsActiveInHierarchy())
      << "a whole narration shows a tap goes on";
  EXPECT_THAT(Overflowing(), testing::IsEmpty());
  ASSERT_TRUE(TapUntil([&] { return Shows(Gui().mGuiSelect); }));
  RunFrames(15);
  Shoot("choice");
  TapNode(Gui().mGuiSelect->At("Btn_Choice01"_path));
  ASSERT_TRUE(RunUntil([&] { return HasText(Line(), "走吧"); }));
  RunFrames(30);
  Shoot("two-line-name");
  EXPECT_THAT(Overflowing(), testing::IsEmpty());

  // The log, opened from the folded strip.
  TapNode(Player().GetNode().At("root/GUIRoot/GUI_Scenario/TimeBtnsAll/Btn_Yaji"_path));
  RunFrames(10);
  TapNode(Player().GetNode().At("root/GUIRoot/GUI_Scenario/TimeBtnsAll/Group/Btn_Log"_path));
  RunFrames(10);
  ASSERT_TRUE(Shows(Gui().mLogWindow));
  Shoot("log");
  EXPECT_THAT(Overflowing(), testing::IsEmpty());
  Tap({24, 700});
  RunFrames(5);
  EXPECT_FALSE(Shows(Gui().mLogWindow)) << "a tap on the log's background closes it";

  TapNode(Player().GetNode().At("root/GUIRoot/GUI_Scenario/TimeBtnsAll/Group/Btn_Skip"_path));
  RunFrames(15);
  Shoot("skip");
  TapNode(Player().GetNode().At("root/GUIRoot/GUI_Scenario_Window/Window_Skip/Base/Window/ButtonR"_path));
  EXPECT_TRUE(RunUntil([&] { return Player().IsFinishScenario(); })) << "略過 ends the story";
}

// The location title, an introduction, a picture in the small window, and a memory's look with glowing motes.
constexpr const char* kProductions = R"({
  "charaDatas": [{"model": "ch_0001_a", "name": "小楓"}, {"model": "ch_0004_a", "name": "波波"}],
  "rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_beach_day", "", ""]},
    {"mType": "INITIALISE", "arrayNum": 2, "ID": [0, 1], "mCharaPosition": [1, 3], "mCharaMove": [6, 6],
     "mModelMotion": [0, 0], "mModelFaceId": ["INVALID", "INVALID"], "mCharaEffect": [0, 0], "mCharaFaceRot": [true, true]},
    {"mType": "TITLE", "mStrParams": ["風鈴群島・漂流海灘", "", ""]},
    {"mType": "INTRODUCE", "mSerifCharaID": 0, "mStrParams": ["#1f6f78::愛看地圖的小熊貓", "#ffffff", "#ffab2e"],
     "mIntParams": [0, 0, 0, 0, 0], "arrayNum": 1, "ID": [0], "mModelMotion": ["JOY"], "mModelFaceId": ["INVALID"],
     "mIdleFaceId": ["INVALID"]},
    {"mType": "WINDOW", "mStrParams": ["img_letter", "", ""]},
    {"mType": "EFFECT", "mIntParams": [2, 0, 0, 0, 0]},
    {"mType": "EFFECT", "mIntParams": [4, 0, 0, 0, 0]},
    {"mType": "SERIF", "mSerifCharaID": 1, "mStrParams": ["那一年的夏天，我們也在這裡。", "", ""]}
  ]})";

TEST_F(StoryPictures, ShowsItsProductionsAndEffectsWithTheirTextsInTheirBoxes) {
  Publish("Test/Productions", kProductions);
  Play("Test/Productions");
  ASSERT_TRUE(RunUntil([&] { return Shows(Gui().mTitleObj->GetNode()); }));
  RunFrames(15);
  Shoot("title");
  EXPECT_THAT(Overflowing(), testing::IsEmpty());
  ASSERT_TRUE(RunUntil([&] { return Shows(Player().GetNode().At("root/GUIRoot/Auth_Telop_Ftont"_path)); }, 150));
  RunFrames(30);
  Shoot("introduction");
  EXPECT_THAT(Overflowing(), testing::IsEmpty());
  TapStage();
  ASSERT_TRUE(RunUntil([&] { return Shows(Gui().mKomado->GetNode()); }, 90));
  RunFrames(20);
  Shoot("window");
  TapStage();
  ASSERT_TRUE(RunUntil([&] { return HasText(Line(), "夏天"); }, 90));
  RunFrames(30);
  Shoot("memory");
}

}  // namespace
