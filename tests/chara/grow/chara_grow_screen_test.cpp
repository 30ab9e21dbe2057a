// The friend growth screen over the sample world's veteran: the list, the main view of one friend and its total.
// With QUORREL_PICTURES set to a folder, each case is kept as a picture there.
#include "chara/grow/chara_grow_screen.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "chara/edit/scene_chara_edit.h"
#include "chara/grow/chara_grow_rules.h"
#include "chara/grow/grow_item_exchange.h"
#include "chara/grow/sel_chara_grow_ctrl.h"
#include "chara/grow/sel_chara_grow_kizuna.h"
#include "chara/grow/sel_chara_grow_level.h"
#include "chara/grow/sel_chara_grow_miracle.h"
#include "chara/grow/sel_chara_grow_photo_pocket.h"
#include "chara/grow/sel_chara_grow_rank.h"
#include "chara/grow/sel_chara_grow_wild.h"
#include "chara/grow/window_growth_achievement_reward.h"
#include "chara/grow/window_tokusei_info.h"
#include "core/upcall.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/detail_param_setting.h"
#include "data/chara/stat_formulas.h"
#include "data/chara_mission/data_manager_chara_mission.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/mst/mst_campaign.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/shop/data_manager_shop.h"
#include "engine/base/scope_guard.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "render/render_texture/render_texture_chara.h"
#include "tests/support/ui/games_shell.h"
#include "tests/support/ui/icon_test.h"
#include "tests/support/ui/mission_notices.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/detail_windows.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/get_item_window_ctrl.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"
#include "ui/windows/exchange_warning_window.h"
#include "ui/windows/quest/sel_quest_count_recovery_window_ctrl.h"

namespace {

constexpr int kKaede = 1;
constexpr int kRedFirstPanel = 1001;
constexpr int kAppleDango = 13011;  // 600 experience for a red friend, 160 coins.
// 小楓's stage 2 (her third): 14001 to 14003 and 14003 to 14005, four each, 4500 coins a slot.
constexpr int kClaw = 14001;
constexpr int kStageCoins = 4500;
constexpr int kSmallGem = 10001;     // Hers; ★4 takes 60 and 45000 coins.
constexpr int kStarCostume = 72001;  // Hers from ★4.
// The veteran's friends whose tabs offer something: 栗栗 one miracle level short of the top, 波波 at the last pocket
// step with five gems, 露米 at her bond cap.
constexpr int kLili = 3;
constexpr int kBobo = 4;
constexpr int kBoboGem = 11004;
constexpr int kLumi = 22;
constexpr int kRefused = 4;
constexpr int kGoldenBun = 13003;
// 月影, ★6 at level 1: her cap of 80 takes 78,052 experience, 27 golden buns of 3,000, the last one in part.
constexpr int kYueying = 223;
constexpr int kBunsToTheCap = 27;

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
    SeenTheGrowthTabsTips();
    screen_.Init(*panel, host_);
    ctrl_ = &screen_.Ctrl();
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
  // 小楓's single item window on the item, its rows laid out: the item's sources.
  const std::vector<GrowItemSources::ListBarKind>& OpenSourcesOf(const ItemInput& need) {
    EnterOn(kKaede);
    Ctrl().OpenItemWindow({need}, false, 0);
    EXPECT_TRUE(RunUntil([&] { return Ctrl().ItemWindows().Single().owCtrl->FinishedOpen(); }, 60));
    RunFrames(2);
    return Ctrl().ItemWindows().ItemWindowEnableOneList().at(0);
  }
  void EnterWith(const Shared<SceneCharaEditArgs>& args) {
    screen_.Enter({.args = args, .atOnce = true});
    RunFrames(40);
  }
  SelCharaGrowCtrl& Ctrl() const { return *ctrl_; }
  SelCharaGrowWild& Wild() const {
    return dynamic_cast<SelCharaGrowWild&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::WildRelease));
  }
  SelCharaGrowRank& Rank() const {
    return dynamic_cast<SelCharaGrowRank&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::RankUp));
  }
  void OpenTab(SelCharaGrowCtrl::TabType tab) {
    Tap(Main().cmn.TabGuiList.at(ToInt(tab)).TabCtrl->GetNode());
    RunFrames(5);
  }
  static Shared<CharaPackData> Kaede() { return DataManager::DmChara().GetUserCharaData(kKaede); }
  static bool Masked() { return CanvasManager::Windows().GetNode(WindowId::TouchMask).IsActive(); }
  bool Idle() const { return Ctrl().GetEffectStatus() == SelCharaGrowCtrl::EffectStatus::None; }
  // Opens the window's button as a player does, once the window stands.
  void Answer(CguiOpenWindowCtrl& window, std::string_view button) {
    ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 120));
    Tap(window.m_WindowRectTransform->At(EnginePath(button)));
  }
  const SelCharaGrowCtrl::CharaGrowMain& Main() const { return Ctrl().GuiData()->charaGrowMain; }
  static const std::string& Text(const Ref<CguiTextCtrl>& text) { return text->GetNode().Require<ui::Label>().Text(); }
  // Whether the text shows the colour that its table holds under the id.
  static bool ShowsColour(const Ref<CguiTextCtrl>& text, const std::string& id) {
    return text->GetNode().Require<ui::Label>().GetColor() ==
           text->GetNode().Require<CguiColorCtrl>().GetGameObjectById(id);
  }
  void Keep(const std::string& name) {
    if (!pictures_) return;
    RunFrames(1);
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", pictures_, name));
  }

  NoHost host_;
  CharaGrowScreen screen_;
  // The screen's, or the character scene's.
  SelCharaGrowCtrl* ctrl_ = nullptr;
  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

// The growth screen as the game shows it: in the character scene, entered through the scene manager with the game's
// own shells, as the detail window's growth button enters it. A refusal's window enters the scene anew, at its top
// menu.
class CharaGrowSceneTest : public CharaGrowScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    SeenTheGrowthTabsTips();
    UseTheGamesShells();
  }
  void TearDown() override {}
  void EnterOn(int charaId) {
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growCharaId = charaId;
    SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit, args);
    ASSERT_TRUE(RunUntil([] { return Reentered(SceneName::SceneCharaEdit); }));
    RunFrames(40);
    ASSERT_EQ(Scene().CurrentMode(), CharaEditMode::CHARA_GROW);
    sceneCtrl_ = nullptr;
    for (const Ref<SelCharaGrowCtrl>& ctrl : panel->Root().GetAllInChildren<SelCharaGrowCtrl>()) {
      if (ctrl->GetNode().IsActiveInHierarchy()) sceneCtrl_ = ctrl;
    }
    ASSERT_TRUE(sceneCtrl_);
    ctrl_ = sceneCtrl_.Get();
  }
  // Runs until the refusal's window opens, answers it and runs until the scene has been entered anew at its top menu,
  // noting whether `shows` held at any frame while the screen's controller lives.
  void ReenterAtTheTop(const std::function<bool(SelCharaGrowCtrl&)>& shows) {
    shown = false;
    const auto watching = [&](bool (*until)()) {
      return [&, until] {
        shown = shown || (sceneCtrl_ && shows(*sceneCtrl_));
        return until();
      };
    };
    ASSERT_TRUE(RunUntil(watching(ServerErrorShown), 120));
    const std::vector<Ref<Node>> buttons = ServerErrorButtons();
    ASSERT_EQ(buttons.size(), 1U);
    Tap(*buttons.front());
    ASSERT_TRUE(RunUntil(watching([] { return SceneManager::Instance()->IsSceneChange(); })));
    ASSERT_TRUE(RunUntil(watching([] { return Reentered(SceneName::SceneCharaEdit); })));
    RunFrames(30);
    EXPECT_EQ(Scene().CurrentMode(), CharaEditMode::TOP);
  }
  static SceneCharaEdit& Scene() { return dynamic_cast<SceneCharaEdit&>(*SceneManager::Instance()->CurrentScene()); }

  Ref<SelCharaGrowCtrl> sceneCtrl_;
  bool shown = false;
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
  EXPECT_EQ(Text(Main().statusInfo.Num_Status), "9,395");
  EXPECT_EQ(Text(Main().statusInfo.Num_Lv), "Lv.40/50");
  // 體力 +40 weighs 32.
  DataManager::DmPelkaBoard().UpdateUserDataByServer({kRedFirstPanel});
  Ctrl().CharaGrowSetup(kKaede, false);
  EXPECT_EQ(Text(Main().statusInfo.Num_Status), "9,427");
  // Back in the main view goes to the list and uses the press up.
  EXPECT_TRUE(Ctrl().OnClickMenuReturn(nullptr));
  RunFrames(30);
  EXPECT_EQ(Ctrl().CurrentMode(), SelCharaGrowCtrl::Mode::Top);
}

// The badges tell of the growth campaign that was open when the screen was set up, until it ends: one that opens
// meanwhile, even right after it, waits for the next visit.
TEST_F(CharaGrowScreenTest, TheCampaignBadgesKeepTheCampaignOpenAtSetUpUntilItsEnd) {
  // Day 0 to 1, then day 1 to 3; and one from day 5 to 6.
  AddRows<ORVFW::Mst::MstCharaLotCampaignData>(
      {{.campaignId = 7, .startDatetime = TimeInDays(0) - 1000, .endDatetime = TimeInDays(1)},
       {.campaignId = 8, .startDatetime = TimeInDays(1), .endDatetime = TimeInDays(3)},
       {.campaignId = 9, .startDatetime = TimeInDays(5), .endDatetime = TimeInDays(6)}});
  DataManager::DmCampaign().InitializeMstData(mst);
  const std::int64_t start = TimeInDays(0);
  const auto badgesAt = [&](double days) {
    TimeManager::SetServerStartTime(start + static_cast<std::int64_t>(days * 86'400'000));
    RunFrames(2);
    const bool top = Ctrl().GuiData()->charaGrowTop.CampaignInfo->IsActive();
    EXPECT_EQ(Main().CampaignInfo->IsActive(), top);
    return top;
  };
  EnterOn(kKaede);
  EXPECT_TRUE(badgesAt(0.5));
  EXPECT_FALSE(Text(Main().Campaign_TimeInfo).empty());
  EXPECT_FALSE(badgesAt(1.5));
  EXPECT_FALSE(badgesAt(5.5));
  // A visit on day 4 finds none open.
  screen_.Disable();
  badgesAt(4);
  EnterOn(kKaede);
  EXPECT_FALSE(badgesAt(5.5));
  screen_.Disable();
  EnterOn(kKaede);
  EXPECT_TRUE(badgesAt(5.5));
  EXPECT_FALSE(badgesAt(6.5));
}

// A campaign's balloon and how long it still runs read whole in each view, below the header that lies over the views'
// margins: inside the list's panel beside its title, and in the figure's column between the favourite toggle and the
// detail button, clear of the buttons and texts around them.
TEST_F(CharaGrowScreenTest, TheCampaignBadgesLieInsideTheirViewsClearOfTheirControls) {
  AddRows<ORVFW::Mst::MstCharaLotCampaignData>(
      {{.campaignId = 7, .startDatetime = TimeInDays(0) - 1000, .endDatetime = TimeInDays(1)}});
  DataManager::DmCampaign().InitializeMstData(mst);
  const SelCharaGrowCtrl::CharaGrowTop& top = Ctrl().GuiData()->charaGrowTop;
  Node& list = *top.CampaignInfo->Parent()->Parent();
  struct View {
    std::string name;
    const Node* badge;
    const Node* area;
    std::vector<const Node*> around;
  };
  const auto check = [](const View& view) {
    SCOPED_TRACE(view.name);
    int shown = 0;
    const Rect area = ui::ScreenRect(*view.area);
    for (const Ref<ui::Graphic>& graphic : view.badge->GetAllInChildren<ui::Graphic>()) {
      const Node& node = graphic->GetNode();
      if (!node.IsActiveInHierarchy()) continue;
      ++shown;
      const Rect rect = ui::ScreenRect(node);
      EXPECT_TRUE(area.Contains(rect.Min()) && area.Contains(rect.Max() - Vec2(1, 1))) << node.Path();
      for (const Node* other : view.around) {
        EXPECT_FALSE(rect.Overlaps(ui::ScreenRect(*other))) << node.Path() << " lies over " << other->Path();
      }
    }
    // The balloon, its words and the time.
    EXPECT_EQ(shown, 3);
  };
  screen_.Enter({});
  RunFrames(30);
  check({"list",
         top.CampaignInfo.Get(),
         &list,
         {&list.At("Title"_path), &top.Btn_FilterOnOff->GetNode(), &top.Btn_Sort->GetNode(),
          &top.Btn_SortUpDown->GetNode()}});
  screen_.Disable();
  EnterOn(kKaede);
  check({"main",
         Main().CampaignInfo.Get(),
         Main().Left.Get(),
         {&Main().Left->At("CharaName"_path), &Main().Btn_Favorite->GetNode(), &Main().Btn_MoreInfo->GetNode(),
          &Main().Btn_Present->GetNode()}});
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
  EXPECT_EQ(Text(level.Tab().Num_Exp_Next), "距離下一Lv<color=#1F6F78FF>800</color>");
  EXPECT_EQ(Text(Main().cmn.needGoldText), "320");
  EXPECT_TRUE(Main().cmn.ButtonR->ActEnable());
  EXPECT_TRUE(ShowsColour(Main().cmn.haveGoldText, "NORMAL"));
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

// Two dango cost 320 coins: exactly that many feed them.
TEST_F(CharaGrowScreenTest, TheLevelUpButtonsWaitForEnoughCoins) {
  Kaede()->dynamicData->exp = 0;
  EnterOn(kKaede);
  auto& level = dynamic_cast<SelCharaGrowLevel&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::LevelUp));
  DataManager::DmItem().InsertUpdateUserMap(chara_grow::kCoinItemId, 320);
  level.OnTouchLvUpIcon(kAppleDango);
  level.OnTouchLvUpIcon(kAppleDango);
  RunFrames(2);
  EXPECT_EQ(Text(Main().cmn.needGoldText), "320");
  EXPECT_TRUE(Main().cmn.ButtonR->ActEnable());
  Tap(Main().cmn.ButtonL->GetNode());  // Clears the choice.
  ASSERT_TRUE(level.SelectLvUpItemIdList().empty());
  // Short of one dango's 160 coins, a touch chooses nothing and nothing can be fed.
  DataManager::DmItem().InsertUpdateUserMap(chara_grow::kCoinItemId, 159);
  level.OnTouchLvUpIcon(kAppleDango);
  RunFrames(2);
  EXPECT_TRUE(level.SelectLvUpItemIdList().empty());
  EXPECT_FALSE(Main().cmn.ButtonR->ActEnable());
}

TEST_F(CharaGrowScreenTest, TheCountWindowPreviewsACountAndOnlyItsOkChangesTheSelection) {
  const Shared<CharaPackData> kaede = DataManager::DmChara().GetUserCharaData(kKaede);
  kaede->dynamicData->exp = 0;
  EnterOn(kKaede);
  auto& level = dynamic_cast<SelCharaGrowLevel&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::LevelUp));
  level.OnTouchLvUpIcon(kAppleDango);
  const auto& window = level.ItemUseWindow();
  const Node& dango = *level.Tab().ScrollView->GetNode().Find("Viewport/Content/0/Grid/0/Icon_Item"_path);
  Press(dango, 60);
  Release();
  ASSERT_TRUE(RunUntil([&] { return window.owCtrl->FinishedOpen(); }, 60));
  EXPECT_EQ(window.SliderBar->Value(), 1);
  EXPECT_GT(window.SliderBar->Max(), 2);
  // One unit does not raise her level.
  EXPECT_EQ(Text(window.Num_Lv_After), "40/50");
  Tap(window.Btn_Plus->GetNode());
  RunFrames(2);
  Keep("chara-grow-level-count");
  // Two units reach level 41, as two taps do; the coins after them are shown.
  EXPECT_EQ(Text(window.Num_Lv_After), "<color=#FF7B16FF>41</color>/50");
  EXPECT_EQ(Text(window.Num_AfterCoin), "1,009,680");
  // Closed without the OK: the selection is as it was.
  Tap(window.owCtrl->GetNode().At("Base/Window/BtnClose"_path));
  ASSERT_TRUE(RunUntil([&] { return window.owCtrl->IsIdle(); }, 60));
  EXPECT_EQ(level.SelectLvUpItemIdList().size(), 1U);

  Press(dango, 60);
  Release();
  ASSERT_TRUE(RunUntil([&] { return window.owCtrl->FinishedOpen(); }, 60));
  Tap(window.Btn_Plus->GetNode());
  Tap(window.Btn_Plus->GetNode());
  Tap(window.Btn_Minus->GetNode());
  EXPECT_EQ(window.SliderBar->Value(), 2);
  Tap(window.owCtrl->GetNode().At("Base/Window/ButtonC"_path));
  ASSERT_TRUE(RunUntil([&] { return window.owCtrl->IsIdle(); }, 60));
  EXPECT_EQ(level.SelectLvUpItemIdList(), (std::vector<int>{kAppleDango, kAppleDango}));
  EXPECT_EQ(Text(Main().cmn.needGoldText), "320");
}

// The count window offers the fewest units that reach the cap, the last of which overshoots it; the previews stop at
// the cap, as the feed does, and tell nothing more to the next level.
TEST_F(CharaGrowScreenTest, AFeedThatOvershootsTheCapIsPreviewedAtTheCap) {
  EnterOn(kYueying);
  auto& level = dynamic_cast<SelCharaGrowLevel&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::LevelUp));
  const auto& window = level.ItemUseWindow();
  level.OnLongTouchlvUpIcon(kGoldenBun);
  ASSERT_TRUE(RunUntil([&] { return window.owCtrl->FinishedOpen(); }, 60));
  ASSERT_EQ(window.SliderBar->Max(), kBunsToTheCap);
  window.SliderBar->SetValue(kBunsToTheCap);
  RunFrames(2);
  EXPECT_EQ(Text(window.Num_Lv_After), "<color=#FF7B16FF>80</color>/80");
  EXPECT_EQ(Text(window.Num_Exp_Next), "距離下一Lv<color=#1F6F78FF>0</color>");
  Tap(window.owCtrl->GetNode().At("Base/Window/ButtonC"_path));
  ASSERT_TRUE(RunUntil([&] { return window.owCtrl->IsIdle(); }, 60));
  EXPECT_EQ(Count(level.SelectLvUpItemIdList()), kBunsToTheCap);
  EXPECT_EQ(Text(level.Tab().Num_Lv_R), "<color=#FF7B16FF>80</color>/80");
  EXPECT_EQ(Text(level.LvUpWindow().Num_Lv_After), "<color=#FF7B16FF>80</color>/80");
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
  // The confirmation's list: the one item chosen, with its count, and nothing in the rest of its row.
  const auto& confirmRows = level.LvUpWindow().ScrollView->Items();
  ASSERT_FALSE(confirmRows.empty());
  Node& first = *confirmRows.front();
  EXPECT_TRUE(first.At("0"_path).IsActive());
  EXPECT_EQ(first.At<ui::Label>("0/Count/Num_Count"_path).Text(), "2");
  EXPECT_FALSE(first.At("0/Num_Own"_path).IsActive());
  for (const char* rest : {"1", "2", "3", "4"}) EXPECT_FALSE(first.At(EnginePath(rest)).IsActive()) << rest;
  level.OnSelectLvUpWindowButtonCallback(1);
  ASSERT_TRUE(RunUntil([&] { return Ctrl().GetEffectStatus() == SelCharaGrowCtrl::EffectStatus::Execute; }, 120));
  // The gains of the levels reached stand in turn where she is shown, each while its line plays.
  std::vector<std::string> shownGains;
  ASSERT_TRUE(RunUntil(
      [&] {
        const Node& result = level.Tab().Result_Lvup->GetNode();
        const std::string& gain = Text(level.Tab().Num_Result);
        if (result.IsActiveInHierarchy() && (shownGains.empty() || shownGains.back() != gain))
          shownGains.push_back(gain);
        return Ctrl().GetEffectStatus() == SelCharaGrowCtrl::EffectStatus::None;
      },
      900));
  EXPECT_EQ(Owned(kAppleDango), dango - 2);
  const CharaDynamicData& dd = *DataManager::DmChara().GetUserCharaData(kKaede)->dynamicData;
  EXPECT_GT(dd.level, 40);
  const PrjUtil::ParamPreset after = PrjUtil::CalcParamByChara(dd, dd.level, dd.rank);
  const PrjUtil::ParamPreset before = PrjUtil::CalcParamByChara(dd, 40, dd.rank);
  EXPECT_THAT(shownGains, testing::ElementsAre("體力 +" + std::to_string(after.hp - before.hp),
                                               "攻擊 +" + std::to_string(after.atk - before.atk),
                                               "防禦 +" + std::to_string(after.def - before.def)));
  EXPECT_FALSE(level.Tab().Result_Lvup->GetNode().IsActive());
  EXPECT_EQ(Text(Main().statusInfo.Num_Lv), "Lv." + std::to_string(dd.level) + "/50");
  EXPECT_TRUE(level.SelectLvUpItemIdList().empty());
}

// While the gauge fills, the dango's feeding clip plays its rounds, each from its first frame to its last: a clip
// never started would leave the bun still in her hand, and one started again before its end would stutter.
TEST_F(CharaGrowScreenTest, TheFeedingClipPlaysEachRoundToItsEnd) {
  EnterOn(kKaede);
  auto& level = dynamic_cast<SelCharaGrowLevel&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::LevelUp));
  level.OnTouchLvUpIcon(kAppleDango);
  level.OnTouchLvUpIcon(kAppleDango);
  Tap(Main().cmn.ButtonR->GetNode());
  ASSERT_TRUE(RunUntil([&] { return level.LvUpWindow().owCtrl->FinishedOpen(); }, 60));
  const Ref<Node> feedNode = CanvasManager::SystemPanel().FindDescendant("AEImage_TamselbunFeed"_path);
  ASSERT_TRUE(feedNode);
  CguiAECtrl& feed = feedNode->Require<CguiAECtrl>();
  AEImage& clip = feed.GetImage();
  const float lastFrame = clip.duration() - 1 / clip.frameRate();
  level.OnSelectLvUpWindowButtonCallback(1);
  ASSERT_TRUE(RunUntil([&] { return Ctrl().GetEffectStatus() == SelCharaGrowCtrl::EffectStatus::Execute; }, 120));
  float last = clip.playTime();
  float fill = level.Tab().Gage->Fill();
  int filling = 0;   // Frames in which the gauge moved,
  int still = 0;     // and of those, the frames in which the clip stood.
  int cutShort = 0;  // Rounds started again before the last frame of the one before.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (level.Tab().Gage->Fill() != fill) {
          ++filling;
          if (clip.playTime() == last) ++still;
        }
        if (clip.playTime() < last && last < std::min(lastFrame, clip.playOutTime()) - 0.01F) ++cutShort;
        last = clip.playTime();
        fill = level.Tab().Gage->Fill();
        return Ctrl().GetEffectStatus() == SelCharaGrowCtrl::EffectStatus::None;
      },
      900));
  EXPECT_GT(filling, 10);
  EXPECT_LE(still, 1);
  EXPECT_EQ(cutShort, 0);
}

// The child of the system panel that holds the node: a later child draws above an earlier one.
int SystemPlace(const Node& node) {
  const Node* place = &node;
  while (place->RawParent() && place->RawParent() != &CanvasManager::SystemPanel()) place = place->RawParent();
  return place->SiblingIndex();
}

// The feed's messages (the returned items' note, the gate's questions) and received items open above the level tab's
// windows, and the touch mask covers them while a feed runs.
TEST_F(CharaGrowScreenTest, TheLevelTabsWindowsLieBelowTheMaskAndTheSharedWindows) {
  EnterOn(kKaede);
  auto& level = dynamic_cast<SelCharaGrowLevel&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::LevelUp));
  const int mask = SystemPlace(CanvasManager::Windows().GetNode(WindowId::TouchMask));
  const int messages = SystemPlace(CanvasManager::HdlOpenWindowBasic().GetNode());
  const int received = SystemPlace(CanvasManager::HdlGetItemWindowCtrl().Window().GetNode());
  for (const Node* window : {&level.LvUpWindow().owCtrl->GetNode(), &level.ItemUseWindow().owCtrl->GetNode()}) {
    EXPECT_LT(SystemPlace(*window), mask) << window->Name();
    EXPECT_LT(SystemPlace(*window), messages) << window->Name();
    EXPECT_LT(SystemPlace(*window), received) << window->Name();
  }
}

TEST_F(CharaGrowScreenTest, TheChosenWildSlotTellsItsItemAndGains) {
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  Keep("chara-grow-wild");
  const SelCharaGrowWild::WildReleaseTab& tab = Wild().Tab();
  EXPECT_EQ(Wild().CurrentIndexWild(), 0);
  EXPECT_EQ(Text(tab.Num_After.at(0)), "體力  +216");
  EXPECT_TRUE(tab.Num_After.at(0)->GetNode().IsActive());
  EXPECT_FALSE(tab.Num_After.at(1)->GetNode().IsActive());
  EXPECT_EQ(Text(tab.Num_Own), std::to_string(Owned(kClaw)) + "/4");
  EXPECT_EQ(Text(Main().cmn.needGoldText), "4,500");
  EXPECT_TRUE(Main().cmn.ButtonR->ActEnable());
  // She owns enough of every kind: the wild release stands in place of release all.
  EXPECT_TRUE(tab.Btn_OpenComp->GetNode().IsActive());
  EXPECT_FALSE(tab.Btn_OpenAll->GetNode().IsActive());
  Tap(tab.iconItemList.at(3).iconItemCtrl->GetNode());
  EXPECT_EQ(Wild().CurrentIndexWild(), 3);
  EXPECT_EQ(Text(tab.Num_After.at(0)), "體力  +144");
  EXPECT_EQ(Text(tab.Num_After.at(1)), "迴避  +0.5%");
  EXPECT_TRUE(tab.Num_After.at(0)->GetNode().IsActive() && tab.Num_After.at(1)->GetNode().IsActive());
  EXPECT_TRUE(tab.iconItemList.at(3).current->IsActive());
  EXPECT_FALSE(tab.iconItemList.at(0).current->IsActive());
}

TEST_F(CharaGrowScreenTest, ASingleReleaseIsMaskedFromItsSendAndFillsTheChosenSlot) {
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  const int claws = Owned(kClaw);
  const int coins = Owned(ItemDef::ITEM_ID_T_COIN);
  Wild().OnClickButton(chara_grow::GrowButton::kRight, *Kaede());
  // A second press before the first has started is no second release.
  Wild().OnClickButton(chara_grow::GrowButton::kRight, *Kaede());
  // A mission notice that comes as the release is pressed waits out the presentation, and shows after it.
  const WatchedNotice notice;
  RunFrames(1);
  EXPECT_EQ(Ctrl().GetEffectStatus(), SelCharaGrowCtrl::EffectStatus::ReqServer);
  EXPECT_TRUE(Masked());
  EXPECT_FALSE(Main().cmn.ButtonR->ActEnable()) << "the strengthen button is greyed from the press";
  bool covered = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        covered = covered || WatchedNotice::Shows();
        return Wild().Tab().Result_Up->GetNode().IsActive();
      },
      120));
  Keep("chara-grow-wild-ticker");
  ASSERT_TRUE(RunUntil(
      [&] {
        covered = covered || WatchedNotice::Shows();
        return Idle();
      },
      600));
  EXPECT_FALSE(covered) << "a notice covers the release";
  EXPECT_TRUE(RunUntil(WatchedNotice::Shows, 300)) << "the notice that waited for the release was lost";
  EXPECT_FALSE(Masked());
  EXPECT_TRUE(Kaede()->dynamicData->promoteFlag.at(0));
  EXPECT_FALSE(Kaede()->dynamicData->promoteFlag.at(1));
  EXPECT_EQ(Owned(kClaw), claws - 4);
  EXPECT_EQ(Owned(ItemDef::ITEM_ID_T_COIN), coins - kStageCoins);
  // The released slot shows its mark, costs nothing more and cannot be released again.
  EXPECT_TRUE(Wild().Tab().Mark_YaseiUse->IsActive());
  EXPECT_EQ(Text(Main().cmn.needGoldText), "-");
  EXPECT_FALSE(Main().cmn.ButtonR->ActEnable());
}

// Once the answer is in, the released slot opens: its mark goes as the opening starts, not once it has played out.
TEST_F(CharaGrowScreenTest, AReleasedSlotGivesUpItsMarkAsItsOpeningStarts) {
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  const SelCharaGrowWild::WildItem& slot = Wild().Tab().iconItemList.at(0);
  ASSERT_TRUE(slot.current->IsActive());
  Wild().OnClickButton(chara_grow::GrowButton::kRight, *Kaede());
  ASSERT_TRUE(
      RunUntil([&] { return slot.AEImage_OpenEff->GetNode().IsActive() && slot.AEImage_OpenEff->IsPlaying(); }, 120));
  EXPECT_FALSE(slot.current->IsActive()) << "the mark stands over the opening slot";
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 600));
  EXPECT_FALSE(slot.current->IsActive());
  EXPECT_FALSE(slot.AEImage_OpenEff->GetNode().IsActive());
}

// The screen is kept hidden for the next visit: a release that it leaves in mid-flow ends with it, and what the flow
// held (the mask, the mission notices) goes then, not when the screen comes back or the game quits.
TEST_F(CharaGrowScreenTest, AReleaseInMidFlowEndsWhenTheScreenIsLeftAndLetsGoOfWhatItHeld) {
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  Wild().OnClickButton(chara_grow::GrowButton::kRight, *Kaede());
  RunFrames(1);
  ASSERT_TRUE(Masked());
  ASSERT_TRUE(CanvasManager::HdlMissionProgressCtrl().IsWildRelease());
  screen_.Disable();
  RunFrames(10);
  EXPECT_FALSE(Masked());
  EXPECT_FALSE(CanvasManager::HdlMissionProgressCtrl().IsWildRelease());

  EnterOn(kKaede);
  EXPECT_TRUE(Idle());
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  Wild().OnClickButton(chara_grow::GrowButton::kRight, *Kaede());
  RunFrames(1);
  EXPECT_EQ(Ctrl().GetEffectStatus(), SelCharaGrowCtrl::EffectStatus::ReqServer) << "the tab takes a release again";
  EXPECT_TRUE(Masked());
}

TEST_F(CharaGrowScreenTest, TheWildReleaseStepsHerUpWithItsResultAndThePortraitNews) {
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  const int coins = Owned(ItemDef::ITEM_ID_T_COIN);
  Tap(Wild().Tab().Btn_OpenComp->GetNode());
  const SelCharaGrowWild::WindowWildGrow& confirm = Wild().GrowWindow();
  ASSERT_TRUE(RunUntil([&] { return confirm.owCtrl->FinishedOpen(); }, 120));
  Keep("chara-grow-wild-confirm");
  EXPECT_EQ(Text(confirm.wildReleasePhaseNumBefore), "2/4");
  EXPECT_EQ(Text(confirm.wildReleasePhaseNumAfter), "<color=#FF7B16FF>3</color>/4");
  EXPECT_EQ(Text(confirm.needGoldText), "27,000");
  EXPECT_TRUE(confirm.wildReleaseIconSet->IsActive());
  EXPECT_FALSE(confirm.setReleaseIconSet->IsActive());
  const PrjUtil::ParamPreset before = PrjUtil::CalcParamByChara(*Kaede()->dynamicData, 40, 3);
  Tap(confirm.owCtrl->m_WindowRectTransform->At("ButtonR"_path));

  WindowWildResult& result = Wild().ResultWindow();
  ASSERT_TRUE(RunUntil([&] { return result.Window().FinishedOpen(); }, 600));
  Keep("chara-grow-wild-result");
  EXPECT_EQ(Kaede()->dynamicData->promoteNum, 3);
  const PrjUtil::ParamPreset after = PrjUtil::CalcParamByChara(*Kaede()->dynamicData, 40, 3);
  EXPECT_EQ(Text(result.Gui().Txt_Num), "3/4");
  EXPECT_EQ(Text(result.Gui().ParamAll.at(1)),
            fmt::format("{}(+{})", AmountText(after.hp), AmountText(after.hp - before.hp)));
  EXPECT_FALSE(Masked());
  Tap(result.Window().m_WindowRectTransform->At("ButtonC"_path));
  // Her third stage opens a portrait.
  CguiOpenWindowCtrl& news = *Wild().IconOpenWindow().owCtrl;
  ASSERT_TRUE(RunUntil([&] { return news.FinishedOpen(); }, 120));
  Keep("chara-grow-wild-icon");
  Tap(news.m_WindowRectTransform->At("ButtonC"_path));
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 120));
  EXPECT_EQ(Owned(ItemDef::ITEM_ID_T_COIN), coins - 6 * kStageCoins);
  EXPECT_EQ(Kaede()->dynamicData->promoteFlag, std::vector<bool>(6, false));
  EXPECT_EQ(Text(Main().statusInfo.Num_Wild), "3/4");
}

TEST_F(CharaGrowScreenTest, ReleaseAllLeavesOutAKindThatIsNotOwnedWhole) {
  // Her last slot takes four 14005; with three, release all pays the other five and the stage stays.
  DataManager::DmItem().InsertUpdateUserMap(14005, 3);
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  ASSERT_TRUE(Wild().Tab().Btn_OpenAll->GetNode().IsActive());
  EXPECT_FALSE(Wild().Tab().Btn_OpenComp->GetNode().IsActive());
  Tap(Wild().Tab().Btn_OpenAll->GetNode());
  const SelCharaGrowWild::WindowWildGrow& confirm = Wild().GrowWindow();
  ASSERT_TRUE(RunUntil([&] { return confirm.owCtrl->FinishedOpen(); }, 120));
  Keep("chara-grow-wild-all");
  EXPECT_TRUE(confirm.setReleaseIconSet->IsActive());
  EXPECT_EQ(Text(confirm.setReleasePhaseNum), "2/4");
  EXPECT_EQ(Text(confirm.needGoldText), "22,500");
  EXPECT_EQ(std::ranges::count_if(confirm.iconItemList, [](const auto& icon) { return icon->GetNode().IsActive(); }),
            5);
  Tap(confirm.owCtrl->m_WindowRectTransform->At("ButtonR"_path));
  ASSERT_TRUE(RunUntil([&] { return Ctrl().GetEffectStatus() != SelCharaGrowCtrl::EffectStatus::None; }, 60));
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 900));
  EXPECT_EQ(Kaede()->dynamicData->promoteFlag, (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_EQ(Kaede()->dynamicData->promoteNum, 2);
}

TEST_F(CharaGrowScreenTest, AWildReleaseShortOfCoinsKeepsItsConfirmationOpen) {
  DataManager::DmItem().InsertUpdateUserMap(ItemDef::ITEM_ID_T_COIN, 100);
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  EXPECT_FALSE(Main().cmn.ButtonR->ActEnable());
  EXPECT_TRUE(ShowsColour(Main().cmn.haveGoldText, "CAUTION"));
  Tap(Wild().Tab().Btn_OpenComp->GetNode());
  const SelCharaGrowWild::WindowWildGrow& confirm = Wild().GrowWindow();
  ASSERT_TRUE(RunUntil([&] { return confirm.owCtrl->FinishedOpen(); }, 120));
  Keep("chara-grow-wild-short");
  EXPECT_EQ(Text(confirm.DisableMessageText), "金幣不足");
  EXPECT_FALSE(confirm.ButtonRight->ActEnable());
  EXPECT_FALSE(Wild().OnSelectWildWindowButtonCallback(1));
  RunFrames(30);
  EXPECT_TRUE(confirm.owCtrl->FinishedOpen());
  EXPECT_TRUE(Idle());
  EXPECT_EQ(Kaede()->dynamicData->promoteNum, 2);
}

TEST_F(CharaGrowScreenTest, HerFirstStageOpensHerTraitWithItsNews) {
  int newcomer = 0;
  for (const auto& [id, chara] : DataManager::DmChara().GetUserCharaMap()) {
    if (chara->dynamicData->promoteNum == 0 && chara->staticData && chara->staticData->maxPromoteNum > 0) newcomer = id;
  }
  ASSERT_NE(newcomer, 0) << "the veteran has no friend before her first stage";
  EnterOn(newcomer);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  Tap(Wild().Tab().Btn_OpenComp->GetNode());
  Answer(*Wild().GrowWindow().owCtrl, "ButtonR");
  WindowWildResult& result = Wild().ResultWindow();
  ASSERT_TRUE(RunUntil([&] { return result.Window().FinishedOpen(); }, 600));
  Tap(result.Window().m_WindowRectTransform->At("ButtonC"_path));
  const chara_grow::WindowTokuseiInfo& news = Ctrl().TraitWindow();
  ASSERT_TRUE(RunUntil([&] { return news.owCtrl->FinishedOpen(); }, 120));
  Keep("chara-grow-wild-trait");
  EXPECT_TRUE(news.skill->IsActive());
  EXPECT_FALSE(news.skillKiseki->IsActive());
  const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(newcomer);
  ASSERT_FALSE(chara->staticData->abilityData.empty());
  EXPECT_EQ(Text(news.Txt_Name), chara->staticData->abilityData.front()->abilityName);
  EXPECT_TRUE(Wild().IconOpenWindow().owCtrl->FinishedClose());
  Tap(news.owCtrl->m_WindowRectTransform->At("ButtonC"_path));
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 120));
  EXPECT_EQ(chara->dynamicData->promoteNum, 1);
}

// The pocket step that reaches her miracle trait's step tells of it after the result, in the trait window's miracle
// section; a step that does not reach it tells nothing.
TEST_F(CharaGrowScreenTest, ThePocketStepThatOpensHerMiracleTraitTellsOfIt) {
  int friendId = 0;
  for (const auto& [id, chara] : DataManager::DmChara().GetUserCharaMap()) {
    const CharaStaticData* data = chara->staticData.Get();
    if (data && data->spAbilityData && data->baseData.spAbilityRelPp > 0 &&
        chara->dynamicData->PhotoFrameTotalStep() == data->baseData.spAbilityRelPp - 1) {
      friendId = id;
    }
  }
  ASSERT_NE(friendId, 0) << "the veteran has no friend one pocket step short of her miracle trait";
  const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(friendId);
  EnterOn(friendId);
  OpenTab(SelCharaGrowCtrl::TabType::PhotoPocket);
  auto& pocket = dynamic_cast<SelCharaGrowPhotoPocket&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::PhotoPocket));
  ASSERT_TRUE(Main().cmn.ButtonR_Exchange->ActEnable()) << "she cannot pay the step";
  Tap(Main().cmn.ButtonR_Exchange->GetNode());
  ASSERT_TRUE(RunUntil([&] { return pocket.ConfirmWindow().owCtrl->FinishedOpen(); }, 120));
  EXPECT_TRUE(pocket.ConfirmWindow().Item_kiseki->IsActive());
  Tap(pocket.ConfirmWindow().owCtrl->m_WindowRectTransform->At("ButtonR"_path));
  ASSERT_TRUE(RunUntil([&] { return pocket.Result().baseObj->IsActive(); }, 600));
  const chara_grow::WindowTokuseiInfo& news = Ctrl().TraitWindow();
  EXPECT_TRUE(news.owCtrl->IsIdle());  // Not before the result is closed.
  RunFrames(30);
  Tap(CanvasManager::Windows().GetNode(WindowId::TouchMask));
  ASSERT_TRUE(RunUntil([&] { return news.owCtrl->FinishedOpen(); }, 300));
  Keep("chara-grow-pocket-miracle-trait");
  EXPECT_EQ(TextAt(news.owCtrl->GetNode(), "Base/Window/Title/Text"), "奇蹟特性解放！");
  EXPECT_FALSE(news.skill->IsActive());
  EXPECT_TRUE(news.skillKiseki->IsActive());
  EXPECT_EQ(Text(news.Txt_NameKiseki), chara->staticData->spAbilityData->abilityName);
  EXPECT_EQ(Text(news.Txt_InfoKiseki), chara->staticData->spAbilityData->abilityEffect);
  EXPECT_FALSE(Masked());
  EXPECT_EQ(Ctrl().GetEffectStatus(), SelCharaGrowCtrl::EffectStatus::Result);
  Tap(news.owCtrl->m_WindowRectTransform->At("ButtonC"_path));
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 120));
  EXPECT_EQ(chara->dynamicData->PhotoFrameTotalStep(), chara->staticData->baseData.spAbilityRelPp);

  // The next step is past it: its result ends the flow.
  if (!Main().cmn.ButtonR_Exchange->ActEnable()) return;
  RunFrames(30);
  Tap(Main().cmn.ButtonR_Exchange->GetNode());
  Answer(*pocket.ConfirmWindow().owCtrl, "ButtonR");
  ASSERT_TRUE(RunUntil([&] { return pocket.Result().baseObj->IsActive(); }, 600));
  RunFrames(30);
  Tap(CanvasManager::Windows().GetNode(WindowId::TouchMask));
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 300));
  EXPECT_TRUE(news.owCtrl->FinishedClose());
}

// The status panel's pocket badge tells her open pocket steps, in gold once she has them all.
TEST_F(CharaGrowScreenTest, TheStatusPanelsPocketBadgeTellsHerStepsAndTheirEnd) {
  struct Case {
    int charaId;
    std::string steps;
    std::string colour;
  };
  for (const Case& c : {Case{kKaede, "4", "Normal"}, Case{kBobo, "12", "Max"}}) {
    SCOPED_TRACE(c.charaId);
    EnterOn(c.charaId);
    const Ref<PhotoPocketLevelCtrl>& badge = Main().statusInfo.photoPocketLevelCtrl;
    ASSERT_TRUE(badge->GetNode().IsActiveInHierarchy());
    const ui::Label& num = badge->GetNode().At<ui::Label>("Num"_path);
    EXPECT_EQ(num.Text(), c.steps);
    EXPECT_EQ(num.GetColor(), badge->GetNode().At("Num"_path).Require<CguiColorCtrl>().GetGameObjectById(c.colour));
    if (c.charaId == kKaede) Keep("chara-grow-status-pocket-badge");
  }
}

TEST_F(CharaGrowScreenTest, InTheGuideTheResultShowsTheFirstStagesFixedFigures) {
  screen_.SetTutorial(true);
  EnterOn(kKaede);
  Ctrl().GetTabRectTransform(SelCharaGrowCtrl::TabType::WildRelease);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  Tap(Wild().Tab().Btn_OpenComp->GetNode());
  Answer(*Wild().GrowWindow().owCtrl, "ButtonR");
  WindowWildResult& result = Wild().ResultWindow();
  ASSERT_TRUE(RunUntil([&] { return result.Window().FinishedOpen(); }, 600));
  // Whatever her stage, the guide's result goes from none released to the second stage.
  const CharaDynamicData& dd = *Kaede()->dynamicData;
  const std::vector<bool> open(6, false);
  const int before = PrjUtil::CalcParamByChara(dd, dd.level, dd.rank, 0, open).hp;
  const int after = PrjUtil::CalcParamByChara(dd, dd.level, dd.rank, 1, open).hp;
  EXPECT_EQ(Text(result.Gui().ParamAll.at(1)), fmt::format("{}(+{})", AmountText(after), AmountText(after - before)));
}

TEST_F(CharaGrowScreenTest, AFullyReleasedFriendShowsTheWildMaximum) {
  Kaede()->dynamicData->promoteNum = 4;
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  EXPECT_EQ(Text(Main().Txt_MaxInfo), "野性解放已為最高等級");
  EXPECT_FALSE(Wild().Tab().baseObj->IsActive());
  EXPECT_EQ(Text(Main().cmn.needGoldText), "-");
}

TEST_F(CharaGrowScreenTest, TheStarFourConfirmationShowsTheGainsAndTheCost) {
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::RankUp);
  Keep("chara-grow-rank");
  EXPECT_EQ(Text(Rank().Tab().Num_Item), "80/60");
  EXPECT_EQ(Text(Main().cmn.needGoldText), "45,000");
  Tap(Main().cmn.ButtonR->GetNode());
  const SelCharaGrowRank::WindowRankUp& confirm = Rank().ConfirmWindow();
  ASSERT_TRUE(RunUntil([&] { return confirm.owCtrl->FinishedOpen(); }, 120));
  Keep("chara-grow-rank-confirm");
  const char* lines[] = {"10,169(+774)", "4,563(+347)", "1,526(+116)", "970(+74)"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(confirm.ParamAll.texts.at(i)), lines[i]) << i;
  EXPECT_EQ(Text(confirm.UseItem_Num_Before), "80");
  EXPECT_EQ(Text(confirm.UseItem_Num_After), "20");
  EXPECT_EQ(Text(confirm.UseCoin_Num_After), "965,000");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(confirm.StarAll.at(i).add->GetNode().IsActive(), i == 3) << i;
  EXPECT_FALSE(confirm.ParamAll.Info05->IsActive());
}

TEST_F(CharaGrowScreenTest, ARankUpPlaysItsPresentationUntilATapAndTellsTheCostumeItBrings) {
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::RankUp);
  const int gems = Owned(kSmallGem);
  Tap(Main().cmn.ButtonR->GetNode());
  Answer(*Rank().ConfirmWindow().owCtrl, "ButtonR");
  const RankUpAuth& auth = Rank().Auth();
  ASSERT_TRUE(RunUntil([&] { return auth.rtc && auth.rtc->FinishedSetup; }, 600));
  RunFrames(30);
  Keep("chara-grow-rank-auth");
  EXPECT_TRUE(auth.Gui().baseObj->IsActive());
  EXPECT_TRUE(Masked());
  EXPECT_EQ(Kaede()->dynamicData->rank, 4);
  // The presentation waits for a tap on the mask.
  RunFrames(60);
  EXPECT_TRUE(auth.Gui().baseObj->IsActive());
  Tap(*Main().Left);
  const SelCharaGrowRank::WindowRankUpResult& result = Rank().ResultWindow();
  ASSERT_TRUE(RunUntil([&] { return result.owCtrl->FinishedOpen(); }, 300));
  Keep("chara-grow-rank-result");
  EXPECT_FALSE(auth.Gui().baseObj->IsActive());
  EXPECT_FALSE(auth.rtc);
  EXPECT_EQ(Text(result.ParamAll.texts.at(0)), "10,169(+774)");
  EXPECT_NE(Text(result.Txt_GetInfo).find("已獲得"), std::string::npos);
  EXPECT_EQ(Owned(kSmallGem), gems - 60);
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 60));
  Tap(result.owCtrl->m_WindowRectTransform->At("ButtonC"_path));
  CguiOpenWindowCtrl& costume = CanvasManager::HdlGetItemWindowCtrl().Window();
  ASSERT_TRUE(RunUntil([&] { return costume.FinishedOpen(); }, 120));
  Keep("chara-grow-rank-costume");
  EXPECT_EQ(Owned(kStarCostume), 1);
  EXPECT_EQ(Text(Main().cmn.needGoldText), "80,000");  // ★5.
}

// Neither refusal shows a presentation or a result meanwhile; each enters the scene at its top menu, and she is as she
// was, with the gems kept and no touch mask left.
TEST_F(CharaGrowSceneTest, ARefusedRankUpOrReleaseShowsNothingAndLeavesHerAsSheWas) {
  ASSERT_NO_FATAL_FAILURE(EnterOn(kKaede));
  OpenTab(SelCharaGrowCtrl::TabType::RankUp);
  const int gems = Owned(kSmallGem);
  Tap(Main().cmn.ButtonR->GetNode());
  sandbox->Fault("CharaRankUp error 4");
  Answer(*Rank().ConfirmWindow().owCtrl, "ButtonR");
  ASSERT_NO_FATAL_FAILURE(ReenterAtTheTop([](SelCharaGrowCtrl& ctrl) {
    auto& rank = dynamic_cast<SelCharaGrowRank&>(ctrl.Tab(SelCharaGrowCtrl::TabType::RankUp));
    return rank.Auth().Gui().baseObj->IsActive() || !rank.ResultWindow().owCtrl->IsIdle();
  }));
  EXPECT_FALSE(shown);
  EXPECT_EQ(Kaede()->dynamicData->rank, 3);
  EXPECT_EQ(Owned(kSmallGem), gems);
  EXPECT_FALSE(Masked());

  ASSERT_NO_FATAL_FAILURE(EnterOn(kKaede));
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  sandbox->Fault("CharaWildRel error 4");
  Tap(Wild().Tab().Btn_OpenComp->GetNode());
  Answer(*Wild().GrowWindow().owCtrl, "ButtonR");
  ASSERT_NO_FATAL_FAILURE(ReenterAtTheTop([](SelCharaGrowCtrl& ctrl) {
    auto& wild = dynamic_cast<SelCharaGrowWild&>(ctrl.Tab(SelCharaGrowCtrl::TabType::WildRelease));
    return wild.Tab().AEImage_result->GetNode().IsActive() || !wild.ResultWindow().Window().IsIdle();
  }));
  EXPECT_FALSE(shown);
  EXPECT_EQ(Kaede()->dynamicData->promoteNum, 2);
  EXPECT_FALSE(Masked());
}

constexpr int kMiracleBud = 12001;  // Dropped in the storm cloud's waves and exchanged in the miracle shop.
constexpr int kBigBun = 13002;

TEST_F(CharaGrowScreenTest, AnItemWithoutSourcesShowsTheNoneNoteAndNoList) {
  EnterOn(kKaede);
  const GrowItemWindows& windows = Ctrl().ItemWindows();
  Ctrl().OpenItemWindow({{99999, 3}}, false, 0);
  ASSERT_TRUE(RunUntil([&] { return windows.Single().owCtrl->FinishedOpen(); }, 60));
  Keep("chara-grow-item-sources-none");
  EXPECT_TRUE(windows.ItemWindowEnableOneList().at(0).empty());
  EXPECT_TRUE(windows.Single().Txt_NoneInfo->IsActiveInHierarchy());
  EXPECT_FALSE(windows.Single().ScrollView_QuestAll->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(Text(windows.Single().Txt_Num), "0/3");
}

TEST_F(CharaGrowScreenTest, TheWildAndRankTabsAskForTheSourcesOfWhatTheirNextStepTakes) {
  EnterOn(kKaede);
  const GrowItemWindows& windows = Ctrl().ItemWindows();
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  Tap(Wild().Tab().iconItemList.at(4).iconItemCtrl->GetNode());  // Four 14004.
  Tap(Main().cmn.ButtonL->GetNode());
  ASSERT_TRUE(RunUntil([&] { return windows.Single().owCtrl->FinishedOpen(); }, 60));
  EXPECT_EQ(Text(windows.Single().Txt_Num), std::to_string(Owned(14004)) + "/4");
  Tap(windows.Single().owCtrl->m_WindowRectTransform->At("BtnClose"_path));
  ASSERT_TRUE(RunUntil([&] { return windows.Single().owCtrl->FinishedClose(); }, 60));
  OpenTab(SelCharaGrowCtrl::TabType::RankUp);
  Tap(Main().cmn.ButtonL->GetNode());
  ASSERT_TRUE(RunUntil([&] { return windows.Single().owCtrl->FinishedOpen(); }, 60));
  EXPECT_EQ(Text(windows.Single().Txt_Num), std::to_string(Owned(kSmallGem)) + "/60");
}

// The arrows and the detail button by where a visit came from: through the top menu both show; a record from another
// screen hides the arrows, and from the battle selector the detail button too.
TEST_F(CharaGrowScreenTest, TheArrowsAndTheDetailButtonFollowWhereTheVisitCameFrom) {
  struct Case {
    SceneName from;
    bool atOnce;
    bool arrows;
    bool detail;
  };
  for (const Case& c :
       {Case{SceneName::None, true, true, true}, Case{SceneName::SceneQuest, true, false, true},
        Case{SceneName::SceneHome, true, false, true}, Case{SceneName::SceneBattleSelector, true, false, false},
        Case{SceneName::SceneBattleSelector, false, true, true}}) {
    SCOPED_TRACE(fmt::format("from {}{}", EnumName(c.from), c.atOnce ? "" : ", through the top menu"));
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growCharaId = kKaede;
    args->menuBackSceneName = c.from;
    screen_.Enter({.args = args, .atOnce = c.atOnce});
    RunFrames(40);
    EXPECT_EQ(Main().Btn_Yaji_Left->GetNode().IsActive(), c.arrows);
    EXPECT_EQ(Main().Btn_Yaji_Right->GetNode().IsActive(), c.arrows);
    EXPECT_EQ(Main().Btn_MoreInfo->GetNode().IsActive(), c.detail);
    screen_.Disable();
    RunFrames(30);
  }
}

// The detail window that the growth screen opens sets her figure up again when it is opened once more, as the dress-up
// mirror does when it closes: the figure then wears what she was dressed in. Closed, it leaves her standing at ease.
TEST_F(CharaGrowScreenTest, TheDetailWindowReopenedAfterTheMirrorDressesHerFigureAnewAndClosedStandsHer) {
  struct Window final : CharaDetailWindow {
    void Open(const Shared<CharaPackData>& /*cpd*/, const Shared<DetailParamSetting>& param,
              Callback<> whenClosed) override {
      opened = param;
      closed = std::move(whenClosed);
    }
    Shared<DetailParamSetting> opened;
    Callback<> closed;
  };
  Window& window = Upcall<CharaDetailWindow>::Wire<Window>();
  DataManager::DmChara().GetUserCharaData(kKaede)->dynamicData->equipClothesId = 0;
  EnterOn(kKaede);
  Tap(Main().Btn_MoreInfo->GetNode());
  ASSERT_TRUE(window.opened);
  EXPECT_EQ(window.opened->UIPreset, DetailParamSetting::Preset::MINE_EASY_NO_GROW);
  ASSERT_TRUE(RunUntil([this] { return Ctrl().Figure()->FinishedSetup; }, 120));
  const int plain = Ctrl().Figure()->DispClothImageId();
  DataManager::DmChara().GetUserCharaData(kKaede)->dynamicData->equipClothesId = kStarCostume;
  ASSERT_NE(Kaede()->equipClothImageId(), plain);
  window.opened->openPrevCB();
  EXPECT_EQ(Ctrl().Figure()->DispClothImageId(), Kaede()->equipClothImageId());
  // Closed, she stands at ease again, whatever she was doing.
  ASSERT_TRUE(RunUntil([this] { return Ctrl().Figure()->FinishedSetup; }, 120));
  Ctrl().Figure()->SetAnimation(CharaMotionDefine::ActKey::JOY, true);
  RunFrames(2);
  ASSERT_FALSE(Ctrl().Figure()->IsCurrentAnimation(CharaMotionDefine::ActKey::SCENARIO_STAND_BY));
  ASSERT_TRUE(window.closed);
  window.closed();
  RunFrames(2);
  EXPECT_TRUE(Ctrl().Figure()->IsCurrentAnimation(CharaMotionDefine::ActKey::SCENARIO_STAND_BY));
  Upcall<CharaDetailWindow>::Wire<CharaDetailWindow>();
}

// The way back from a quest or shop that a wild slot's item window led to opens the window again over that slot, where
// a visit of its own starts on the first.
TEST_F(CharaGrowScreenTest, TheWayBackToAWildSlotsItemWindowKeepsThatSlot) {
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  Tap(Wild().Tab().iconItemList.at(4).iconItemCtrl->GetNode());
  Tap(Main().cmn.ButtonL->GetNode());
  ASSERT_TRUE(RunUntil([&] { return Ctrl().ItemWindows().Single().owCtrl->FinishedOpen(); }, 60));
  RunFrames(30);
  screen_.Disable();
  RunFrames(30);

  auto back = MakeShared<SceneCharaEditArgs>();
  back->growCharaId = kKaede;
  back->growTab = ToInt(SelCharaGrowCtrl::TabType::WildRelease);
  back->openItemWindow = true;
  EnterWith(back);
  ASSERT_TRUE(RunUntil([&] { return Ctrl().ItemWindows().Single().owCtrl->FinishedOpen(); }, 60));
  EXPECT_EQ(Ctrl().ItemWindows().LastOpenItemWindowParam().itemList.at(0).itemId, 14004);
  EXPECT_EQ(Wild().CurrentIndexWild(), 4);
  EXPECT_TRUE(Wild().Tab().iconItemList.at(4).current->IsActive());
  EXPECT_FALSE(Wild().Tab().iconItemList.at(0).current->IsActive());
  RunFrames(30);
  screen_.Disable();
  RunFrames(30);

  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::WildRelease);
  EXPECT_EQ(Wild().CurrentIndexWild(), 0);
}

// A tab's first visit opens its tips, named by their row of the tips table, and tells the server, so that no later
// visit opens them again; the bond tab has none.
TEST_F(CharaGrowScreenTest, EachTabsFirstVisitShowsItsTipsOnce) {
  SeenTheGrowthTabsTips(false);
  CmnFeedPageWindowCtrl& tips = CanvasManager::HdlCmnFeedPageWindowCtrl();
  const auto close = [&](const std::string& title) {
    ASSERT_TRUE(RunUntil([&] { return tips.Window().FinishedOpen(); }, 60)) << title;
    Node& frame = tips.Window().GetNode().At("Base/Window"_path);
    EXPECT_EQ(TextAt(frame, "Title/Text"), title);
    Tap(frame.At("BtnClose"_path));
    ASSERT_TRUE(RunUntil([&] { return tips.FinishedClose(); }, 60)) << title;
    ASSERT_TRUE(Answered()) << title;
  };
  EnterOn(kKaede);
  ASSERT_NO_FATAL_FAILURE(close("朋友成長"));
  const UserFlagData::CharaGrowTutorial& seen = DataManager::DmGameStatus().MakeUserFlagData().CharaGrowTutorialFlag;
  EXPECT_TRUE(seen.LevelUp);
  EXPECT_FALSE(seen.Yasei);
  const std::pair<SelCharaGrowCtrl::TabType, std::string> visits[] = {
      {SelCharaGrowCtrl::TabType::WildRelease, "野性解放"},
      {SelCharaGrowCtrl::TabType::RankUp, "升級"},
      {SelCharaGrowCtrl::TabType::MiracleUp, "奇蹟與友好值"},
      {SelCharaGrowCtrl::TabType::PhotoPocket, "相片口袋"}};
  for (const auto& [tab, title] : visits) {
    OpenTab(tab);
    ASSERT_NO_FATAL_FAILURE(close(title));
  }
  const UserFlagData::CharaGrowTutorial all = DataManager::DmGameStatus().MakeUserFlagData().CharaGrowTutorialFlag;
  EXPECT_TRUE(all.Yasei && all.RankUp && all.Miracle && all.Photo);
  for (const SelCharaGrowCtrl::TabType tab : {SelCharaGrowCtrl::TabType::Kizuna, SelCharaGrowCtrl::TabType::LevelUp,
                                              SelCharaGrowCtrl::TabType::WildRelease}) {
    OpenTab(tab);
    RunFrames(20);
    EXPECT_TRUE(tips.Window().IsIdle()) << ToInt(tab);
  }
}

// Each quest row's kind label wears the colour of its kind, from the label's own table.
TEST_F(CharaGrowScreenTest, EachQuestSourceWearsTheColourOfItsKind) {
  ASSERT_NO_FATAL_FAILURE(FetchQuestsAndShops());
  const std::vector<GrowItemSources::ListBarKind>& sources = OpenSourcesOf({kMiracleBud, 4});
  const GrowItemWindows& windows = Ctrl().ItemWindows();
  int checked = 0;
  for (int i = 0; i < Count(sources); ++i) {
    const auto* row = windows.ShownRow(-1, i);
    if (sources[i].kind != GrowItemSources::ListKind::Quest || !row) continue;
    const Shared<QuestOnePackData> pack = DataManager::DmQuest().GetQuestOnePackData(sources[i].id);
    ASSERT_TRUE(pack && pack->questChapter);
    Node& kind = *row->listBarQuest.QuestKind;
    const GrowItemSources::KindBadge badge = GrowItemSources::KindBadgeOf(pack->questChapter->category);
    // The colour that the row's button keeps for the label, greyed or not.
    EXPECT_EQ(kind.Require<CguiDataHolder>().color,
              kind.Require<CguiColorCtrl>().GetGameObjectById(std::string(badge.colour)))
        << sources[i].id;
    ++checked;
  }
  EXPECT_GT(checked, 0);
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
  EXPECT_EQ(windows.Single().owCtrl->GetNode().At<ui::Label>("Base/Window/Title/Text"_path).Text(), "奇蹟花苞可獲得處");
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

// A source that cannot be played tells why over the window that lists it, and its message closes by its button with
// the list still open behind.
TEST_F(CharaGrowScreenTest, ARefusedSourcesMessageOpensOverTheItemWindow) {
  ASSERT_NO_FATAL_FAILURE(FetchQuestsAndShops());
  const std::vector<GrowItemSources::ListBarKind>& sources = OpenSourcesOf({kMiracleBud, 4});
  const GrowItemWindows& windows = Ctrl().ItemWindows();
  const GrowItemWindows::GuiCharaGrowListBar* refused = nullptr;
  for (int i = 0; i < Count(sources) && !refused; ++i) {
    const auto* row = windows.ShownRow(-1, i);
    if (sources[i].kind == GrowItemSources::ListKind::Quest && row &&
        !row->listBarQuest.CharaGrow_ListBar_Quest->ActEnable()) {
      refused = row;
    }
  }
  ASSERT_NE(refused, nullptr);
  Tap(refused->listBarQuest.CharaGrow_ListBar_Quest->GetNode());
  CguiOpenWindowCtrl& message = CanvasManager::HdlOpenWindowBasic();
  EXPECT_GT(SystemPlace(message.GetNode()), SystemPlace(windows.Single().owCtrl->GetNode()));
  EXPECT_GT(SystemPlace(CanvasManager::HdlSelQuestCountRecoveryWindowCtrl().GetNode()),
            SystemPlace(windows.Single().owCtrl->GetNode()));
  EXPECT_LT(SystemPlace(windows.Single().owCtrl->GetNode()),
            SystemPlace(CanvasManager::Windows().GetNode(WindowId::TouchMask)));
  Answer(message, "ButtonC");
  EXPECT_TRUE(RunUntil([&] { return message.IsIdle(); }, 60));
  EXPECT_TRUE(windows.Single().owCtrl->FinishedOpen());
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

// A quest row of an event's chapter names that event, of all the events that the sample holds.
TEST_F(CharaGrowScreenTest, AnEventQuestsRowNamesItsOwnEvent) {
  static constexpr int kFestivalPreparations = 50010101;  // 祭典的準備, of 風鈴祭's chapter.
  ASSERT_NO_FATAL_FAILURE(FetchQuestsAndShops());
  EnterOn(kKaede);
  const auto& drops = DataManager::DmQuest().QuestStaticData->dropItemQuestMap;
  const auto dropped =
      std::ranges::find_if(drops, [](const auto& entry) { return entry.second.contains(kFestivalPreparations); });
  ASSERT_NE(dropped, drops.end());
  const GrowItemWindows& windows = Ctrl().ItemWindows();
  Ctrl().OpenItemWindow({{dropped->first, 1}}, false, 0);
  ASSERT_TRUE(RunUntil([&] { return windows.Single().owCtrl->FinishedOpen(); }, 60));
  const std::vector<GrowItemSources::ListBarKind>& sources = windows.ItemWindowEnableOneList().at(0);
  const auto quest =
      std::ranges::find(sources, GrowItemSources::ListBarKind{GrowItemSources::ListKind::Quest, kFestivalPreparations});
  ASSERT_NE(quest, sources.end());  // Offered while 風鈴祭 runs.
  const int entry = static_cast<int>(quest - sources.begin());
  windows.Single().ScrollView_QuestAll->Focus(entry);
  RunFrames(5);
  const auto* row = windows.ShownRow(-1, entry);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->listBarQuest.QuestKind_Event->IsActive());
  EXPECT_FALSE(row->listBarQuest.QuestKind->IsActive());
  EXPECT_EQ(Text(row->listBarQuest.Txt_QuestKind_Event), "風鈴祭");
}

// A shop row names the event whose shop it is, and a row that shows another shop afterwards names none.
TEST_F(CharaGrowScreenTest, AnEventShopsRowNamesItsEventAndAnotherShopsRowNoEvent) {
  constexpr int kKaedeFestivalCostume = 71001;  // Sold only in the stalls, shop 500.
  ASSERT_NO_FATAL_FAILURE(FetchQuestsAndShops());
  EnterOn(kKaede);
  const GrowItemWindows& windows = Ctrl().ItemWindows();
  const auto shopRow = [&](int itemId) -> const GrowItemWindows::GuiCharaGrowListBar* {
    Ctrl().OpenItemWindow({{itemId, 1}}, false, 0);
    if (!RunUntil([&] { return windows.Single().owCtrl->FinishedOpen(); }, 60)) return nullptr;
    const std::vector<GrowItemSources::ListBarKind>& sources = windows.ItemWindowEnableOneList().at(0);
    const auto shop = std::ranges::find(sources, GrowItemSources::ListKind::Shop, &GrowItemSources::ListBarKind::kind);
    if (shop == sources.end()) return nullptr;
    const int entry = static_cast<int>(shop - sources.begin());
    windows.Single().ScrollView_QuestAll->Focus(entry);
    RunFrames(5);
    return windows.ShownRow(-1, entry);
  };
  const auto* festival = shopRow(kKaedeFestivalCostume);
  ASSERT_NE(festival, nullptr);
  EXPECT_EQ(Text(festival->listBarShop.Txt_QuestName), "祭典攤位");
  // The sample's events all keep their wares in shop 500; the first of them in the manager's order names it.
  EXPECT_EQ(Text(festival->listBarShop.Txt_EventName), "雲上群島");
  Tap(windows.Single().owCtrl->m_WindowRectTransform->At("BtnClose"_path));
  ASSERT_TRUE(RunUntil([&] { return windows.Single().owCtrl->FinishedClose(); }, 60));
  const auto* prizes = shopRow(kMiracleBud);
  ASSERT_NE(prizes, nullptr);
  EXPECT_EQ(Text(prizes->listBarShop.Txt_QuestName), "比試獎品");
  EXPECT_EQ(Text(prizes->listBarShop.Txt_EventName), "");
}

TEST_F(CharaGrowScreenTest, TheMultipleWindowShowsItsItemsClearsTheRestAndListsOnlyThePickedItemsSources) {
  ASSERT_NO_FATAL_FAILURE(FetchQuestsAndShops());
  EnterOn(kKaede);
  const GrowItemWindows& windows = Ctrl().ItemWindows();
  Ctrl().OpenItemWindow({{kAppleDango, 2}, {kMiracleBud, 4}, {kBigBun, 1}, {kGoldenBun, 1}}, true, 0);
  const auto& multiple = windows.Multiple();
  ASSERT_TRUE(RunUntil([&] { return multiple.owCtrl->FinishedOpen(); }, 60));
  RunFrames(2);
  Keep("chara-grow-item-sources-multiple");
  for (int i = 0; i < GrowItemWindows::MultipleItemInfoWindow::COUNT; ++i) {
    EXPECT_EQ(multiple.IconItemCtrlList.at(i).iconItemCtrl->GetNode().IsActive(), i < 4) << i;
    EXPECT_EQ(multiple.ScrollViewList.at(i).root->IsActive(), i == 0) << i;
  }
  EXPECT_EQ(Text(multiple.IconItemCtrlList.at(1).Txt_Num), std::to_string(Owned(kMiracleBud)) + "/4");
  EXPECT_EQ(Text(multiple.Current_Txt_ItemName), Item(kAppleDango)->GetName());

  Tap(multiple.IconItemCtrlList.at(1).iconItemCtrl->GetNode());
  EXPECT_EQ(windows.LastOpenItemWindowParam().index, 1);
  EXPECT_TRUE(multiple.ScrollViewList.at(1).root->IsActive());
  EXPECT_FALSE(multiple.ScrollViewList.at(0).root->IsActive());
  EXPECT_EQ(multiple.Current_Frame->Parent(), multiple.IconParents.at(1).root);
  EXPECT_EQ(Text(multiple.Current_Txt_ItemName), Item(kMiracleBud)->GetName());
  EXPECT_FALSE(multiple.Txt_NoneInfo->IsActive());

  // An item without a source tells so.
  Ctrl().OpenItemWindow({{kAppleDango, 2}, {99999, 1}}, true, 1);
  EXPECT_TRUE(multiple.Txt_NoneInfo->IsActive());
}

// Each of these flows, refused by the server, tells of the refusal and then shows nothing of a success: no
// presentation, no result, no received item and no "轉換完成"; nothing has changed.
TEST_F(CharaGrowScreenTest, ARefusedGrowthRequestShowsNoResult) {
  using TabType = SelCharaGrowCtrl::TabType;
  struct Case {
    std::string name;
    int charaId;
    std::string endpoint;
    std::function<void(SelCharaGrowCtrl&)> start;
    std::function<bool(SelCharaGrowCtrl&)> showsResult;
    std::function<int()> state;
  };
  const auto chara = [](int id) { return DataManager::DmChara().GetUserCharaData(id)->dynamicData; };
  const std::vector<Case> cases = {
      {"miracle", kLili, "CharaArtsUp",
       [](SelCharaGrowCtrl& c) {
         dynamic_cast<SelCharaGrowMiracle&>(c.Tab(TabType::MiracleUp)).OnSelectArtsWindowButtonCallback(1);
       },
       [](SelCharaGrowCtrl& c) {
         return !dynamic_cast<SelCharaGrowMiracle&>(c.Tab(TabType::MiracleUp)).ResultWindow().owCtrl->IsIdle() ||
                CanvasManager::HdlMissionProgressCtrl().IsMiracleUp();
       },
       [&] { return chara(kLili)->artsLevel; }},
      {"pocket", kBobo, "CharaPpRel",
       [](SelCharaGrowCtrl& c) {
         // One step short of the last, so that a step can be sent.
         DataManager::DmChara().GetUserCharaData(kBobo)->dynamicData->SetPhotoFrameTotalStep(11);
         dynamic_cast<SelCharaGrowPhotoPocket&>(c.Tab(TabType::PhotoPocket)).OnSelectPhotoPocketWindowButtonCallback(1);
       },
       [](SelCharaGrowCtrl& c) {
         return dynamic_cast<SelCharaGrowPhotoPocket&>(c.Tab(TabType::PhotoPocket)).Result().baseObj->IsActive();
       },
       [] { return Owned(kBoboGem); }},
      {"bond", kLumi, "CharaKizunaLimitLevelUp",
       [](SelCharaGrowCtrl& c) { dynamic_cast<SelCharaGrowKizuna&>(c.Tab(TabType::Kizuna)).ExecuteKizunaLimitOver(1); },
       [](SelCharaGrowCtrl& c) {
         return dynamic_cast<SelCharaGrowKizuna&>(c.Tab(TabType::Kizuna)).Tab().AEImage_result->GetNode().IsActive();
       },
       [&] { return chara(kLumi)->kizunaLimitOverNum; }},
      {"exchange", kBobo, "CharaPxChange",
       [this](SelCharaGrowCtrl& c) {
         OpenTab(TabType::PhotoPocket);
         c.ItemExchange().OnItemExchangeWindowButtonCallback(1);
       },
       [](SelCharaGrowCtrl&) { return !CanvasManager::HdlOpenWindowBasic().IsIdle(); }, [] { return Owned(kBoboGem); }},
      {"reward", kKaede, "MissionBonusAccept",
       [this](SelCharaGrowCtrl& c) {
         WindowGrowthAchievementReward& rewards = c.GrowthAchievementRewardWindow();
         rewards.Open();
         ASSERT_TRUE(RunUntil([&] { return rewards.Window().owCtrl->FinishedOpen(); }, 120));
         Tap(rewards.Window().ScrollView->GetNode().At("Viewport/Content/0/BaseImage/Btn_Get"_path));
       },
       [](SelCharaGrowCtrl& c) {
         return c.GrowthAchievementRewardWindow().GettingAchievement ||
                !CanvasManager::HdlGetItemWindowCtrl().Window().IsIdle();
       },
       [] { return WindowGrowthAchievementReward::GetCanReceiveGrowthAchievementRewardCount(kKaede); }},
  };
  // The character scene asks for the friends' missions on its way in.
  DataManager::DmChMission().RequestGetMissionList();
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }, 120));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterOn(c.charaId);
    const int before = c.state();
    sandbox->Fault(c.endpoint + " error " + std::to_string(kRefused));
    c.start(Ctrl());
    ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
    shell.Press(0);
    ASSERT_TRUE(RunUntil([this] { return Ctrl().GetEffectStatus() == SelCharaGrowCtrl::EffectStatus::None; }, 300));
    RunFrames(30);
    EXPECT_FALSE(c.showsResult(Ctrl()));
    EXPECT_EQ(c.state(), before);
    screen_.Disable();
    screen_.Init(*panel, host_);
    ctrl_ = &screen_.Ctrl();
  }
}

// The rewards badge counts what she may take, and stays at exactly one: two of 小楓's, then one once the first is
// taken.
TEST_F(CharaGrowScreenTest, TheRewardsBadgeCountsTwoThenOne) {
  // The character scene asks for the friends' missions on its way in.
  DataManager::DmChMission().RequestGetMissionList();
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }, 120));
  const auto count = [this] { return Text(Main().Txt_Present_Num); };
  const auto badgeShown = [this] { return Main().Txt_Present_Num->GetNode().Parent()->Parent()->IsActive(); };
  EnterOn(kKaede);
  EXPECT_TRUE(badgeShown());
  EXPECT_EQ(count(), "2");

  WindowGrowthAchievementReward& rewards = Ctrl().GrowthAchievementRewardWindow();
  rewards.Open();
  ASSERT_TRUE(RunUntil([&] { return rewards.Window().owCtrl->FinishedOpen(); }, 120));
  Tap(rewards.Window().ScrollView->GetNode().At("Viewport/Content/0/BaseImage/Btn_Get"_path));
  // What she is given is shown, and closed.
  CguiOpenWindowCtrl& given = CanvasManager::HdlGetItemWindowCtrl().Window();
  ASSERT_TRUE(RunUntil([&] { return given.FinishedOpen(); }, 600));
  Tap(given.m_WindowRectTransform->At("ButtonC"_path));
  ASSERT_TRUE(RunUntil([&] { return !rewards.GettingAchievement && !DataManager::IsServerRequesting(); }, 600));
  RunFrames(10);
  EXPECT_TRUE(badgeShown());
  EXPECT_EQ(count(), "1");
}

TEST_F(CharaGrowScreenTest, TheRewardWindowOfAFriendWithoutMissionsListsNone) {
  // No mission list has been asked for, so she has no record of her own.
  EnterOn(kLili);
  WindowGrowthAchievementReward& rewards = Ctrl().GrowthAchievementRewardWindow();
  rewards.Open();
  ASSERT_TRUE(RunUntil([&] { return rewards.Window().owCtrl->FinishedOpen(); }, 120));
  EXPECT_EQ(Text(rewards.Window().Num_List), "還有0/0");
  EXPECT_TRUE(rewards.Window().CautionText->GetNode().IsActive());
}

TEST_F(CharaGrowScreenTest, TheMiracleRaisedToFiveShowsFourToFiveAndHoldsTheNoticesUntilTheExStorysMessage) {
  EnterOn(kLili);
  auto& miracle = dynamic_cast<SelCharaGrowMiracle&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::MiracleUp));
  OpenTab(SelCharaGrowCtrl::TabType::MiracleUp);
  EXPECT_EQ(Text(miracle.Tab().Txt_LvInfo), "須達「友好值Lv.5」以上才可進行強化 (現在「友好值Lv.5」)");
  EXPECT_TRUE(Main().cmn.ButtonR->ActEnable());
  miracle.OnSelectArtsWindowButtonCallback(1);
  const WatchedNotice notice;
  bool covered = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        covered = covered || WatchedNotice::Shows();
        return miracle.ResultWindow().owCtrl->FinishedOpen();
      },
      600));
  Keep("chara-grow-miracle-result");
  EXPECT_EQ(Text(miracle.ResultWindow().Num_Lv_Before), "<size=24>Lv.4</size>");
  EXPECT_EQ(Text(miracle.ResultWindow().Num_Lv_After), "<size=24><color=#6B510AFF>Lv.5</color></size>");
  EXPECT_TRUE(CanvasManager::HdlMissionProgressCtrl().IsMiracleUp());
  Tap(miracle.ResultWindow().owCtrl->GetNode().At("Base/Window/ButtonC"_path));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }, 120));
  EXPECT_TRUE(CanvasManager::HdlMissionProgressCtrl().IsMiracleUp());  // Until the EX story's message closes.
  shell.window.reset();
  CguiOpenWindowCtrl& message = CanvasManager::HdlOpenWindowBasic();
  covered = covered || WatchedNotice::Shows();
  Tap(message.GetNode().At("Base/Window/ButtonC"_path));
  RunFrames(30);
  EXPECT_FALSE(CanvasManager::HdlMissionProgressCtrl().IsMiracleUp());
  EXPECT_FALSE(covered) << "a notice covers the miracle's presentation or its windows";
  EXPECT_TRUE(RunUntil(WatchedNotice::Shows, 300)) << "the notice that waited for the miracle was lost";
  EXPECT_EQ(Text(Main().statusInfo.Num_Arts), "5/5");
  EXPECT_EQ(Text(Main().Txt_MaxInfo), "奇蹟已為最高等級");
}

TEST_F(CharaGrowScreenTest, AtTheLastPocketStepTheMaximumsPanelOffersAllHerGemsAndReportsTheExchange) {
  EnterOn(kBobo);
  OpenTab(SelCharaGrowCtrl::TabType::PhotoPocket);
  const GrowItemExchange& exchange = Ctrl().ItemExchange();
  ASSERT_TRUE(exchange.MaxPanel().root->IsActive());
  EXPECT_FALSE(Main().Txt_MaxInfo->GetNode().IsActive());
  EXPECT_EQ(Text(exchange.MaxPanel().Txt_MaxInfo), "相片口袋已為最高等級");
  EXPECT_EQ(Text(exchange.MaxPanel().itemConversion.itemBoxeMap[0].Num), "5");
  EXPECT_EQ(Text(exchange.Window().Left_BeforeNum), "5");
  EXPECT_EQ(Text(exchange.Window().Left_AfterNum), "0");
  const int dust = Owned(chara_grow::kLargeStardustItemId);
  Ctrl().ItemExchange().OnItemExchangeWindowButtonCallback(1);
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }, 300));
  Keep("chara-grow-exchange-done");
  EXPECT_EQ(TextAt(CanvasManager::HdlOpenWindowBasic().GetNode(), "Base/Window/Title/Text"), "轉換完成");
  EXPECT_EQ(TextAt(CanvasManager::HdlOpenWindowBasic().GetNode(), "Base/Window/Massage"),
            "已將5個輝石\n變換成5個大星屑");
  EXPECT_EQ(Owned(kBoboGem), 0);
  EXPECT_EQ(Owned(chara_grow::kLargeStardustItemId), dust + 5);
  EXPECT_FALSE(exchange.MaxPanel().itemConversion.ButtonC->ActEnable());
}

// The rank items kept back are what every rank row above her present rank takes, also rows above her present cap:
// an exchange cannot be undone. 小楓 is at ★3 with 80 of her stones; the rows of ★4, ★5 and ★6 take 60, 100 and 150.
TEST_F(CharaGrowScreenTest, TheRankItemsThatARowAboveHerRankTakesAreNeverOffered) {
  const Shared<CharaPackData> kaede = DataManager::DmChara().GetUserCharaData(kKaede);
  ASSERT_TRUE(kaede && kaede->staticData);
  ASSERT_EQ(kaede->dynamicData->rank, 3);
  CharaStaticBase& base = kaede->staticData->baseData;
  const int rankHigh = base.rankHigh;
  const ScopeGuard restore([&] { base.rankHigh = rankHigh; });
  struct Case {
    int rankHigh;
    int hold;
  };
  for (const Case c : {Case{6, 310}, Case{5, 310}, Case{3, 310}}) {
    base.rankHigh = c.rankHigh;
    EXPECT_EQ(GrowItemExchange::HoldStone(*kaede), c.hold) << "cap ★" << c.rankHigh;
  }
  // At her cap of ★3 nothing is spare, so the rank tab offers no exchange.
  EnterOn(kKaede);
  OpenTab(SelCharaGrowCtrl::TabType::RankUp);
  EXPECT_FALSE(Ctrl().ItemExchange().MaxPanel().root->IsActive());
  EXPECT_EQ(Text(Main().Txt_MaxInfo), "★已為最高等級");
}

TEST_F(CharaGrowScreenTest, TheGemWarningTakesOneTickHoweverOftenItOpenedAndThenStaysAway) {
  EnterOn(kKaede);  // All four pockets open at step 4: the exchange stands beside the pocket button.
  OpenTab(SelCharaGrowCtrl::TabType::PhotoPocket);
  GrowItemExchange& exchange = Ctrl().ItemExchange();
  ASSERT_TRUE(exchange.StrengthenPanel().root->IsActive());
  ExchangeWarningWindow& warning = CanvasManager::HdlExchangeWarningWindow();
  const auto closeBoth = [&] {
    for (CguiOpenWindowCtrl* window : {warning.owCtrl.Get(), exchange.Window().owCtrl.Get()}) {
      if (window->FinishedOpen()) Tap(window->GetNode().At("Base/Window/BtnClose"_path));
    }
    RunFrames(30);
  };
  exchange.OnClickConvert();
  ASSERT_TRUE(RunUntil([&] { return warning.owCtrl->FinishedOpen(); }, 60));
  closeBoth();
  exchange.OnClickConvert();
  ASSERT_TRUE(RunUntil([&] { return warning.owCtrl->FinishedOpen(); }, 60));
  Keep("chara-grow-exchange-warning");
  Tap(warning.CheckBoxButton->GetNode());
  EXPECT_TRUE(dynamic_cast<SelCharaGrowPhotoPocket&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::PhotoPocket))
                  .ConversionCheckConfirmed);
  EXPECT_TRUE(warning.CheckBoxButton->GetNode().At("BaseImage/Img_Check"_path).IsActive());
  closeBoth();
  exchange.OnClickConvert();
  RunFrames(30);
  EXPECT_TRUE(exchange.Window().owCtrl->FinishedOpen());
  EXPECT_TRUE(warning.owCtrl->IsIdle());
}

}  // namespace
