/*
 * Checks when a world calls the hooks and steps the routines of its components, and what hiding,
 * disabling, dooming or destroying them changes. Probes append to one shared string, and a test
 * may have a probe act from inside a hook. Taken returns the string and empties it, so each
 * expectation covers just what happened since the one before. Destroy dooms a node or component
 * that goes later in the frame, while DestroyNow removes a node at once.
 */
#include <gmock/gmock.h>

#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/scene/engine_path.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/problems.h"

namespace {

std::string trace;

// Notes each hook as "node.hook", and runs the test's action in the one that it names.
class Probe : public Component {
 public:
  // Replaces an earlier action for the same hook; an empty callback takes it away.
  void On(std::string hook, Callback<> action) { actions_[std::move(hook)] = std::move(action); }

  Routine Ticking() {
    // The guard lives in the routine's frame, so "released" marks the moment when that frame is
    // freed. It uses the probe, which must still exist then.
    const ScopeGuard guard([this] { Note("released"); });
    // Notes before it first waits, so starting the routine already leaves one "routine" in the
    // trace.
    for (;; co_await NextFrame()) Note("routine");
  }

  template <class Wait>
  Routine After(Wait wait, std::string note) {
    co_await wait;
    Note(note);
  }

 private:
  // The text is written before the action runs, and nothing follows the action, because it may
  // destroy this very probe. A hook without an action calls an empty callback, which has to do
  // nothing.
  void Note(const std::string& hook) {
    trace += fmt::format("{}.{} ", GetNode().Name(), hook);
    actions_[hook]();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void Update() override { Note("update"); }
  void Animate() override { Note("animate"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

  std::map<std::string, Callback<>> actions_;
};

// Notes its name in each Update.
class Named : public Component {
 public:
  std::string name;

 private:
  void Update() override { trace += name + " "; }
};

class LifeCycle : public WorldTest {
 protected:
  LifeCycle() { trace.clear(); }
  static std::string Taken() { return std::exchange(trace, ""); }

  // The node is hidden before the probe is added, so the probe has not been created yet when this
  // returns.
  static Probe& Hidden(const char* name, Ref<Node> parent = nullptr) {
    Node& node = Node::Create(name, parent);
    node.SetActive(false);
    return node.Add<Probe>();
  }
  // Runs a whole frame for the world and clears the trace, so create, enable and start are over
  // and left out. Text of other probes goes as well, so start every probe before the steps to be
  // checked.
  Probe& Started(const char* name, Ref<Node> parent = nullptr) {
    Probe& probe = Node::Create(name, parent).Add<Probe>();
    RunFrames();
    trace.clear();
    return probe;
  }
};

TEST_F(LifeCycle, HooksRunInTheOrderOfAFrame) {
  for (const auto& [phase, name] : {std::pair(FramePhase::kInput, "input "), std::pair(FramePhase::kLayout, "layout "),
                                    std::pair(FramePhase::kDraw, "draw ")}) {
    world.On(phase).Add(Unowned([name] { trace += name; }));
  }
  Probe& probe = Node::Create("a").Add<Probe>();
  probe.StartRoutine(probe.Ticking());
  probe.StartRoutine(probe.After(EndOfFrame(), "end"));
  // Creation, enabling and a routine's first step happen within the calls themselves; OnStart
  // waits for the next frame.
  EXPECT_EQ(Taken(), "a.create a.enable a.routine ");
  RunFrames();
  // Routines step between Update and Animate, and one that waits for the end of the frame goes on
  // after the drawing.
  EXPECT_EQ(Taken(), "input a.start a.update a.routine a.animate a.late layout draw a.end ");
  world.SetPaused(true);
  world.Quit();
  probe.GetNode().DestroyNow();
  EXPECT_EQ(Taken(), "a.pause a.quit a.disable a.released a.destroy ");
}

TEST_F(LifeCycle, CreationWaitsForTheFirstActivationAndAnUncreatedComponentIsNotDestroyed) {
  Probe& never = Hidden("never");
  Probe& later = Hidden("later");
  later.SetEnabled(false);
  // A routine is refused while the node is hidden: the handle is empty, and not even the first
  // step is noted.
  EXPECT_FALSE(later.StartRoutine(later.Ticking()));
  later.GetNode().SetActive(true);
  never.GetNode().DestroyNow();
  RunFrames();
  // Activation creates the disabled component but neither enables nor starts it. The other was
  // never created, so its destruction calls no hook.
  EXPECT_EQ(Taken(), "later.create ");
}

TEST_F(LifeCycle, AComponentMayHideItselfOnCreation) {
  Probe& probe = Hidden("a");
  probe.On("create", {&probe, [&] { probe.GetNode().SetActive(false); }});
  probe.GetNode().SetActive(true);
  RunFrames();
  // Hidden from within its creation, the component is never enabled, so no disable follows either.
  EXPECT_EQ(Taken(), "a.create ");
}

TEST_F(LifeCycle, HidingStopsRoutinesButDisablingDoesNot) {
  Probe& probe = Started("a", Node::Create("root"));
  const RoutineHandle handle = probe.StartRoutine(probe.Ticking());
  probe.SetEnabled(false);
  RunFrames();
  EXPECT_EQ(Taken(), "a.routine a.disable a.routine ");
  probe.GetNode().Root().SetActive(false);
  EXPECT_FALSE(handle);
  probe.GetNode().Root().SetActive(true);
  RunFrames();
  // Showing the root again does not bring the routine back, and the component, still disabled,
  // gets no enable.
  EXPECT_EQ(Taken(), "a.released ");
}

TEST_F(LifeCycle, ARoutineStartedInAnUpdateIsNotSteppedAgainInThatFrame) {
  Probe& probe = Started("a");
  RoutineHandle handle;
  probe.On("update", {&probe, [&] { handle = probe.StartRoutine(probe.Ticking()); }});
  RunFrames();
  handle.Stop();
  // The one "routine" is the first step, taken inside the Update; the stepping of routines later
  // in that frame passes it over.
  EXPECT_EQ(Taken(), "a.update a.routine a.animate a.late a.released ");
  // A wait of no frames is over at once, so the routine ends inside the call and the handle comes
  // back empty.
  EXPECT_FALSE(probe.StartRoutine(probe.After(Frames(0), "at once")));
}

TEST_F(LifeCycle, ARoutineStartedInASlotStopsTheOneThatItNamedFirst) {
  Probe& probe = Started("a");
  RoutineHandle slot;
  probe.StartRoutine(slot, probe.Ticking());
  probe.StartRoutine(slot, probe.After(Frames(1), "second"));
  EXPECT_TRUE(slot);
  RunFrames();
  // The first routine is released as the second takes the slot, before any frame. The second ends
  // in the frame, which also empties the slot.
  EXPECT_EQ(Taken(), "a.routine a.released a.update a.second a.animate a.late ");
  EXPECT_FALSE(slot);
}

TEST_F(LifeCycle, WaitsFollowScaledOrRealTime) {
  Probe& probe = Started("a");
  probe.SetEnabled(false);
  RoutineHost host;
  FrameTime::SetScale(2);
  const RoutineHandle scaled = host.Start(probe.After(Seconds(1), "scaled"));
  const RoutineHandle real = host.Start(probe.After(RealSeconds(1), "real"));
  // A frame lasts 1/30 of a second. At scale 2, 14 frames make 28/30 and the 15th reaches the full
  // second.
  RunFrames(14);
  EXPECT_TRUE(scaled);
  RunFrames(1);
  EXPECT_FALSE(scaled);
  FrameTime::SetScale(0);
  // The real wait has 15 frames behind it from before, so 14 more make 29/30 and the next one ends
  // it, although scaled time stands still.
  RunFrames(14);
  EXPECT_TRUE(real);
  RunFrames(1);
  EXPECT_FALSE(real);
  EXPECT_EQ(FrameTime::Delta(), 0);
}

// The awaited value is true if the condition came first and false at the limit. Both pointers are
// used after the wait, so what they point to must outlive the routine.
Routine Limited(float seconds, const bool* over, std::string* verdict) {
  *verdict = co_await WithTimeLimit(seconds, Until([over] { return *over; })) ? "finished" : "timed out";
}

TEST_F(LifeCycle, AWaitWithATimeLimitEndsWithItsWaitOrAtTheLimitInScaledTime) {
  RoutineHost host;
  bool over = false;
  std::string verdict;
  const RoutineHandle early = host.Start(Limited(1, &over, &verdict));
  RunFrames(10);
  over = true;
  RunFrames(1);
  EXPECT_FALSE(early);
  EXPECT_EQ(verdict, "finished");

  over = false;
  FrameTime::SetScale(2);
  RunFrames(1);
  const RoutineHandle late = host.Start(Limited(1, &over, &verdict));
  // The limit counts scaled time: 14 frames at scale 2 fall just short of one second, and the 15th
  // reaches it.
  RunFrames(14);
  EXPECT_TRUE(late);
  RunFrames(1);
  EXPECT_FALSE(late);
  EXPECT_EQ(verdict, "timed out");

  over = true;
  // With a limit of zero, a condition that already holds still wins, and the verdict is there
  // without a frame.
  host.Start(Limited(0, &over, &verdict));
  EXPECT_EQ(verdict, "finished");
}

TEST_F(LifeCycle, DoomedNodesAreSkippedAndGoBeforeTheDrawing) {
  Node& root = Node::Create("root");
  const Ref<Probe> probe = Started("a", root);
  probe->GetNode().Destroy();
  // The doomed node still exists, so the reference holds, but searches from its parent no longer
  // find it.
  EXPECT_TRUE(probe);
  EXPECT_FALSE(root.Find("a"_path));
  EXPECT_FALSE(root.GetInChildren<Probe>());
  world.On(FramePhase::kDraw).Add(Unowned([probe] { EXPECT_FALSE(probe); }));
  RunFrames();
  EXPECT_EQ(root.ChildCount(), 0);
}

// A scene frees its parts as it destroys their nodes, so a doomed component that ran on in the frame would read freed
// memory.
TEST_F(LifeCycle, ARoutineBeforeTheUpdateRunsRightBeforeItAndRestsWhileTheComponentDoesNot) {
  Probe& probe = Started("a", Node::Create("root"));
  RoutineHandle slot;
  probe.StartBeforeUpdate(slot, probe.Ticking());
  EXPECT_EQ(Taken(), "a.routine ");
  RunFrames();
  EXPECT_EQ(Taken(), "a.routine a.update a.animate a.late ");

  // Set, it waits for the next Update; hidden or disabled, it rests and is not released.
  probe.SetBeforeUpdate(slot, probe.Ticking());
  EXPECT_EQ(Taken(), "a.released ");
  probe.GetNode().Root().SetActive(false);
  RunFrames();
  probe.GetNode().Root().SetActive(true);
  probe.SetEnabled(false);
  RunFrames();
  probe.SetEnabled(true);
  EXPECT_TRUE(slot);
  EXPECT_EQ(Taken(), "a.disable a.enable a.disable a.enable ");
  RunFrames();
  EXPECT_EQ(Taken(), "a.routine a.update a.animate a.late ");

  // A step that hides the component still has the frame's Update follow it; destroyed, the routine is released.
  probe.On("routine", {&probe, [&] { probe.GetNode().SetActive(false); }});
  RunFrames();
  EXPECT_EQ(Taken(), "a.routine a.disable a.update ");
  // Without this the next step would hide the node again.
  probe.On("routine", {});
  probe.GetNode().SetActive(true);
  probe.GetNode().DestroyNow();
  EXPECT_FALSE(slot);
  EXPECT_EQ(Taken(), "a.enable a.disable a.released a.destroy ");

  // A component that is doomed starts none.
  Probe& doomed = Started("b");
  doomed.Destroy();
  RoutineHandle none;
  doomed.StartBeforeUpdate(none, doomed.Ticking());
  doomed.SetBeforeUpdate(none, doomed.Ticking());
  EXPECT_FALSE(none);
  RunFrames();
  EXPECT_EQ(Taken(), "b.disable b.destroy ");
}

// An owner may share its frame out among components of its node that follow one another: they update in the order in
// which they were added, before the node's children, also when some were added while it was hidden, and after it has
// been hidden and shown again.
TEST_F(LifeCycle, TheComponentsOfANodeUpdateInTheOrderInWhichTheyWereAdded) {
  Node& room = Node::Create("room");
  room.Add<Named>().name = "first";
  Node::Create("child", room).Add<Named>().name = "child";
  Node::Create("other").Add<Named>().name = "other";
  room.SetActive(false);
  room.Add<Named>().name = "second";
  room.Add<Named>().name = "third";
  room.SetActive(true);
  RunFrames();
  // Hiding and showing the room moved it behind the other node, and its three components now run
  // together ahead of the child's.
  EXPECT_EQ(Taken(), "other first second third child ");
  room.Add<Named>().name = "fourth";
  RunFrames();
  EXPECT_EQ(Taken(), "other first second third child fourth ") << "one added while it is shown comes last";
  room.SetActive(false);
  room.SetActive(true);
  RunFrames();
  // Hiding and showing again brings the fourth in line with its siblings, ahead of the child.
  EXPECT_EQ(Taken(), "other first second third fourth child ");
}

TEST_F(LifeCycle, ADoomedComponentNeitherTicksNorStepsItsRoutinesAgain) {
  struct Case {
    const char* what;
    bool wholeNode;
  };
  for (const Case& c : {Case{"node", true}, Case{"component", false}}) {
    Node& root = Node::Create("root");
    const Ref<Probe> first = Started("a", root);
    const Ref<Probe> second = Started("b", root);
    second->StartRoutine(second->Ticking());
    trace.clear();
    // The first probe updates before the second, so the second is doomed in the middle of a frame
    // in which its own hooks are still due.
    first->On("update", {first.Get(), [&] {
                           if (c.wholeNode) {
                             second->GetNode().Destroy();
                           } else {
                             second->Destroy();
                           }
                           EXPECT_FALSE(second->StartRoutine(second->Ticking())) << c.what;
                         }});
    RunFrames();
    const std::string frame = Taken();
    // The routine is released right at the dooming, whereas disable and destroy come later in the
    // same frame.
    EXPECT_THAT(frame, testing::StartsWith("a.update b.released ")) << c.what;
    for (const char* hook : {"b.update", "b.routine", "b.animate", "b.late"})
      EXPECT_THAT(frame, testing::Not(testing::HasSubstr(hook))) << c.what;
    EXPECT_THAT(frame, testing::HasSubstr("b.disable b.destroy")) << c.what;
    EXPECT_FALSE(second) << c.what;
    root.DestroyNow();
  }
}

TEST_F(LifeCycle, HooksAndRoutinesMayDestroyTheirOwnTreeAtOnce) {
  for (const char* hook : {"update", "routine", "destroy"}) {
    Node& root = Node::Create("root");
    const Ref<Probe> first = Started("a", root);
    const Ref<Probe> second = Started("b", root);
    first->StartRoutine(first->Ticking());
    // Set after the routine's first step, so that the tree falls during a frame and not inside
    // StartRoutine.
    first->On(hook, {first.Get(), [&] { root.DestroyNow(); }});
    // Nothing else would call the destroy hook; from there the action destroys the root while its
    // child is already going.
    if (hook == std::string("destroy")) first->GetNode().Destroy();
    RunFrames(2);
    EXPECT_FALSE(first || second) << hook;
    EXPECT_THAT(Taken(), testing::ContainsRegex("a.destroy .*b.destroy")) << hook;
    EXPECT_TRUE(world.Roots().empty()) << hook;
  }
}

TEST_F(LifeCycle, WhatAHookOrRoutineThrowsIsReportedWithItsPathAndTheFrameGoesOn) {
  Probe& faulty = Started("a", Node::Create("root"));
  Started("b");
  const RoutineHandle handle = faulty.StartRoutine(faulty.Ticking());
  faulty.On("update", [] { Fail("in the update"); });
  // Set once the routine has started, as its first step would otherwise throw before the problems
  // are expected.
  faulty.On("routine", [] { Fail("in the routine"); });
  const ExpectedProblems problems;
  RunFrames();
  // The routine still steps after the Update of the same component has thrown, so both problems
  // come from one frame.
  EXPECT_THAT(problems.texts, testing::ElementsAre(testing::MatchesRegex("root/a .*Probe.*: in the update"),
                                                   testing::MatchesRegex("root/a .*Probe.*: in the routine")));
  // A routine that throws is over, and its handle is empty.
  EXPECT_FALSE(handle);
  EXPECT_THAT(Taken(), testing::HasSubstr("b.late"));
}

}  // namespace
