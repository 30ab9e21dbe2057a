#include "core/scene/scene_part.h"

#include <gmock/gmock.h>

#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"

namespace {

// Notes its hooks as "name.hook"; `ready` answers the waits and `goesOn` the update.
class Noting final : public ScenePart {
 public:
  Noting(std::string name, std::string& trace) : name_(std::move(name)), trace_(trace) {}

  bool ready = true;
  bool goesOn = true;

  void Begin() { StartRoutine(Steps()); }

  bool OnEnableSceneWait() override { return Note("enableWait"), ready; }
  void OnStartSceneFadeWait() override { Note("fadeWait"); }
  void OnStartControl() override { Note("control"); }
  bool Update() override { return Note("update"), goesOn; }
  void OnDisableScene() override { Note("disable"); }

 private:
  void Note(std::string_view hook) const { trace_ += name_ + "." + std::string(hook) + " "; }
  Routine Steps() {
    const ScopeGuard ended([this] { Note("ended"); });
    for (;; co_await NextFrame()) Note("step");
  }

  std::string name_;
  std::string& trace_;
};

class ScenePartWalk : public testing::Test {
 protected:
  std::string Taken() { return std::exchange(trace, ""); }

  std::string trace;
  Noting first{"a", trace};
  Noting second{"b", trace};
  ScenePartList walk{&first, &second};
};

TEST_F(ScenePartWalk, HooksGoInTheListsOrderAndAnUpdateMayEndTheFrame) {
  walk.OnStartControl();
  EXPECT_EQ(Taken(), "a.control b.control ");
  EXPECT_TRUE(walk.Update());
  EXPECT_EQ(Taken(), "a.update b.update ");
  first.goesOn = false;
  EXPECT_FALSE(walk.Update());
  EXPECT_EQ(Taken(), "a.update ");
}

TEST_F(ScenePartWalk, AWaitStopsAtTheFirstPartThatIsNotReady) {
  first.ready = false;
  EXPECT_FALSE(walk.OnEnableSceneWait());
  EXPECT_EQ(Taken(), "a.enableWait ");
  first.ready = true;
  EXPECT_TRUE(walk.OnEnableSceneWait());
  EXPECT_EQ(Taken(), "a.enableWait b.enableWait ");
}

TEST_F(ScenePartWalk, APartsRoutinesStepBeforeItsFrameAndEndWithItsDisable) {
  second.Begin();
  walk.OnStartControl();
  EXPECT_EQ(Taken(), "a.control b.control ") << "control steps no routine";
  walk.OnStartSceneFadeWait();
  EXPECT_EQ(Taken(), "a.fadeWait b.step b.fadeWait ");
  walk.Update();
  EXPECT_EQ(Taken(), "a.update b.step b.update ");
  first.goesOn = false;
  walk.Update();
  EXPECT_EQ(Taken(), "a.update ") << "a frame that ends early rests the later parts' routines";
  walk.OnDisableScene();
  EXPECT_EQ(Taken(), "a.disable b.ended b.disable ");
  first.goesOn = true;
  walk.Update();
  EXPECT_EQ(Taken(), "a.update b.update ");
}

TEST_F(ScenePartWalk, APartsRoutinesEndWithTheWalkWhileThePartIsWhole) {
  auto part = std::make_unique<Noting>("c", trace);
  part->Begin();
  {
    const ScenePartList visit{part.get()};
    visit.Update();
    EXPECT_EQ(Taken(), "c.step c.update ");
  }
  EXPECT_EQ(Taken(), "c.ended ") << "the guard ran while the part could still note it";
  part.reset();
  EXPECT_EQ(Taken(), "");
}

}  // namespace
