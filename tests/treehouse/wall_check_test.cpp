/*
 * Runs ChkPutWall over rooms built piece by piece and compares its verdict, the pieces it returns
 * and what it writes into the room. A table sets refusals beside allowed placements that are often
 * only a few tenths away, so a shifted limit turns one of them. Each case builds its pieces and
 * names the one being moved, which the loop hands over as room.furnitureMove before the check. Two
 * further tests follow the slots: the candidate that a hanging gets in movdep, and the return of a
 * pinned hanging to the slot it depends on.
 */
#include "treehouse/rules/wall_check.h"

#include <functional>

#include "tests/treehouse/placement_fixture.h"

namespace treehouse {
namespace {

// The fixture's wall: z = 2, from x = -2 to 2 and y = 0 to 3, with a gap from x = -0.1 to 0.1 where the door's poster
// slot hangs at height 1. Hangings face the wall (yaw 0); wall sizes count cells of 0.125.
class WallCheck : public PlacementTest {
 public:
  // The first triple counts wall cells, the second is the box in units. A frame's 4 cells make
  // 0.5, half of its box's width, so a frame at x = 1.8 reaches 2.3, past the wall's end at 2.
  // Change both triples together, or the edges that the cases rely on no longer agree.
  Shared<FurnitureData> poster = Kind(Category::WALL_HANGINGS, {2, 2, -1}, {0.4F, 0.4F, 0.01F});
  // Its 0.7 box exceeds the 0.5 space of the door's slot, which takes the 0.4 box of the smaller
  // poster.
  Shared<FurnitureData> bigPoster = Kind(Category::WALL_HANGINGS, {6, 6, -1}, {0.7F, 0.7F, 0.01F});
  Shared<FurnitureData> frame = Kind(Category::WALL_HANGINGS, {4, 4, 0}, {1, 1, 0.02F});
  Shared<FurnitureData> wideFrame = Kind(Category::WALL_HANGINGS, {10, 2, 0}, {2.5F, 0.5F, 0.02F});
  Shared<FurnitureData> smallFrame = Kind(Category::WALL_HANGINGS, {2, 2, 0}, {0.5F, 0.5F, 0.02F});
  Shared<FurnitureData> boardKind = Kind(Category::WALL_HANGINGS, {6, 4, 0}, {1.5F, 1, 0.02F});
  Shared<FurnitureData> shelf = Kind(Category::WALL_HANGINGS, {4, 2, 2}, {1, 0.5F, 0.5F});
  Shared<FurnitureData> bench = Kind(Category::LARGE_FURNITURE, {2, 1, 1}, {1, 0.8F, 0.5F});
  Shared<FurnitureData> vase = Kind(Category::GENERAL_MERCHANDISE, {1, 1, 1}, {0.2F, 0.5F, 0.2F});
  Shared<FurnitureData> cup = Kind(Category::GENERAL_MERCHANDISE, {1, 1, 1}, Vec3(0.2F));

  // A board one and a half units wide with a poster slot half a unit either side of its centre.
  FurnitureCtrl& Board(Vec3 at, Vec3 space = Vec3(0.5F)) {
    // The left slot is added first, so pstr[0] is the left one and pstr[1] the right one; the
    // cases below index them that way. A board at x = -1 has its slots at -1.5 and -0.5. The
    // default space of 0.5 takes a poster of 0.4, and a space of 0.3 does not.
    FurnitureCtrl& piece = Put(boardKind, at);
    AddSlot(piece, {-0.5F, 0, 0}, space, true);
    AddSlot(piece, {0.5F, 0, 0}, space, true);
    return piece;
  }

  // A second poster slot on the door, beside the first.
  Ref<Node> DoorSlot(Vec3 at) {
    Node& place = Node::Create("pos_pstr_door_b");
    place.SetPosition(at);
    Ref<Node> slot = Slot(place, "poster_b");
    // The slot goes behind the fixture's own entry, so cutting the list back to one entry removes
    // it again.
    room.doorPstr.push_back({slot, Vec3(0.5F)});
    return slot;
  }

  // Set by a case's build to the piece under test; the other pieces that it puts are only
  // surroundings.
  FurnitureCtrl* moved = nullptr;
};

TEST_F(WallCheck, EveryRefusalOfEachKindAndItsAllowedNeighbour) {
  struct Case {
    const char* what;
    std::function<void(WallCheck&)> build;
    bool allowed;
  };
  // The lambdas capture nothing and get the fixture as an argument, so the table can stand apart
  // from the pieces that each run makes anew. Where the gap matters, the x decides: a frame at 0.5
  // has its left corners at 0, inside the gap, while one at 0.3 has them at -0.2 and 0.8, both on
  // the wall. The wide frame at 0.6 also spans the gap, from -0.65 to 1.85, yet passes because no
  // sample of its bottom edge falls there.
  const Case cases[] = {
      {"a frame on the wall", [](WallCheck& t) { t.moved = &t.Put(t.frame, {1, 1.5F, 2}); }, true},
      {"a frame past the wall's end", [](WallCheck& t) { t.moved = &t.Put(t.frame, {1.8F, 1.5F, 2}); }, false},
      {"a frame with a corner over the gap", [](WallCheck& t) { t.moved = &t.Put(t.frame, {0.5F, 1.5F, 2}); }, false},
      {"a frame across the gap", [](WallCheck& t) { t.moved = &t.Put(t.frame, {0.3F, 1.5F, 2}); }, true},
      {"a frame away from the wall", [](WallCheck& t) { t.moved = &t.Put(t.frame, {1, 1.5F, -0.5F}); }, false},
      {"a frame facing away from the wall", [](WallCheck& t) { t.moved = &t.Put(t.frame, {1, 1.5F, 2}, 180); }, false},
      {"a wide frame whose bottom edge crosses the gap",
       [](WallCheck& t) { t.moved = &t.Put(t.wideFrame, {0, 1.5F, 2}); }, false},
      {"a wide frame whose bottom edge samples miss the gap",
       [](WallCheck& t) { t.moved = &t.Put(t.wideFrame, {0.6F, 1.5F, 2}); }, true},
      {"a frame into another",
       [](WallCheck& t) {
         t.Put(t.frame, {1, 1.5F, 2});
         t.moved = &t.Put(t.frame, {1.3F, 1.4F, 2});
       },
       false},
      {"a frame only touching another",
       [](WallCheck& t) {
         // Half a unit wide and half a unit apart, the two share the edge at x = -1.25; touching
         // is no overlap.
         t.Put(t.smallFrame, {-1.5F, 1.5F, 2});
         t.moved = &t.Put(t.smallFrame, {-1, 1.5F, 2});
       },
       true},
      {"a frame over a hanging turned to another wall",
       [](WallCheck& t) {
         t.Put(t.frame, {1, 1.5F, 2}, 90);
         t.moved = &t.Put(t.frame, {1, 1.5F, 2});
       },
       true},
      {"a frame over a free poster",
       [](WallCheck& t) {
         t.Put(t.poster, {1, 1.5F, 2});
         t.moved = &t.Put(t.frame, {1, 1.5F, 2});
       },
       false},

      {"a poster at the free door slot", [](WallCheck& t) { t.moved = &t.Put(t.poster, {0.05F, 1, 2}); }, true},
      {"a big poster at the door slot", [](WallCheck& t) { t.moved = &t.Put(t.bigPoster, {0, 1, 2}); }, false},
      {"a poster at a door slot that another holds",
       [](WallCheck& t) {
         t.Put(t.poster, {0, 1, 2}).depend = t.doorSlot;
         t.moved = &t.Put(t.poster, {0.05F, 1, 2});
       },
       false},
      {"a poster at a door slot beside a poster at the other door slot",
       [](WallCheck& t) {
         // The posters are 0.4 wide, so this one starts at 0.1 while the moved one ends at 0.2. In
         // the next case the neighbour starts at 0.4 and leaves room.
         t.Put(t.poster, {0.3F, 1, 2}).depend = t.DoorSlot({0.3F, 1, 2});
         t.moved = &t.Put(t.poster, {0, 1, 2});
       },
       false},
      {"a poster at a door slot clear of the other door slot's poster",
       [](WallCheck& t) {
         t.Put(t.poster, {0.6F, 1, 2}).depend = t.DoorSlot({0.6F, 1, 2});
         t.moved = &t.Put(t.poster, {0, 1, 2});
       },
       true},
      {"a poster at a board's slot",
       [](WallCheck& t) {
         t.Board({-1, 1.5F, 2});
         t.moved = &t.Put(t.poster, {-0.45F, 1.5F, 2});
       },
       true},
      {"a poster at a board's slot that another holds",
       [](WallCheck& t) {
         FurnitureCtrl& board = t.Board({-1, 1.5F, 2});
         t.Put(t.poster, {-0.5F, 1.5F, 2}).depend = board.pstr[1].node;
         t.moved = &t.Put(t.poster, {-0.45F, 1.5F, 2});
       },
       false},
      {"a poster at a board's small slot",
       [](WallCheck& t) {
         t.Board({-1, 1.5F, 2}, Vec3(0.3F));
         t.moved = &t.Put(t.poster, {-0.45F, 1.5F, 2});
       },
       false},
      {"a poster on a board between its slots",
       [](WallCheck& t) {
         t.Board({-1, 1.5F, 2});
         // No slot is close by: the right one is 0.3 away and the left one 0.7. The nearest
         // decides, and here it is free and large enough.
         t.moved = &t.Put(t.poster, {-0.8F, 1.5F, 2});
       },
       true},
      {"a poster on a board whose nearest slot is small",
       [](WallCheck& t) {
         t.Board({-1, 1.5F, 2}, Vec3(0.3F));
         t.moved = &t.Put(t.poster, {-0.8F, 1.5F, 2});
       },
       false},
      {"a poster on a board whose nearest slot another holds",
       [](WallCheck& t) {
         FurnitureCtrl& board = t.Board({-1, 1.5F, 2});
         // The left slot, 0.3 from the moved poster, is the nearest and taken. The free right
         // slot, 0.7 away, does not save the placement.
         t.Put(t.poster, {-1.5F, 1.5F, 2}).depend = board.pstr[0].node;
         t.moved = &t.Put(t.poster, {-1.2F, 1.5F, 2});
       },
       false},
      {"a free poster on the wall", [](WallCheck& t) { t.moved = &t.Put(t.poster, {1, 1, 2}); }, true},
      {"a free poster on a frame",
       [](WallCheck& t) {
         t.Put(t.frame, {1, 1.5F, 2});
         t.moved = &t.Put(t.poster, {1, 1.5F, 2});
       },
       false},
      {"a free poster off the wall", [](WallCheck& t) { t.moved = &t.Put(t.poster, {0.3F, 1, 2}); }, false},

      {"a board over two free posters",
       [](WallCheck& t) {
         // Each poster lies 0.1 from a slot of the board, so the board can take both up. A plain
         // frame over a free poster, above, has no slot to offer and is refused.
         t.Put(t.poster, {-1.4F, 1.5F, 2});
         t.Put(t.poster, {-0.6F, 1.5F, 2});
         t.moved = &t.Board({-1, 1.5F, 2});
       },
       true},
      {"a board over a frame",
       [](WallCheck& t) {
         t.Put(t.frame, {-1.2F, 1.5F, 2});
         t.moved = &t.Board({-1, 1.5F, 2});
       },
       false},
      {"a board with a poster across its edge",
       [](WallCheck& t) {
         // The board's top edge is at y = 2 and the poster spans 1.95 to 2.35, so it lies neither
         // on the board nor clear of it.
         t.Put(t.poster, {-1, 2.15F, 2});
         t.moved = &t.Board({-1, 1.5F, 2});
       },
       false},
      {"a board whose slots are too small for a poster on it",
       [](WallCheck& t) {
         t.Put(t.poster, {-1.4F, 1.5F, 2});
         t.moved = &t.Board({-1, 1.5F, 2}, Vec3(0.3F));
       },
       false},

      {"a shelf alone", [](WallCheck& t) { t.moved = &t.Put(t.shelf, {1, 1.2F, 2}); }, true},
      {"a shelf into a frame",
       [](WallCheck& t) {
         t.Put(t.frame, {1.2F, 1.7F, 2});
         t.moved = &t.Put(t.shelf, {1, 1.2F, 2});
       },
       false},
      {"a shelf above a bench's top",
       [](WallCheck& t) {
         t.Put(t.bench, {1, 0, 1.7F});
         // The shelf hangs by its centre, so its underside is at 0.95, above the bench's top at
         // 0.8. At y = 0.9, in the next case, the underside is at 0.65 and meets the bench.
         t.moved = &t.Put(t.shelf, {1, 1.2F, 2});
       },
       true},
      {"a shelf into a bench",
       [](WallCheck& t) {
         t.Put(t.bench, {1, 0, 1.7F});
         t.moved = &t.Put(t.shelf, {1, 0.9F, 2});
       },
       false},
      {"a shelf whose vase reaches into the shelf above",
       [](WallCheck& t) {
         t.Put(t.shelf, {1, 1.6F, 2});
         FurnitureCtrl& lower = t.Put(t.shelf, {1, 0.8F, 2});
         // What the moved shelf carries counts too. The vase stands from 0.9 to 1.4, past the
         // upper shelf's underside at 1.35; the cup of the next case ends at 1.1.
         t.Put(t.vase, {1, 0.9F, 1.75F}).depend = t.AddSlot(lower, {0, -0.25F, -0.25F}, Vec3(0.6F));
         t.moved = &lower;
       },
       false},
      {"a shelf whose cup stays below the shelf above",
       [](WallCheck& t) {
         t.Put(t.shelf, {1, 1.6F, 2});
         FurnitureCtrl& lower = t.Put(t.shelf, {1, 0.8F, 2});
         t.Put(t.cup, {1, 0.9F, 1.75F}).depend = t.AddSlot(lower, {0, -0.25F, -0.25F}, Vec3(0.6F));
         t.moved = &lower;
       },
       true},
  };
  for (const Case& item : cases) {
    room.furnitureList.clear();
    // Drops the slots that a case added to the door; left in place, they would offer themselves to
    // posters of later cases.
    room.doorPstr.resize(1);
    moved = nullptr;
    item.build(*this);
    room.furnitureMove = moved;
    EXPECT_EQ(Allowed(ChkPutWall(room)), item.allowed) << item.what;
    // Emptying the list alone would leave the pieces' nodes in the world, where they could get in
    // the way of the next case, so they go at once.
    for (const auto& piece : room.furnitureList) piece->obj->DestroyNow();
  }
}

TEST_F(WallCheck, TheMovingHangingAndTheCarriedPostersTakeTheirSlots) {
  FurnitureCtrl& left = Put(poster, {-1.4F, 1.5F, 2});
  FurnitureCtrl& right = Put(poster, {-0.6F, 1.5F, 2});
  FurnitureCtrl& board = Move(Board({1, 1.5F, 2}), {-1, 1.5F, 2});
  // The returned list holds the carried posters first and the moved board last, and the comparison
  // is sensitive to that order.
  EXPECT_EQ(ChkPutWall(room), (std::vector{&left, &right, &board}));
  // The poster at -1.4 goes to the slot at -1.5 and the one at -0.6 to the slot at -0.5.
  EXPECT_EQ(left.movdep, board.pstr[0].node);
  EXPECT_EQ(right.movdep, board.pstr[1].node);

  FurnitureCtrl& single = Move(Put(poster, {1, 1, 2}), {0.05F, 1, 2});
  EXPECT_EQ(ChkPutWall(room), (std::vector{&single}));
  EXPECT_EQ(single.movdep, doorSlot);
  // The others are put back with their candidates cleared.
  EXPECT_FALSE(left.movdep);
}

TEST_F(WallCheck, HangingsOnSlotsGoBackOntoThemAndOnlyHangingsAreChecked) {
  FurnitureCtrl& board = Board({-1, 1.5F, 2});
  // Put at a wrong place and turned by 40 degrees, so that the check has to restore both position
  // and facing from the slot it depends on.
  FurnitureCtrl& pinned = Put(poster, {1, 1, 2}, 40);
  pinned.depend = board.pstr[1].node;
  Move(Put(frame, {1, 1.5F, 2}), {1, 1.5F, 2});
  EXPECT_TRUE(Allowed(ChkPutWall(room)));
  EXPECT_LT(glm::distance(pinned.Position(), Vec3(-0.5F, 1.5F, 2)), 1e-4F);
  EXPECT_LT(glm::distance(pinned.obj->Forward(), kForward), 1e-4F);
  Move(Put(bench, {0, 0, 0}), {0, 0, 0});
  // With a bench as the moved piece the list comes back empty, even though nothing stands in its
  // way.
  EXPECT_TRUE(ChkPutWall(room).empty());
}

}  // namespace
}  // namespace treehouse
