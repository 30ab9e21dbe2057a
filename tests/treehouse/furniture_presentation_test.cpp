/*
 * Checks how placed furniture presents itself: its opacity, the boards shown during an edit, the
 * seats that can be used and the turns of clock hands. The opacity tests put pieces in the
 * fixture's room and give OpacityTarget a Scene, which joins the room's state with a camera
 * position, an editing flag and a list of users. What one piece shows can therefore depend on
 * another, such as the shelf that carries a cup or the piece in room.furnitureMove. The seat tests
 * run SeatTest against the pieces of the room and the outline of its floor.
 */
#include "treehouse/furniture/furniture_presentation.h"

#include <gtest/gtest.h>

#include "tests/treehouse/placement_fixture.h"
#include "treehouse/stage/camera_views.h"

namespace treehouse {
namespace {

class FurniturePresentation : public PlacementTest {
 protected:
  // The reaction id decides how SeatTest treats the seats. It also goes into the kind's id, so
  // kinds with different actions stay apart: 1004 gives 601104.
  static Shared<FurnitureData> Acting(Category category, Vec3Int siz, int actionKind) {
    MstMasterRoomFurnitureData row{.id = 600100 + actionKind};
    row.categoryMain = ToInt(category);
    row.charaReactionId = actionKind;
    row.modelFileName = "th_test_600100_mdl";
    auto kind =
        MakeShared<FurnitureData>(MakeShared<TreeHouseFurnitureStatic>(MakeShared<MstMasterRoomFurnitureData>(row)));
    kind->siz = siz;
    return kind;
  }

  // A seat of the piece at a place in its frame, with the child that makes it usable.
  static Ref<Node> Seat(FurnitureCtrl& piece, const std::string& letter, Vec3 local) {
    Node& seat = Node::Create("pos_cha_direction_" + letter, piece.obj);
    seat.SetLocalPosition(local);
    Node::Create("pos_cha_top", seat);
    // No model is read here, so the seat is entered in chr by hand, in the order of the calls.
    piece.chr.push_back(seat);
    return seat;
  }

  // users is a span and does not own its numbers, so the caller's array has to live until the
  // scene has been used.
  OpacityScene Scene(Vec3 camera, bool editing = false, std::span<const int> users = {}) const {
    return {
        .room = room.furnitureList, .moved = room.furnitureMove, .editing = editing, .camera = camera, .users = users};
  }

  const Shared<FurnitureData> table = Kind(Category::LARGE_FURNITURE, {2, 3, 2}, {1, 0.75F, 1});
  const std::array<Vec3, 6> hexagon = FloorCorners(5.27F);
};

TEST_F(FurniturePresentation, ChkDistanceIsTheSquaredDistanceToTheOutlineNegatedInside) {
  // The sides lie 1 from the centre. The point (0.5, 0.9) is 0.1 inside the nearest side, which
  // gives -0.01; (3, 0) is 2 outside, which gives 4; (2, 2) is nearest to the corner (1, 1), which
  // gives 1 + 1 = 2. A limit compared with this result has to be squared too.
  const std::vector<Vec3> square{{1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
  EXPECT_FLOAT_EQ(ChkDistance({0, 5, 0}, square), -1);  // height does not count
  EXPECT_NEAR(ChkDistance({0.5F, 0, 0.9F}, square), -0.01F, 1e-6F);
  EXPECT_FLOAT_EQ(ChkDistance({3, 0, 0}, square), 4);
  EXPECT_FLOAT_EQ(ChkDistance({2, 0, 2}, square), 2);  // past a corner
  // An empty outline reads as far away, not as inside.
  EXPECT_FLOAT_EQ(ChkDistance({0, 0, 0}, {}), 999999);
}

TEST_F(FurniturePresentation, AnEditDimsThePlacedPiecesAndTheCameraMakesNearOnesSeeThrough) {
  FurnitureCtrl& placed = Put(table, {0, 0, 0});
  // The last argument, 0, marks the piece as new and not yet decided, which keeps it out of the
  // dimming.
  FurnitureCtrl& fresh = Put(table, {3, 0, 0}, 0, 0);
  // The camera 0.1 from the table's edge.
  const Vec3 near{0, 1.6F, 0.6F};
  const Vec3 far{0, 1.6F, -4};
  EXPECT_FLOAT_EQ(OpacityTarget(placed, Scene(far)), 1);
  EXPECT_FLOAT_EQ(OpacityTarget(placed, Scene(near)), 0);
  // While editing nothing hides near the camera; the piece just taken stays whole.
  EXPECT_FLOAT_EQ(OpacityTarget(placed, Scene(near, true)), editOpacity);
  EXPECT_FLOAT_EQ(OpacityTarget(fresh, Scene(far, true)), 1);
  // A seat in use right by the camera hides its piece longer (from -1).
  placed.action = std::vector<Ref<Node>>{Seat(placed, "a", {0, 0, -1})};
  const std::array users{7};
  // On the floor plan the camera is about 0.36 from the seat but 0.8 from the table's edge (z =
  // -1.3 against -0.5), so the seat in use is what hides the piece. The next line has the same
  // camera without users and leaves the table whole.
  EXPECT_FLOAT_EQ(OpacityTarget(placed, Scene({0.2F, 1.6F, -1.3F}, false, users)), -1);
  EXPECT_FLOAT_EQ(OpacityTarget(placed, Scene({0.2F, 1.6F, -1.3F})), 1);
}

TEST_F(FurniturePresentation, WareAndPostersFadeWithWhatCarriesThem) {
  FurnitureCtrl& shelf = Put(Kind(Category::WALL_HANGINGS, {4, 1, 1}, {0.5F, 0.125F, 0.25F}), {0, 1.4F, 1.9F});
  const Ref<Node> slot = AddSlot(shelf, {0, 0.1F, -0.1F}, Vec3(0.2F));
  FurnitureCtrl& cup = Put(Kind(Category::GENERAL_MERCHANDISE, {1, 1, 1}, {0.25F, 0.3F, 0.25F}), {0, 1.5F, 1.8F});
  // The cup is tied to the slot node, and through it to the shelf. It then takes the shelf's
  // current alpha of 0.3, although the camera is far from both.
  cup.depend = slot;
  shelf.alpha = 0.3F;
  EXPECT_FLOAT_EQ(OpacityTarget(cup, Scene({0, 1.6F, -4})), 0.3F);
  // Taken up, it shows whole whatever carried it.
  room.furnitureMove = &cup;
  EXPECT_FLOAT_EQ(OpacityTarget(cup, Scene({0, 1.6F, -4}, true)), editOpacity);
}

TEST_F(FurniturePresentation, ADefaultPaperOrPlacedPaperHidesWhileAnotherOfItsKindIsTried) {
  const Shared<FurnitureData> wallpaper = Kind(Category::WALL_PAPER, {0, 0, 0}, {0, 0.5F, 0});
  FurnitureCtrl& placed = Put(wallpaper, {0, 0, 0});
  FurnitureCtrl& tried = Put(wallpaper, {0, 0, 0}, 0, 0);
  room.furnitureMove = &tried;
  // Hiding the old paper at once would leave the wall bare until the tried one has a model. The
  // placed paper also stays at 1 during an edit, where a placed table goes to editOpacity.
  EXPECT_FLOAT_EQ(OpacityTarget(placed, Scene({0, 1.6F, -4}, true)), 1);  // the tried one has no model yet
  tried.mdl = Node::Create("model", tried.obj);
  EXPECT_FLOAT_EQ(OpacityTarget(placed, Scene({0, 1.6F, -4}, true)), 0);
  EXPECT_FLOAT_EQ(OpacityTarget(tried, Scene({0, 1.6F, -4}, true)), 1);
}

TEST_F(FurniturePresentation, EditBoardsShowWhereTheMovedPieceMayGo) {
  FurnitureCtrl& stand = Put(Kind(Category::STAND, {1, 3, 1}, {0.25F, 0.75F, 0.25F}), {0, 0, 0});
  FurnitureCtrl& ware = Put(Kind(Category::GENERAL_MERCHANDISE, {1, 1, 1}, {0.25F, 0.3F, 0.25F}), {0, 0.75F, 0});
  ware.depend = AddSlot(stand, {0, 0.75F, 0}, Vec3(0.2F));
  FurnitureCtrl& hanging = Put(Kind(Category::WALL_HANGINGS, {2, 2, 0}, {0.25F, 0.25F, 0.05F}), {0, 1.5F, 1.9F});
  FurnitureCtrl& curtain = Put(Kind(Category::CURTAIN, {10, 10, 0}, {1.25F, 1.25F, 0.05F}), {0, 2, 1.9F});
  FurnitureCtrl& paper = Put(Kind(Category::FLOOR_PAPER, {0, 0, 0}, {0, 0.5F, 0}), {0, 0, 0});
  FurnitureCtrl& rug = Put(Kind(Category::RUG, {2, 0, 2}, {0.5F, 0.01F, 0.5F}), {2, 0, 0});
  struct Case {
    const FurnitureCtrl* moved;
    std::array<bool, 4> shown;  // stand, ware, hanging, curtain
  };
  // A moved rug keeps the stand's board but not that of the ware resting on the stand, while moved
  // ware shows both. A moved hanging or curtain shows boards of its own category only, and a paper
  // shows none of the four.
  const std::array cases{
      Case{nullptr, {true, true, true, true}},     Case{&rug, {true, false, false, false}},
      Case{&ware, {true, true, false, false}},     Case{&hanging, {false, false, true, false}},
      Case{&curtain, {false, false, false, true}}, Case{&paper, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved ? c.moved->obj->Name() : "nothing moved");
    // The order has to match that of the shown flags, as the loop pairs them by index.
    const std::array pieces{&stand, &ware, &hanging, &curtain};
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(BoardShown(*pieces[i], c.moved, true), c.shown[i]);
    // With the last argument false no board shows for the stand, whatever is being moved.
    EXPECT_FALSE(BoardShown(stand, c.moved, false));
  }
}

TEST_F(FurniturePresentation, BoardTintsTellPlacedPiecesFromTheMovedOne) {
  FurnitureCtrl& placed = Put(table, {0, 0, 0});
  FurnitureCtrl& moved = Put(table, {2, 0, 0}, 0, 0);
  // The alphas are set by hand because the tint follows them. At 0.2 a board comes out at 0.1,
  // half the piece's alpha, yet the moved piece at 1 has a board of 0.25, not 0.5.
  placed.alpha = editOpacity;
  moved.alpha = 1;
  const Color red = BoardTint(placed, &moved, true);
  EXPECT_FLOAT_EQ(red.r, 0.5F);
  EXPECT_FLOAT_EQ(red.b, 0);
  EXPECT_FLOAT_EQ(red.a, 0.25F);
  EXPECT_FLOAT_EQ(BoardTint(moved, &moved, true).b, 0.5F);
  EXPECT_FLOAT_EQ(BoardTint(moved, &moved, true).a, 0.25F);  // a new piece's board
  // The last argument tells whether the moved piece may stay where it is: true gives its board a
  // blue part of 0.5, false gives red and green of 0.5 each.
  const Color refused = BoardTint(moved, &moved, false);
  EXPECT_FLOAT_EQ(refused.r, 0.5F);
  EXPECT_FLOAT_EQ(refused.g, 0.5F);
  // A piece fading in shows its board as faintly.
  placed.alpha = 0.2F;
  EXPECT_FLOAT_EQ(BoardTint(placed, &moved, true).a, 0.1F);
}

TEST_F(FurniturePresentation, SeatsKeepClearOfTheWallsAndPiecesForSeveralAreUsedByAllOrNone) {
  // A sofa for two against the wall at z = 5.27: its left seat is 0.3 from the wall, its right 0.6.
  const Shared<FurnitureData> sofa = Acting(Category::LARGE_FURNITURE, {4, 2, 2}, 1004);
  FurnitureCtrl& wide = Put(sofa, {0, 0, 0});
  // This seat has 5.27 - 4.97 = 0.3 left to the wall, which is too little.
  Seat(wide, "a", {-0.5F, 0, 4.97F});
  Seat(wide, "b", {0.5F, 0, 4.0F});
  // The result is empty, not a list of the seats that are still free, so a sofa for two is never
  // half used.
  EXPECT_TRUE(SeatTest(wide, room.furnitureList, hexagon).empty());
  // The piece stands at z = -1, so its seats, given in its own frame, are at z = -2 in the room.
  FurnitureCtrl& open = Put(sofa, {0, 0, -1});
  Seat(open, "a", {-0.5F, 0, -1});
  Seat(open, "b", {0.5F, 0, -1});
  EXPECT_EQ(SeatTest(open, room.furnitureList, hexagon).size(), 2U);
  // A table just before one of its seats leaves both unused.
  Put(table, {0.5F, 0, -2.2F});
  // The table stands at the x of seat b, 0.5, and a is lost along with it.
  EXPECT_TRUE(SeatTest(open, room.furnitureList, hexagon).empty());
}

TEST_F(FurniturePresentation, AThrowingSeatNeedsRoomAheadOfIt) {
  const Shared<FurnitureData> ringToss = Acting(Category::LARGE_FURNITURE, {3, 1, 3}, 1010);
  FurnitureCtrl& game = Put(ringToss, {0, 0, 0});
  Node& a = *Seat(game, "a", {0, 0, -2});
  // Unturned, the seat would face +z and the stool at z = -3.1 would be behind it. Turned by 180
  // degrees, it has the stool 3.1 - 2 = 1.1 ahead.
  a.SetLocalEuler({0, 180, 0});  // it throws towards -z
  EXPECT_EQ(SeatTest(game, room.furnitureList, hexagon).size(), 1U);
  // A stool 1.1 before the thrower is in the way; beside the other seat it is not.
  Put(Kind(Category::LARGE_FURNITURE, {1, 1, 1}, {0.25F, 0.4F, 0.25F}), {0, 0, -3.1F});
  EXPECT_TRUE(SeatTest(game, room.furnitureList, hexagon).empty());
}

TEST_F(FurniturePresentation, ClockHandsFollowTheTimeOfDay) {
  // The hour hand turns 30 degrees an hour and half a degree a minute: 15 * 30 + 15 = 465. The
  // minute hand counts from midnight: 930 minutes * 6 = 5580. Turns are not wrapped at 360, so the
  // second hand is checked by its remainder.
  const ClockTurns at1530 = ClockHands(15, 30, 0);
  EXPECT_FLOAT_EQ(at1530.hour, -465);
  EXPECT_FLOAT_EQ(at1530.minute, -5580);
  EXPECT_FLOAT_EQ(std::fmod(at1530.second, 360), 0);
  EXPECT_FLOAT_EQ(ClockHands(0, 0, 10).second, -60);
}

}  // namespace
}  // namespace treehouse
