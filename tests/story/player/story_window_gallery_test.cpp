// The story player's windows on a usual, a square and a wide screen: the log of the lines read so far and the question
// before a skip keep their frames on the screen and their texts in their boxes, and the wipe of a change of scene
// waits out of sight. With QUORREL_PICTURES set to a folder,
// each is kept as a picture there.
#include "engine/platform/screen.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "tests/story/player/story_host.h"
#include "tests/support/ui/window_look.h"
#include "ui/ae/ae_image.h"

namespace {

// Two friends on the beach, a line each.
constexpr const char* kTwoLines = R"({
  "charaDatas": [{"model": "ch_0001_a", "name": "小楓"}, {"model": "ch_0004_a", "name": "波波"}],
  "rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_beach_day", "", ""]},
    {"mType": "INITIALISE", "arrayNum": 2, "ID": [0, 1], "mCharaPosition": [1, 3], "mCharaMove": [6, 6],
     "mModelMotion": [0, 0], "mModelFaceId": ["INVALID", "INVALID"], "mCharaEffect": [0, 0], "mCharaFaceRot": [true, true]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mStrParams": ["潮水退了，沙灘上留下好多貝殼，我們來比賽誰撿得多吧！", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 1, "mStrParams": ["好啊！輸的人要請大家吃饅頭喔。", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mStrParams": ["一言為定！", "", ""]}
  ]})";

using StoryWindowGallery = window_look::GalleryOf<StoryHost>;

TEST_P(StoryWindowGallery, TheLogAndTheSkipQuestionFitTheScreen) {
  Publish("Test/TwoLines", kTwoLines);
  Play("Test/TwoLines");
  ASSERT_TRUE(RunUntil([&] { return HasText(Line(), "潮水"); }));
  // The wipe of a change of scene waits beside the screen, also beside a wide one: the near edge of each of its
  // sheets, from the middle of the screen, lies beyond half the screen's width.
  constexpr Vec2 kDesign(1280, 720);
  const Vec2 screen(platform::Screen::Current().Size());
  const float halfWidth = screen.x / std::min(screen.x / kDesign.x, screen.y / kDesign.y) / 2;
  AEImage& wipe = *ScenarioPlyBtnsView(Player().GetNode().At(EnginePath(kInterface))).mNoMark;
  for (const char* layer : {"Edge", "Sheet"}) {
    const AEAuth3::LayerTransform* at = wipe.GetLayerTransform(wipe.GetLayer(layer));
    ASSERT_TRUE(at) << layer;
    EXPECT_GE(at->matrix[3][0], halfWidth) << layer;
  }
  ASSERT_TRUE(TapUntil([&] { return HasText(Line(), "饅頭"); }));
  RunFrames(30);

  TapStrip("Btn_Log");
  RunFrames(10);
  ASSERT_TRUE(Shows(Gui().mLogWindow));
  Look(Gui().mLogWindow->At("Frame"_path), "story-log");
  // A tap beside the log closes it.
  const Rect log = ui::ScreenRect(Gui().mLogWindow->At("Frame"_path));
  Tap({log.Center().x, log.Max().y + 16});
  RunFrames(10);
  ASSERT_FALSE(Shows(Gui().mLogWindow));

  TapStrip("Btn_Skip");
  RunFrames(15);
  ASSERT_TRUE(Shows(SkipWindow().mWindow));
  Look(*SkipWindow().mWindow, "story-skip");
  TapNode(SkipWindow().ButtonR->GetNode());
  EXPECT_TRUE(RunUntil([&] { return Player().IsFinishScenario(); })) << "略過 ends the story";
}

INSTANTIATE_TEST_SUITE_P(Screens, StoryWindowGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);

}  // namespace
