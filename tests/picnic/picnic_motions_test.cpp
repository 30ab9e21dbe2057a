// The picnic characters' motion choices, on cases worked out by hand: waiting at a spot, the walk's start and
// stride, where a motion moved her, and when she leaves.
#include "picnic/chara/picnic_motions.h"

#include <gtest/gtest.h>

namespace picnic {
namespace {

using enum CharaMotionDefine::ActKey;

TEST(PicnicMotions, TheBallGamesWaitReadyInTheVariantTheClothesAllow) {
  struct Case {
    Pos pos;
    bool hand;
    ActKey want;
  };
  const Case cases[] = {
      {{GameType::Catch, 0}, false, PIC_CATCHBALL_WAIT},
      {{GameType::Catch, 3}, true, PIC_CATCHBALL_WAIT_NOHAND},
      {{GameType::Badmint, 1}, false, PIC_BADMINTON_WAIT},
      {{GameType::Badmint, 1}, true, PIC_BADMINTON_WAIT_NOHAND},
      {{GameType::Hane, 0}, false, PIC_HANETSUKI_WAIT},
      {{GameType::Hane, 0}, true, PIC_HANETSUKI_WAIT_NOHAND},
      {{GameType::Kick, 0}, true, H_HOM_WAIT0},
      {{GameType::Invalid, 2}, false, H_HOM_WAIT0},
      {{GameType::Snow, 4}, false, H_HOM_WAIT0},
  };
  for (const Case& c : cases) EXPECT_EQ(StayMotion(c.pos, c.hand), c.want) << c.pos.Key() << " " << c.hand;
}

TEST(PicnicMotions, TheStrideFollowsTheBalloonAndTheWayShePlays) {
  const Pos walk{GameType::Walk, 1};
  const Pos balloon{GameType::Balon, 2};
  struct Case {
    const char* what;
    Shown shown;
    bool balloon;
    bool fly;
    Pos pos;
    std::optional<ActKey> want;
  };
  const Case cases[] = {
      {"a stride that plays goes on", {H_HOM_MOV_LP, true}, false, false, walk, std::nullopt},
      {"the start goes on too", {H_HOM_MOV_ST, true}, false, false, walk, std::nullopt},
      {"an ended start gives the stride", {H_HOM_MOV_ST, false}, false, false, walk, H_HOM_MOV_LP},
      {"a flyer strides flying", {H_HOM_FLY_MOV_ST, false}, false, true, walk, H_HOM_FLY_MOV_LP},
      {"a balloon taken in the stride parades", {H_HOM_MOV_LP, true}, true, false, walk, PIC_BALLOON_WALK},
      {"the parade goes on while it plays", {PIC_BALLOON_LOOK, true}, true, false, balloon, std::nullopt},
      {"a balloon let go walks again", {PIC_BALLOON_WALK, true}, false, false, walk, H_HOM_MOV_LP},
      {"at a balloon spot the stop gives way to standing", {H_HOM_MOV_EN, false}, false, false, balloon, H_HOM_WAIT0},
      {"elsewhere the stop gives the stride", {H_HOM_MOV_EN, false}, false, false, walk, H_HOM_MOV_LP},
  };
  for (const Case& c : cases) EXPECT_EQ(MoveMotion(c.shown, c.balloon, c.fly, c.pos), c.want) << c.what;

  EXPECT_EQ(StartMotion(H_HOM_WAIT0, false, false), H_HOM_MOV_ST);
  EXPECT_EQ(StartMotion(PIC_CATCHBALL_WAIT, false, true), H_HOM_FLY_MOV_ST);
  EXPECT_EQ(StartMotion(PIC_KENKENPA_JOY, true, false), PIC_BALLOON_WALK);
  EXPECT_EQ(StartMotion(H_HOM_MOV_LP, false, false), std::nullopt);
  EXPECT_EQ(StartMotion(PIC_BALLOON_LOOK, true, false), std::nullopt);

  EXPECT_TRUE(MovedHer(PIC_KENKENPA_LP, false));
  EXPECT_TRUE(MovedHer(PIC_HANAICHIMONME, true));
  EXPECT_FALSE(MovedHer(PIC_BALLOON_LOOK, false));
  EXPECT_TRUE(MovedHer(PIC_BALLOON_LOOK, true));
  EXPECT_FALSE(MovedHer(H_HOM_WAIT0, true));
}

TEST(PicnicMotions, ACharacterLeavesWhenTheEnergyIsGoneOrHerSlotIsConfirmedWithoutHer) {
  struct Case {
    const char* what;
    int energy;
    int bf;
    int af;
    int hid;
    bool leaves;
  };
  const Case cases[] = {
      {"her slot, energy left: stays", 10, 7, 7, 7, false}, {"energy used up: leaves", 0, 7, 7, 7, true},
      {"her slot being edited: stays", 10, 7, 9, 7, false}, {"confirmed with another: leaves", 10, 9, 9, 7, true},
      {"confirmed empty: leaves", 10, 0, 0, 7, true},       {"being edited, energy used up: leaves", 0, 7, 9, 7, true},
  };
  for (const Case& c : cases) {
    CharaCtrl cc{.bf = c.bf, .af = c.af, .hid = c.hid};
    EXPECT_EQ(MustLeave(c.energy, cc), c.leaves) << c.what;
  }
}

}  // namespace
}  // namespace picnic
