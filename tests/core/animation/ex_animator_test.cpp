#include "core/animation/ex_animator.h"

#include "tests/support/engine/scene/world_test.h"

namespace {

class ExAnimation : public WorldTest {
 protected:
  ExAnimation() {
    for (const char* name : {"START", "LOOP"}) {
      const anim::Track track{.property = "position.x", .keys = {{0, {0}}, {1, {30}}}};
      animator.AddState(name, MakeShared<anim::Clip>(anim::ClipData{.loop = name[0] == 'L', .tracks = {track}}));
    }
  }

  float X() const { return animator.GetNode().LocalPosition().x; }

  ExAnimator& animator = Node::Create("Subject").Add<ExAnimator>();
  int calls = 0;
  Callback<> count = Unowned([this] { ++calls; });
};

TEST_F(ExAnimation, AnEndCallsBackOnceAndALoopAtEveryWrap) {
  animator.ExPlayAnimation(ExCguiStatus::START,
                           Unowned([this] { animator.ExPlayAnimation(ExCguiStatus::LOOP, count); }));
  RunFrames(31);
  EXPECT_TRUE(animator.ExIsCurrent("LOOP"));
  RunFrames(68);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(animator.ExGetTime(), 0.3, 0.01);
  animator.ExStop(false);
  RunFrames(60);
  EXPECT_EQ(calls, 3);
}

TEST_F(ExAnimation, PausesHoldAFrameAndDropThePendingCallback) {
  animator.ExPlayAnimation("START", count);
  animator.ExPauseAnimationLastFrame("START");
  RunFrames(2);
  EXPECT_EQ(X(), 30);
  animator.ExPauseAnimation("START");
  animator.ExPauseAnimation("Missing");
  RunFrames(40);
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(animator.ExIsPlaying());
  animator.ExResumeAnimation();
  RunFrames(40);
  EXPECT_EQ(X(), 30);
  EXPECT_EQ(calls, 0);
}

}  // namespace
