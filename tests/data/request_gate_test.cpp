#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/device.h"
#include "tests/support/data/data_test.h"
#include "tests/support/engine/base/steps_routines.h"

namespace {

using ORVFW::Http::ActionTypeMask;
using Buttons = DataShell::Buttons;

class RequestGateTest : public DataTest {
 protected:
  // Sends a command and runs until it has been answered or has opened a window.
  void Send() {
    DataManager::ServerRequest(PlayVideoCmd::Create(7), {&server, [this](const PlayVideoCmd&) { ++answers; }});
    outcome = RequestsAnswered();
    Settle();
  }
  void Settle() {
    ASSERT_TRUE(RunUntil([this] { return !StepsRoutines::Step(outcome) || shell.window; }));
  }
  void SendRefused(ActionTypeMask type) {
    server.Refuse<PlayVideoCmd>(type, 42);
    Send();
    ASSERT_TRUE(shell.window);
  }

  int answers = 0;
  Task<bool> outcome;
};

TEST_F(RequestGateTest, IsBusyUntilTheAnswerHasBeenHandled) {
  server.Answer<PlayVideoCmd>();
  DataManager::ServerRequest(PlayVideoCmd::Create(7), {&server, [this](const PlayVideoCmd&) { ++answers; }});
  RunFrames();
  EXPECT_TRUE(shell.connecting);
  EXPECT_TRUE(Answered());
  EXPECT_EQ(answers, 1);
  RunFrames();
  EXPECT_FALSE(shell.connecting);

  root.lockByPurchase = true;
  EXPECT_TRUE(DataManager::IsServerRequesting());
}

TEST_F(RequestGateTest, TheErrorsBitsChooseTheWindow) {
  using enum ActionTypeMask;
  const std::tuple<ActionTypeMask, Buttons, SceneName> cases[] = {
      {REFRESH, Buttons::kClose, SceneName::SceneHome},
      {REFRESH | THROUGH, Buttons::kClose, SceneName::SceneDataInitialize},
      {INVALID, Buttons::kClose, SceneName::SceneDataInitialize},
      {MAINTE_WEB | RETRY, Buttons::kRestartOrWebsite, SceneName::SceneDataInitialize},
      {RETRY | REFRESH, Buttons::kNoYes, SceneName::SceneDataInitialize},
      {SHUTDOWN | RETRY, Buttons::kClose, SceneName::None},
  };
  for (const auto& [type, buttons, next] : cases) {
    SCOPED_TRACE(ToInt(type));
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneHome));
    shell.requested = SceneName::None;
    SendRefused(type);
    EXPECT_EQ(shell.window->message, "scripted error\n\nCODE:42");
    EXPECT_EQ(shell.window->buttons, buttons);
    shell.Press(0);
    EXPECT_EQ(shell.requested, next);
    EXPECT_EQ(DataManager::IsServerRequesting(), type != REFRESH);
    EXPECT_EQ(world.IsQuitRequested(), HasAny(type, SHUTDOWN));
    if (type != REFRESH) root.Initialize();
    Settle();
    EXPECT_FALSE(outcome.Result());
  }
  EXPECT_EQ(answers, 0);
}

TEST_F(RequestGateTest, ARefreshAroundABattleLeadsToTheQuestsAndCountsUntilTheNextRequest) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneBattleResult));
  SendRefused(ActionTypeMask::REFRESH);
  Task<bool> awaitedLate = RequestsAnswered();
  StepsRoutines::Step(awaitedLate);
  shell.Press(0);
  StepsRoutines::Step(awaitedLate);
  EXPECT_FALSE(awaitedLate.Result());
  EXPECT_EQ(shell.requested, SceneName::SceneQuest);
  EXPECT_EQ(DataManager::GetServerErrorType(), ActionTypeMask::REFRESH);

  server.Answer<PlayVideoCmd>();
  Send();
  EXPECT_TRUE(outcome.Result());
  EXPECT_EQ(DataManager::GetServerErrorType(), ActionTypeMask::INVALID);
}

// Before a battle and after it, the scene to request again would need arguments that a reload does not have.
TEST_F(RequestGateTest, ARefreshRequestsTheSceneAgainButLeadsFromAroundABattleToTheQuests) {
  using enum SceneName;
  const std::pair<SceneName, SceneName> cases[] = {
      {SceneBattleSelector, SceneQuest}, {SceneBattleResult, SceneQuest}, {SceneBattle, SceneBattle},
      {SceneQuest, SceneQuest},          {SceneShop, SceneShop},
  };
  for (const auto& [scene, next] : cases) SceneTable::Current().Add<BaseScene>(next);
  for (const auto& [scene, next] : cases) {
    SCOPED_TRACE(EnumName(scene));
    ASSERT_NO_FATAL_FAILURE(Enter(scene));
    shell.requested = None;
    SendRefused(ActionTypeMask::REFRESH);
    shell.Press(0);
    EXPECT_EQ(shell.requested, next);
    Settle();
    ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
    EXPECT_EQ(SceneManager::Instance()->CurrentSceneName(), next) << "entered anew";
  }
}

// A scene whose entering and leaving last while the test holds them.
class HeldScene : public BaseScene {
 public:
  HeldScene(const bool& entering, const bool& leaving) : entering_(entering), leaving_(leaving) {}

  bool OnEnableSceneWait() override { return !entering_; }
  bool OnDisableSceneWait() override { return !leaving_; }

 private:
  const bool& entering_;
  const bool& leaving_;
};

class RefreshInAChangeTest : public RequestGateTest {
 protected:
  RefreshInAChangeTest() {
    for (const SceneName scene : {SceneName::SceneHome, SceneName::SceneShop}) {
      SceneTable::Current().Add(
          scene, Unowned([this]() -> Shared<BaseScene> { return MakeShared<HeldScene>(entering, leaving); }));
    }
  }
  // Starts the change to that scene, which stays under way while its part is held.
  void Change(SceneName next) {
    SceneManager::Instance()->SetNextScene(next);
    RunFrames(3);
    ASSERT_TRUE(SceneManager::Instance()->IsSceneChange());
  }
  // The refusal's window, closed while the change is under way.
  void RefuseDuringTheChange() {
    SendRefused(ActionTypeMask::REFRESH);
    shell.Press(0);
    RunFrames(3);
    EXPECT_EQ(shell.requested, SceneName::None) << "a request for a scene is dropped during a change";
    EXPECT_FALSE(DataManager::IsServerRequesting());
  }
  // Lets the held part go, and the change end.
  void EndTheChange(bool& held) {
    held = false;
    ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
    RunFrames(3);
  }

  bool entering = false;
  bool leaving = false;
};

// The home sends its check while it is being entered, when a request for a scene would be dropped.
TEST_F(RefreshInAChangeTest, ReloadsTheSceneBeingEnteredOnceTheChangeIsOver) {
  entering = true;
  ASSERT_NO_FATAL_FAILURE(Change(SceneName::SceneHome));
  ASSERT_NO_FATAL_FAILURE(RefuseDuringTheChange());
  ASSERT_NO_FATAL_FAILURE(EndTheChange(entering));
  EXPECT_EQ(shell.requested, SceneName::SceneHome);
  ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  EXPECT_EQ(SceneManager::Instance()->CurrentSceneName(), SceneName::SceneHome);
  shell.requested = SceneName::None;
  RunFrames(3);
  EXPECT_EQ(shell.requested, SceneName::None) << "once";
}

// A scene that was being left is not entered again, nor one entered before a restart.
TEST_F(RefreshInAChangeTest, ReloadsNeitherTheSceneBeingLeftNorOneAfterARestart) {
  SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
  ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  leaving = true;
  ASSERT_NO_FATAL_FAILURE(Change(SceneName::SceneShop));
  ASSERT_NO_FATAL_FAILURE(RefuseDuringTheChange());
  ASSERT_NO_FATAL_FAILURE(EndTheChange(leaving));
  EXPECT_EQ(shell.requested, SceneName::None);
  EXPECT_EQ(SceneManager::Instance()->CurrentSceneName(), SceneName::SceneShop);

  entering = true;
  ASSERT_NO_FATAL_FAILURE(Change(SceneName::SceneShop));
  ASSERT_NO_FATAL_FAILURE(RefuseDuringTheChange());
  root.Initialize();
  ASSERT_NO_FATAL_FAILURE(EndTheChange(entering));
  EXPECT_EQ(shell.requested, SceneName::None);
}

TEST_F(RequestGateTest, TheMaintenanceWindowStaysWhileItsPageIsOpened) {
  SendRefused(ActionTypeMask::MAINTE_WEB);
  shell.Press(1);
  shell.Press(1);
  EXPECT_TRUE(shell.window);
  EXPECT_THAT(World::System<platform::LocalDesktop>().openedUrls, testing::SizeIs(2));
}

TEST_F(RequestGateTest, YesSendsAgainAfterEitherKindOfFailure) {
  server.Script<PlayVideoCmd>({.status = 500});
  server.Refuse<PlayVideoCmd>(ActionTypeMask::RETRY);
  server.Answer<PlayVideoCmd>();
  Send();
  EXPECT_EQ(shell.window.value().message, "網路連線異常\n請檢查連線狀況\n要重試嗎？\n\nCODE:60003");
  // The tutorial lifts its switch only for the moment in which it sends.
  root.DisableServerRequestByTutorial = true;
  for (int retry = 0; retry < 2; ++retry) {
    shell.Press(1);
    Settle();
  }
  EXPECT_TRUE(outcome.Result());
  EXPECT_EQ(answers, 1);
  const auto sent = server.Requests<PlayVideoCmd>();
  ASSERT_EQ(sent.size(), 3);
  EXPECT_EQ(sent[2]._tm_, sent[0]._tm_);
}

// The server takes a number that comes behind one it has answered for a request played again, so a command refused
// for a retry goes out again before any queued after it, as a paused one does.
TEST_F(RequestGateTest, WhatWasQueuedBehindARefusedCommandWaitsForItsRetry) {
  server.Refuse<OptionGetCmd>(ActionTypeMask::RETRY);
  server.Answer<OptionGetCmd>();
  server.Answer<PlayVideoCmd>();
  DataManager::ServerRequest(OptionGetCmd::Create());
  Send();
  ASSERT_TRUE(shell.window);
  RunFrames(30);
  EXPECT_THAT(server.Endpoints(), testing::ElementsAre("OptionGet.do"));

  shell.Press(1);
  Settle();
  EXPECT_TRUE(outcome.Result());
  EXPECT_THAT(server.Endpoints(), testing::ElementsAre("OptionGet.do", "OptionGet.do", "PlayVideo.do"));
  const auto retried = server.Requests<OptionGetCmd>();
  ASSERT_EQ(retried.size(), 2);
  EXPECT_EQ(retried[1]._tm_, retried[0]._tm_);
  EXPECT_GT(server.Requests<PlayVideoCmd>().at(0)._tm_, retried[1]._tm_);
}

TEST_F(RequestGateTest, NoEndsThePausedCommandAndRestarts) {
  server.Script<PlayVideoCmd>({.status = 500});
  Send();
  shell.Press(0);
  EXPECT_EQ(shell.requested, SceneName::SceneDataInitialize);
  ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
  EXPECT_EQ(answers, 0);
}

// On the home: the command queued behind the refused one goes out once no has ended that one, its own window's button
// enters the home anew, and a later yes leaves the ended command ended.
TEST_F(RequestGateTest, ACommandEndedByNoIsNotSentByALaterYes) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneHome));
  server.Refuse<OptionGetCmd>(ActionTypeMask::RETRY);
  server.Refuse<PlayVideoCmd>(ActionTypeMask::REFRESH);
  DataManager::ServerRequest(OptionGetCmd::Create());
  Send();
  ASSERT_TRUE(shell.window);
  shell.Press(0);
  ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
  EXPECT_THAT(server.Endpoints(), testing::ElementsAre("OptionGet.do", "PlayVideo.do"));
  shell.Press(0);
  EXPECT_EQ(shell.requested, SceneName::SceneHome);
  ASSERT_TRUE(EnteredAnew(SceneName::SceneHome));
  EXPECT_THAT(server.Endpoints(), testing::ElementsAre("OptionGet.do", "PlayVideo.do")) << "the entry sends nothing";

  SendRefused(ActionTypeMask::RETRY);
  server.Answer<PlayVideoCmd>();
  shell.Press(1);
  Settle();
  EXPECT_EQ(server.Requests<OptionGetCmd>().size(), 1);
}

TEST_F(RequestGateTest, TheTutorialKeepsRequestsBackOnlyUntilARestart) {
  root.DisableServerRequestByTutorial = true;
  Send();
  EXPECT_TRUE(server.All().empty());

  root.Initialize();
  server.Answer<PlayVideoCmd>();
  Send();
  EXPECT_EQ(answers, 1);
}

TEST_F(RequestGateTest, AnAnswerToAReplacedManagerChangesNothing) {
  server.Answer<OptionGetCmd>();
  DataManager::DmUserInfo().RequestGetUserOption();
  outcome = RequestsAnswered();
  StepsRoutines::Step(outcome);
  root.Initialize();
  Settle();
  EXPECT_FALSE(outcome.Result());
  EXPECT_FALSE(DataManager::DmUserInfo().optionData);
}

}  // namespace
