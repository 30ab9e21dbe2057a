// The battle tutorial's script: which steps show a panel or a message, what the other steps allow and script, and the
// director's small decisions, against the walk-throughs of the four tutorial battles.
#include "battle/flow/tutorial/tutorial_script.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace battle {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using enum TutorialStep;
using Card = CharaDef::OrderCardType;

const TutorialBattleNames kNames{
    .teacher = "甲師", .guide = "乙導", .partner = "丙伴", .specialMove = "丁技", .chain = "戊鏈"};

// Every step that the director enters by raising the step, from each battle's first INIT to its end.
std::vector<TutorialStep> StepsOfBattle(TutorialStep start, TutorialStep end) {
  std::vector<TutorialStep> steps;
  for (int value = ToInt(start) + 1; value <= ToInt(end); ++value) steps.push_back(static_cast<TutorialStep>(value));
  return steps;
}

TEST(TutorialScript, GivesEveryStepThatTheDirectorEntersAnEntryOrAnActionOfItsOwn) {
  const std::pair<TutorialStep, TutorialStep> battles[] = {
      {START1, END1}, {START2, END2}, {START3, END3}, {START4, END4}};
  for (const auto& [start, end] : battles) {
    for (TutorialStep step : StepsOfBattle(start, end)) {
      SCOPED_TRACE(EnumName(step));
      const std::optional<TutorialInfo> info = TutorialInfoOf(step, kNames);
      const TutorialAction action = TutorialActionOf(step);
      // A step without an entry never falls through to the short pause that only the unreachable starts take.
      if (!info) EXPECT_NE(action.next, Tutorial::NEXT);
      if (info && !info->IsPanel()) {
        EXPECT_FALSE(info->icon.empty());
        EXPECT_FALSE(info->lines.empty());
      }
    }
  }
}

// A step that waits for one tap says what to tap, unless the words before it stay up and say so already; a step with
// words of its own, or that only lets the battle run, has none.
TEST(TutorialScript, SaysWhatToTapInEveryStepThatWaitsForOneTap) {
  for (int value = ToInt(START1) + 1; value <= ToInt(END4); ++value) {
    const auto step = static_cast<TutorialStep>(value);
    SCOPED_TRACE(EnumName(step));
    const TutorialAction action = TutorialActionOf(step);
    const bool waitsForATap = action.card > 0 || action.arts > 0 || action.add || action.skill;
    const std::optional<TutorialInfo> caption = TutorialCaptionOf(step, kNames);
    EXPECT_EQ(caption.has_value(), waitsForATap && !KeepsMessageUp(static_cast<TutorialStep>(value - 1)));
    if (!caption) continue;
    EXPECT_FALSE(TutorialInfoOf(step, kNames));
    EXPECT_FALSE(caption->icon.empty());
    ASSERT_EQ(caption->lines.size(), 1U);
    EXPECT_THAT(caption->lines.front(), Not(HasSubstr("{")));
  }
  // The kind of the card that a step frames is the kind that its battle's script dealt to that slot.
  const struct {
    TutorialStep step;
    std::string_view said;
  } rows[] = {{ACTION1_2_1, "Action"}, {TRY1_2_2, "Try"},       {BEAT1_2_3, "Beat"},     {BEAT2_2_2, "Beat"},
              {ACTION2_7_4, "Action"}, {ACTION3_4_3, "Action"}, {ACTION3_7_2, "Action"}, {TRY3_7_3, "Try"},
              {ORDER4_2_1, "Action"},  {ORDER4_2_2, "Beat"},    {ORDER4_2_3, "Try"},     {ADD2_5_1, "追加行動"},
              {BEATARTS3_7_1, "丁技"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(EnumName(row.step));
    EXPECT_THAT(TutorialCaptionOf(row.step, kNames)->lines.front(), HasSubstr(row.said));
  }
  EXPECT_THAT(TutorialCaptionOf(BEATARTS3_7_1, kNames)->lines.front(), HasSubstr("丙伴"));
}

// Words that name a button name the one that the step points at, as it reads: the window's answer that uses the
// master skill, then the skill's panel's button that confirms the swap. No other step's words name a button.
TEST(TutorialScript, NamesOnlyTheButtonThatTheStepPointsAtAsItReads) {
  const std::string_view buttons[] = {"是", "決定"};
  for (int value = ToInt(START1) + 1; value <= ToInt(END4); ++value) {
    const auto step = static_cast<TutorialStep>(value);
    SCOPED_TRACE(EnumName(step));
    const TutorialMark cursor = TutorialActionOf(step).cursor;
    const bool pointsAtAButton = cursor == TutorialMark::SkillButton || cursor == TutorialMark::SkillInfoButton ||
                                 cursor == TutorialMark::WindowYes;
    for (const std::string_view button : buttons) {
      const std::optional<TutorialInfo> caption = TutorialCaptionOf(step, kNames, button);
      if (!caption) continue;
      const std::string& line = caption->lines.front();
      const std::string named = fmt::format("「{}」", button);
      EXPECT_EQ(line.find(named) != std::string::npos, pointsAtAButton) << line;
      EXPECT_EQ(line.find("「"), line.find(named)) << line;
    }
  }
  const struct {
    TutorialStep step;
    std::string_view button;
    std::string_view said;
  } rows[] = {{MASTER3_2_2, "是", "按下「是」，\n就能使用隊長技能喔！"},
              {MASTER3_2_4, "決定", "按下「決定」，\n就能交換指令喔！"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(EnumName(row.step));
    EXPECT_EQ(TutorialCaptionOf(row.step, kNames, row.button)->lines.front(), row.said);
  }
}

TEST(TutorialScript, ShowsTheSixPanelsInTheirSteps) {
  std::vector<std::string> panels;
  for (int value = ToInt(START1); value <= ToInt(END4); ++value) {
    if (const auto info = TutorialInfoOf(static_cast<TutorialStep>(value), kNames); info && info->IsPanel()) {
      panels.push_back(TutorialPanelPath(info->panel));
    }
  }
  EXPECT_THAT(
      panels,
      ElementsAre("Texture2D/Tutorial/Battle/tutorial_battle_01", "Texture2D/Tutorial/Battle/tutorial_battle_02",
                  "Texture2D/Tutorial/Battle/tutorial_battle_03", "Texture2D/Tutorial/Battle/tutorial_battle_04",
                  "Texture2D/Tutorial/Battle/tutorial_battle_05", "Texture2D/Tutorial/Battle/tutorial_battle_06"));
  EXPECT_EQ(TutorialInfoOf(INFO1_0_2, kNames)->panel, "2");
  EXPECT_EQ(TutorialInfoOf(INFO4_0_1, kNames)->panel, "6");
}

TEST(TutorialScript, GivesTheGuidesLinesAsTheyStandAndSpeaksOfTheWorldsNames) {
  const TutorialInfo first = *TutorialInfoOf(INFO1_1_1, kNames);
  EXPECT_EQ(TutorialIconPath(first.icon), "Texture2D/Icon_Chara/Chara/icon_chara_1001");
  EXPECT_THAT(first.lines, ElementsAre("為了打贏灰棘獸，\n大家互相合作攻擊吧！"));
  EXPECT_EQ(TutorialInfoOf(INFO1_1_2, kNames)->icon, "0002");
  EXPECT_THAT(TutorialInfoOf(RESULT1_4_1, kNames)->lines, ElementsAre("做得好，大家！", "好，那麼就回去囉！"));

  const struct {
    TutorialStep step;
    std::size_t lines;
    std::size_t line;
    std::string name;
  } named[] = {
      {INFO1_3_1, 3, 2, "丁技"}, {INFO2_1_1, 3, 0, "甲師"}, {INFO2_4_1, 5, 2, "戊鏈"}, {INFO2_4_1, 5, 4, "戊鏈"},
      {INFO2_6_1, 4, 0, "戊鏈"}, {INFO3_1_1, 1, 0, "甲師"}, {INFO3_1_3, 3, 2, "乙導"}, {INFO3_3_1, 1, 0, "丙伴"},
      {INFO3_3_2, 1, 0, "戊鏈"}, {INFO3_6_1, 2, 1, "丁技"}, {INFO3_6_2, 2, 0, "丁技"}, {INFO4_1_1, 2, 1, "丙伴"},
      {INFO4_4_1, 7, 0, "丙伴"},
  };
  for (const auto& row : named) {
    SCOPED_TRACE(EnumName(row.step));
    const TutorialInfo info = *TutorialInfoOf(row.step, kNames);
    ASSERT_EQ(info.lines.size(), row.lines);
    EXPECT_THAT(info.lines[row.line], HasSubstr(row.name));
  }
  EXPECT_THAT(TutorialInfoOf(INFO3_6_1, kNames)->lines.front(), testing::StartsWith("！　"));
  EXPECT_EQ(TutorialInfoOf(INFO4_4_1, kNames)->lines.back(), "那麼…現在開始、是畢業測驗！！");
}

TEST(TutorialScript, AllowsOneOrderCardInEachCardStep) {
  const struct {
    TutorialStep step;
    int card;
  } rows[] = {{ACTION1_2_1, 2}, {TRY1_2_2, 3},    {BEAT1_2_3, 4},   {BEAT2_2_1, 2},   {BEAT2_2_2, 3},
              {BEAT2_2_3, 4},   {ACTION2_7_1, 2}, {ACTION2_7_2, 2}, {ACTION2_7_3, 3}, {ACTION2_7_4, 4},
              {ACTION3_4_1, 2}, {ACTION3_4_2, 4}, {ACTION3_4_3, 3}, {ACTION3_7_2, 2}, {TRY3_7_3, 4},
              {ORDER4_2_1, 2},  {ORDER4_2_2, 4},  {ORDER4_2_3, 5},  {MASTER3_2_3, 3}};
  for (const auto& row : rows) {
    SCOPED_TRACE(EnumName(row.step));
    const TutorialAction action = TutorialActionOf(row.step);
    EXPECT_EQ(action.card, row.card);
    EXPECT_EQ(action.arts, 0);
    EXPECT_FALSE(action.add || action.skill);
    EXPECT_EQ(action.mask, TutorialMaskChange::kBlack);
    EXPECT_EQ(action.frame0, TutorialMark::Card);
    EXPECT_EQ(action.next, Tutorial::NONE);
  }
  // Only the first card after the extra action scripts the card that refills its slot, and frames the action's
  // information beside it.
  EXPECT_THAT(TutorialActionOf(ACTION2_7_1).order, ElementsAre(Card::ACTION));
  EXPECT_EQ(TutorialActionOf(ACTION2_7_1).frame1, TutorialMark::ActionInfo);
  EXPECT_THAT(TutorialActionOf(ACTION2_7_2).order, IsEmpty());
  EXPECT_EQ(TutorialActionOf(ACTION2_7_2).frame1, TutorialMark::None);
  // The master skill's card step hides the cursor that pointed at the button.
  EXPECT_TRUE(TutorialActionOf(MASTER3_2_3).hideCursor);
  EXPECT_FALSE(TutorialActionOf(ACTION3_4_1).hideCursor);
}

TEST(TutorialScript, ScriptsTheHandsWithALeadingBeatOnlyForAMemberInTheFirstSlot) {
  const struct {
    TutorialStep step;
    bool slotOne;
    std::vector<Card> order;
  } rows[] = {
      {INIT1, false, {Card::ACTION, Card::TRY, Card::BEAT}},
      {INIT1, true, {Card::BEAT, Card::ACTION, Card::TRY, Card::BEAT}},
      {INIT2, false, {Card::BEAT, Card::BEAT, Card::BEAT}},
      {INIT3, false, {Card::ACTION, Card::BEAT, Card::ACTION}},
      {INIT4, false, {Card::ACTION, Card::TRY, Card::BEAT, Card::TRY}},
      {INIT4, true, {Card::BEAT, Card::ACTION, Card::TRY, Card::BEAT, Card::TRY}},
      {BATTLE2_3_1, false, {Card::ACTION, Card::ACTION, Card::ACTION}},
      {BATTLE3_5_1, true, {Card::BEAT, Card::ACTION, Card::BEAT, Card::TRY}},
      // The replaced card and the refilled slot are single cards, never led by a BEAT.
      {MASTER3_2_3, true, {Card::ACTION}},
      {ACTION2_7_1, true, {Card::ACTION}},
      {BATTLE1_3_1, true, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(EnumName(row.step));
    EXPECT_EQ(ScriptedOrder(TutorialActionOf(row.step), row.slotOne), row.order);
  }
}

TEST(TutorialScript, OpensTheGaugeTheButtonsAndTheArtsEachInItsOwnStep) {
  const TutorialAction add = TutorialActionOf(ADD2_5_1);
  EXPECT_TRUE(add.add);
  EXPECT_EQ(add.addAction, TutorialAddAction::kFull);
  EXPECT_EQ(add.frame0, TutorialMark::ActionGauge);
  EXPECT_EQ(add.cursor, TutorialMark::ActionGauge);
  EXPECT_EQ(TutorialActionOf(INIT2).addAction, TutorialAddAction::kHalf);

  const struct {
    TutorialStep step;
    TutorialMark mark;
  } buttons[] = {{MASTER3_2_1, TutorialMark::SkillButton},
                 {MASTER3_2_2, TutorialMark::WindowYes},
                 {MASTER3_2_4, TutorialMark::SkillInfoButton}};
  for (const auto& row : buttons) {
    SCOPED_TRACE(EnumName(row.step));
    const TutorialAction action = TutorialActionOf(row.step);
    EXPECT_TRUE(action.skill);
    EXPECT_EQ(action.card, 0);
    EXPECT_EQ(action.frame0, row.mark);
    EXPECT_EQ(action.cursor, row.mark);
    EXPECT_EQ(action.mask, TutorialMaskChange::kBlack);
  }

  const TutorialAction arts = TutorialActionOf(BEATARTS3_7_1);
  EXPECT_EQ(arts.arts, 3);
  EXPECT_EQ(arts.card, 0);
  EXPECT_TRUE(arts.fullMpSlot3);
  EXPECT_EQ(arts.frame0, TutorialMark::Arts3);
}

TEST(TutorialScript, LetsTheBattleRunInItsBattleStepsAndEndsAfterASecond) {
  const struct {
    TutorialStep step;
    TutorialMaskChange mask;
  } running[] = {{BATTLE1_3_1, TutorialMaskChange::kOff},   {BATTLE1_3_2, TutorialMaskChange::kLeave},
                 {BATTLE1_3_3, TutorialMaskChange::kLeave}, {BATTLE1_3_4, TutorialMaskChange::kLeave},
                 {BATTLE2_3_1, TutorialMaskChange::kOff},   {BATTLE2_8_1, TutorialMaskChange::kOff},
                 {BATTLE3_5_1, TutorialMaskChange::kOff},   {BATTLE3_8_1, TutorialMaskChange::kOff},
                 {BATTLE4_3_1, TutorialMaskChange::kOff},   {INIT1, TutorialMaskChange::kLeave}};
  for (const auto& row : running) {
    SCOPED_TRACE(EnumName(row.step));
    const TutorialAction action = TutorialActionOf(row.step);
    EXPECT_EQ(action.next, Tutorial::NONE);
    EXPECT_EQ(action.mask, row.mask);
    EXPECT_EQ(action.card, 0);
  }
  for (TutorialStep end : {END1, END2, END3, END4}) {
    SCOPED_TRACE(EnumName(end));
    EXPECT_EQ(TutorialActionOf(end).next, Tutorial::TERM);
    EXPECT_FLOAT_EQ(TutorialActionOf(end).timer, 1);
  }
  // A start is never entered by raising the step; it would pass on after a tenth of a second.
  EXPECT_EQ(TutorialActionOf(START2).next, Tutorial::NEXT);
  EXPECT_FLOAT_EQ(TutorialActionOf(START2).timer, 0.1F);
  EXPECT_TRUE(HandsOnAtEnd(END1));
  EXPECT_TRUE(HandsOnAtEnd(END2));
  EXPECT_FALSE(HandsOnAtEnd(END3));
  EXPECT_FALSE(HandsOnAtEnd(END4));
}

TEST(TutorialScript, FramesTheExplainedDisplayOfAMessageAndResumesAnInterruptedAttack) {
  const struct {
    TutorialStep step;
    TutorialMark frame;
    Tutorial after;
  } rows[] = {
      {INFO1_3_1, TutorialMark::ActionChain, Tutorial::NONE}, {INFO1_3_2, TutorialMark::WildPowerTotal, Tutorial::NONE},
      {INFO1_3_3, TutorialMark::BeatChain, Tutorial::NONE},   {INFO2_6_1, TutorialMark::ActionInfo, Tutorial::INIT},
      {INFO3_6_1, TutorialMark::Card, Tutorial::INIT},        {INFO4_4_1, TutorialMark::FieldRect, Tutorial::INIT},
      {INFO1_1_1, TutorialMark::None, Tutorial::INIT},        {INFO3_1_4, TutorialMark::None, Tutorial::INIT}};
  for (const auto& row : rows) {
    SCOPED_TRACE(EnumName(row.step));
    EXPECT_EQ(MessageFrameOf(row.step), row.frame);
    EXPECT_EQ(AfterMessage(row.step), row.after);
  }
  EXPECT_TRUE(KeepsMessageUp(INFO3_1_4));
  EXPECT_FALSE(KeepsMessageUp(INFO3_1_3));
  EXPECT_TRUE(ForwardsThirdCardTouch(INFO3_6_1));
  EXPECT_FALSE(ForwardsThirdCardTouch(INFO3_6_2));
}

TEST(TutorialScript, IgnoresATouchOnAPanelInItsFirstHalfSecond) {
  const struct {
    float time;
    bool touched;
    bool counts;
  } rows[] = {{0, true, false}, {0.49F, true, false}, {0.5F, true, true}, {3, true, true}, {3, false, false}};
  for (const auto& row : rows) {
    EXPECT_EQ(PanelTouchCounts(row.time, row.touched), row.counts) << row.time << " " << row.touched;
  }
}

// A tap step's words stand over the counters, and give way below a panel whose title they would hide there, as long as
// they stay clear of the order cards; places from the foot of the 1280x720 area.
TEST(TutorialScript, PutsATapStepsWordsClearOfThePanelsThatShow) {
  // The master skill's panel under the top bar, the basic window over the middle, a gauge beside the words, the deck.
  const Rect skillPanel{320, 472, 640, 136};
  const Rect window{240, 120, 800, 480};
  const Rect beside{960, 600, 300, 60};
  const Rect deck{80, 8, 1120, 216};
  const struct {
    std::vector<Rect> panels;
    float y;
  } rows[] = {
      {{}, kCaptionY},
      {{deck}, kCaptionY},
      {{beside}, kCaptionY},
      {{skillPanel}, 472 - 8 - kMessageHeight},
      {{deck, skillPanel}, 472 - 8 - kMessageHeight},
      // Below the lower of two; where the lower one leaves no room above the order cards, the words stay up.
      {{{900, 520, 200, 100}, skillPanel}, 472 - 8 - kMessageHeight},
      {{skillPanel, {320, 420, 640, 200}}, kCaptionY},
      // Just room: the words' foot on the order cards' top.
      {{{320, kOrderCardsTop + 8 + kMessageHeight, 640, 200}}, kOrderCardsTop},
      // No room below the basic window either.
      {{window}, kCaptionY},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CaptionYOf(row.panels), row.y)
        << row.panels.size() << " panels, the last at " << (row.panels.empty() ? 0 : row.panels.back().y);
  }
}

}  // namespace
}  // namespace battle
