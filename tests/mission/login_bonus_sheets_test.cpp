#include <gmock/gmock.h>

#include "core/animation/ex_animator.h"
#include "core/time/time_manager.h"
#include "data/home/data_manager_home.h"
#include "data/mst/mst_mission.h"
#include "engine/base/collections.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "mission/login_bonus/sel_login_bonus.h"
#include "mission/roulette/sel_roulette_ctrl.h"
#include "tests/support/problems.h"
#include "tests/support/ui/icon_test.h"
#include "tests/support/ui/shell_test.h"
#include "tests/support/ui/window_look.h"
#include "ui/ae/ae_image.h"
#include "ui/ae/cgui_ae_ctrl.h"

namespace {

// A week of daily rewards, goals at 5 and 10 days and at 30 and 60, and a campaign of three days.
class LoginBonusSheets : public ShellTest {
 protected:
  static constexpr int kCampaign = 4;

  LoginBonusSheets() {
    AddRows<MstBonusPresetData>({{.bonusId = 1}, {.bonusId = 2}, {.bonusId = 3}, {.bonusId = kCampaign}});
    std::vector<MstBonusData> rewards;
    for (int day = 1; day <= 7; ++day) rewards.push_back({.bonusId = 1, .days = day, .itemId = 1, .itemNum = day});
    for (const int days : {5, 10}) rewards.push_back({.bonusId = 2, .days = days, .itemId = 1, .itemNum = 1});
    for (const int days : {30, 60}) rewards.push_back({.bonusId = 3, .days = days, .itemId = 1, .itemNum = 1});
    for (int day = 1; day <= 3; ++day)
      rewards.push_back({.bonusId = kCampaign, .days = day, .itemId = 1, .itemNum = 1});
    AddRows<MstBonusData>(rewards);
    BuildTables();
  }

  static void Check(std::vector<HomeCheckResult::LoginBonus> bonuses,
                    Shared<HomeCheckResult::RouletteData> roulette = nullptr) {
    HomeCheckResult check;
    check.loginBonusList = std::move(bonuses);
    check.rouletteData = std::move(roulette);
    DataManager::DmHome().SetHomeCheckResultByDebug(Share(check));
  }
  Ref<Node> Sheet(std::string_view name) const {
    return home.FindDescendant(EnginePath(std::string(name) + "(Clone)"));
  }

  Node& home = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Home");
};

TEST_F(LoginBonusSheets, TheSkipButtonEndsTheCampaignsAndTheWeeksSheetAtOnce) {
  Check({{kCampaign, 2, true}, {1, 3, true}, {2, 3, false}, {3, 3, false}});
  const RoutineHandle flow = routines.Start(SelLoginBonus::ExeLoginBonus(home));
  ASSERT_TRUE(RunUntil([this] { return home.FindDescendant("Txt_Touch"_path)->IsActiveInHierarchy(); }));
  EXPECT_TRUE(Sheet("GUI_LoginCanpaign"));
  EXPECT_FALSE(Sheet("GUI_LoginBonus")) << "the week's sheet follows the campaigns";

  Tap(Sheet("GUI_LoginCanpaign")->At("Btn_Skip"_path), 2);
  EXPECT_FALSE(flow);
  EXPECT_TRUE(SelLoginBonus::Current().allSkip);
  EXPECT_FALSE(Sheet("GUI_LoginCanpaign"));
  EXPECT_FALSE(Sheet("GUI_LoginBonus"));
  EXPECT_FALSE(Sheet("GUI_LeafFade"));
}

TEST_F(LoginBonusSheets, TheWeeksSheetWaitsForATapThatComesAfterItsStepHasSettled) {
  Check({{1, 3, true}, {2, 3, false}, {3, 3, false}});
  const ExpectedProblems problems;  // The sample world's pictures are not served here.
  const RoutineHandle flow = routines.Start(SelLoginBonus::ExeLoginBonus(home));
  ASSERT_TRUE(Sheet("GUI_LoginBonus"));
  EXPECT_FALSE(Sheet("GUI_LoginCanpaign")) << "no campaign was granted";
  Node& sheet = *Sheet("GUI_LoginBonus");
  Node& front = sheet.At("FrontBG"_path);
  Node& prompt = sheet.At("Txt_Touch"_path);
  EXPECT_EQ(sheet.At<CguiTextCtrl>("Base/Window01/DayTotal/Num_DayTxt"_path).Text(), "3天");
  EXPECT_TRUE(sheet.At("Base/Window01/LoginBonus_List/LoginBonus_day02/Base/Stamp"_path).IsActive());
  EXPECT_FALSE(sheet.At("Base/Window01/LoginBonus_List/LoginBonus_day03/Base/Stamp"_path).IsActive());
  EXPECT_TRUE(sheet.FindDescendant("LoginBonus_AEImage_EffKira"_path)
                  ->IsWithin(sheet.At("Base/Window01/LoginBonus_List/LoginBonus_day04"_path)))
      << "tomorrow's sparkle on tomorrow's frame";
  EXPECT_TRUE(
      sheet.At("Base/Window01/LoginBonus_List/LoginBonus_day03"_path).FindDescendant("LoginBonus_AEImage_Stamp"_path))
      << "today's stamp comes down on today's frame";

  // Taps on the way only shorten the animations, until today's reward waits with its prompt.
  for (int tap = 0; tap < 20 && !prompt.IsActiveInHierarchy(); ++tap) {
    Tap(front, 0);
    for (int frame = 0; frame < 10 && !prompt.IsActiveInHierarchy(); ++frame) RunFrames(1);
  }
  ASSERT_TRUE(prompt.IsActiveInHierarchy());
  // Today's name has come out of its frame, to be drawn above the character.
  const Ref<Node> todaysName =
      FirstWhere(sheet.Children(), [](const Ref<Node>& child) { return child->Name() == "Login_ItemInfo"; });
  ASSERT_TRUE(todaysName && todaysName->IsActive());

  Tap(front, 30);  // In the step's first moment: dropped.
  EXPECT_TRUE(todaysName->IsActive());
  Tap(front, 30);
  EXPECT_FALSE(todaysName->IsActive()) << "today's frame has closed";
  EXPECT_TRUE(prompt.IsActiveInHierarchy()) << "tomorrow's hint waits for its own tap";

  Tap(front, 30);
  EXPECT_FALSE(flow);
  EXPECT_FALSE(Sheet("GUI_LoginBonus"));
}

// On the day a goal is reached its column turns to the next goal; on the week's last day, next week's sheet shows the
// same column turned.
TEST_F(LoginBonusSheets, AGoalReachedTodayTurnsItsColumnToTheNextGoal) {
  const ExpectedProblems problems;  // The sample world's pictures are not served here.
  AddRows<MstBonusData>({{.bonusId = 2, .days = 7, .itemId = 1, .itemNum = 1}});
  BuildTables();
  for (const int today : {5, 7}) {
    SCOPED_TRACE(today);
    Check({{1, today, true}, {2, today, true}, {3, today, false}});
    const RoutineHandle flow = routines.Start(SelLoginBonus::ExeLoginBonus(home));
    const Ref<Node> sheet = Sheet("GUI_LoginBonus");
    ASSERT_TRUE(sheet);
    const auto turned = [&sheet](std::string_view window) {
      const Ref<Node> column =
          sheet->Find(EnginePath(std::string("Base/") + std::string(window) + "/Total_Normal/AEImage"));
      return column &&
             column->Require<AEImage>().sourceClip() == column->Require<CguiReplaceAECtrl>().GetSourceClipById("NEXT");
    };
    // The turned column names the next goal: 7 days after 5, 10 after 7.
    const std::string next = today == 5 ? "7天" : "10天";
    const auto namesTheNextGoal = [&sheet, &next] {
      const Ref<Node> column = sheet->Find("Base/Window01/Total_Normal"_path);
      return column && std::ranges::any_of(column->GetAllInChildren<ui::Label>(),
                                           [&next](const auto& label) { return label->Text() == next; });
    };
    bool thisWeek = false;
    bool nextWeek = false;
    bool nextGoal = false;
    for (int tap = 0; tap < 60 && sheet; ++tap) {
      Tap(sheet->At("FrontBG"_path));
      if (!sheet) break;
      thisWeek = thisWeek || turned("Window01");
      nextWeek = nextWeek || turned("Window02");
      nextGoal = nextGoal || (turned("Window01") && namesTheNextGoal());
    }
    EXPECT_TRUE(nextGoal) << "the turned column names the goal that it has turned to";
    EXPECT_FALSE(flow);
    EXPECT_TRUE(thisWeek);
    EXPECT_EQ(nextWeek, today == 7) << "next week's sheet follows the last day only";
  }
}

// On the week's last day next week's window opens; a tap once the step has settled brings it to its open look at once.
TEST_F(LoginBonusSheets, ATapBringsNextWeeksWindowToItsOpenLookAtOnce) {
  const ExpectedProblems problems;  // The sample world's pictures are not served here.
  Check({{1, 7, true}, {2, 7, false}, {3, 7, false}});
  const RoutineHandle flow = routines.Start(SelLoginBonus::ExeLoginBonus(home));
  const Ref<Node> sheet = Sheet("GUI_LoginBonus");
  ASSERT_TRUE(sheet);
  Node& front = sheet->At("FrontBG"_path);
  ExAnimator& window = sheet->At("Base/Window02"_path).Require<ExAnimator>();
  const auto opened = [&window] { return window.ExIsCurrent(ExCguiStatus::START) ? window.ExGetTime() : 0; };
  for (int tap = 0; tap < 60 && opened() == 0; ++tap) {
    Tap(front, 0);
    for (int frame = 0; frame < 10 && opened() == 0; ++frame) RunFrames(1);
  }
  ASSERT_GT(opened(), 0) << "next week's window opens";
  // Past the moment in which a step drops taps, and short of the window's end.
  for (int frame = 0; frame < 30 && opened() < 0.6F; ++frame) RunFrames(1);
  ASSERT_LT(opened(), 0.7F);
  Tap(front, 1);
  EXPECT_FLOAT_EQ(opened(), 1);
  EXPECT_TRUE(flow);
}

// The title's band still shows while the character comes in beside the sheet: it runs behind her, never across her
// face. Her figure is drawn from a model that is not served here, so a picture where her face comes stands in for it.
TEST_F(LoginBonusSheets, TheTitlesBandRunsBehindTheCharacterWhoComesIn) {
  const ExpectedProblems problems;  // The sample world's pictures are not served here.
  Check({{1, 3, true}, {2, 3, false}, {3, 3, false}});
  const RoutineHandle flow = routines.Start(SelLoginBonus::ExeLoginBonus(home));
  const Ref<Node> sheet = Sheet("GUI_LoginBonus");
  ASSERT_TRUE(sheet);
  Node& band = sheet->At("AEImage_Txt"_path);
  Node& chara = sheet->At("RenderChara"_path);
  Node& face = Node::Create("Face", chara);
  face.Add<ui::Image>();
  face.GetRect().SetSizeDelta({240, 240});
  const auto shows = [&band] {
    return std::ranges::any_of(ui::VisibleGraphics(), [&band](const ui::VisibleGraphic& each) {
      return &each.graphic->GetNode() != &band && each.graphic->GetNode().IsWithin(band);
    });
  };
  ASSERT_TRUE(RunUntil(shows, 300)) << "the band comes";
  RunFrames(30);
  ASSERT_TRUE(shows()) << "the band still shows while she comes in";
  EXPECT_THAT(window_look::DrawnOver(band, chara), testing::IsEmpty());
  EXPECT_TRUE(flow);
}

TEST_F(LoginBonusSheets, NothingShowsWithoutEveryPartOfTheWeeksSheet) {
  Check({{1, 3, true}, {2, 3, false}});
  const RoutineHandle flow = routines.Start(SelLoginBonus::ExeLoginBonus(home));
  EXPECT_FALSE(flow);
  EXPECT_EQ(home.ChildCount(), 0);
  EXPECT_EQ(SelLoginBonus::Current().rcvDate, TimeManager::Now());
}

TEST_F(LoginBonusSheets, ARouletteWhoseModelIsMissingEndsAtOnceAndShowsNothing) {
  for (const int model : {0, 40409}) {
    Check({}, Share(HomeCheckResult::RouletteData{
                  .actionId = "1", .bgTexturePath = "../../secret", .rouletteModelId = model}));
    const RoutineHandle flow = routines.Start(SelRouletteCtrl::ExeRoulette(home));
    EXPECT_FALSE(flow) << model;
    EXPECT_EQ(home.ChildCount(), 0) << model;
  }
  Check({}, Share(HomeCheckResult::RouletteData{}));
  EXPECT_FALSE(routines.Start(SelRouletteCtrl::ExeRoulette(home))) << "no result, no roulette";
}

// Campaigns 5, ending in ten days, and 6, ending in twenty years: only one that ends within ten years tells its period.
// Either way today's reward comes out of its plate to be drawn just below the skip button.
class CampaignPeriods : public LoginBonusSheets {
 protected:
  CampaignPeriods() {
    AddRows<MstBonusPresetData>({{.bonusId = 5, .startDatetime = TimeInDays(-1), .endDatetime = TimeInDays(10)},
                                 {.bonusId = 6, .startDatetime = TimeInDays(-1), .endDatetime = TimeInDays(20 * 365)}});
    std::vector<MstBonusData> rewards;
    for (const int campaign : {5, 6}) {
      for (int day = 1; day <= 3; ++day)
        rewards.push_back({.bonusId = campaign, .days = day, .itemId = 1, .itemNum = 1});
    }
    AddRows<MstBonusData>(rewards);
    BuildTables();
  }
};

TEST_F(CampaignPeriods, TheSheetTellsAnEndingCampaignsPeriodAndLiftsTodaysRewardAboveThePlates) {
  const struct {
    int campaign;
    std::optional<std::string> period;
  } cases[] = {{5, "活動期間：2026年6月9日～2026年6月20日"}, {6, std::nullopt}};
  for (const auto& [campaign, period] : cases) {
    SCOPED_TRACE(campaign);
    Check({{campaign, 2, true}, {1, 3, true}, {2, 3, false}, {3, 3, false}});
    const RoutineHandle flow = routines.Start(SelLoginBonus::ExeLoginBonus(home));
    ASSERT_TRUE(RunUntil(
        [this] { return Sheet("GUI_LoginCanpaign") && home.FindDescendant("Txt_Touch"_path)->IsActiveInHierarchy(); }));
    Node& bubble = Sheet("GUI_LoginCanpaign")->At("Fukidashi"_path);
    EXPECT_EQ(bubble.IsActive(), period.has_value());
    if (period) EXPECT_EQ(bubble.At<CguiTextCtrl>("Tex01"_path).Text(), *period);
    // Today's reward, out of its plate, is drawn just below the skip button.
    Node& skip = Sheet("GUI_LoginCanpaign")->At("Btn_Skip"_path);
    const std::vector<Ref<Node>> layer = skip.Parent()->Children();
    const auto at = std::ranges::find(layer, Ref<Node>(skip));
    ASSERT_NE(at, layer.begin());
    EXPECT_EQ((*std::prev(at))->Name(), "Login_ItemInfo");
    Tap(Sheet("GUI_LoginCanpaign")->At("Btn_Skip"_path), 2);
    ASSERT_FALSE(flow);
    SelLoginBonus::Current().allSkip = false;
  }
}

}  // namespace

namespace {

// The roulette over the sample world, whose content has no wheel: the model of a friend, 小楓 (1), stands in for it,
// as a server may name any model. 棉棉 (6) tells the result; the performance stops once and starts again.
class RouletteSheet : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    home = &SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Home");
    HomeCheckResult check;
    check.rouletteData = Share(HomeCheckResult::RouletteData{.actionId = "1",
                                                             .assistantCharaId = 6,
                                                             .startText = "轉吧！",
                                                             .endText = "恭喜！",
                                                             .performanceId = "RESTART",
                                                             .rouletteModelId = 1});
    DataManager::DmHome().SetHomeCheckResultByDebug(Share(check));
  }
  Ref<Node> Shown(std::string_view name) const {
    const Ref<Node> node = home->FindDescendant(EnginePath(std::string(name)));
    return node && node->IsActiveInHierarchy() ? node : nullptr;
  }

  Node* home = nullptr;
  RoutineHost routines;
};

// The leaves cover the sheet as the wheel turns to the player; the prompt waits for a tap once the teller has come in,
// and the cut-in shows only when the wheel starts again.
TEST_F(RouletteSheet, TheLeavesThePromptAndTheCutInShowInTheirTurn) {
  const RoutineHandle flow = routines.Start(SelRouletteCtrl::ExeRoulette(*home));
  ASSERT_TRUE(home->FindDescendant("GUI_Roulette(Clone)"_path));
  bool leaves = false;
  bool cutInEarly = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        leaves = leaves || Shown("GUI_LeafFade(Clone)");
        cutInEarly = cutInEarly || Shown("CutIn");
        return static_cast<bool>(Shown("Txt_Touch"));
      },
      900))
      << "the prompt";
  EXPECT_TRUE(leaves);
  EXPECT_FALSE(cutInEarly);
  const Ref<Node> sheet = home->FindDescendant("GUI_Roulette(Clone)"_path);
  ASSERT_TRUE(sheet);
  bool cutIn = false;
  Tap(sheet->At("FrontBG"_path));
  ASSERT_TRUE(RunUntil(
      [&] {
        cutIn = cutIn || Shown("CutIn");
        return static_cast<bool>(Shown("Txt_Touch"));
      },
      900))
      << "the result's prompt";
  EXPECT_TRUE(cutIn);
  Tap(sheet->At("FrontBG"_path));
  EXPECT_FALSE(flow);
}

}  // namespace
