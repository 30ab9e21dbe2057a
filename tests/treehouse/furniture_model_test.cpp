/*
 * Checks how the child nodes of a furniture model become the parts of a placed piece, and how the
 * pieces in a room become the list that describes its layout. The model tests build bare node
 * trees with Model, pass them through Read to fill a FurnitureCtrl, and then look at its seats,
 * slots, switches and clock hands. Seats keep the order of the model's children until SortSeats
 * runs. The last test needs no model: MakeFurnitureMap lists the room's pieces, and
 * CheckFurnitureMap compares that list with the room after changes.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine_path.h"
#include "tests/treehouse/placement_fixture.h"
#include "treehouse/furniture/furniture_map.h"
#include "treehouse/furniture/model_nodes.h"

namespace treehouse {
namespace {

class FurnitureModel : public PlacementTest {
 protected:
  // A model with children of these names, each with the children named after a slash ("seat/top").
  static Node& Model(const std::vector<std::string>& names) {
    Node& model = Node::Create("model");
    for (const std::string& name : names) {
      const std::size_t slash = name.find('/');
      // A child that exists already is used again, so "body" followed by
      // "body/pos_throwing_target_2" gives one body with a child, not two bodies. Without a slash,
      // substr(0, npos) is the whole name.
      Node& child = model.FindDescendant(EnginePath(name.substr(0, slash)))
                        ? *model.FindDescendant(EnginePath(name.substr(0, slash)))
                        : Node::Create(name.substr(0, slash), model);
      if (slash != std::string::npos) Node::Create(name.substr(slash + 1), child);
    }
    return model;
  }

  void Read(FurnitureCtrl& piece, Node& model) {
    // The lambda creates a new marker at each call, so slots do not share one.
    ReadModelNodes(piece, model, [] { return Ref<Node>(Node::Create("marker")); }, kLayer);
  }

  static constexpr int kLayer = 9;
};

TEST_F(FurnitureModel, EachChildIsReadByTheFirstRuleThatItsNameMatches) {
  FurnitureCtrl& stand = Put(Kind(Category::STAND, {2, 6, 1}, {0.5F, 1.5F, 0.25F}), {0, 0, 0});
  Node& model =
      Model({"pos_cha_direction_b", "pos_cha_direction_a/pos_cha_top", "switch_obj_lamp_Interiorlight_star",
             "pos_obj_interior_c/pos_siz", "pos_pstr_interior_d", "glow__on", "glow__off", "clock_hourhand_a__on",
             "clock_minutehand_a", "cam_pos_direction_a", "body", "body/pos_throwing_target_2"});
  // The scale has to be set before Read, which turns it into the slot's space at a hundredth: {20,
  // 10, 30} becomes {0.2, 0.1, 0.3}.
  model.FindDescendant("pos_siz"_path)->SetLocalScale({20, 10, 30});
  Read(stand, model);

  // ASSERT ends the test on a wrong count, so the indexing below cannot run past the end. The
  // seats are still in model order, with b at 0 and a at 1.
  ASSERT_EQ(stand.chr.size(), 2U);
  EXPECT_FALSE(stand.chr[0]->IsActive());  // a seat without a child is not used
  EXPECT_TRUE(stand.chr[1]->IsActive());
  EXPECT_EQ(stand.sw->Name(), "switch_obj_lamp_Interiorlight_star");
  EXPECT_FALSE(stand.sw->IsActive());
  // The light key is the tail of the switch's name, from "_Interiorlight" on.
  EXPECT_EQ(stand.light, "_Interiorlight_star");
  ASSERT_EQ(stand.grid.size(), 1U);
  EXPECT_EQ(stand.grid[0].node->Name(), "depend_c");
  EXPECT_EQ(stand.grid[0].node->Layer(), kLayer);
  EXPECT_FALSE(stand.grid[0].node->IsActive());
  EXPECT_EQ(stand.grid[0].space, Vec3(0.2F, 0.1F, 0.3F));
  ASSERT_EQ(stand.pstr.size(), 1U);
  EXPECT_EQ(stand.pstr[0].node->Name(), "poster_d");
  EXPECT_EQ(stand.pstr[0].space, Vec3(10));  // a slot without a size
  EXPECT_EQ(stand.pstr[0].node->LocalEuler().x, 90);
  // "__on" comes before the clock hands.
  ASSERT_EQ(stand.on.size(), 2U);
  // The first entry is glow__on. This name fits the clock rule as well, but the first match uses
  // it up, so clockH stays empty, while clock_minutehand_a has no such suffix and reaches clockM.
  EXPECT_EQ(stand.on[1]->Name(), "clock_hourhand_a__on");
  EXPECT_TRUE(stand.clockH.empty());
  EXPECT_EQ(stand.clockM.size(), 1U);
  EXPECT_EQ(stand.off.size(), 1U);
  EXPECT_EQ(stand.cam.size(), 1U);
  // A throw's target is found below the model's children too.
  ASSERT_EQ(stand.throwTargets.size(), 1U);
  // The key 2 is the number at the end of the node's name, not a position in a list.
  EXPECT_EQ(stand.throwTargets.at(2)->Name(), "pos_throwing_target_2");
  EXPECT_FALSE(stand.cam[0]->IsActive());
  SortSeats(stand);
  EXPECT_EQ(stand.chr[0]->Name(), "pos_cha_direction_a");
}

TEST_F(FurnitureModel, OnlyTheKindsThatCarryGetSlots) {
  struct Case {
    Category category;
    int depth;
    std::size_t ware;
    std::size_t posters;
  };
  // Each piece is offered the same two slots, so the counts depend on the piece alone. The depth
  // is the z of its siz: a hanging takes ware and posters at 1, posters only at 0 and nothing at
  // -1.
  const std::array cases{Case{Category::LARGE_FURNITURE, 1, 0, 1},
                         Case{Category::STAND, 1, 1, 1},
                         Case{Category::RUG, 0, 0, 0},
                         Case{Category::WALL_HANGINGS, 1, 1, 1},
                         Case{Category::WALL_HANGINGS, 0, 0, 1},
                         Case{Category::WALL_HANGINGS, -1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("category {} depth {}", ToInt(c.category), c.depth));
    FurnitureCtrl& piece = Put(Kind(c.category, {2, 2, c.depth}, {0.5F, 0.5F, 0.5F}), {0, 0, 0});
    Read(piece, Model({"pos_obj_interior_a", "pos_pstr_interior_b"}));
    EXPECT_EQ(piece.grid.size(), c.ware);
    EXPECT_EQ(piece.pstr.size(), c.posters);
  }
}

TEST_F(FurnitureModel, TheLightKeyAndTheSingleSeatKinds) {
  EXPECT_EQ(LightKeyOf("switch_obj_lamp_Interiorlight_star"), "_Interiorlight_star");
  EXPECT_EQ(LightKeyOf("switch_obj_lamp"), "");
  EXPECT_EQ(LightKeyOf("_Interiorlight_star"), "");  // it must come after something
  // The row is filled by hand to give the kind a charaReactionId. Both seats below have a child
  // and would be usable, yet this kind ends up with one after reading and sorting: a, although b
  // comes first in the model.
  MstMasterRoomFurnitureData row{.id = 600200, .charaReactionId = 2009};
  row.categoryMain = ToInt(Category::LARGE_FURNITURE);
  const auto bed =
      MakeShared<FurnitureData>(MakeShared<TreeHouseFurnitureStatic>(MakeShared<MstMasterRoomFurnitureData>(row)));
  FurnitureCtrl& piece = Put(bed, {0, 0, 0});
  Read(piece, Model({"pos_cha_direction_b/x", "pos_cha_direction_a/x"}));
  SortSeats(piece);
  ASSERT_EQ(piece.chr.size(), 1U);
  EXPECT_EQ(piece.chr[0]->Name(), "pos_cha_direction_a");
}

TEST_F(FurnitureModel, TheLayoutListsThePlacedPiecesWhereTheyStandAndTheMusicLast) {
  const Shared<FurnitureData> rug = Kind(Category::RUG, {2, 0, 2}, {0.5F, 0.01F, 0.5F});
  // Positions are stored in thousandths, cut towards zero: 1.23456 gives 1234 where rounding would
  // give 1235, and -2.0009 gives -2000 where rounding down would give -2001. The heading of 29 is
  // stored as 30.
  FurnitureCtrl& lamp = Put(Kind(Category::STAND, {1, 6, 1}, {0.25F, 1.5F, 0.25F}), {1.23456F, 0, -2.0009F}, 29);
  lamp.onoff = true;
  FurnitureCtrl& mat = Put(rug, {0, 0, 0}, 0, 3);
  mat.rug = 2;
  Put(rug, {1, 0, 1}, 0, 0);   // new, not decided
  Put(rug, {2, 0, 2}, 0, -1);  // going away
  const std::vector<TreeHouseFurnitureMapping> map = MakeFurnitureMap(room.furnitureList, 600011, false);
  ASSERT_EQ(map.size(), 3U);
  EXPECT_EQ(map[0].placementId, 1);
  EXPECT_EQ(map[0].postion, Vec3Int(1234, 0, -2000));
  EXPECT_EQ(map[0].angle, 30);
  EXPECT_TRUE(map[0].effectFlag);
  EXPECT_EQ(map[1].placementId, 3);
  EXPECT_EQ(map[1].postion.y, 2);  // a rug's place in the stack
  EXPECT_EQ(map[2], (TreeHouseFurnitureMapping{.placementId = 0, .furnitureId = 600011}));
  // The music entry is left out when the last argument is true, and also when the id is 0, which
  // leaves the two decided pieces.
  EXPECT_EQ(MakeFurnitureMap(room.furnitureList, 600011, true).size(), 2U);
  EXPECT_EQ(MakeFurnitureMap(room.furnitureList, 0, false).size(), 2U);

  // A switch alone is a change; the same pieces in another order are too; none is no comparison.
  EXPECT_FALSE(CheckFurnitureMap(map, room.furnitureList, 600011, false));
  EXPECT_FALSE(CheckFurnitureMap(std::nullopt, room.furnitureList, 600011, false));
  lamp.onoff = false;
  EXPECT_TRUE(CheckFurnitureMap(map, room.furnitureList, 600011, false));
  // The switch goes back first, so that the swap alone makes the difference in the last check.
  lamp.onoff = true;
  std::swap(room.furnitureList[0], room.furnitureList[1]);
  EXPECT_TRUE(CheckFurnitureMap(map, room.furnitureList, 600011, false));
}

}  // namespace
}  // namespace treehouse
