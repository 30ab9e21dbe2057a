#include "story/player/scenario_rules.h"

#include <gmock/gmock.h>

namespace {

using ScenarioRules::AutoAct;
using ScenarioRules::MusicOrder;
using ScenarioRules::SoundOrder;
using TYPE = ScenarioDefine::TYPE;
using ActKey = CharaMotionDefine::ActKey;
using BG_EFFECT_TYPE = ScenarioDefine::BG_EFFECT_TYPE;

ScenarioRowData Row(TYPE type, std::array<std::string, 3> texts = {"", "", ""}, std::array<int, 5> ints = {}) {
  ScenarioRowData row;
  row.mType = type;
  row.mStrParams = std::move(texts);
  row.mIntParams = ints;
  return row;
}

struct AutoStep {
  bool running;
  bool onTextRow;
  bool textComplete;
  bool choiceShown;
  AutoAct act;
};

// Plays frames of `frame` seconds against an auto wait.
std::vector<AutoAct> PlayAuto(const std::vector<AutoStep>& steps, float wait, float frame = 0.1F) {
  ScenarioRules::AutoTimers timers{.fAutoWaitSpeed = wait};
  std::vector<AutoAct> acts;
  for (const AutoStep& step : steps) {
    acts.push_back(ScenarioRules::StepAuto(timers, {.running = step.running,
                                                    .onTextRow = step.onTextRow,
                                                    .textComplete = step.textComplete,
                                                    .choiceShown = step.choiceShown,
                                                    .deltaTime = frame}));
  }
  return acts;
}

TEST(ScenarioRules, MovesALineOnOnceItsTextHasBeenWholeForMoreThanATenthOfASecond) {
  const std::vector<AutoStep> steps = {
      {true, true, false, false, AutoAct::kNothing},  // typing: only the wait counts
      {true, true, false, false, AutoAct::kNothing},
      {true, true, true, false, AutoAct::kNothing},      // whole for 0.1 s: not more than a tenth
      {true, true, true, false, AutoAct::kClickScreen},  // whole for 0.2 s
      {true, true, true, false, AutoAct::kNothing},      // the timers start again
      {false, true, true, false, AutoAct::kNothing},     // auto off, or the log or skip window open
      {true, true, true, false, AutoAct::kNothing},
      {true, true, true, false, AutoAct::kClickScreen},
  };
  std::vector<AutoAct> wanted;
  for (const AutoStep& step : steps) wanted.push_back(step.act);
  EXPECT_EQ(PlayAuto(steps, 0.1F), wanted);
}

TEST(ScenarioRules, AnswersAChoiceWithTheFirstOrTapsTheStageOnceTheWaitIsOver) {
  // The normal option's wait of five seconds, in forty frames of an eighth.
  std::vector<AutoStep> choice(40, {true, false, false, true, AutoAct::kNothing});
  const std::vector<AutoAct> acts = PlayAuto(choice, 5, 0.125F);
  EXPECT_EQ(acts.back(), AutoAct::kChooseFirst);
  EXPECT_EQ(std::count(acts.begin(), acts.end(), AutoAct::kNothing), 39);
  std::vector<AutoStep> wait(20, {true, false, false, false, AutoAct::kNothing});
  EXPECT_EQ(PlayAuto(wait, 2.5F, 0.125F).back(), AutoAct::kClickScreen);
}

TEST(ScenarioRules, WalksTheRestOfTheStoryForTheSummaryAlongTheFirstChoiceAndJumps) {
  ScenarioScriptData script;
  script.charaDatas = {{"", "波波"}, {"", "星翎｜Hoshi"}};
  auto line = [](int speaker, std::string text, std::string second = "") {
    ScenarioRowData row = Row(TYPE::SERIF, {std::move(text), "", std::move(second)});
    row.mSerifCharaID = speaker;
    return row;
  };
  script.rowDatas = {
      line(0, "一"),                                             // 0
      Row(TYPE::SELECT, {"走吧", "等等", ""}, {0, 0, 4, 2, 0}),  // 1: the first choice leads to 4
      line(0, "不會讀到"),                                       // 2
      Row(TYPE::BGM),                                            // 3
      Row(TYPE::NARRATION, {"海風", "", ""}),                    // 4
      line(1, "二", "第二句"),                                   // 5: the second text is what the log keeps
      Row(TYPE::JUMP, {"", "", ""}, {0, 8, 0, 0, 0}),            // 6
      line(0, "跳過"),                                           // 7
      line(0, "三"),                                             // 8
      Row(TYPE::JUMP, {"", "", ""}, {0, 4, 0, 0, 0}),            // 9: back to a row met already
  };
  std::string second = "星翎\nHoshi";
  for (int i = 0; i < 9; ++i) second += "\u3000";
  const std::vector<ScenarioLogEntry> wanted = {
      {"波波", "一"}, {"【選項】", "走吧"}, {"NARRATION", "海風"}, {second, "第二句"}, {"波波", "三"}};
  EXPECT_EQ(ScenarioRules::SummaryOf(script, 0), wanted);
  EXPECT_EQ(ScenarioRules::SummaryOf(script, 8).size(), 3) << "from a later row, around the loop once";
  EXPECT_TRUE(ScenarioRules::SummaryOf(script, 10).empty());
  script.rowDatas[9].mIntParams[1] = 99;
  EXPECT_EQ(ScenarioRules::SummaryOf(script, 8).size(), 1) << "a jump past the end ends the walk";
}

TEST(ScenarioRules, NamesTheMusicOfABgmRow) {
  struct Case {
    std::array<int, 5> ints;
    std::string name;
    MusicOrder music;
  };
  using Kind = MusicOrder::Kind;
  const Case cases[] = {
      {{5, 0, 0, 0, 0}, "", {.kind = Kind::kPlay, .cue = "prd_bgm0005"}},
      {{30, 1, 2, 0, 0}, "", {.kind = Kind::kPlay, .cue = "prd_bgm0030", .fadeIn = 2000}},
      {{-1, 0, 0, 0, 0}, "prd_bgm_home", {.kind = Kind::kPlay, .cue = "prd_bgm_home"}},
      {{0, 1, 0, 0, 0}, "", {.kind = Kind::kStop}},
      {{31, 0, 0, 0, 0}, "", {.kind = Kind::kStop}},
      {{5, 2, 0, 0, 0}, "", {.kind = Kind::kFadeOut, .fadeOut = 500}},
      {{5, 2, 7, 0, 0}, "", {.kind = Kind::kNothing}},
      {{5, 3, 0, 0, 0}, "", {.kind = Kind::kNothing}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.ints));
    EXPECT_EQ(ScenarioRules::MusicOf(Row(TYPE::BGM, {c.name, "", ""}, c.ints)), c.music);
  }
}

TEST(ScenarioRules, NamesTheSoundOfANumberAndWhetherItLoops) {
  const std::vector<std::string> list = {"prd_se_friends_rain_loop", "prd_se_friends_door"};
  struct Case {
    int number;
    SoundOrder sound;
  };
  const Case cases[] = {
      {40, {"prd_se_scenario_rain", true}},
      {49, {"prd_se_scenario_bird_cry", false}},
      {50, {"prd_se_scenario_bird_cry_loop", true}},
      {-1, {"prd_se_friends_rain_loop", true}},
      {-2, {"prd_se_friends_door", false}},
      {-3, {}},
      {0, {}},
      {53, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(ScenarioRules::SoundOf(c.number, list), c.sound);
  }
}

TEST(ScenarioRules, ReturnsCharactersToTheStandbyOfTheirMotion) {
  EXPECT_EQ(ScenarioRules::StandbyMotionOf(ActKey::WEAPON_TAKE), ActKey::WEAPON_STAND_BY);
  EXPECT_EQ(ScenarioRules::StandbyMotionOf(ActKey::WEAPON_ATTACK), ActKey::WEAPON_STAND_BY);
  EXPECT_EQ(ScenarioRules::StandbyMotionOf(ActKey::SING_ST), ActKey::SING_LP);
  EXPECT_EQ(ScenarioRules::StandbyMotionOf(ActKey::JOY), ActKey::SCENARIO_STAND_BY);
  EXPECT_EQ(ScenarioRules::StandbyMotionOf(ActKey::INVALID), ActKey::SCENARIO_STAND_BY);
}

TEST(ScenarioRules, ZoomsTheBackgroundTowardsItsAnchorOverTheZoomTime) {
  const ScenarioRules::BackgroundSettings settings{.BgZoomScale = 1.5F, .BgZoomTime = 1};
  ScenarioRules::BackgroundMotion motion{.bgZoomType = BG_EFFECT_TYPE::ZOOM5, .bgZoomRate = 0};
  ScenarioRules::BackgroundPlace place;
  for (int frame = 0; frame < 10; ++frame) place = ScenarioRules::StepBackground(motion, settings, 1280, 0.1F);
  EXPECT_NEAR(place.scale, 1.45F, 1e-4) << "nine tenths of the way";
  place = ScenarioRules::StepBackground(motion, settings, 1280, 0.1F);
  EXPECT_FLOAT_EQ(place.scale, 1.5F);
  EXPECT_EQ(place.position, Vec3(0));

  // ZOOM1 leans towards the upper left: the picture moves right and down by half the screen times the growth.
  motion = {.bgZoomType = BG_EFFECT_TYPE::ZOOM1, .bgZoomRate = 1};
  place = ScenarioRules::StepBackground(motion, settings, 1280, 0.1F);
  EXPECT_EQ(place.position, Vec3(320, -180, 0));
  // Back with ZOOM_NONE from there, at once when the zoom time is that short.
  motion = {.bgZoomType = BG_EFFECT_TYPE::ZOOM_NONE, .bgZoomPos = {320, -180, 0}, .bgZoomScl = 1.5F, .bgZoomRate = 0};
  place = ScenarioRules::StepBackground(motion, {.BgZoomScale = 1.5F, .BgZoomTime = 0.01F}, 1280, 0.1F);
  EXPECT_EQ(motion.bgZoomRate, 1);
  place = ScenarioRules::StepBackground(motion, settings, 1280, 0.1F);
  EXPECT_FLOAT_EQ(place.scale, 1);
  EXPECT_EQ(place.position, Vec3(0));
}

TEST(ScenarioRules, AShakeSlidesAtItsSpeedFromTurnToTurn) {
  const ScenarioRules::BackgroundSettings settings{.BgShakePower = {20, 0, 0}, .BgShakeSpeed = {10, 4, 0}};
  ScenarioRules::BackgroundMotion motion{.bgShakeType = BG_EFFECT_TYPE::SHAKE_ONCE, .bgShakePwr = {20, 0, 0}};
  std::vector<float> shown;
  for (int frame = 0; frame < 9; ++frame) {
    shown.push_back(ScenarioRules::StepBackground(motion, settings, 1280, 0.1F).position.x);
  }
  // Out to 20, back through the middle to -15, and out again to 11.25, ten a frame.
  EXPECT_THAT(shown,
              testing::Pointwise(testing::FloatEq(), std::vector<float>{10, 20, 10, 0, -10, -15, -5, 5, 11.25F}));
}

TEST(ScenarioRules, ShakesOnceWithADyingSwingAndQuakesOnUntilStopped) {
  const ScenarioRules::BackgroundSettings settings{.BgShakePower = {20, 0, 0}, .BgShakeSpeed = {10, 4, 0}};
  ScenarioRules::BackgroundMotion motion{.bgShakeType = BG_EFFECT_TYPE::SHAKE_ONCE, .bgShakePwr = {20, 0, 0}};
  std::vector<float> turns;
  for (int frame = 0; frame < 200 && motion.bgShakeType == BG_EFFECT_TYPE::SHAKE_ONCE; ++frame) {
    const float before = motion.bgShakePwr.x;
    const ScenarioRules::BackgroundPlace place = ScenarioRules::StepBackground(motion, settings, 1280, 0.1F);
    if (motion.bgShakePwr.x != before) turns.push_back(place.position.x);
    EXPECT_EQ(place.position.y, 0) << "a power of 0 never moves";
  }
  EXPECT_EQ(motion.bgShakeType, BG_EFFECT_TYPE::NORMAL);
  // Each turn is three quarters of the one before, until one of 2 or less.
  const std::vector<float> wanted = {20,         -15,       11.25F,     -8.4375F, 6.328125F,
                                     -4.746094F, 3.559570F, -2.669678F, 2.002258F};
  EXPECT_THAT(turns, testing::Pointwise(testing::FloatNear(1e-4), wanted));
  EXPECT_LE(std::abs(motion.bgShakePwr.x), 2);

  // The picture grows with the swing, so that its edges never show.
  motion = {.bgShakeType = BG_EFFECT_TYPE::QUAKE, .bgShakePwr = {20, 0, 0}};
  EXPECT_FLOAT_EQ(ScenarioRules::StepBackground(motion, settings, 1280, 0.1F).scale, (40 + 1280) / 1280.0F);
  for (int frame = 0; frame < 100; ++frame) ScenarioRules::StepBackground(motion, settings, 1280, 0.1F);
  EXPECT_EQ(std::abs(motion.bgShakePwr.x), 20) << "a quake never dies down";
  motion.bgShakeType = BG_EFFECT_TYPE::NORMAL;
  EXPECT_EQ(ScenarioRules::StepBackground(motion, settings, 1280, 0.1F).position, Vec3(0));
}

}  // namespace
