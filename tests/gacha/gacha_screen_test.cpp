// The gacha screen against a scripted server: a pull that comes to nothing, a pull presented to its result, and the
// tutorial's free pull.
#include <gmock/gmock.h>

#include "app/wiring.h"
#include "core/native/native_classes.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_upcalls.h"
#include "core/upcall.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/gacha/play_result.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_gacha.h"
#include "data/mst/mst_shop.h"
#include "data/purchase/store_manager.h"
#include "data/scene_args/scene_gacha_args.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_util.h"
#include "engine/movie/decoder.h"
#include "engine/platform/settings.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "engine/templates/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "gacha/gacha_result_gui.h"
#include "gacha/scene_gacha.h"
#include "gacha/sel_gacha_ctrl.h"
#include "net/protocol/gacha.h"
#include "net/protocol/player.h"
#include "net/protocol/purchase.h"
#include "render/effects/effect_manager.h"
#include "render/render_texture/render_texture_chara.h"
#include "tests/support/ui/icon_test.h"
#include "tests/support/ui/mission_notices.h"
#include "tests/support/ui/shell_test.h"
#include "tests/support/ui/window_look.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/item_windows/item_detail_ctrl.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/movie/movie_player.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"
#include "ui/shell/shared_windows.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using ORVFW::Http::ActionTypeMask;
using ORVFW::HttpRequest::Protocol::Gacha;

constexpr int kGacha = 1;

// One gacha of a single and a ten-draw pull for stones, which the player holds plenty of.
class GachaScreen : public ShellTest {
 protected:
  GachaScreen() {
    AddGacha(kGacha, 1, "流星雨招待");
    BuildTables();
  }
  // A gacha open every day for thirty days, with its single and ten-draw pulls unless it has pulls of its own.
  void AddGacha(int id, int category, std::string name, std::vector<MstGachaTypeData> types = {}) {
    AddRows<MstGachaData>({{.gachaId = id,
                            .gachaCategory = category,
                            .gachaName = std::move(name),
                            .gachaGroupId = id,
                            .endDatetime = TimeInDays(30),
                            .mondayFlg = 1,
                            .tuesdayFlg = 1,
                            .wednesdayFlg = 1,
                            .thursdayFlg = 1,
                            .fridayFlg = 1,
                            .saturdayFlg = 1,
                            .sundayFlg = 1}});
    if (types.empty()) {
      types = {{.gachaId = id, .gachaType = 1, .lotTime = 1, .useItemId = 30100, .useItemNum = 0},
               {.gachaId = id, .gachaType = 2, .lotTime = 10, .useItemId = 30100, .useItemNum = 0}};
    }
    AddRows<MstGachaTypeData>(types);
  }

  void Open(Shared<GachaOpenParam> args = nullptr) {
    if (!args || args->tutorialSequence == TutorialUtil::Sequence::INVALID) {
      server.Answer<GachaCmd>(
          {.gachas = {Gacha{.gacha_id = kGacha, .gacha_type = 1}, Gacha{.gacha_id = kGacha, .gacha_type = 2}}});
      DataManager::DmGacha().RequestGetGachaList();
      ASSERT_TRUE(Answered());
    }
    screen.Init();
    screen.Setup(std::move(args));
    screen.SetupGachaData();
    RunFrames(15);
  }
  // A screen of its own on a list of these gachas, for a case of a table: its top, which the case destroys.
  Node& OpenAnother(std::vector<Gacha> gachas) {
    server.Answer<GachaCmd>({.gachas = std::move(gachas)});
    DataManager::DmGacha().RequestGetGachaList();
    EXPECT_TRUE(Answered());
    Node& node = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Another");
    SelGachaCtrl& top = node.Add<SelGachaCtrl>();
    top.Init();
    top.Setup(nullptr);
    top.SetupGachaData();
    RunFrames(15);
    return node;
  }
  Node& Top() const { return TopOf(screen); }
  Node& RightButton() const { return RightButtonOf(screen); }
  static Node& TopOf(const SelGachaCtrl& shown) { return shown.GetNode().Child(0); }
  static Node& RightButtonOf(const SelGachaCtrl& shown) { return TopOf(shown).At("Buttons/GachaBtnSet_Right"_path); }
  // The gacha scene entered from the home through the scene manager, as the game enters it, on the list that the
  // server answers each time: a refusal's window enters it anew.
  void EnterTheScene() {
    server.AlwaysAnswer<GachaCmd>(
        {.gachas = {Gacha{.gacha_id = kGacha, .gacha_type = 1}, Gacha{.gacha_id = kGacha, .gacha_type = 2}}});
    SceneTable::Current().Add<SceneGacha, GachaOpenParam>(SceneName::SceneGacha);
    Enter(SceneName::SceneHome);
    SceneManager::Instance()->SetNextScene(SceneName::SceneGacha);
    ASSERT_TRUE(EnteredAgain());
  }
  // True once the gacha scene is the current one again, its change over and its top shown.
  bool EnteredAgain() {
    return RunUntil([] {
      return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneGacha &&
             !SceneManager::Instance()->IsSceneChange() && TopOf(Scene()).IsActiveInHierarchy();
    });
  }
  // The entered scene's controller.
  static SelGachaCtrl& Scene() {
    return SceneManager::Instance()
        ->GetBaseCanvas(SceneManager::CanvasType::FRONT)
        .FindDescendant("SceneGacha"_path)
        ->Require<SelGachaCtrl>();
  }
  static Node& ConfirmButton() {
    CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowUseItem();
    return window.Choices().at(2).m_Button->GetNode();
  }
  static bool NoticesHeld() { return CanvasManager::HdlMissionProgressCtrl().IsPlayingGachaAuth(); }
  SelGachaCtrl& screen =
      SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelGachaCtrl>();
};

// The top names the gacha on show and the day it ends, which is near enough to be told.
TEST_F(GachaScreen, TheTopNamesTheGachaAndTheEndOfItsTerm) {
  Open();
  Node& term = *Top().FindDescendant("Txt_Term"_path);
  EXPECT_EQ(Top().FindDescendant("Txt_GachaName"_path)->Require<ui::Label>().Text(), "流星雨招待");
  EXPECT_TRUE(term.IsActiveInHierarchy());
  EXPECT_EQ(term.Require<ui::Label>().Text(), "活動期間\n2026/07/10\u00a012:00為止")
      << "thirty days after the test's noon, unbroken";
}

// The scene fetches the list as it opens and shows the gacha that the answer holds.
TEST_F(GachaScreen, TheSceneShowsTheGachasOfTheListItFetches) {
  server.AlwaysAnswer<GachaCmd>(
      {.gachas = {Gacha{.gacha_id = kGacha, .gacha_type = 1}, Gacha{.gacha_id = kGacha, .gacha_type = 2}}});
  SceneTable::Current().Add<SceneGacha, GachaOpenParam>(SceneName::SceneGacha);
  Enter(SceneName::SceneHome);
  SceneManager::Instance()->SetNextScene(SceneName::SceneGacha);
  ASSERT_TRUE(RunUntil([] {
    return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneGacha &&
           !SceneManager::Instance()->IsSceneChange();
  }));
  RunFrames(30);
  const Ref<Node> name =
      SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::FRONT).FindDescendant("Txt_GachaName"_path);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->Require<ui::Label>().Text(), "流星雨招待");
}

// A pull that the server answers with nothing shows the top again; a refused one is told by the gate's window, whose
// button enters the gacha anew, which fetches the list again and shows its top. Either way no result shows, the
// mission notices held for the pull go, and the stones are those held before.
TEST_F(GachaScreen, APullThatComesToNothingShowsTheTopAgainAndLetsTheNoticesGo) {
  DataManager::DmItem().InsertUpdateUserMap(30100, 120);
  ASSERT_NO_FATAL_FAILURE(EnterTheScene());
  // The stones that neither pull took.
  const std::string held = "120";
  EXPECT_EQ(TextAt(TopOf(Scene()), "UseItems/Board1/Num"), held);
  for (const bool refused : {true, false}) {
    const char* const what = refused ? "refused" : "empty";
    if (refused) {
      server.Refuse<GachaExecCmd>(ActionTypeMask::REFRESH);
    } else {
      server.Answer<GachaExecCmd>({});
    }
    const std::size_t lists = server.Requests<GachaCmd>().size();
    Tap(RightButtonOf(Scene()));
    ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowUseItem().FinishedOpen(); }));
    Tap(ConfirmButton());
    if (refused) {
      ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
      shell.Press(0);
      EXPECT_EQ(shell.requested, SceneName::SceneGacha);
      ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
      ASSERT_TRUE(EnteredAgain());
    }
    ASSERT_TRUE(RunUntil([] { return !Scene().IsPulling(); }));
    RunFrames(15);
    EXPECT_EQ(server.Requests<GachaCmd>().size(), lists + (refused ? 1 : 0)) << what << ": the entry fetches the list";
    EXPECT_TRUE(TopOf(Scene()).IsActiveInHierarchy()) << what;
    EXPECT_FALSE(Scene().IsDispGuiResult()) << what;
    EXPECT_FALSE(NoticesHeld()) << what;
    EXPECT_EQ(TextAt(TopOf(Scene()), "UseItems/Board1/Num"), held) << what;
  }
}

// A roulette's gacha beside the first; the day's roulette may be for it.
class GachaRouletteTop : public GachaScreen {
 protected:
  static constexpr int kRouletteGacha = 2;

  GachaRouletteTop() {
    AddGacha(kRouletteGacha, ToInt(GachaCategory::Roulette), "輪盤招待");
    BuildTables();
  }
  // The free-campaign line of a button, when it shows.
  static std::optional<std::string> CampaignLine(Node& button) {
    Node& line = button.At("BaseImage/Txt_FreeCampaign"_path);
    if (!line.IsActiveInHierarchy()) return std::nullopt;
    return line.Require<ui::Label>().Text();
  }
};

// Both buttons of the roulette's gacha tell what the day's roulette leaves of its free pulls; a roulette for another
// gacha leaves none, and another gacha's buttons tell of none. A pull that would be refused (no roulette today, or
// none of its draws left) looks spent, and still takes a touch, which tells why.
TEST_F(GachaRouletteTop, BothButtonsTellTheFreePullsThatTheRouletteLeaves) {
  using Line = std::optional<std::string>;
  constexpr int kNoRoulette = -1;
  const struct {
    int listed;
    int target;
    int remaining;
    Line left;
    Line right;
    bool spent;
  } cases[] = {{kRouletteGacha, kRouletteGacha, 2, "本日還有2次免費！", "本日還有2次免費！", false},
               {kRouletteGacha, kRouletteGacha, 1, "本日還有1次免費！", "本日還有1次免費！", false},
               {kRouletteGacha, kRouletteGacha, 0, "今日份已完成", "今日招待已完成", true},
               {kRouletteGacha, kGacha, 3, "剩餘次數為0", "剩餘次數為0", false},
               {kRouletteGacha, kNoRoulette, 0, std::nullopt, "剩餘次數為0", true},
               {kGacha, kRouletteGacha, 0, std::nullopt, std::nullopt, false}};
  for (const auto& [listed, target, remaining, left, right, spent] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::tuple(listed, target, remaining)));
    HomeCheckResult check;
    if (target != kNoRoulette) {
      check.rouletteData =
          Share(HomeCheckResult::RouletteData{.targetGachaId = target, .remainingDrawCount = remaining});
    }
    DataManager::DmHome().SetHomeCheckResultByDebug(Share(check));
    Node& node = OpenAnother({Gacha{.gacha_id = listed, .gacha_type = 1}, Gacha{.gacha_id = listed, .gacha_type = 2}});
    Node& buttons = node.Child(0).At("Buttons"_path);
    EXPECT_EQ(CampaignLine(buttons.At("GachaBtnSet_Left"_path)), left);
    EXPECT_EQ(CampaignLine(buttons.At("GachaBtnSet_Right"_path)), right);
    for (const char* side : {"GachaBtnSet_Left", "GachaBtnSet_Right"}) {
      const CguiButtonCtrl& pull = buttons.At(EnginePath(side)).Require<CguiButtonCtrl>();
      EXPECT_EQ(pull.ActEnable(), !spent) << side;
      EXPECT_TRUE(pull.GetNode().Require<CguiCollider>().IsEnabled()) << side;
    }
    node.Destroy();
    RunFrames(2);
  }
}

// Gachas whose single pull is 50 stones off and whose ten-draw pull brings a bonus: for the first three pulls of
// each, for the first alone, or for every pull.
class GachaOffersTop : public GachaScreen {
 protected:
  static constexpr int kFirstThreeGacha = 5;
  static constexpr int kEveryPullGacha = 6;
  static constexpr int kFirstOnlyGacha = 7;

  GachaOffersTop() {
    for (const auto& [gacha, limit] :
         {std::pair{kFirstThreeGacha, 3}, std::pair{kEveryPullGacha, 0}, std::pair{kFirstOnlyGacha, 1}}) {
      AddRows<MstGachaDiscData>({{.discountId = gacha,
                                  .discountType = ToInt(GachaDiscountType::NoneReset),
                                  .discountNum = 50,
                                  .startDatetime = TimeInDays(-1),
                                  .endDatetime = TimeInDays(30),
                                  .availableCount = limit}});
      AddGacha(
          gacha, 1, "優惠招待",
          {{.gachaId = gacha, .gachaType = 1, .discountId = gacha, .lotTime = 1, .useItemId = 30100, .useItemNum = 150},
           {.gachaId = gacha,
            .gachaType = 2,
            .lotTime = 10,
            .useItemId = 30100,
            .useItemNum = 1500,
            .bonusItemId = 30101,
            .bonusItemNum = 1,
            .bonusItemDispMessage = "附贈金幣",
            .bonusItemLimit = limit}});
    }
    BuildTables();
  }
};

// Each offer's badge counts the pulls that it has left, the last one too, and goes once none is left: the pop-up that
// it sits on no longer plays. An offer for every pull plays its pop-up without a count.
TEST_F(GachaOffersTop, EachOffersBadgeCountsItsPullsLeftDownToTheLastOne) {
  using Line = std::optional<std::string>;
  const struct {
    int gacha;
    int pulled;
    bool offered;
    Line count;
  } cases[] = {{kFirstThreeGacha, 1, true, "還有<size=20>2</size>次"},
               {kFirstThreeGacha, 2, true, "還有<size=20>1</size>次"},
               {kFirstThreeGacha, 3, false, std::nullopt},
               {kFirstOnlyGacha, 0, true, "還有<size=20>1</size>次"},
               {kFirstOnlyGacha, 1, false, std::nullopt},
               {kEveryPullGacha, 0, true, std::nullopt},
               {kEveryPullGacha, 5, true, std::nullopt}};
  for (const auto& [gacha, pulled, offered, count] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::pair(gacha, pulled)));
    Node& node = OpenAnother({Gacha{.gacha_id = gacha, .gacha_type = 1, .disc_play_num = pulled},
                              Gacha{.gacha_id = gacha, .gacha_type = 2, .total_sub_play_num = pulled}});
    Node& buttons = node.Child(0).At("Buttons"_path);
    EXPECT_EQ(buttons.At("GachaBtnSet_Left/BaseImage/Num_use"_path).Require<CguiTextCtrl>().Text(),
              offered ? "100" : "150")
        << "the price with the discount while it lasts";
    // The pop-ups play in turn once the buttons have come in, each only while its offer lasts, with its badge.
    for (const auto& [popup, badge] : {std::pair{"GachaBtnSet_Left/PopUpInfo/Gacha_PopUp_Sale", "Txt_Off_Count"},
                                       std::pair{"GachaBtnSet_Right/PopUpInfo/Gacha_PopUp_Another", "Txt_Count"}}) {
      SCOPED_TRACE(popup);
      Node& shown = buttons.At(EnginePath(popup));
      const Node& counted = shown.At(EnginePath(badge));
      bool played = false;
      Line seen;
      (void)RunUntil(
          [&] {
            if (shown.IsActiveInHierarchy()) {
              played = true;
              seen = counted.IsActive() ? Line(counted.Require<CguiTextCtrl>().Text()) : std::nullopt;
            }
            return played;
          },
          300);
      EXPECT_EQ(played, offered);
      EXPECT_EQ(seen, count);
    }
    node.Destroy();
    RunFrames(2);
  }
}

// The pop-ups keep their words on their lines, however long the offer's, where a long one ran onto a second line over
// its count of pulls left.
TEST_F(GachaOffersTop, ThePopUpsWordsStayInTheirBoxes) {
  constexpr int kLongWordsGacha = 8;
  AddRows<MstGachaDiscData>({{.discountId = kLongWordsGacha,
                              .discountType = ToInt(GachaDiscountType::NoneReset),
                              .discountNum = 50,
                              .startDatetime = TimeInDays(-1),
                              .endDatetime = TimeInDays(30),
                              .availableCount = 3}});
  AddGacha(kLongWordsGacha, 1, "贈品招待",
           {{.gachaId = kLongWordsGacha,
             .gachaType = 1,
             .discountId = kLongWordsGacha,
             .lotTime = 1,
             .useItemId = 30100,
             .useItemNum = 150},
            {.gachaId = kLongWordsGacha,
             .gachaType = 2,
             .lotTime = 10,
             .useItemId = 30100,
             .useItemNum = 1500,
             .bonusItemId = 30101,
             .bonusItemNum = 1,
             .bonusItemDispMessage = "前3次附贈招待券和啟程背包",
             .bonusItemLimit = 3}});
  BuildTables();
  Node& node = OpenAnother(
      {Gacha{.gacha_id = kLongWordsGacha, .gacha_type = 1}, Gacha{.gacha_id = kLongWordsGacha, .gacha_type = 2}});
  Node& buttons = node.Child(0).At("Buttons"_path);
  for (const char* path :
       {"GachaBtnSet_Left/PopUpInfo/Gacha_PopUp_Sale", "GachaBtnSet_Right/PopUpInfo/Gacha_PopUp_Another"}) {
    SCOPED_TRACE(path);
    Node& popup = buttons.At(EnginePath(path));
    ASSERT_TRUE(RunUntil([&] { return popup.IsActiveInHierarchy() && popup.LocalScale().x >= 1; }, 300));
    EXPECT_THAT(window_look::Misfits(popup), testing::IsEmpty());
  }
  node.Destroy();
  RunFrames(2);
}

// The step of a step-up gacha, pinned to the pull button's corner, keeps off what the button says.
TEST_F(GachaOffersTop, TheStepsTagKeepsOffThePullButtonsWords) {
  Node& node = OpenAnother(
      {Gacha{.gacha_id = kEveryPullGacha, .gacha_type = 1}, Gacha{.gacha_id = kEveryPullGacha, .gacha_type = 2}});
  Node& button = node.Child(0).At("Buttons/GachaBtnSet_Right"_path);
  Node& step = button.At("Stepup_Info"_path);
  step.SetActive(true);
  step.At("Txt"_path).Require<CguiTextCtrl>().SetText("第1段");
  RunFrames(30);
  EXPECT_TRUE(window_look::Apart(step, button.At("BaseImage/Txt"_path)));
  node.Destroy();
  RunFrames(2);
}

// A box gacha of a single and a ten-draw pull beside the first.
class GachaBoxTop : public GachaScreen {
 protected:
  static constexpr int kBoxGacha = 4;

  GachaBoxTop() {
    AddGacha(kBoxGacha, ToInt(GachaCategory::Box), "寶箱招待");
    BuildTables();
  }
};

// A pull may take all that the box still holds, and no more: one more is refused by a window that says how many are
// left, with no confirmation of the pull behind it.
TEST_F(GachaBoxTop, APullMayTakeAllThatTheBoxHoldsAndNoMore) {
  const struct {
    bool ten;
    int left;
    bool refused;
  } cases[] = {{true, 9, true}, {true, 10, false}, {true, 11, false}, {false, 0, true}, {false, 1, false}};
  for (const auto& [ten, left, refused] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::tuple(ten, left)));
    Node& node = OpenAnother({Gacha{.gacha_id = kBoxGacha, .gacha_type = 1, .box_remain_num = left},
                              Gacha{.gacha_id = kBoxGacha, .gacha_type = 2, .box_remain_num = left}});
    Tap(node.Child(0).At(ten ? "Buttons/GachaBtnSet_Right"_path : "Buttons/GachaBtnSet_Left"_path));
    CguiOpenWindowCtrl& confirm = CanvasManager::HdlOpenWindowUseItem();
    if (refused) {
      ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
      EXPECT_THAT(Message(), testing::HasSubstr(fmt::format("剩餘 <color=red>{}</color> 個", left)));
      EXPECT_TRUE(confirm.FinishedClose());
      Choose("ButtonC");
    } else {
      ASSERT_TRUE(RunUntil([&confirm] { return confirm.FinishedOpen(); }));
      EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().FinishedClose());
      Tap(confirm.Choices().at(0).m_Button->GetNode());
    }
    ASSERT_TRUE(RunUntil([&confirm] { return confirm.IsIdle() && CanvasManager::HdlOpenWindowBasic().IsIdle(); }));
    node.Destroy();
    RunFrames(2);
  }
}

// A gacha of one pull, which its substitute pays only under a pass of type 1, and the pass shop's one offer, which the
// store sells.
class GachaForPassHolders : public GachaScreen {
 protected:
  static constexpr int kPassGacha = 3;
  static constexpr int kTicket = 30102;
  static constexpr int kPassProduct = 3;

  GachaForPassHolders() {
    AddGacha(kPassGacha, 1, "通行證招待",
             {{.gachaId = kPassGacha,
               .gachaType = 1,
               .lotTime = 1,
               .useItemId = 30100,
               .useItemNum = 5,
               .subItemUseCondition = 1,
               .subItemId = kTicket,
               .subItemNum = 2}});
    AddRows<MstPurchaseMonthlypackData>({{.monthlyPackId = 1, .packName = "探險月票", .packType = 1}});
    AddRows<MstPurchaseProduct>({{.productIdCommon = kPassProduct,
                                  .productId = "pass",
                                  .priceInTax = 500,
                                  .endTime = TimeInDays(400),
                                  .monthlyPackId = 1}});
    BuildTables();
    NativeClasses::DefineForDesktop();
    platform::Settings::Current().Override("local_store: {products: [{product_id: pass}]}");
    SceneManager::Instance()->GetNode().Add<ORVFW::InAppPurchase::Manager>();
  }

  static Node& PassShop() { return CanvasManager::Windows().GetNode(WindowId::MonthlyPack); }
};

// A pass bought in the pass shop over the screen, the shop as the game wires it: the screen shows at once the pull that
// the pass lets its substitute pay, with the substitute's count.
TEST_F(GachaForPassHolders, APassBoughtFromTheScreenShowsThePullItsSubstitutePays) {
  const std::int64_t born = ServerTime(DateTime::Of(1990, 4, 1));
  DataManager::UpdateUserAssetByAssets({.player_info = Share(Protocol::PlayerInfo{.birthday = born})});
  server.Answer<GachaCmd>({.gachas = {Gacha{.gacha_id = kPassGacha, .gacha_type = 1}}});
  DataManager::DmGacha().RequestGetGachaList();
  ASSERT_TRUE(Answered());
  server.AlwaysAnswer<PurchaseInfoCmd>({.purchaseInfoList = {{kPassProduct}}, .residuePurchaseNum = -1});
  server.AlwaysAnswer<NewFlgUpdateCmd>();
  WireRooms();
  screen.Init();
  screen.Setup(nullptr);
  screen.SetupGachaData();
  RunFrames(15);
  Node& left = Top().At("Buttons/GachaBtnSet_Left"_path);
  EXPECT_FALSE(left.IsActive()) << "without a pass the substitute pays nothing";

  Upcall<MonthlyPackWindows>::Get().OpenShop();
  ASSERT_TRUE(RunUntil(
      [] {
        const auto frames = PassShop().GetAllInChildren<CguiOpenWindowCtrl>();
        return !frames.empty() && frames.front()->FinishedOpen();
      },
      300));
  server.Answer<PurchaseCmd>(
      {.assets = {.player_info = Share(Protocol::PlayerInfo{
                      .birthday = born, .monthlypack_id = 1, .monthlypack_endtime = TimeInDays(30)})}});
  Tap(*PassShop().FindDescendant("Btn_Shop01"_path));
  CguiOpenWindowCtrl& confirm = CanvasManager::HdlMonthlyConfirmWindowCtrl();
  ASSERT_TRUE(RunUntil([&confirm] { return confirm.FinishedOpen(); }));
  Tap(*confirm.GetNode().FindDescendant("ButtonR"_path));
  ASSERT_TRUE(
      RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen() && Message() == "已購買"; }, 300));
  EXPECT_FALSE(left.IsActive()) << "the shop tells of the purchase first";
  Choose("ButtonC");
  RunFrames(15);
  EXPECT_TRUE(left.IsActive());
  EXPECT_EQ(left.At<ui::Label>("BaseImage/Num_use"_path).Text(), "2");
}

// The gacha's new marks, which the pull flushes first, are always due.
struct MarksToFlush : ScenePlayerData {
  bool FlushGachaNewMarks() override {
    DataManager::ServerRequest(NewFlgUpdateCmd::Create({{.any_id = kGacha, .category = 1, .new_mgmt_flg = 1}}));
    return true;
  }
};

// Refused marks end the pull there: their window's button enters the gacha anew (whose change flushes the marks
// again, answered this time), and no pull goes out, neither before the entry nor after it.
TEST_F(GachaScreen, RefusedNewMarksSendNoPull) {
  Upcall<ScenePlayerData>::Wire<MarksToFlush>();
  server.AlwaysAnswer<NewFlgUpdateCmd>();
  ASSERT_NO_FATAL_FAILURE(EnterTheScene());
  const std::size_t lists = server.Requests<GachaCmd>().size();
  server.Refuse<NewFlgUpdateCmd>(ActionTypeMask::REFRESH);
  Tap(RightButtonOf(Scene()));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowUseItem().FinishedOpen(); }));
  Tap(ConfirmButton());
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  EXPECT_EQ(shell.requested, SceneName::SceneGacha);
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(EnteredAgain());
  ASSERT_TRUE(RunUntil([] { return !Scene().IsPulling(); }));
  RunFrames(15);
  EXPECT_THAT(server.Requests<GachaExecCmd>(), testing::IsEmpty());
  EXPECT_EQ(server.Requests<GachaCmd>().size(), lists + 1) << "the entry fetches the list";
  EXPECT_TRUE(TopOf(Scene()).IsActiveInHierarchy());
  EXPECT_FALSE(NoticesHeld());
}

// The sample world's veteran against the real sandbox, whose pulls are presented with the sample's productions.
class GachaScreenInTheSample : public IconTest {
 protected:
  // The sample's paid currency, which the veteran holds plenty of.
  static constexpr int kStone = 30100;
  static constexpr int kFurnitureGacha = 50012;

  void SetUp() override {
    IconTest::SetUp();
    root.GetNode().Add<EffectManager>();
    screen = &SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelGachaCtrl>();
  }
  void Open(Shared<GachaOpenParam> args = nullptr) {
    if (!args) {
      DataManager::DmGacha().RequestGetGachaList();
      ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
    }
    screen->Init();
    screen->Setup(std::move(args));
    screen->SetupGachaData();
    RunFrames(15);
  }
  Node& Top() const { return screen->GetNode().Child(0); }
  Node& RightButton() const { return Top().At("Buttons/GachaBtnSet_Right"_path); }
  static Node& ConfirmButton() {
    CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowUseItem();
    return window.Choices().at(2).m_Button->GetNode();
  }
  static bool NoticesHeld() { return CanvasManager::HdlMissionProgressCtrl().IsPlayingGachaAuth(); }
  // The presentation's layer, over everything but the loading screen; empty when there is none.
  static Ref<Node> AuthLayer() { return CanvasManager::SystemPanel().FindDescendant("GUI_GachaAuth(Clone)"_path); }
  static bool Presenting() {
    const Ref<Node> layer = AuthLayer();
    return layer && layer->IsActiveInHierarchy();
  }
  // The opening that a gacha's draw plays before its items.
  static bool OpeningShows() {
    for (const Ref<Node>& root : World::Current().Roots()) {
      if (root->Name() != "MainFieldGachaAuth") continue;
      const Ref<Node> opening = root->FindDescendant("CommonAuth"_path);
      if (opening && opening->IsActiveInHierarchy()) return true;
    }
    return false;
  }
  // Taps the presentation on, as a player does, until the result shows.
  [[nodiscard]] bool TapThroughToTheResult(bool& presented) {
    return RunUntil(
        [&] {
          if (Presenting()) {
            presented = true;
            Tap(*AuthLayer());
          }
          return screen->IsDispGuiResult();
        },
        6000);
  }
  // `whileConfirming` comes as the confirmation shows, and waits behind it.
  void Pull(std::optional<WatchedNotice>* whileConfirming = nullptr) {
    Tap(RightButton());
    ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowUseItem().FinishedOpen(); }));
    if (whileConfirming) whileConfirming->emplace();
    Tap(ConfirmButton());
  }

  SelGachaCtrl* screen = nullptr;
};

TEST_F(GachaScreenInTheSample, TheTutorialLeadsThroughTheRightButtonAndItsConfirmationAndGreetsTheNewFriend) {
  // The veteran stands in for a new player at the gacha's step.
  DataManager::DmUserInfo().tutorialSequence = TutorialUtil::Sequence::GACHA_PLAY;
  TutorialUtil::UpdateDataManagerByDirect(TutorialUtil::Sequence::GACHA_PLAY);
  auto args = MakeShared<GachaOpenParam>();
  args->tutorialSequence = TutorialUtil::Sequence::GACHA_PLAY;
  Open(args);
  const int stones = Owned(kStone);
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  const auto touchMask = [&] {
    mask.OnTouchMask();
    RunFrames(15);
  };
  // The guide's two messages, then the hole and the pointer over the right pull button.
  for (int touches = 0; touches < 8 && !mask.IsEnableStick(); ++touches) touchMask();
  ASSERT_TRUE(mask.IsEnableStick());
  EXPECT_FALSE(CanvasManager::HdlOpenWindowUseItem().FinishedOpen());
  Tap(RightButton());
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowUseItem().FinishedOpen(); }));
  EXPECT_FALSE(screen->IsPulling()) << "the button only signals the tutorial";
  Tap(ConfirmButton());
  bool presented = false;
  bool opened = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        opened = opened || OpeningShows();
        if (Presenting()) {
          presented = true;
          Tap(*AuthLayer());
        }
        return screen->IsDispGuiResult();
      },
      6000));
  EXPECT_TRUE(presented) << "the free pull is presented too";
  EXPECT_FALSE(opened) << "a pull of no gacha has no opening";
  EXPECT_EQ(Owned(kStone), stones) << "the tutorial's pull is drawn here, for nothing";
  const Shared<PlayResult> result = DataManager::DmGacha().GetLastPlayGachaResult();
  ASSERT_EQ(result->gachaResult.size(), 1U);
  EXPECT_EQ(result->gachaResult.front().charaId, 29);
  EXPECT_TRUE(result->gachaResult.front().isNew);
  // She stands in her slot as a friend's icon of the result, without her level or accessory mark.
  Node& slot = screen->GetNode().FindDescendant("ResultAll"_path)->At("Icon01/Icon_Base"_path);
  const auto friends = slot.GetAllInChildren<IconCharaCtrl>();
  ASSERT_EQ(friends.size(), 1U);
  EXPECT_EQ(friends.front()->charaPackData->id, 29);
  EXPECT_FALSE(friends.front()->Gui().textLevel->GetNode().IsActiveInHierarchy());
  EXPECT_FALSE(friends.front()->Gui().imgMarkAccessory->GetNode().IsActiveInHierarchy());
  EXPECT_TRUE(friends.front()->Gui().texChara->GetRawImage().raycast) << "a friend not converted takes her own taps";
  EXPECT_TRUE(slot.GetAllInChildren<IconItemCtrl>().empty()) << "no item icon stands for her";
  // Alone on the board she stands in its middle, clear of the guide who greets her.
  const Rect board = ui::ScreenRect(*screen->GetNode().FindDescendant("ResultAll"_path));
  EXPECT_NEAR(ui::ScreenRect(slot).Center().x, board.Center().x, 1);
  // One pull shows no board around a lone slot: she stands larger, in the middle of a light of her own.
  Node& shown = *screen->GetNode().FindDescendant("GUI_GachaResult(Clone)"_path);
  EXPECT_FALSE(shown.At("Back"_path).IsActive());
  ASSERT_TRUE(shown.At("Spotlight"_path).IsActive());
  const Rect cell = ui::ScreenRect(*slot.Parent());
  EXPECT_GT(cell.width, 1.2F * 192) << "larger than a slot of ten";
  EXPECT_NEAR(ui::ScreenRect(shown.At("Spotlight"_path)).Center().x, cell.Center().x, 1);
  EXPECT_NEAR(ui::ScreenRect(shown.At("Spotlight"_path)).Center().y, cell.Center().y, 1);
  for (const char* guide : {"Serif/SerifWindow/Frame", "Serif/Chara/Frame"}) {
    EXPECT_FALSE(
        ui::ScreenRect(friends.front()->GetNode()).Overlaps(ui::ScreenRect(mask.GetNode().At(EnginePath(guide)))))
        << guide;
  }
  // The guide's two messages, and the tutorial moves on to the story of its next step.
  const auto saved = [] { return DataManager::DmUserInfo().tutorialSequence; };
  std::vector<std::string> told;
  const auto listen = [&] {
    Node& words = mask.GetNode().At("Serif/SerifWindow/Txt_Serif"_path);
    const std::string& text = words.Require<ui::Label>().Text();
    if (words.IsActiveInHierarchy() && (told.empty() || told.back() != text)) told.push_back(text);
  };
  RunFrames(15);
  listen();
  EXPECT_EQ(saved(), TutorialUtil::Sequence::GACHA_PLAY);
  for (int touches = 0; touches < 8 && saved() <= TutorialUtil::Sequence::GACHA_PLAY; ++touches) {
    touchMask();
    listen();
  }
  EXPECT_THAT(told, testing::ElementsAre("哇～！\n有新朋友來了！！", "初次見面你好！\n從今以後請多多指教！！"));
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  EXPECT_GT(saved(), TutorialUtil::Sequence::GACHA_PLAY) << "the tutorial stays on the gacha";
  RunFrames(2);
  EXPECT_FALSE(mask.GetNode().IsActiveInHierarchy()) << "the greeting and the mask stay over the next story";
}

TEST_F(GachaScreenInTheSample, APullIsPresentedUntilItsResultAndTheLayerGoesWithTheScreen) {
  Open();
  for (const bool leaveMidway : {false, true}) {
    const int stones = Owned(kStone);
    // A notice that waits behind the confirmation waits on for the pull's result, and comes after it.
    std::optional<WatchedNotice> notice;
    Pull(&notice);
    bool covered = false;
    ASSERT_TRUE(RunUntil(
        [&covered] {
          covered = covered || WatchedNotice::Shows();
          return Presenting();
        },
        600))
        << (leaveMidway ? "left" : "played");
    EXPECT_FALSE(Top().IsActive());
    EXPECT_TRUE(NoticesHeld()) << "the mission pop-ups keep back during the presentation";
    RunFrames(30);
    EXPECT_FALSE(covered || WatchedNotice::Shows()) << "a notice covers the pull";
    if (leaveMidway) {
      screen->Disable();
      RunFrames(2);
      EXPECT_FALSE(AuthLayer()) << "the layer stays after the screen has gone";
      EXPECT_FALSE(screen->IsPulling());
      EXPECT_FALSE(NoticesHeld());
      EXPECT_FALSE(CanvasManager::HdlLoadAndTipsCtrl().isActive());
      EXPECT_TRUE(RunUntil(WatchedNotice::Shows, 300)) << "the notice that waited was lost with the screen";
      CanvasManager::HdlMissionProgressCtrl().OnTouchRect();
      continue;
    }
    bool presented = false;
    ASSERT_TRUE(TapThroughToTheResult(presented));
    EXPECT_FALSE(Presenting());
    EXPECT_FALSE(NoticesHeld());
    EXPECT_TRUE(RunUntil(WatchedNotice::Shows, 300)) << "the notice that waited for the result was lost";
    ASSERT_TRUE(RunUntil([this] { return !screen->IsPulling(); }));
    EXPECT_LT(Owned(kStone), stones) << "the sandbox charged the pull";
    Tap(screen->GetNode().FindDescendant("GUI_GachaResult(Clone)"_path)->At("Buttons/Btn_Next"_path));
    ASSERT_TRUE(RunUntil([this] { return !screen->IsDispGuiResult(); }));
    EXPECT_TRUE(Top().IsActive());
  }
}

// A screen destroyed during the presentation, as a restart of the game destroys it, ends the pull with it: nothing of
// the pull stays or runs on, and the mission pop-ups are free again.
TEST_F(GachaScreenInTheSample, AScreenDestroyedDuringThePresentationEndsThePull) {
  Open();
  Pull();
  ASSERT_TRUE(RunUntil(Presenting, 600));
  screen->GetNode().Destroy();
  screen = nullptr;
  RunFrames(30);
  EXPECT_FALSE(AuthLayer());
  EXPECT_FALSE(NoticesHeld());
  EXPECT_FALSE(CanvasManager::HdlLoadAndTipsCtrl().isActive());
}

// The meteor gacha features 雪鈴 and 虎珀: the reload button shows the first, a touch the next, then the first again,
// and the button once more the banner.
TEST_F(GachaScreenInTheSample, TheCentreFeaturesTheFocusedGachasShowcaseOneAfterAnother) {
  Open();
  Node& center = Top().At("Center"_path);
  const auto shownName = [&center]() -> std::string {
    if (!center.At("CharaInfoAll"_path).IsActive()) return "";
    return center.At("CharaInfoAll/Texts/Txt_Name"_path).Require<CguiTextCtrl>().Text();
  };
  const auto nameOf = [](int charaId) { return DataManager::DmChara().GetCharaStaticData(charaId)->GetName(); };
  EXPECT_TRUE(center.At("BannerAll"_path).IsActive());
  Tap(center.At("Btn_Reload"_path));
  RunFrames(2);
  EXPECT_FALSE(center.At("BannerAll"_path).IsActive());
  EXPECT_EQ(shownName(), nameOf(2));
  for (const int next : {8, 2}) {
    Tap(center.At("TouchPanel"_path));
    RunFrames(2);
    EXPECT_EQ(shownName(), nameOf(next));
  }
  Tap(center.At("Btn_Reload"_path));
  RunFrames(2);
  EXPECT_TRUE(center.At("BannerAll"_path).IsActive());
  EXPECT_EQ(shownName(), "");
}

// A showcase that mixes a friend with a photo shows one panel at a time: the friend's with her figure, then the
// photo's card alone, then the friend's again.
TEST_F(GachaScreenInTheSample, AShowcaseOfAFriendAndAPhotoShowsOnePanelAtATime) {
  constexpr int kFriend = 2;
  constexpr int kPhoto = 2001;
  DataManager::DmGacha().RequestGetGachaList();
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  DataManager::DmGacha().GetGachaStaticData(1)->InfoDispIdList = {kFriend, kPhoto};
  Open();
  Node& center = Top().At("Center"_path);
  const Node& figure = center.At("CharaPlace"_path).GetInChildren<RenderTextureChara>(Search::kAll)->GetNode();
  struct Shown {
    bool chara;
    bool photo;
    bool figure;
  };
  const auto shown = [&] {
    return Shown{center.At("CharaInfoAll"_path).IsActive(), center.At("PhotoInfoAll"_path).IsActive(),
                 figure.IsActive()};
  };
  Tap(center.At("Btn_Reload"_path));
  RunFrames(2);
  EXPECT_TRUE(shown().chara);
  EXPECT_FALSE(shown().photo);
  EXPECT_TRUE(shown().figure);
  Tap(center.At("TouchPanel"_path));
  RunFrames(2);
  EXPECT_FALSE(shown().chara) << "the friend's panel goes with her";
  EXPECT_TRUE(shown().photo);
  EXPECT_FALSE(shown().figure) << "and so does her figure";
  EXPECT_EQ(center.At<CguiTextCtrl>("PhotoInfoAll/Txt_Name"_path).Text(),
            DataManager::DmItem().GetItemStaticBase(kPhoto)->GetName());
  Tap(center.At("TouchPanel"_path));
  RunFrames(2);
  EXPECT_TRUE(shown().chara);
  EXPECT_FALSE(shown().photo) << "the photo's panel goes with it";
}

// A featured photo shows its kind, none for a photo that is only fed to others, and the drop badge while it raises
// what battles drop.
TEST_F(GachaScreenInTheSample, AFeaturedPhotoShowsItsKindAndItsDropBadge) {
  const struct {
    int photo;
    std::optional<std::string> kind;
    bool badge;
  } cases[] = {{2004, "icon_photoskill_kind01", false},
               {2006, "icon_photoskill_kind02", false},
               {2002, "icon_photoskill_kind02", true},
               {9001, std::nullopt, false}};
  DataManager::DmGacha().RequestGetGachaList();
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  std::vector<int> showcase;
  for (const auto& row : cases) showcase.push_back(row.photo);
  DataManager::DmGacha().GetGachaStaticData(1)->InfoDispIdList = showcase;
  Open();
  Node& center = Top().At("Center"_path);
  Tap(center.At("Btn_Reload"_path));
  for (const auto& [photo, kind, badge] : cases) {
    SCOPED_TRACE(photo);
    RunFrames(2);
    ASSERT_EQ(center.At<CguiTextCtrl>("PhotoInfoAll/Txt_Name"_path).Text(),
              DataManager::DmItem().GetItemStaticBase(photo)->GetName());
    const Node& icon = center.At("PhotoInfoAll/Icon_PhotoKind"_path);
    EXPECT_EQ(icon.IsActive(), kind.has_value());
    if (kind) EXPECT_EQ(icon.Require<ui::Image>().GetSprite().Get(), ui::Sprite::Named(*kind).Get());
    EXPECT_EQ(center.At("PhotoInfoAll/PhotoDropPopUp"_path).IsActive(), badge);
    Tap(center.At("TouchPanel"_path));
  }
}

// The furniture gacha features 樟樹鞦韆, whose movie plays over its card and, once it has ended, starts again.
TEST_F(GachaScreenInTheSample, AFeaturedPieceOfFurniturePlaysItsMovieOverItsCard) {
  DataManager::DmGacha().RequestGetGachaList();
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  auto args = MakeShared<GachaOpenParam>();
  args->gachaId = kFurnitureGacha;
  Open(args);
  Node& center = Top().At("Center"_path);
  Tap(center.At("Btn_Reload"_path));
  RunFrames(2);
  ASSERT_TRUE(center.At("FurnitureInfoAll"_path).IsActive());
  Node& movie = center.At("FurnitureInfoAll/MovieImage"_path);
  EXPECT_TRUE(movie.IsActive());
  // Each frame waits for the movie's decoding, as the driver's do.
  const auto until = [this](auto condition) {
    return RunUntil([&condition] {
      movie::Decoder::AwaitAll();
      return condition();
    });
  };
  ASSERT_TRUE(until([&movie] { return MoviePlayer::Playing(movie) && !MoviePlayer::Loading(movie); }));
  ASSERT_TRUE(until([&movie] { return MoviePlayer::GetTime(movie) > 0.5F; }));
  // The layout's picture waits for a texture with its image off: the movie's turns it on.
  EXPECT_TRUE(movie.Require<ui::RawImage>().IsEnabled());
  // At its end the same piece comes again, and so does its movie.
  ASSERT_TRUE(until([&movie] { return MoviePlayer::Playing(movie) && MoviePlayer::GetTime(movie) < 0.1F; }));
  EXPECT_TRUE(center.At("FurnitureInfoAll"_path).IsActive());
  EXPECT_TRUE(movie.IsActive());
}

// The board under the result holds the slots shown, in rows of five, with its margin of 40 and 24 around them.
TEST_F(IconTest, TheResultsBoardHoldsTheSlotsShownAndNoMore) {
  const GachaResultView view(Resources::Instantiate(GachaResultView::kPlaces[0].templatePath, panel));
  struct Case {
    int shown;
    Vec2 board;
  };
  const Case cases[] = {{1, {272, 232}}, {3, {696, 232}}, {5, {1120, 232}}, {6, {1120, 432}}, {10, {1120, 432}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    for (int i = 0; i < Count(view.ResultIconBaseList); ++i) {
      view.ResultIconBaseList.at(static_cast<std::size_t>(i)).baseObj->SetActive(i < c.shown);
    }
    EXPECT_EQ(ResultBoardSize(view.ResultAllObj->Require<ui::GridLayout>()), c.board);
  }
}

// A long press on a slot of the result tells what it holds: a drawn item, or what was given in place of a duplicate, in
// the balloon without the count that the player holds; a piece of furniture in its own window instead.
TEST_F(IconTest, ALongPressOnAResultSlotTellsWhatItHolds) {
  constexpr int kFurniture = 600003;
  constexpr int kAcorn = 14001;
  constexpr int kShell = 14002;
  GachaResultGUI result(GachaResultView(Resources::Instantiate(GachaResultView::kPlaces[0].templatePath, panel)));
  PlayResult pull;
  pull.gachaResult = {{.itemId = kAcorn, .itemNum = 3},
                      {.itemId = kShell, .itemNum = 1, .replaced = true, .replaceItem = ItemData(kAcorn, 5)},
                      {.itemId = kFurniture, .itemNum = 1}};
  std::vector<Ref<Node>> made;
  result.Show();
  result.ShowResult(pull, made);
  WaitForPictures();
  const auto& slots = result.view.ResultIconBaseList;
  Node& balloon = CanvasManager::HdlItemDetailCtrl().GetNode();
  struct Case {
    std::string_view slot;
    Ref<IconItemCtrl> icon;
    bool inItsWindow;
  };
  // The furniture last, as its window stays open over the others.
  const Case cases[] = {
      {"a drawn item", slots.at(0).IconBaseTr->GetInChildren<IconItemCtrl>(), false},
      {"a duplicate's replacement", slots.at(1).IconReplaceTr->GetNode().GetInChildren<IconItemCtrl>(), false},
      {"a piece of furniture", slots.at(2).IconBaseTr->GetInChildren<IconItemCtrl>(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    ASSERT_TRUE(c.icon);
    Hold(c.icon->GetNode());
    EXPECT_EQ(balloon.IsActive(), !c.inItsWindow);
    if (balloon.IsActive()) EXPECT_FALSE(balloon.FindDescendant("OwnInfo"_path)->IsActiveInHierarchy());
    EXPECT_EQ(CanvasManager::Windows().IsOpen(WindowId::TreeHouseFurniture), c.inItsWindow);
    Release();
  }
}

}  // namespace
