/*
 * Runs a room's characters frame by frame through loading, seating, fading and removal, using one
 * friend and one bed. The fixture links the characters to the room's furniture, and the tests then
 * change the held piece or the friend's number and wait for the next updates to respond. Frame
 * steps the characters before the engine, and FramesUntil repeats it up to a limit. Alpha, the
 * action list and the character list show how far a change has come.
 */
#include "treehouse/chara/room_charas.h"

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "engine/render/camera.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "tests/support/assets/served_assets.h"
#include "tests/treehouse/placement_fixture.h"
#include "treehouse/chara/motion_lists.h"

namespace treehouse {
namespace {

// One sample friend in a room with a bed of one seat, driven frame by frame as the scene drives its characters.
class RoomCharasTest : public PlacementTest {
 public:
  RoomCharasTest() {
    assets.Start(clock);
    Node::Create("Effects").Add<EffectManager>();
    Node::Create("Data").Add<DataManager>().Initialize();
    // The held piece has to be followed by reference: a test later assigns room.furnitureMove and
    // expects the characters to notice without another call here.
    charas.SetRooms(room.furnitureList, other, room.furnitureMove);
    // The reaction id 2004 is the action the friend is expected to take once she sits on this
    // piece.
    MstMasterRoomFurnitureData row{.id = 600006, .charaReactionId = 2004};
    row.categoryMain = ToInt(Category::LARGE_FURNITURE);
    auto kind =
        MakeShared<FurnitureData>(MakeShared<TreeHouseFurnitureStatic>(MakeShared<MstMasterRoomFurnitureData>(row)));
    FurnitureCtrl& piece = Put(kind, {1, 0, 2});
    piece.mdl = Node::Create("mdl", piece.obj);
    Node& seat = Node::Create("pos_cha_direction_a", piece.mdl);
    // Half a unit above the piece at (1, 0, 2), so whoever sits here stands at (1, 0.5, 2) in the
    // world.
    seat.SetLocalPosition({0, 0.5F, 0});
    // One node makes one seat, hence the expected seat index 0.
    piece.action = std::vector<Ref<Node>>{seat};
    piece.alpha = 1;
    bed = &piece;
    charas.charaList.push_back(MakeShared<CharaCtrl>(1, CharaPackData::MakeInitial(1)));
  }

  void Frame() {
    charas.Update();
    RunFrames();
  }
  // The condition is tested before each frame and once more after the last, so a limit of 30 runs
  // at most 30 frames and a condition that already holds runs none.
  bool FramesUntil(const std::function<bool()>& condition, int most = 600) {
    for (int frame = 0; frame < most; ++frame) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }
  CharaCtrl& Friend() { return *charas.charaList.front(); }

  ServedAssets assets;
  Node& field = Node::Create("Field");
  Node& charaBase = Node::Create("Chara", field);
  gfx::Camera& camera = Node::Create("Camera", field).Add<gfx::Camera>();
  TreeHouseState state;
  FurnitureList other;
  RoomCharas charas{state, field, charaBase, camera};
  FurnitureCtrl* bed = nullptr;
};

TEST_F(RoomCharasTest, AFriendLoadsSitsOnTheFreeSeatFadesInAndPlaysItsAction) {
  ASSERT_TRUE(FramesUntil([&] { return Friend().hdl && Friend().hdl->IsFinishInitialize(); }));
  EXPECT_EQ(Friend().hdl->GetNode().Name(), "M1-1");
  ASSERT_TRUE(FramesUntil([&] { return Friend().hdl->GetAlpha() >= 1; }));
  EXPECT_EQ(Friend().act, 2004);
  EXPECT_EQ(Friend().idx, 0);
  EXPECT_EQ(charas.CharasOn(false, bed->no).size(), 1U);
  const Vec3 at = Friend().hdl->GetNode().Position();
  EXPECT_NEAR(at.x, 1, 1e-4);
  EXPECT_NEAR(at.y, 0.5, 1e-4);
  EXPECT_NEAR(at.z, 2, 1e-4);
  // The drawing on the bed begins after her wait.
  EXPECT_TRUE(FramesUntil([&] { return motions::In(motions::drw1_mot, Friend().hdl->GetCurrentAnimation()); }));
}

TEST_F(RoomCharasTest, APieceTakenUpFadesItsFriendOutAndLetsHerGroupGo) {
  ASSERT_TRUE(FramesUntil([&] { return Friend().hdl && Friend().hdl->GetAlpha() >= 1; }));
  room.furnitureMove = bed;
  // A quarter of a second to fade out, then the group goes and nobody sits down while the piece is held.
  EXPECT_TRUE(FramesUntil([&] { return charas.actionList.empty(); }, 30));
  EXPECT_LE(Friend().hdl->GetAlpha(), 0.01F);
  // Ten more frames show that the list stays empty while the piece is held, and was not just empty
  // for a moment.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(charas.actionList.empty());
  room.furnitureMove = nullptr;
  EXPECT_TRUE(FramesUntil([&] { return Friend().hdl->GetAlpha() >= 1; }, 60));
}

TEST_F(RoomCharasTest, ARemovedFriendFadesOutAndLeavesTheList) {
  ASSERT_TRUE(FramesUntil([&] { return Friend().hdl && Friend().hdl->GetAlpha() >= 1; }));
  // This handle does not keep the model alive: it turns false once the model is destroyed, which
  // the check after the removal relies on.
  const Ref<CharaModelHandle> model = Friend().hdl;
  // A number of -1 marks the friend as removed; the updates then fade her out before dropping her
  // record.
  Friend().no = -1;
  EXPECT_TRUE(FramesUntil([&] { return charas.charaList.empty(); }, 30));
  RunFrames();
  EXPECT_FALSE(model);
  // A record that never got a model goes in the same frame.
  charas.charaList.push_back(MakeShared<CharaCtrl>(-1, nullptr));
  // Called directly, with no frame in between, so the record has to go within this single call.
  charas.CtrlChara(false);
  EXPECT_TRUE(charas.charaList.empty());
}

}  // namespace
}  // namespace treehouse
