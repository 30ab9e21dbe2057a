// The HUD's rules on tables of cases: the command bar, the extra-action gauge, the card counter, the auto notice, the
// waiting-skill mark, the small counters, the master skill's answer and the choice of the huge enemy.
#include "battle/view/hud/hud_rules.h"

#include <gmock/gmock.h>

namespace battle {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

StepState At(STEP step, SUBSTEP subStep = SUBSTEP::Init, int stepCtr = 0) {
  return {.step = step, .subStep = subStep, .stepCtr = stepCtr};
}

TEST(HudRulesTest, TheFieldGaugesShowInTheBattleCamerasOnly) {
  for (CameraType type :
       {CameraType::Battle, CameraType::Battle2, CameraType::Battle3, CameraType::Skill, CameraType::Wait,
        CameraType::Dead, CameraType::PlayerPoison, CameraType::EnemyPoison, CameraType::Tutorial4})
    EXPECT_TRUE(IsBattleCamera(type)) << EnumName(type);
  for (CameraType type : {CameraType::None, CameraType::Command, CameraType::GameStart, CameraType::Boss,
                          CameraType::WaveClear, CameraType::Continue, CameraType::Training})
    EXPECT_FALSE(IsBattleCamera(type)) << EnumName(type);
}

TEST(HudRulesTest, TheCommandBarHidesOutsidePlayAndBehindProductions) {
  struct Case {
    BarFacts facts;
    bool hidden;
    // MenuAll afterwards, from hidden and from shown.
    bool menuFromHidden;
    bool menuFromShown;
  };
  const Case cases[] = {
      {{.machine = At(STEP::CommandSelect)}, false, true, false},
      {{.machine = At(STEP::GameClear)}, true, false, false},
      {{.machine = At(STEP::ReStart)}, true, false, false},
      {{.machine = At(STEP::WaveStart), .production = true}, true, false, false},
      {{.machine = At(STEP::PlayerTurn), .chainStart = true}, true, false, false},
      // An arts is late from its eleventh phase on.
      {{.machine = At(STEP::PlayerTurn, SUBSTEP::Arts, 10)}, false, true, false},
      {{.machine = At(STEP::VersusTurn, SUBSTEP::Arts, 11)}, true, false, false},
      {{.machine = At(STEP::PlayerTurn, SUBSTEP::Attack, 11)}, false, true, false},
      // A training battle's opening production keeps the menu, of which only the auto button shows.
      {{.machine = At(STEP::GameStart), .trainingProduction = true}, true, true, true},
      {{.machine = At(STEP::GameStart), .trainingProduction = true, .production = true}, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.facts.machine.step));
    EXPECT_EQ(BarHidden(c.facts), c.hidden);
    if (!c.hidden) continue;
    EXPECT_EQ(MenuShownWhileBarHidden(false, c.facts), c.menuFromHidden);
    EXPECT_EQ(MenuShownWhileBarHidden(true, c.facts), c.menuFromShown);
  }
}

TEST(HudRulesTest, TheGaugeShowsThePointsNotSpentOnExtraCards) {
  struct Case {
    int addAction, addCount;
    int rest, stock;
    float fraction;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0}, {235, 0, 235, 2, 0.35F}, {335, 1, 235, 2, 0.35F}, {100, 1, 0, 0, 0}, {300, 0, 300, 3, 0},
  };
  for (const Case& c : cases) {
    const ActGauge gauge = ActGaugeOf(c.addAction, c.addCount);
    EXPECT_EQ(gauge.rest, c.rest);
    EXPECT_EQ(gauge.stock, c.stock);
    EXPECT_NEAR(Fraction(gauge.fill), c.fraction, 1e-5);
  }
  // A change travels in the first 60 % of its animation: halfway at 30 %, there at 60 % and after.
  EXPECT_NEAR(TravelledFill(1.0F, 2.5F, 0.3F, 1.0F), 0.75F, 1e-5);
  EXPECT_NEAR(TravelledFill(1.0F, 1.8F, 0.6F, 1.0F), 0.8F, 1e-5);
  EXPECT_NEAR(TravelledFill(1.0F, 1.8F, 0.9F, 1.0F), 0.8F, 1e-5);
  EXPECT_NEAR(TravelledFill(0.2F, 0.8F, 0, 1.0F), 0.2F, 1e-5);
}

TEST(HudRulesTest, AGaugeChangeSoundsItsStockAndItsGain) {
  EXPECT_THAT(GaugeSounds(100, 200), ElementsAre("prd_se_action_right_add_charge", "prd_se_action_right_add_gain"));
  EXPECT_THAT(GaugeSounds(110, 150), ElementsAre("prd_se_action_right_add_gain"));
  EXPECT_THAT(GaugeSounds(200, 100), ElementsAre("prd_se_action_right_add_use"));
  EXPECT_THAT(GaugeSounds(150, 120), IsEmpty());
  EXPECT_EQ(GainText(1.5F), "獲得點數1.5倍");
  EXPECT_EQ(GainText(2), "獲得點數2.0倍");
}

TEST(HudRulesTest, TheCardCounterTakesTheGradationOfItsValue) {
  // Three cards a turn, one extra granted and two chosen leave two, in the first gradation; five in the third.
  EXPECT_EQ(CardsLeft(1, 2), 2);
  EXPECT_EQ(GradationIndex(2), 0);
  EXPECT_EQ(CardsLeft(2, 0), 5);
  EXPECT_EQ(GradationIndex(5), 2);
  EXPECT_EQ(GradationIndex(4), 1);
  EXPECT_EQ(GradationIndex(0), 0);
}

TEST(HudRulesTest, TheAutoNoticeShowsWhileTheLockIsHeldAndCloses) {
  struct Case {
    AutoNoticeFacts facts;
    AutoNotice notice;
    int autoInfo;
  };
  const Case cases[] = {
      {{.autoInfo = 1, .shown = false}, AutoNotice::kShow, 1},
      {{.autoInfo = 1, .shown = true, .playing = true}, AutoNotice::kNone, 1},
      {{.autoInfo = 1, .shown = true, .playing = false}, AutoNotice::kNone, 1},
      // Let go: the notice plays its end once its start has played, then hides.
      {{.autoInfo = 0, .shown = true, .playing = true}, AutoNotice::kNone, 0},
      {{.autoInfo = 0, .shown = true, .playing = false}, AutoNotice::kClose, 2},
      {{.autoInfo = 2, .shown = true, .playing = true}, AutoNotice::kNone, 2},
      {{.autoInfo = 2, .shown = true, .playing = false}, AutoNotice::kHidden, 0},
      // Held again while it closes: it closes first.
      {{.autoInfo = 3, .shown = true, .playing = true}, AutoNotice::kNone, 3},
      {{.autoInfo = 3, .shown = true, .playing = false}, AutoNotice::kHidden, 1},
      {{.autoInfo = 0, .shown = false}, AutoNotice::kNone, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facts.autoInfo);
    const auto [notice, autoInfo] = AutoNoticeStep(c.facts);
    EXPECT_EQ(notice, c.notice);
    EXPECT_EQ(autoInfo, c.autoInfo);
  }
}

TEST(HudRulesTest, TheCaptainsCautionShowsInPlayWithoutACaptain) {
  EXPECT_TRUE(CaptainCautionWanted(true, false, STEP::WaveStart));
  EXPECT_TRUE(CaptainCautionWanted(true, false, STEP::WaveClear));
  EXPECT_FALSE(CaptainCautionWanted(true, false, STEP::GameStart));
  EXPECT_FALSE(CaptainCautionWanted(true, false, STEP::GameClear));
  EXPECT_FALSE(CaptainCautionWanted(true, true, STEP::CommandSelect));
  EXPECT_FALSE(CaptainCautionWanted(false, false, STEP::CommandSelect));
}

TEST(HudRulesTest, TheWaitingSkillMarkShowsTheUsesLeft) {
  EXPECT_EQ(WaitUsesLeft(2, 2), 0);
  EXPECT_EQ(WaitUsesLeft(3, 1), 2);
  EXPECT_EQ(WaitUsesLeft(1, 3), 0);
  EXPECT_EQ(WaitUsesLeft(-1, 5), -1);

  struct Case {
    bool b;
    int n;
    bool dis, noCaptain;
    WaitMark mark;
  };
  const Case cases[] = {
      // Used up: no base, the count 0.
      {true, 0, false, false, {false, 2, "ON", "<size=12>待機 </size> 0", false, false}},
      {false, 2, false, false, {true, 1, "OFF", "<size=12>待機 </size> 2", false, false}},
      // Without a limit: the unlimited sign and three spaces.
      {true, -1, false, false, {true, 2, "ON", "<size=12>待機 </size>    ", true, false}},
      // Without a captain the third sprite; an asleep member's mark is locked.
      {true, 1, true, true, {true, 3, "ON", "<size=12>待機 </size> 1", false, true}},
  };
  for (const Case& c : cases) {
    const WaitMark mark = WaitMarkOf(c.b, c.n, c.dis, c.noCaptain);
    EXPECT_EQ(mark.baseShown, c.mark.baseShown);
    EXPECT_EQ(mark.sprite, c.mark.sprite);
    EXPECT_EQ(mark.gradient, c.mark.gradient);
    EXPECT_EQ(mark.text, c.mark.text);
    EXPECT_EQ(mark.mugen, c.mark.mugen);
    EXPECT_EQ(mark.lock, c.mark.lock);
  }
}

TEST(HudRulesTest, TheSmallCountersChooseTheirSpriteAndClip) {
  const int totals[] = {0, 99, 100, 199, 200, 950};
  std::vector<int> sprites;
  for (int wp : totals) sprites.push_back(YaseiCondition(wp));
  EXPECT_THAT(sprites, ElementsAreArray({1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(ChainClip(3), "03");
  EXPECT_EQ(ChainClip(12), "12");
}

TEST(HudRulesTest, TheMasterSkillsAnswerMovesTheChoiceOnOnlyWhileItIsAsked) {
  struct Case {
    SUBSTEP now;
    SkillAnswer answer;
    std::optional<SUBSTEP> next;
  };
  const Case cases[] = {
      {SUBSTEP::Confirm, {.playerSkill = 1, .playerSkillExec = 0, .index = 1}, SUBSTEP::Skill},
      {SUBSTEP::Confirm, {.playerSkill = 3, .playerSkillExec = 0, .index = 1}, SUBSTEP::Skill},
      // No, the close button, a skill already taking effect or chosen away.
      {SUBSTEP::Confirm, {.playerSkill = 1, .playerSkillExec = 0, .index = 0}, SUBSTEP::Select},
      {SUBSTEP::Confirm, {.playerSkill = 1, .playerSkillExec = 0, .index = -1}, SUBSTEP::Select},
      {SUBSTEP::Confirm, {.playerSkill = 1, .playerSkillExec = 1, .index = 1}, SUBSTEP::Select},
      {SUBSTEP::Confirm, {.playerSkill = -1, .playerSkillExec = 0, .index = 1}, SUBSTEP::Select},
      // The tutorial uses the skill whatever the answer.
      {SUBSTEP::Confirm, {.tutorial = true, .playerSkill = 1, .index = 0}, SUBSTEP::Skill},
      // Too late: the choice has moved on.
      {SUBSTEP::Select, {.playerSkill = 1, .playerSkillExec = 0, .index = 1}, std::nullopt},
      {SUBSTEP::Skill, {.tutorial = true, .index = 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.now));
    EXPECT_EQ(SkillWindowStep(c.now, c.answer), c.next);
  }
}

TEST(HudRulesTest, OneHugeEnemyIsDrawnAtATime) {
  const HugeFacts plain{};
  const HugeFacts huge{.huge = 1, .ready = true};
  const HugeFacts loading{.huge = 1, .ready = false};
  const HugeFacts parts{.huge = 2, .ready = true};
  const HugeFacts partsDown{.huge = 2, .ready = true, .down = true};
  struct Case {
    std::vector<HugeFacts> wave;
    int acting;
    int drawn;
  };
  const Case cases[] = {
      {{plain, plain}, -1, -1},
      // No enemy in the action: the first huge one, even while its model loads.
      {{plain, huge, huge}, -1, 1},
      {{loading, huge}, -1, 0},
      // The one that the action names, when its model is ready.
      {{huge, plain, huge}, 2, 2},
      {{huge, plain, loading}, 2, 0},
      {{huge, plain}, 1, 0},
      // One with parts takes the place of a plain huge one, and an alive one stays unless a later one replaces it.
      {{huge, parts}, -1, 1},
      {{parts, plain, huge}, -1, 0},
      {{parts, parts}, -1, 1},
      {{partsDown, parts}, -1, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ChooseHuge(cases[i].wave, cases[i].acting), cases[i].drawn);
  }
}

}  // namespace
}  // namespace battle
