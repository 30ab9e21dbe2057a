// The tree house's counts at their edges, none, one and the most: the charge window's badge of the units chosen of a
// fuel, counted up by taps to what the player owns.
#include "tests/support/ui/count_edges.h"

#include <optional>

#include "data/home/data_manager_home.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_tree_house.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/shell_test.h"
#include "tests/treehouse/test_flows.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/windows/machine/charge_window.h"
#include "treehouse/windows/social/received_stamps_window.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using namespace treehouse;

constexpr int kHay = 30791;
constexpr int kOwned = 12;

// Steps the parts' flows and frames, as the scene's frame does.
class Stepper : public Component {
 public:
  void Update() override { step(); }
  std::function<void()> step;
};

// A machine that makes batteries, fed with hay, of which the player owns twelve.
class TreeHouseCountEdgesTest : public ShellTest {
 protected:
  TreeHouseCountEdgesTest() {
    AddRows<MstItemCommon>({{.id = 30790, .name = "螢火電池"}, {.id = kHay, .name = "螢火乾草"}});
    AddRows<MstMasterRoomMachineData>(
        {{.id = 1, .getItemTime = 480, .getItemId = 30790, .getItemNum = 1, .stackMax = 3}});
    AddRows<MstMasterRoomFuelData>({{kHay, 5}});
    BuildTables();
    DataManager::UpdateUserAssetByAssets({.update_item_list = {{{kHay, kOwned}}}});
    DataManager::DmHome().SetHomeCheckResultByDebug(MakeShared<HomeCheckResult>());
    server.Answer<MasterRoomGetDataCmd>({.master_room_machine_nextsecond = 600});
    DataManager::DmTreeHouse().RequestGetTreeHouseBase(true);
    EXPECT_TRUE(Answered());
    // Made once the tables are, as the scene makes them.
    screens.emplace(state);
    stamps.emplace(state, *screens);
    charge.emplace(state, *screens, *stamps);
    frame.emplace(std::initializer_list<ScenePart*>{&flows, &*screens, &*charge});
    state.modes.Reset();
    charge->OnEnableScene();
    Node::Create("Frame").Add<Stepper>().step = [this] { frame->Update(); };
    RunFrames();
  }

  Node& Window() const { return screens->WindowPanel().At("Window_Charge"_path); }

  TreeHouseState state;
  std::optional<TreeHouseScreens> screens;
  std::optional<ReceivedStampsWindow> stamps;
  std::optional<ChargeWindow> charge;
  TestFlows flows{state};
  std::optional<ScenePartList> frame;
};

// Each tap on the fuel chooses one unit more, and a tap beyond what she owns none.
TEST_F(TreeHouseCountEdgesTest, TheChargeWindowsFuelCountShowsNoneOneAndWhatSheOwns) {
  flows.Run(charge->ChargeOpen());
  ASSERT_TRUE(RunUntil([&] { return Window().Require<CguiOpenWindowCtrl>().FinishedOpen() && state.IsIdle(); }));
  Node& hay = Window().At(EnginePath(fmt::format("Base/Window/{}", kHay)));
  ExpectCountEdges(
      "the hay chosen", kOwned,
      [&](int count) {
        for (int tap = charge->ChosenCount(kHay); tap < count; ++tap) Tap(hay, 2);
        if (count == kOwned) Tap(hay, 2);
        ASSERT_EQ(charge->ChosenCount(kHay), count);
      },
      [&] { return BadgeAt(hay.At("ItemIconSet/Count"_path), hay.At<ui::Label>("ItemIconSet/Count/Num_Count"_path)); });
}

}  // namespace
