// The accessory sale against a scripted server: a worn accessory is taken off before the sale, a refused step stops
// the sale, and only an answered sale is told as sold.
#include "chara/accessory_sale/sel_accessory_sell_ctrl.h"
#include "chara/edit/scene_chara_edit.h"
#include "core/scene/scene_manager.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/mst/mst_accessory.h"
#include "data/new_flg_category.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "engine/scene/engine_path.h"
#include "net/protocol/accessory.h"
#include "net/protocol/chara.h"
#include "net/protocol/gacha.h"
#include "net/protocol/mission.h"
#include "net/protocol/player.h"
#include "net/protocol/shop.h"
#include "net/protocol/training.h"
#include "tests/support/ui/chara_shell.h"
#include "tests/support/ui/games_shell.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/windows/accessory/accessory_check_window_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using ORVFW::Http::ActionTypeMask;

constexpr int kScarf = 110101;
constexpr std::int64_t kWorn = 1;
constexpr std::int64_t kSpare = 2;

class AccessorySaleTest : public CharaShell {
 protected:
  AccessorySaleTest() {
    Node::Create("SortFilter").Add<SortFilterManager>();
    AddRows<MstAccessoryRarityData>({{2, "", 20, 300}});
    AddRows<MstAccessoryData>({{.id = kScarf, .rarity = 2, .atkParamLv1 = 20, .atkParamLvMax = 40, .lvMaxNum = 20}});
    BuildShell();
    const std::vector<Protocol::Accessory> held{{kWorn, kScarf, 1, kPartner}, {kSpare, kScarf, 1, 0}};
    Protocol::Chara partner{.chara_id = kPartner, .level = 1, .rank = 1, .accessory = Share(held[0])};
    DataManager::UpdateUserAssetByAssets({.update_chara_list = {{partner}}, .update_accessory_list = held});
    Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    sale = panel.Add<SelAccessorySellCtrl>();
    sale->Initialize();
    sale->Setup();
    RunFrames(30);
  }

  void Choose(std::int64_t id) {
    for (const Ref<IconAccessoryCtrl>& icon : sale->GetNode().GetAllInChildren<IconAccessoryCtrl>()) {
      if (icon->accessory && icon->accessory->UniqId == id) return Tap(icon->GetNode());
    }
    ADD_FAILURE() << "no cell for " << id;
  }
  // The sell button, then 決定 in the check.
  void Sell() {
    Tap(sale->GetNode().FindDescendant("SellInfo"_path)->At("ButtonR"_path));
    CguiOpenWindowCtrl& check = *CanvasManager::HdlAccessoryCheckWindowCtrl()
                                     .GetNode()
                                     .FindDescendant("Window_AccessoryGrow"_path)
                                     ->Get<CguiOpenWindowCtrl>();
    ASSERT_TRUE(RunUntil([&] { return check.FinishedOpen(); }, 60));
    Tap(check.m_WindowRectTransform->At("ButtonR"_path));
  }
  static bool ToldSold() {
    CguiOpenWindowCtrl& basic = CanvasManager::HdlOpenWindowBasic();
    return !basic.FinishedClose() && basic.m_MassageText->Text() == "該物品已賣出";
  }

  Ref<SelAccessorySellCtrl> sale;
};

// The sale as the game shows it: in the character scene, entered through the scene manager with the game's own
// shells. A refusal's window enters the scene anew, at its top menu.
class AccessorySaleSceneTest : public AccessorySaleTest {
 protected:
  void SetUp() override {
    // The fixture's own sale gives way to the scene's.
    own_ = sale;
    own_->GetNode().SetActive(false);
    UseTheGamesShells();
    server.AlwaysAnswer<GachaCmd>();
    server.AlwaysAnswer<TrainingInfoCmd>();
    server.AlwaysAnswer<MissionListCmd>();
    server.AlwaysAnswer<ShopListCmd>();
    ASSERT_NO_FATAL_FAILURE(OpenTheSale());
  }
  void OpenTheSale() {
    auto args = MakeShared<SceneCharaEditArgs>();
    args->requestMode = CharaEditMode::ACCESSORY_SELL;
    SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit, args);
    ASSERT_TRUE(RunUntil([] { return Reentered(SceneName::SceneCharaEdit); }));
    RunFrames(30);
    ASSERT_EQ(Scene().CurrentMode(), CharaEditMode::ACCESSORY_SELL);
    sale = nullptr;
    for (const Ref<SelAccessorySellCtrl>& ctrl : own_->GetNode().Root().GetAllInChildren<SelAccessorySellCtrl>()) {
      if (ctrl != own_ && ctrl->GetNode().IsActiveInHierarchy()) sale = ctrl;
    }
    ASSERT_TRUE(sale);
  }
  // Answers the refusal's window and waits until the scene has been entered anew at its top menu, noting in `told`
  // whether a sale was told meanwhile, as the entry would close its window at once.
  void ReenterAtTheTop() {
    told = false;
    const auto watching = [this](bool (*until)()) {
      return [this, until] {
        told = told || ToldSold();
        return until();
      };
    };
    ASSERT_TRUE(RunUntil(watching(ServerErrorShown)));
    const std::vector<Ref<Node>> buttons = ServerErrorButtons();
    ASSERT_EQ(buttons.size(), 1U);
    Tap(*buttons.front());
    ASSERT_TRUE(RunUntil(watching([] { return SceneManager::Instance()->IsSceneChange(); })));
    ASSERT_TRUE(RunUntil(watching([] { return Reentered(SceneName::SceneCharaEdit); })));
    RunFrames(30);
    EXPECT_EQ(Scene().CurrentMode(), CharaEditMode::TOP);
  }
  static SceneCharaEdit& Scene() { return dynamic_cast<SceneCharaEdit&>(*SceneManager::Instance()->CurrentScene()); }

  Ref<SelAccessorySellCtrl> own_;
  bool told = false;
};

TEST_F(AccessorySaleTest, AWornAccessoryIsTakenOffAndThenTheChoiceAtTheDecisionIsSold) {
  Choose(kWorn);
  Choose(kSpare);
  ASSERT_EQ(sale->sellAccessoryList().size(), 2U);
  server.Answer<CharaAccessoryEquipCmd>();
  server.Answer<AccessorySellCmd>();
  Sell();
  ASSERT_TRUE(Answered());
  RunFrames(30);
  EXPECT_EQ(ToJson(server.Requests<CharaAccessoryEquipCmd>().at(0).equip_accessory_list),
            R"([{"chara_id":1,"accessory_id":0}])");
  EXPECT_THAT(server.Requests<AccessorySellCmd>().at(0).accessory_idList, testing::ElementsAre(kWorn, kSpare));
  EXPECT_TRUE(ToldSold());
  EXPECT_TRUE(sale->sellAccessoryList().empty());
}

// Each refusal enters the scene anew at its top menu; the sale, opened again, has nothing chosen.
TEST_F(AccessorySaleSceneTest, ARefusedUnequipSellsNothingAndARefusedSaleIsNotToldAsSold) {
  Choose(kWorn);
  server.Refuse<CharaAccessoryEquipCmd>(ActionTypeMask::REFRESH);
  Sell();
  ASSERT_NO_FATAL_FAILURE(ReenterAtTheTop());
  EXPECT_TRUE(server.Requests<AccessorySellCmd>().empty());
  EXPECT_FALSE(told);

  EXPECT_FALSE(DataManager::IsServerRequesting());
  EXPECT_EQ(server.Requests<CharaAccessoryEquipCmd>().size(), 1U);
  ASSERT_NO_FATAL_FAILURE(OpenTheSale());
  EXPECT_TRUE(sale->sellAccessoryList().empty());
  Choose(kSpare);
  ASSERT_EQ(sale->sellAccessoryList().size(), 1U);
  server.Refuse<AccessorySellCmd>(ActionTypeMask::REFRESH);
  Sell();
  ASSERT_NO_FATAL_FAILURE(ReenterAtTheTop());
  EXPECT_EQ(server.Requests<AccessorySellCmd>().size(), 1U);
  EXPECT_TRUE(server.Requests<CharaAccessoryEquipCmd>().size() == 1U);  // Nobody wears the spare one.
  EXPECT_FALSE(told);
}

// The select-all window's level row: only level 1, or any level. Each choice is made by its own toggle and decided.
TEST_F(AccessorySaleTest, TheSelectAllWindowChoosesByTheLevelToggledOn) {
  constexpr std::int64_t kGrown = 3;
  DataManager::UpdateUserAssetByAssets(
      {.update_accessory_list = std::vector<Protocol::Accessory>{{kGrown, kScarf, 5}}});
  sale->Setup();
  RunFrames(30);
  Node& select = *CanvasManager::SystemMiddleArea().FindDescendant("Window_AccessorySelect"_path);
  const CguiOpenWindowCtrl& window = select.Require<CguiOpenWindowCtrl>();
  const auto chosenIds = [this] {
    std::vector<std::int64_t> ids;
    for (const Shared<OwnedAccessory>& acce : sale->sellAccessoryList()) ids.push_back(acce->UniqId);
    return ids;
  };
  struct Case {
    const char* toggle;
    std::vector<std::int64_t> chosen;
  };
  for (const Case& c : {Case{"Btn01", {kWorn, kSpare}}, Case{"Btn02", {kWorn, kSpare, kGrown}}}) {
    SCOPED_TRACE(c.toggle);
    Tap(sale->GetNode().FindDescendant("SellInfo"_path)->At("ButtonC"_path));
    ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 60));
    Tap(select.At("Base/Window/Box02"_path).At(EnginePath(c.toggle)));
    Tap(window.m_WindowRectTransform->At("ButtonR"_path), 30);
    EXPECT_THAT(chosenIds(), testing::UnorderedElementsAreArray(c.chosen));
    Tap(sale->GetNode().FindDescendant("SellInfo"_path)->At("ButtonL"_path));
    ASSERT_TRUE(sale->sellAccessoryList().empty());
  }
}

// A chosen cell shows its frame and its number too.
TEST_F(AccessorySaleTest, AtEverySizeTheCellsAreDrawnUnstretched) {
  server.AlwaysAnswer<NewFlgUpdateCmd>();
  Choose(kSpare);
  ExpectNothingStretchedAtEverySize(*sale->GetNode().FindDescendant("Btn_SizeChange"_path),
                                    *sale->GetNode().FindDescendant("ScrollView"_path));
}

}  // namespace
