// The window that greets the player with the stamps received and the batteries made while away.
#include "core/scene/scene_manager.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_tree_house.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/rich_text.h"
#include "tests/support/ui/shell_test.h"
#include "tests/treehouse/test_flows.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/windows/social/received_stamps_window.h"

namespace {

using namespace treehouse;

// The item row, the machine row and the holdings all use this one id, so what the machine makes
// and what the player holds are the same item.
constexpr int kBattery = 30790;

// Each test sets the stamp log with Receive and the holding with Hold, runs the window's sequence
// with Start, reads the texts and rows, and ends through one of the buttons with Close.
class ReceivedStamps : public ShellTest {
 protected:
  ReceivedStamps() {
    AddRows<MstItemCommon>({{.id = kBattery, .name = "電池", .stackMax = 99}});
    AddRows<MstMasterRoomMachineData>(
        {{.id = 1, .getItemTime = 3600, .getItemId = kBattery, .getItemNum = 1, .stackMax = 5}});
    BuildTables();
    state.modes.Reset();
  }
  // So many stamps received, of which the log lists `listed`.
  static void Receive(std::int64_t count, int listed) {
    std::vector<Protocol::MasterRoomReceiveStamplog> logs;
    // Ids run from 1 to 8 and begin again, so i = 7 gives 8 and i = 8 gives 1; none is below 1,
    // which is how a battery row differs. The name carries tags on purpose, to show whether a
    // typed name is taken as markup.
    for (int i = 0; i < listed; ++i)
      logs.push_back({.stamp_id = i % 8 + 1, .user_name = "<b>訪客</b>", .follow_status = 4, .stamp_point = 2});
    // The count is passed apart from the log, so the total may exceed what is listed, as with 30
    // received and 20 listed.
    DataManager::DmTreeHouse().ReceiveStampLog = MakeShared<TreeHouseReceiveStampLog>(count, logs);
  }
  static void Hold(int count) { DataManager::DmItem().InsertUpdateUserMap(kBattery, count); }

  // Runs the window's sequence until it has opened, or ended without a window.
  void Start(bool stamp) {
    // The sequence only advances while the frame is updated. Waiting for idle as well as for the
    // opened window lets a sequence with nothing to show end the wait too. The assertion leaves
    // only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    flows.Run(stamps.GetStamp(stamp));
    ASSERT_TRUE(RunUntil([this] {
      frame.Update();
      return state.IsIdle() || Window().FinishedOpen();
    }));
  }
  CguiOpenWindowCtrl& Window() { return screens.WindowPanel().At<CguiOpenWindowCtrl>("Window_GetStamp"_path); }
  Node& Content() { return screens.WindowPanel().At("Window_GetStamp/Base/Window"_path); }
  bool Close(std::string_view button) {
    Tap(Content().At(EnginePath(button)));
    return RunUntil([this] {
      frame.Update();
      return state.IsIdle();
    });
  }

  // Declared first because the screens, the window and the flows are built on it, and members are
  // built in the order of declaration.
  TreeHouseState state;
  TreeHouseScreens screens{state};
  ReceivedStampsWindow stamps{state, screens};
  TestFlows flows{state};
  // The screens' step and the flows, as the scene's frame runs them.
  ScenePartList frame{&screens, &flows};
};

TEST_F(ReceivedStamps, TheLogListsTheLatestAndCountsThemAll) {
  Receive(30, 20);
  // The remembered holding equals the current one, so there is no gain and the text names stamps
  // alone.
  state.batteryInfo = DataManager::DmItem().GetUserItemData(kBattery);
  ASSERT_NO_FATAL_FAILURE(Start(true));
  ASSERT_TRUE(Window().FinishedOpen());
  EXPECT_EQ(TextAt(Content(), "Txt"), "已獲得貼圖30個");
  EXPECT_EQ(TextAt(Content(), "Txt02"), "※只顯示最新的20件");
  ASSERT_EQ(stamps.Rows().size(), 20U);
  EXPECT_GE(stamps.Rows().front().stampId, 1);
  // One button, and the sender's name as typed.
  EXPECT_FALSE(Content().At("ButtonR"_path).IsActive());
  Node& row = Content().At("List/ScrollView/Viewport/Content/0"_path);
  // Stripping removes the label's own markup, yet the sender's tags remain, so they are held as
  // plain characters.
  EXPECT_EQ(ui::StripMarkup(TextAt(row, "BaseImage/Txt_PresentUser")), "由＜<b>訪客</b>＞\n發送的貼圖");
  EXPECT_EQ(TextAt(row, "StampPt/Pt"), "2");
  EXPECT_TRUE(row.At("StampPt/Mark_Friend"_path).IsActive());
  ASSERT_TRUE(Close("ButtonC"));
  EXPECT_NE(SceneManager::Instance()->RequestNextScene(), SceneName::SceneQuest);
}

TEST_F(ReceivedStamps, BatteriesComeFirstAndLeadToTheirQuests) {
  Receive(3, 3);
  Hold(2);
  state.batteryInfo = DataManager::DmItem().GetUserItemData(kBattery);
  // Raised after the holding of 2 was remembered, so the gain is 4 - 2 = 2.
  Hold(4);
  ASSERT_NO_FATAL_FAILURE(Start(true));
  EXPECT_EQ(TextAt(Content(), "Txt"), "已獲得貼圖3個と電池");
  EXPECT_EQ(TextAt(Content(), "Txt02"), "");
  // Three stamps and one row for the batteries.
  ASSERT_EQ(stamps.Rows().size(), 4U);
  EXPECT_LT(stamps.Rows().front().stampId, 1);
  // In the battery row this field carries the gain of 2, while the label below shows the whole
  // holding of 4.
  EXPECT_EQ(stamps.Rows().front().userRank, 2);
  Node& battery = Content().At("List/ScrollView/Viewport/Content/0"_path);
  EXPECT_TRUE(battery.At("BaseImage/Icon_Item"_path).IsActive());
  EXPECT_FALSE(battery.At("StampPt"_path).IsActive());
  EXPECT_EQ(TextAt(battery, "BaseImage/Num_Own"), "（持有數量\u30004）");
  // The same gain is not told twice.
  EXPECT_EQ(state.batteryInfo->num, 4);
  ASSERT_TRUE(Close("ButtonR"));
  EXPECT_EQ(SceneManager::Instance()->RequestNextScene(), SceneName::SceneQuest);
}

TEST_F(ReceivedStamps, NothingToTellOpensNothingAndClearsTheBadge) {
  auto check = MakeShared<HomeCheckResult>();
  check->treeHouseBadgeFlag = true;
  DataManager::DmHome().SetHomeCheckResultByDebug(check);
  // Four stamps are counted but none is listed, and with no battery gain there is no row to show.
  Receive(4, 0);
  state.batteryInfo = DataManager::DmItem().GetUserItemData(kBattery);
  ASSERT_NO_FATAL_FAILURE(Start(true));
  EXPECT_TRUE(state.IsIdle());
  EXPECT_TRUE(Window().IsIdle());
  // The badge goes although no window opened, and the change is seen through the pointer the test
  // kept.
  EXPECT_FALSE(check->treeHouseBadgeFlag);
  // Batteries alone, as the charge machine asks: no badge is touched.
  check->treeHouseBadgeFlag = true;
  Hold(1);
  ASSERT_NO_FATAL_FAILURE(Start(false));
  EXPECT_EQ(TextAt(Content(), "Txt"), "已獲得電池");
  EXPECT_TRUE(Content().At("ButtonR"_path).IsActive());
  ASSERT_TRUE(Close("ButtonL"));
  EXPECT_TRUE(check->treeHouseBadgeFlag);
}

}  // namespace
