/*
 * Checks how a ScenePartList passes a scene's hooks on to its parts, and how it steps and ends the
 * routines that the parts own. The parts are doubles that append their hooks to one shared string,
 * so a test reads the order across parts directly from the text. Waits and updates can stop at a
 * part, a creation can be held by a preparing routine, and destroying the list ends what still
 * runs.
 */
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

  // The first wait of the scene's creation begins a load of `loadFrames` steps, when there are any.
  int loadFrames = 0;
  bool OnCreateSceneWait() override {
    Note("createWait");
    // `made_` lets the preparation begin in the first call alone; later polls of the same wait
    // must not start the load again.
    if (!std::exchange(made_, true) && loadFrames > 0) PrepareCreation(Loading(loadFrames));
    // Independent of the load: the list has to combine this answer with the end of the
    // preparation.
    return ready;
  }
  bool OnEnableSceneWait() override { return Note("enableWait"), ready; }
  void OnStartSceneFadeWait() override { Note("fadeWait"); }
  void OnStartControl() override { Note("control"); }
  bool Update() override { return Note("update"), goesOn; }
  void OnDisableScene() override { Note("disable"); }

 private:
  void Note(std::string_view hook) const { trace_ += name_ + "." + std::string(hook) + " "; }
  Routine Loading(int frames) {
    // Runs when the load finishes and also when it is destroyed halfway, so "loaded" means ended,
    // not completed.
    const ScopeGuard ended([this] { Note("loaded"); });
    // Suspends one time fewer than there are steps: with 3 frames, two steps here and the third
    // after the loop. With 1 the loop is skipped and the load ends in the call that began it.
    for (int frame = 1; frame < frames; ++frame) {
      Note("load");
      co_await NextFrame();
    }
    Note("load");
  }
  Routine Steps() {
    const ScopeGuard ended([this] { Note("ended"); });
    for (;; co_await NextFrame()) Note("step");
  }

  std::string name_;
  std::string& trace_;
  bool made_ = false;
};

class ScenePartWalk : public testing::Test {
 protected:
  // Empties the trace, so a check sees just the hooks since the previous one.
  std::string Taken() { return std::exchange(trace, ""); }

  // Declared before the parts, which keep a reference to it. The list comes last and is thus
  // destroyed first, while the parts can still note the end of their routines.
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
  // The second part gets no update at all once the first has returned false.
  EXPECT_EQ(Taken(), "a.update ");
}

TEST_F(ScenePartWalk, AWaitStopsAtTheFirstPartThatIsNotReady) {
  first.ready = false;
  EXPECT_FALSE(walk.OnEnableSceneWait());
  EXPECT_EQ(Taken(), "a.enableWait ");
  first.ready = true;
  EXPECT_TRUE(walk.OnEnableSceneWait());
  // A wait starts from the front each time, so the first part is asked again although nothing has
  // changed for it since.
  EXPECT_EQ(Taken(), "a.enableWait b.enableWait ");
}

TEST_F(ScenePartWalk, ACreationsPreparationStepsInTheWaitThatBeganItAndHoldsThePartUntilItEnds) {
  first.loadFrames = 3;
  EXPECT_FALSE(walk.OnCreateSceneWait());
  EXPECT_EQ(Taken(), "a.createWait a.load ") << "its first step comes in the call that began it";
  EXPECT_FALSE(walk.OnCreateSceneWait());
  EXPECT_EQ(Taken(), "a.createWait a.load ");
  EXPECT_TRUE(walk.OnCreateSceneWait());
  EXPECT_EQ(Taken(), "a.createWait a.load a.loaded b.createWait ") << "made in the step in which it ends";
  // Made parts are still asked in later polls, but the load is not repeated.
  EXPECT_TRUE(walk.OnCreateSceneWait());
  EXPECT_EQ(Taken(), "a.createWait b.createWait ");
}

TEST_F(ScenePartWalk, APartIsMadeOnlyWhenItsOwnWaitSaysSoToo) {
  first.loadFrames = 1;
  first.ready = false;
  EXPECT_FALSE(walk.OnCreateSceneWait());
  EXPECT_EQ(Taken(), "a.createWait a.load a.loaded ") << "the load has ended, the part's own wait has not";
  first.ready = true;
  EXPECT_TRUE(walk.OnCreateSceneWait());
  EXPECT_EQ(Taken(), "a.createWait b.createWait ");
}

TEST_F(ScenePartWalk, ACreationThatRunsEndsWithTheWalk) {
  auto part = std::make_unique<Noting>("c", trace);
  part->loadFrames = 5;
  {
    const ScenePartList visit{part.get()};
    EXPECT_FALSE(visit.OnCreateSceneWait());
    EXPECT_EQ(Taken(), "c.createWait c.load ");
  }
  // One of five steps has run; the entry comes from the guard as the list goes out of scope.
  EXPECT_EQ(Taken(), "c.loaded ") << "ended while the part could still note it";
}

TEST_F(ScenePartWalk, APartsRoutinesStepBeforeItsFrameAndEndWithItsDisable) {
  // Starting the routine notes nothing yet: its first step waits for the list to reach the part in
  // a frame.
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
  // The routine ends before its part's own disable hook, so that hook finds no routine running.
  EXPECT_EQ(Taken(), "a.disable b.ended b.disable ");
  first.goesOn = true;
  walk.Update();
  // The routine does not come back with the next update; the part would have to start a new one.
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
  // The routine had already ended with the list, so destroying the part ends nothing a second
  // time.
  EXPECT_EQ(Taken(), "");
}

}  // namespace
