#include <gmock/gmock.h>

#include "story/player/scenario_play_state.h"
#include "tests/story/player/story_host.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A background, two lines by one speaker, a choice whose answers lead to different lines, and the end.
constexpr const char* kBeach = R"({
  "charaDatas": [{"model": "", "name": "波波"}],
  "rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mStrParams": ["早安！", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mStrParams": ["要去海邊嗎？", "", ""]},
    {"mType": "SELECT", "mStrParams": ["去吧", "再等等", ""], "mIntParams": [0, 0, 4, 6, 0]},
    {"mType": "SERIF", "mSerifCharaName": "我", "mStrParams": ["出發！", "", ""]},
    {"mType": "JUMP", "mIntParams": [0, 7, 0, 0, 0]},
    {"mType": "SERIF", "mSerifCharaName": "我", "mStrParams": ["等一下。", "", ""]},
    {"mType": "LABEL"}
  ]})";

class StoryPlayerTest : public StoryHost {};

TEST_F(StoryPlayerTest, PlaysAStoryFromItsLoadToItsEndAsAHostSeesIt) {
  Publish("Test/Beach", kBeach);
  ScenarioScene& player = Play("Test/Beach");
  EXPECT_FALSE(player.IsFinishPlay());
  ASSERT_TRUE(RunUntil([&] { return Line() == "早安！"; }));
  EXPECT_EQ(Speaker(), "波波");

  ASSERT_TRUE(TapUntil([&] { return Line() == "要去海邊嗎？"; }));
  ASSERT_TRUE(TapUntil([&] { return Shows(Gui().mGuiSelect); }));
  TapNode(Gui().mGuiSelect->At("Btn_Choice02"));
  ASSERT_TRUE(RunUntil([&] { return Line() == "等一下。"; })) << "the second answer leads to its own line";

  ASSERT_TRUE(TapUntil([&] { return player.IsFinishPlay(); }));
  ASSERT_TRUE(RunUntil([&] { return player.IsFinishScenario(); }));
  const std::vector<ScenarioLogEntry> expected = {
      {"波波", "早安！"}, {"波波", "要去海邊嗎？"}, {"【選項】", "再等等"}, {"我", "等一下。"}};
  EXPECT_EQ(player.play.logList, expected);
}

TEST_F(StoryPlayerTest, PlaysTheSampleProloguesFirstStory) {
  ScenarioScene& player = Play("Main/Scenario_M_0011_1");
  ASSERT_TRUE(TapUntil([&] { return Shows(Gui().mGuiSelect); }, 80));
  TapNode(Gui().mGuiSelect->At("Btn_Choice01"));
  ASSERT_TRUE(TapUntil([&] { return player.IsFinishPlay(); }, 80));
  ASSERT_TRUE(RunUntil([&] { return player.IsFinishScenario(); }));
  EXPECT_THAT(player.play.logList, testing::Contains(testing::Field(&ScenarioLogEntry::name, "【選項】")));
}

}  // namespace
