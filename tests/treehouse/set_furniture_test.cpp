/*
 * Builds furniture rooms from small hand-written layouts and checks what becomes of the pieces.
 * Build stores a layout in DataManager and runs SetFurniture, which turns entries into pieces in
 * state.room.furnitureList; Piece then fetches one by its placement number. Later tests go on from
 * there: they step frames through Ctrl or the stage, or compare the room with furnitureMapSave
 * through CheckFurnitureMap, where an empty result means there is nothing to send. Kinds must be
 * in state.furnitureDataList before Build, which the constructor sees to.
 */
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "tests/support/treehouse/furniture_room.h"
#include "tests/support/ui/shell_test.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/furniture/furniture_map.h"
#include "treehouse/scene/tree_house_stay.h"
#include "treehouse/stage/tree_house_stage.h"
#include "treehouse/stage/tree_house_view.h"

namespace treehouse {
namespace {

using Category = FurnitureCtrl::Category;

// The own room built from a stored layout, in a field of its own with the ceiling light's place at (0, 3.6, 0).
class SetFurnitureTest : public ShellTest, protected FurnitureRoom {
 protected:
  SetFurnitureTest() {
    view.stageLocator = Node::Create("locator", field);
    view.lightLoc = Node::Create("pos_ceiling_light_a", view.stageLocator);
    view.lightLoc->SetPosition({0, 3.6F, 0});
    for (const auto& [id, category, siz] : kKinds) {
      MstMasterRoomFurnitureData row{.id = id};
      row.categoryMain = ToInt(category);
      auto kind =
          MakeShared<FurnitureData>(MakeShared<TreeHouseFurnitureStatic>(MakeShared<MstMasterRoomFurnitureData>(row)));
      kind->siz = siz;
      // Sizes are counted in cells of a quarter unit, so the shelf's {8, 2, 1} becomes 2 by 0.5 by
      // 0.25. The poster's depth of -1 keeps its sign and becomes -0.25.
      kind->objSiz = Vec3(siz) * 0.25F;
      state.furnitureDataList.push_back(kind);
    }
  }

  int Build(std::vector<TreeHouseFurnitureMapping> layout) {
    DataManager::DmTreeHouse().FurnitureMappingList = std::move(layout);
    return furniture.SetFurniture(false);
  }

  // Fetch the reference again after a rebuild, since it points into a piece that the list may have
  // let go. An unknown number throws, which fails the test.
  FurnitureCtrl& Piece(int no) {
    for (const Shared<FurnitureCtrl>& piece : state.room.furnitureList) {
      if (piece->no == no) return *piece;
    }
    throw std::out_of_range("no piece of that number");
  }

  static constexpr int kFriendId = 412345678;
  static constexpr int kTable = 1, kStand = 2, kCup = 3, kRug = 4, kShelf = 5, kPoster = 6, kWallpaper = 7,
                       kCeilingLight = 9, kTune = 11;
  static constexpr std::array<std::tuple<int, Category, Vec3Int>, 9> kKinds{{
      {kTable, Category::LARGE_FURNITURE, {2, 3, 2}},
      {kStand, Category::STAND, {2, 3, 2}},
      {kCup, Category::GENERAL_MERCHANDISE, {1, 1, 1}},
      {kRug, Category::RUG, {2, 0, 2}},
      {kShelf, Category::WALL_HANGINGS, {8, 2, 1}},
      {kPoster, Category::WALL_HANGINGS, {2, 3, -1}},
      {kWallpaper, Category::WALL_PAPER, {0, 0, 0}},
      {kCeilingLight, Category::CEIL_LIGHT, {0, 0, 0}},
      {kTune, Category::LARGE_FURNITURE, {1, 1, 1}},
  }};
  // The stage's frame as the scene walks it: its load steps before its check of the hour.
  ScenePartList stageFrame{&stage};
};

TEST_F(SetFurnitureTest, PapersAndCeilingLightsTakeTheirOwnPlacesAndRugsTheirStack) {
  // The entries at 0 and -1 are music and make no piece. With the unknown 999 dropped as well,
  // pieces 3, 7 and 5 are left of the six entries.
  const int music = Build(
      {{.placementId = 3, .furnitureId = kWallpaper, .postion = {1000, 2000, 3000}, .angle = 90, .effectFlag = true},
       {.placementId = 0, .furnitureId = kTune},
       {.placementId = 7, .furnitureId = kCeilingLight, .postion = {2000, 0, -1000}, .angle = 60, .effectFlag = true},
       {.placementId = 5, .furnitureId = kRug, .postion = {500, 2, 500}, .angle = 30},
       {.placementId = 8, .furnitureId = 999},
       {.placementId = -1, .furnitureId = kTable}});
  EXPECT_EQ(music, kTable);                        // the later of two music entries
  EXPECT_EQ(state.room.furnitureList.size(), 3U);  // the unknown kind is skipped
  // The highest number among the pieces built; the skipped entry's 8 does not raise it.
  EXPECT_EQ(state.furniturePlace, 7);
  const FurnitureCtrl& paper = Piece(3);
  // A paper ignores the position, angle and switch stored for it, although this entry sets all
  // three.
  EXPECT_EQ(paper.obj->Position(), Vec3(0));
  EXPECT_FLOAT_EQ(paper.dir, 0);
  EXPECT_FALSE(paper.onoff);
  const FurnitureCtrl& light = Piece(7);
  EXPECT_EQ(light.obj->Position(), Vec3(0, 3.6F, 0));
  EXPECT_FLOAT_EQ(light.dir, 0);
  EXPECT_TRUE(light.onoff);
  const FurnitureCtrl& rug = Piece(5);
  // Stored positions are in thousandths, so 500 becomes 0.5. For a rug the middle number is not a
  // height but its place in the stack: the stored 2 comes out as 0, because there is no rug below
  // it.
  EXPECT_EQ(rug.obj->Position(), Vec3(0.5F, 0, 0.5F));
  EXPECT_EQ(rug.rug, 0);  // alone, it lies on the floor
  EXPECT_EQ(rug.obj->Name(), "M5-4");
  // Unedited, the room compares equal to the layout it was built from, once its tune plays.
  EXPECT_FALSE(CheckFurnitureMap(state.furnitureMapSave, state.room.furnitureList, kTable, false));
}

TEST_F(SetFurnitureTest, WareRestsOnTheHighestStandOrShelfUnderItAndTiesGoToTheLater) {
  // The first cup, at (0.1, 1.1, 4.2), is over both the stand at height 0 and the shelf at height
  // 1, and the shelf wins as the higher. Stands 4 and 5 share one spot, so the cup there goes to
  // 5. The cup at x = -3 has nothing under it and keeps an empty depend.
  Build({{.placementId = 1, .furnitureId = kStand, .postion = {0, 0, 4000}},
         {.placementId = 2, .furnitureId = kShelf, .postion = {0, 1000, 4300}},
         {.placementId = 3, .furnitureId = kCup, .postion = {100, 1100, 4200}},
         {.placementId = 4, .furnitureId = kStand, .postion = {3000, 0, 0}},
         {.placementId = 5, .furnitureId = kStand, .postion = {3000, 0, 0}},
         {.placementId = 6, .furnitureId = kCup, .postion = {3000, 0, 0}},
         {.placementId = 7, .furnitureId = kCup, .postion = {-3000, 0, 0}}});
  EXPECT_EQ(Piece(3).depend, Piece(2).obj);
  EXPECT_EQ(Piece(6).depend, Piece(5).obj);
  EXPECT_FALSE(Piece(7).depend);
}

TEST_F(SetFurnitureTest, APosterNearADoorSlotHangsOnItBeforeAnythingElse) {
  Node& door = Node::Create("Door", furnitureNode);
  door.SetPosition({0, 1.07F, -5.27F});
  Node& place = Node::Create("poster_0", door);
  state.room.doorPstr.push_back({Node::Create("poster_0", place), Vec3(1)});
  // The shelf is at the door's own spot and 2 wide, so both posters are within its reach. The one
  // 0.05 to the side takes the slot; the one 0.4 away is too far from it and falls back to the
  // shelf.
  Build({{.placementId = 1, .furnitureId = kShelf, .postion = {0, 1070, -5270}, .angle = 180},
         {.placementId = 2, .furnitureId = kPoster, .postion = {50, 1070, -5250}, .angle = 180},
         {.placementId = 3, .furnitureId = kPoster, .postion = {400, 1070, -5250}, .angle = 180}});
  EXPECT_EQ(Piece(2).depend, state.room.doorPstr[0].node);
  EXPECT_EQ(Piece(3).depend, Piece(1).obj);
}

TEST_F(SetFurnitureTest, AfterAStayThatEndedWithoutItsLeaveTheSwitchesStartOffAndTheLeaveSendsThat) {
  const std::vector<TreeHouseFurnitureMapping> layout{
      {.placementId = 1, .furnitureId = kStand, .postion = {1000, 0, 1000}, .effectFlag = true},
      {.placementId = 2, .furnitureId = kCeilingLight, .effectFlag = true}};
  DataManager::DmUserInfo().friendId = kFriendId;
  platform::Preferences& prefs = platform::Preferences::Current();
  // Without the marker the first entry uses the stored switches as they are. BuildOwnRoom then
  // sets the marker to friendId, which therefore has to be filled in first.
  prefs.DeleteKey(TreeHouseStay::treeHouseKey);
  DataManager::DmTreeHouse().FurnitureMappingList = layout;
  furniture.BuildOwnRoom();
  EXPECT_TRUE(Piece(1).onoff);
  EXPECT_TRUE(Piece(2).onoff);
  EXPECT_FALSE(CheckFurnitureMap(state.furnitureMapSave, state.room.furnitureList, 0, false));

  // The marker is still there at the next entry: the last stay did not end through the leave.
  furniture.RemoveAll(false);
  // RemoveAll lets pieces fade over later frames, and none run here. Emptying the list by hand
  // keeps the old pieces out of the second build and out of what Piece finds.
  state.room.furnitureList.clear();
  furniture.BuildOwnRoom();
  EXPECT_FALSE(Piece(1).onoff);
  EXPECT_FALSE(Piece(2).onoff);
  // furnitureMapSave still has the switches on while the new pieces are off, and this difference
  // makes the result non-empty.
  const auto sent = CheckFurnitureMap(state.furnitureMapSave, state.room.furnitureList, 0, false);
  ASSERT_TRUE(sent);
  EXPECT_FALSE(sent->at(0).effectFlag);
  EXPECT_EQ(prefs.GetInt(TreeHouseStay::treeHouseKey), kFriendId);
}

TEST_F(SetFurnitureTest, TheCeilingLightInHandChoosesTheLampsThenTheOwnRoomsThenTheVisitedRooms) {
  Build({{.placementId = 1, .furnitureId = kCeilingLight}, {.placementId = 2, .furnitureId = kCeilingLight}});
  const FurnitureList& own = state.room.furnitureList;
  FurnitureCtrl& first = Piece(1);
  FurnitureCtrl& second = Piece(2);
  EXPECT_EQ(BurningCeilingLight(own, {}), nullptr);  // no model yet
  first.mdl = Node::Create("model", first.obj);
  second.mdl = Node::Create("model", second.obj);
  EXPECT_EQ(BurningCeilingLight(own, {}), &first);
  second.no = 0;  // taken up, and not yet placed again
  // A number of 0 puts the light in hand ahead of the placed one, although first comes earlier in
  // the list.
  EXPECT_EQ(BurningCeilingLight(own, {}), &second);
  // Both lists share the same piece, so setting first.no below changes it in own and visited
  // alike. A number of -1 marks a piece on its way out, which is passed over in either list.
  const FurnitureList visited{own.front()};
  first.no = -1;
  second.no = -1;
  EXPECT_EQ(BurningCeilingLight(own, visited), nullptr);  // the visited room's is going too
  first.no = 1;
  EXPECT_EQ(BurningCeilingLight({}, visited), &first);
}

TEST_F(SetFurnitureTest, PiecesFadeInAndOutAndARemovedPaperStaysUntilTheDefaultOneShows) {
  Build({{.placementId = 1, .furnitureId = kTable}, {.placementId = 2, .furnitureId = kWallpaper}});
  FurnitureCtrl& table = Piece(1);
  FurnitureCtrl& paper = Piece(2);
  camera.GetNode().SetPosition({0, 1.6F, -4});
  // As the models come: the table from one step, the paper whole at once.
  for (FurnitureCtrl* piece : {&table, &paper}) piece->mdl = Node::Create("model", piece->obj);
  paper.alpha = 1;
  const auto frames = [this](int count) {
    for (int i = 0; i < count; ++i) {
      RunFrames();
      furniture.Ctrl(false);
    }
  };
  frames(4);
  EXPECT_GT(table.alpha, 0.3F);
  EXPECT_LT(table.alpha, 1);
  frames(4);  // a quarter second in all
  EXPECT_FLOAT_EQ(table.alpha, 1);

  // The default wall is enabled but has no model yet. This is what holds the removed paper at full
  // alpha: letting it go now would leave the wall bare.
  state.paperList = std::vector<PaperCtrl>{{.cat = Category::WALL_PAPER, .enable = true}};
  furniture.RemoveAll(false);
  frames(1);
  EXPECT_LT(table.alpha, 1);
  EXPECT_FLOAT_EQ(paper.alpha, 1);
  frames(10);
  ASSERT_EQ(state.room.furnitureList.size(), 1U);  // the table has gone, the paper waits for the default one
  EXPECT_EQ(state.room.furnitureList.front()->category(), Category::WALL_PAPER);
  state.paperList->front().mdl = Node::Create("default wall", field);
  frames(1);
  EXPECT_TRUE(furniture.IsEmpty(false));
}

TEST_F(SetFurnitureTest, AChangeOfTheTimeOfDayLoadsThePapersAgainOnceTheRoomIsDark) {
  Build({{.placementId = 1, .furnitureId = kWallpaper}, {.placementId = 2, .furnitureId = kTable}});
  state.paperList = std::vector<PaperCtrl>{{.cat = Category::FLOOR_PAPER, .enable = true}};
  state.stageType = 2;
  // Five in the afternoon: the evening begins.
  clock.Advance(TimeSpan::FromHours(5));
  // The clock starts at noon, so five hours bring it to 17:00 and stageType goes from 2 to 3 in
  // this first update. The fade to dark still has to run.
  stageFrame.Update();
  EXPECT_EQ(state.stageType, 3);
  EXPECT_FALSE(Piece(1).chgmdl);  // not before the room is dark
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames();
    stageFrame.Update();
  }
  // The reload is asked of the room's paper and of the default paper, while the table, being no
  // paper, keeps its model.
  EXPECT_TRUE(Piece(1).chgmdl);
  EXPECT_FALSE(Piece(2).chgmdl);
  EXPECT_TRUE(state.paperList->front().chgmdl);
}

TEST_F(SetFurnitureTest, TheCeilingLightThatTheHourSwitchesIsNoChangeToSendButALampThatThePlayerSwitchesIs) {
  // Stored by night, built by day: the stage puts the ceiling light out as the room shows.
  Build({{.placementId = 1, .furnitureId = kStand, .postion = {1000, 0, 1000}, .effectFlag = true},
         {.placementId = 2, .furnitureId = kCeilingLight, .effectFlag = true}});
  state.furnitureMapEdit = state.furnitureMapSave;
  state.stageType = 2;
  stage.SwitchCeilingLights();
  EXPECT_FALSE(Piece(2).onoff);
  EXPECT_FALSE(CheckFurnitureMap(state.furnitureMapSave, state.room.furnitureList, 0, false));
  EXPECT_FALSE(CheckFurnitureMap(state.furnitureMapEdit, state.room.furnitureList, 0, false));
  // And on again when the night comes.
  state.stageType = 4;
  stage.SwitchCeilingLights();
  EXPECT_TRUE(Piece(2).onoff);
  EXPECT_FALSE(CheckFurnitureMap(state.furnitureMapSave, state.room.furnitureList, 0, false));

  Piece(1).onoff = false;
  const auto sent = CheckFurnitureMap(state.furnitureMapSave, state.room.furnitureList, 0, false);
  ASSERT_TRUE(sent);
  // One lamp changed, yet the whole layout goes out, the untouched light included. That light
  // counts as on because the night has just switched it back, and the position returns to
  // thousandths, 1 becoming 1000.
  ASSERT_EQ(sent->size(), 2U);
  EXPECT_FALSE(sent->at(0).effectFlag);
  EXPECT_EQ(sent->at(0).postion, Vec3Int(1000, 0, 1000));
  EXPECT_TRUE(sent->at(1).effectFlag);
}

TEST(FollowSwitch, SetsThePlacedPieceOnlyAndLeavesTheMusicAndAMissingLayoutAlone) {
  std::optional<std::vector<TreeHouseFurnitureMapping>> map =
      std::vector<TreeHouseFurnitureMapping>{{.placementId = 1, .furnitureId = 10, .effectFlag = false},
                                             {.placementId = 2, .furnitureId = 20, .effectFlag = true},
                                             {.placementId = 0, .furnitureId = 30}};
  // Placement 2 is found and goes from on to off. 0 belongs to the music entry and 7 to no entry,
  // so those two calls leave the layout as it was.
  FollowSwitch(map, 2, false);
  FollowSwitch(map, 0, true);
  FollowSwitch(map, 7, true);
  EXPECT_FALSE(map->at(0).effectFlag);
  EXPECT_FALSE(map->at(1).effectFlag);
  EXPECT_FALSE(map->at(2).effectFlag);
  std::optional<std::vector<TreeHouseFurnitureMapping>> none;
  FollowSwitch(none, 1, true);
  EXPECT_FALSE(none);
}

}  // namespace
}  // namespace treehouse
