// The owned-item screen over a scripted world: the detail of the first common item, the sell button only for a
// common item that may be sold, and lists that follow stones bought while the screen is open.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/item/item_def.h"
#include "data/mst/mst_item.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "social/item_view/sel_item_view_ctrl.h"
#include "tests/support/ui/shell_test.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

constexpr int kAcorn = 14001;
constexpr int kSlip = 90001;
// The growth items of the table: the acorn and the seeds after it, more rows than the list shows at once.
constexpr int kMostGrowth = 30;

class ItemView : public ShellTest {
 protected:
  ItemView() {
    AddRows<MstItemCommon>(
        {{.id = ItemDef::ITEM_ID_STONE_FREE, .rarity = 4, .name = "閃亮亮", .stackMax = 99999999, .noSaleFlg = 1},
         {.id = kAcorn, .rarity = 1, .name = "橡果", .stackMax = 9999, .salePrice = 50},
         {.id = kSlip, .rarity = 2, .name = "紙籤", .stackMax = 9999}});
    for (int k = 1; k < kMostGrowth; ++k) {
      AddRows<MstItemCommon>({{.id = kAcorn + k, .rarity = 1, .name = fmt::format("種子{}", k), .stackMax = 9999}});
    }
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
  // The titles and amounts of the cells of a tab that show, whichever rows the list made.
  std::vector<std::pair<std::string, std::string>> ShownCells(std::string_view page) const {
    std::vector<std::pair<std::string, std::string>> cells;
    Node& content = screen->GetNode().At(EnginePath(fmt::format("All/WindowAll/{}/ScrollView/Viewport/Content", page)));
    for (const Ref<CguiTextCtrl>& title : content.GetAllInChildren<CguiTextCtrl>()) {
      if (title->GetNode().Name() != "Title" || !title->GetNode().IsActiveInHierarchy()) continue;
      cells.emplace_back(title->Text(), TextAt(*title->GetNode().RawParent(), "Num"));
    }
    return cells;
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

// A tab at each edge of its rows: none tells so, one item, a full row, a row and one, a short last row, and more rows
// than fit, each cell showing its own item and amount once and the list opening at its top.
TEST_F(ItemView, ATabShowsEachItemOnceThreeARowAndTellsWhenItHasNone) {
  for (const int held : {0, 1, 3, 4, 7, kMostGrowth}) {
    SCOPED_TRACE(fmt::format("{} growth items", held));
    std::vector<ItemInput> items;
    std::vector<std::pair<std::string, std::string>> expected;
    for (int k = 0; k < kMostGrowth; ++k) {
      items.push_back({kAcorn + k, k < held ? k + 1 : 0});
      if (k < held) expected.emplace_back(k == 0 ? "橡果" : fmt::format("種子{}", k), std::to_string(k + 1));
    }
    Hold(items);
    screen->Setup();
    RunFrames(30);
    Tap(screen->GetNode().At("All/WindowAll/TabGroup/Tab02"_path));
    RunFrames(2);
    EXPECT_EQ(screen->GetNode().At("All/Info/Txt_NoItem"_path).IsActive(), held == 0);
    auto& list = screen->GetNode().At<ORVFW::uGUI::ReuseScroll>("All/WindowAll/Window_Growth/ScrollView"_path);
    EXPECT_EQ(list.ItemNum(), (held + 2) / 3);
    EXPECT_FLOAT_EQ(list.AnchoredPosition(), 0) << "the list opens at its top";
    if (held <= 7) {
      EXPECT_THAT(ShownCells("Window_Growth"), testing::UnorderedElementsAreArray(expected));
    } else {
      const auto shown = ShownCells("Window_Growth");
      EXPECT_THAT(shown, testing::Contains(expected.front()));
      EXPECT_THAT(shown, testing::IsSubsetOf(expected));
    }
  }
}

}  // namespace
