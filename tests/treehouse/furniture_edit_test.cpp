#include "treehouse/edit/furniture_edit.h"

#include <functional>

#include "data/data_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/waits.h"
#include "net/protocol/tree_house.h"
#include "tests/support/ui/shell_test.h"
#include "tests/treehouse/placement_fixture.h"
#include "tests/treehouse/test_flows.h"
#include "treehouse/furniture/furniture_map.h"
#include "treehouse/rules/slot_rules.h"

namespace treehouse {
namespace {

// The screens as the flows drive them: the transitions played, the OK button's state and the buttons enabled.
class RecordingScreen final : public EditScreen {
 public:
  void Play(Transition transition) override { played.push_back(transition); }
  void SetBtnOk(bool isOk, bool isView) override { ok = isOk, view = isView; }
  void ShowPlacementTools(bool isRotate, bool isCarpet) override { rotate = isRotate, carpet = isCarpet; }
  void EnableButton(ButtonField field, bool enabled) override { this->enabled[EnumName(field)] = enabled; }
  void Start(Routine routine) override { flows->Run(std::move(routine)); }
  void Perform(ButtonAction /*action*/) override {}
  // A new piece is a bare root at its place.
  Ref<Node> MakeFurniture(int no, const FurnitureData& /*kind*/, Vec3 pos, float rot) override {
    Node& obj = Node::Create("New" + std::to_string(no));
    StandAt(obj, pos, rot);
    return obj;
  }
  void RebuildRoom() override {
    ++rebuilt;
    if (onRebuilt) onRebuilt();
  }
  bool FlipSwitch(Vec2 /*tap*/) override { return false; }

  std::vector<Transition> played;
  int rebuilt = 0;
  // What a test looks at as the room is built again.
  std::function<void()> onRebuilt;
  bool ok = true, view = true, rotate = false, carpet = false;
  std::map<std::string, bool> enabled;
  TestFlows* flows = nullptr;
};

class FurnitureEditTest : public PlacementTestOf<ShellTest, EditedRoom> {
 protected:
  FurnitureEditTest() {
    server.AlwaysAnswer<MasterRoomSetFurnitureCmd>();
    screen.flows = &flows;
    routines.Start(RoomStep(&flows, &room));
  }

  // The edit's flows, stepped once a frame, and the room's own step that drops the pieces marked to go.
  static Routine RoomStep(TestFlows* flows, EditedRoom* room) {
    for (;;) {
      std::erase_if(room->furnitureList, [](const Shared<FurnitureCtrl>& piece) { return piece->no < 0; });
      flows->Frame();
      co_await NextFrame();
    }
  }

  // The kind chosen in the list, with that many owned.
  void Pick(const Shared<FurnitureData>& kind, int owned) {
    kind->num = owned;
    state.furnitureDataList = {kind};
    edit.furnitureSel = 0;
  }
  void Settle() {
    ASSERT_TRUE(RunUntil([this] { return state.IsIdle(); }));
    RunFrames();
  }
  std::vector<Protocol::MasterRoomFurniture> LastSent() const {
    const auto sent = server.Requests<MasterRoomSetFurnitureCmd>();
    return sent.empty() ? std::vector<Protocol::MasterRoomFurniture>{} : sent.back().furniture_list;
  }
  static std::vector<int> Numbers(const std::vector<Protocol::MasterRoomFurniture>& layout) {
    return Select(layout, [](const Protocol::MasterRoomFurniture& entry) { return entry.index; });
  }

  TreeHouseState state;
  TestFlows flows{state};
  RecordingScreen screen;
  FurnitureEdit edit{state, room, room, screen};
  Shared<FurnitureData> table = Kind(Category::LARGE_FURNITURE, {2, 2, 2}, {1, 0.7F, 1});
  Shared<FurnitureData> cup =
      Kind(Category::GENERAL_MERCHANDISE, {1, 1, 1}, {0.2F, 0.2F, 0.2F}, "st_room_600002_a_mdl", 600002);
  Shared<FurnitureData> lamp = Kind(Category::CEIL_LIGHT, {0, 0, 0}, {0, 0.5F, 0}, "st_room_600003_a_mdl", 600003);
};

TEST_F(FurnitureEditTest, TheLayoutHoldsPlacedPiecesWhereTheyStandAndTheMusicLast) {
  FurnitureCtrl& placed = Put(table, {1.23456F, 0.5F, -0.0009F}, 345, 3);
  Put(table, {0, 0, 0}, 0, 0);   // new, not decided
  Put(table, {0, 0, 0}, 0, -1);  // going away
  FurnitureCtrl& rug =
      Put(Kind(Category::RUG, {2, 0, 2}, {1, 0, 1}, "st_room_600004_a_mdl", 600004), {0, 0.01F, 1}, 10, 4);
  rug.rug = 2;
  const FurnitureMap map = MakeFurnitureMap(room.furnitureList, 700001, false);
  ASSERT_EQ(map.size(), 3U);
  EXPECT_EQ(map[0], (TreeHouseFurnitureMapping{3, 600001, {1234, 500, 0}, 360, false}));
  // A heading just under a full turn is stored as 360, which is not 0.
  EXPECT_NE(map[0].angle, 0);
  // A rug keeps its place in the stack, not its height.
  EXPECT_EQ(map[1].postion, Vec3Int(0, 2, 1000));
  EXPECT_EQ(map[1].angle, 0);
  EXPECT_EQ(map[2], (TreeHouseFurnitureMapping{0, 700001, {0, 0, 0}, 0, false}));
  // Music changes switched off, or no music: no entry, and so a change of the layout.
  EXPECT_EQ(MakeFurnitureMap(room.furnitureList, 700001, true).size(), 2U);
  EXPECT_EQ(MakeFurnitureMap(room.furnitureList, 0, false).size(), 2U);
  EXPECT_TRUE(CheckFurnitureMap(map, room.furnitureList, 700001, true).has_value());
  state.playBgm = 700001;
  EXPECT_FALSE(edit.CheckFurnitureMap(map).has_value());
  // Moving a piece is a change until the layout is taken again.
  placed.obj->SetPosition({1, 0.5F, 0});
  EXPECT_TRUE(edit.CheckFurnitureMap(map).has_value());
  EXPECT_FALSE(edit.CheckFurnitureMap(std::nullopt).has_value());
}

TEST_F(FurnitureEditTest, LayoutsCompareEntryByEntryInOrder) {
  Put(table, {0, 0, 0}, 0, 1);
  Put(table, {1, 0, 0}, 0, 2);
  const FurnitureMap now = edit.MakeFurnitureMap();
  const FurnitureMap swapped{now[1], now[0]};
  const FurnitureMap shorter{now[0]};
  FurnitureMap longer = now;
  longer.push_back(now[0]);
  FurnitureMap switched = now;
  switched[1].effectFlag = true;
  for (const FurnitureMap& other : {swapped, shorter, longer, switched}) {
    const auto changed = edit.CheckFurnitureMap(other);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(*changed, now);
  }
  EXPECT_FALSE(edit.CheckFurnitureMap(now).has_value());
}

TEST_F(FurnitureEditTest, ADecidedPieceTakesTheNextNumberGoesFirstAndIsSentAtOnce) {
  Put(lamp, {0, 3, 0}, 0, 5);
  state.furniturePlace = 7;
  state.isMove = EditMove::kMove;
  Pick(lamp, 2);
  edit.NewFurniture();
  ASSERT_NE(room.furnitureMove, nullptr);
  FurnitureCtrl& added = *room.furnitureMove;
  EXPECT_EQ(added.no, 0);
  EXPECT_FALSE(screen.ok);
  EXPECT_FALSE(screen.view);  // a ceiling light has no view button
  EXPECT_EQ(state.camEditNo, kCeilingView);
  // The old light stays until the new one is decided.
  EXPECT_EQ(room.furnitureList.front()->no, 5);
  edit.DecideFurniture();
  EXPECT_EQ(added.no, 8);
  EXPECT_EQ(state.furniturePlace, 8);
  EXPECT_EQ(room.furnitureList.front().Get(), &added);
  EXPECT_EQ(room.furnitureList.back()->no, -1);
  EXPECT_EQ(room.furnitureMove, nullptr);
  EXPECT_TRUE(screen.ok);
  EXPECT_EQ(screen.played, (std::vector{Transition::Furniture2Placement, Transition::Placement2Edit}));
  Settle();
  EXPECT_EQ(Numbers(LastSent()), std::vector{8});
  EXPECT_EQ(state.furnitureMapSave, edit.MakeFurnitureMap());
}

TEST_F(FurnitureEditTest, CancellingANewPieceKeepsTheOldOneAndSendsNothing) {
  Put(lamp, {0, 3, 0}, 0, 1);
  Pick(lamp, 2);
  edit.NewFurniture();
  edit.CancelFurniture();
  EXPECT_EQ(room.furnitureList.front()->no, 1);
  EXPECT_EQ(room.furnitureList.back()->no, -1);
  EXPECT_EQ(screen.played.back(), Transition::Placement2Furniture);
  Settle();
  EXPECT_TRUE(server.Requests<MasterRoomSetFurnitureCmd>().empty());
}

// A placed piece taken up, carried to a spot that is refused and then cancelled stands where it stood, and the move
// ends: the piece is no longer in hand, 決定 and the view button show again, and nothing is sent.
TEST_F(FurnitureEditTest, CancellingTheMoveOfAPlacedPieceEndsTheMoveWhereItStood) {
  FurnitureCtrl& placed = Put(table, {1, 0, 1}, 0, 1);
  state.isMove = EditMove::kMove;
  room.furnitureMove = &placed;
  edit.TakeUp();
  placed.obj->SetPosition({2, 0, 2});
  screen.SetBtnOk(false, false);  // as a refused spot leaves the buttons
  edit.CancelFurniture();
  EXPECT_EQ(room.furnitureMove, nullptr);
  EXPECT_TRUE(screen.ok);
  EXPECT_TRUE(screen.view);
  EXPECT_FLOAT_EQ(placed.obj->Position().x, 1);
  EXPECT_FLOAT_EQ(placed.obj->Position().z, 1);
  EXPECT_EQ(placed.no, 1);
  EXPECT_EQ(screen.played.back(), Transition::Placement2Edit);
  Settle();
  EXPECT_TRUE(server.Requests<MasterRoomSetFurnitureCmd>().empty());
}

TEST_F(FurnitureEditTest, NoNewPieceOnceEveryOwnedOneStandsOrWithoutAChoice) {
  Put(table, {0, 0, 0}, 0, 1);
  Pick(table, 1);
  edit.NewFurniture();
  EXPECT_EQ(room.furnitureMove, nullptr);
  edit.furnitureSel = 1;
  table->num = 2;
  edit.NewFurniture();
  EXPECT_EQ(room.furnitureMove, nullptr);
  edit.furnitureSel = 0;
  edit.NewFurniture();
  ASSERT_NE(room.furnitureMove, nullptr);
  // A floor piece starts at the origin and leaves the ceiling view.
  EXPECT_EQ(room.furnitureMove->obj->Position(), Vec3(0));
  EXPECT_TRUE(screen.rotate);
}

TEST_F(FurnitureEditTest, PuttingATableAwayTakesWhatStandsOnItAndRecountsTheNumbers) {
  FurnitureCtrl& low = Put(table, {-1, 0, -1}, 0, 2);
  FurnitureCtrl& high = Put(table, {1, 0, 1}, 0, 9);
  FurnitureCtrl& item = Put(cup, {1, 0.7F, 1}, 0, 4);
  item.depend = AddSlot(high, {0, 0.7F, 0}, Vec3(0.5F));
  state.furniturePlace = 9;
  state.isMove = EditMove::kMove;
  Move(high, {1.5F, 0, 1});
  edit.TidFurniture();
  EXPECT_EQ(high.no, -1);
  EXPECT_EQ(item.no, -1);
  EXPECT_EQ(low.no, 2);
  EXPECT_EQ(state.furniturePlace, 2);
  Settle();
  EXPECT_EQ(Numbers(LastSent()), std::vector{2});
  // Outside the move states the button does nothing.
  state.isMove = EditMove::kNone;
  room.furnitureMove = &low;
  edit.TidFurniture();
  EXPECT_EQ(low.no, 2);
}

TEST_F(FurnitureEditTest, PuttingAKindAwayTakesEveryPieceOfItAndWhatRestsOnThem) {
  FurnitureCtrl& a = Put(table, {-1, 0, -1}, 0, 3);
  FurnitureCtrl& item = Put(cup, {-1, 0.7F, -1}, 0, 6);
  item.depend = AddSlot(a, {0, 0.7F, 0}, Vec3(0.5F));
  Put(cup, {1, 0, 1}, 0, 5);
  Put(table, {1, 0, -1}, 0, 1);
  edit.TidKind(*table);
  Settle();
  EXPECT_EQ(Numbers(LastSent()), std::vector{5});
  EXPECT_EQ(state.furniturePlace, 5);
}

TEST_F(FurnitureEditTest, TheResetAsksThenSendsAnEmptyRoomWithItsMusic) {
  Put(table, {0, 0, 0}, 0, 1);
  state.playBgm = 700002;
  state.furnitureMapEdit = edit.MakeFurnitureMap();
  flows.Run(edit.ResetFurniture());
  Choose("ButtonL");  // 否
  Settle();
  EXPECT_EQ(room.furnitureList.size(), 1U);
  EXPECT_TRUE(server.Requests<MasterRoomSetFurnitureCmd>().empty());
  flows.Run(edit.ResetFurniture());
  Choose("ButtonR");  // 是
  Settle();
  EXPECT_TRUE(room.furnitureList.empty());
  EXPECT_EQ(Numbers(LastSent()), std::vector{0});
  EXPECT_TRUE(screen.enabled.at("btnCancelEdit"));
  EXPECT_FALSE(screen.enabled.at("btnReset"));
}

TEST_F(FurnitureEditTest, TheCancelEditSendsTheLayoutOfTheEntryAndBuildsTheRoomAgain) {
  Put(table, {0, 0, 0}, 0, 1);
  edit.OnEditEntered();
  EXPECT_FALSE(screen.enabled.at("btnCancelEdit"));
  Put(table, {1, 0, 0}, 0, 2);
  edit.EnableEditButtons();
  EXPECT_TRUE(screen.enabled.at("btnCancelEdit"));
  // The room is built again from the layout that the server has taken by then.
  screen.onRebuilt = [] { EXPECT_EQ(DataManager::DmTreeHouse().FurnitureMappingList.size(), 1U); };
  flows.Run(edit.CancelFurnitureEdit());
  Choose("ButtonR");
  Settle();
  EXPECT_EQ(screen.rebuilt, 1);
  EXPECT_EQ(Numbers(LastSent()), std::vector{1});
  EXPECT_FALSE(screen.enabled.at("btnCancelEdit"));
}

TEST_F(FurnitureEditTest, ACurtainGoesToTheFreeRailThatFacesTheViewBest) {
  const auto rail = [](const char* name, float yaw) -> Ref<Node> {
    Node& node = Node::Create(name);
    node.SetEuler({0, yaw, 0});
    node.SetPosition({0, 2, 0});
    return node;
  };
  room.curtainBoard = {rail("pos_curtain_a", 90), rail("pos_curtain_b", 270), rail("pos_curtain_c", 100)};
  Node& view2 = Node::Create("cam_pos_edit_c");
  view2.SetLocalScale({0, 95, 50});
  state.camEdit.assign(6, CamDat{});
  state.camEdit[2].bas = view2;
  state.camEditNo = 0;
  const Shared<FurnitureData> curtain =
      Kind(Category::CURTAIN, {4, 6, 0}, {1, 1.5F, 0}, "st_room_600005_a_mdl", 600005);
  Pick(curtain, 3);
  // a and c lie 5 degrees off: the first of equal differences wins.
  edit.NewFurniture();
  ASSERT_NE(room.furnitureMove, nullptr);
  EXPECT_EQ(room.moveCurtain, room.curtainBoard[0]);
  EXPECT_EQ(state.camEditNo, 2);
  room.furnitureMove->board = room.moveCurtain;
  edit.DecideFurniture();
  edit.NewFurniture();
  EXPECT_EQ(room.moveCurtain, room.curtainBoard[2]);
  room.furnitureMove->board = room.moveCurtain;
  edit.DecideFurniture();
  // Only the far rail is left: more than 80 degrees off, the view turns to the other wall.
  edit.NewFurniture();
  EXPECT_EQ(room.moveCurtain, room.curtainBoard[1]);
  EXPECT_EQ(state.camEditNo, 4);
}

}  // namespace
}  // namespace treehouse
