// The shop scene played on its list and its way back, pressed as a player presses them: a shop opens from its button,
// back shows the list again, and from the list back leaves for the scene that the shop was entered for, or the home;
// the list scrolls only with more shops than it holds, and stands empty with every shop closed.
#include "shop/scene_shop.h"

#include <functional>

#include <gmock/gmock.h>

#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/time/time_manager.h"
#include "data/item/data_manager_item.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/mst/mst_shop.h"
#include "data/new_flg_category.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/shop/data_manager_shop.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "tests/shop/shop_world.h"
#include "tests/support/ui/count_edges.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"

namespace {

// 大Tamsel饅頭, of the general store.
constexpr int kBigBun = 13002;

class SceneShopTest : public ShopWorld {
 protected:
  void SetUp() override {
    ShopWorld::SetUp();
    SceneTable::Current().Add<SceneShop, SceneShopArgs>(SceneName::SceneShop);
    for (const SceneName other : {SceneName::SceneHome, SceneName::SceneMission}) {
      SceneTable::Current().Add<BaseScene>(other);
    }
  }
  // The shown label whose whole text is this, or none.
  static Ref<Node> Showing(std::string_view text) {
    for (const Ref<Node>& root : World::Current().Roots()) {
      for (const Ref<ui::Label>& label : root->GetAllInChildren<ui::Label>()) {
        if (label->GetNode().IsActiveInHierarchy() && label->Text() == text) return label->GetNode();
      }
    }
    return nullptr;
  }
  static SceneName Current() { return SceneManager::Instance()->CurrentSceneName(); }
  // Closes the sample's shops but those named, and enters the list.
  void OpenOnly(const std::function<bool(int)>& open) {
    std::vector<MstShopData> shops = Select(mst.GetMst<MstShopData>(), [](const auto& row) { return *row; });
    for (MstShopData& shop : shops) {
      if (!open(shop.shopId)) shop.endTime = shop.startTime;
    }
    mst.cacheMst(MstTable(std::move(shops)));
    DataManager::DmShop().InitializeMstData(mst);
    SceneManager::Instance()->SetNextScene(SceneName::SceneShop, MakeShared<SceneShopArgs>());
  }
  bool Arrived(SceneName scene) {
    return RunUntil([scene] { return !SceneManager::Instance()->IsSceneChange() && Current() == scene; });
  }
};

TEST_F(SceneShopTest, BackFromTheListLeavesForTheSceneNamedOrTheHome) {
  const struct {
    SceneName named;
    SceneName reached;
  } cases[] = {{SceneName::None, SceneName::SceneHome}, {SceneName::SceneMission, SceneName::SceneMission}};
  for (const auto& [named, reached] : cases) {
    SCOPED_TRACE(EnumName(named));
    auto args = MakeShared<SceneShopArgs>();
    args->resultNextSceneName = named;
    SceneManager::Instance()->SetNextScene(SceneName::SceneShop, args);
    ASSERT_TRUE(Arrived(SceneName::SceneShop));
    RunFrames(30);
    Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
    EXPECT_TRUE(Arrived(reached)) << EnumName(Current());
  }
}

// The list's button of a shop opens it on its goods; back, the list stands again, and back once more leaves.
TEST_F(SceneShopTest, AShopOpensFromTheListAndBackShowsTheListAgain) {
  const std::string bun = DataManager::DmItem().GetItemStaticBase(kBigBun)->GetName();
  SceneManager::Instance()->SetNextScene(SceneName::SceneShop, MakeShared<SceneShopArgs>());
  ASSERT_TRUE(Arrived(SceneName::SceneShop));
  RunFrames(30);
  const Ref<Node> store = Showing("錢錢雜貨店");
  ASSERT_TRUE(store) << "the general store on the list";
  EXPECT_FALSE(Showing(bun));
  Tap(*store);
  RunFrames(45);
  EXPECT_TRUE(Showing(bun)) << "its goods";
  Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
  RunFrames(45);
  EXPECT_EQ(Current(), SceneName::SceneShop);
  EXPECT_TRUE(Showing("錢錢雜貨店")) << "the list again";
  EXPECT_FALSE(Showing(bun));
  Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
  EXPECT_TRUE(Arrived(SceneName::SceneHome));
}

// The list shows four shops at once: its scroll bar shows only with more. The sample's general store, prize shop and
// stardust exchange stay open in the short list.
TEST_F(SceneShopTest, TheListsScrollBarShowsOnlyWithMoreShopsThanItHolds) {
  for (const bool all : {true, false}) {
    SCOPED_TRACE(all ? "every shop" : "three shops");
    OpenOnly([all](int shopId) { return all || shopId == 30 || shopId == 40 || shopId == 50; });
    ASSERT_TRUE(Arrived(SceneName::SceneShop));
    RunFrames(30);
    ASSERT_TRUE(Showing("錢錢雜貨店"));
    const Ref<Node> bar = SceneManager::Instance()
                              ->GetBaseCanvas(SceneManager::CanvasType::FRONT)
                              .FindDescendant("Scrollbar_Vertical"_path);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->IsActiveInHierarchy(), all);
    Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
    ASSERT_TRUE(Arrived(SceneName::SceneHome));
  }
}

// The general store's NEW mark on its button in the list: goods shown ahead of their release and open now mark it
// until she has seen them; hidden with each seen, shown from one unseen to all three, as the flags of the goods seen
// are read again.
TEST_F(SceneShopTest, TheStoresNewMarkShowsFromOneGoodsUnseenToAll) {
  const std::vector<int> shownAhead = {3002, 3003, 3004};
  // Shown ahead of its quest too, which she may have cleared: seen at every edge.
  constexpr int kBehindAQuest = 3023;
  std::vector<MstShopItemData> goods = Select(mst.GetMst<MstShopItemData>(), [](const auto& row) { return *row; });
  for (MstShopItemData& row : goods) {
    if (Contains(shownAhead, row.goodsId)) row.notOpenDispFlg = 1;
  }
  mst.cacheMst(MstTable(std::move(goods)));
  DataManager::DmShop().InitializeMstData(mst);
  ExpectMarkEdges(
      "the goods not seen", Count(shownAhead),
      [&](int unseen) {
        std::vector<Protocol::NewFlg> seen = {{kBehindAQuest, ToInt(NewFlgCategory::SHOP_GOODS), 1}};
        for (int at = unseen; at < Count(shownAhead); ++at)
          seen.push_back({shownAhead[at], ToInt(NewFlgCategory::SHOP_GOODS), 1});
        DataManager::DmShop().InsertNewList(seen);
        SceneManager::Instance()->SetNextScene(SceneName::SceneShop, MakeShared<SceneShopArgs>());
        ASSERT_TRUE(Arrived(SceneName::SceneShop));
        RunFrames(30);
      },
      [&] {
        const Ref<Node> name = Showing("錢錢雜貨店");
        const bool shown = name && name->Parent()->At("Cmn_Mark_New"_path).IsActiveInHierarchy();
        Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
        EXPECT_TRUE(Arrived(SceneName::SceneHome));
        return shown;
      });
}

// A shop's title and its time left show the colours of its kind: the festival stall the event's, the general store
// the plain ones.
TEST_F(SceneShopTest, TheTitleAndTheTimeLeftShowTheColoursOfTheShopsKind) {
  constexpr int kStore = 30;
  constexpr int kStall = 500;
  std::vector<MstShopData> shops = Select(mst.GetMst<MstShopData>(), [](const auto& row) { return *row; });
  for (MstShopData& shop : shops) {
    const bool open = shop.shopId == kStore || shop.shopId == kStall;
    shop.endTime = open ? PrjUtil::ConvertTicksToTime(TimeManager::Now().AddDays(3).ticks) : shop.startTime;
  }
  mst.cacheMst(MstTable(std::move(shops)));
  DataManager::DmShop().InitializeMstData(mst);
  const struct {
    const char* shop;
    const char* colour;
  } cases[] = {{"錢錢雜貨店", "NORMAL"}, {"祭典攤位", "EVENT"}};
  for (const auto& [shop, colour] : cases) {
    SCOPED_TRACE(shop);
    SceneManager::Instance()->SetNextScene(SceneName::SceneShop, MakeShared<SceneShopArgs>());
    ASSERT_TRUE(Arrived(SceneName::SceneShop));
    RunFrames(30);
    const Ref<Node> button = Showing(shop);
    ASSERT_TRUE(button);
    Tap(*button);
    RunFrames(45);
    const Ref<Node> title = Showing(shop);
    ASSERT_TRUE(title && title->Parent()->Name() == "Title");
    Node& left = title->Parent()->Parent()->At("Num_Txt"_path);
    ASSERT_TRUE(left.IsActiveInHierarchy());
    // The time left, and nothing before it.
    const auto open = DataManager::DmShop().GetShopDataList(true, true);
    const auto shown = std::ranges::find(open, std::string_view(shop), [](const auto& one) { return one->shopName; });
    ASSERT_NE(shown, open.end());
    EXPECT_EQ(left.Require<ui::Label>().Text(),
              TimeManager::MakeTimeResidueText(TimeManager::Now(), (*shown)->endTime, false, true));
    EXPECT_TRUE(left.Require<ui::Label>().Text().starts_with("還有2日23小時")) << left.Require<ui::Label>().Text();
    for (Node* text : {title.Get(), &left}) {
      EXPECT_EQ(text->Require<ui::Label>().GetColor(), text->Require<CguiColorCtrl>().GetGameObjectById(colour))
          << text->Name();
    }
    Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
    RunFrames(45);
    Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
    ASSERT_TRUE(Arrived(SceneName::SceneHome));
  }
}

// The monthly pass's button tells of a pass in force, as soon as there is one, and goes quiet when it ends.
TEST_F(SceneShopTest, ThePassButtonTellsOfAPassInForceAtOnce) {
  constexpr int kPassShop = 6;
  UserPackData& held = DataManager::DmMonthlyPack().nowPackData;
  held = {};
  OpenOnly([](int shopId) { return shopId == kPassShop || shopId == 30; });
  ASSERT_TRUE(Arrived(SceneName::SceneShop));
  RunFrames(30);
  const Ref<Node> pass = Showing("月間通行證");
  ASSERT_TRUE(pass);
  const Node& mark = pass->Parent()->At("Mark_Passport_Buy"_path);
  EXPECT_FALSE(mark.IsActiveInHierarchy());
  held = {.PackId = 1, .EndDatetime = TimeManager::Now().AddDays(30)};
  RunFrames(2);
  EXPECT_TRUE(mark.IsActiveInHierarchy()) << "a pass bought from the list shows there without leaving";
  EXPECT_FALSE(Showing("錢錢雜貨店")->Parent()->At("Mark_Passport_Buy"_path).IsActiveInHierarchy());
  held = {};
  RunFrames(2);
  EXPECT_FALSE(mark.IsActiveInHierarchy());
}

// With every shop closed the list stands empty, and back leaves it.
TEST_F(SceneShopTest, WithEveryShopClosedTheListStandsEmpty) {
  OpenOnly([](int) { return false; });
  ASSERT_TRUE(Arrived(SceneName::SceneShop));
  RunFrames(30);
  EXPECT_FALSE(Showing("錢錢雜貨店"));
  Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
  EXPECT_TRUE(Arrived(SceneName::SceneHome));
}

}  // namespace
