/*
 * Plays clips on a node in a test world and checks what they write to it, which events they raise
 * and when they let go. A test adds a clip as a named state, starts it with Play or CrossFade, and
 * then either runs frames on the test clock or samples one moment by hand. Most clips are ramps of
 * one second, so an expected value is simply the matching fraction of the way. The easing curves
 * are checked on their own at the end, without a world.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/base/frame_time.h"
#include "engine/base/json.h"
#include "engine/base/waits.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/problems.h"

namespace anim {
namespace {

using testing::ElementsAre;

// A target with one field of each kind that a track can write by name: number, colour, whole
// number and text. The counter is left out of FIELDS, so it is not itself a field to animate.
class Lamp : public Component {
 public:
  void OnFieldsChanged() override { ++changes; }

  float power = 0;
  Color tint = Color::White();
  int frame = 0;
  std::string label;
  FIELDS(power, tint, frame, label);
  int changes = 0;
};
REGISTER_COMPONENT(Lamp);

// Tracks name "Lamp" while the node holds this type, so the component must be found through its
// base class.
class FancyLamp final : public Lamp {};

// One second from `from` to `to`.
Track Ramp(std::string property, std::vector<float> from, std::vector<float> to, std::string path = {}) {
  return {std::move(path), std::move(property), {{0, std::move(from)}, {1, std::move(to)}}};
}

class AnimatorTest : public WorldTest {
 protected:
  // Returns the state itself, so that a test can change its loop, speed or time after adding it.
  ClipState& Add(std::string name, ClipData data) {
    return animator.AddState(std::move(name), MakeShared<Clip>(std::move(data)));
  }
  // Samples at once without running a frame, so no time passes and the values belong to exactly
  // this moment.
  void Show(std::string_view name, float time) {
    animator.Play(name).SetTime(time);
    animator.Sample();
  }
  // Runs whole frames until the scaled time is reached. The tolerance keeps a sum of frame times
  // that falls a hair short from costing one more frame.
  void RunSeconds(float seconds) {
    const double end = FrameTime::Scaled() + seconds - FrameTime::kTolerance;
    while (FrameTime::Scaled() < end) RunFrames();
  }
  float X() const { return node.LocalPosition().x; }

  Node& node = Node::Create("Actor");
  Animator& animator = node.Add<Animator>();
};

// Notes where the node stands at the moment the wait ends. The log and the node are held by
// pointer across the wait, so they must outlive the routine.
Routine Noting(Routine wait, std::string* log, const Node* node) {
  co_await std::move(wait);
  *log += fmt::format("{:.0f} ", node->LocalPosition().x);
}

TEST_F(AnimatorTest, AwaitingAStateResumesAtItsEndOrWhenItIsReplacedOrHidden) {
  Add("Move", {.tracks = {Ramp("position.x", {0}, {10})}});
  Add("Loop", {.loop = true, .tracks = {Ramp("position.x", {0}, {10})}});
  std::string log;
  RoutineHost host;
  host.Start(Noting(animator.PlayToEnd("Move"), &log, &node));
  RunSeconds(0.9F);
  EXPECT_EQ(log, "");
  RunSeconds(0.2F);
  EXPECT_EQ(log, "10 ");

  host.Start(Noting(animator.PlayToEnd("Loop"), &log, &node));
  RunSeconds(2.5F);
  EXPECT_EQ(log, "10 ");
  // The loop never ends by itself, so its waiter resumes only now that Move replaces it. It notes
  // 5 because the loop was at 2.5 seconds, half way through its third pass.
  const RoutineHandle replaced = host.Start(Noting(animator.PlayToEnd("Move"), &log, &node));
  RunFrames();
  EXPECT_EQ(log, "10 5 ");
  node.SetActive(false);
  RunFrames();
  EXPECT_FALSE(replaced);
}

TEST_F(AnimatorTest, EndsOnTheLastFrameAndThenLetsGo) {
  const ClipState& state = Add("Move", {.tracks = {Ramp("position.x", {0}, {10})}});
  animator.Play("Move");
  RunSeconds(0.5F);
  animator.Play("Move");
  EXPECT_NEAR(state.Time(), 0.5, 1e-3) << "playing the current state does not rewind it";
  EXPECT_NEAR(X(), 5, 1e-2);

  RunSeconds(0.5F);
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_EQ(X(), 10);
  // Once the clip has ended the animator writes no more, so a position set from outside stays. The
  // state's time still counts on: 0.5 + 0.5 + 1 seconds make a normalized time of 2.
  node.SetLocalPosition({3, 0, 0});
  RunSeconds(1);
  EXPECT_EQ(X(), 3);
  EXPECT_NEAR(state.NormalizedTime(), 2, 1e-3);
}

TEST_F(AnimatorTest, LoopsAndSamplesAtSpeedZero) {
  ClipState& state = Add("Move", {.loop = true, .tracks = {Ramp("position.x", {0}, {10})}});
  animator.Play("Move").speed = 0;
  // Speed zero stops the time but not the sampling. While looping, 2.25 passes show the point at
  // 0.25, so x is 2.5; without the loop the same time lies past the end and shows the last key.
  state.SetNormalizedTime(2.25F);
  RunFrames(3);
  EXPECT_FLOAT_EQ(X(), 2.5F);
  state.loop = false;
  RunFrames();
  EXPECT_EQ(X(), 10);
}

TEST_F(AnimatorTest, CrossFadesAndGivesBackWhatTheNextStateLeavesAlone) {
  const ClipState& first = Add("A", {.loop = true,
                                     .tracks = {Ramp("position.x", {10}, {10}), Ramp("scale", {3}, {3}),
                                                Ramp("euler", {0, 170, 0}, {0, 170, 0})}});
  Add("B", {.loop = true, .tracks = {Ramp("position.x", {20}, {20}), Ramp("euler", {0, -170, 0}, {0, -170, 0})}});
  Show("A", 0);
  // B has no scale track, so the scale fades from A's 3 to the node's own 1, which is 2 half way.
  // The angle goes from 170 to -170 through 180, not back through 0.
  animator.CrossFade("B", 1);
  RunSeconds(0.5F);
  EXPECT_NEAR(X(), 15, 1e-2);
  EXPECT_NEAR(node.LocalScale().y, 2, 1e-2);
  EXPECT_NEAR(node.LocalEuler().y, 180, 0.1) << "the short way round";
  RunSeconds(0.6F);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(node.LocalScale(), Vec3(1));
  EXPECT_FALSE(first.enabled);
}

TEST_F(AnimatorTest, ReachesEveryKindOfPropertyOnHiddenNodes) {
  Node& child = Node::Create("Child", node);
  child.AddRect().SetAnchoredPosition({100, 50});
  child.SetActive(false);
  const Lamp& lamp = child.Add<FancyLamp>();
  Track slide = Ramp("anchoredPosition", {-40, 0}, {0, 0}, "Child");
  slide.relative = true;
  Add("All", {.tracks = {slide,
                         Ramp("active", {0}, {1}, "Child"),
                         Ramp("Lamp.power", {0}, {8}, "Child"),
                         Ramp("Lamp.tint.a", {1}, {0}, "Child"),
                         Ramp("Lamp.frame", {2}, {7}, "Child"),
                         Ramp("euler.x", {0}, {240}, "Child"),
                         {"Child", "Lamp.label", {{.time = 0, .text = "off"}, {.time = 1, .text = "on"}}},
                         Ramp("position", {0}, {1}, "Missing")}});
  // The relative slide is half way from -40 to 0, so 100 - 20 = 80. Flags, whole numbers and text
  // do not blend but hold the earlier key: the frame stays 2 and the label "off".
  Show("All", 0.5F);
  EXPECT_EQ(child.GetRect().AnchoredPosition(), Vec2(80, 50));
  EXPECT_EQ(std::tuple(child.IsActive(), lamp.power, lamp.frame, lamp.label), std::tuple(false, 4, 2, "off"));
  EXPECT_EQ(lamp.tint, Color::White().WithAlpha(0.5F));

  Show("All", 5);
  EXPECT_EQ(std::tuple(child.IsActive(), lamp.power, lamp.frame, lamp.label), std::tuple(true, 8, 7, "on"));
  // Compares directions, since one rotation can be read back as different Euler angles.
  EXPECT_LT(AngleBetween(child.Up(), FromEuler({240, 0, 0}) * kUp), 0.1);
  const int changes = lamp.changes;
  EXPECT_GT(changes, 0);
  // Sampling the same moment again writes equal values, which must not count as a change.
  animator.Sample();
  EXPECT_EQ(lamp.changes, changes);

  // The animator has already written to this child, and must now cope with its being gone.
  child.DestroyNow();
  RunFrames();
  Show("All", 0);
}

TEST_F(AnimatorTest, ARelativeTrackFollowsANodeThatIsMovedBetweenPlaysAndDoesNotDrift) {
  Track slide = Ramp("position", {0, 0}, {5, 0});
  slide.relative = true;
  Add("Out", {.tracks = {slide}});
  for (const float y : {0.0F, 0.0F, 30.0F}) {
    // The second pass starts at x = 5, where the first ended, and must end at 5 again, not at 10.
    // The third shows that a y set from outside is taken as the new base.
    node.SetLocalPosition({X(), y, 0});
    animator.Stop();
    animator.Play("Out");
    RunSeconds(1.5F);
    EXPECT_EQ(node.LocalPosition(), Vec3(5, y, 0));
  }
}

TEST_F(AnimatorTest, RaisesEachEventOncePerPass) {
  std::vector<std::string> seen;
  animator.EventReached.Add(&animator, [&](const ClipEvent& event) { seen.push_back(event.name); });
  // The events are listed out of order on purpose; they must be raised by time. In 1.2 seconds the
  // first pass raises all three and the second its start.
  ClipState& state = Add("Loop", {.length = 1, .loop = true, .events = {{1, "end"}, {0, "start"}, {0.5F, "half"}}});
  animator.Play("Loop");
  RunSeconds(1.2F);
  EXPECT_THAT(std::exchange(seen, {}), ElementsAre("start", "half", "end", "start"));
  state.SetTime(0.8F);
  RunSeconds(0.1F);
  EXPECT_THAT(seen, ElementsAre()) << "a jump skips the events on its way";
}

// Frames of a quarter second end right on the events, which the frame that reaches them raises, and not the next.
TEST_F(AnimatorTest, AnEventAtTheEndOfAFrameIsRaisedOnlyInThatFrame) {
  std::vector<std::string> seen;
  int frame = 0;
  animator.EventReached.Add(&animator,
                            [&](const ClipEvent& event) { seen.push_back(fmt::format("{} {}", event.name, frame)); });
  Add("Walk", {.length = 1, .events = {{0.5F, "step"}, {1, "end"}}});
  animator.Play("Walk");
  // The listener reads this same counter to note the frame. At 0.25 seconds a frame, 0.5 falls on
  // frame 2 and 1 on frame 4; frames 5 and 6 would show a repeat.
  for (frame = 1; frame <= 6; ++frame) {
    clock.Advance(TimeSpan::FromMilliseconds(250));
    world.RunFrame();
  }
  EXPECT_THAT(seen, ElementsAre("step 2", "end 4"));
}

TEST_F(AnimatorTest, AListenerMayDestroyTheAnimator) {
  int calls = 0;
  animator.EventReached.Add(&animator, [&](const ClipEvent&) {
    ++calls;
    node.DestroyNow();
  });
  // Both events fall in the same frame. The first destroys the animator, so the second must not be
  // raised and the animator must not be touched again.
  Add("Once", {.length = 1, .events = {{0, "a"}, {0, "b"}}});
  animator.Play("Once");
  RunFrames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, TheDefaultStateShowsAtOnceOnActivationAndInClones) {
  const auto clip = MakeShared<Clip>();
  ReadJson(
      R"({"tracks": [{"property": "scale", "keys": [{"value": [0.5]}, {"time": 1, "value": [1], "ease": "kBackOut"}]}]})",
      Value::Of(*clip), UnknownKeys::kFail);
  animator.AddState("Pop", clip);
  animator.defaultState = "Pop";
  // The clone shows the first key before any frame has run. Switching it off and on again starts
  // the state afresh.
  Node& copy = node.Clone();
  EXPECT_EQ(copy.LocalScale(), Vec3(0.5F));
  RunSeconds(0.6F);
  EXPECT_GT(copy.LocalScale().z, 1);
  copy.SetActive(false);
  copy.SetActive(true);
  EXPECT_EQ(copy.LocalScale(), Vec3(0.5F));
}

TEST_F(AnimatorTest, NamesWhatIsMissing) {
  EXPECT_THROW(animator.Play("Nothing"), Error);
  const ExpectedProblems problems;
  Add("Bad", {.tracks = {Ramp("Lamp.power", {0}, {1})}});
  // One sample here and three more frames all miss the component, yet the problem is reported
  // once.
  Show("Bad", 0);
  RunFrames(3);
  EXPECT_THAT(problems.texts, ElementsAre(testing::HasSubstr("Actor has no Lamp.power")));
}

TEST(Easing, EveryCurveButTheStepRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    if (ease == Ease::kStep) continue;
    // Neighbouring points lie 0.001 apart and may differ by 0.02, which leaves room for steep
    // curves but not for a jump. The step curve is left out because it has to jump.
    for (float t = 0; t < 1; t += 0.001F)
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001F), 0.02) << EnumName(ease) << t;
  }
}

}  // namespace
}  // namespace anim
