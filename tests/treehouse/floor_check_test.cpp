/*
 * Lays out furniture in a small room and compares what ChkPutFloor says of the piece in hand with
 * the expected verdict. The first test runs a table of layouts, each built by its own lambda in a
 * fresh room. The others look at what the check leaves behind: the slot a carried cup is bound to,
 * the place of goods on a turned stand, and the rug counter's text. The check finds the piece
 * through room.furnitureMove, so a layout must put one in hand first. Many positions miss or meet
 * an edge by a few tenths, so changing a size can change what a case proves.
 */
#include "treehouse/rules/floor_check.h"

#include <functional>

#include "tests/treehouse/placement_fixture.h"
#include "treehouse/rules/rug_stack.h"

namespace treehouse {
namespace {

// The room of the fixture: the floor runs from -2 to 2. Sizes are half extents in cells of 0.25; footprints are taken
// 0.05 inside. A shelf on the wall at z = 2 is a metre wide and reaches from z = 1.5 to the wall.
class FloorCheck : public PlacementTest {
 public:
  // The first vector is in cells and the second in metres: 2 cells of 0.25 either way give the 1
  // metre width.
  Shared<FurnitureData> table = Kind(Category::LARGE_FURNITURE, {2, 1, 2}, {1, 0.8F, 1});
  Shared<FurnitureData> bench = Kind(Category::LARGE_FURNITURE, {2, 1, 1}, {1, 0.8F, 0.5F});
  Shared<FurnitureData> stand = Kind(Category::STAND, {2, 1, 2}, {1, 0.5F, 1});
  // Half as deep as the other stand, so that at z = 1.7 it ends at 1.95, still on the floor, with
  // its back beneath a shelf that starts at 1.5.
  Shared<FurnitureData> narrowStand = Kind(Category::STAND, {2, 1, 1}, {1, 0.5F, 0.5F});
  Shared<FurnitureData> cup = Kind(Category::GENERAL_MERCHANDISE, {1, 1, 1}, Vec3(0.2F));
  // Shares the cup's footprint and differs only in height, 0.5 against 0.2, so a pair of cases
  // that swaps the two tests height alone.
  Shared<FurnitureData> vase = Kind(Category::GENERAL_MERCHANDISE, {1, 1, 1}, {0.2F, 0.5F, 0.2F});
  Shared<FurnitureData> rug = Kind(Category::RUG, {2, 0, 2}, {1, 0.01F, 1});
  Shared<FurnitureData> shelf = Kind(Category::WALL_HANGINGS, {4, 2, 2}, {1, 0.5F, 0.5F});
  // Has no depth in cells, so it takes up no floor in front of the wall, however low it hangs.
  Shared<FurnitureData> frame = Kind(Category::WALL_HANGINGS, {4, 4, 0}, {1, 1, 0.02F});

  // A stand with a roomy slot to the right of its centre and a tiny one to the left, both half a unit up.
  FurnitureCtrl& SlottedStand(Vec3 at) {
    FurnitureCtrl& piece = Put(stand, at);
    // The roomy slot must be added first, because the tests reach it as grid[0].
    AddSlot(piece, {0.25F, 0.5F, 0}, Vec3(0.6F));
    AddSlot(piece, {-0.25F, 0.5F, 0}, Vec3(0.1F));
    return piece;
  }

  // Set by a case's build function to the piece under test; the loop then hands it to the room.
  FurnitureCtrl* moved = nullptr;
};

TEST_F(FloorCheck, EveryRefusalOfEachCategoryAndItsAllowedNeighbour) {
  struct Case {
    const char* what;
    // Takes the fixture as an argument because the table's lambdas capture nothing. The members
    // they use must be public: a test class derived from the fixture cannot reach protected ones
    // through a FloorCheck reference.
    std::function<void(FloorCheck&)> build;
    bool allowed;
  };
  const Case cases[] = {
      {"a table alone", [](FloorCheck& t) { t.moved = &t.Put(t.table, {}); }, true},
      {"a table with a corner off the floor", [](FloorCheck& t) { t.moved = &t.Put(t.table, {1.6F, 0, 0}); }, false},
      {"a table into another",
       [](FloorCheck& t) {
         t.Put(t.table, {});
         // The first table ends at x = 0.5 and this one starts at 0.4. In the next case it starts
         // at 0.5, so the edges meet without overlapping.
         t.moved = &t.Put(t.table, {0.9F, 0, 0});
       },
       false},
      {"a table only touching another",
       [](FloorCheck& t) {
         t.Put(t.table, {});
         t.moved = &t.Put(t.table, {1, 0, 0});
       },
       true},
      {"a table on a rug",
       [](FloorCheck& t) {
         t.Put(t.rug, {});
         t.moved = &t.Put(t.table, {0.2F, 0, 0});
       },
       true},
      {"a table over a cup",
       [](FloorCheck& t) {
         t.Put(t.cup, {0.3F, 0, 0});
         // A table refuses what a stand may accept: it has no slot to lift the cup into.
         t.moved = &t.Put(t.table, {});
       },
       false},
      {"a bench under a shelf higher than its top",
       [](FloorCheck& t) {
         t.Put(t.shelf, {0, 1.2F, 2});
         t.moved = &t.Put(t.bench, {0, 0, 1.7F});
       },
       true},
      {"a bench under a shelf lower than its top",
       [](FloorCheck& t) {
         t.Put(t.shelf, {0, 0.6F, 2});
         t.moved = &t.Put(t.bench, {0, 0, 1.7F});
       },
       false},
      {"a bench before a flat hanging",
       [](FloorCheck& t) {
         t.Put(t.frame, {0, 0.4F, 2});
         // The bench is 0.8 high and the hanging sits at 0.4, so height would not save it; the
         // hanging's missing depth does.
         t.moved = &t.Put(t.bench, {0, 0, 1.7F});
       },
       true},

      {"a stand carrying a cup to its roomy slot",
       [](FloorCheck& t) {
         t.Put(t.cup, {0.2F, 0, 0});
         t.moved = &t.SlottedStand({});
       },
       true},
      {"a stand over two cups with one roomy slot",
       [](FloorCheck& t) {
         t.Put(t.cup, {0.2F, 0, 0});
         // Both cups lie under the stand, but the roomy slot takes one and the tiny slot, 0.1
         // wide, cannot hold a cup of 0.2.
         t.Put(t.cup, {-0.2F, 0, 0.1F});
         t.moved = &t.SlottedStand({});
       },
       false},
      {"a stand across a cup's edge",
       [](FloorCheck& t) {
         // The cup covers x from 0.35 to 0.85 and the stand ends at 0.5, so the cup is neither
         // wholly under it nor clear of it.
         t.Put(t.cup, {0.6F, 0, 0});
         t.moved = &t.SlottedStand({});
       },
       false},
      {"a stand into a table",
       [](FloorCheck& t) {
         t.Put(t.table, {0.9F, 0, 0});
         t.moved = &t.SlottedStand({});
       },
       false},
      {"a stand into another stand",
       [](FloorCheck& t) {
         t.Put(t.stand, {0, 0, 0.9F});
         t.moved = &t.SlottedStand({});
       },
       false},
      {"a stand off the floor", [](FloorCheck& t) { t.moved = &t.SlottedStand({0, 0, -1.7F}); }, false},
      {"a stand on a rug",
       [](FloorCheck& t) {
         t.Put(t.rug, {});
         t.moved = &t.SlottedStand({});
       },
       true},
      {"a stand under a shelf lower than its top",
       [](FloorCheck& t) {
         t.Put(t.shelf, {0, 0.6F, 2});
         t.moved = &t.Put(t.narrowStand, {0, 0, 1.7F});
       },
       false},
      {"a stand whose vase reaches into the shelf above",
       [](FloorCheck& t) {
         t.Put(t.shelf, {0, 1.0F, 2});
         FurnitureCtrl& piece = t.Put(t.narrowStand, {0, 0, 1.7F});
         FurnitureCtrl& vase = t.Put(t.vase, {0, 0.5F, 1.7F});
         // Binding the vase to the slot makes it part of the moved load: its top is at 0.5 + 0.5 =
         // 1.0, while the cup in the next case reaches only 0.7 under the same shelf.
         vase.depend = t.AddSlot(piece, {0, 0.5F, 0}, Vec3(0.6F));
         t.moved = &piece;
       },
       false},
      {"a stand whose cup stays below the shelf above",
       [](FloorCheck& t) {
         t.Put(t.shelf, {0, 1.0F, 2});
         FurnitureCtrl& piece = t.Put(t.narrowStand, {0, 0, 1.7F});
         FurnitureCtrl& cup = t.Put(t.cup, {0, 0.5F, 1.7F});
         cup.depend = t.AddSlot(piece, {0, 0.5F, 0}, Vec3(0.6F));
         t.moved = &piece;
       },
       true},

      {"a cup alone", [](FloorCheck& t) { t.moved = &t.Put(t.cup, {1, 0, 1}); }, true},
      {"a cup off the floor", [](FloorCheck& t) { t.moved = &t.Put(t.cup, {1.9F, 0, 1}); }, false},
      {"a cup over a stand without slots",
       [](FloorCheck& t) {
         t.Put(t.stand, {});
         t.moved = &t.Put(t.cup, {0.1F, 0.5F, 0});
       },
       false},
      {"a cup over a stand's roomy slot",
       [](FloorCheck& t) {
         t.SlottedStand({});
         t.moved = &t.Put(t.cup, {0.2F, 0.5F, 0});
       },
       true},
      {"a cup over a stand's tiny slot",
       [](FloorCheck& t) {
         t.SlottedStand({});
         t.moved = &t.Put(t.cup, {-0.2F, 0.5F, 0});
       },
       false},
      {"a cup over a stand's slot that another holds",
       [](FloorCheck& t) {
         FurnitureCtrl& piece = t.SlottedStand({});
         // The depend link is what marks the slot as held, so the cup in hand finds no room
         // although it would fit.
         t.Put(t.cup, {0.25F, 0.5F, 0}).depend = piece.grid[0].node;
         t.moved = &t.Put(t.cup, {0.2F, 0.5F, 0});
       },
       false},
      {"a cup with a corner in a table",
       [](FloorCheck& t) {
         t.Put(t.table, {});
         t.moved = &t.Put(t.cup, {0.7F, 0, 0});
       },
       false},
      {"a cup into another cup",
       [](FloorCheck& t) {
         t.Put(t.cup, {1, 0, 1});
         t.moved = &t.Put(t.cup, {1.3F, 0, 1});
       },
       false},
      {"a cup on a rug",
       [](FloorCheck& t) {
         t.Put(t.rug, {1, 0, 1});
         t.moved = &t.Put(t.cup, {1, 0, 1});
       },
       true},
      {"a cup under a shelf",
       [](FloorCheck& t) {
         t.Put(t.shelf, {0, 0.6F, 2});
         // The cup's top is at 0.2 and the vase's in the next case at 0.5. Their opposite verdicts
         // need the shelf's underside to lie between those heights.
         t.moved = &t.Put(t.cup, {0, 0, 1.7F});
       },
       true},
      {"a vase reaching into a shelf",
       [](FloorCheck& t) {
         t.Put(t.shelf, {0, 0.6F, 2});
         t.moved = &t.Put(t.vase, {0, 0, 1.7F});
       },
       false},
  };
  for (const Case& item : cases) {
    // Also drops the floor grid, which is why the next line has to build it again before any piece
    // is put down.
    room = {};
    room.floorGrid = Grid("FloorGrid", {{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}});
    moved = nullptr;
    item.build(*this);
    room.furnitureMove = moved;
    EXPECT_EQ(Allowed(ChkPutFloor(room)), item.allowed) << item.what;
    // The nodes are destroyed while the room still lists them, since the reset at the top of the
    // next round drops those references.
    room.floorGrid->DestroyNow();
    for (const auto& piece : room.furnitureList) piece->obj->DestroyNow();
  }
}

TEST_F(FloorCheck, AStandTakesTheMerchandiseItCarriesAndMarksTheOneThatFindsNoSlot) {
  FurnitureCtrl& first = Put(cup, {0.2F, 0, 0});
  FurnitureCtrl& second = Put(cup, {-0.2F, 0, 0.1F});
  FurnitureCtrl& piece = Move(SlottedStand({2, 0, 0}), {});
  const std::vector<FurnitureCtrl*> result = ChkPutFloor(room);
  EXPECT_EQ(result, (std::vector{&first, &second}));
  // The link tells the two cups apart: a slot's node for the one that found a place, the stand's
  // own node for the one that did not.
  EXPECT_EQ(first.movdep, piece.grid[0].node);
  EXPECT_EQ(second.movdep, piece.obj);
  // Moved on, the stand carries only the first; the check starts again from the pieces' own places.
  piece.obj->SetPosition({0.55F, 0, -0.2F});
  // The stand now starts at x = 0.55 - 0.5 = 0.05, just where the second cup ends, while the first
  // still reaches to 0.45. The cleared link below shows that nothing is left over from the
  // previous check.
  EXPECT_EQ(ChkPutFloor(room), (std::vector{&first, &piece}));
  EXPECT_FALSE(second.movdep);
}

TEST_F(FloorCheck, MerchandiseOnASlotIsPutBackOnItBeforeTheCheck) {
  FurnitureCtrl& piece = SlottedStand({});
  FurnitureCtrl& goods = Put(cup, {1, 0, 1}, 30);
  goods.depend = piece.grid[0].node;
  // The stand turns after the cup was bound to it, so the cup's stored place and heading are out
  // of date until the check runs.
  piece.obj->SetEuler({0, 90, 0});
  // A different cup is in hand, far from the stand, so the goods are moved as a bystander.
  Move(Put(cup, {-1, 0, -1}), {-1, 0, -1});
  EXPECT_TRUE(Allowed(ChkPutFloor(room)));
  // A quarter turn carries the slot's offset from (0.25, 0.5, 0) to (0, 0.5, -0.25).
  EXPECT_LT(glm::distance(goods.Position(), Vec3(0, 0.5F, -0.25F)), 1e-4F);
  // The goods' own 30 degrees add to the stand's 90, and a heading of 120 faces (sin 120, 0, cos
  // 120) = (0.866, 0, -0.5).
  EXPECT_LT(glm::distance(goods.obj->Forward(), Vec3(0.866F, 0, -0.5F)), 1e-3F);
}

TEST_F(FloorCheck, TheRugCounterCountsTheLayersWithTheMovingRugOnTop) {
  struct Case {
    std::vector<Vec3> others;
    Vec3 at;
    // The exact label, including the colour tag that appears once the layers exceed three. It
    // counts overlaps only: a rug off the floor still reads 1/3 though it is refused, and a
    // neighbour at x = 1 merely touches and adds no layer.
    std::string counter;
    bool allowed;
  };
  const Case cases[] = {
      {{}, {}, "1/3", true},
      {{{0.3F, 0, 0}}, {}, "2/3", true},
      {{{0.3F, 0, 0}, {0.3F, 0, 0.2F}, {0.3F, 0, 0.4F}}, {}, "<color=red>4</color>/3", false},
      {{{0.3F, 0, 0}, {0.3F, 0, 0.2F}}, {}, "3/3", true},
      {{}, {1.8F, 0, 0}, "1/3", false},
      {{{1, 0, 0}}, {}, "1/3", true},
  };
  for (const Case& item : cases) {
    room.furnitureList.clear();
    for (const Vec3& at : item.others) Put(rug, at);
    // The lying rugs are stacked before the moving one joins the list, so that one's layer comes
    // from the check under test.
    ChkRug(room.furnitureList, nullptr);
    Move(Put(rug, {}), item.at);
    EXPECT_EQ(Allowed(ChkPutFloor(room)), item.allowed) << item.counter;
    EXPECT_EQ(room.carpetNum, item.counter);
  }
}

}  // namespace
}  // namespace treehouse
