/*
 * Checks the placement rules in numbers: snapping of angles, stored positions, point tests,
 * outlines, rug order and the measuring of a furniture kind. The outline and rug tests build
 * pieces with the fixture's Put and read the corners that the new piece already carries. The rug
 * tests then run ChkRug over the room's list and read the index it leaves on each piece, the same
 * index by which SortByRug orders the room. Measuring comes last and shows where the sizes come
 * from that the other tests set by hand.
 */
#include "treehouse/rules/placement_geometry.h"

#include "tests/treehouse/placement_fixture.h"
#include "treehouse/rules/rug_stack.h"

namespace treehouse {
namespace {

TEST(AngleSnaps, HalvesGoToTheEvenMultipleAnd360Stays) {
  // The angle is first brought into 0 up to 360, then rounded: -735 becomes 345, which is 11.5
  // steps and goes to 12, so 360. An input of 360 becomes 0 before rounding and stays 0.
  const std::pair<float, float> round30[] = {{14.9F, 0},   {15, 0},      {45, 60},  {75, 60},     {105, 120},
                                             {345, 360},   {-10, 360},   {360, 0},  {375, 0},     {-735, 360},
                                             {44.99F, 30}, {29.99F, 30}, {-345, 0}, {719.9F, 360}};
  for (const auto& [angle, snapped] : round30) EXPECT_EQ(Round30(angle), snapped) << angle;
  const std::pair<float, float> round90[] = {{45, 0}, {135, 180}, {225, 180}, {315, 360}, {-45, 360}, {44.9F, 0}};
  for (const auto& [angle, snapped] : round90) EXPECT_EQ(Round90(angle), snapped) << angle;
  // A full turn is stored as such: it is not the same number as no turn.
  EXPECT_NE(Round30(350), Round30(0));
}

TEST(StoredPositions, ThousandthsDropTheirFractionTowardZero) {
  EXPECT_EQ(ToStoredPosition({1.2345F, -0.0019F, 2.9999F}), Vec3Int(1234, -1, 2999));
  // As a float, 5.27 lies slightly below 5.27. Scaled in float it rounds to 5270, while a product
  // kept in double would be cut to 5269.
  EXPECT_EQ(ToStoredPosition({-5.27F, 0, 0.0005F}), Vec3Int(-5270, 0, 0));
}

TEST(PointTests, EdgesAreInsideAndAnEmptyOutlineHoldsEverything) {
  const std::vector<Vec3> square = {{1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
  // Height plays no part: the point at y = 5 is still inside.
  const std::pair<Vec3, bool> floor[] = {
      {{0, 5, 0}, true}, {{1, 0, 0}, true}, {{1, 0, 1}, true}, {{1.01F, 0, 0}, false}, {{0, 0, -1.1F}, false}};
  for (const auto& [point, inside] : floor) EXPECT_EQ(ChkFloor(point, square), inside) << point.x << "," << point.z;
  EXPECT_TRUE(ChkFloor({99, 0, -99}, {}));

  const std::vector<Vec3> wall = {{1, 2, 0}, {-1, 2, 0}, {-1, 1, 0}, {1, 1, 0}};
  // Here depth is what is ignored, so z = 9 still counts as on the wall.
  const std::pair<Vec3, bool> onWall[] = {
      {{0, 1.5F, 9}, true}, {{-1, 1, 0}, true}, {{0, 2.1F, 0}, false}, {{1.1F, 1.5F, 0}, false}};
  for (const auto& [point, inside] : onWall) EXPECT_EQ(ChkWall(point, wall), inside) << point.x << "," << point.y;
  // The y bounds are not reordered: an upside-down rectangle holds nothing.
  const std::vector<Vec3> upsideDown = {{1, 1, 0}, {-1, 1, 0}, {-1, 2, 0}, {1, 2, 0}};
  EXPECT_FALSE(ChkWall({0, 1.5F, 0}, upsideDown));
  // Two corners make no wall rectangle, even though (0, 1) lies between them in x and y.
  EXPECT_FALSE(ChkWall({0, 1, 0}, std::vector<Vec3>{{1, 1, 0}, {0, 0, 0}}));
}

class Outlines : public PlacementTest {};

TEST_F(Outlines, EachKindTakesItsOwnOutline) {
  // A table two cells square turned a quarter: the corners run (+x, +z), (-x, +z), (-x, -z), (+x, -z) of its frame.
  FurnitureCtrl& table = Put(Kind(Category::LARGE_FURNITURE, {2, 1, 4}, Vec3(1)), {1, 0, 0}, 90);
  // A floor size unit spans 0.5, so sizes 2 and 4 give half extents 0.5 and 1. The quarter turn
  // takes local (0.5, 1) to (1, -0.5), and the position adds 1 to x.
  EXPECT_LT(glm::distance(table.corner[0], Vec3(2, 0, -0.5F)), 1e-4F);
  EXPECT_LT(glm::distance(table.corner[2], Vec3(0, 0, 0.5F)), 1e-4F);
  // An offset from the piece's position, not a point in the room: the position's x of 1 is not in
  // it.
  EXPECT_LT(glm::distance(table.walloff, Vec3(-1, 0, 0)), 1e-4F);
  const std::vector<Vec3> footprint = CalcFloorCorner(*table.obj, *table.data);
  // The footprint is the same outline drawn in by 0.05 on each side.
  EXPECT_LT(glm::distance(footprint[0], Vec3(1.95F, 0, -0.45F)), 1e-4F);

  // A shelf on the wall: its face on the wall, its depth (at least 0.2) into the room.
  FurnitureCtrl& shelf = Put(Kind(Category::WALL_HANGINGS, {4, 2, 2}, Vec3(1)), {0, 1.2F, 2});
  // Wall units span 0.25, half a floor unit: width 4 reaches 0.5 to each side and height 2 reaches
  // 0.25 up and down.
  EXPECT_LT(glm::distance(shelf.corner[0], Vec3(0.5F, 1.45F, 2)), 1e-4F);
  EXPECT_LT(glm::distance(shelf.corner[2], Vec3(-0.5F, 0.95F, 2)), 1e-4F);
  const std::vector<Vec3> quad = shelf.ShelfQuad();
  EXPECT_LT(glm::distance(quad[2], Vec3(-0.5F, 0.95F, 1.5F)), 1e-4F);
  FurnitureCtrl& poster = Put(Kind(Category::WALL_HANGINGS, {2, 2, -1}, Vec3(0.4F)), {0, 1, 2});
  EXPECT_LT(glm::distance(poster.walloff, Vec3(0, 0, -0.2F)), 1e-4F);

  // A curtain is centred at its measured height; a ceiling light hangs its outline below its root.
  const auto curtainKind = Kind(Category::CURTAIN, {8, 8, 0}, Vec3(2));
  curtainKind->posY = 0.5F;
  FurnitureCtrl& curtain = Put(curtainKind, {0, 1, 2});
  // Position 1, plus the measured 0.5, plus half the height of 2.
  EXPECT_NEAR(curtain.corner[0].y, 2.5F, 1e-4F);
  FurnitureCtrl& lamp = Put(Kind(Category::CEIL_LIGHT, {0, 0, 0}, {0, 0.5F, 0}), {0, 3, 0});
  EXPECT_NEAR(lamp.corner[0].y, 2.5F, 1e-4F);
  FurnitureCtrl& paper = Put(Kind(Category::WALL_PAPER, {0, 0, 0}, {0, 0.5F, 0}), {1, 2, 3});
  EXPECT_EQ(paper.corner, std::vector<Vec3>(4, Vec3(0)));
}

TEST_F(Outlines, ALifeAndAModelStateFollowTheNumberAndTheModel) {
  FurnitureCtrl& piece = Put(Kind(Category::RUG, {2, 0, 2}, Vec3(1)), {}, 0, 0);
  EXPECT_EQ(piece.life(), FurnitureCtrl::Life::NEW);
  EXPECT_EQ(piece.modelState(), FurnitureCtrl::ModelState::CREATED);
  piece.path = "Stage/Captain_furniture/rug";
  EXPECT_EQ(piece.modelState(), FurnitureCtrl::ModelState::LOADING);
  piece.no = 3;
  piece.mdl = Node::Create("model", piece.obj);
  EXPECT_EQ(piece.life(), FurnitureCtrl::Life::PLACED);
  EXPECT_EQ(piece.modelState(), FurnitureCtrl::ModelState::SHOWN);
  // The negative number outranks the model, which still hangs on the piece.
  piece.no = -1;
  EXPECT_EQ(piece.modelState(), FurnitureCtrl::ModelState::REMOVED);
  piece.obj->DestroyNow();
  EXPECT_EQ(piece.life(), FurnitureCtrl::Life::REMOVED);
  EXPECT_EQ(piece.modelState(), FurnitureCtrl::ModelState::DESTROYED);
}

class RugStacking : public PlacementTest {
 protected:
  // Gives the indices in list order. A piece that ChkRug skips shows whatever index it had before.
  std::vector<int> Stack() {
    ChkRug(room.furnitureList, room.furnitureMove);
    std::vector<int> stack;
    for (const auto& piece : room.furnitureList) stack.push_back(piece->rug);
    return stack;
  }

  Shared<FurnitureData> rug = Kind(Category::RUG, {2, 0, 2}, Vec3(1, 0.01F, 1));
};

TEST_F(RugStacking, ARugLiesOnEveryLaterRugThatItOverlaps) {
  Put(rug, {0.5F, 0, 0});
  Put(rug, {0, 0, 0});
  EXPECT_EQ(Stack(), (std::vector{1, 0}));
  Put(rug, {-0.5F, 0, 0});
  // Each rug is 1 wide, so the first and third only meet at x = 0. The first still gets 2, because
  // it lies on the second, which itself lies on the third.
  EXPECT_EQ(Stack(), (std::vector{2, 1, 0}));
  // Only touching along an edge is no overlap.
  room.furnitureList.back()->obj->SetPosition({-1, 0, 0});
  // The corners are stored on the piece, so after its node is moved they must be computed again
  // before the next check.
  room.furnitureList.back()->CalcCorner();
  EXPECT_EQ(Stack(), (std::vector{1, 0, 0}));
}

TEST_F(RugStacking, TheMovingRugAndNewOrRemovedOnesAreLeftOut) {
  FurnitureCtrl& top = Put(rug, {0, 0, 0});
  top.rug = 7;
  FurnitureCtrl& middle = Put(rug, {0, 0, 0.5F}, 0, 0);
  middle.rug = 5;
  Put(rug, {0, 0, 0.5F}, 0, -1);
  Put(rug, {0.5F, 0, 0});
  room.furnitureMove = &top;
  EXPECT_EQ(Stack(), (std::vector{7, 5, 0, 0}));
  room.furnitureMove = nullptr;
  // Once put down, the top rug gets 1 from the last rug alone. The new rug beneath it keeps its 5
  // and does not lift it to 6.
  EXPECT_EQ(Stack(), (std::vector{1, 5, 0, 0}));
}

TEST_F(RugStacking, TheRoomIsOrderedByStoredIndexHighestFirstKeepingTies) {
  FurnitureCtrl& a = Put(rug, {});
  FurnitureCtrl& b = Put(rug, {});
  FurnitureCtrl& c = Put(Kind(Category::LARGE_FURNITURE, {1, 1, 1}, Vec3(1)), {});
  FurnitureCtrl& d = Put(rug, {});
  a.rug = 1;
  b.rug = 2;
  d.rug = 1;
  SortByRug(room.furnitureList);
  std::vector<FurnitureCtrl*> order;
  for (const auto& piece : room.furnitureList) order.push_back(piece.Get());
  // Highest first agrees with ChkRug, where a rug lies on those later in the list. Equal indices
  // keep their order, a before d.
  EXPECT_EQ(order, (std::vector{&b, &a, &d, &c}));
}

TEST_F(Outlines, AKindIsMeasuredFromItsSizeNodeInHundredths) {
  struct Case {
    Category category;
    Vec3 scale;
    Vec3Int siz;
    int sortSiz;
  };
  // Floor kinds count 25 to a cell and forgive a slight excess: 25.09 is one cell, 25.1 two. Wall
  // kinds count 12.5 across and up, and 12.51 is already two. The sort size is the area in cells,
  // x by z on the floor (2 x 3 = 6) and x by y on the wall (8 x 12 = 96).
  const Case cases[] = {
      {Category::LARGE_FURNITURE, {25, 25.09F, 25.1F}, {1, 1, 2}, 2},
      {Category::STAND, {50, 10, 75}, {2, 1, 3}, 6},
      {Category::WALL_HANGINGS, {12.5F, 12.51F, 1.5F}, {1, 2, -1}, 2},
      {Category::WALL_HANGINGS, {25, 25, 5}, {2, 2, 0}, 4},
      {Category::WALL_HANGINGS, {25, 25, 10}, {2, 2, 1}, 4},
      {Category::CURTAIN, {100, 150, 30}, {8, 12, 2}, 96},
  };
  for (const Case& item : cases) {
    Node& locator = Node::Create("Locator");
    // The size node is matched by the last four digits of the model's number, 123456 here.
    Node& size = Node::Create("siz_obj_3456_a_a", locator);
    size.SetLocalScale(item.scale);
    size.SetLocalPosition({0, 1.4F, 0});
    const auto kind = Kind(item.category, {}, {}, "st_room_123456_a_mdl");
    kind->Measure(locator);
    EXPECT_EQ(kind->siz, item.siz) << item.scale.x;
    EXPECT_EQ(kind->sortSiz, item.sortSiz) << item.scale.x;
    EXPECT_LT(glm::distance(kind->objSiz, item.scale / 100.0F), 1e-5F);
    // Only a curtain takes a height from the node, half of its 1.4.
    EXPECT_FLOAT_EQ(kind->posY, item.category == Category::CURTAIN ? 0.7F : 0);
  }
  Node& locator = Node::Create("Locator");
  Node::Create("siz_obj_3456_a_a", locator).SetLocalScale(Vec3(75));
  // This model asks for 4321, which the locator lacks, so the kind falls back to one cell each way
  // and a sort size of 0.
  const auto missing = Kind(Category::LARGE_FURNITURE, {}, {}, "st_room_654321_a_mdl");
  missing->Measure(locator);
  EXPECT_EQ(missing->siz, Vec3Int(1, 1, 1));
  EXPECT_EQ(missing->sortSiz, 0);
  // A ceiling light needs no size node: its sizes are fixed, with the 0.5 by which its outline
  // hangs.
  const auto lamp = Kind(Category::CEIL_LIGHT, {}, {});
  lamp->Measure(locator);
  EXPECT_EQ(lamp->siz, Vec3Int(0, 0, 0));
  EXPECT_EQ(lamp->sortSiz, 1);
  EXPECT_EQ(lamp->objSiz, Vec3(0, 0.5F, 0));
  EXPECT_EQ(SizeNodeName("short"), "");
}

}  // namespace
}  // namespace treehouse
