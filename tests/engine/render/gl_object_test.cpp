/*
 * Follows the names of GL objects through worlds that share one context. A name is made when it is
 * first asked for, and dropping or destroying its object only marks it for deletion, which happens
 * in the next frame drawn, even if that frame belongs to a later world. The tests therefore draw a
 * frame before they expect a name to be gone.
 */
#include <optional>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/scene/world.h"

namespace gfx {
namespace {

// A process may make one world after another, as the tests and benchmarks do, in its one context.
class GlObjectTest : public testing::Test {
 protected:
  // The old world is destroyed before the next is built, so two never exist at once.
  void BeginWorld() {
    world.reset();
    world.emplace();
    Display::Get().SetTarget({16, 16});
  }
  void DrawFrame() {
    clock.AdvanceFrame();
    world->RunFrame();
  }
  // A name is a texture once it has been bound.
  static unsigned MadeTexture(GlObject& texture) {
    const unsigned name = texture.Name();
    glBindTexture(GL_TEXTURE_2D, name);
    glBindTexture(GL_TEXTURE_2D, 0);
    return name;
  }

  // Declared before the world and so destroyed after it.
  SteppedClock clock{DateTime::Of(2026, 6, 10, 4)};
  std::optional<World> world;
};

TEST_F(GlObjectTest, TheNextWorldInTheSameContextKeepsLiveObjectsAndDeletesThoseDroppedBeforeIt) {
  GlObject kept(GlObject::Kind::kTexture);
  GlObject dropped(GlObject::Kind::kTexture);
  BeginWorld();
  const unsigned keptName = MadeTexture(kept);
  const unsigned droppedName = MadeTexture(dropped);
  DrawFrame();
  ASSERT_TRUE(glIsTexture(droppedName));

  // As a world's last nodes drop their textures while it ends.
  dropped.Drop();
  BeginWorld();
  // The drop happened under the previous world, yet this first frame of the new one has to carry
  // out the deletion.
  DrawFrame();

  EXPECT_FALSE(glIsTexture(droppedName)) << "a dropped name stays in the context";
  EXPECT_TRUE(kept.Exists());
  EXPECT_EQ(kept.Name(), keptName) << "a live object is made anew, and its old name stays in the context";
  EXPECT_TRUE(glIsTexture(keptName));
}

TEST_F(GlObjectTest, TheContextCountsTheObjectsOfEachKindFromTheirMakingToTheirDeletion) {
  BeginWorld();
  DrawFrame();
  // Counted after a frame, so that names dropped earlier are already gone and cannot lower the
  // count later. Only the growth is compared, since the context may hold other objects.
  const GlObject::Counts before = GlObject::Held();
  const auto grown = [&](GlObject::Kind kind) { return GlObject::Held().at(ToInt(kind)) - before.at(ToInt(kind)); };
  std::optional<GlObject> texture(GlObject::Kind::kTexture);
  GlObject program(GlObject::Kind::kProgram);
  EXPECT_EQ(grown(GlObject::Kind::kTexture), 0) << "a name that was never asked for is no object";
  MadeTexture(*texture);
  program.Name();
  program.Name();
  EXPECT_EQ(grown(GlObject::Kind::kTexture), 1);
  EXPECT_EQ(grown(GlObject::Kind::kProgram), 1) << "a name asked for again is the same object";
  EXPECT_EQ(grown(GlObject::Kind::kBuffer), 0);

  texture.reset();
  EXPECT_EQ(grown(GlObject::Kind::kTexture), 1) << "a dropped object lives until the next drawing deletes it";
  DrawFrame();
  EXPECT_EQ(grown(GlObject::Kind::kTexture), 0);
  // The dropped program and its successor exist side by side until the frame deletes the first: 1
  // + 1 - 1 = 1.
  program.Drop();
  program.Name();
  DrawFrame();
  EXPECT_EQ(grown(GlObject::Kind::kProgram), 1) << "one made anew in its place";
}

}  // namespace
}  // namespace gfx
