/*
 * Drives the sort and filter buttons of an accessory list by taps, as a player would, and checks
 * the list that comes out. The fixture fills the master tables and three owned accessories, and
 * Make puts a controller on the bar prefab. A tap on the bar opens a window, which the test
 * fetches from CanvasManager and ends with ButtonR or BtnClose. The result shows in the
 * controller's list, in the bar's own nodes and in the count of changes.
 */
#include <gmock/gmock.h>

#include "data/accessory/data_manager_accessory.h"
#include "data/mst/mst_accessory.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "tests/support/ui/shell_test.h"
#include "ui/sort/accessory_sort_windows.h"
#include "ui/sort/sort_filter_btns_all_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;
using testing::ElementsAre;
using Toggle = CguiToggleButtonCtrl;

class AccessoryBar : public ShellTest {
 protected:
  AccessoryBar() {
    Node::Create("SortFilter").Add<SortFilterManager>();
    AddRows<MstAccessoryRarityData>({{2, "", 20, 100}, {3, "", 30, 200}});
    AddRows<MstAccessoryData>({{.id = 110001, .rarity = 2, .dispType = 2}, {.id = 110002, .rarity = 3, .dispType = 1}});
    BuildTables();
    // The owned entries name master rows by id, so the tables are built first. 11 and 13 share row
    // 110001 with rarity 2, while 12 has row 110002 with rarity 3. With the falling values 9, 5
    // and 3 beside that tie, the two sort keys used here give different orders.
    DataManager::DmChAccessory().UpdateUserDataByServer({{11, 110001, 9}, {12, 110002, 5}, {13, 110001, 3}});
    Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    bar = Resources::Instantiate("SelCmn/GUI/Prefab/SortFilterBtnsAll", panel);
  }
  std::unique_ptr<SortFilterBtnsAllCtrl> Make(RegisterType type) {
    return std::make_unique<SortFilterBtnsAllCtrl>(type, *bar, Callback<>{&listener, [this] { ++changes; }});
  }
  std::vector<std::int64_t> Listed(const SortFilterBtnsAllCtrl& ctrl) const {
    return Select(ctrl.GetSortFilteredAccessoryList(), &OwnedAccessory::UniqId);
  }
  // ASSERT_TRUE needs a function that returns void, and its failure ends this helper, not the test
  // that called it.
  void Press(std::string_view path, const CguiOpenWindowCtrl& window) {
    ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }));
    Tap(window.GetNode().At("Base/Window"_path).At(EnginePath(path)));
  }
  const std::string& SortLabel() const { return bar->At<ui::Label>("Btn_Sort/BaseImage/Txt_btn"_path).Text(); }

  Ref<Node> bar;
  Tracked listener;
  int changes = 0;
};

TEST_F(AccessoryBar, TheSortWindowOffersTenKeysAndReportsOnlyAChange) {
  const auto ctrl = Make(RegisterType::ACCESSORY_ALL);
  EXPECT_THAT(Listed(*ctrl), ElementsAre(11, 12, 13));
  EXPECT_EQ(SortLabel(), "Ｌｖ排序");

  Tap(bar->At("Btn_Sort"_path));
  AccessorySortWindowCtrl& sort = CanvasManager::HdlAccessorySortWindow();
  const auto shown = Where(sort.Buttons(), [](const auto& key) { return key.baseObj->IsActive(); });
  ASSERT_EQ(shown.size(), 10);
  EXPECT_EQ(shown[0].Button->GetToggleIndex(), 1);
  // The same key again is no change, and the bar hears nothing.
  Press("ButtonR", sort.GetNode().Require<CguiOpenWindowCtrl>());
  // The extra frames give a late report time to arrive, so a zero means that none came.
  RunFrames(30);
  EXPECT_EQ(changes, 0);

  Tap(bar->At("Btn_Sort"_path));
  AccessorySortWindowCtrl& again = CanvasManager::HdlAccessorySortWindow();
  EXPECT_NE(&again, &sort) << "a new window for every opening";
  ASSERT_TRUE(RunUntil([&] { return again.GetNode().Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  Tap(*again.Buttons()[8].baseObj);  // ☆排序.
  Press("ButtonR", again.GetNode().Require<CguiOpenWindowCtrl>());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(SortLabel(), "☆排序");
  // 12 leads with rarity 3. 13 and 11 tie at rarity 2 and stand in the reverse of their order by
  // level.
  EXPECT_THAT(Listed(*ctrl), ElementsAre(12, 13, 11));

  Tap(bar->At("Btn_SortUpDown"_path));
  Tap(bar->At("Btn_SortUpDown"_path));
  // One change for the new key and one for each flip, although the two flips cancel out. All three
  // belong to one register type and so share one entry in the map.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(SortFilterManager::Instance()->LatestSortTypeDataMap->size(), 1);
  // A new bar of the same list starts from the pending setting.
  EXPECT_EQ(Make(RegisterType::ACCESSORY_ALL)->SortType(), SortType::RARITY);
}

TEST_F(AccessoryBar, TheFilterWindowStartsFromTheStoredChoice) {
  const auto ctrl = Make(RegisterType::ACCESSORY_SELL);
  EXPECT_TRUE(bar->At("Btn_FilterOnOff/BaseImage/Off"_path).IsActive());
  Tap(bar->At("Btn_FilterOnOff"_path));
  AccessoryFilterWindowCtrl& filter = CanvasManager::HdlAccessoryFilterWindow();
  // The sort window has its CguiOpenWindowCtrl on its own node, the filter window on a child,
  // hence the path.
  const CguiOpenWindowCtrl& modal = filter.GetNode().At<CguiOpenWindowCtrl>("Window_AccessoryFilter"_path);
  ASSERT_TRUE(RunUntil([&] { return modal.FinishedOpen(); }));
  Tap(filter.Toggles()[2]->GetNode());  // ☆３.
  Press("ButtonR", modal);
  EXPECT_TRUE(bar->At("Btn_FilterOnOff/BaseImage/On"_path).IsActive());
  EXPECT_THAT(Listed(*ctrl), ElementsAre(12));

  Tap(bar->At("Btn_FilterOnOff"_path));
  AccessoryFilterWindowCtrl& second = CanvasManager::HdlAccessoryFilterWindow();
  const CguiOpenWindowCtrl& secondModal = second.GetNode().At<CguiOpenWindowCtrl>("Window_AccessoryFilter"_path);
  ASSERT_TRUE(RunUntil([&] { return secondModal.FinishedOpen(); }));
  // The third of eight toggles is lit from the stored choice, not from the first window's nodes.
  EXPECT_THAT(Select(second.Toggles(), [](const auto& toggle) { return toggle->GetToggleIndex(); }),
              ElementsAre(0, 0, 1, 0, 0, 0, 0, 0));
  // Reset and cancel keep the filter; reset and 決定 clear it.
  Tap(secondModal.GetNode().At("Base/Window/Btn_reset"_path));
  Press("BtnClose", secondModal);
  EXPECT_THAT(Listed(*ctrl), ElementsAre(12));
  Tap(bar->At("Btn_FilterOnOff"_path));
  AccessoryFilterWindowCtrl& third = CanvasManager::HdlAccessoryFilterWindow();
  const CguiOpenWindowCtrl& thirdModal = third.GetNode().At<CguiOpenWindowCtrl>("Window_AccessoryFilter"_path);
  ASSERT_TRUE(RunUntil([&] { return thirdModal.FinishedOpen(); }));
  Tap(thirdModal.GetNode().At("Base/Window/Btn_reset"_path));
  Press("ButtonR", thirdModal);
  // With no filter left, all three are back in the order by level.
  EXPECT_THAT(Listed(*ctrl), ElementsAre(11, 12, 13));
  EXPECT_TRUE(bar->At("Btn_FilterOnOff/BaseImage/Off"_path).IsActive());
}

}  // namespace
