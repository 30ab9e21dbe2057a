/*
 * Checks what characters handle and show while they act: thrown items and their board, a game
 * table's sticks and handle, marks above the head, held items, strikes and voices. Most of it
 * calls functions with numbers or motions and compares the answer. State that must last from frame
 * to frame lies with the caller, in a character's record, a piece's stick ranges or a tracker
 * variable, so the order of the calls within those tests matters.
 */
#include <gtest/gtest.h>

#include "tests/support/engine/scene/world_test.h"
#include "treehouse/chara/game_props.h"
#include "treehouse/chara/held_items.h"
#include "treehouse/chara/room_voices.h"
#include "treehouse/chara/throw_items.h"

namespace treehouse {
namespace {

using namespace motions;

// With the least of each range drawn, waits are the shortest possible and can be stated exactly.
class FixedRandom final : public RandomSource {
 public:
  int Range(int least, int /*top*/) override { return least; }
  float Range(float least, float /*most*/) override { return least; }
};

TEST(ThrowItems, TheBoardGivesOneResultDoubleHitsFirst) {
  // The targets are numbered 1 to 9 row by row, three to a row: 2, 5, 8 stand in a column, 7, 8, 9
  // in a row and 3, 5, 7 on a diagonal. In the row 1, 2, 3, 3 a full line is there too, but the
  // double hit wins.
  const struct {
    std::vector<int> targets;
    RoundResult expected;
  } cases[] = {
      {{2, 5, 8}, RoundResult::kColumn},
      {{4, 4, 9}, RoundResult::kDoubleHit},
      {{1, 2, 6}, RoundResult::kNone},
      {{7, 8, 9}, RoundResult::kRow},
      {{3, 5, 7}, RoundResult::kDiagonal},
      {{1, 2, 3, 3}, RoundResult::kDoubleHit},
      // Items still in the hand or parked are not on the board.
      {{0, -1, 5}, RoundResult::kNone},
      {{-1, -1, -1}, RoundResult::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundResultOf(c.targets), c.expected) << c.targets.size();
}

TEST(ThrowItems, AnItemIsTakenAtItsGrabFrameAndFliesFromTheHandToTheTarget) {
  // The grab frame itself counts: at 32 the state handed in, -1, comes back, and at 33 the item is
  // in the hand. The release at 230 is inclusive in the same way.
  EXPECT_EQ(HeldStateAt(kRingToss, 1, 32, -1), -1);
  EXPECT_EQ(HeldStateAt(kRingToss, 1, 33, -1), 0);
  EXPECT_FALSE(Released(kRingToss, 1, 229));
  EXPECT_TRUE(Released(kRingToss, 1, 230));
  EXPECT_TRUE(Released(kBallToss, 0, 127));
  const Vec3 from{0, 1, 0};
  const Vec3 to{2, 0, 4};
  // The height gained is t * (t * (dy - arc) + arc). At t = 0 it is 0, and at t = 1 the arc
  // cancels out and dy is left, so a flight meets both ends whatever its arc.
  EXPECT_EQ(FlightPoint(from, to, 0, kRingToss.arc), from);
  EXPECT_EQ(FlightPoint(from, to, 1, kRingToss.arc), to);
  // Worked by hand: 1 + 0.5 * (0.5 * (0 - 1 - 0.5) + 0.5); a level throw rises a quarter of the arc half way.
  const Vec3 half = FlightPoint(from, to, 0.5F, kRingToss.arc);
  EXPECT_FLOAT_EQ(half.x, 1);
  EXPECT_FLOAT_EQ(half.y, 0.875F);
  EXPECT_FLOAT_EQ(FlightPoint(from, {2, 1, 4}, 0.5F, kBallToss.arc).y, 1 + kBallToss.arc / 4);
}

TEST(GameProps, TheStickVariantFollowsTheHandsMeanHeightAndTiltsAtTheEdgesOfItsRange) {
  const struct {
    float height;
    std::string_view prefix;
  } heights[] = {{0.86F, "stick_m"}, {0.874F, "stick_l"}, {0.84962F, "stick_s"}, {0.8F, "stick_s"}};
  for (const auto& h : heights)
    EXPECT_EQ(StickPoseOf({0, h.height, 0}, {1, h.height, 1}, {0.5F, h.height, 0.5F}).prefix, h.prefix) << h.height;
  // The hand's place within the range it has covered sets the tilt: 0.9 of the way gives 15
  // degrees, 0.1 gives -15, with the sign turned round for the third angle, and the middle stands
  // upright.
  const Vec3 least{0, 0.86F, 0};
  const Vec3 most{1, 0.86F, 1};
  EXPECT_EQ(StickPoseOf(least, most, {0.9F, 0.86F, 0.9F}).euler, Vec3(15, 0, -15));
  EXPECT_EQ(StickPoseOf(least, most, {0.1F, 0.86F, 0.1F}).euler, Vec3(-15, 0, 15));
  EXPECT_EQ(StickPoseOf(least, most, {0.5F, 0.86F, 0.5F}).euler, Vec3(0));
}

class Sticks : public WorldTest {};

TEST_F(Sticks, AStickWidensItsRangeShowsItsVariantAndStandsUprightWhenLetGo) {
  Node& stick = Node::Create("stick_left");
  Node& longer = Node::Create("stick_l_mdl", stick);
  Node& middle = Node::Create("stick_m_mdl", stick);
  FurnitureCtrl piece(1,
                      MakeShared<FurnitureData>(MakeShared<TreeHouseFurnitureStatic>(
                          MakeShared<MstMasterRoomFurnitureData>(MstMasterRoomFurnitureData{.id = 600007}))),
                      Vec3(0), 0, Node::Create("M1"), false);
  piece.stick = {stick};
  StickInit(piece);
  EXPECT_TRUE(middle.IsActive());
  EXPECT_FALSE(longer.IsActive());
  StickCtrl(piece, 0, {0, 0.88F, 0});
  // The first call gave the range its lowest corner and this one its highest. The mean height,
  // (0.88 + 0.9) / 2 = 0.89, calls for the long stick, and a hand at the very edge of the range
  // tilts it by 15 degrees.
  StickCtrl(piece, 0, {0.2F, 0.9F, 0.2F});
  EXPECT_TRUE(longer.IsActive());
  EXPECT_FALSE(middle.IsActive());
  EXPECT_EQ(piece.stickMin.at(0), Vec3(0, 0.88F, 0));
  EXPECT_NEAR(stick.LocalEuler().x, 15, 0.01);
  // An index of -1 lets go: the stick stands up, but its range is kept, as the last check shows.
  StickCtrl(piece, -1, Vec3(0));
  EXPECT_NEAR(stick.LocalEuler().x, 0, 0.01);
  // Out of range: nothing.
  StickCtrl(piece, 1, Vec3(5));
  StickCtrl(piece, -2, Vec3(5));
  EXPECT_EQ(piece.stickMax.at(0), Vec3(0.2F, 0.9F, 0.2F));
}

TEST(GameProps, TheHandleOnlyMovesTowardsTheHandsAndStaysNearItsRest) {
  // The offset asked for is m - c, and o is the one held so far. An o of zero does not hold it
  // back: in the first row 0.1 passes although it is larger. In the last, 0.3 and 0.5 are too far,
  // and the handle stays at rest.
  const struct {
    Vec3 m, c, o, expected;
  } cases[] = {
      {{0.1F, 1, 0}, {0, 0.9F, 0}, {0, 0, 0}, {0.1F, 0.1F, 0}},
      // A smaller offset than before wins; a larger one keeps the old.
      {{0.05F, 1, 0}, {0, 1, 0}, {0.1F, 0, 0}, {0.05F, 0, 0}},
      {{0.15F, 1, 0}, {0, 1, 0}, {0.1F, 0, 0}, {0.1F, 0, 0}},
      // Too far from rest.
      {{0.3F, 1.5F, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Vec3 got = HandleOffset(c.m, c.c, c.o);
    // A tolerance is needed because 1 - 0.9 is not exactly 0.1 in floats.
    EXPECT_NEAR(got.x, c.expected.x, 1e-6);
    EXPECT_NEAR(got.y, c.expected.y, 1e-6);
    EXPECT_NEAR(got.z, c.expected.z, 1e-6);
  }
}

TEST(HeldItems, MarksComeAfterTheWaitOnceARoundEndsAndAtOnceInTheGame) {
  FixedRandom random;
  CharaCtrl talker(1, nullptr);
  talker.act = 1001;
  // Outside a talk the timer is armed; during a talk it runs down to the mark.
  EXPECT_EQ(EmotionStep(talker, MYR_STAND_BY, RoundResult::kNone, 0.5F, random), EmoTyp::INVALID);
  EXPECT_FLOAT_EQ(talker.tim, 2);
  // The armed wait is 2 seconds: three steps of 0.5 leave half a second, and the fourth brings the
  // mark.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(EmotionStep(talker, MYR_CHAT_1MOT, RoundResult::kNone, 0.5F, random), EmoTyp::INVALID);
  EXPECT_EQ(EmotionStep(talker, MYR_CHAT_1MOT, RoundResult::kNone, 0.5F, random), EmoTyp::SPEAK);

  CharaCtrl player(1, nullptr);
  EXPECT_EQ(EmotionStep(player, MYR_GAME_1MOT_LP_B, RoundResult::kNone, 0.1F, random), EmoTyp::GAME);

  // For the same column the thrower is happy and the watcher gets another mark. A round of 1026
  // without a result gives none, even though the motion is the joyful one.
  const struct {
    int act;
    int idx;
    RoundResult result;
    ActKey mot;
    EmoTyp expected;
  } ends[] = {
      {1010, 0, RoundResult::kColumn, MYR_GAME_EMO_JOY, EmoTyp::HAPPY},
      {1010, 1, RoundResult::kColumn, MYR_GAME_EMO_JOY, EmoTyp::STROKE},
      {1013, 1, RoundResult::kDoubleHit, MYR_GAME_EMO_SAD, EmoTyp::SUPPRISE},
      {1026, 0, RoundResult::kNone, MYR_GAME_EMO_JOY, EmoTyp::INVALID},
  };
  for (const auto& e : ends) {
    CharaCtrl cc(1, nullptr);
    cc.act = e.act;
    cc.idx = e.idx;
    // Three seconds are left on the timer, far more than the 0.1 of a step, so a mark here can
    // come from the round's end alone.
    cc.tim = 3;
    EXPECT_EQ(EmotionStep(cc, e.mot, e.result, 0.1F, random), e.expected) << e.act;
    // One mark for each round's end.
    EXPECT_EQ(EmotionStep(cc, e.mot, e.result, 0.1F, random), EmoTyp::INVALID);
  }
}

TEST(HeldItems, TheHandHoldsTheMotionsItemAndTheTableTheActionsWhenTheHandIsFree) {
  EXPECT_EQ(RightHandItemOf(MYR_TEA_2MOT, 1002, 1)->effect, "Ef_info_cup_a");
  EXPECT_EQ(RightHandItemOf(MYR_TALK_2MOT_NOHAND, 1002, 1), std::nullopt);
  EXPECT_EQ(TableItemOf(1002)->position, Vec3(0.08F, 0.06F, 0));
  // The same drawing motion holds an egg in one action and pencils in another, so the motion alone
  // does not settle the item.
  EXPECT_EQ(RightHandItemOf(MYR_DRW_LP_A, 2028, 0)->effect, "Ef_info_treehouse_easteregg");
  EXPECT_EQ(RightHandItemOf(MYR_DRW_LP_A, 1004, 0)->effect, "Ef_info_colored_pencils_a");
  EXPECT_EQ(RightHandItemOf(MYR_BANNER_1, 2015, 1)->effect, "Ef_info_treehoue_marker_b");
  EXPECT_EQ(RightHandItemOf(MYR_GARDEN_WATER, 2020, 0)->effect, "Ef_info_treehoue_wateringcan_tinplate");
  EXPECT_TRUE(IsWateringCan(RightHandItemOf(MYR_GARDEN_WATER, 2018, 0)->effect));
  EXPECT_EQ(TableItemOf(1004), std::nullopt);
}

TEST(HeldItems, AStrikeIsARiseOfMoreThanATenthAndAReturnNearTheLowestPoint) {
  // The tracker carries the movement between calls. From the low point 0.9 the rise to 1.05 is
  // 0.15, enough to arm a strike; on the way back 0.96 is still too high, 0.94 is near enough and
  // strikes, and 0.98 after it rises too little for another.
  float tracker = CharaCtrl::kStrikeReset;
  const struct {
    float height;
    bool strike;
  } heights[] = {{1.0F, false},  {0.9F, false}, {0.95F, false}, {1.05F, false},
                 {0.96F, false}, {0.94F, true}, {0.98F, false}};
  for (const auto& h : heights) EXPECT_EQ(StrikeStep(tracker, h.height), h.strike) << h.height;
}

TEST(RoomVoices, TheFirstMatchingRowSpeaksAndTheLastVoiceIsNotRepeated) {
  EXPECT_EQ(PeriodicVoicesOf(MYR_SLEEP_2).front(), VOICE_TYPE::SLP01);
  EXPECT_TRUE(PeriodicVoicesOf(MYR_WANAGE_THROW_2).empty());
  EXPECT_EQ(PeriodicVoicesOf(MYR_CHAT_1MOT).size(), 14U);
  // The voice spoken last is dropped from the choice, unless it is the only one: taking it away
  // would leave nothing to say.
  EXPECT_EQ(WithoutRepeat({VOICE_TYPE::ATK01, VOICE_TYPE::DMP01}, VOICE_TYPE::ATK01), VoiceList{VOICE_TYPE::DMP01});
  EXPECT_EQ(WithoutRepeat({VOICE_TYPE::COS01}, VOICE_TYPE::COS01), VoiceList{VOICE_TYPE::COS01});
  EXPECT_EQ(*ReactionVoicesOf(MYR_GAME_EMO_SAD), VoiceList{VOICE_TYPE::DMP01});
  FixedRandom random;
  // A voice that ended 0.3 s ago waits two seconds more in a talk, half a second in a game.
  EXPECT_FLOAT_EQ(NextVoiceWait(MYR_CHAT_1MOT, -0.3F, random), 2.3F);
  EXPECT_FLOAT_EQ(NextVoiceWait(MYR_GAME_EMO_JOY, -0.3F, random), 0.8F);
}

}  // namespace
}  // namespace treehouse
