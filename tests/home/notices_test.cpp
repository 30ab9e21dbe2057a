/*
 * Tests the home's notices in two layers. The Passes tests work on plain data: how many days a
 * monthly pass has left, which pack counts, and what the reminder says. The Notices tests build a
 * sample world with the home's windows, run the notices as a routine on the canvas and answer the
 * windows as a player would. Results are read from the labels, the user flags and the home check
 * result that the notices change.
 */
#include "core/native/native_classes.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/purchase/store_manager.h"
#include "engine/platform/settings.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "home/notices/home_notices.h"
#include "home/notices/pass_reminder.h"
#include "tests/support/data/sample_world.h"
#include "tests/support/engine/base/steps_routines.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"

namespace {

class Passes : public DataTest {
 protected:
  Passes() {
    passes.purchaseMonthlypackDataList = {Share(PurchaseMonthlypackData{.PackId = 1}),
                                          Share(PurchaseMonthlypackData{.PackId = 2})};
    // Both limits are 3, so the reminder speaks from three days before the end to three days after
    // it; {day} is filled with the days still left to renew.
    passes.purchaseMonthlypackMessageDataList = {
        {.BeforePeriodText = "soon", .ReminderDay = 3, .AfterPeriodText = "over {day}", .ContinueLimitDay = 3}};
  }

  DataManagerMonthlyPack& passes = DataManager::DmMonthlyPack();
};

TEST_F(Passes, ARenewalLengthensThePassAndThenReplacesIt) {
  EXPECT_FALSE(MonthlyPass::At(Noon()));
  // Days are counted by the calendar, not by hours: the pass ended at 01:00 today, yet at noon it
  // still has 0 days. Twelve hours after noon the date has changed and the count is -1.
  passes.nowPackData = {1, Noon().AddHours(-11)};
  EXPECT_EQ(MonthlyPass::At(Noon())->monthlyDays, 0);
  EXPECT_EQ(MonthlyPass::At(Noon().AddHours(12))->monthlyDays, -1);

  // The days already reach to the end of the renewal, 30, while the pack is still the first one;
  // the second takes over on the next day.
  passes.nextPackData = {2, Noon().AddDays(30)};
  EXPECT_EQ(MonthlyPass::At(Noon())->monthlyDays, 30);
  EXPECT_EQ(MonthlyPass::At(Noon())->monthlyPack->PackId, 1);
  EXPECT_EQ(MonthlyPass::At(Noon().AddDays(1))->monthlyPack->PackId, 2);
}

TEST_F(Passes, TheReminderSpansTheDaysAroundTheEnd) {
  // One day past the end leaves 3 - 1 = 2 days to renew, three days past is the last day, and at
  // four either side the text is empty.
  for (const auto& [days, text] :
       {std::pair{4, ""}, {3, "soon"}, {0, "soon"}, {-1, "over 剩餘2日"}, {-3, "over 今日截止"}, {-4, ""}})
    EXPECT_EQ(PassReminder::TextFor({nullptr, days}, {}), text) << days;
  // The flag silences the reminder before the end but not the one after it.
  EXPECT_EQ(PassReminder::TextFor({nullptr, 1}, {.DisableMonthlyPackInfo1 = true}), "");
  EXPECT_NE(PassReminder::TextFor({nullptr, -1}, {.DisableMonthlyPackInfo1 = true}), "");
}

// With no pass on sale, the sample of offers goes with the whole letter before it, however many bytes that takes.
TEST_F(Passes, TheSampleOfOffersLeavesNoPartOfALetter) {
  // The cut runs from the letter before {ID=1} through {count2}; what follows, such as the full
  // stop, stays. The bracket takes three bytes in UTF-8, so stepping back one byte would leave a
  // broken letter. The third text has nothing before the sample, and the last lacks {count2} and
  // is left whole.
  for (const auto& [text, offers] : {std::pair{"續購獎勵\n【{ID=1}】 {item2}×{count2}", "續購獎勵\n"},
                                     {"續購獎勵\n【{ID=1}】 {item2}×{count2}。", "續購獎勵\n。"},
                                     {"{ID=1}】 {item2}×{count2}", ""},
                                     {"【{ID=1}】 {item2}", "【{ID=1}】 {item2}"}})
    EXPECT_EQ(PassReminder::WithOffers(text, {nullptr, 0}), offers) << text;
}

// The sample world's starter, who has not yet cleared the first quest.
class Notices : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter());
    root.GetNode().Add<SoundManager>().Initialize();
    root.GetNode().Add<ORVFW::Touch::Manager>();
    NativeClasses::DefineForDesktop();
    root.GetNode().Add<ORVFW::InAppPurchase::Manager>();
    root.GetNode().Add<CanvasManager>();
    CanvasManager::Initialize();
    // The canvas must be initialized by now, since the windows are placed in its middle area. The
    // notices are built from these windows, which is why they are held as an optional and made
    // last.
    windows = Resources::Instantiate("SceneHome/GUI/Prefab/GUI_Home_Window", CanvasManager::SystemMiddleArea());
    notices.emplace(*windows);
  }

  void Start() { CanvasManager::Instance()->StartRoutine(notices->Run(true)); }
  // Waits for the window to finish opening before the click and to finish closing after it, so
  // that calls can follow one another in the order in which the windows appear.
  void Answer(CguiOpenWindowCtrl& window, std::string_view button) {
    ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }));
    window.OnClickButton(window.m_WindowRectTransform->At(EnginePath(button)));
    ASSERT_TRUE(RunUntil([&] { return window.FinishedClose(); }));
  }
  static UserFlagData Flags() { return DataManager::DmGameStatus().MakeUserFlagData(); }

  Ref<Node> windows;
  std::optional<HomeNotices> notices;
};

TEST_F(Notices, FollowALoginBonusInTheirOrder) {
  platform::Settings::Current().Override("local_store: {products: [{product_id: sample.product3}]}");
  DataManager::DmMonthlyPack().nowPackData = {1, TimeManager::Now().AddDays(2)};
  HomeNotices::StartNotice();
  Start();
  CguiOpenWindowCtrl& reminder = windows->At<CguiOpenWindowCtrl>("Window_Passport"_path);
  ASSERT_TRUE(RunUntil([&] { return reminder.FinishedOpen(); }));
  EXPECT_EQ(reminder.m_MassageText->Text(), "月票快要到期了。\n要前往商店續購嗎？");
  EXPECT_EQ(windows->FindDescendant("txt_info"_path)->Require<ui::Label>().Text(),
            "【探險月票】 " + DataManager::DmItem().GetItemStaticBase(100001)->GetName() + "×1");
  // The tick is set before the button is pressed; it is what turns on DisableMonthlyPackInfo1,
  // checked below.
  reminder.m_UserInfoContent->At("BaseImage/Img_Check"_path).SetActive(true);
  Answer(reminder, "ButtonL");
  Answer(CanvasManager::HdlCmnFeedPageWindowCtrl().Window(), "BtnClose");
  Answer(CanvasManager::HdlOpenWindowBasic(), "ButtonL");
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(Flags().InformationsFlag.DisableMonthlyPackInfo1);
  EXPECT_TRUE(Flags().TutorialFinishFlag.FirstAssetDownload);

  // A fresh run ends at its first step, as the flags and the notice state of the first run leave
  // nothing to show.
  EXPECT_FALSE(StepsRoutines::Step(notices->Run(true))) << "the next visit has nothing to say";
}

TEST_F(Notices, TheHelperPointsAreCappedAndShownOnce) {
  // The check result is kept here as well as in the data manager, so the test can see the notices
  // set its helper count to 0, which keeps the pop-up from showing twice.
  const auto check = Share(HomeCheckResult{.usedHelperNum = 1200, .usedHelperPoint = 9999});
  DataManager::DmHome().SetHomeCheckResultByDebug(check);
  Start();
  Node& popUp = windows->At("Window_FriendPoint"_path);
  EXPECT_TRUE(popUp.IsActive());
  // 1200 helpers are written as 999 with the plus sign shown, while 9999 points still fit and show
  // no plus.
  EXPECT_EQ(popUp.At<ui::Label>("Txt_people"_path).Text(), "999");
  EXPECT_TRUE(popUp.At("Txt_people/Txt_peopleplus"_path).IsActive());
  EXPECT_FALSE(popUp.At("Txt_point/Txt_pointplus"_path).IsActive());
  EXPECT_EQ(check->usedHelperNum, 0);
  EXPECT_TRUE(RunUntil([&] { return !popUp.IsActive(); }));
}

// The pop-up is only told: the home takes taps while it plays, and it goes as soon as the furniture's editor opens.
TEST_F(Notices, TheHelperPointsLeaveTheHomeToThePlayerAndGiveWayToTheFurniture) {
  DataManager::DmHome().SetHomeCheckResultByDebug(Share(HomeCheckResult{.usedHelperNum = 3, .usedHelperPoint = 30}));
  // The callbacks capture these shared values by copy, so the values live as long as the routine
  // holds the callbacks.
  const auto editing = std::make_shared<bool>(false);
  const auto holds = std::make_shared<std::vector<bool>>();
  CanvasManager::Instance()->StartRoutine(
      notices->Run(false, {.isEditingFurniture = Unowned([editing] { return *editing; }),
                           .holdTaps = Unowned([holds](bool hold) { holds->push_back(hold); })}));
  Node& popUp = windows->At("Window_FriendPoint"_path);
  ASSERT_TRUE(popUp.IsActive());
  EXPECT_EQ(*holds, std::vector{false});
  // These two frames show that the pop-up does not close by itself this early, so its closing
  // below comes from the editor.
  RunFrames(2);
  ASSERT_TRUE(popUp.IsActive()) << "it plays for longer than that";
  *editing = true;
  RunFrames(2);
  EXPECT_FALSE(popUp.IsActive());
  EXPECT_EQ(*holds, (std::vector{false, true})) << "the first download holds the home again";
}

}  // namespace
