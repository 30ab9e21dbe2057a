// The friend growth screen over the sample world's veteran: the list, the main view of one friend and its total.
// With QUORREL_PICTURES set to a folder, each case is kept as a picture there.
#include "chara/grow/chara_grow_screen.h"

#include <cstdlib>

#include "chara/grow/sel_chara_grow_ctrl.h"
#include "chara/grow/sel_chara_grow_level.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/shop/data_manager_shop.h"
#include "engine/render/display.h"
#include "tests/support/ui/icon_test.h"

namespace {

constexpr int kKaede = 1;
constexpr int kRedFirstPanel = 1001;
constexpr int kAppleDango = 13011;  // 600 experience for a red friend, 160 coins.

// Keeps the last scene that the screen asked for.
class NoHost final : public CharaEditHost {
 public:
  void RequestTop() override {}
  SceneName OnReturnSceneName(int /*currentSubMode*/) override { return SceneName::None; }
  void RequestScene(SceneName name, Shared<SceneArgs> args) override {
    requested = name;
    requestedArgs = std::move(args);
  }
  SceneName requested = SceneName::None;
  Shared<SceneArgs> requestedArgs;
};

class CharaGrowScreenTest : public IconTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    if (pictures_) gfx::Display::Get().SetTarget({1280, 720});
    screen_.Init(*panel, host_);
  }
  void TearDown() override { screen_.Disable(); }

  void EnterOn(int charaId) {
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growCharaId = charaId;
    EnterWith(args);
  }
  // What the character scene has fetched by the time the growth screen shows: progress and shops.
  void FetchQuestsAndShops() {
    DataManager::DmQuest().RequestGetUserQuestInfo();
    ASSERT_TRUE(Answered());
    DataManager::DmShop().RequestGetShopList();
    ASSERT_TRUE(Answered());
  }
  void EnterWith(const Shared<SceneCharaEditArgs>& args) {
    screen_.Enter({.args = args, .atOnce = true});
    RunFrames(40);
  }
  SelCharaGrowCtrl& Ctrl() const { return screen_.Ctrl(); }
  const SelCharaGrowCtrl::CharaGrowMain& Main() const { return Ctrl().GuiData()->charaGrowMain; }
  static const std::string& Text(const Ref<CguiTextCtrl>& text) { return text->GetNode().Require<ui::Label>().Text(); }
  void Keep(const std::string& name) {
    if (!pictures_) return;
    RunFrames(1);
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", pictures_, name));
  }

  NoHost host_;
  CharaGrowScreen screen_;
  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(CharaGrowScreenTest, TheListShowsEveryOwnedFriendAndBackLeavesTheScreen) {
  screen_.Enter({});
  RunFrames(30);
  Keep("chara-grow-list");
  EXPECT_EQ(Ctrl().CurrentMode(), SelCharaGrowCtrl::Mode::Top);
  EXPECT_EQ(Count(Ctrl().DispCharaPackList()), Count(DataManager::DmChara().GetUserCharaMap()));
  bool left = false;
  screen_.OnClickMenuReturn({&root, [&left] { left = true; }});
  RunFrames(30);
  EXPECT_TRUE(left);
}

TEST_F(CharaGrowScreenTest, TheTotalIsHerOwnParametersPlusWhatTheBoardAddsToHerAttribute) {
  EnterOn(kKaede);
  Keep("chara-grow-main");
  EXPECT_EQ(Ctrl().CurrentMode(), SelCharaGrowCtrl::Mode::Main);
  EXPECT_EQ(Text(Main().statusInfo.Num_Status), "9395");
  EXPECT_EQ(Text(Main().statusInfo.Num_Lv), "Lv.40/50");
  // 體力 +40 weighs 32.
  DataManager::DmPelkaBoard().UpdateUserDataByServer({kRedFirstPanel});
  Ctrl().CharaGrowSetup(kKaede, false);
  EXPECT_EQ(Text(Main().statusInfo.Num_Status), "9427");
  // Back in the main view goes to the list and uses the press up.
  EXPECT_TRUE(Ctrl().OnClickMenuReturn(nullptr));
  RunFrames(30);
  EXPECT_EQ(Ctrl().CurrentMode(), SelCharaGrowCtrl::Mode::Top);
}

TEST_F(CharaGrowScreenTest, DuringTheGuideOnlyThePointedTabOpens) {
  screen_.SetTutorial(true);
  EnterOn(kKaede);
  EXPECT_FALSE(Ctrl().OnSelectTab(1));
  Ctrl().GetTabRectTransform(SelCharaGrowCtrl::TabType::WildRelease);
  EXPECT_TRUE(Ctrl().OnSelectTab(1));
  EXPECT_TRUE(Ctrl().TouchRect());
  EXPECT_FALSE(Ctrl().TouchRect());
}

TEST_F(CharaGrowScreenTest, TwoDangoAtTheStartOfLevelFortyPreviewLevelFortyOneForThreeHundredAndTwentyCoins) {
  const Shared<CharaPackData> kaede = DataManager::DmChara().GetUserCharaData(kKaede);
  kaede->dynamicData->exp = 0;
  EnterOn(kKaede);
  auto& level = dynamic_cast<SelCharaGrowLevel&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::LevelUp));
  level.OnTouchLvUpIcon(kAppleDango);
  level.OnTouchLvUpIcon(kAppleDango);
  RunFrames(2);
  Keep("chara-grow-level-chosen");
  EXPECT_EQ(level.SelectLvUpItemIdList().size(), 2U);
  EXPECT_EQ(Text(level.Tab().Num_Lv_R), "<color=#FF7B16FF>41</color>/50");
  EXPECT_EQ(Text(level.Tab().Num_Lv_L), "40/50");
  EXPECT_EQ(Text(level.Tab().Num_Exp_Next), "距離下一Lv800");
  EXPECT_EQ(Text(Main().cmn.needGoldText), "320");
  EXPECT_TRUE(Main().cmn.ButtonR->ActEnable());
  // What level 41 adds at ★3.
  const PrjUtil::ParamPreset after = PrjUtil::CalcParamByChara(*kaede->dynamicData, 41, 3);
  const PrjUtil::ParamPreset before = PrjUtil::CalcParamByChara(*kaede->dynamicData, 40, 3);
  EXPECT_EQ(after.hp - before.hp, 75);
  EXPECT_EQ(after.atk - before.atk, 26);
  EXPECT_EQ(after.def - before.def, 16);
  // Clear all: nothing chosen, nothing to pay, nothing to confirm.
  Tap(Main().cmn.ButtonL->GetNode());
  EXPECT_TRUE(level.SelectLvUpItemIdList().empty());
  EXPECT_EQ(Text(Main().cmn.needGoldText), "-");
  EXPECT_FALSE(Main().cmn.ButtonR->ActEnable());
  EXPECT_FALSE(level.Tab().Num_Lv_L->GetNode().IsActive());
}

TEST_F(CharaGrowScreenTest, AConfirmedFeedIsSentAndPlayedAndTheViewShowsHerNewLevel) {
  EnterOn(kKaede);
  auto& level = dynamic_cast<SelCharaGrowLevel&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::LevelUp));
  level.OnTouchLvUpIcon(kAppleDango);
  level.OnTouchLvUpIcon(kAppleDango);
  const int dango = Owned(kAppleDango);
  Tap(Main().cmn.ButtonR->GetNode());
  ASSERT_TRUE(RunUntil([&] { return level.LvUpWindow().owCtrl->FinishedOpen(); }, 60));
  Keep("chara-grow-level-confirm");
  EXPECT_EQ(Text(level.LvUpWindow().Num_CoinUse), "320");
  level.OnSelectLvUpWindowButtonCallback(1);
  ASSERT_TRUE(RunUntil([&] { return Ctrl().GetEffectStatus() == SelCharaGrowCtrl::EffectStatus::Execute; }, 120));
  ASSERT_TRUE(RunUntil([&] { return Ctrl().GetEffectStatus() == SelCharaGrowCtrl::EffectStatus::None; }, 900));
  EXPECT_EQ(Owned(kAppleDango), dango - 2);
  const CharaDynamicData& dd = *DataManager::DmChara().GetUserCharaData(kKaede)->dynamicData;
  EXPECT_GT(dd.level, 40);
  EXPECT_EQ(Text(Main().statusInfo.Num_Lv), "Lv." + std::to_string(dd.level) + "/50");
  EXPECT_TRUE(level.SelectLvUpItemIdList().empty());
}

constexpr int kMiracleBud = 12001;  // Dropped in the storm cloud's waves and exchanged in the miracle shop.
constexpr int kBondRibbon = 17101;

TEST_F(CharaGrowScreenTest, AnItemWithoutSourcesShowsTheNoneNoteAndNoList) {
  EnterOn(kKaede);
  const GrowItemWindows& windows = Ctrl().ItemWindows();
  Ctrl().OpenItemWindow({{99999, 3}}, false, 0);
  ASSERT_TRUE(RunUntil([&] { return windows.Single().owCtrl->FinishedOpen(); }, 60));
  EXPECT_TRUE(windows.ItemWindowEnableOneList().at(0).empty());
  EXPECT_TRUE(windows.Single().Txt_NoneInfo->IsActiveInHierarchy());
  EXPECT_FALSE(windows.Single().ScrollView_QuestAll->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(Text(windows.Single().Txt_Num), "0/3");
}

TEST_F(CharaGrowScreenTest, AQuestSourceLeadsToItsSelectorAndTheWayBackOpensTheSameWindow) {
  ASSERT_NO_FATAL_FAILURE(FetchQuestsAndShops());
  EnterOn(kKaede);
  const GrowItemWindows& windows = Ctrl().ItemWindows();
  Ctrl().OpenItemWindow({{kMiracleBud, 4}}, false, 0);
  ASSERT_TRUE(RunUntil([&] { return windows.Single().owCtrl->FinishedOpen(); }, 60));
  RunFrames(2);
  Keep("chara-grow-item-sources");
  const std::vector<GrowItemSources::ListBarKind>& sources = windows.ItemWindowEnableOneList().at(0);
  EXPECT_EQ(sources, GrowItemWindows::SourcesOf(kMiracleBud));
  EXPECT_EQ(Text(windows.Single().Txt_Num), std::to_string(Owned(kMiracleBud)) + "/4");
  EXPECT_EQ(windows.Single().owCtrl->GetNode().At<ui::Label>("Base/Window/Title/Text").Text(), "奇蹟花苞可獲得處");
  // The first quest that the veteran has cleared with plays left is tapped through to its selector.
  const auto quest = std::ranges::find_if(sources, [](const GrowItemSources::ListBarKind& source) {
    const auto record = DataManager::DmQuest().QuestDynamicData->Find(source.id);
    return source.kind == GrowItemSources::ListKind::Quest && record && GrowItemSources::IsCleared(record->status());
  });
  ASSERT_NE(quest, sources.end());
  const auto* row = windows.ShownRow(-1, static_cast<int>(quest - sources.begin()));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->listBarQuest.CharaGrow_ListBar_Quest->ActEnable());
  EXPECT_FALSE(row->listBarShop.root->IsActive());
  Tap(row->listBarQuest.CharaGrow_ListBar_Quest->GetNode());
  ASSERT_EQ(host_.requested, SceneName::SceneBattleSelector);
  const auto selector = host_.requestedArgs.As<SceneBattleSelectorArgs>();
  ASSERT_TRUE(selector);
  EXPECT_EQ(selector->selectQuestOneId, quest->id);
  EXPECT_EQ(selector->menuBackSceneName, SceneName::SceneCharaEdit);
  const auto back = selector->menuBackSceneArgs.As<SceneCharaEditArgs>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->growCharaId, kKaede);
  EXPECT_TRUE(back->openItemWindow);

  // The window closes as the scene leaves; coming back with those arguments opens it again on the same friend.
  RunFrames(30);
  EXPECT_TRUE(windows.Single().owCtrl->IsIdle());
  screen_.Disable();
  RunFrames(30);
  EnterWith(back);
  ASSERT_TRUE(RunUntil([&] { return Ctrl().ItemWindows().Single().owCtrl->FinishedOpen(); }, 60));
  EXPECT_EQ(Ctrl().CurrentCharaId(), kKaede);
  EXPECT_EQ(Ctrl().ItemWindows().LastOpenItemWindowParam().itemList.at(0).itemId, kMiracleBud);
}

TEST_F(CharaGrowScreenTest, AShopSourceLeadsToTheShopWithTheItemAndTheWayBack) {
  ASSERT_NO_FATAL_FAILURE(FetchQuestsAndShops());
  EnterOn(kKaede);
  const GrowItemWindows& windows = Ctrl().ItemWindows();
  Ctrl().OpenItemWindow({{kMiracleBud, 4}}, false, 0);
  ASSERT_TRUE(RunUntil([&] { return windows.Single().owCtrl->FinishedOpen(); }, 60));
  const std::vector<GrowItemSources::ListBarKind>& sources = windows.ItemWindowEnableOneList().at(0);
  const auto shop = std::ranges::find(sources, GrowItemSources::ListKind::Shop, &GrowItemSources::ListBarKind::kind);
  ASSERT_NE(shop, sources.end());
  // Scrolled to, as the player would.
  const int entry = static_cast<int>(shop - sources.begin());
  windows.Single().ScrollView_QuestAll->Focus(entry);
  RunFrames(5);
  Keep("chara-grow-item-sources-shop");
  const auto* row = windows.ShownRow(-1, entry);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->listBarShop.root->IsActive());
  EXPECT_FALSE(row->listBarShop.Disable->IsActive());
  Tap(row->listBarShop.CharaGrow_ListBar_Shop->GetNode());
  ASSERT_EQ(host_.requested, SceneName::SceneShop);
  const auto args = host_.requestedArgs.As<SceneShopArgs>();
  ASSERT_TRUE(args);
  EXPECT_EQ(args->shopId, shop->id);
  EXPECT_EQ(args->shopItem, kMiracleBud);
  EXPECT_EQ(args->resultNextSceneName, SceneName::SceneCharaEdit);
  EXPECT_TRUE(args->resultNextSceneArgs.As<SceneCharaEditArgs>()->openItemWindow);
}

TEST_F(CharaGrowScreenTest, TheMultipleWindowShowsItsItemsClearsTheRestAndListsOnlyThePickedItemsSources) {
  ASSERT_NO_FATAL_FAILURE(FetchQuestsAndShops());
  EnterOn(kKaede);
  const GrowItemWindows& windows = Ctrl().ItemWindows();
  Ctrl().OpenItemWindow({{kAppleDango, 2}, {kMiracleBud, 4}, {kBondRibbon, 1}}, true, 0);
  const auto& multiple = windows.Multiple();
  ASSERT_TRUE(RunUntil([&] { return multiple.owCtrl->FinishedOpen(); }, 60));
  RunFrames(2);
  Keep("chara-grow-item-sources-multiple");
  for (int i = 0; i < GrowItemWindows::MultipleItemInfoWindow::COUNT; ++i) {
    EXPECT_EQ(multiple.IconItemCtrlList.at(i).iconItemCtrl->GetNode().IsActive(), i < 3) << i;
    EXPECT_EQ(multiple.ScrollViewList.at(i)->IsActive(), i == 0) << i;
  }
  EXPECT_EQ(Text(multiple.IconItemCtrlList.at(1).Txt_Num), std::to_string(Owned(kMiracleBud)) + "/4");
  EXPECT_EQ(Text(multiple.Current_Txt_ItemName), Item(kAppleDango)->GetName());

  Tap(multiple.IconItemCtrlList.at(1).iconItemCtrl->GetNode());
  EXPECT_EQ(windows.LastOpenItemWindowParam().index, 1);
  EXPECT_TRUE(multiple.ScrollViewList.at(1)->IsActive());
  EXPECT_FALSE(multiple.ScrollViewList.at(0)->IsActive());
  EXPECT_EQ(multiple.Current_Frame->Parent(), multiple.IconParents.at(1));
  EXPECT_EQ(Text(multiple.Current_Txt_ItemName), Item(kMiracleBud)->GetName());
  EXPECT_FALSE(multiple.Txt_NoneInfo->IsActive());

  // An item without a source tells so.
  Ctrl().OpenItemWindow({{kAppleDango, 2}, {99999, 1}}, true, 1);
  EXPECT_TRUE(multiple.Txt_NoneInfo->IsActive());
}

}  // namespace
