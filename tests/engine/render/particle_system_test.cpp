/*
 * Runs a particle system on its own node through Simulate or through whole frames, then checks its
 * live count, playing state or bounds. Each test fills in the public fields first, since Play and
 * Simulate act on them, and clears the system before reusing it with other settings.
 */
#include "engine/render/particle_system.h"

#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "tests/support/engine/scene/world_test.h"

namespace gfx {
namespace {

class ParticleSystemTest : public WorldTest {
 protected:
  Node& node = Node::Create("Effect");
  ParticleSystem& system = node.Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlaysUntilItsLastParticleDiesWithoutBeingDrawn) {
  system.rate = 10;
  system.bursts = {{0, 5}, {1, 3}};
  system.lifetime = {2, 2};
  system.Simulate(1.5F);
  // The bursts give 5 + 3, and the rate the other 10, as much as one second of it yields; with a
  // lifetime of 2 none has died yet.
  EXPECT_NEAR(Count(system.Particles()), 18, 1);
  system.Simulate(1.3F);
  // At 2.8 seconds the burst of second 1 still lives, until 3.
  EXPECT_TRUE(system.IsPlaying());
  EXPECT_TRUE(RunUntil([&] { return !system.IsPlaying(); }, 20));
  system.Play();
  RunFrames();
  EXPECT_EQ(Count(system.Particles()), 5);
}

TEST_F(ParticleSystemTest, ALoopRunsUntilItOrAParentIsStoppedOrHidden) {
  auto& child = Node::Create("Child", node).Add<ParticleSystem>();
  child.loop = child.prewarm = true;
  child.rate = 1000;
  child.maxParticles = 20;
  child.Simulate(5);
  EXPECT_EQ(Count(child.Particles()), 20);
  system.Stop();
  // Stopping the parent reaches the child, which still plays while its particles live out their
  // time.
  EXPECT_TRUE(child.IsPlaying());
  child.Simulate(1.1F);
  EXPECT_FALSE(child.IsPlaying());

  node.SetActive(false);
  system.Play();
  EXPECT_FALSE(system.IsPlaying());
  node.SetActive(true);
  // Shown again, the child has started anew and is full at once through its prewarming, with no
  // time simulated.
  EXPECT_EQ(Count(child.Particles()), 20);
}

// The answer to a touch fades while a window pauses the game; the game's own effects stand still with it.
TEST_F(ParticleSystemTest, OnlyASystemOnUnscaledTimeRunsWhileTheGameIsPaused) {
  system.bursts = {{0, 1}};
  system.lifetime = {0.5F, 0.5F};
  FrameTime::SetScale(0);
  for (const bool unscaled : {false, true}) {
    system.StopAndClear();
    system.unscaledTime = unscaled;
    system.Play();
    RunFrames(30);
    EXPECT_EQ(system.IsPlaying(), !unscaled) << unscaled;
  }
  FrameTime::SetScale(1);
}

TEST_F(ParticleSystemTest, OnlyParticlesInWorldSpaceStayBehind) {
  system.bursts = {{0, 1}};
  system.speed = {};
  for (const bool worldSpace : {false, true}) {
    node.SetLocalPosition({});
    system.StopAndClear();
    system.worldSpace = worldSpace;
    system.Play();
    RunFrames();
    // No frame follows the move, so the bounds must answer for the node's new place by themselves.
    node.SetLocalPosition({7, 0, 0});
    EXPECT_NEAR(system.WorldBounds().Center().x, worldSpace ? 0 : 7, 1e-4);
  }
}

}  // namespace
}  // namespace gfx
