// The windows that spend on quests, played by taps against a scripted server: stamina recovery, quest skip and the
// recovery of a quest's daily plays.
#include <gmock/gmock.h>

#include "core/upcall.h"
#include "data/deck/data_manager_deck.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_campaign.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/user/data_manager_user_info.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/games_shell.h"
#include "tests/support/ui/shell_test.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/quest/quest_skip_windows_ctrl.h"
#include "ui/windows/quest/sel_quest_count_recovery_window_ctrl.h"
#include "ui/windows/quest/stamina_recovery_window_ctrl.h"

namespace {

// The ids nest as the rows of the fixture link them: quest 1111 belongs to group 111, which lies
// on map 11 of chapter 1. A change to one of them has to be carried through those rows.
constexpr int kQuest = 1111;
constexpr int kChapter = 1;
constexpr int kCost = 10;
constexpr int kJuice = 31001;
constexpr int kJuicePoint = 20;
constexpr int kKeyItem = 14001;
constexpr int kTicket = 39000;
constexpr int kDeck = 2;
constexpr int kStaminaMax = 60;

// `result` is taken by value, so the suspended routine holds its own share of the result while it
// waits for taps. It is written once the check has ended: until then it stays empty, which the
// tests tell apart from an answer of false.
Routine RunCheck(Shared<std::optional<bool>> result, int tries) {
  *result = co_await CanvasManager::HdlStaminaRecoveryWindowCtrl().StaminaCheckAction(kQuest, tries);
}

// A world with one quest and one juice, plus short cuts through the three stamina windows. A test
// fills the player's items and stamina, starts something, queues the server's answer and only then
// makes the tap that sends the request.
class QuestWindowsTest : public ShellTest {
 protected:
  QuestWindowsTest() {
    AddRows<MstItemCommon>({{.id = 30001, .name = "閃亮亮", .stackMax = 99999},
                            {.id = 30002, .name = "閃亮亮（有償）", .stackMax = 99999},
                            {.id = 30100, .name = "閃亮亮", .stackMax = 99999},
                            {.id = kJuice, .name = "小瓶果汁", .stackMax = 999},
                            {.id = kKeyItem, .name = "橡果", .stackMax = 999},
                            {.id = kTicket, .name = "跳過券", .stackMax = 999}});
    // The juice needs this second row beside its common one, as the points it gives stand only
    // here: 20 each, so three of them fill the bar of 60.
    AddRows<MstItemRecovery>({{.id = kJuice, .name = "小瓶果汁", .stackMax = 999, .recoveryVal = kJuicePoint}});
    AddRows<MstQuestChapterData>({{.chapterId = kChapter, .category = 1}});
    AddRows<MstQuestMapData>({{11, kChapter}});
    // The group allows five plays and the quest itself three, so the quest's own limit is the
    // tighter one in the skip tests.
    AddRows<MstQuestQuestgroupData>(
        {{.questGroupId = 111, .mapId = 11, .limitClearNum = 5, .endDatetime = TimeInDays(9)}});
    // One recovery of the plays costs two of kKeyItem, and three recoveries a day are allowed.
    // Together with the user row below, which has used one today, two are left.
    AddRows<MstQuestQuestoneData>({{.questOneId = kQuest,
                                    .questGroupId = 111,
                                    .stamina = kCost,
                                    .limitClearNum = 3,
                                    .recoveryKeyItemId = kKeyItem,
                                    .recoveryKeyItemNum = 2,
                                    .recoveryMaxNum = 3,
                                    .skippableFlag = 1}});
    // The rows have to be added before this call. A test that adds rows of its own calls it again
    // and then sends the quest's user data anew, as the campaign tests do.
    BuildTables();
    // The ceiling of a recovery is far above the bar's 60, so four juices from 0 come to 80 and
    // all fit. Tests of a tight ceiling lower it themselves.
    DataManager::DmServerMst().MstAppConfig.staminaLimit = 999;
    DataManager::DmServerMst().MstAppConfig.staminaStone = 5;
    DataManager::UpdateUserOption({});
    Quests().UpdateUserDataByServer({{.quest_id = kQuest, .clear_num = 1, .today_recovery_num = 1}});
    DataManager::DmDeck().UpdateUserDataByServer({{.deck_id = kDeck, .deck = {{1}, {2}, {3}, {4}, {5}}}});
    SetStamina(0);
  }

  static DataManagerQuest& Quests() { return DataManager::DmQuest(); }
  static void SetStamina(int stamina) {
    // The whole record is replaced, with the present as its time, so a test begins with just the
    // points it names.
    DataManager::DmUserInfo().staminaInfo =
        MakeShared<StaminaInfo>(stamina, TimeManager::Now().ticks, 300 * kTicksPerSecond, kStaminaMax);
  }
  // Writes straight into the player's items without a request, so a test can still demand that the
  // server was sent nothing at all.
  static void Hold(int itemId, int count) { DataManager::DmItem().InsertUpdateUserMap(itemId, count); }
  static int Owned(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

  // Waits until the window stands open and returns its frame, where the taps and texts are looked
  // up. The check is an EXPECT because an ASSERT can't leave a function that returns a value: a
  // window that stays shut is noted as a failure and the test goes on.
  Node& Opened(CguiOpenWindowCtrl& window) {
    EXPECT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 60));
    return *window.m_WindowRectTransform;
  }
  // The label that shows exactly this text, below `root`.
  static Node& Showing(const Node& root, std::string_view text) {
    // The whole text must match, so "小瓶果汁" doesn't find "小瓶果汁×3", and labels under a hidden parent
    // are passed over. The first match wins. Finding none throws, which lets a test demand an
    // absence with EXPECT_THROW.
    for (const Ref<ui::Label>& label : root.GetAllInChildren<ui::Label>()) {
      if (label->Text() == text && label->GetNode().IsActiveInHierarchy()) return label->GetNode();
    }
    throw std::runtime_error(fmt::format("nothing shows \"{}\"", text));
  }

  // Starts the check, whose result lands in `checked`.
  void Check(int tryCount = 1) {
    // The former answer is cleared first, or a second check in the same test could be taken for
    // answered. Two frames are enough for a check that needs no window: the tests read its result
    // right after this call.
    checked->reset();
    routines.Start(RunCheck(checked, tryCount));
    RunFrames(2);
  }
  StaminaRecoveryWindowCtrl& Stamina() { return CanvasManager::HdlStaminaRecoveryWindowCtrl(); }
  // The windows follow one another in this order: what to use, how many, and the last question,
  // whose right button sends the request.
  CguiOpenWindowCtrl& Choice() { return *Stamina().guiStaminaKindWindow->window; }
  CguiOpenWindowCtrl& Amount() { return *Stamina().guiStaminaUseWindow->window; }
  CguiOpenWindowCtrl& Confirmation() { return *Stamina().guiStaminaRecoveryWindow->window; }

  // Four juices, one of which the server refuses to recover with.
  void RefuseRecovery(ORVFW::Http::ActionTypeMask refusal) {
    Hold(kJuice, 4);
    Check();
    Tap(Showing(Opened(Choice()), "小瓶果汁"));
    Tap(Opened(Amount()).At("ButtonR"_path));
    // The refusal has to be in place before the next tap, since that tap sends the request.
    server.Refuse<RecoveryCmd>(refusal);
    Tap(Opened(Confirmation()).At("ButtonR"_path));
  }
  // The same, with its error window answered.
  void RecoverRefused(ORVFW::Http::ActionTypeMask refusal) {
    RefuseRecovery(refusal);
    // This answers through the fixture's `shell`, whereas ReenterThroughTheError below taps the
    // button of the game's own error window.
    ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
    shell.Press(0);
    RunFrames(30);
  }

  // On the game's own shells: taps the one button of the server error's window and waits until it has entered
  // `scene` anew.
  void ReenterThroughTheError(SceneName scene) {
    // An ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE. The start
    // of the change is awaited before the entry, because the scene to be entered is the one that
    // the tests are in already.
    ASSERT_TRUE(RunUntil(ServerErrorShown));
    const std::vector<Ref<Node>> buttons = ServerErrorButtons();
    ASSERT_EQ(buttons.size(), 1U);
    Tap(*buttons.front());
    ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
    ASSERT_TRUE(RunUntil([scene] { return Reentered(scene); }));
  }

  // Shared with the routine of RunCheck. Empty means that the check still waits, false that the
  // quest must not start and true that it may.
  Shared<std::optional<bool>> checked = MakeShared<std::optional<bool>>();
};

TEST_F(QuestWindowsTest, TheCheckPassesAtOnceWhenTheStaminaSufficesCampaignsCounted) {
  // The campaign takes 4 off each try, not off the sum: three tries cost 3 × (10 - 4) = 18, where
  // a single cut would leave 26. So 18 points pass, and 17 further down open the choice instead.
  AddRows<MstQuestCampaignStaminaData>({{1, kChapter, 4, 0, TimeInDays(1)}});
  BuildTables();
  Quests().UpdateUserDataByServer({{.quest_id = kQuest}});
  SetStamina(18);
  Check(3);
  EXPECT_EQ(*checked, true);
  EXPECT_FALSE(Choice().FinishedOpen());

  SetStamina(17);
  Check(3);
  Opened(Choice());
  EXPECT_FALSE(checked->has_value());
}

TEST_F(QuestWindowsTest, ACampaignLargerThanTheCostMakesTheQuestFree) {
  // A cut of 12 from a cost of 10 must leave nothing to pay. With no stamina at all, any cost
  // above zero would open the choice and leave the check without an answer.
  AddRows<MstQuestCampaignStaminaData>({{1, kChapter, 12, 0, TimeInDays(1)}});
  BuildTables();
  Quests().UpdateUserDataByServer({{.quest_id = kQuest}});
  SetStamina(0);
  Check();
  EXPECT_EQ(*checked, true);
}

// Follows a recovery through all its windows. Even a successful one ends the check with false, so
// whoever asked has to start the quest again.
TEST_F(QuestWindowsTest, JuicesRecoverTheChosenCountAndTheCheckDoesNotGoOn) {
  Hold(kJuice, 4);
  Check();
  Node& choice = Opened(Choice());
  // The stones are listed first even when too few are owned.
  EXPECT_NO_THROW(Showing(choice, "閃亮亮"));
  Tap(Showing(choice, "小瓶果汁"));

  Node& amount = Opened(Amount());
  const auto& gui = *Stamina().guiStaminaUseWindow;
  // The count begins at 1, the least that can be used, so there is nothing to take away yet.
  EXPECT_FALSE(gui.buttonDec->ActEnable());
  EXPECT_EQ(gui.slider->Max(), 4);  // All that are owned: the ceiling is far.
  // Two taps raise the count from 1 to 3. One of the four juices is left, and the stamina goes
  // from 0 to 3 × 20 = 60.
  Tap(gui.buttonInc->GetNode());
  Tap(gui.buttonInc->GetNode());
  EXPECT_EQ(gui.excText->Text(), "3");
  EXPECT_EQ(gui.numAfterItemText->Text(), "1");
  EXPECT_EQ(gui.numAfterStaminaText->Text(), "60");
  Tap(amount.At("ButtonR"_path));

  Node& confirmation = Opened(Confirmation());
  EXPECT_EQ(TextAt(confirmation, "Txt01"), "小瓶果汁×3");
  // `item_num` is the stock that remains, not a difference: the player owns one juice afterwards.
  server.Answer<RecoveryCmd>({.assets = {.update_item_list = {{{.item_id = kJuice, .item_num = 1}}}}});
  Tap(confirmation.At("ButtonR"_path));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(Message(), "體力已回復");
  Choose("ButtonC");
  ASSERT_TRUE(RunUntil([this] { return checked->has_value(); }));
  EXPECT_EQ(*checked, false);
  const auto sent = server.Requests<RecoveryCmd>();
  // The three juices go out in one request with a count of 3, not in three requests.
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(std::tuple(sent[0].itemId, sent[0].itemNum, sent[0].category), std::tuple(kJuice, 3, 1));
  EXPECT_EQ(Owned(kJuice), 1);
}

// Over the quests, with the game's own shells: the refusal's window enters the quests anew.
TEST_F(QuestWindowsTest, ARefusedRecoveryShowsItsErrorAndNoRecovery) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneQuest));
  UseTheGamesShells();
  ASSERT_NO_FATAL_FAILURE(RefuseRecovery(ORVFW::Http::ActionTypeMask::REFRESH));
  ASSERT_TRUE(RunUntil(ServerErrorShown));
  const std::vector<Ref<Node>> buttons = ServerErrorButtons();
  ASSERT_EQ(buttons.size(), 1U);
  Tap(*buttons.front());
  // The entry would close a recovery's message at once: the message is watched for meanwhile.
  bool told = false;
  // Wraps a condition so that the message is looked at on each poll before the condition is asked.
  // `until` is copied, since the returned lambda outlives the parameter, and `told` stays true
  // once the message was seen, however briefly.
  const auto watch = [&](auto until) {
    return [&, until] {
      told = told || Message() == "體力已回復";
      return until();
    };
  };
  ASSERT_TRUE(RunUntil(watch([] { return SceneManager::Instance()->IsSceneChange(); })));
  ASSERT_TRUE(RunUntil(watch([this] { return Reentered(SceneName::SceneQuest) && checked->has_value(); })));
  EXPECT_EQ(*checked, false);
  EXPECT_FALSE(told);
  // Some more frames, so that a message that comes late would be found too.
  RunFrames(30);
  EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle());
  EXPECT_EQ(Owned(kJuice), 4);
  // The windows are free for the next try.
  Check();
  Opened(Choice());
}

TEST_F(QuestWindowsTest, ARecoveryThatEndsTheGameClaimsNoRecoveryMeanwhile) {
  ASSERT_NO_FATAL_FAILURE(RecoverRefused(ORVFW::Http::ActionTypeMask::THROUGH));
  RunFrames(30);
  // A claim of recovery would occupy this window, so it must stand idle. The juices are still
  // four, as no answer has brought a new stock.
  EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle());
  EXPECT_EQ(Owned(kJuice), 4);
}

TEST_F(QuestWindowsTest, TheSliderReachesEveryJuiceThatIsOwnedWhenFewerThanFit) {
  Hold(kJuice, 2);
  // The ceiling leaves room for three juices, 3 × 20 = 60, but only two are owned. The slider has
  // to end at 2, the lower of the two.
  DataManager::DmServerMst().MstAppConfig.staminaLimit = 60;
  Check();
  Tap(Showing(Opened(Choice()), "小瓶果汁"));
  Opened(Amount());
  EXPECT_EQ(Stamina().guiStaminaUseWindow->slider->Max(), 2);
}

TEST_F(QuestWindowsTest, TooFewStonesAskForTheConfiguredPrice) {
  // Differs from the fixture's price of 5 on purpose: with two stones held, a price of 7 leaves 5
  // missing, while the former price would leave 3.
  DataManager::DmServerMst().MstAppConfig.staminaStone = 7;
  Hold(StaminaRecoveryWindowCtrl::kirakira_common, 2);
  Check();
  Node& choice = Opened(Choice());
  EXPECT_THROW(Showing(choice, "小瓶果汁"), std::runtime_error);  // None owned.
  Tap(Showing(choice, "閃亮亮"));
  Node& noStone = Opened(CanvasManager::HdlOpenWindowNoStone());
  EXPECT_THAT(TextAt(noStone, "ItemInfo/Massage"), testing::HasSubstr(">5<"));
  Tap(noStone.At("ButtonL"_path));
  // Once the shortage has been dismissed, the choice is open again. Closing it is what ends the
  // check, with false and without a request.
  Tap(Opened(Choice()).At("BtnClose"_path));
  ASSERT_TRUE(RunUntil([this] { return checked->has_value(); }));
  EXPECT_EQ(*checked, false);
  EXPECT_TRUE(server.Requests<RecoveryCmd>().empty());
}

// Passes the items of a finished skip on to the skip window, which then goes to the next scene. A
// test has to wire it before the skip is answered.
class SkipScreens : public DataManagerQuest::Screens {
  void GoNextSceneByQuestSkip(const std::vector<Protocol::DrewItem>& drewItems) override {
    CanvasManager::HdlQuestSkipWindowsCtrl().GoNextScene(drewItems);
  }
};

TEST_F(QuestWindowsTest, TheSkipCountIsBoundByTicketsAndTodaysPlays) {
  Hold(kTicket, 7);
  QuestSkipWindowsCtrl& skip = CanvasManager::HdlQuestSkipWindowsCtrl();
  skip.InitializeWindow(kQuest, kDeck);
  Node& frame = Opened(skip.GetNode().Require<CguiOpenWindowCtrl>());
  EXPECT_EQ(TextAt(frame, "Base_UseInfo/Exchange/Tex/Num_Txt"), "1 / 3");
  // The count starts at 1, so two taps reach the limit of 3 and the other two must change nothing,
  // although seven tickets are held. Three plays at 10 each make the 30 below.
  for (int tap = 0; tap < 4; ++tap) Tap(frame.At("Base_UseInfo/Exchange/Btn_Plus"_path));
  EXPECT_EQ(TextAt(frame, "Base_UseInfo/Exchange/Tex/Num_Txt"), "3 / 3");
  EXPECT_EQ(TextAt(frame, "Base_UseInfo/Parts_ItemUseCoin/Num_AfterTxt"), "30");
  EXPECT_FALSE(frame.At<CguiButtonCtrl>("Base_UseInfo/Exchange/Btn_Plus"_path).ActEnable());
}

TEST_F(QuestWindowsTest, ASkipGoesToTheResultWithTheOpenersParty) {
  Upcall<DataManagerQuest::Screens>::Wire<SkipScreens>();
  Enter(SceneName::SceneQuest);
  // A plain scene under the name of the result gives the scene change something to enter.
  SceneTable::Current().Add<BaseScene>(SceneName::SceneBattleResult);
  Hold(kTicket, 7);
  SetStamina(kStaminaMax);
  QuestSkipWindowsCtrl& skip = CanvasManager::HdlQuestSkipWindowsCtrl();
  skip.InitializeWindow(kQuest, kDeck);
  Node& frame = Opened(skip.GetNode().Require<CguiOpenWindowCtrl>());
  Tap(frame.At("Base_UseInfo/Exchange/Btn_Plus"_path));
  // The skip sends two commands, the player's options and the skip itself, and both need an
  // answer. The party chosen here ends up in the saved options, as the last check shows.
  server.Answer<OptionSetCmd>();
  server.Answer<QuestSkipCmd>(
      {.drew_items = {{.item_id = kKeyItem, .item_num = 1}, {.item_id = kKeyItem, .item_num = 2}}});
  Tap(frame.At("ButtonR"_path));
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneBattleResult; }));
  const auto sent = server.Requests<QuestSkipCmd>();
  ASSERT_EQ(sent.size(), 1U);
  // One tap on the plus button makes two skips, and no helper goes along, hence the 0 for the
  // friend.
  EXPECT_EQ(std::tuple(sent[0].quest_id, sent[0].deck_id, sent[0].friend_id, sent[0].skip_num),
            std::tuple(kQuest, kDeck, 0, 2));
  EXPECT_EQ(DataManager::DmUserInfo().optionData->CurrentQuestParty, kDeck);
}

// Over the quests, with the game's own shells: the refusal's window enters the quests anew, not the result.
TEST_F(QuestWindowsTest, ARefusedSkipLeavesNoStageBehind) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneQuest));
  SceneTable::Current().Add<BaseScene>(SceneName::SceneBattleResult);
  UseTheGamesShells();
  Upcall<DataManagerQuest::Screens>::Wire<SkipScreens>();
  // Sets up the field that is searched for a leftover stage at the end.
  SceneManager::Initialize3DField();
  Hold(kTicket, 7);
  SetStamina(kStaminaMax);
  QuestSkipWindowsCtrl& skip = CanvasManager::HdlQuestSkipWindowsCtrl();
  skip.InitializeWindow(kQuest, kDeck);
  Node& frame = Opened(skip.GetNode().Require<CguiOpenWindowCtrl>());
  // The options are accepted and the skip alone is refused, so the failure falls between the two
  // commands.
  server.Answer<OptionSetCmd>();
  server.Refuse<QuestSkipCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  Tap(frame.At("ButtonR"_path));
  ASSERT_NO_FATAL_FAILURE(ReenterThroughTheError(SceneName::SceneQuest));
  RunFrames(12);
  // Neither the arguments for the result nor its stage may outlive the refusal, and the tickets
  // stay as they were.
  EXPECT_FALSE(skip.resultArgs);
  EXPECT_FALSE(SceneManager::Instance()->BaseField->FindDescendant("FieldSceneBattleResult"_path));
  EXPECT_FALSE(SceneManager::Instance()->IsSceneChange());
  EXPECT_EQ(SceneManager::Instance()->CurrentSceneName(), SceneName::SceneQuest);
  EXPECT_TRUE(skip.GetNode().Require<CguiOpenWindowCtrl>().FinishedClose());
  EXPECT_EQ(Owned(kTicket), 7);
}

// Adds the window that buys back a quest's plays, with a counter of the calls to its opener.
class PlayRecoveryTest : public QuestWindowsTest {
 protected:
  Node& Open() {
    SelQuestCountRecoveryWindowCtrl& window = CanvasManager::HdlSelQuestCountRecoveryWindowCtrl();
    // The callback holds its own share of the counter, so it may be called at any later time. The
    // window may still be opening when Open returns, and tests pass its frame to Opened before
    // they read it.
    window.Setup(kQuest, Unowned([count = refreshed] { ++*count; }));
    return *window.GetNode().FindDescendant("Window_QuestRevival"_path);
  }
  static std::string Info(std::string_view path) { return "Base/Window/RevivalOK/LayoutGroup/" + std::string(path); }

  Shared<int> refreshed = MakeShared<int>(0);
};

TEST_F(PlayRecoveryTest, ShowsTheTradeAndCallsBackOnceItIsAnswered) {
  Hold(kKeyItem, 5);
  Node& window = Open();
  Opened(window.Require<CguiOpenWindowCtrl>());
  // One of three recoveries is used, which leaves two. Of five key items two are spent, which
  // leaves three.
  EXPECT_EQ(TextAt(window, Info("Txt_UseCount")), "今天還能回復 2/3 次");
  EXPECT_EQ(TextAt(window, Info("UseInfos/UseItem/Img_Yaji/Num_BeforeTxt")), "5 / 2");
  EXPECT_EQ(TextAt(window, Info("UseInfos/UseItem/Img_Yaji/Num_AfterTxt")), "3");
  EXPECT_EQ(TextAt(window, Info("UseInfos/UseCoin/Img_Yaji/Num_AfterTxt")), "3");
  EXPECT_THAT(TextAt(window, Info("Txt_Caution")), testing::HasSubstr("還有11小時"));
  EXPECT_FALSE(window.At("Base/Window/ButtonR/Text_None"_path).IsActive());

  server.Answer<QuestLimitRecoveryCmd>({.today_recovery_num = 2});
  Tap(window.At("Base/Window/ButtonR"_path));
  ASSERT_TRUE(Answered());
  RunFrames(5);
  // Exactly one call is expected, and the stored count has gone from 1 to the 2 of the answer.
  EXPECT_EQ(*refreshed, 1);
  EXPECT_EQ(server.Requests<QuestLimitRecoveryCmd>().at(0).quest_id, kQuest);
  EXPECT_EQ(Quests().GetQuestOnePackData(kQuest)->questDynamicOne->todayRecoveryNum, 2);
}

TEST_F(PlayRecoveryTest, OneItemShortShowsTheShortageAndSendsNothing) {
  Hold(kKeyItem, 1);
  Node& window = Open();
  Opened(window.Require<CguiOpenWindowCtrl>());
  // With one item held and two needed, the held number turns red and the rest is a dash rather
  // than -1.
  EXPECT_EQ(TextAt(window, Info("UseInfos/UseItem/Img_Yaji/Num_BeforeTxt")), "<color=#FF0000FF>1</color> / 2");
  EXPECT_EQ(TextAt(window, Info("UseInfos/UseItem/Img_Yaji/Num_AfterTxt")), "-");
  EXPECT_EQ(TextAt(window, Info("UseInfos/UseCoin/Img_Yaji/Num_AfterTxt")), "0");
  EXPECT_TRUE(window.At("Base/Window/ButtonR/Text_None"_path).IsActive());
  EXPECT_FALSE(window.At<CguiButtonCtrl>("Base/Window/ButtonR"_path).ActEnable());
  // A tap on the disabled button sends nothing, and closing the window isn't an answer either, so
  // the opener isn't called.
  Tap(window.At("Base/Window/ButtonR"_path));
  Tap(window.At("Base/Window/BtnClose"_path));
  RunFrames(10);
  EXPECT_TRUE(server.All().empty());
  EXPECT_EQ(*refreshed, 0);
}

TEST_F(PlayRecoveryTest, ANewOpeningForgetsTheOpenerThatWaitsForAnAnswer) {
  Hold(kKeyItem, 5);
  Node& window = Open();
  Opened(window.Require<CguiOpenWindowCtrl>());
  server.Answer<QuestLimitRecoveryCmd>({.today_recovery_num = 2});
  // The 0 lets no frames pass after the tap, so the second Setup comes while the request is still
  // under way. Its null callback replaces the first one, which the late answer must then leave
  // alone.
  Tap(window.At("Base/Window/ButtonR"_path), 0);
  CanvasManager::HdlSelQuestCountRecoveryWindowCtrl().Setup(kQuest, nullptr);
  ASSERT_TRUE(Answered());
  RunFrames(5);
  EXPECT_EQ(*refreshed, 0);
}

// Over the quests, with the game's own shells: the refusal's window enters the quests anew, which closes the window.
TEST_F(PlayRecoveryTest, ARefusedRecoveryCallsNobodyBack) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneQuest));
  UseTheGamesShells();
  Hold(kKeyItem, 5);
  Node& window = Open();
  Opened(window.Require<CguiOpenWindowCtrl>());
  server.Refuse<QuestLimitRecoveryCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  Tap(window.At("Base/Window/ButtonR"_path));
  ASSERT_NO_FATAL_FAILURE(ReenterThroughTheError(SceneName::SceneQuest));
  RunFrames(10);
  EXPECT_TRUE(window.Require<CguiOpenWindowCtrl>().FinishedClose());
  EXPECT_EQ(*refreshed, 0);
  // Neither the price nor the count of today's recoveries may change when the server refuses.
  EXPECT_EQ(Owned(kKeyItem), 5);
  EXPECT_EQ(Quests().GetQuestOnePackData(kQuest)->questDynamicOne->todayRecoveryNum, 1);
}

}  // namespace
