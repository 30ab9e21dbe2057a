/*
 * Drives a real SceneManager through whole scene changes in a test world and checks the order in
 * which scenes, shell and touches react. The fixture fills the scene table with recording scenes
 * that write their hooks into one shared journal; the wired shell writes there too, so a test can
 * compare a single ordered list. A typical test asks for a change, runs frames until the manager
 * reports none under way, and takes the journal, which empties it for the next step. Functions put
 * into the journal's `after` map run from inside the hook they are keyed by. The fade rules and
 * the seal check are also called directly, without a change.
 */
#include "core/scene/scene_manager.h"

#include <optional>

#include "core/scene/fade_rules.h"
#include "core/scene/scene_facts.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tests/support/core/recording_shell.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/engine/ui/ui_builders.h"
#include "tests/support/problems.h"

namespace {

using enum SceneName;
using Entries = std::vector<std::string>;
using testing::Not;

struct Player : ScenePlayerData {
  void ApplyOption(const Option& option, Vec2Int /*screenSize*/) override { applied.push_back(option); }
  int TutorialSequence() override { return tutorial; }
  // An empty optional compares unequal to any Seal, so nothing is sealed until a test names one.
  bool IsSealed(Seal seal) override { return seal == sealed; }
  // The hundreds of the id are the category: 501 gives 5, 101 gives 1.
  int QuestCategory(int questOneId) override { return questOneId / 100; }
  // Nothing in this double clears the flag again, so the request stays pending, and can hold a
  // change, until the test sets `requesting` to false.
  void RequestUpdateTotalPelkaStatus() override { requesting = true; }
  bool IsServerRequesting() override { return requesting; }

  std::vector<Option> applied;
  std::optional<Seal> sealed;
  int tutorial = 0;
  bool requesting = false;
};

// Serves both as the record handed to a scenario and as the scenario being left, because the fade
// rules compare the two.
struct Story final : SceneArgs, BaseScene, TellsStory {
  Story(int type, int quest) : type(type), quest(quest) {}
  int GetStoryType() const override { return type; }
  int GetQuestId() const override { return quest; }
  int type;
  int quest;
};

struct PvpBattle final : BaseScene, TellsBattleKind {
  bool IsPvpOrFriendWild() const override { return true; }
};

struct QuestArgs final : SceneArgs, TellsQuestTarget {
  explicit QuestArgs(QuestTarget target) : target(target) {}
  QuestTarget GetQuestTarget() const override { return target; }
  QuestTarget target;
};

// Holds its creation and its leave until the test lets them go, and notes each wait that the change asks it.
class HoldingScene final : public BaseScene {
 public:
  // Keeps a reference to the flag, not its value, so a routine that already waits sees the test
  // flip it later.
  HoldingScene(SceneJournal& journal, const bool& released) : journal_(journal), released_(released) {}

  void OnCreateScene() override {
    journal_.Note("held.Create");
    // The change stays in this step until the routine ends, whatever the scene's own wait would
    // answer.
    HoldChange(Hold("created"));
  }
  bool OnCreateSceneWait() override { return Note("held.CreateWait"); }
  void OnEnableScene(const Shared<SceneArgs>& /*args*/) override { journal_.Note("held.Enable"); }
  bool OnEnableSceneWait() override { return Note("held.EnableWait"); }
  void OnDisableScene() override {
    journal_.Note("held.Disable");
    HoldChange(Hold("left"));
  }
  bool OnDisableSceneWait() override { return Note("held.DisableWait"); }

 private:
  // Answers true at once, so the waits themselves delay nothing and any delay seen in a test comes
  // from the hold.
  bool Note(const std::string& entry) {
    journal_.Note(entry);
    return true;
  }
  // Takes the text by value because the routine outlives the call: the coroutine keeps its own
  // copy, where a reference to the caller's temporary would dangle after the first suspension.
  Routine Hold(std::string what) {
    co_await Until([this] { return released_; });
    journal_.Note("held " + what);
  }

  SceneJournal& journal_;
  const bool& released_;
};

class SceneManagerTest : public WorldTest {
 protected:
  SceneManagerTest() {
    for (const SceneName name : EnumValues<SceneName>()) {
      // SceneBind stays out of the table, which makes it the missing scene that
      // ClosedAndMissingScenesLeadHome asks for.
      if (name == SceneBind) continue;
      // They take a record of any kind.
      SceneTable::Current().Add<SceneArgs>(name, Unowned([this, name] { return Scene(name); }));
    }
    scenes.Initialize();
    // Lets the start-up that Initialize began run to its end and throws its entries away, so a
    // test begins with an empty journal and no change under way.
    Settle();
  }

  // Reads `holding` when the scene is made, not when it is registered. A test must therefore set
  // it before the first visit to that scene; one that has been made and kept is not replaced.
  Shared<BaseScene> Scene(SceneName name) {
    if (name == holding) return MakeShared<HoldingScene>(journal, released);
    return MakeShared<RecordingScene>(name, journal);
  }
  // Returns what was noted since the last take. A change that never ends shows up as a failed
  // expectation here, not as an endless loop.
  Entries Settle() {
    EXPECT_TRUE(RunUntil([this] { return !scenes.IsSceneChange(); }));
    return journal.Take();
  }
  Entries Go(SceneName name, Shared<SceneArgs> args = nullptr) {
    scenes.SetNextScene(name, std::move(args));
    return Settle();
  }

  // Members are initialized in the order of their declaration: the journal must exist before the
  // shell that is wired to it, and both doubles must be in place before the manager is added.
  SceneJournal journal;
  std::optional<SceneName> holding;
  bool released = false;
  RecordingShell& shell = Upcall<SceneShell>::Wire<RecordingShell>(journal);
  Player& player = Upcall<ScenePlayerData>::Wire<Player>();
  SceneManager& scenes = Node::Create("Root").Add<SceneManager>();
};

TEST_F(SceneManagerTest, AFadedChangeRunsTheWholeLifeCycle) {
  Go(SceneOpening);
  const int helpsForgotten = shell.helpsForgotten;
  const auto args = MakeShared<SceneArgs>();
  scenes.SetNextScene(SceneHome, args);
  // Comes while the first request is under way and is dropped, which is why no SceneShop entry
  // appears below.
  scenes.SetNextScene(SceneShop);
  // The whole list is compared, so it fixes the order: the old scene is disabled and destroyed
  // behind the fade before the new one is created, and control starts after the fade in.
  EXPECT_EQ(Settle(), (Entries{"SceneOpening.StopControl", "fade out TIPS", "SceneOpening.StopFadeWait", "tips",
                               "SceneOpening.Disable", "SceneOpening.Destroy", "SceneHome.Create", "SceneHome.Enable",
                               "fade in", "loaded", "SceneHome.StartFade", "SceneHome.StartFadeWait",
                               "SceneHome.StartControl", "SceneHome.Update"}));
  EXPECT_EQ(journal.lastArgs, args);
  EXPECT_TRUE(platform::Input::Current().multiTouchEnabled);
  EXPECT_EQ(shell.helpsForgotten, helpsForgotten + 1) << "the help of the scene left stays for the next";
}

// A refresh enters the scene anew; the windows that it left open go after it has been disabled, before it is enabled.
TEST_F(SceneManagerTest, AReloadClosesTheWindowsThatTheSceneLeftOpenAndNoOtherChangeDoes) {
  Go(SceneHome);
  scenes.ReloadScene(SceneHome);
  // Asked for while the first reload runs, so it is dropped; the check for SceneShop.Enable below
  // proves it.
  scenes.ReloadScene(SceneShop);
  const Entries reload = Settle();
  // Gives the position of an entry, or the length of the list when the entry is absent, so
  // comparing with the size is a test for absence.
  const auto at = [&reload](const std::string& entry) { return std::ranges::find(reload, entry) - reload.begin(); };
  EXPECT_LT(at("SceneHome.Disable"), at("windows closed"));
  EXPECT_LT(at("windows closed"), at("SceneHome.Enable"));
  EXPECT_EQ(at("SceneShop.Enable"), std::ssize(reload));

  // The scene is still SceneHome, so this is an ordinary change to the current scene: entering the
  // same scene again does not count as a reload.
  EXPECT_THAT(Go(SceneHome), Not(testing::Contains("windows closed")));
  EXPECT_THAT(Go(SceneShop), Not(testing::Contains("windows closed")));
  // A restart of start-up drops the reload, and the change after it is no reload.
  scenes.ReloadScene(SceneShop);
  // Replaces the reload asked for just before. Were the reload remembered, one of the two changes
  // that follow would close the windows.
  scenes.SetSceneReboot();
  EXPECT_THAT(Settle(), Not(testing::Contains("windows closed")));
  EXPECT_THAT(Go(SceneShop), Not(testing::Contains("windows closed")));
}

// The title's resumption asks for the battle after an error window's answer has asked for a reload or a restart.
TEST_F(SceneManagerTest, AChangeAskedForAfterAReloadOrARebootIsDropped) {
  Go(SceneTitle);
  scenes.ReloadScene(SceneTitle);
  scenes.SetNextScene(SceneBattle);
  EXPECT_THAT(Settle(),
              testing::AllOf(testing::Contains("SceneTitle.Enable"), Not(testing::Contains("SceneBattle.Enable"))));
  scenes.SetSceneReboot();
  scenes.SetNextScene(SceneBattle);
  EXPECT_THAT(Settle(), testing::AllOf(testing::Contains("SceneDataInitialize.Enable"),
                                       Not(testing::Contains("SceneBattle.Enable"))));
}

TEST_F(SceneManagerTest, KeepsMostScenesAndMakesTheTitleAnew) {
  Go(SceneOtherMenuTop);
  Go(SceneOption);
  // Neither a Create nor a Destroy appears, since both menus are kept once made. The cut between
  // them also leaves out the fade entries and both fade waits.
  EXPECT_EQ(Go(SceneOtherMenuTop),
            (Entries{"SceneOption.StopControl", "SceneOption.Disable", "SceneOtherMenuTop.Enable",
                     "SceneOtherMenuTop.StartFade", "SceneOtherMenuTop.StartControl", "SceneOtherMenuTop.Update"}));
  EXPECT_FALSE(platform::Input::Current().multiTouchEnabled);
  Go(SceneTitle);
  // With the screen already dark the change must not fade out a second time, yet it still has to
  // fade in.
  shell.fadedOut = true;
  EXPECT_THAT(Go(SceneTitle),
              testing::AllOf(testing::IsSupersetOf({"SceneTitle.Destroy", "SceneTitle.Create", "fade in"}),
                             Not(testing::Contains("fade out TIPS"))));
  scenes.DestroyAliveScene();
  // These are the scenes kept from earlier changes. The title, which is the current scene, is not
  // among them.
  EXPECT_EQ(journal.Take(), (Entries{"SceneBoot.Destroy", "SceneOtherMenuTop.Destroy", "SceneOption.Destroy"}));
}

TEST_F(SceneManagerTest, ClosedAndMissingScenesLeadHome) {
  // Closes the gacha scene by its seal; SceneBind needs none, as it has no maker in the table.
  // Both must end in the same way.
  player.sealed = Seal::menu_gacha;
  for (const SceneName closed : {SceneGacha, SceneBind}) {
    EXPECT_THAT(Go(closed), testing::Contains("closed"));
    EXPECT_EQ(scenes.CurrentSceneName(), SceneHome);
  }
  EXPECT_THAT(Go(SceneShop), Not(testing::Contains("closed")));

  // The rules change from the other menu to the binding screen without a fade; as it is missing, the way home fades.
  Go(SceneOtherMenuTop);
  EXPECT_THAT(Go(SceneBind), testing::IsSupersetOf({"fade out TIPS", "tips", "closed", "SceneHome.Enable", "loaded"}));
  Go(SceneOtherMenuTop);
  // The contrast to the line above: a menu that is present is reached from the other menu by a
  // cut, so the fade there belonged to the way home.
  EXPECT_THAT(Go(SceneOption), Not(testing::Contains("fade out TIPS")));
}

// Empty, because the check concerns the type of the record and not what it carries.
struct ShopArgs final : SceneArgs {};

TEST_F(SceneManagerTest, AScenesRecordOfAnotherKindCountsAsNoneAndIsLoggedWithBothNames) {
  // Registering a name again replaces the fixture's entry, which took any record. SceneShop now
  // takes ShopArgs alone, while SceneHome and SceneFriend are registered without a record type and
  // so take none.
  SceneTable::Current().Add<ShopArgs>(SceneShop, Unowned([this] { return Scene(SceneShop); }));
  SceneTable::Current().Add(SceneHome, Unowned([this] { return Scene(SceneHome); }));
  SceneTable::Current().Add(SceneFriend, Unowned([this] { return Scene(SceneFriend); }));
  const auto shop = MakeShared<ShopArgs>();
  const auto quest = MakeShared<QuestArgs>(QuestArgs::QuestTarget{SceneQuest});
  // `handed` is what the scene should receive: the same object when the kind fits, null when it
  // does not. `logged` holds fragments of the message, and an empty list means that no mismatch
  // may be reported.
  struct Case {
    SceneName scene;
    Shared<SceneArgs> args;
    Shared<SceneArgs> handed;
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {SceneShop, shop, shop, {}},
      {SceneShop, nullptr, nullptr, {}},
      {SceneShop, quest, nullptr, {"SceneShop takes", "ShopArgs, and is handed", "QuestArgs, which counts as none"}},
      {SceneFriend, shop, nullptr, {"SceneFriend takes no arguments, and is handed", "ShopArgs"}},
  };
  for (const Case& each : cases) {
    // Moves away first, so that the case is a real entry into its scene, and does so before the
    // capture, so that this step's output is not searched.
    Go(SceneOption);
    testing::internal::CaptureStderr();
    Go(each.scene, each.args);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(journal.lastArgs, each.handed) << EnumName(each.scene);
    if (each.logged.empty()) EXPECT_THAT(log, Not(testing::HasSubstr("counts as none"))) << EnumName(each.scene);
    for (const std::string& part : each.logged) EXPECT_THAT(log, testing::HasSubstr(part)) << EnumName(each.scene);
  }

  // The way home from a closed scene hands the closed scene's record on, and says so.
  player.sealed = Seal::menu_gacha;
  testing::internal::CaptureStderr();
  EXPECT_THAT(Go(SceneGacha, shop), testing::Contains("closed"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(testing::HasSubstr("counts as none")));
  EXPECT_EQ(scenes.CurrentSceneName(), SceneHome);
  EXPECT_EQ(journal.lastArgs, nullptr);
}

TEST_F(SceneManagerTest, AQuestIsClosedByTheFirstThingThatItsArgumentsName) {
  player.sealed = Seal::quest_event;
  const auto closed = [](SceneName scene, TellsQuestTarget::QuestTarget target) {
    return SceneManager::CheckSeal(scene, MakeShared<QuestArgs>(target));
  };
  // Quest 501 is of category 5, which the sealed quest_event covers.
  EXPECT_TRUE(closed(SceneQuest, {SceneQuest, 501}));
  // The quest id is looked at first: 101 gives category 1, which is open, so the 7 and the 5
  // behind it no longer count.
  EXPECT_FALSE(closed(SceneQuest, {SceneQuest, 101, 7, 5}));
  // Zero names nothing, so the 7 decides and closes the quest, although the 1 after it would have
  // left it open.
  EXPECT_TRUE(closed(SceneQuest, {SceneQuest, 0, 7, 1}));
  // With both values before it at zero, the final 5 decides as the category itself.
  EXPECT_TRUE(closed(SceneQuest, {SceneQuest, 0, 0, 5}));
  EXPECT_TRUE(closed(SceneBattleSelector, {SceneBattleSelector, 501}));
  // The target names another scene than the one being entered, so its sealed quest 501 has no
  // bearing here.
  EXPECT_FALSE(closed(SceneQuest, {SceneBattleSelector, 501}));
}

TEST_F(SceneManagerTest, ARebootFromInsideAnyHookEndsTheChangeThere) {
  // The hooks run from the first step of leaving to the first update after entering, so the
  // restart is tried on both sides of the change.
  for (const char* hook : {"SceneHome.StopControl", "SceneHome.StopFadeWait", "SceneHome.Disable", "SceneShop.Create",
                           "SceneShop.Enable", "SceneShop.StartFade", "SceneShop.StartControl", "SceneShop.Update"}) {
    Go(SceneHome);
    // Set only after SceneHome has settled, so that the restart falls into the change under test
    // and not into the way there.
    journal.after = {{hook, [] { SceneManager::Instance()->SetSceneReboot(); }}};
    const Entries entries = Go(SceneShop);
    journal.after.clear();
    // The first entry after the cut must already belong to the restart; a leftover hook of either
    // scene would stand in between. `at` throws if nothing follows.
    EXPECT_EQ(entries.at(IndexOf(entries, "no fade") + 1), "SceneDataInitialize.Create") << hook;
    EXPECT_EQ(scenes.CurrentSceneName(), SceneDataInitialize) << hook;
  }
}

Routine Ticking(SceneJournal* journal) {
  // The guard runs when the coroutine is destroyed as well as when it returns. As the loop below
  // never ends, "released" marks the moment at which the routine is killed.
  const ScopeGuard release([journal] { journal->Note("released"); });
  for (;; co_await NextFrame()) journal->Note("tick");
}

TEST_F(SceneManagerTest, AScenesRoutineStepsAfterItsUpdateAndDiesWithItsDisableOrAReboot) {
  Go(SceneHome);
  // Starts the routine on the next entry to SceneHome; the scene is current already, hence the
  // detour over SceneShop. The function stays in the map and starts a new routine on later entries
  // too.
  journal.after["SceneHome.StartControl"] = Unowned([this] { scenes.CurrentScene()->StartRoutine(Ticking(&journal)); });
  Go(SceneShop);
  // IsSupersetOf ignores order but needs a separate match for both ticks. The order within a frame
  // is fixed by the exact comparison that follows.
  EXPECT_THAT(Go(SceneHome), testing::IsSupersetOf({"SceneHome.StartControl", "tick", "SceneHome.Update", "tick"}));
  RunFrames(2);
  EXPECT_EQ(journal.Take(), (Entries{"SceneHome.Update", "tick", "SceneHome.Update", "tick"}));
  scenes.SetNextScene(SceneShop);
  RunFrames();
  EXPECT_EQ(journal.Take(), Entries{}) << "a changing scene's routines wait";
  const Entries leaving = Settle();
  EXPECT_EQ(leaving.at(IndexOf(leaving, "SceneHome.Disable") + 1), "released");
  EXPECT_THAT(leaving, Not(testing::Contains("tick")));

  Go(SceneHome);
  scenes.SetSceneReboot();
  // No frame has run since the restart was asked for, so the routine ended inside that very call.
  EXPECT_THAT(journal.Take(), testing::Contains("released"));
  EXPECT_THAT(Settle(), Not(testing::Contains("tick")));
}

TEST_F(SceneManagerTest, AHeldChangeAsksTheSceneItsWaitOnlyOnceTheHoldHasEnded) {
  Go(SceneHome);
  holding = SceneShop;
  scenes.SetNextScene(SceneShop);
  // Ten frames are far more than the change needs to reach the creation, so what is missing
  // afterwards is missing because of the hold.
  RunFrames(10);
  Entries entries = journal.Take();
  EXPECT_THAT(entries, testing::Contains("held.Create"));
  EXPECT_THAT(entries, Not(testing::Contains("held.CreateWait")));
  EXPECT_THAT(entries, Not(testing::Contains("held.Enable")));
  released = true;
  entries = Settle();
  ASSERT_GE(entries.size(), 3U);
  // The hold's own last entry must come first: the scene is asked whether it is ready after the
  // held routine has ended, and is enabled after that.
  EXPECT_EQ(Entries(entries.begin(), entries.begin() + 3), (Entries{"held created", "held.CreateWait", "held.Enable"}));
  // The hold of creation has ended, so the entry's wait is asked at once.
  EXPECT_THAT(entries, testing::Contains("held.EnableWait"));

  released = false;
  scenes.SetNextScene(SceneHome);
  RunFrames(10);
  entries = journal.Take();
  EXPECT_THAT(entries, testing::Contains("held.Disable"));
  EXPECT_THAT(entries, Not(testing::Contains("held.DisableWait")));
  EXPECT_THAT(entries, Not(testing::Contains("SceneHome.Enable")));
  released = true;
  entries = Settle();
  // An absent entry gets the length of the list, so the last comparison below makes sure that
  // SceneHome.Enable is really there.
  const auto at = [&entries](const std::string& entry) { return std::ranges::find(entries, entry) - entries.begin(); };
  EXPECT_LT(at("held left"), at("held.DisableWait"));
  EXPECT_LT(at("held.DisableWait"), at("SceneHome.Enable"));
  EXPECT_LT(at("SceneHome.Enable"), std::ssize(entries));
}

// A button of the screen that is being left, tapped in the frames after the change was asked for, would start a flow
// there that the scene's disable then leaves resting with what it holds. From the request until the fade covers the
// screen, or the scene left has been disabled, no touch is delivered, and a press held over the request is let go
// without a click; a change that a reboot drops, and a scene that holds its leave after its disable, take touches
// again.
TEST_F(SceneManagerTest, NoTouchReachesAScreenFromTheRequestOfAChangeUntilTheSceneLeftIsDisabled) {
  Node& canvas = Node::Create("Canvas");
  canvas.Add<ui::Canvas>();
  int clicks = 0;
  AddBox(canvas, {0, 0, 100, 100}).Add<ui::Button>().onClick.Add(Unowned([&clicks] { ++clicks; }));
  platform::Input& input = platform::Input::Current();
  // Returns the clicks of this tap and sets the counter back to zero, so one call cannot count the
  // clicks of another. The frame between press and release lets the button see both.
  const auto tap = [&](int framesBetween = 1) {
    input.PressTouch({50, 50});
    RunFrames(framesBetween);
    input.ReleaseTouch({50, 50});
    RunFrames();
    return std::exchange(clicks, 0);
  };
  Go(SceneHome);
  EXPECT_EQ(tap(), 1);

  // Zero frames puts the press directly after the request, before the manager has had a frame to
  // act on it.
  for (const int framesAfter : {0, 1, 2}) {
    scenes.SetNextScene(SceneShop);
    RunFrames(framesAfter);
    EXPECT_EQ(tap(), 0) << framesAfter << " frames after the request";
    Settle();
    EXPECT_EQ(tap(), 1);
    Go(SceneHome);
  }

  // The press begins while touches are still delivered and is released during the change, so
  // blocking new presses alone would not be enough to prevent the click.
  input.PressTouch({50, 50});
  RunFrames();
  scenes.SetNextScene(SceneShop);
  RunFrames();
  input.ReleaseTouch({50, 50});
  RunFrames();
  EXPECT_EQ(clicks, 0) << "a press held over the request";
  Settle();
  EXPECT_EQ(tap(), 1);

  // SceneShop is current here, so the restart comes in the first hook of leaving it and the
  // requested change to SceneHome is dropped.
  journal.after = {{"SceneShop.StopControl", [] { SceneManager::Instance()->SetSceneReboot(); }}};
  Go(SceneHome);
  journal.after.clear();
  EXPECT_EQ(tap(), 1) << "after a reboot";

  holding = SceneQuest;
  // Open during the entry, so that the creation is not held, and closed again before the leave,
  // which is the part to be held.
  released = true;
  Go(SceneQuest);
  released = false;
  scenes.SetNextScene(SceneHome);
  // Takes the journal in each check, so the wait ends in the frame in which the disable is noted.
  EXPECT_TRUE(RunUntil([this] { return testing::Value(journal.Take(), testing::Contains("held.Disable")); }));
  EXPECT_TRUE(scenes.IsSceneChange());
  EXPECT_EQ(tap(), 1) << "while the scene left holds its leave";
  // Lets the held routine finish, so that no change is left under way when the test ends.
  released = true;
  Settle();
}

TEST_F(SceneManagerTest, AHookThatThrowsDoesNotStrandThePlayer) {
  const ExpectedProblems problems;
  // Thrown out of the enable hook. The change must go on to the first update and report the
  // failure once, under the scene's name.
  journal.after["SceneHome.Enable"] = [] { Fail("broken"); };
  EXPECT_THAT(Go(SceneHome), testing::Contains("SceneHome.Update"));
  EXPECT_EQ(problems.texts, Entries{"SceneHome: broken"});
}

TEST_F(SceneManagerTest, WaitsForTheUploadThenShowsLoadingForASlowSceneThenHonoursItsLock) {
  Go(SceneOtherMenuTop);
  // Makes the recording scenes answer their waits with false, which keeps SceneProfile waiting
  // after its enable.
  journal.scenesAreReady = false;
  scenes.SetNextScene(SceneProfile);
  RunFrames(60);
  // Sixty frames pass and the old scene is not even disabled, because the player's request is
  // still pending.
  EXPECT_EQ(journal.Take(), Entries{"SceneOtherMenuTop.StopControl"});
  player.requesting = false;
  // Brackets the delay of the loading display: not yet shown 29 frames after the request has
  // ended, shown by the 32nd.
  RunFrames(29);
  EXPECT_EQ(journal.entries.back(), "SceneProfile.Enable");
  RunFrames(3);
  EXPECT_EQ(journal.entries.back(), "loading");
  journal.scenesAreReady = true;
  EXPECT_THAT(Settle(), testing::Contains("loaded"));

  // Taken from inside the enable hook, the lock keeps the fade in back until someone clears it;
  // the scene's own waits are ready this time.
  journal.after["SceneHome.Enable"] = [] { SceneManager::Instance()->LockByEnableSceneWaitFromEnableScene = true; };
  scenes.SetNextScene(SceneHome);
  RunFrames(60);
  EXPECT_EQ(journal.entries.back(), "SceneHome.Enable");
  scenes.LockByEnableSceneWaitFromEnableScene = false;
  EXPECT_THAT(Settle(), testing::Contains("fade in"));
}

TEST_F(SceneManagerTest, ChoosesTheFade) {
  using enum FadeType;
  // Same quest, different story types. Between scenarios, another type of the same quest gives
  // SCENARIO; the same type, or another quest, gives SCENARIO2.
  const auto before = MakeShared<Story>(1, 7);
  const auto after = MakeShared<Story>(2, 7);
  const PvpBattle pvp;
  const struct {
    SceneName from;
    SceneRequest to;
    // Empty stands for a cut.
    std::optional<FadeType> fade;
    // The scene being left, given in the rows where the rules ask it for more than its name.
    const BaseScene* scene = nullptr;
  } cases[] = {{None, {SceneBoot}, {}},
               {SceneBoot, {SceneTitle}, {}},
               {SceneBoot, {SceneQuest}, TIPS},
               {SceneAdvertise, {SceneHome}, {}},
               {SceneHome, {SceneDataInitialize}, {}},
               {SceneDataInitialize, {SceneHome}, {}},
               {SceneTitle, {SceneDataInitialize}, TIPS},
               {SceneHome, {SceneTitle}, {}},
               {SceneHome, {SceneGacha}, TIPS},
               {SceneQuest, {SceneBattleSelector}, {}},
               {SceneBattleSelector, {SceneScenario, after}, SCENARIO},
               {SceneQuest, {SceneBattle}, TIPS},
               {SceneHome, {SceneBattle}, TIPS},
               {SceneBattleSelector, {SceneQuest, before}, {}},
               {SceneBattleSelector, {SceneQuest}, TIPS},
               {SceneBattle, {SceneBattleResult}, {}},
               {SceneBattle, {SceneQuest}, BATTLE_LOSE},
               {SceneBattle, {ScenePvp}, TIPS, &pvp},
               {SceneBattleResult, {SceneScenario, before}, SCENARIO},
               {SceneBattleResult, {SceneScenario, after}, BATTLE_END},
               {SceneScenario, {SceneScenario, before}, SCENARIO, after.Get()},
               {SceneScenario, {SceneScenario, MakeShared<Story>(1, 8)}, SCENARIO2, after.Get()},
               {SceneScenario, {SceneScenario, before}, SCENARIO2, before.Get()}};
  for (const auto& [from, to, fade, scene] : cases) {
    const FadeChoice choice = ChooseFade(from, scene, to);
    // Folds a choice without a fade into an empty optional, so its unused fade type cannot disturb
    // the comparison.
    EXPECT_EQ(choice.isFade ? std::optional(choice.fadeType) : std::nullopt, fade)
        << fmt::format("{} {}", from, to.name);
  }
  // The menus reached from the other menu cut to and fro, and fade from anywhere else.
  for (const SceneName menu :
       {SceneProfile, SceneOption, SceneItemView, SceneStoryView, SceneAccountTransfer, SceneRanking, SceneBind}) {
    EXPECT_FALSE(ChooseFade(SceneOtherMenuTop, nullptr, {menu}).isFade) << EnumName(menu);
    EXPECT_FALSE(ChooseFade(menu, nullptr, {SceneOtherMenuTop}).isFade) << EnumName(menu);
    EXPECT_EQ(ChooseFade(SceneHome, nullptr, {menu}), (FadeChoice{true, TIPS})) << EnumName(menu);
    EXPECT_EQ(ChooseFade(menu, nullptr, {SceneHome}), (FadeChoice{true, TIPS})) << EnumName(menu);
  }
  // Set after the tables, as the tutorial step changes the answer: leaving a battle for the quest
  // gives BATTLE_LOSE above, and BATTLE_END here.
  player.tutorial = 22;
  EXPECT_EQ(ChooseFade(SceneBattle, &pvp, {SceneQuest}).fadeType, BATTLE_END);
}

TEST_F(SceneManagerTest, ReadsTheStoredOptionsLenientlyAndAppliesThemAfterEachReturn) {
  const auto comeBack = [this] {
    world.SetPaused(true);
    world.SetPaused(false);
    RunFrames(2);
  };
  // Nothing has been read yet, so this return must apply nothing; an extra entry would show at the
  // front of `applied`.
  comeBack();
  // Reads as {0, 2, 6, 0, 1}: the unreadable x becomes 0, the empty third field becomes 6, and the
  // surplus sixth value is ignored.
  platform::Preferences::Current().SetString("option", "x,2,,0,1,9");
  SceneManager::InitializeOption();
  SceneManager::SetOption({2, 0, 1, 2, 3});
  comeBack();
  EXPECT_EQ(player.applied, (std::vector<SceneManager::Option>{{0, 2, 6, 0, 1}, {2, 0, 1, 2, 3}}));
}

TEST_F(SceneManagerTest, ASecondManagerDestroysItsWholeNode) {
  // A Ref turns false once its node is gone, which lets the test ask about the node after its
  // destruction.
  const Ref<Node> second = Node::Create("Second");
  second->Add<SceneManager>();
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(SceneManager::Instance().Get(), &scenes);
  // From here on `scenes` refers to a destroyed component, so this has to be the last use of it.
  scenes.GetNode().DestroyNow();
  EXPECT_FALSE(SceneManager::Instance());
}

}  // namespace
