/*
 * Drives the menu bar by taps, frames and canned server answers, then reads back which nodes show,
 * what they say and which scene is current. The fixture calls the bar's update in the input phase,
 * so the bar moves on as frames are run. A test adds its rows, builds the tables, sets the bar up
 * for the home or for another screen, and lets some frames pass before it looks. The first two
 * tests check campaign rules without a bar, and the last one runs a campaign balloon on a copy of
 * the quest button.
 */
#include <gmock/gmock.h>

#include "data/gacha/data_manager_gacha.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_campaign.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_pvp.h"
#include "data/mst/mst_quest.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/screen.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "net/protocol/gacha.h"
#include "tests/support/problems.h"
#include "tests/support/ui/shell_test.h"
#include "tests/support/ui/window_look.h"
#include "ui/shell/menu/campaign_popup.h"
#include "ui/shell/menu/campaign_rules.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

using enum SceneName;
using enum ExCguiStatus;
using testing::ElementsAre;

TEST(CampaignRules, WriteRatiosAsFactors) {
  // A ratio counts ten-thousandths on top of one: 2500 gives 1 + 2500/10000 = 1.25. Zeros at the
  // end are left out, and so is a third decimal, as 50 would give 1.005 and is written as 1.
  const std::map<int, std::string> cases = {{50, "1"}, {500, "1.05"}, {2500, "1.25"}, {5000, "1.5"}, {10000, "2"}};
  for (const auto& [ratio, text] : cases) EXPECT_EQ(Ratio2String(ratio), text);
}

TEST(CampaignRules, APullIsFreeOnlyWhileItsDiscountCoversThePrice) {
  const DateTime now = DateTime::Of(2026, 6, 10, 12);
  // Each call starts from a gacha whose pull is free and lets `change` spoil one thing, so an
  // expectation that fails points at a single condition.
  const auto isFree = [&](auto change) {
    DiscountData discount{.discountType = GachaDiscountType::OnceADay,
                          .discountNum = 25,
                          .startDatetime = now,
                          .endDatetime = now.AddDays(1)};
    // Thirteen hours before noon is 23:00 on the day before. That is less than 24 hours ago and
    // still free, so the calendar day decides, not the time passed.
    DynamicGachaTypeData plays{.discountPlayNum = 3, .lastPlayDateTime = now.AddHours(-13)};
    change(discount, plays);
    GachaPackData gacha{.dynamicData = {.gachaTypeData = {plays}}};
    gacha.staticData->typeDataList = {{.discountData = Share(discount), .useItemNumber = 25}};
    return OffersFreePull(gacha, now);
  };
  EXPECT_TRUE(isFree([](auto&, auto&) {}));
  // A play at midnight already belongs to today, so today's free pull is used up.
  EXPECT_FALSE(isFree([&](auto&, auto& plays) { plays.lastPlayDateTime = now.Date(); }));
  // A discount of 24 on a price of 25 leaves 1 to pay, which is not free.
  EXPECT_FALSE(isFree([](auto& discount, auto&) { discount.discountNum = 24; }));
  // Three plays are on record, so a limit of three is reached. Left at its default, as in the free
  // case above, the limit does not stop them.
  EXPECT_FALSE(isFree([](auto& discount, auto&) { discount.availableCount = 3; }));
  // The end itself is outside the discount's time: a discount that ends now gives nothing any
  // more.
  EXPECT_FALSE(isFree([&](auto& discount, auto&) { discount.endDatetime = now; }));
}

// Updates the bar in every frame, as a scene does.
class MenuBar : public ShellTest {
 protected:
  // The tables are built here already, so a test that adds rows afterwards has to call Rebuild()
  // before it sets the bar up. The three plain scenes give the bar's moves somewhere to arrive.
  MenuBar() {
    Rebuild();
    server.Answer<GachaCmd>();
    world.On(FramePhase::kInput).Add(&menu, [this] { menu.UpdateMenu(true); });
    for (const SceneName scene : {SceneHome, SceneShop, ScenePvp}) SceneTable::Current().Add<BaseScene>(scene);
  }

  void Rebuild() {
    BuildTables();
    DataManager::DmPicnic().MenuBadgeData = MakeShared<DataManagerPicnic::MenuBadge>();
  }
  static constexpr int kPvpReleaseQuest = 1111;
  // Adds the rows from chapter 1 over map 11 and group 111 to quest 1111, each naming its parent,
  // and ties the opening of the mode to that quest. The rows count after the next Rebuild().
  void AddPvpReleaseQuest() {
    constexpr int kPvpReleaseMode = 6;
    AddRows<MstQuestChapterData>({{.chapterId = 1, .category = 1}});
    AddRows<MstQuestMapData>({{11, 1}});
    AddRows<MstQuestQuestgroupData>({{111, 11}});
    AddRows<MstQuestQuestoneData>({{kPvpReleaseQuest, 111}});
    MstQuestModeOpenData release;
    release.releaseMode = kPvpReleaseMode;
    release.questoneId = kPvpReleaseQuest;
    AddRows<MstQuestModeOpenData>({release});
  }
  void Tap(std::string_view path) { ShellTest::Tap(bar.At(EnginePath(path))); }
  // Asks for the whole hierarchy, so a node under a hidden parent counts as not shown even if it
  // is active itself.
  bool Shows(std::string_view path) { return bar.At(EnginePath(path)).IsActiveInHierarchy(); }
  static SceneName Scene() { return SceneManager::Instance()->CurrentSceneName(); }

  CguiCmnMenuCtrl& menu = CanvasManager::HdlCmnMenu();
  Node& bar = menu.GetNode();
  std::vector<ExCguiStatus> played;
  // Writes the statuses into `played` in the order in which the bar reports them, for each set-up
  // that is given this callback.
  CguiCmnMenuCtrl::OnPlayAnimation note = Unowned([this](ExCguiStatus status) { played.push_back(status); });
};

TEST_F(MenuBar, BackGoesHomeUnlessTheSceneTakesIt) {
  int backs = 0;
  menu.SetupMenu(true, "商店", Unowned([&] { ++backs; }), "", nullptr, {note});
  RunFrames(2);
  EXPECT_FALSE(Shows("FooterMenu"));
  Tap("Header/Btn_Menu");
  EXPECT_TRUE(Shows("FooterMenu") && Shows("OverBg"));
  // With a callback of the scene's own, the back button calls it and folds the open menu away.
  Tap("TitleBase/Btn_Back");
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(Shows("FooterMenu") || Shows("OverBg"));
  EXPECT_THAT(played, ElementsAre(START));

  // This set-up has no callback for the back button, so the same tap moves to the home.
  menu.SetupMenu(true, "商店");
  Tap("TitleBase/Btn_Back");
  EXPECT_EQ(Scene(), SceneHome);
  // The bar has been set up twice, yet the list of gachas was asked for once.
  EXPECT_EQ(server.Requests<GachaCmd>().size(), 1);
}

TEST_F(MenuBar, ASceneMayTakeAMoveOverAndLockedModesLeadNowhere) {
  bool takesOver = true;
  std::vector<SceneName> asked;
  // The answer decides who moves: on true the bar leaves the move to the scene, so no scene is
  // entered, and on false it goes to the shop itself. It is asked in both cases.
  menu.SetupMenuByHome(nullptr, Unowned([&](SceneName scene, const Shared<SceneArgs>&) {
                         asked.push_back(scene);
                         return takesOver;
                       }),
                       {note});
  RunFrames(15);
  EXPECT_TRUE(Shows("FooterMenu/Btn_05/BaseImage/Mark_Lock"));
  Tap("FooterMenu/Btn_04");
  EXPECT_EQ(Scene(), None);
  takesOver = false;
  Tap("FooterMenu/Btn_04");
  EXPECT_EQ(Scene(), SceneShop);
  EXPECT_THAT(asked, ElementsAre(SceneShop, SceneShop));
  Tap("Header/Btn_Menu");
  EXPECT_THAT(played, ElementsAre(START, END)) << "presses are dropped until the scene manager has moved on";

  // Nothing in this test tells the bar that its move has ended, so the flag is cleared by hand.
  // Otherwise the next presses would be dropped too and the locked button would not be tested.
  menu.IsSceneManagerMoving = false;
  Tap("Header/Btn_Menu");
  Tap("FooterMenu/Btn_05");
  // The locked mode stops the press before the scene is asked, so the count stays at two.
  EXPECT_EQ(asked.size(), 2);
}

TEST_F(MenuBar, HidesForAViewOfTheRoomAndComesBackAsItWas) {
  menu.SetupMenuByHome(nullptr);
  RunFrames(15);
  // The bar is shown already, so there is nothing to change and the answer is false, although the
  // bar is open.
  EXPECT_FALSE(menu.SetActiveMenu(true));
  // The tap at the end of the first round folds the bar, so the second round runs with it shut.
  // Hiding and showing both answer whether it was open, and showing a shut bar does not open it.
  for (const bool open : {true, false}) {
    for (const bool shown : {false, true}) {
      EXPECT_EQ(menu.SetActiveMenu(shown), open);
      RunFrames(15);
      EXPECT_EQ(Shows("FooterMenu"), open && shown);
      EXPECT_EQ(Shows("Header/InfoAll"), open && shown);
    }
    Tap("Header/Btn_Menu");
  }
}

// The balloons that hang from the header end above the tops of the screens below it, where their buttons begin.
TEST_F(MenuBar, TheHeadersBalloonsKeepAboveTheScreensBelow) {
  constexpr float kScreensTop = 80;
  menu.SetupMenu(true, "任務", nullptr, "完成任務就能領取獎勵");
  for (const char* path : {"Header/InfoAll/popup_Limited", "Header/InfoAll/popup_Campaign_StaminaRecovery"}) {
    Node& balloon = bar.At(EnginePath(path));
    // No offer or campaign is set up here, so the balloon is switched on by hand, and off again
    // after it has been measured.
    balloon.SetActive(true);
    RunFrames(30);
    const Rect shown = ui::ScreenRect(balloon);
    // The rectangle's y is its lower edge, and window coordinates grow downwards, so a balloon
    // that hangs too low gives too large a number. With one unit of slack, 81 still passes.
    const float bottom = platform::Screen::Current().ToWindow({shown.x, shown.y}).y;
    EXPECT_LE(bottom, kScreensTop + 1) << path;
    balloon.SetActive(false);
  }
}

// A mark pinned to a button keeps off the words beside and below it: the home button's badge off the screen's title,
// the quest button's balloon off its 探險, off its face and off the campaign's balloon above it, and that balloon off
// 其他 above it.
TEST_F(MenuBar, TheButtonsMarksKeepOffTheWordsBesideThem) {
  const auto apart = [this](std::string_view mark, std::string_view words) {
    return window_look::Apart(bar.At(EnginePath(mark)), bar.At(EnginePath(words)));
  };
  menu.SetupMenu(true, "招待（轉蛋）");
  bar.At("Btn_Home/BaseImage/Cmn_Badge"_path).SetActive(true);
  RunFrames(30);
  EXPECT_TRUE(apart("Btn_Home/BaseImage/Cmn_Badge", "TitleBase/Txt_Title"));

  menu.SetupMenuByHome(nullptr);
  bar.At("FooterMenu/Btn_01/Icon_tutorial"_path).SetActive(true);
  RunFrames(30);
  EXPECT_TRUE(apart("FooterMenu/Btn_01/Icon_tutorial", "FooterMenu/Btn_01/BaseImage/Text"));
  EXPECT_TRUE(
      apart("FooterMenu/Btn_01/Icon_tutorial", "FooterMenu/Btn_01/BaseImage/Popup_Campaign/Popup_Campaign_Cmn"));
  EXPECT_TRUE(apart("FooterMenu/Btn_01/Icon_tutorial", "FooterMenu/Btn_01/BaseImage"));
  EXPECT_TRUE(apart("FooterMenu/Btn_01/BaseImage/Popup_Campaign/Popup_Campaign_Cmn", "HomeMenu/Btn_03"));
  EXPECT_TRUE(apart("FooterMenu/Btn_01/BaseImage/Popup_Campaign/Popup_Campaign_Cmn", "FooterMenu/Btn_05"));
}

TEST_F(MenuBar, FollowsStaminaPresentsAndCampaigns) {
  // Sets `count` of 120 points as of now, with one point coming back every 300 seconds.
  const auto setStamina = [](int count) {
    DataManager::DmUserInfo().staminaInfo =
        MakeShared<StaminaInfo>(count, TimeManager::Now().ticks, 300 * kTicksPerSecond, 120);
  };
  AddRows<MstStaminaRecoveryCampaignTimeData>({{.campaignId = 1, .staminaRecoveryTime = 60, .endTime = TimeInDays(1)}});
  Rebuild();
  DataManager::DmHome().SetHomeCheckResultByDebug(Share(HomeCheckResult{.presentBoxNum = 100}));
  setStamina(100);
  menu.SetupMenuByHome(nullptr);
  RunFrames(15);
  Node& info = bar.At("Header/InfoAll"_path);
  // 20 points are missing at 300 seconds each, which makes 6000 seconds or 01:40:00 until full,
  // and 5:00 until the next one. The campaign's 60 seconds against 300 give the factor of 5.
  EXPECT_EQ(TextAt(info, "StaminaGage/Num_Stamina"), "<color=#ffffff>100</color>/120");
  EXPECT_EQ(TextAt(info, "StaminaGage/Next_Stamina"), "5:00");
  EXPECT_EQ(TextAt(info, "Window_Stamina/Time_RecoveryStamina"), "01:40:00");
  EXPECT_EQ(TextAt(info, "popup_Campaign_StaminaRecovery/Txt_Campaign"), "體力回復速度5倍!");
  EXPECT_EQ(TextAt(bar, "HomeMenu/Btn_02/BaseImage/Badges/Cmn_Badge/Num"), "99+");

  // Above the maximum of 120 nothing is left to recover: the number changes its colour and the
  // time to the next point goes.
  setStamina(130);
  // The touch is pressed and not let go, and the window of the stamina is up three frames later.
  platform::Input::Current().PressTouch(ui::ScreenRect(info.At("Collision_Stamina"_path)).Center());
  RunFrames(3);
  EXPECT_EQ(TextAt(info, "StaminaGage/Num_Stamina"), "<color=#ffd83d>130</color>/120");
  EXPECT_FALSE(Shows("Header/InfoAll/StaminaGage/Next_Stamina"));
  EXPECT_TRUE(Shows("Header/InfoAll/Window_Stamina"));
}

TEST_F(MenuBar, OpensAModeWhoseQuestIsClearedAndStoresThat) {
  AddPvpReleaseQuest();
  Rebuild();
  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = kPvpReleaseQuest, .clear_num = 1, .play_num = 1}});
  // The bar stores the opened mode on the server, so an answer has to be ready for that request.
  server.Answer<NewFlgUpdateCmd>();
  menu.SetupMenuByHome(nullptr);
  RunFrames(120);
  EXPECT_FALSE(Shows("FooterMenu/Btn_05/BaseImage/Mark_Lock"));
  // The other mode's quest has not been cleared, so its lock stays.
  EXPECT_TRUE(Shows("FooterMenu/Btn_06/BaseImage/Mark_Lock"));
  EXPECT_EQ(DataManager::DmGameStatus().MakeUserFlagData().ReleaseModeFlag.PvpMode,
            UserFlagData::ReleaseMode::LockStatus::Released);
  Tap("FooterMenu/Btn_05");
  EXPECT_EQ(Scene(), ScenePvp);
}

// While a special season runs, its mark shows on the mode's button, beside the lock while the mode is still shut.
TEST_F(MenuBar, ThePvpEventShowsWhileItsSpecialSeasonRuns) {
  constexpr int kSpecialSeason = 2;
  AddPvpReleaseQuest();
  AddRows<MstPvpData>({{.pvpId = 7}});
  AddRows<MstPvpSeasonData>({{kSpecialSeason, 3, 7, TimeInDays(-5), TimeInDays(5)}});
  Rebuild();
  server.Answer<NewFlgUpdateCmd>();
  menu.SetupMenuByHome(nullptr);
  RunFrames(15);
  EXPECT_TRUE(Shows("FooterMenu/Btn_05/BaseImage/Mark_Lock"));
  EXPECT_TRUE(Shows("FooterMenu/Btn_05/BaseImage/Mark_Event"));

  // The quest is cleared while the season still runs, so the next set-up takes the lock away and
  // has to leave the event's mark alone.
  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = kPvpReleaseQuest, .clear_num = 1, .play_num = 1}});
  menu.SetupMenuByHome(nullptr);
  RunFrames(120);
  EXPECT_FALSE(Shows("FooterMenu/Btn_05/BaseImage/Mark_Lock"));
  EXPECT_TRUE(Shows("FooterMenu/Btn_05/BaseImage/Mark_Event"));
}

TEST_F(MenuBar, TheShortcutsLeadToUnfinishedMissionsThatEndSoonest) {
  for (const int id : {1, 2, 3}) {
    // All missions end on the same day, so the order of the shortcuts can come from the ends of
    // their events alone: one, two and three days from now.
    AddRows<MstMissionData>(
        {{.missionId = id, .missionType = ToInt(MissionType::EVENTTOTAL), .denom = 1, .endTime = TimeInDays(9)}});
    MstEventData event{.eventId = id, .eventMissionGroupId = id, .endDatetime = TimeInDays(id)};
    event.homeDispFlg = 1;
    AddRows<MstEventData>({event});
    AddRows<MstEventMissionData>({{id, id}});
  }
  Rebuild();
  // Event 1 ends first, but its mission's reward has been accepted, so it drops out and the
  // shortcuts lead to 2 and 3. Mission 2 is done and not accepted, which gives its button the
  // badge; mission 3 is not done and gives none.
  server.Answer<MissionListCmd>({.missions = {{.mission_id = 1, .mission_status = 1, .accept_flg = 1},
                                              {.mission_id = 2, .mission_status = 1},
                                              {.mission_id = 3}}});
  DataManager::DmMission().RequestGetMissionList();
  ASSERT_TRUE(Answered());

  std::vector<int> events;
  // Takes every move over, so the bar stays where it is and the second shortcut can be tapped
  // right after the first.
  menu.SetupMenuByHome(nullptr, Unowned([&](SceneName, const Shared<SceneArgs>& args) {
                         events.push_back(args.As<MissionOpenParam>()->eventId);
                         return true;
                       }));
  {
    // The icons lie on the asset server, which this test lacks.
    const ExpectedProblems missingIcons;
    RunFrames(15);
  }
  Tap("HomeMenu/Btn_06");
  Tap("HomeMenu/Btn_07");
  EXPECT_THAT(events, ElementsAre(2, 3));
  EXPECT_TRUE(Shows("HomeMenu/Btn_06/BaseImage/Badges/Cmn_Badge"));
  EXPECT_FALSE(Shows("HomeMenu/Btn_07/BaseImage/Badges/Cmn_Badge"));
}

TEST_F(ShellTest, ACampaignPopupTakesItsMessagesInTurn) {
  Node& button = CanvasManager::HdlCmnMenu().GetQuestBtn().Clone(CanvasManager::SystemMiddleArea());
  Node& balloon = button.At("BaseImage/Popup_Campaign"_path);
  CampaignPopup popup(balloon, balloon.At<CguiTextCtrl>("Popup_Campaign_Cmn/Txt_Campaign"_path));
  std::string shown;
  for (int frame = 0; frame < 150; ++frame) {
    // The same list is handed over in every frame, which must not start the round afresh.
    popup.DispCampaign({"a", "b"});
    const std::string& text = TextAt(button, "BaseImage/Popup_Campaign/Popup_Campaign_Cmn/Txt_Campaign");
    // Adds a text when it differs from the last one, so `shown` holds the order of the messages
    // and not their length. For turns of equal length, "aba" in 150 frames means 50 to 74 frames
    // each.
    if (!shown.ends_with(text)) shown += text;
    RunFrames();
  }
  EXPECT_EQ(shown, "aba");
}

}  // namespace
