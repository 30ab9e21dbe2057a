#include "core/scene/parts_scene.h"

#include <gmock/gmock.h>

#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"

namespace {

// Notes its hooks as "name.hook"; `ready` answers the entry's wait.
class Noting final : public ScenePart {
 public:
  Noting(std::string name, std::string& trace) : name_(std::move(name)), trace_(trace) {}
  Noting(const Noting&) = delete;
  Noting& operator=(const Noting&) = delete;
  ~Noting() override { Note("gone"); }

  bool ready = true;
  bool prepares = false;
  bool concludes = false;
  bool* answered = nullptr;

  void Begin() { StartRoutine(Steps()); }

  void OnEnableScene() override {
    Note("enable");
    if (prepares) Prepare(Preparing());
  }
  bool OnEnableSceneWait() override { return Note("enableWait"), ready; }
  void OnStartControl() override { Note("control"); }
  bool Update() override { return Note("update"), true; }
  void LateUpdate() override { Note("late"); }
  void OnDisableScene() override {
    Note("disable");
    if (concludes) Conclude(Concluding());
  }
  bool OnDisableSceneWait() override { return Note("disableWait"), true; }
  void OnStopControl() override { Note("stop"); }
  void OnStopControlFadeWait() override { Note("fadeOut"); }

 private:
  void Note(std::string_view hook) const { trace_ += name_ + "." + std::string(hook) + " "; }
  Routine Steps() {
    const ScopeGuard ended([this] { Note("ended"); });
    for (;; co_await NextFrame()) Note("step");
  }
  Routine Preparing() {
    const ScopeGuard ended([this] { Note("prepared"); });
    Note("preparing");
    co_await Until([this] { return *answered; });
  }
  Routine Concluding() {
    const ScopeGuard ended([this] { Note("concluded"); });
    Note("concluding");
    co_await Until([this] { return *answered; });
  }

  std::string name_;
  std::string& trace_;
};

// Two parts, a and b, in walks written as their letters, which a case may change before the scene is made.
class Scene final : public PartsScene {
 public:
  explicit Scene(std::string& trace) : trace_(trace) {}

  using Parts = std::vector<std::unique_ptr<Noting>>;
  using Walks = std::vector<std::pair<ScenePhase, std::string>>;

  Walks walks{
      {ScenePhase::kVisit, "ab"}, {ScenePhase::kFrame, "ba"}, {ScenePhase::kLate, "b"}, {ScenePhase::kLeave, "a"}};
  Parts* parts = nullptr;

 protected:
  void CreateParts() override {
    parts = &MakeParts<Parts>();
    for (const std::string name : {"a", "b"}) parts->push_back(std::make_unique<Noting>(name, trace_));
    for (const auto& [phase, letters] : walks) {
      PartWalk walk;
      for (const char letter : letters) walk.emplace_back(*parts->at(static_cast<std::size_t>(letter - 'a')));
      AddToWalk(phase, walk);
    }
  }
  void OnEnter(const Shared<SceneArgs>& /*args*/) override { trace_ += "enter "; }
  void OnLeave() override { trace_ += "leave "; }

 private:
  std::string& trace_;
};

class PartsSceneTest : public testing::Test {
 protected:
  std::string Taken() { return std::exchange(trace, ""); }
  Noting& Part(std::size_t index) const { return *scene.parts->at(index); }

  std::string trace;
  Scene scene{trace};
};

TEST_F(PartsSceneTest, EachPhaseWalksItsPartsByTheirPlaces) {
  scene.OnCreateScene();
  scene.OnEnableScene(nullptr);
  EXPECT_EQ(Taken(), "enter a.enable b.enable ");
  scene.OnStartControl();
  EXPECT_EQ(Taken(), "a.control b.control ");
  scene.Update();
  EXPECT_EQ(Taken(), "b.update a.update ");
  scene.LateUpdate();
  EXPECT_EQ(Taken(), "b.late ");
  scene.OnStopControl();
  scene.OnStopControlFadeWait();
  scene.OnStopControlFadeWait();
  scene.OnDisableScene();
  EXPECT_EQ(Taken(), "a.stop b.stop a.fadeOut b.fadeOut a.fadeOut b.fadeOut a.disable leave ");
}

// Parts added to a walk go after those that it has: a scene may add its own after those of the scene it extends.
TEST_F(PartsSceneTest, PartsAddedToAWalkGoAfterThoseThatItHas) {
  scene.walks = {{ScenePhase::kFrame, "b"}, {ScenePhase::kVisit, "b"}, {ScenePhase::kFrame, "a"}};
  scene.OnCreateScene();
  scene.OnEnableScene(nullptr);
  EXPECT_EQ(Taken(), "enter b.enable ");
  scene.Update();
  EXPECT_EQ(Taken(), "b.update a.update ");
}

TEST_F(PartsSceneTest, RefusesWalksThatLeaveTheOrderToChance) {
  const std::vector<Scene::Walks> refused{
      {{ScenePhase::kVisit, "aba"}},                             // a part twice in one walk
      {{ScenePhase::kVisit, "ab"}, {ScenePhase::kLeave, "bb"}},  // in another walk
      {{ScenePhase::kFrame, "ab"}, {ScenePhase::kFrame, "b"}},   // added to a walk that has it
  };
  for (const Scene::Walks& walks : refused) {
    Scene another(trace);
    another.walks = walks;
    EXPECT_THROW(another.OnCreateScene(), Error);
  }
}

TEST_F(PartsSceneTest, TheEntryWaitsOnAPartsPreparationThenOnItsOwnWait) {
  bool answered = false;
  scene.OnCreateScene();
  Part(0).prepares = true;
  Part(0).answered = &answered;
  scene.OnEnableScene(nullptr);
  EXPECT_EQ(Taken(), "enter a.enable b.enable ") << "the preparation begins once every part has entered";
  EXPECT_FALSE(scene.OnEnableSceneWait());
  EXPECT_EQ(Taken(), "a.preparing ");
  EXPECT_FALSE(scene.OnEnableSceneWait());
  EXPECT_EQ(Taken(), "");
  answered = true;
  Part(1).ready = false;
  EXPECT_FALSE(scene.OnEnableSceneWait());
  EXPECT_EQ(Taken(), "a.prepared a.enableWait b.enableWait ");
  Part(1).ready = true;
  EXPECT_TRUE(scene.OnEnableSceneWait());
  EXPECT_EQ(Taken(), "a.enableWait b.enableWait ");
}

TEST_F(PartsSceneTest, TheExitWaitsOnAPartsConclusionWhichOutlivesTheVisitsRoutines) {
  bool answered = false;
  scene.walks = {{ScenePhase::kVisit, "ab"}, {ScenePhase::kFrame, "b"}, {ScenePhase::kLeave, "ab"}};
  scene.OnCreateScene();
  Part(0).concludes = true;
  Part(0).answered = &answered;
  scene.OnEnableScene(nullptr);
  Part(1).Begin();
  scene.Update();
  Taken();
  scene.OnDisableScene();
  EXPECT_EQ(Taken(), "a.disable b.ended b.disable leave ") << "the conclusion begins once every part has left";
  EXPECT_FALSE(scene.OnDisableSceneWait());
  EXPECT_EQ(Taken(), "a.concluding ");
  EXPECT_FALSE(scene.OnDisableSceneWait());
  EXPECT_EQ(Taken(), "") << "no later part is asked while the conclusion runs";
  answered = true;
  EXPECT_TRUE(scene.OnDisableSceneWait());
  EXPECT_EQ(Taken(), "a.concluded a.disableWait b.disableWait ");

  // One still running when the scene goes ends while its part is whole.
  answered = false;
  scene.OnEnableScene(nullptr);
  scene.OnDisableScene();
  scene.OnDisableSceneWait();
  Taken();
  scene.OnDestroyScene();
  EXPECT_THAT(Taken(), testing::StartsWith("a.concluded "));
}

TEST_F(PartsSceneTest, EveryPartsRoutinesEndWhenTheSceneIsLeftOrDestroyed) {
  bool answered = false;
  scene.OnCreateScene();
  Part(0).prepares = true;
  Part(0).answered = &answered;
  scene.OnEnableScene(nullptr);
  scene.OnEnableSceneWait();
  Part(1).Begin();
  scene.Update();
  EXPECT_EQ(Taken(), "enter a.enable b.enable a.preparing b.step b.update a.update ");
  // b takes no part in the leave, and still keeps no routine into the next visit.
  scene.OnDisableScene();
  EXPECT_EQ(Taken(), "a.prepared a.disable b.ended leave ");
  scene.Update();
  EXPECT_EQ(Taken(), "b.update a.update ");

  Part(1).Begin();
  scene.Update();
  EXPECT_EQ(Taken(), "b.step b.update a.update ");
  scene.OnDestroyScene();
  EXPECT_THAT(Taken(), testing::StartsWith("b.ended a.")) << "the guard ran while the part was whole";
}

TEST_F(PartsSceneTest, ASceneThatGoesWithoutItsDestroyHookStillEndsTheRoutinesFirst) {
  auto another = std::make_unique<Scene>(trace);
  another->OnCreateScene();
  another->parts->at(1)->Begin();
  another->Update();
  EXPECT_EQ(Taken(), "b.step b.update a.update ");
  another.reset();
  EXPECT_THAT(Taken(), testing::StartsWith("b.ended a.")) << "the guard ran while the part was whole";
}

}  // namespace
