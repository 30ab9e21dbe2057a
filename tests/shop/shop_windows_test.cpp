// The shop screen and the paid-currency window against the sandbox, as a player taps them: a refused exchange tells
// of no exchange, and a purchase that the store fails is told as cancelled and grants nothing.
#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/mst/mst_shop.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/purchase/store_manager.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/shop/data_manager_shop.h"
#include "engine/platform/services/store.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "shop/purchase/sel_monthly_pack_after_window_ctrl.h"
#include "shop/purchase/sel_monthly_pack_window_ctrl.h"
#include "shop/purchase/sel_purchase_stone_window_ctrl.h"
#include "shop/scene_shop.h"
#include "shop/sel_shop_ctrl.h"
#include "shop/shop_texts.h"
#include "tests/shop/shop_world.h"
#include "ui/effects/text_effects.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/item_windows/item_preset_window_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

constexpr int kGeneralStore = 30;
// 大Tamsel饅頭, for coins, ten a day.
constexpr int kBigBun = 13002;
constexpr int kCoin = 30101;
// 啟程背包, a set for coins, one only.
constexpr int kTravelBag = 200001;
// 一把閃亮亮: stones alone.
constexpr int kHandfulOfStones = 1;
// 每日閃亮亮禮包: one a day.
constexpr int kDailyPack = 4;

class ShopWindows : public ShopWorld {
 protected:
  // The shown label that holds the text under the node, or none.
  static Ref<Node> Shown(Node& under, std::string_view text) {
    for (const Ref<ui::Label>& label : under.GetAllInChildren<ui::Label>()) {
      if (label->GetNode().IsActiveInHierarchy() && label->Text().find(text) != std::string::npos) {
        return label->GetNode();
      }
    }
    return nullptr;
  }
  static bool ShownAnywhere(std::string_view text) {
    const std::vector<Ref<Node>> roots = World::Current().Roots();
    return std::ranges::any_of(roots, [text](const Ref<Node>& root) { return static_cast<bool>(Shown(*root, text)); });
  }
  // The end window of an exchange while it shows, or none.
  static Ref<CguiOpenWindowCtrl> EndWindow() {
    const std::vector<Ref<CguiOpenWindowCtrl>> windows =
        CanvasManager::SystemMiddleArea().GetAllInChildren<CguiOpenWindowCtrl>();
    const Ref<CguiOpenWindowCtrl>* found = FindWhere(windows, [](const Ref<CguiOpenWindowCtrl>& window) {
      return window->GetNode().IsActiveInHierarchy() && window->m_MassageText &&
             window->m_MassageText->Text() == "已兌換。";
    });
    return found ? *found : nullptr;
  }
  // The shown label whose whole text is this, or none.
  static Ref<Node> Showing(std::string_view text) {
    for (const Ref<Node>& top : World::Current().Roots()) {
      for (const Ref<ui::Label>& label : top->GetAllInChildren<ui::Label>()) {
        if (label->GetNode().IsActiveInHierarchy() && label->Text() == text) return label->GetNode();
      }
    }
    return nullptr;
  }
  // The screen entered on a goods of a shop: its confirmation opens.
  SelShopCtrl& OpenConfirmation(int shopId, int itemId) {
    SelShopCtrl& screen =
        SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelShopCtrl>();
    screen.Init();
    auto args = MakeShared<SceneShopArgs>();
    args->shopId = shopId;
    args->shopItem = itemId;
    screen.Setup(args);
    EXPECT_TRUE(RunUntil([&] { return screen.currentStatus == SelShopCtrl::State::SHOP_BUY_CHECK; }));
    RunFrames(30);
    return screen;
  }
  // The shop's scene entered through the scene manager, as the game enters it, on a goods of a shop: the
  // confirmation opens. The screen is the scene's, which a refusal's window enters anew.
  SelShopCtrl& EnterOnConfirmation(int shopId, int itemId) {
    SceneTable::Current().Add<SceneShop, SceneShopArgs>(SceneName::SceneShop);
    auto args = MakeShared<SceneShopArgs>();
    args->shopId = shopId;
    args->shopItem = itemId;
    SceneManager::Instance()->SetNextScene(SceneName::SceneShop, args);
    EXPECT_TRUE(
        RunUntil([] { return EnteredShop() && EnteredShop()->currentStatus == SelShopCtrl::State::SHOP_BUY_CHECK; }));
    RunFrames(30);
    return *EnteredShop();
  }
  // The controller of the shop's scene once that is the current one, its change over.
  static Ref<SelShopCtrl> EnteredShop() {
    SceneManager& scenes = *SceneManager::Instance();
    if (scenes.IsSceneChange() || scenes.CurrentSceneName() != SceneName::SceneShop) return nullptr;
    const Ref<Node> panel = scenes.GetBaseCanvas(SceneManager::CanvasType::FRONT).FindDescendant("SceneShop"_path);
    return panel ? panel->Get<SelShopCtrl>() : nullptr;
  }
  // The names on the goods' cells as they stand, row after row and from the left.
  static std::vector<std::string> ShownGoods(SelShopCtrl& screen) {
    const ReuseScroll& list =
        screen.guiData->Windows.at(screen.currentShopWindowFlip).ScrollView->Require<ReuseScroll>();
    std::vector<std::pair<std::pair<int, float>, std::string>> cells;
    for (const Ref<ui::Label>& label : list.GetNode().GetAllInChildren<ui::Label>()) {
      Node& node = label->GetNode();
      if (node.Name() != "Txt_BuyInfo01" || !node.IsActiveInHierarchy()) continue;
      const std::optional<int> row = list.IndexOf(node);
      if (row) cells.push_back({{*row, ui::ScreenRect(node).Center().x}, label->Text()});
    }
    std::ranges::sort(cells);
    return Select(cells, [](const auto& cell) { return cell.second; });
  }
};

// On the shop's scene: the gate tells the refusal, and no end window opens beside the error; the error's button enters
// the shop anew, with nothing told as exchanged and the counts as they were.
TEST_F(ShopWindows, ARefusedExchangeTellsOfNoExchangeAndLeavesTheCountsAsTheyWere) {
  SelShopCtrl& screen = EnterOnConfirmation(kGeneralStore, kBigBun);
  ASSERT_EQ(screen.currentStatus, SelShopCtrl::State::SHOP_BUY_CHECK);
  ASSERT_TRUE(ShownAnywhere("兌換確認")) << "the confirmation is open";
  const int buns = Owned(kBigBun);
  const int coins = Owned(kCoin);

  sandbox->Fault("ShopBuy error 4");
  // The confirmation asks with the cancel and OK pair, 取消 and 決定; the label whose whole text is 決定 is the buy
  // button's.
  Ref<Node> exchange;
  Ref<Node> cancel;
  for (const Ref<Node>& top : World::Current().Roots()) {
    for (const Ref<ui::Label>& label : top->GetAllInChildren<ui::Label>()) {
      if (!label->GetNode().IsActiveInHierarchy()) continue;
      if (label->Text() == "決定") exchange = label->GetNode();
      if (label->Text() == "取消") cancel = label->GetNode();
      EXPECT_NE(label->Text(), "兌換") << "a button of its own";
    }
  }
  ASSERT_TRUE(exchange);
  EXPECT_TRUE(cancel);
  Tap(*exchange);
  ASSERT_TRUE(RunUntil([&] { return shell.window.has_value(); })) << "the refusal is told";
  RunFrames(90);
  EXPECT_FALSE(ShownAnywhere("已兌換。")) << "beside the error";
  EXPECT_FALSE(ShownAnywhere("兌換完畢"));
  shell.Press(0);
  EXPECT_EQ(shell.requested, SceneName::SceneShop);
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(RunUntil([] { return EnteredShop() && EnteredShop()->IsEnableScene(); }));
  RunFrames(90);
  EXPECT_FALSE(ShownAnywhere("已兌換。")) << "once the shop is entered anew";
  EXPECT_FALSE(ShownAnywhere("兌換完畢"));
  EXPECT_FALSE(ShownAnywhere("兌換確認"));
  EXPECT_EQ(Owned(kBigBun), buns);
  EXPECT_EQ(Owned(kCoin), coins);
}

// The end window of an exchange and the warning over clothes whose friend has not come yet close by their close mark
// alone: neither shows a button of its own.
TEST_F(ShopWindows, TheEndWindowAndTheClothesWarningCloseByTheirCloseMarkAlone) {
  constexpr int kClothes = 71022;
  const auto closesByItsMarkAlone = [](const CguiOpenWindowCtrl& window) {
    return window.m_BtnCloseObj->IsActiveInHierarchy() &&
           std::ranges::none_of(window.m_BtnChoiceObj, [](const Ref<CguiButtonCtrl>& button) {
             return button->GetNode().IsActiveInHierarchy();
           });
  };
  // The clothes are made a friend's who has not come yet.
  DataManagerChara& charas = DataManager::DmChara();
  const std::vector<Shared<CharaStaticData>> everyone = charas.CharaStaticDataList();
  const Shared<CharaStaticData>* absent = FindWhere(
      everyone, [&](const Shared<CharaStaticData>& chara) { return !charas.GetUserCharaData(chara->GetId()); });
  ASSERT_TRUE(absent);
  charas.GetCharaClothesStaticData(kClothes)->CharaId = (*absent)->GetId();
  SelShopCtrl& dressing = OpenConfirmation(kGeneralStore, kClothes);
  CguiOpenWindowCtrl& warning = CanvasManager::HdlOpenWindowBasic();
  ASSERT_TRUE(RunUntil([&] { return warning.FinishedOpen(); }));
  EXPECT_EQ(warning.m_MassageText->Text(), "<color=red>可穿著該服裝的朋友尚未加入</color>");
  EXPECT_TRUE(closesByItsMarkAlone(warning));
  EXPECT_FALSE(Showing("關閉"));
  Tap(*warning.m_BtnCloseObj);
  ASSERT_TRUE(RunUntil([&] { return warning.FinishedClose(); }));
  RunFrames(10);
  EXPECT_EQ(dressing.currentStatus, SelShopCtrl::State::SHOP_BUY_CHECK) << "the confirmation stays";
  dressing.GetNode().Destroy();
  RunFrames(2);

  SelShopCtrl& screen = OpenConfirmation(kGeneralStore, kBigBun);
  Tap(*Showing("決定"));
  ASSERT_TRUE(RunUntil([&] { return Showing("已兌換。"); }));
  RunFrames(30);
  const Ref<CguiOpenWindowCtrl> end = EndWindow();
  ASSERT_TRUE(end);
  EXPECT_TRUE(closesByItsMarkAlone(*end));
  EXPECT_FALSE(Showing("關閉"));
  Tap(*end->m_BtnCloseObj);
  ASSERT_TRUE(RunUntil([&] { return screen.currentStatus == SelShopCtrl::State::SHOP && end->FinishedClose(); }));
}

// The growth item's window lists the friends who need it, each icon with her photo pockets' level badge.
TEST_F(ShopWindows, TheFriendsWhoNeedAGrowthItemShowTheirPhotoPocketLevel) {
  constexpr int kPvpShop = 40;
  constexpr int kGrowthItem = 12001;
  OpenConfirmation(kPvpShop, kGrowthItem);
  RunFrames(30);
  std::vector<Ref<IconCharaCtrl>> icons;
  for (const Ref<IconCharaCtrl>& icon : CanvasManager::SystemMiddleArea().GetAllInChildren<IconCharaCtrl>()) {
    if (icon->GetNode().IsActiveInHierarchy()) icons.push_back(icon);
  }
  ASSERT_FALSE(icons.empty()) << "friends who need the item";
  for (const Ref<IconCharaCtrl>& icon : icons) {
    EXPECT_TRUE(icon->GetNode().At("Face/PhotoPocket"_path).IsActiveInHierarchy()) << icon->GetNode().Name();
  }
}

// A friend sold in a shop goes by her nickname and name, as the goods' cells and their order by name take it; any
// other goods by its item's name.
TEST_F(ShopWindows, GoodsAreNamedByTheirItemAndAFriendByHerNicknameAndName) {
  constexpr int kFriend = 29;
  const Shared<CharaStaticData> chara = DataManager::DmChara().GetCharaStaticData(kFriend);
  ASSERT_TRUE(chara);
  chara->baseData.NickName = "森林的";  // the sample's friends have none
  EXPECT_EQ(shop::ItemName(kFriend), "森林的" + chara->baseData.name);
  EXPECT_EQ(shop::ItemName(kBigBun), DataManager::DmItem().GetItemStaticBase(kBigBun)->GetName());
}

// A shop in name order is put in it again once a purchase is answered, with what the purchase sold out last and
// marked as sold.
TEST_F(ShopWindows, AShopInNameOrderStaysInItAfterAPurchaseWithWhatSoldOutLast) {
  std::vector<MstShopData> shops = Select(mst.GetMst<MstShopData>(), [](const auto& row) { return *row; });
  for (MstShopData& shop : shops) {
    if (shop.shopId == kGeneralStore) shop.sortType = ToInt(ShopData::Sort::Name);
  }
  mst.cacheMst(MstTable(std::move(shops)));
  DataManager::DmShop().InitializeMstData(mst);
  SelShopCtrl& screen = OpenConfirmation(kGeneralStore, kTravelBag);
  ASSERT_TRUE(ShownAnywhere("兌換確認"));
  const std::vector<std::string> before = ShownGoods(screen);
  // The bag comes first by its name, and one is all there is.
  const std::string bag = DataManager::DmItem().GetItemStaticBase(kTravelBag)->GetName();
  ASSERT_EQ(before.front(), bag);
  std::vector<std::string> expected = before;
  std::erase(expected, bag);
  expected.push_back(bag);

  Tap(*Showing("決定"));
  ASSERT_TRUE(RunUntil([&] { return ShownAnywhere("已兌換。"); })) << "the end window";
  RunFrames(30);
  Tap(*EndWindow()->m_BtnCloseObj);
  ASSERT_TRUE(RunUntil([&] { return screen.currentStatus == SelShopCtrl::State::SHOP; }));
  RunFrames(30);
  EXPECT_EQ(ShownGoods(screen), expected);
  // Entered again, the shop shows the bag sold out from the first.
  screen.GetNode().Destroy();
  SelShopCtrl& again = OpenConfirmation(kGeneralStore, kBigBun);
  EXPECT_EQ(ShownGoods(again), expected);
  const Ref<Node> list = again.guiData->Windows.at(again.currentShopWindowFlip).ScrollView;
  const Ref<Node> cell = Shown(*list, bag)->Parent()->Parent();
  ASSERT_TRUE(cell->At("BaseImage/Mark_Sold"_path).IsActiveInHierarchy());
  EXPECT_EQ(cell->At<ui::Label>("BaseImage/Mark_Sold/Txt"_path).Text(), "已售完");
}

// The store stand-in's failed outcome is a purchase that the player or the store broke off: 已取消購買, and nothing
// reaches the game server.
TEST_F(ShopWindows, APurchaseThatTheStoreFailsIsToldAsCancelledAndGrantsNothing) {
  DataManager::DmPurchase().RequestActionUpdateBirthday(1990, 4);
  ASSERT_TRUE(Answered());
  SelPurchaseStoneWindowCtrl& window = CanvasManager::HdlSelPurchaseStoneWindowCtrl();
  window.Setup(0);
  DataManagerPurchase& purchase = DataManager::DmPurchase();
  ASSERT_TRUE(RunUntil([&] { return window.IsActiveWindow() && purchase.IsFinishSetupProduct(); }));
  RunFrames(30);
  Shared<PurchaseProductOne> stones;
  for (const Shared<PurchaseProductOne>& product : purchase.GetPurchaseProductList()) {
    if (product->productId == kHandfulOfStones) stones = product;
  }
  ASSERT_TRUE(stones);
  const int before = Owned(ItemDef::ITEM_ID_STONE_UNION);
  platform::LocalStore& store = World::System<platform::LocalStore>();
  store.outcome = platform::PurchaseOutcome::kFailed;

  window.OnClickProductButton(stones);
  ItemPresetWindowCtrl& contents = CanvasManager::HdlItemPresetWindowCtrl();
  ASSERT_TRUE(RunUntil([&] { return contents.IsOpen(); }));
  RunFrames(30);
  Tap(*CanvasManager::Windows().GetNode(WindowId::SetItemDetail).FindDescendant("BtnOk"_path));
  CguiOpenWindowCtrl& told = CanvasManager::HdlOpenWindowBasic();
  ASSERT_TRUE(RunUntil([&] { return told.FinishedOpen(); }));
  EXPECT_EQ(told.m_MassageText->Text(), "已取消購買");
  EXPECT_FALSE(ShownAnywhere("確認購買視窗"));
  EXPECT_TRUE(store.OpenTransactions().empty());
  EXPECT_EQ(Owned(ItemDef::ITEM_ID_STONE_UNION), before);
  EXPECT_FALSE(shell.window) << "no error of the game server";
}

// A plate of the paid-currency window as the player sees it.
struct Plate {
  bool rainbow;
  std::string ownMark;  // 售完 or 使用中, empty when none shows
  std::string comment;  // the comment mark's words, empty when none shows
  bool enabled;
  // The outline colour of a pack's name while it runs in its gradient; none without.
  std::optional<std::string> nameOutline;
  bool operator==(const Plate&) const = default;
};
void PrintTo(const Plate& plate, std::ostream* out) {
  *out << "{" << plate.rainbow << " '" << plate.ownMark << "' '" << plate.comment << "' " << plate.enabled << " "
       << plate.nameOutline.value_or("plain") << "}";
}

class PaidCurrencyWindow : public ShopWindows {
 protected:
  void SetUp() override {
    ShopWindows::SetUp();
    DataManager::DmPurchase().RequestActionUpdateBirthday(1990, 4);
    ASSERT_TRUE(Answered());
  }
  void Open() {
    window = CanvasManager::HdlSelPurchaseStoneWindowCtrl();
    window->Setup(0);
    ASSERT_TRUE(RunUntil([&] { return window->IsActiveWindow() && DataManager::DmPurchase().IsFinishSetupProduct(); }));
    RunFrames(30);
  }
  CguiOpenWindowCtrl& Frame() const {
    return *CanvasManager::Windows().GetNode(WindowId::PurchaseStone).GetAllInChildren<CguiOpenWindowCtrl>().front();
  }
  void ShowTab(int tab) {
    Tap(Frame().m_WindowRectTransform->At<CguiTabGroupCtrl>("InBase/TabGroup"_path).Tabs().at(tab)->GetNode());
    RunFrames(10);
  }
  static std::string ShownText(Node& plate, std::string_view mark) {
    Node& node = plate.At(EnginePath(std::string("BaseImage/") + std::string(mark)));
    return node.IsActiveInHierarchy() ? node.At<ui::Label>("Txt"_path).Text() : "";
  }
  std::vector<Plate> Plates() const {
    std::vector<Plate> plates;
    for (const Ref<CguiButtonCtrl>& button :
         Frame().m_WindowRectTransform->At("InBase/ScrollView"_path).GetAllInChildren<CguiButtonCtrl>()) {
      const Ref<Node> node = button->GetNode();
      if (!node->Find("BaseImage/Info_Pass"_path)) continue;
      Node& name = node->At("BaseImage/Info_Pack/Txt_PackName"_path);
      std::optional<std::string> outline;
      if (name.IsActiveInHierarchy() && name.Require<GradationText>().IsEnabled() &&
          name.Require<CguiOutline>().IsEnabled()) {
        outline = name.Require<CguiOutline>().EffectColor().ToHex();
      }
      plates.push_back({node->At("BaseImage/Base_Rainbow"_path).IsActiveInHierarchy(), ShownText(*node, "Mark_Own"),
                        ShownText(*node, "Mark_Reasonable"), node->Require<CguiButtonCtrl>().ActEnable(), outline});
    }
    return plates;
  }
  static Shared<PurchaseProductOne> Product(int id) {
    for (const Shared<PurchaseProductOne>& product : DataManager::DmPurchase().GetPurchaseProductList()) {
      if (product->productId == id) return product;
    }
    return nullptr;
  }

  Ref<SelPurchaseStoneWindowCtrl> window;
};

// The sample's tabs: 1 the daily pack, 2 a pass, 4 the starter pack on its rainbow. The plates are used again from
// tab to tab, and each takes its own look, the starter's name its gradient and outline.
TEST_F(PaidCurrencyWindow, EachPlateTakesItsOwnLookFromTabToTab) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // The rainbow's pack name runs in its gradient, outlined in the rainbow's colour.
  const Plate starter{.rainbow = true, .comment = "超值", .enabled = true, .nameOutline = "C98A10FF"};
  const Plate pass{.enabled = true};
  const Plate daily{.comment = "限定", .enabled = true};
  const struct {
    int tab;
    Plate shown;
  } cases[] = {{4, starter}, {2, pass}, {4, starter}, {1, daily}};
  for (const auto& [tab, shown] : cases) {
    ShowTab(tab);
    EXPECT_THAT(Plates(), testing::ElementsAre(shown)) << "tab " << tab;
  }
}

// Once the daily pack is bought, its plate says 售完 without its comment mark and takes no tap; the others keep
// theirs.
TEST_F(PaidCurrencyWindow, ThePackBoughtForTheDayIsSoldOutWithoutItsMark) {
  ASSERT_NO_FATAL_FAILURE(Open());
  window->OnClickProductButton(Product(kDailyPack));
  ASSERT_TRUE(RunUntil([&] { return CanvasManager::HdlItemPresetWindowCtrl().IsOpen(); }));
  RunFrames(30);
  Tap(*CanvasManager::Windows().GetNode(WindowId::SetItemDetail).FindDescendant("BtnOk"_path));
  ASSERT_TRUE(RunUntil([&] { return ShownAnywhere("確認購買視窗"); })) << "the result";
  RunFrames(30);
  const Ref<CguiOpenWindowCtrl> result = Showing("確認購買視窗")->GetInParents<CguiOpenWindowCtrl>();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->m_BtnCloseObj->IsActiveInHierarchy()) << "the result closes by its 關閉 alone";
  Tap(*Showing("關閉"));
  ASSERT_TRUE(RunUntil([&] { return !window->IsActiveWindow(); }));
  RunFrames(30);

  ASSERT_NO_FATAL_FAILURE(Open());
  ShowTab(1);
  EXPECT_THAT(Plates(), testing::ElementsAre(Plate{.ownMark = "售完", .enabled = false}));
  ShowTab(4);
  EXPECT_THAT(Plates(), testing::ElementsAre(
                            Plate{.rainbow = true, .comment = "超值", .enabled = true, .nameOutline = "C98A10FF"}));
}

// A product's contents offer its buy and cancel buttons and no purchase terms, whether the window opens first for the
// product or after it has shown an item set.
TEST_F(PaidCurrencyWindow, AProductsContentsOfferNoPurchaseTerms) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ItemPresetWindowCtrl& contents = CanvasManager::HdlItemPresetWindowCtrl();
  Node& frame = CanvasManager::Windows().GetNode(WindowId::SetItemDetail);
  for (const bool afterASet : {false, true}) {
    SCOPED_TRACE(afterASet ? "after an item set" : "first");
    if (afterASet) {
      contents.OpenByItem(ItemData(kTravelBag, 1));
      ASSERT_TRUE(RunUntil([&] { return contents.IsOpen(); }));
      RunFrames(30);
      Tap(frame.At("Base/Window/BtnClose"_path));
      ASSERT_TRUE(RunUntil([&] { return !contents.IsOpen(); }));
    }
    window->OnClickProductButton(Product(kDailyPack));
    ASSERT_TRUE(RunUntil([&] { return contents.IsOpen(); }));
    RunFrames(30);
    EXPECT_TRUE(Showing("購買"));
    EXPECT_TRUE(Showing("取消"));
    EXPECT_FALSE(Showing("購買須知"));
    EXPECT_FALSE(frame.At("Base/Window/PurchaseConfirmButton"_path).IsActiveInHierarchy());
    Tap(*Showing("取消"));
    ASSERT_TRUE(RunUntil([&] { return !contents.IsOpen(); }));
  }
}

// A pack sold as its main item alone shows that item's text and count on its plate, in place of the stones and the
// set that a pack shows.
TEST_F(PaidCurrencyWindow, APackOfItsMainItemAloneShowsThatItemOnItsPlate) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // A named picture shows as it is; the bare picture "0" stands for the item's own icon and its count.
  const struct {
    const char* picture;
    bool ownIcon;
  } cases[] = {{"Texture2D/Shop_BuyImg_Pack/pack_gift", false}, {"Texture2D/Shop_BuyImg_Pack/0", true}};
  for (const auto& [picture, ownIcon] : cases) {
    SCOPED_TRACE(picture);
    PurchaseProductOne& pack = *Product(kDailyPack);
    pack.chargeNum = pack.freeNum = 0;
    pack.bonusItem.reset();
    pack.MainItem = ItemData(31001, 3);
    pack.MainItemIconOptionPath = picture;
    pack.infoText = "一籃果汁";
    ShowTab(4);
    ShowTab(1);
    const std::vector<Ref<CguiButtonCtrl>> plates =
        Frame().m_WindowRectTransform->At("InBase/ScrollView"_path).GetAllInChildren<CguiButtonCtrl>();
    const auto shown = std::ranges::find_if(plates, [](const Ref<CguiButtonCtrl>& plate) {
      return plate->GetNode().IsActiveInHierarchy() && plate->GetNode().Find("BaseImage/Info_Pack"_path);
    });
    ASSERT_NE(shown, plates.end());
    Node& info = (*shown)->GetNode().At("BaseImage/Info_Pack"_path);
    EXPECT_EQ(Shown(info, "一籃果汁"), info.FindDescendant("Txt_Option02"_path));
    EXPECT_EQ(static_cast<bool>(Shown(info, "×3")), ownIcon) << "the count goes with the item's own icon";
    EXPECT_FALSE(Shown(info, "閃亮亮（有償）")) << "no stones are sold with it";
    Node& single = info.At("Buy_Img_PackItem_Single"_path);
    EXPECT_EQ(single.At("Icon_Item"_path).IsActiveInHierarchy(), !ownIcon);
    const Ref<IconItemCtrl> icon = single.GetInChildren<IconItemCtrl>(Search::kAll);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetNode().IsActiveInHierarchy(), ownIcon);
    if (ownIcon) EXPECT_EQ(icon->GetNode().SiblingIndex(), 0);
  }
}

// A product shown by its main item alone, which holds no set to show, is asked for in a plain question with its
// name and price: 否 buys nothing, 是 buys it.
TEST_F(PaidCurrencyWindow, AProductOfOneItemIsBoughtOnlyOnAYes) {
  ASSERT_NO_FATAL_FAILURE(Open());
  PurchaseProductStatic row;
  row.productIdCommon = kHandfulOfStones;  // what the store sells
  row.productName = "一籃果汁";
  row.priceInTax = 30;
  row.mainItemId = 31001;
  row.mainItemNum = 3;
  row.mainItemIconpath = "pack_gift";
  const auto juice = MakeShared<PurchaseProductOne>(row, std::nullopt);
  platform::LocalStore& store = World::System<platform::LocalStore>();
  const int stones = Owned(ItemDef::ITEM_ID_STONE_UNION);
  CguiOpenWindowCtrl& question = CanvasManager::HdlOpenWindowBasic();

  window->OnClickProductButton(juice);
  ASSERT_TRUE(RunUntil([&] { return question.FinishedOpen(); }));
  EXPECT_EQ(question.m_MassageText->Text(), "要購買「一籃果汁」嗎？\n$30");
  Tap(*Showing("否"));
  RunFrames(60);
  EXPECT_FALSE(ShownAnywhere("確認購買視窗"));
  EXPECT_TRUE(store.OpenTransactions().empty());
  EXPECT_EQ(Owned(ItemDef::ITEM_ID_STONE_UNION), stones);

  window->OnClickProductButton(juice);
  ASSERT_TRUE(RunUntil([&] { return question.FinishedOpen(); }));
  Tap(*Showing("是"));
  ASSERT_TRUE(RunUntil([&] { return ShownAnywhere("確認購買視窗"); })) << "bought";
  EXPECT_GT(Owned(ItemDef::ITEM_ID_STONE_UNION), stones);
  EXPECT_FALSE(ShownAnywhere("×3")) << "its named picture shows alone";

  // Without a picture of its own, the result shows the item's icon and count.
  RunFrames(30);
  Tap(*Showing("關閉"));
  ASSERT_TRUE(RunUntil([&] { return !window->IsActiveWindow(); }));
  RunFrames(30);
  ASSERT_NO_FATAL_FAILURE(Open());
  row.mainItemIconpath = "0";
  window->OnClickProductButton(MakeShared<PurchaseProductOne>(row, std::nullopt));
  ASSERT_TRUE(RunUntil([&] { return question.FinishedOpen(); }));
  Tap(*Showing("是"));
  ASSERT_TRUE(RunUntil([&] { return ShownAnywhere("確認購買視窗"); })) << "bought again";
  RunFrames(10);
  EXPECT_TRUE(ShownAnywhere("×3"));
}

// The sample offers passes 1 and 4 to one who never held one; more passes on offer, even without a product, make the
// list move.
TEST_F(ShopWindows, ThePassShopScrollsOnlyFromFourOffers) {
  // As one who has never held a pass.
  DataManager::DmMonthlyPack().nowPackData = {};
  DataManager::DmMonthlyPack().nextPackData = {};
  SelMonthlyPackWindowCtrl& shop = CanvasManager::HdlSelMonthlyPackWindowCtrl();
  auto& passes = DataManager::DmMonthlyPack().purchaseMonthlypackDataList;
  const auto sample = passes;
  ASSERT_EQ(sample.size(), 2U);
  const struct {
    std::vector<int> added;
    bool scrolls;
  } cases[] = {{{}, false}, {{2}, false}, {{2, 3}, true}, {{2, 3, 5, 6}, true}};
  for (const auto& [added, scrolls] : cases) {
    SCOPED_TRACE(testing::PrintToString(added));
    passes = sample;
    for (const int id : added) passes.push_back(Share(PurchaseMonthlypackData{.PackId = id, .PackName = "試用月票"}));
    shop.Setup();
    const auto windows =
        CanvasManager::Windows().GetNode(WindowId::MonthlyPack).GetAllInChildren<CguiOpenWindowCtrl>(Search::kAll);
    ASSERT_FALSE(windows.empty());
    CguiOpenWindowCtrl& window = *windows.front();
    ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }));
    RunFrames(2);
    EXPECT_EQ(shop.countValidPack(), Count(sample) + Count(added));
    EXPECT_EQ(shop.IsScrollable(), scrolls);
    shop.OnClickOwButton(CguiOpenWindowCtrl::CLOSE_BUTTON_INDEX);
    window.ForceClose();
    ASSERT_TRUE(RunUntil([&] { return window.FinishedClose(); }));
  }
  passes = sample;
}

// The pass status window opened without a current pass only tells so: the notice closes by its 關閉 alone, without the
// close mark.
TEST_F(ShopWindows, ThePassStatusWithoutAPassIsANoticeClosedByItsButtonAlone) {
  DataManager::DmMonthlyPack().nowPackData = {};
  DataManager::DmMonthlyPack().nextPackData = {};
  CanvasManager::HdlSelMonthlyPackAfterWindowCtrl().Setup();
  CguiOpenWindowCtrl& told = CanvasManager::HdlOpenWindowBasic();
  ASSERT_TRUE(RunUntil([&] { return told.FinishedOpen(); }));
  EXPECT_EQ(told.m_MassageText->Text(), "尚未購買月間通行證");
  EXPECT_FALSE(told.m_BtnCloseObj->IsActiveInHierarchy()) << "the notice closes by its 關閉 alone";
  Tap(*told.GetNode().FindDescendant("ButtonC"_path));
  EXPECT_TRUE(RunUntil([&] { return told.FinishedClose(); }));
}

}  // namespace
