// The owned-item screen over a scripted world: the detail of the first common item, the sell button only for a
// common item that may be sold, and lists that follow stones bought while the screen is open.
#include <gmock/gmock.h>

#include "data/item/item_def.h"
#include "data/mst/mst_item.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "social/item_view/sel_item_view_ctrl.h"
#include "tests/support/ui/shell_test.h"

namespace {

constexpr int kAcorn = 14001;
constexpr int kSlip = 90001;

class ItemView : public ShellTest {
 protected:
  ItemView() {
    AddRows<MstItemCommon>(
        {{.id = ItemDef::ITEM_ID_STONE_FREE, .rarity = 4, .name = "閃亮亮", .stackMax = 99999999, .noSaleFlg = 1},
         {.id = kAcorn, .rarity = 1, .name = "橡果", .stackMax = 9999, .salePrice = 50},
         {.id = kSlip, .rarity = 2, .name = "紙籤", .stackMax = 9999}});
    BuildTables();
    Hold({{ItemDef::ITEM_ID_STONE_FREE, 100}, {kAcorn, 5}, {kSlip, 3}});
    Node& panel =
        Resources::Instantiate("SceneMenu/GUI/Prefab/GUI_ItemList",
                               SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen"));
    screen = panel.Add<SelItemViewCtrl>();
    screen->Init();
    screen->Setup();
    screen->InitializeItemInfo();
    RunFrames(30);
  }
  static void Hold(const std::vector<ItemInput>& items) {
    const auto record = [](const ItemInput& item) { return Protocol::Item{item.itemId, item.num}; };
    DataManager::UpdateUserAssetByAssets({.update_item_list = Select(items, record)});
  }
  Node& Cell(int row, int column) {
    return screen->GetNode()
        .At("All/WindowAll/Window_Common/ScrollView/Viewport/Content"_path)
        .At(EnginePath(std::to_string(row)))
        .At(EnginePath(std::to_string(column)));
  }
  bool SellShown() const { return screen->GetNode().At("All/Info/Button_sell"_path).IsActive(); }

  Ref<SelItemViewCtrl> screen;
};

TEST_F(ItemView, TheFirstCommonItemIsShownAndOnlyASellableOneOffersTheSale) {
  EXPECT_EQ(screen->CurrentItemId(), ItemDef::ITEM_ID_STONE_FREE);
  EXPECT_EQ(TextAt(screen->GetNode(), "All/Info/Set/Title"), "閃亮亮");
  const auto& common = screen->GetItemDataList(SelItemViewCtrl::DispType::Common);
  ASSERT_FALSE(common.empty());
  EXPECT_EQ(screen->GetItemDataList(SelItemViewCtrl::DispType::Growth).size(), 1U);
  Tap(Cell(0, 0));
  EXPECT_FALSE(SellShown());

  Tap(screen->GetNode().At("All/WindowAll/TabGroup/Tab02"_path));
  Tap(screen->GetNode().At("All/WindowAll/Window_Growth/ScrollView/Viewport/Content/0/0"_path));
  EXPECT_EQ(screen->CurrentItemId(), kAcorn);
  EXPECT_TRUE(SellShown());
}

TEST_F(ItemView, StonesBoughtWhileTheScreenIsOpenShowInTheListAtOnce) {
  EXPECT_EQ(TextAt(Cell(0, 0), "BaseImage/Num"), "100");
  Hold({{ItemDef::ITEM_ID_STONE_FREE, 160}});
  RunFrames(2);
  EXPECT_EQ(TextAt(Cell(0, 0), "BaseImage/Num"), "160");
  // Written as the header and the shop write them.
  Hold({{ItemDef::ITEM_ID_STONE_FREE, 1010000}});
  RunFrames(2);
  EXPECT_EQ(TextAt(Cell(0, 0), "BaseImage/Num"), "1,010,000");
}

}  // namespace
