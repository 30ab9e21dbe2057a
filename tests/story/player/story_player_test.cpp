#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/image.h"
#include "net/protocol/quest.h"
#include "story/player/scenario_play_state.h"
#include "tests/story/player/story_host.h"
#include "tests/support/problems.h"

namespace {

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
  TapNode(Gui().mGuiSelect->At("Btn_Choice02"_path));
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
  TapNode(Gui().mGuiSelect->At("Btn_Choice01"_path));
  ASSERT_TRUE(TapUntil([&] { return player.IsFinishPlay(); }, 80));
  ASSERT_TRUE(RunUntil([&] { return player.IsFinishScenario(); }));
  EXPECT_THAT(player.play.logList, testing::Contains(testing::Field(&ScenarioLogEntry::name, "【選項】")));
}

TEST_F(StoryPlayerTest, RunsByItselfInAutoModeUntilStopped) {
  Publish("Test/Beach", kBeach);
  ScenarioScene& player = Play("Test/Beach");
  // What another part keeps on, a download under the story, the story leaves on.
  platform::Screen::Current().neverSleep = true;
  RunFrames(5);
  EXPECT_TRUE(platform::Screen::Current().neverSleep);
  platform::Screen::Current().neverSleep = false;
  TapStrip("Btn_Auto");
  EXPECT_EQ(Player()
                .GetNode()
                .At<CguiTextCtrl>(EnginePath(std::string(kInterface) + "/TimeBtnsAll/Group/Btn_Auto/BaseImage/Text"))
                .Text(),
            "停止");
  EXPECT_TRUE(Shows(Player().GetNode().At(EnginePath(std::string(kInterface) + "/Mark_Auto"))));
  EXPECT_TRUE(platform::Screen::Current().neverSleep) << "a story that runs by itself keeps the screen on";
  // The skip window holds the story, and the screen may sleep meanwhile.
  TapStrip("Btn_Skip");
  RunFrames(15);
  EXPECT_FALSE(platform::Screen::Current().neverSleep);
  TapNode(SkipWindow().ButtonL->GetNode());
  RunFrames(15);
  EXPECT_TRUE(platform::Screen::Current().neverSleep);
  // Five seconds a row at the normal option, and the choice answered with the first.
  ASSERT_TRUE(RunUntil([&] { return Line() == "出發！"; }, 30 * 30));
  TapPath(std::string(kInterface) + "/Btn_Stop");
  EXPECT_FALSE(Controls().bAutoFlag);
  EXPECT_FALSE(Shows(Player().GetNode().At(EnginePath(std::string(kInterface) + "/Btn_Stop"))));
  EXPECT_FALSE(platform::Screen::Current().neverSleep);
  RunFrames(30 * 8);
  EXPECT_FALSE(player.IsFinishPlay()) << "without auto mode the last line waits for a tap";
  // A story that goes while it runs by itself gives the screen back.
  TapStrip("Btn_Auto");
  ASSERT_TRUE(platform::Screen::Current().neverSleep);
  player.GetNode().Destroy();
  RunFrames();
  EXPECT_FALSE(platform::Screen::Current().neverSleep);
}

TEST_F(StoryPlayerTest, ReadsTheRestInTheLogAndReportsTheSkipOfAQuestsStory) {
  Publish("Test/Beach", kBeach);
  server.AlwaysAnswer<StorySkipCmd>();
  ScenarioScene& player = Play("Test/Beach", 11, 1);
  ASSERT_TRUE(RunUntil([&] { return Line() == "早安！"; }));
  TapStrip("Btn_Skip");
  RunFrames(15);
  TapNode(SkipWindow().ButtonC->GetNode());
  RunFrames(5);
  ASSERT_TRUE(Shows(Gui().mLogWindow));
  ASSERT_TRUE(Shows(Gui().mLogEnd->GetNode())) << "the summary ends with its own button";
  const std::vector<ScenarioLogEntry> expected = {
      {"波波", "早安！"}, {"波波", "要去海邊嗎？"}, {"【選項】", "去吧"}, {"我", "出發！"}};
  EXPECT_EQ(player.play.logList, expected) << "the started line once, then the rest along the first choice";
  TapStage();
  EXPECT_TRUE(Shows(Gui().mLogWindow)) << "the summary does not close on its background";
  TapNode(Gui().mLogEnd->GetNode());
  ASSERT_TRUE(RunUntil([&] { return player.IsFinishScenario(); }));
  ASSERT_EQ(server.Requests<StorySkipCmd>().size(), 1);
  EXPECT_EQ(server.Requests<StorySkipCmd>()[0].quest_id, 11);
  EXPECT_EQ(server.Requests<StorySkipCmd>()[0].story_type, 1);
}

TEST_F(StoryPlayerTest, SkipsAStoryOfNoQuestWithoutAReport) {
  Publish("Test/Beach", kBeach);
  ScenarioScene& player = Play("Test/Beach");
  TapStrip("Btn_Skip");
  RunFrames(15);
  TapNode(SkipWindow().ButtonR->GetNode());
  ASSERT_TRUE(RunUntil([&] { return player.IsFinishScenario(); }));
  EXPECT_TRUE(server.Requests<StorySkipCmd>().empty());
}

TEST_F(StoryPlayerTest, ClosesTheSkipWindowOnCancelAndOpensItAgain) {
  Publish("Test/Beach", kBeach);
  Play("Test/Beach");
  for (int time = 0; time < 2; ++time) {
    TapStrip("Btn_Skip");
    RunFrames(15);
    ASSERT_TRUE(Shows(SkipWindow().mBase->GetNode()));
    TapNode(SkipWindow().ButtonL->GetNode());
    // It asks for its close in every frame until the window has shrunk away.
    EXPECT_TRUE(RunUntil([&] { return !Shows(SkipWindow().mBase->GetNode()); }, 30)) << "the close ran to its end";
  }
  EXPECT_EQ(Line(), "早安！") << "the story waits meanwhile";
}

TEST_F(StoryPlayerTest, PutsThePlayersNameInAsTyped) {
  DataManager::DmUserInfo().userName = "[阿:b]\\";
  Publish("Test/Name", R"({"rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
    {"mType": "SERIF", "mSerifCharaName": "波波", "mStrParams": ["早安，※※※※※※※※※※", "", ""]},
    {"mType": "SELECT", "mStrParams": ["我是※※※※※※※※※※", "", ""], "mIntParams": [0, 0, 3, 3, 0],
     "mFloatParams": [1, 0, 0]},
    {"mType": "LABEL"}]})");
  ScenarioScene& player = Play("Test/Name");
  ASSERT_TRUE(TapUntil([&] { return Line() == "早安，[阿:b]\\"; }));
  ASSERT_TRUE(TapUntil([&] { return Shows(Gui().mGuiSelect); }));
  EXPECT_FALSE(Shows(Gui().mGuiSelect->At("Btn_Choice02"_path))) << "a single choice";
  TapNode(Gui().mGuiSelect->At("Btn_Choice01"_path));
  ASSERT_TRUE(RunUntil([&] { return player.IsFinishPlay(); }));
  EXPECT_EQ(player.play.logList.back(), (ScenarioLogEntry{"【選項】", "我是※※※※※※※※※※"}))
      << "the log keeps the mark, and puts the name in as it shows the entry";
}

TEST_F(StoryPlayerTest, PassesRowsThatItCannotFollowAndCastWithoutAModel) {
  ExpectedProblems problems;
  Publish("Test/Broken", R"({
    "charaDatas": [{"model": "", "name": "旁白"}, {"model": "ch_9999_a", "name": "誰"}],
    "rowDatas": [
      {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
      {"mType": 99},
      {"mType": "JUMP", "mIntParams": [0, -1, 0, 0, 0]},
      {"mType": "INITIALISE", "arrayNum": 2, "ID": [0, 1], "mCharaPosition": [2, 40], "mCharaMove": [6, 6],
       "mModelMotion": [0, 0], "mModelFaceId": ["", ""], "mCharaEffect": [0, 0], "mCharaFaceRot": [false, false]},
      {"mType": "SERIF", "mSerifCharaID": 1, "mStrParams": ["還在。", "", ""], "arrayNum": 3, "ID": [1],
       "mCharaPosition": [2], "mCharaMove": [0], "mModelMotion": [0], "mModelFaceId": [""], "mCharaFaceRot": [false]},
      {"mType": "SERIF", "mSerifCharaID": 9, "mSerifCharaName": "路人", "mStrParams": ["路過。", "", ""]}
    ]})");
  ScenarioScene& player = Play("Test/Broken");
  ASSERT_TRUE(RunUntil([&] { return Line() == "還在。"; }))
      << "past an unknown command and a jump before the script, to a line that gives its speaker no effect and "
         "counts its characters wrong";
  EXPECT_EQ(Speaker(), "誰");
  ASSERT_TRUE(TapUntil([&] { return Line() == "路過。"; })) << "a speaker named by the line needs no cast entry";
  EXPECT_EQ(Speaker(), "路人");
  ASSERT_TRUE(TapUntil([&] { return player.IsFinishScenario(); }));
}

TEST_F(StoryPlayerTest, EndsWhereAJumpOrAChoiceLeadsPastTheLastRow) {
  struct Way {
    const char* name;
    const char* row;
    const char* choice;  // None for a jump.
  };
  constexpr const char* kChoice =
      R"({"mType": "SELECT", "mStrParams": ["走", "留", ""], "mIntParams": [0, 0, 40, 41, 0]})";
  const Way ways[] = {{"Test/OutByJump", R"({"mType": "JUMP", "mIntParams": [0, 50, 0, 0, 0]})", nullptr},
                      {"Test/OutByFirstChoice", kChoice, "Btn_Choice01"},
                      {"Test/OutBySecondChoice", kChoice, "Btn_Choice02"}};
  // The assets are served from the first story on.
  for (const Way& way : ways) {
    Publish(way.name, std::string(R"({"rowDatas": [
      {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
      {"mType": "SERIF", "mStrParams": ["出口在哪？", "", ""]},
      )") + way.row + R"(,
      {"mType": "SERIF", "mStrParams": ["不該走到這裡。", "", ""]}]})");
  }
  server.AlwaysAnswer<StorySkipCmd>();
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ScenarioScene& player = Play(way.name, 11, 1);
    ASSERT_TRUE(TapUntil([&] { return Line() == "出口在哪？"; }));
    if (way.choice) {
      ASSERT_TRUE(TapUntil([&] { return Shows(Gui().mGuiSelect); }));
      TapNode(Gui().mGuiSelect->At(EnginePath(way.choice)));
    }
    ASSERT_TRUE(TapUntil([&] { return player.IsFinishScenario(); })) << "the story ends there";
    EXPECT_NE(Line(), "不該走到這裡。");
    EXPECT_TRUE(server.Requests<StorySkipCmd>().empty()) << "an end, not a skip";
    player.GetNode().Destroy();
    RunFrames();
  }
}

TEST_F(StoryPlayerTest, PlaysAStandInForAStoryThatCannotBeHad) {
  ExpectedProblems problems;
  ScenarioScene& player = Play("Test/Missing");
  EXPECT_THAT(problems.texts, testing::Contains(HasSubstr("Test/Missing")));
  ASSERT_TRUE(RunUntil([&] { return Line() == "こんにちわ"; }));
  EXPECT_TRUE(player.backgroundMat->GetRawImage().GetTexture()) << "on the black picture, not on a bare panel";
  ASSERT_TRUE(TapUntil([&] { return player.IsFinishScenario(); }));
}

TEST_F(StoryPlayerTest, WaitsItsTimeWhateverTheTaps) {
  Publish("Test/Wait", R"({"rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
    {"mType": "WAIT", "mIntParams": [2, 0, 0, 0, 0]},
    {"mType": "SERIF", "mStrParams": ["好了。", "", ""]}]})");
  Play("Test/Wait");
  for (int i = 0; i < 10; ++i) TapStage();
  EXPECT_NE(Line(), "好了。") << "twenty frames of taps are less than two seconds";
  EXPECT_TRUE(RunUntil([&] { return Line() == "好了。"; }, 60));
}

TEST_F(StoryPlayerTest, EndsItsSequencesWithItWhenItIsDestroyedMidStory) {
  Publish("Test/Window", R"({"rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
    {"mType": "SE", "mIntParams": [40, 0, 0, 0, 0]},
    {"mType": "WINDOW", "mStrParams": ["none", "", ""]},
    {"mType": "SERIF", "mStrParams": ["不會到這裡。", "", ""]}]})");
  ExpectedProblems problems;
  ScenarioScene& player = Play("Test/Window");
  ASSERT_TRUE(RunUntil([&] { return Shows(Gui().mKomado->GetNode()); }));
  const Ref<ScenarioScene> held = player;
  player.GetNode().Destroy();
  RunFrames(60);
  EXPECT_FALSE(held) << "the player and all its rows' sequences are gone";
}

TEST_F(StoryPlayerTest, PutsAFadeBelowOrAboveTheInterface) {
  Publish("Test/Fade", R"({"rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
    {"mType": "SERIF", "mStrParams": ["開始。", "", ""]},
    {"mType": "ALL_FADE", "mIntParams": [1, 3, 0, 0, 0]},
    {"mType": "SERIF", "mStrParams": ["下面。", "", ""]},
    {"mType": "ALL_FADE", "mIntParams": [0, 4, 0, 0, 0]},
    {"mType": "SERIF", "mStrParams": ["上面。", "", ""]},
    {"mType": "ALL_FADE", "mIntParams": [1, 10, 0, 0, 0]},
    {"mType": "SERIF", "mStrParams": ["又在下面。", "", ""]}]})");
  Play("Test/Fade");
  ASSERT_TRUE(TapUntil([&] { return Line() == "下面。"; })) << "the fade ended before the line";
  Node& overlay = Player().GetNode().At(EnginePath(std::string(kInterface) + "/Eff_AllFade"));
  EXPECT_EQ(overlay.SiblingIndex(), 0) << "UNDER lies first, behind the rest of the interface";
  ASSERT_TRUE(TapUntil([&] { return Line() == "上面。"; }));
  EXPECT_EQ(overlay.SiblingIndex(), overlay.Parent()->ChildCount() - 1);
  // A fade of no kind only moves the overlay.
  ASSERT_TRUE(TapUntil([&] { return Line() == "又在下面。"; }));
  EXPECT_EQ(overlay.SiblingIndex(), 0);
}

TEST_F(StoryPlayerTest, CoversThePictureInTheColourOfItsFade) {
  const struct {
    int type;
    Color colour;
  } cases[] = {{3, Color::Black()}, {7, Color(1, 0, 0, 1)}};  // BLACK_OUT, RED_OUT
  for (const auto& c : cases) {
    Publish(fmt::format("Test/Fade{}", c.type), fmt::format(R"({{"rowDatas": [
      {{"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]}},
      {{"mType": "SERIF", "mStrParams": ["開始。", "", ""]}},
      {{"mType": "ALL_FADE", "mIntParams": [0, {}, 0, 0, 0]}},
      {{"mType": "SERIF", "mStrParams": ["暗了。", "", ""]}}]}})",
                                                            c.type));
  }
  for (const auto& c : cases) {
    Play(fmt::format("Test/Fade{}", c.type));
    ASSERT_TRUE(TapUntil([&] { return Line() == "暗了。"; })) << c.type;
    EXPECT_EQ(Player().GetNode().At<ui::Image>(EnginePath(std::string(kInterface) + "/Eff_AllFade")).GetColor(),
              c.colour)
        << c.type;
    Player().GetNode().Destroy();
    RunFrames();
  }
}

}  // namespace
