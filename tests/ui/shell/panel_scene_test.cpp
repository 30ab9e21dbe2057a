/*
 * Takes a panel scene through entry, back button, leave and destruction by way of the real scene
 * manager. A probe stands in as the panel's controller and counts its calls, while the probe scene
 * opens the base's members to the tests and hands its overrides on to functions that a test
 * supplies. The fixture registers that scene as the options screen. Scene changes take several
 * frames, so a test waits for the change to end before it checks the outcome, unless the change
 * being held up is the point.
 */
#include "ui/shell/panel_scene.h"

#include <gmock/gmock.h>

#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/scene/engine_path.h"
#include "net/protocol/gacha.h"
#include "tests/support/ui/shell_test.h"

namespace {

using enum SceneName;

struct Probe final : Component {
  void Init() { ++inits; }
  void OnClickReturnButton() { ++backs; }

  int inits = 0;
  int backs = 0;
};

class ProbeScene final : public PanelSceneOf<Probe> {
 public:
  using PanelScene::Conclude;
  using PanelScene::DisableMenu;
  using PanelScene::IsMenuEnabled;
  using PanelScene::Own;
  using PanelScene::Panel;
  using PanelScene::Prepare;
  using PanelScene::RequestScene;
  using PanelScene::Run;
  using PanelScene::ShowPanel;
  using PanelSceneOf::PanelSceneOf;

  Probe& probe() const { return controller(); }

  // Runs inside the entry, so it has to be set before the scene is entered; Open() does so while
  // it makes the scene.
  std::function<void(ProbeScene&)> onEnter;
  std::function<void(ProbeScene&)> onLeave;
  // For PanelBack::kScene.
  std::function<void(ProbeScene&)> onBack;
  int leaves = 0;

 private:
  void OnEnter(const Shared<SceneArgs>& /*args*/) override {
    if (onEnter) onEnter(*this);
  }
  // Without a function of the test's own, the base goes the way that the setting names.
  void OnClickReturnButton() override { onBack ? onBack(*this) : PanelSceneOf::OnClickReturnButton(); }
  void OnLeave() override {
    ++leaves;
    if (onLeave) onLeave(*this);
  }
};

// A routine that waits for ever, and notes when it is dropped.
Routine Forever(Shared<int> dropped) {
  // The guard lives in the routine's frame. The wait never ends by itself, so the count goes up
  // when the frame is destroyed. A routine has to have started for its guard to exist.
  const ScopeGuard note([dropped] { ++*dropped; });
  co_await Until([] { return false; });
}

class PanelSceneTest : public ShellTest {
 protected:
  PanelSceneTest() {
    // The bar asks for the gachas when it is set up.
    BuildTables();
    server.AlwaysAnswer<GachaCmd>();
    for (const SceneName scene : {SceneHome, SceneShop}) SceneTable::Current().Add<BaseScene>(scene);
  }

  // Registers a probe as the options screen, and enters it.
  ProbeScene& Open(PanelSceneSetting setting, std::function<void(ProbeScene&)> onBack = nullptr,
                   std::function<void(ProbeScene&)> onEnter = nullptr) {
    setting.scene = SceneOption;
    // The manager calls this whenever it needs a new scene, so after the kept one has been
    // destroyed a fresh probe is made and `made_` follows it. The pointer owns nothing: a
    // reference from Open() is good for as long as the manager keeps the scene.
    SceneTable::Current().Add(SceneOption, Unowned([this, setting, onBack, onEnter] {
                                auto scene = MakeShared<ProbeScene>(setting);
                                scene->onBack = onBack;
                                scene->onEnter = onEnter;
                                made_ = scene.Get();
                                return Shared<BaseScene>(scene);
                              }));
    SceneManager::Instance()->SetNextScene(SceneOption);
    // Enough to make the scene and begin its entry, but the change may still be under way. It is
    // not waited for here, since an entry held by a preparation would not end.
    RunFrames(5);
    return *made_;
  }
  void Go(SceneName scene) {
    SceneManager::Instance()->SetNextScene(scene);
    ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  }
  void Back() {
    // The bar's title slides in when a screen sets it up.
    RunFrames(15);
    Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
    ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  }
  static SceneName Current() { return SceneManager::Instance()->CurrentSceneName(); }

 private:
  ProbeScene* made_ = nullptr;
};

TEST_F(PanelSceneTest, MakesOnePanelBelowTheBarAndBuildsItsControllerOnce) {
  ProbeScene& scene = Open({.title = "選項"});
  ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  EXPECT_EQ(scene.Panel().Name(), "SceneOption");
  EXPECT_TRUE(scene.Panel().IsActiveInHierarchy());
  EXPECT_EQ(scene.Panel().RawParent(), &SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::FRONT));
  EXPECT_EQ(TextAt(CanvasManager::HdlCmnMenu().GetNode(), "TitleBase/Txt_Title"), "選項");

  // Leaving hides the panel and keeps the scene, so the next visit finds the same panel and its
  // controller is not built a second time.
  Go(SceneShop);
  EXPECT_FALSE(scene.Panel().IsActiveInHierarchy());
  EXPECT_EQ(scene.leaves, 1);
  Go(SceneOption);
  EXPECT_TRUE(scene.Panel().IsActiveInHierarchy());
  EXPECT_EQ(scene.probe().inits, 1);
}

TEST_F(PanelSceneTest, TheBackButtonGoesTheWayThatTheSettingNames) {
  // The controller's count tells the ways apart: it is 1 where the controller takes the press and
  // the screen stays, and 0 where the scene or the home does.
  struct Case {
    PanelBack back;
    std::function<void(ProbeScene&)> onBack;
    SceneName after;
    int controllerBacks;
  };
  // The bar's own move comes last: without app/'s wiring nothing tells the bar that its move has ended.
  const Case cases[] = {
      {PanelBack::kController, nullptr, SceneOption, 1},
      {PanelBack::kScene, [](ProbeScene& scene) { scene.RequestScene({SceneShop}); }, SceneShop, 0},
      {PanelBack::kHome, nullptr, SceneHome, 0},
  };
  for (const Case& each : cases) {
    Go(SceneHome);
    // A kept scene would be entered again as it is.
    SceneManager::Instance()->DestroyAliveScene();
    ProbeScene& scene = Open({.back = each.back}, each.onBack);
    ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
    Back();
    EXPECT_EQ(Current(), each.after) << ToInt(each.back);
    EXPECT_EQ(scene.probe().backs, each.controllerBacks) << ToInt(each.back);
    Go(SceneOption);
    // Whichever way the press went, the options screen has its menu enabled when it is current
    // again.
    EXPECT_TRUE(scene.IsMenuEnabled()) << ToInt(each.back);
  }
}

// Shows the panel at a moment that the test picks by setting `ready`.
Routine ShowWhen(ProbeScene* scene, Pending<> ready) {
  co_await ready.Get();
  scene->ShowPanel();
}

TEST_F(PanelSceneTest, APreparationHoldsTheEntryAndShowsThePanelWhenItEnds) {
  const Pending<> ready;
  // With showAtEntry off, nothing but the routine shows the panel, so its being visible proves
  // that the routine ran to its end.
  ProbeScene& scene =
      Open({.showAtEntry = false}, nullptr, [ready](ProbeScene& self) { self.Prepare(ShowWhen(&self, ready)); });
  RunFrames(30);
  EXPECT_TRUE(SceneManager::Instance()->IsSceneChange());
  EXPECT_FALSE(scene.Panel().IsActiveInHierarchy());
  ready.Set({});
  ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  EXPECT_TRUE(scene.Panel().IsActiveInHierarchy());
}

TEST_F(PanelSceneTest, OneSequenceRunsAtATimeAndNoneOutlivesTheVisit) {
  ProbeScene& scene = Open({});
  ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  const auto first = MakeShared<int>(0);
  const auto second = MakeShared<int>(0);
  scene.Run(Forever(first));
  RunFrames(3);
  EXPECT_EQ(*first, 0);
  // Starting a second sequence drops the first at once, without a frame in between. The frames run
  // before this let the first one start, so its guard can count.
  scene.Run(Forever(second));
  EXPECT_EQ(*first, 1);
  RunFrames(3);
  EXPECT_EQ(*second, 0);
  Go(SceneShop);
  EXPECT_EQ(*second, 1);
}

Routine AwaitSet(Pending<> saved) { co_await saved.Get(); }

TEST_F(PanelSceneTest, AConclusionHoldsTheExitUntilItEndsAndTheNextVisitGoesWithout) {
  const Pending<> saved;
  ProbeScene& scene = Open({});
  ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  // Only the first leave waits.
  scene.onLeave = [saved, leave = 0](ProbeScene& self) mutable {
    // Called from within the leave, this makes the scene change wait for the routine. The counter
    // is kept in the function itself, so later leaves conclude nothing.
    if (leave++ == 0) self.Conclude(AwaitSet(saved));
  };
  SceneManager::Instance()->SetNextScene(SceneShop);
  RunFrames(30);
  EXPECT_TRUE(SceneManager::Instance()->IsSceneChange());
  // Until the conclusion ends, the options screen is still the current scene.
  EXPECT_EQ(Current(), SceneOption);
  saved.Set({});
  ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  EXPECT_EQ(Current(), SceneShop);
  // Left without one, the screen goes at once.
  Go(SceneOption);
  Go(SceneShop);
  EXPECT_EQ(Current(), SceneShop);
}

TEST_F(PanelSceneTest, WhatTheScreenKeepsOutsideItsPanelGoesWithIt) {
  ProbeScene& scene = Open({});
  ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  // The window hangs under the system's canvas and not under the panel, so destroying the panel
  // would not take it along. Own() ties it to the scene.
  const Ref<Node> window = Node::Create("Window", CanvasManager::SystemMiddleArea());
  scene.Own(*window);
  // Taken beforehand, because `scene` must not be used once the scene has been destroyed. Both
  // references turn false when their nodes are gone.
  const Ref<Node> panel = scene.Panel();
  Go(SceneShop);
  // Leaving merely hides a kept scene; this is what destroys it. A frame is run before the nodes
  // are checked.
  SceneManager::Instance()->DestroyAliveScene();
  RunFrames();
  EXPECT_FALSE(window);
  EXPECT_FALSE(panel);
}

}  // namespace
