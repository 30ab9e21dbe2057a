// The rules of the deck, the field gauges, the status notices and the pop-ups, on cases worked out by hand.
#include "battle/view/deck/deck_rules.h"

#include <gmock/gmock.h>

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;
using DispType = PopUpData::DispType;

TEST(DeckState, FollowsTheBackPartAndTheOpenClip) {
  struct Case {
    bool shown;
    bool autoPlay;
    float out;
    DeckState state;
  };
  for (const Case& c : {Case{false, true, 2.5F, DeckState::Closed}, Case{true, true, 2.0F, DeckState::Opening},
                        Case{true, false, 2.0F, DeckState::Open}, Case{true, true, 2.5F, DeckState::Closing},
                        // The close clip's out point is above 2.3 s; 2.3 itself is still the open clip.
                        Case{true, true, 2.3F, DeckState::Opening}, Case{true, false, 2.5F, DeckState::Open}}) {
    SCOPED_TRACE(testing::Message() << c.shown << " " << c.autoPlay << " " << c.out);
    EXPECT_EQ(DeckStateOf(c.shown, c.autoPlay, c.out), c.state);
  }
}

TEST(SlotEntry, ComesInSeventyMillisecondsApart) {
  EXPECT_FLOAT_EQ(SlotEntryTime(0), 0.29F);
  EXPECT_FLOAT_EQ(SlotEntryTime(4), 0.57F);
  EXPECT_FALSE(SlotComesIn(0, true, 0.29F));
  EXPECT_TRUE(SlotComesIn(0, true, 0.3F));
  EXPECT_FALSE(SlotComesIn(2, true, 0.42F));
  EXPECT_TRUE(SlotComesIn(2, true, 0.44F));
  // Once the clip has stopped, every slot comes in.
  EXPECT_TRUE(SlotComesIn(4, false, 0));
}

TEST(HitNumbers, KeepToABoxThatTheFivePlacesOfOneGaugeNeverShare) {
  // 50 apart across, and the rows 40 apart: a box as wide or as high as that touches its neighbour.
  const std::pair<Vec2, bool> cases[] = {{kHitNumberSize, false}, {{49.9F, 39.9F}, false}, {{50.1F, 20.1F}, true},
                                         {{55, 40}, true},        {{100, 19}, false},      {{50, 21}, false},
                                         {{40, 40}, false},       {{40, 41}, true}};
  for (const auto& [size, touch] : cases) EXPECT_EQ(HitNumbersTouch(size), touch) << size.x << "x" << size.y;
}

TEST(SlotCamera, TakesItsRectangleFromTheSlotPicture) {
  // A picture of 208 × 200 whose parent stands at (-432, 140) on the 1280 × 720 canvas.
  const Rect rect = SlotCameraRect({-432, 140}, {208, 200});
  EXPECT_FLOAT_EQ(rect.x, (-432 + 640 - 104) / 1280.0F);
  EXPECT_FLOAT_EQ(rect.y, (140 - 100) / 720.0F);
  EXPECT_FLOAT_EQ(rect.width, 208 / 1280.0F);
  EXPECT_FLOAT_EQ(rect.height, 200 / 720.0F);
  EXPECT_EQ(SlotCameraMask(9), (1 << 9) | (1 << 10));
}

TEST(OrderCards, TakeTheirTemplatesAndMarksByKindAndStrength) {
  using enum CharaDef::OrderCardType;
  EXPECT_EQ(CardKindOf(BEAT), 0);
  EXPECT_EQ(CardKindOf(ACTION), 1);
  EXPECT_EQ(CardKindOf(TRY), 2);
  EXPECT_EQ(CardKindOf(INVALID), 0);
  // A param up to 20 gives 0, up to 30 gives 1, above gives 2.
  const std::pair<int, int> cases[] = {{0, 0}, {20, 0}, {21, 1}, {30, 1}, {31, 2}, {500, 2}};
  for (const auto& [param, condition] : cases) EXPECT_EQ(CardConditionOf(param), condition) << param;
}

TEST(SlotCover, ShowsTheFallAndTheStun) {
  struct Case {
    bool fallen, stunned, asleep;
    SlotCover cover;
  };
  for (const Case& c : {
           Case{false, false, false, {.cover = false, .giveUp = false, .down = false, .downName = SLEEP}},
           Case{true, false, false, {.cover = true, .giveUp = true, .down = false, .downName = SLEEP}},
           // A stunned member that is also asleep shows the name of the stun.
           Case{false, true, true, {.cover = true, .giveUp = false, .down = true, .downName = STUN}},
           Case{false, false, true, {.cover = true, .giveUp = false, .down = true, .downName = SLEEP}},
           // One that is down shows only that it has fallen.
           Case{true, true, false, {.cover = true, .giveUp = true, .down = false, .downName = STUN}},
       }) {
    SCOPED_TRACE(testing::Message() << c.fallen << c.stunned << c.asleep);
    EXPECT_EQ(SlotCoverOf(c.fallen, c.stunned, c.asleep), c.cover);
  }
}

TEST(AttributeMark, PulsesForAnAdvantageAndHidesWithout) {
  EXPECT_EQ(AttributeMarkOf(1.5F),
            (AttributeMark{.status = ExCguiStatus::LOOP, .paused = false, .sprite = 1, .alpha = 1}));
  EXPECT_EQ(AttributeMarkOf(0.75F),
            (AttributeMark{.status = ExCguiStatus::LOOP_SUB, .paused = false, .sprite = 2, .alpha = 1}));
  EXPECT_EQ(AttributeMarkOf(1), (AttributeMark{.status = ExCguiStatus::LOOP, .paused = true, .sprite = 2, .alpha = 0}));
}

TEST(SlotMp, SpendsTheQueuedArtsAndFillsTheSecondGauge) {
  // MP 180 of a gauge of 100 that can double: no arts queued fills the second gauge 80 % in orange.
  EXPECT_EQ(QueuedKp(180, 100, 0, false, true), 180);
  EXPECT_EQ(SlotMpOf(180, 100, 200), (SlotMp{.dspKp = 180,
                                             .fill = 0.8F,
                                             .doubled = true,
                                             .doubleShown = true,
                                             .doubleGaugeShown = true,
                                             .lineShown = true}));
  // One arts queued leaves 80, shown 80 % in white without the second gauge.
  EXPECT_EQ(QueuedKp(180, 100, 1, false, true), 80);
  EXPECT_EQ(SlotMpOf(80, 100, 200), (SlotMp{.dspKp = 80,
                                            .fill = 0.8F,
                                            .doubled = false,
                                            .doubleShown = true,
                                            .doubleGaugeShown = false,
                                            .lineShown = true}));
  // Two queued on 180 overspend: the number stays at 0.
  EXPECT_EQ(SlotMpOf(QueuedKp(180, 100, 2, false, true), 100, 200).dspKp, 0);
  // Without arts, or with MP that never runs short, a full gauge shows.
  EXPECT_EQ(QueuedKp(30, 100, 1, false, false), 100);
  EXPECT_EQ(QueuedKp(30, 100, 1, true, true), 100);
  // A full single gauge hides the line of the number.
  EXPECT_FALSE(SlotMpOf(100, 100, 100).lineShown);
  EXPECT_FLOAT_EQ(SlotMpOf(100, 100, 100).fill, 1);
}

TEST(SelectedRow, SlidesHalfACardAndFadesItsLast) {
  // Three cards 100 wide, just added: from -150 to -200 within 0.1 s.
  EXPECT_FLOAT_EQ(SelectedCardX(0, 3, 100, 0), -50);
  EXPECT_FLOAT_EQ(SelectedCardX(2, 3, 100, 0), 150);
  EXPECT_FLOAT_EQ(SelectedCardX(0, 3, 100, 0.05F), -75);
  EXPECT_FLOAT_EQ(SelectedCardX(0, 3, 100, 1), -100);
  EXPECT_FLOAT_EQ(SelectedCardX(2, 3, 100, 1), 100);
  EXPECT_FLOAT_EQ(SelectedCardAlpha(0, 3, 0), 1);
  EXPECT_FLOAT_EQ(SelectedCardAlpha(2, 3, 0.1F), 0.5F);
  EXPECT_FLOAT_EQ(SelectedCardAlpha(2, 3, 0.3F), 1);
}

TEST(SelectedRow, OffersTheCancelOnlyOnTheLastOfAnOpenChoice) {
  const CancelFacts plain{};
  // Three cards to choose, none extra: no cancel once three are chosen; the last of two has one.
  EXPECT_FALSE(ShowsCancel(2, 3, plain));
  EXPECT_TRUE(ShowsCancel(1, 2, plain));
  EXPECT_FALSE(ShowsCancel(0, 2, plain));
  EXPECT_TRUE(ShowsCancel(2, 3, {.addCount = 1}));
  EXPECT_FALSE(ShowsCancel(1, 2, {.autoOrder = 1}));
  EXPECT_FALSE(ShowsCancel(1, 2, {.noCaptain = true}));
  EXPECT_FALSE(ShowsCancel(1, 2, {.pvpTraining = -1}));
}

TEST(DamageNames, CarryTheGaugeAndTheSlot) {
  EXPECT_EQ(DmgNameOf("Enemy1-0301", 3), "Enemy1-0301_3");
  EXPECT_EQ(GaugeNameOfNumber("Enemy1-0301_3"), "Enemy1-0301");
  EXPECT_EQ(GaugeNameOfNumber("Player2-0012_6"), "Player2-0012");
  EXPECT_EQ(GaugeNameOfNumber("x"), "");
  // Six numbers while the earlier ones show take 1, 2, 3, 4, 5, 1; once none shows the next is 1 again.
  std::optional<int> last;
  std::vector<int> slots;
  for (int i = 0; i < 6; ++i) slots.push_back(*(last = NextDmgSlot(last, i > 0)));
  EXPECT_THAT(slots, testing::ElementsAre(1, 2, 3, 4, 5, 1));
  EXPECT_EQ(NextDmgSlot(3, false), 1);
}

TEST(DamageNames, PlaceTheNumberByItsDigit) {
  const std::pair<int, Vec3> cases[] = {{1, {0, 0, 0}},    {2, {50, 20, 0}},   {3, {-50, 20, 0}},
                                        {4, {50, -20, 0}}, {5, {-50, -20, 0}}, {6, {0, -45, 0}},
                                        {7, {0, -195, 0}}, {8, {0, 0, 0}},     {0, {0, 0, 0}}};
  for (const auto& [digit, offset] : cases) EXPECT_EQ(DamageOffsetOf(digit), offset) << digit;
}

TEST(DamageNumbers, TheLabelGoesByTheDamageUpFactor) {
  const std::pair<float, std::string_view> cases[] = {{5.0F, "Info_DamageUp_L"},
                                                      {3.0F, "Info_DamageUp_L"},
                                                      {2.99F, "Info_DamageUp_M"},
                                                      {2.25F, "Info_DamageUp_M"},
                                                      {2.24F, "Info_DamageUp_S"},
                                                      {1.5F, "Info_DamageUp_S"},
                                                      {1.49F, ""},
                                                      {1.0F, ""}};
  for (const auto& [dup, label] : cases) EXPECT_EQ(DamageUpLabelOf(dup), label) << dup;
}

// The attribute factor colours a number: above 1 the advantage's template, below 1 the disadvantage's.
TEST(DamageNumbers, TheTemplateGoesByTheKindOfHitAndTheAttributeFactor) {
  struct Case {
    bool arts;
    bool brk;
    int per;
    float factor;
    std::string_view kind;
    std::string_view total;
  };
  for (const Case& c :
       {Case{false, false, 0, 1.5F, "Plus", "Tortal_Plus"}, Case{false, false, 0, 1.01F, "Plus", "Tortal_Plus"},
        Case{false, false, 0, 0.5F, "Minus", "Tortal_Minus"}, Case{false, false, 0, 0.99F, "Minus", "Tortal_Minus"},
        Case{false, false, 0, 1.0F, "Normal", "Tortal_Normal"}, Case{true, false, 0, 2.0F, "Arts_Plus", "Tortal_Plus"},
        Case{true, false, 0, 0.5F, "Arts_Minus", "Tortal_Minus"}, Case{true, false, 0, 1.0F, "Arts", "Tortal_Normal"},
        Case{true, true, 0, 2.0F, "Arts_Break", "Tortal_Break"}, Case{false, true, 0, 0.5F, "Break", "Tortal_Break"},
        Case{false, true, 1, 1.0F, "Break", "Tortal_Break"}, Case{false, false, 1, 2.0F, "Per", "Tortal_Plus"},
        Case{false, false, 2, 0.5F, "Per", "Tortal_Minus"}}) {
    const DamageNumber number{.arts = c.arts, .per = c.per, .brk = c.brk};
    EXPECT_EQ(DamageNumberKindOf(number, c.factor), c.kind) << c.arts << c.brk << c.per << " " << c.factor;
    EXPECT_EQ(DamageTotalKindOf(c.brk, c.factor), c.total) << c.brk << " " << c.factor;
  }
}

TEST(FieldGauges, StandBetweenTheirCaps) {
  EXPECT_FLOAT_EQ(GaugeY(300, false, false), 240);
  EXPECT_FLOAT_EQ(GaugeY(100, false, true), 100);
  // A huge enemy's gauge in the command camera stands no lower than 180, and no higher than 240.
  EXPECT_FLOAT_EQ(GaugeY(100, true, true), 180);
  EXPECT_FLOAT_EQ(GaugeY(260, true, true), 240);
  EXPECT_FLOAT_EQ(GaugeY(100, true, false), 100);
}

TEST(FieldGauges, FillTheSecondMpGauge) {
  // 180 MP of a gauge of 100 that can double: 80 % and not full.
  EXPECT_EQ(FieldMpOf(180, 100, 200), (FieldMp{.dspKp = 180, .fill = 0.8F, .full = false}));
  // Without the double, 180 fills one gauge and is full.
  EXPECT_EQ(FieldMpOf(180, 100, 100), (FieldMp{.dspKp = 180, .fill = 1, .full = true}));
  EXPECT_EQ(FieldMpOf(100, 100, 200), (FieldMp{.dspKp = 100, .fill = 1, .full = true}));
  EXPECT_EQ(FieldMpOf(-5, 100, 200), (FieldMp{.dspKp = 0, .fill = 0, .full = false}));
}

TEST(Notices, NameStyleAndIconByKind) {
  struct Case {
    InfoBuff inf;
    bool good;
    std::string text;
    std::string style;
    int icon;
    int upDown;
  };
  const Case cases[] = {
      {{.typ = POISON}, false, "中毒", "POISON", 162, -1},
      {{.typ = STUN}, false, "暈眩", "STUN", 161, -1},
      {{.typ = PARALYSIS}, false, "瑟瑟發抖", "SEAL", 170, -1},
      {{.typ = TURN_HEAL}, true, "每回合回復", "TURN_HEAL", 5, -1},
      {{.typ = MP}, true, "ＭＰ增加", "TURN_KP", 6, 1},
      {{.typ = TURN_MP}, false, "每回合ＭＰ減少", "TURN_KP", 6, 0},
      {{.typ = HATE}, true, "威嚇", "HATE_UP", 8, 1},
      {{.typ = HATE}, false, "隱匿", "HATE_DOWN", 8, 0},
      {{.typ = BEAT_DAMAGE}, true, "Beat!!!提升", "BUFF", 1, 1},
      // An impairment's BUFF is shown as DEBUFF.
      {{.typ = AVOID}, false, "迴避率下降", "DEBUFF", 7, 0},
      {{.typ = RCV_DAMAGE}, true, "所受傷害減輕", "BUFF", 4, 1},
      {{.typ = RCV_ALLDAMAGE}, false, "來自全體攻擊的所受傷害增加", "DEBUFF", 13, 0},
      {{.typ = HATE_HALF}, true, "威嚇、隱匿效果半減", "BUFF", 14, -1},
      {{.typ = RESURRECT}, true, "復活！", "RECOVER", -1, 1},
      {{.typ = PLASM_DURATION}, true, "氣力值蓄力＋", "BUFF", -1, -1},
      // A kind that the table does not list shows its name as a directed buff.
      {{.typ = COVER_LOWER}, true, "保護", "BUFF", 12, 1},
      {{.typ = COVER_LOWER}, false, "保護", "DEBUFF", 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.inf.typ) << " " << c.good);
    const NoticeLook look = NoticeOf(c.inf, c.good);
    EXPECT_EQ(look.text, c.text);
    EXPECT_EQ(look.style, c.style);
    EXPECT_EQ(look.icon, c.icon);
    EXPECT_EQ(look.upDown, c.upDown);
    EXPECT_EQ(look.state, c.good ? ExCguiStatus::LOOP : ExCguiStatus::LOOP_SUB);
  }
}

TEST(Notices, CountTheTurnsOfIceAndTheUsesOfAReflection) {
  EXPECT_EQ(NoticeOf({.typ = ICE, .turn = 3}, false).number, 3);
  EXPECT_EQ(NoticeOf({.typ = FOCUS, .turn = 2}, true).number, 2);
  EXPECT_EQ(NoticeOf({.typ = REFLECT, .updw = 4, .turn = 9}, true).number, 4);
  EXPECT_EQ(NoticeOf({.typ = POISON, .turn = 3}, false).number, 0);
  EXPECT_TRUE(NoticeOf({.typ = SLEEP, .giveup = true}, false).giveup);
}

TEST(Notices, QualifyTheSpecialKinds) {
  EXPECT_EQ(NoticeOf({.typ = SP_AVOID, .atr = CharaDef::AttributeMask::GREEN}, true).text,
            CharaDef::GetAttributeName(CharaDef::AttributeType::GREEN) + "迴避率提升");
  EXPECT_EQ(NoticeOf({.typ = SP_AVOID, .atr = CharaDef::AttributeMask::GREEN}, true).icon, 132);
  EXPECT_EQ(NoticeOf({.typ = SP_RCV_DAMAGE, .hel = CharaDef::HealthMask::POISON}, false).text, "中毒所受傷害增加");
  EXPECT_EQ(NoticeOf({.typ = SP_ADD_DAMAGE}, true).text, "傷害提升");
}

TEST(Notices, NameWhatAResistanceAndARecoveryConcern) {
  const std::int64_t poison = CharaDef::AbnormalMask(CharaDef::ActionAbnormalMask::POISON);
  const std::int64_t avoid = CharaDef::AbnormalMask(CharaDef::ActionAbnormalMask::AVOID);
  const std::int64_t hate = CharaDef::AbnormalMask(CharaDef::ActionAbnormalMask::HATE);
  const NoticeLook resist = NoticeOf({.typ = RESIST, .msk = poison}, true);
  EXPECT_EQ(resist.text, "中毒抗性提升");
  EXPECT_EQ(resist.icon, 162);
  EXPECT_TRUE(resist.resist);
  // A resistance that names no ailment keeps the icon of its kind.
  EXPECT_EQ(NoticeOf({.typ = RESIST, .msk = avoid}, true).icon, -1);
  // Two rows of a recovery are joined before the kind's name, each with the word of its class.
  EXPECT_EQ(NoticeOf({.typ = RECOVER, .msk = poison | avoid, .updw = 1}, true).text, "中毒、迴避率提升解除");
  EXPECT_EQ(NoticeOf({.typ = RECOVER, .msk = avoid, .updw = 0}, true).text, "迴避率下降解除");
  EXPECT_EQ(NoticeOf({.typ = RECOVER, .msk = hate, .turn = 1}, true).text, "威嚇解除");
  EXPECT_EQ(NoticeOf({.typ = RECOVER, .msk = hate, .turn = 0}, true).text, "隱匿解除");
}

TEST(Notices, ShowAnArtsShareInLargeType) {
  const NoticeLook look = NoticeOf({.typ = ADD_DAMAGE, .arts = -30}, false);
  EXPECT_FALSE(look.textShown);
  EXPECT_EQ(look.percent, "傷害<size=28>30%</size>下降");
  EXPECT_FALSE(look.percentUp);
  EXPECT_TRUE(look.percentDown);
  const NoticeLook plain = NoticeOf({.typ = ADD_DAMAGE}, true);
  EXPECT_TRUE(plain.textShown);
  EXPECT_FALSE(plain.percentUp || plain.percentDown);
}

TEST(NoticeLane, ShowsEachNoticeForASecond) {
  NoticeLane lane{.stat = {{.typ = POISON}, {.typ = STUN}}};
  EXPECT_EQ(StepLane(lane, 0.1F, false, false), LaneStep::ShowHead);
  EXPECT_FLOAT_EQ(lane.tim, 1);
  EXPECT_EQ(StepLane(lane, 0.5F, false, false), LaneStep::Run);
  EXPECT_EQ(StepLane(lane, 0.5F, false, false), LaneStep::Hide);
  EXPECT_EQ(lane.stat.size(), 1U);
  // The next follows in the next frame.
  EXPECT_EQ(StepLane(lane, 0.1F, false, false), LaneStep::ShowHead);
  EXPECT_EQ(lane.stat.front().typ, STUN);
  EXPECT_EQ(StepLane(lane, 1, false, false), LaneStep::Hide);
  EXPECT_EQ(StepLane(lane, 0.1F, false, false), LaneStep::Idle);
  EXPECT_FLOAT_EQ(lane.tim, -1);
}

TEST(NoticeLane, FreezesUnderTheTutorialCameraAndRunsOutAfterIt) {
  NoticeLane lane{.stat = {{.typ = ADD_DAMAGE}}};
  StepLane(lane, 0, true, false);
  EXPECT_EQ(StepLane(lane, 0.3F, true, false), LaneStep::Run);
  EXPECT_EQ(StepLane(lane, 0.3F, true, false), LaneStep::Freeze);
  EXPECT_FLOAT_EQ(lane.tim, 20);
  EXPECT_EQ(StepLane(lane, 5, true, false), LaneStep::Frozen);
  EXPECT_FLOAT_EQ(lane.tim, 20);
  // The camera has left: it thaws with half a second left, and runs out after it.
  EXPECT_EQ(StepLane(lane, 0.1F, false, false), LaneStep::Thaw);
  EXPECT_FLOAT_EQ(lane.tim, 0.5F);
  EXPECT_EQ(StepLane(lane, 0.25F, false, false), LaneStep::Run);
  EXPECT_EQ(StepLane(lane, 0.25F, false, false), LaneStep::Hide);
  EXPECT_TRUE(lane.stat.empty());
}

// A lane that gives way begins nothing: its head waits, uncounted, and shows for its whole second once the way is
// clear; a notice already shown is not cut short.
TEST(NoticeLane, GivesWayBeforeANoticeBeginsAndNeverAfter) {
  NoticeLane lane{.stat = {{.typ = MP}, {.typ = HEAL}}};
  EXPECT_EQ(StepLane(lane, 0.1F, false, true), LaneStep::Wait);
  EXPECT_EQ(StepLane(lane, 5, false, true), LaneStep::Wait);
  EXPECT_FLOAT_EQ(lane.tim, -1);
  EXPECT_EQ(lane.stat.size(), 2U);
  EXPECT_EQ(StepLane(lane, 0.1F, false, false), LaneStep::ShowHead);
  EXPECT_FLOAT_EQ(lane.tim, 1);
  EXPECT_EQ(StepLane(lane, 0.5F, false, true), LaneStep::Run);
  EXPECT_EQ(StepLane(lane, 0.5F, false, true), LaneStep::Hide);
  // The next one waits in its turn; under the tutorial camera too, uncounted.
  EXPECT_EQ(StepLane(lane, 0.1F, true, true), LaneStep::Wait);
  EXPECT_EQ(lane.stat.front().typ, HEAL);
  NoticeLane empty;
  EXPECT_EQ(StepLane(empty, 0.1F, false, true), LaneStep::Idle);
}

// The party's gauges of a first turn, as they stood on the screen (x, y, width, height): the bars 18 high, each
// improvement lane 36 high and 40 above its own bar; each case a lane and the bars of the other gauges shown.
TEST(NoticeLane, GivesWayWhereItWouldCoverAnotherGaugesBar) {
  struct Case {
    const char* what;
    Rect lane;
    std::vector<Rect> otherBars;
    bool givesWay;
  };
  const Case cases[] = {
      {"the fourth's lane on the third's bar", {208, 334, 200, 36}, {{291, 324, 200, 18}}, true},
      {"the fifth's lane on the fourth's bar", {283, 410, 200, 36}, {{208, 410, 200, 18}}, true},
      {"the second's lane ends 4 above the first's bar", {233, 205, 200, 36}, {{184, 245, 200, 18}}, false},
      {"touching its lower edge", {233, 209, 200, 36}, {{184, 245, 200, 18}}, false},
      {"one row of pixels on it", {233, 210, 200, 36}, {{184, 245, 200, 18}}, true},
      {"beside it", {400, 334, 200, 36}, {{190, 340, 200, 18}}, false},
      {"a corner on it", {389, 334, 200, 36}, {{190, 340, 200, 18}}, true},
      {"among several, the last",
       {208, 334, 200, 36},
       {{184, 245, 200, 18}, {233, 281, 200, 18}, {291, 324, 200, 18}},
       true},
      {"no other gauge shown", {208, 334, 200, 36}, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(LaneGivesWay(c.lane, c.otherBars), c.givesWay) << c.what;
}

// The improvement lanes of the last tutorial battle's look at a waiting member, as they stood on the 1280x720 screen
// (x, y upward from its foot, width, height), in the party's order: each of the four members' waiting skills raised
// its MP, and the camera that brought them together froze the notices shown; the second member, 小楓, whom the guide
// frames, stands nearest, lowest but one. Each lane is 200 by 36, as are the others below.
TEST(NoticeLane, TakesTurnsWhereItWouldCoverAnotherNotice) {
  using enum LaneTurn;
  struct Case {
    const char* what;
    std::vector<LaneStand> lanes;
    std::vector<LaneTurn> turns;
  };
  const Case cases[] = {
      {"the waiting look, all four shown: the first and the third lie over the second and the fourth, nearer",
       {{.rect = {172, 407, 200, 36}, .shown = true},
        {.rect = {40, 395, 200, 36}, .shown = true},
        {.rect = {252, 385, 200, 36}, .shown = true},
        {.rect = {322, 365, 200, 36}, .shown = true}},
       {Withdraws, Clear, Withdraws, Clear}},
      {"the same four begun together",
       {{.rect = {172, 407, 200, 36}, .shown = true, .began = true},
        {.rect = {40, 395, 200, 36}, .shown = true, .began = true},
        {.rect = {252, 385, 200, 36}, .shown = true, .began = true},
        {.rect = {322, 365, 200, 36}, .shown = true, .began = true}},
       {Withdraws, Clear, Withdraws, Clear}},
      {"and then, the first and the third waiting",
       {{.rect = {172, 407, 200, 36}, .waiting = true},
        {.rect = {40, 395, 200, 36}, .shown = true},
        {.rect = {252, 385, 200, 36}, .waiting = true},
        {.rect = {322, 365, 200, 36}, .shown = true}},
       {GivesWay, Clear, GivesWay, Clear}},
      {"the look as the camera came to it, the first and the fourth shown: 小楓, waiting in front, takes her place",
       {{.rect = {172, 407, 200, 36}, .shown = true},
        {.rect = {40, 395, 200, 36}, .waiting = true},
        {.rect = {252, 385, 200, 36}, .waiting = true},
        {.rect = {322, 365, 200, 36}, .shown = true}},
       {Withdraws, Clear, GivesWay, Clear}},
      {"of two begun together the lower keeps its place",
       {{.rect = {0, 20, 200, 36}, .shown = true, .began = true},
        {.rect = {100, 0, 200, 36}, .shown = true, .began = true}},
       {Withdraws, Clear}},
      {"one shown keeps its place over one that begins behind it",
       {{.rect = {0, 20, 200, 36}, .shown = true, .began = true}, {.rect = {100, 0, 200, 36}, .shown = true}},
       {Withdraws, Clear}},
      {"one that begins in front of one shown takes its place, and that one waits again",
       {{.rect = {0, 20, 200, 36}, .shown = true}, {.rect = {100, 0, 200, 36}, .shown = true, .began = true}},
       {Withdraws, Clear}},
      {"one that begins on a bar withdraws and holds nothing back",
       {{.rect = {0, 0, 200, 36}, .shown = true, .began = true, .onBar = true},
        {.rect = {100, 10, 200, 36}, .shown = true, .began = true}},
       {Withdraws, Clear}},
      {"one shown since an earlier frame that a gauge's move brings onto a bar withdraws, and holds nothing back",
       {{.rect = {0, 0, 200, 36}, .shown = true, .onBar = true}, {.rect = {100, 10, 200, 36}, .shown = true}},
       {Withdraws, Clear}},
      {"a lane that waits on a bar", {{.rect = {0, 0, 200, 36}, .waiting = true, .onBar = true}}, {GivesWay}},
      {"a lane that waits under the HUD's banner",
       {{.rect = {0, 0, 200, 36}, .waiting = true, .underPopUp = true}},
       {GivesWay}},
      {"a notice shown that a banner comes over withdraws, and holds back none behind it",
       {{.rect = {0, 0, 200, 36}, .shown = true, .underPopUp = true}, {.rect = {100, 10, 200, 36}, .waiting = true}},
       {Withdraws, Clear}},
      {"a banner over one gauge's lanes leaves the other gauge's lane clear",
       {{.rect = {0, 0, 200, 36}, .waiting = true, .underPopUp = true},
        {.rect = {0, 36, 200, 36}, .shown = true, .underPopUp = true},
        {.rect = {400, 0, 200, 36}, .shown = true}},
       {GivesWay, Withdraws, Clear}},
      {"one gauge's improvement over its impairment",
       {{.rect = {0, 30, 200, 36}, .shown = true}, {.rect = {0, 0, 200, 36}, .shown = true}},
       {Withdraws, Clear}},
      {"a lane that waits behind one shown gives way",
       {{.rect = {0, 0, 200, 36}, .shown = true}, {.rect = {150, 20, 200, 36}, .waiting = true}},
       {Clear, GivesWay}},
      {"a lane that waits in front of one shown takes its place",
       {{.rect = {0, 20, 200, 36}, .shown = true}, {.rect = {150, 0, 200, 36}, .waiting = true}},
       {Withdraws, Clear}},
      {"lanes that wait in a row: every other one goes",
       {{.rect = {0, 0, 200, 36}, .waiting = true},
        {.rect = {150, 20, 200, 36}, .waiting = true},
        {.rect = {300, 40, 200, 36}, .waiting = true}},
       {Clear, GivesWay, Clear}},
      {"touching edges",
       {{.rect = {0, 0, 200, 36}, .shown = true}, {.rect = {0, 36, 200, 36}, .shown = true, .began = true}},
       {Clear, Clear}},
      {"a column's lanes edge to edge, a pixel's rounding apart: the one behind stays",
       {{.rect = {184.4F, 515.2F, 200, 36}, .shown = true}, {.rect = {233, 479.9F, 200, 36}, .shown = true}},
       {Clear, Clear}},
      {"one pixel across",
       {{.rect = {0, 0, 200, 36}, .shown = true}, {.rect = {199, 10, 200, 36}, .shown = true}},
       {Clear, Clear}},
      {"one pixel down",
       {{.rect = {0, 35, 200, 36}, .shown = true}, {.rect = {100, 0, 200, 36}, .shown = true}},
       {Clear, Clear}},
      {"two pixels over each other",
       {{.rect = {184, 515, 200, 36}, .shown = true}, {.rect = {233, 481, 200, 36}, .shown = true}},
       {Withdraws, Clear}},
      {"idle lanes, one on a notice shown and one apart",
       {{.rect = {0, 0, 200, 36}, .shown = true}, {.rect = {150, 20, 200, 36}}, {.rect = {300, 300, 200, 36}}},
       {Clear, GivesWay, Clear}},
      {"no lanes", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(LaneTurns(c.lanes), c.turns) << c.what;
}

TEST(NoticeLane, AHiddenGaugeDropsOnlyTheNoticeShown) {
  NoticeLane lane{.stat = {{.typ = POISON}, {.typ = STUN}}};
  DropShownNotice(lane);
  EXPECT_EQ(lane.stat.size(), 2U);
  StepLane(lane, 0, false, false);
  DropShownNotice(lane);
  ASSERT_EQ(lane.stat.size(), 1U);
  EXPECT_EQ(lane.stat.front().typ, STUN);
  EXPECT_FLOAT_EQ(lane.tim, -1);
}

TEST(StatIcon, ShowsTheArrowOnlyWithAnIconAndNoGiveUp) {
  EXPECT_EQ(StatIconOf(-1, 1, false, 0, false), (StatIconLook{.upDownSprite = 1, .count = "0"}));
  EXPECT_EQ(
      StatIconOf(7, 0, false, 3, false),
      (StatIconLook{.upDownSprite = 0, .upDownShown = true, .iconShown = true, .countShown = true, .count = "3"}));
  EXPECT_EQ(
      StatIconOf(7, 1, true, 3, true),
      (StatIconLook{.upDownSprite = 1, .iconShown = true, .resistShown = true, .countShown = true, .count = "G"}));
  EXPECT_EQ(StatIconOf(7, -1, false, 0, false), (StatIconLook{.iconShown = true, .count = "0"}));
}

TEST(PopUps, LeaveOutTheAbilitiesThatAreNotNews) {
  CharaBuffParamAbility ability;
  ability.buffType = ADD_DAMAGE;
  EXPECT_FALSE(IsSilentAbility(ability));
  for (BuffType typ : {POISON, HEAL, RECOVER, FOCUS, IMPATIENCE, BUFF_INVALID}) {
    ability.buffType = typ;
    EXPECT_TRUE(IsSilentAbility(ability)) << EnumName(typ);
  }
  ability.buffType = REFLECT;
  EXPECT_FALSE(IsSilentAbility(ability));
  ability.increment = 2;
  EXPECT_TRUE(IsSilentAbility(ability));
  ability = {};
  ability.buffType = AVOID;
  ability.turn = 1;
  EXPECT_TRUE(IsSilentAbility(ability));
  ability.turn = 0;
  ability.giveupReuseNum = 1;
  EXPECT_TRUE(IsSilentAbility(ability));
}

TEST(PopUps, ChooseTheLineForTheMoment) {
  const std::vector<PopUpData> queue{{DispType::ENEMY, "e", 100},
                                     {DispType::PLAYER, "p", 100},
                                     {DispType::SKILL, "s", 100},
                                     {DispType::LOSE, "l", 100}};
  struct Case {
    PopUpFacts facts;
    std::optional<std::size_t> chosen;
  };
  const Case cases[] = {
      // The open deck shows the player's line; an ENEMY line never shows during the choice.
      {{.cameraType = CameraType::Command, .deckOpen = true, .step = STEP::CommandSelect}, 1},
      // While the deck opens, the skill line behind the player's goes first.
      {{.cameraType = CameraType::Command, .deckOpen = false, .step = STEP::CommandSelect}, 2},
      {{.cameraType = CameraType::Battle, .step = STEP::EnemyTurn}, 0},
      {{.cameraType = CameraType::Battle, .step = STEP::WaveClear}, 0},
      {{.cameraType = CameraType::Battle, .step = STEP::PlayerTurn}, 2},
      // A player's line left queued when the choice ended shows while the player turn waits for it.
      {{.cameraType = CameraType::Battle, .step = STEP::PlayerTurn, .playerTurnWaits = true}, 1},
      {{.cameraType = CameraType::Battle, .step = STEP::EnemyTurn, .playerTurnWaits = true}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.facts.cameraType) << " " << EnumName(c.facts.step) << " "
                                    << c.facts.deckOpen << c.facts.playerTurnWaits);
    EXPECT_EQ(ChoosePopUp(queue, c.facts), c.chosen);
  }
  // Nothing that fits: nothing shows.
  const std::vector<PopUpData> enemyOnly{{DispType::ENEMY, "e", 100}};
  EXPECT_EQ(ChoosePopUp(enemyOnly, {.cameraType = CameraType::Command, .deckOpen = true}), std::nullopt);
  EXPECT_EQ(ChoosePopUp({}, {.cameraType = CameraType::Battle, .step = STEP::EnemyTurn}), std::nullopt);
}

TEST(PopUps, DropLinesWithoutTextOrTime) {
  std::vector<PopUpData> queue{{DispType::SKILL, "", 100}, {DispType::SKILL, "a", 0}, {DispType::SKILL, "b", 1}};
  std::vector<PopUpData> debug = queue;
  DropUnshowable(queue, false);
  EXPECT_THAT(queue, testing::ElementsAre(PopUpData{DispType::SKILL, "b", 1}));
  DropUnshowable(debug, true);
  EXPECT_THAT(debug, testing::ElementsAre(PopUpData{DispType::SKILL, "a", 0}, PopUpData{DispType::SKILL, "b", 1}));
  EXPECT_FLOAT_EQ(PopUpSeconds(150, false), 1.5F);
  EXPECT_FLOAT_EQ(PopUpSeconds(0, true), 2);
  EXPECT_FLOAT_EQ(PopUpSeconds(0, false), 0);
}

}  // namespace
}  // namespace battle
