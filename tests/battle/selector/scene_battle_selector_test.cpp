// The battle selector from a quest to its battle, touched as a player touches it: the helper list, the party editor,
// and the checks of the to-battle button.
#include "battle/selector/scene_battle_selector.h"

#include "battle/rules/snapshot/restart_args.h"
#include "chara/party/sel_chara_deck_ctrl.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/deck/data_manager_deck.h"
#include "data/helper/data_manager_helper.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "net/protocol/deck.h"
#include "net/protocol/gacha.h"
#include "net/protocol/player.h"
#include "net/protocol/quest.h"
#include "render/camera/distortion_effects.h"
#include "tests/support/battle/selector_quests.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"
#include "ui/windows/quest/stamina_recovery_window_ctrl.h"

namespace {

using namespace battle::selector_quests;

using Mode = SelCharaDeckCtrl::Mode;
using Category = QuestStaticQuestOne::QuestOneCategory;

// The ids declared here go into the same tables as the shared quest ids, so each must stay
// distinct from them.
constexpr int kNoTaviQuest = 1102;
constexpr int kCoopChapter = 2;
constexpr int kCoopQuest = 2101;
constexpr int kPartnerParty = 1;
constexpr int kHeroParty = 2;

// A scene that keeps the record that it was entered with.
class RecordingScene : public BaseScene {
 public:
  // The record is null when the scene was entered without arguments, so a test checks the cast
  // result before reading it.
  void OnEnableScene(const Shared<SceneArgs>& args) override { received = args; }
  // One static serves every scene registered with this class, so a later entry overwrites an
  // earlier one. A test has to read it after arriving at the scene it cares about and before the
  // next change.
  static inline Shared<SceneArgs> received;
};

// Every member is pushed, the 0 and -1 entries too, so a party keeps its places. The size is read
// before the push, so places count from 1: {kPartner, -1, 0, 0, 0} gives deck_idx 1 to 5.
Protocol::Decks Party(int id, std::vector<int> members) {
  Protocol::Decks party{.deck_id = id, .deck_name = "隊伍", .master_skil_id = 80001};
  for (const int member : members) {
    party.deck.push_back({.deck_idx = static_cast<int>(party.deck.size()) + 1, .chara_id = member, .wait_skill = 1});
  }
  return party;
}

class SceneBattleSelectorTest : public CharaWorld {
 protected:
  // The order matters: the rows come before the tables are built, the user's data and the standing
  // answers before any scene runs, and the scene table before the first scene change.
  SceneBattleSelectorTest() {
    AddRows<MstItemCommon>({{.id = kSlip, .name = "風鈴祭紙籤", .stackMax = 999}});
    AddRows<MstQuestChapterData>({{.chapterId = kChapter, .category = 1, .chapterName = "1章"}});
    AddRows<MstQuestMapData>({{11, kChapter}});
    AddRows<MstQuestQuestgroupData>({{.questGroupId = 111, .mapId = 11, .endDatetime = TimeInDays(9)}});
    // The item quest has both a stamina cost and an entry item, which lets a test show that the
    // item replaces the cost. The co-op quest hangs from group 211 while the others hang from 111.
    AddRows<MstQuestQuestoneData>(
        {{.questOneId = kQuest, .questGroupId = 111, .questOneName = "試煉", .stamina = kCost},
         {.questOneId = kNoTaviQuest,
          .questGroupId = 111,
          .questOneCategory = ToInt(Category::NoTavi),
          .stamina = kCost},
         {.questOneId = kItemQuest, .questGroupId = 111, .stamina = kCost, .useItemId = kSlip, .useItemNum = 3},
         {.questOneId = kCoopQuest, .questGroupId = 211, .stamina = kCost}});
    AddRows<MstQuestChapterData>({{.chapterId = kCoopChapter, .category = 5, .chapterName = "活動"}});
    AddRows<MstQuestMapData>({{21, kCoopChapter}});
    AddRows<MstQuestQuestgroupData>({{.questGroupId = 211, .mapId = 21, .endDatetime = TimeInDays(9)}});
    // The event makes a quest a co-op one through its chapter alone: quest 2101 is in group 211,
    // that in map 21, that in chapter 2, and this row names chapter 2 as its own.
    AddRows<MstEventData>({{.eventId = 7,
                            .eventName = "合作",
                            .eventCategory = ToInt(EventCategory::Coop),
                            .eventChapterId = kCoopChapter,
                            .endDatetime = TimeInDays(9)}});
    BuildTables();
    InstallShell();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    // Both characters must be owned, since the parties below are made of them and the growth test
    // looks one up among the user's characters.
    for (const int id : {kPartner, kHero}) Own({.chara_id = id, .level = 10});
    // The first party has the partner as its sole character and the second adds the hero. That
    // difference decides whether the no-Tavi quest can be started.
    DataManager::DmDeck().UpdateUserDataByServer(
        {Party(kPartnerParty, {kPartner, -1, 0, 0, 0}), Party(kHeroParty, {kPartner, kHero, 0, 0, -1})});
    DataManager::UpdateUserOption({});
    // Just the ordinary quest has a clear on record, which is why its battle is later expected
    // with isQuestNoClear false.
    DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = kQuest, .clear_num = 1, .play_num = 1},
                                                   {.quest_id = kNoTaviQuest},
                                                   {.quest_id = kItemQuest},
                                                   {.quest_id = kCoopQuest}});
    // Exactly the cost of one start: enough for the ordinary quest, while one point less opens the
    // recovery window.
    SetStamina(kCost);

    // These standing answers cover the traffic around the selector. The quest start is left out on
    // purpose, so each test that gets that far scripts its own outcome.
    server.AlwaysAnswer<GachaCmd>();
    server.AlwaysAnswer<OptionSetCmd>();
    server.AlwaysAnswer<DeckUpdateCmd>();
    // The same character is lent in the first and fourth of the seven places. The start request is
    // later expected to name her and friend 777.
    const Protocol::Chara lent{.chara_id = kHero, .level = 30, .rank = 1, .photo_frame_step = 1};
    server.AlwaysAnswer<HelperBattleListCmd>(
        {.helperList = {Share(Protocol::Helper{
             .friend_id = 777, .user_name = "小溪", .level = 40, .help_charas = {lent, {}, {}, lent, {}, {}, {}}})}});
    // Only the selector is the real scene. Its neighbours are recorders, so leaving it shows where
    // it went and with which arguments, without running those scenes.
    SceneTable::Current().Add<SceneBattleSelector, SceneBattleSelectorArgs>(SceneName::SceneBattleSelector);
    SceneTable::Current().Add<RecordingScene>(SceneName::SceneHome);
    SceneTable::Current().Add<RecordingScene>(SceneName::SceneQuest);
    SceneTable::Current().Add<RecordingScene, SceneBattleArgs>(SceneName::SceneBattle);
    SceneTable::Current().Add<RecordingScene, SceneCharaEditArgs>(SceneName::SceneCharaEdit);
    // The static outlives a test, so without this reset a record from the previous test could pass
    // for this one's.
    RecordingScene::received = nullptr;
    // An assertion that fails inside Enter returns from Enter alone, but GoogleTest skips the test
    // body after a fatal failure in the fixture's constructor.
    Enter(SceneName::SceneHome);
  }

  // The touch goes to a point on the screen and not to the node itself. The point is taken once,
  // before the press, so press and release agree even if the node moves in between. The frames
  // between them let the press be seen before the release, and those after give the screen time to
  // react.
  void Tap(const Node& node, int frames = 15) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(frames);
  }
  // The assertion only leaves this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
  // to stop as well.
  void Enter(SceneName scene) {
    SceneManager::Instance()->SetNextScene(scene);
    ASSERT_TRUE(Arrived(scene));
  }
  // Puts a whole new record in place, stamped with the current time, so nothing of the earlier
  // stamina state carries over between two calls in one test.
  static void SetStamina(int stamina) {
    DataManager::DmUserInfo().staminaInfo =
        MakeShared<StaminaInfo>(stamina, TimeManager::Now().ticks, 300 * kTicksPerSecond, 60);
  }
  // The cast is unchecked and holds only while the canvas manager's deck handle really is a
  // SelCharaDeckCtrl.
  static SelCharaDeckCtrl& Editor() { return static_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck()); }
  static SceneName Current() { return SceneManager::Instance()->CurrentSceneName(); }
  // Both conditions are needed: the scene's name must match and the change must be over, or a test
  // would go on in the middle of a transition. It holds at once if the scene is already the
  // current one.
  bool Arrived(SceneName scene) {
    return RunUntil([scene] { return !SceneManager::Instance()->IsSceneChange() && Current() == scene; });
  }
  // The label that shows exactly this text, anywhere on the screen.
  static Node& Showing(std::string_view text) {
    // The front canvas is searched before the system one and the first match wins, so a text shown
    // on both gives the front one.
    for (const SceneManager::CanvasType canvas : {SceneManager::CanvasType::FRONT, SceneManager::CanvasType::SYSTEM}) {
      for (const Ref<ui::Label>& label :
           SceneManager::Instance()->GetBaseCanvas(canvas).GetAllInChildren<ui::Label>()) {
        // The text must match whole, and a label under an inactive parent is passed over, since a
        // player could not touch it.
        if (label->Text() == text && label->GetNode().IsActiveInHierarchy()) return label->GetNode();
      }
    }
    // A reference can't be empty, so a missing text throws, which GoogleTest reports as a failure
    // of the test.
    throw std::runtime_error(fmt::format("nothing shows \"{}\"", text));
  }

  // Enters the selector for the quest, takes the helper and presses the to-battle button with that party.
  void ToBattle(int questId, int party) {
    // Without the wrapper, a failure on the way to the party would still go on to press the
    // button, and the test would report a misleading second error.
    ASSERT_NO_FATAL_FAILURE(ToParty(questId, party));
    Tap(Editor().guiData->charaDeck.Btn_ToBattle->GetNode(), 30);
  }
  // Enters the selector for the quest and takes the helper, which shows that party in the editor.
  void ToParty(int questId, int party) {
    // A second call in the same test starts out in the selector or the battle, so it goes home
    // first and the selector is entered anew.
    if (Current() != SceneName::SceneHome) ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneHome));
    // Set before the scene is entered, because the editor is expected to open on this party, as
    // the check at the end confirms.
    DataManager::DmUserInfo().optionData->CurrentQuestParty = party;
    auto args = MakeShared<SceneBattleSelectorArgs>();
    args->selectQuestOneId = questId;
    SceneManager::Instance()->SetNextScene(SceneName::SceneBattleSelector, args);
    ASSERT_TRUE(Arrived(SceneName::SceneBattleSelector));
    RunFrames(30);
    // The helper is found by the user name in the scripted list answer. If the list has not come
    // up, the search throws here.
    Tap(Showing("小溪"), 40);
    // A quest that restricts the party says so first.
    if (CguiOpenWindowCtrl& caution = CanvasManager::HdlOpenWindowPartyCaution(); caution.FinishedOpen()) {
      // Kept for the test to compare, since the window is closed on the next step. It stays empty
      // if no caution came up, and a later call without one leaves the old text.
      caution_ = caution.m_TitleText->Text();
      Tap(caution.GetNode().At("Base/Window/ButtonC"_path), 30);
    }
    ASSERT_EQ(Editor().currentMode, Mode::DECK_TOP);
    ASSERT_EQ(Editor().GetDeckId(), party);
  }
  std::string caution_;
  // A request counts once it has been sent, whether it was answered, refused or withheld.
  bool Started() const { return !server.Requests<QuestStartCmd>().empty(); }
  // The basic window's message, once it has opened, and its one button pressed.
  std::string Told() {
    // An EXPECT, because ASSERT returns without a value and can't be used in a function that
    // returns a string.
    EXPECT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
    CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
    // Read before the button is pressed, while the window still shows them. Title and message are
    // joined by a bar, so one comparison covers both.
    std::string told = window.m_TitleText->Text() + "|" + window.m_MassageText->Text();
    Tap(window.GetNode().At("Base/Window/ButtonC"_path));
    RunFrames(30);
    return told;
  }
};

// In the first-play guide the hole over the helper list frames both of its helpers whole, and the first is taken
// through it.
TEST_F(SceneBattleSelectorTest, TheGuidesHoleFramesBothHelpersWhole) {
  DataManager::Instance()->DisableServerRequestByTutorial = true;
  // Taken by reference, so the assignment below replaces the manager's own list. It has to happen
  // before the selector is entered, as the guide runs with server requests disabled.
  DataManagerHelper::HelperList& helpers = DataManager::DmHelper().GetRentalHelperList();
  helpers = {HelperPackData::MakeTutorialDummy(kHero, "甲"), HelperPackData::MakeTutorialDummy(kPartner, "乙")};
  auto args = MakeShared<SceneBattleSelectorArgs>();
  args->tutorialSequence = TutorialUtil::Sequence::HELPER_SELECT_01;
  args->selectQuestOneId = kQuest;
  SceneManager::Instance()->SetNextScene(SceneName::SceneBattleSelector, args);
  ASSERT_TRUE(Arrived(SceneName::SceneBattleSelector));
  const Node& hole = CanvasManager::HdlTutorialMaskCtrl().GetNode().At("Frame0"_path);
  ASSERT_TRUE(RunUntil([&] { return hole.IsActiveInHierarchy(); }));
  std::vector<Ref<Node>> rows;
  for (const auto& list : SceneManager::Instance()
                              ->GetBaseCanvas(SceneManager::CanvasType::FRONT)
                              .GetAllInChildren<ORVFW::uGUI::ReuseScroll>()) {
    // Other scroll lists may share the canvas, and only the one under this path is the helper
    // list.
    if (list->GetNode().Path().find("Right/ScrollView") == std::string::npos) continue;
    for (const Ref<Node>& row : list->Items()) {
      // The list may hold rows that are not on show, and these would spoil both the count and the
      // frame check.
      if (row->IsActiveInHierarchy()) rows.push_back(row);
    }
  }
  ASSERT_EQ(rows.size(), 2U);
  // Around them and no more.
  const Rect framed = ui::ScreenRect(hole);
  // A tolerance of one unit absorbs rounding in the layout.
  EXPECT_NEAR(framed.width, ui::ScreenRect(*rows.front()).width, 1);
  // Room for two rows and the gaps around them, but not for a third: with rows 100 high the hole
  // must stay under 250. The loop below sets the lower bound.
  EXPECT_LT(framed.height, ui::ScreenRect(*rows.front()).height * 2.5F);
  for (const Ref<Node>& row : rows) {
    const Rect shown = ui::ScreenRect(*row);
    EXPECT_GE(shown.y, framed.y - 1);
    EXPECT_LE(shown.Max().y, framed.Max().y + 1);
    EXPECT_GE(shown.x, framed.x - 1);
    EXPECT_LE(shown.Max().x, framed.Max().x + 1);
  }
  Tap(*rows.front(), 40);
  EXPECT_EQ(Editor().currentMode, Mode::DECK_TOP);
}

// The same quest is tried twice, first with the partner alone, then with the hero beside her, so
// the party is the only thing that differs between refusal and start.
TEST_F(SceneBattleSelectorTest, ANoTaviQuestWantsSomeoneBesidesThePartner) {
  ASSERT_NO_FATAL_FAILURE(ToBattle(kNoTaviQuest, kPartnerParty));
  EXPECT_EQ(caution_, "嵐伴無法參加本次戰鬥");
  EXPECT_EQ(Told(), "錯誤|隊伍中請編入可以參與戰鬥的朋友");
  EXPECT_FALSE(Started());
  EXPECT_EQ(Editor().currentMode, Mode::DECK_TOP) << "back from the to-battle mode";

  // Scripted only now, since the first attempt must not send a start at all.
  server.Answer<QuestStartCmd>({.hash_id = 5});
  ASSERT_NO_FATAL_FAILURE(ToBattle(kNoTaviQuest, kHeroParty));
  EXPECT_TRUE(Arrived(SceneName::SceneBattle));
  // Index 0 is the first start of the whole test, so this is the request of the second attempt.
  EXPECT_EQ(server.Requests<QuestStartCmd>().at(0).friend_id, 777);
}

TEST_F(SceneBattleSelectorTest, AnEntryItemIsCountedInPlaceOfStamina) {
  // One slip short of the three that the quest's row asks for. The message is expected to carry
  // the item's name and that number.
  DataManager::DmItem().InsertUpdateUserMap(kSlip, 2);
  ASSERT_NO_FATAL_FAILURE(ToBattle(kItemQuest, kHeroParty));
  EXPECT_EQ(Told(), "確認|風鈴祭紙籤不足\n\n需求數　3");
  EXPECT_FALSE(Started());
  EXPECT_EQ(Editor().currentMode, Mode::DECK_TOP);

  // Exactly the number needed, which must be enough. Stamina is emptied as well, so a check of the
  // quest's stamina cost would stop this start.
  DataManager::DmItem().InsertUpdateUserMap(kSlip, 3);
  SetStamina(0);
  server.Answer<QuestStartCmd>({.hash_id = 5});
  ASSERT_NO_FATAL_FAILURE(ToBattle(kItemQuest, kHeroParty));
  EXPECT_TRUE(Arrived(SceneName::SceneBattle)) << "without the stamina window";
}

TEST_F(SceneBattleSelectorTest, ShortStaminaOpensTheRecoveryAndSendsNothing) {
  // One point below the cost, the nearest value that has to fail.
  SetStamina(kCost - 1);
  ASSERT_NO_FATAL_FAILURE(ToBattle(kQuest, kHeroParty));
  CguiOpenWindowCtrl& choice = *CanvasManager::HdlStaminaRecoveryWindowCtrl().guiStaminaKindWindow->window;
  ASSERT_TRUE(RunUntil([&] { return choice.FinishedOpen(); }));
  Tap(choice.GetNode().At("Base/Window/BtnClose"_path), 40);
  EXPECT_FALSE(Started());
  EXPECT_EQ(Editor().currentMode, Mode::DECK_TOP);
  EXPECT_EQ(Current(), SceneName::SceneBattleSelector);
}

// Today's plays are used up: the server refuses the start, whose error starts the game again; no battle is built
// from a missing answer meanwhile.
TEST_F(SceneBattleSelectorTest, ARefusedStartGivesNoBattleAndStartsTheGameAgain) {
  SceneTable::Current().Add<RecordingScene>(SceneName::SceneDataInitialize);  // the start-up's place
  server.Refuse<QuestStartCmd>(ORVFW::Http::ActionTypeMask::THROUGH);
  ASSERT_NO_FATAL_FAILURE(ToBattle(kQuest, kHeroParty));
  // The refusal shows up as the shell's window, and the game moves on only after its button is
  // pressed.
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  bool battle = false;
  ASSERT_TRUE(RunUntil([&] {
    // Gathered on every poll, because a brief visit to the battle would no longer show once the
    // start-up scene is reached.
    battle |= Current() == SceneName::SceneBattle;
    return Current() == SceneName::SceneDataInitialize && !SceneManager::Instance()->IsSceneChange();
  }));
  EXPECT_TRUE(Started());
  EXPECT_EQ(shell.requested, SceneName::SceneDataInitialize);
  EXPECT_EQ(DataManager::DmQuest().LastQuestStartResponse.Get(), nullptr);
  EXPECT_FALSE(battle) << "never entered";
  EXPECT_FALSE(battle::IsRestart()) << "no battle to resume";
}

// A start that has been sent has taken the stamina: a shortcut of the menu bar meanwhile must not leave the scene.
TEST_F(SceneBattleSelectorTest, TheMenuBarStaysWhileTheStartIsUnderWay) {
  // The answer never arrives, which holds the selector between sending the start and changing to
  // the battle.
  server.Script<QuestStartCmd>({.withheld = true});
  ASSERT_NO_FATAL_FAILURE(ToBattle(kQuest, kHeroParty));
  // Checked before the tap, since staying in the scene proves nothing if no start is under way.
  ASSERT_TRUE(Started());
  Tap(CanvasManager::HdlCmnMenu().GetNode().At("Btn_Home"_path), 30);
  RunFrames(30);
  EXPECT_EQ(Current(), SceneName::SceneBattleSelector);
}

TEST_F(SceneBattleSelectorTest, TheStartCarriesTheQuestThePartyAndTheHelper) {
  // The hash and the enemy ids are picked to be recognised again in the battle's arguments, which
  // shows that they come from this answer.
  server.Answer<QuestStartCmd>({.hash_id = 5, .start_time = ServerTime(Noon()), .enemies = {3, 4}});
  ASSERT_NO_FATAL_FAILURE(ToBattle(kQuest, kHeroParty));
  ASSERT_TRUE(Arrived(SceneName::SceneBattle));
  // The recorder holds the base type, and the check after the cast catches a scene entered with
  // another kind of record or none.
  const auto battle = RecordingScene::received.As<SceneBattleArgs>();
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->questOneId, kQuest);
  EXPECT_EQ(battle->hash_id, 5);
  EXPECT_EQ(battle->selectDeckId, kHeroParty);
  EXPECT_EQ(battle->waveEnemiesIdList, (std::vector{3, 4}));
  ASSERT_TRUE(battle->helper);
  EXPECT_EQ(battle->helper->friend_id, 777);
  EXPECT_FALSE(battle->isQuestNoClear);
  // The first part looked at what the battle received. From here on it is what the server was
  // sent, which must agree on quest and party.
  const auto sent = server.Requests<QuestStartCmd>().at(0);
  EXPECT_EQ(sent.quest_id, kQuest);
  EXPECT_EQ(sent.deck_id, kHeroParty);
  EXPECT_EQ(sent.helper_chara_id, kHero);
  // The resume snapshot is written before the scene changes, so that a quit on the way still finds the battle.
  const std::optional<battle::SceneBattleRestartArgs> stored = battle::GetRestart();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->battleArgs.questOneId, kQuest);
  EXPECT_EQ(stored->battleArgs.selectDeckId, kHeroParty);
  EXPECT_EQ(stored->turn, 0);
}

// A character window opened over the party leads to her growth and back: the way back holds the selector's own
// arguments, so that the quest, the helper's party and the window come back as they were.
TEST_F(SceneBattleSelectorTest, TheWayBackFromACharacterWindowBringsThePartyAndTheWindowAgain) {
  ASSERT_NO_FATAL_FAILURE(ToParty(kQuest, kHeroParty));
  RunFrames(30);
  CharaWindowCtrl& window = CanvasManager::HdlCharaWindowCtrl();
  window.Open(Charas().GetUserCharaData(kHero), MakeShared<DetailParamSetting>(DetailParamSetting::Preset::MINE_EASY));
  ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 120));
  Tap(window.GetNode().At("All/Btn_Grow"_path), 30);
  ASSERT_TRUE(Arrived(SceneName::SceneCharaEdit));
  const auto growth = RecordingScene::received.As<SceneCharaEditArgs>();
  ASSERT_TRUE(growth);
  EXPECT_EQ(growth->growCharaId, kHero);
  EXPECT_EQ(growth->menuBackSceneName, SceneName::SceneBattleSelector);
  // Two records are nested here: the outer one names the character whose window was open, and the
  // one inside it holds the quest the selector was showing.
  const auto back = growth->menuBackSceneArgs.As<SceneBattleSelectorArgs>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->detailCharaId, kHero);
  const auto current = back->menuBackSceneArgs.As<SceneBattleSelectorArgs>();
  ASSERT_TRUE(current) << "the way back knows nothing of the quest on show";
  EXPECT_EQ(current->selectQuestOneId, kQuest);

  // The character scene hands the selector its own record, with the window's details, as it leaves.
  current->detailCharaId = back->detailCharaId;
  // The recorder standing in for the character scene does nothing on leaving, so the test does the
  // handover itself and enters the selector with the inner record.
  current->recordCameSceneName = back->recordCameSceneName;
  SceneManager::Instance()->SetNextScene(SceneName::SceneBattleSelector, current);
  ASSERT_TRUE(Arrived(SceneName::SceneBattleSelector));
  RunFrames(30);
  EXPECT_EQ(Editor().currentMode, Mode::DECK_TOP);
  EXPECT_EQ(Editor().GetDeckId(), kHeroParty);
  EXPECT_TRUE(window.IsActive());
  EXPECT_EQ(window.CurrentChara(), Charas().GetUserCharaData(kHero));
  // The window lies over the party, so it is closed before the to-battle button is pressed.
  Tap(window.GetNode().At("All/Btn_Close"_path), 30);
  ASSERT_TRUE(RunUntil([&] { return !window.IsActive(); }, 60));
  server.Answer<QuestStartCmd>({.hash_id = 5});
  // No helper is tapped after the return, so the friend id in the request can only come from the
  // choice made before the window was opened.
  Tap(Editor().guiData->charaDeck.Btn_ToBattle->GetNode(), 30);
  ASSERT_TRUE(Arrived(SceneName::SceneBattle));
  EXPECT_EQ(server.Requests<QuestStartCmd>().at(0).quest_id, kQuest);
  EXPECT_EQ(server.Requests<QuestStartCmd>().at(0).friend_id, 777) << "the helper chosen before the window";
}

// A co-op event's list stands over the blurred backdrop, which is sharp again once the player has left.
TEST_F(SceneBattleSelectorTest, ACoopEventBlursTheBackdropUntilTheSelectorIsLeft) {
  // Looks the component up on every call, and counts a camera without one the same as one whose
  // blur is switched off.
  const auto blurred = [] {
    const Ref<Blur> blur =
        SceneManager::Instance()->GetCanvasCamera(SceneManager::CanvasType::BACK).GetNode().Get<Blur>();
    return blur && blur->IsEnabled();
  };
  auto args = MakeShared<SceneBattleSelectorArgs>();
  args->selectQuestOneId = kQuest;
  SceneManager::Instance()->SetNextScene(SceneName::SceneBattleSelector, args);
  ASSERT_TRUE(Arrived(SceneName::SceneBattleSelector));
  EXPECT_FALSE(blurred()) << "a story quest's backdrop stays sharp";

  // Leaving for home first makes the co-op quest a fresh entry into the selector, with the sharp
  // backdrop just checked as the starting point.
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneHome));
  args = MakeShared<SceneBattleSelectorArgs>();
  args->selectQuestOneId = kCoopQuest;
  SceneManager::Instance()->SetNextScene(SceneName::SceneBattleSelector, args);
  ASSERT_TRUE(Arrived(SceneName::SceneBattleSelector));
  EXPECT_TRUE(blurred());
  RunFrames(30);
  // Leaves by the menu bar's back button, as a player would, so the blur has to be removed by the
  // selector's own way out.
  Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path), 30);
  ASSERT_TRUE(Arrived(SceneName::SceneQuest));
  EXPECT_FALSE(blurred());
}

}  // namespace
