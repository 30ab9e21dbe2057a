/*
 * Checks that letting the device's batches go frees a deleted picture that one of them still
 * holds, that this falls due at the right frames, and that it leaves the GL state alone. The
 * memory test makes the device lag behind, deletes a large picture and compares the allocator's
 * count before and after. It skips itself wherever the device does not hold on to the picture,
 * since there would be nothing to measure. The fixture owns the program, vertex array and
 * one-pixel picture that the draws share.
 */
#include "engine/render/device_batches.h"

#include <array>
#include <cstring>
#include <vector>

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/base/clock.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "tests/support/memory_bound.h"

namespace gfx {
namespace {

constexpr int kPictureSide = 2048;
// Four bytes a pixel: 2048 * 2048 * 4 is 16 MiB, large enough to stand out from whatever else is
// allocated meanwhile.
constexpr std::ptrdiff_t kPictureBytes = std::ptrdiff_t{kPictureSide} * kPictureSide * 4;

// What the process has taken from its allocator, which the software device's storage comes from.
std::ptrdiff_t Allocated() {
  const struct mallinfo2 info = mallinfo2();
  // Large blocks may be mapped on their own, outside the heap that uordblks counts, so hblkhd is
  // added.
  return static_cast<std::ptrdiff_t>(info.uordblks + info.hblkhd);
}

// Draws one triangle that covers the whole target, its corners derived from gl_VertexID, so no
// vertex buffer is needed. uRounds sets how long each pixel takes, which lets a test keep the
// device busy.
GLuint Program() {
  const GLuint program = glCreateProgram();
  const auto attach = [program](GLenum stage, const char* text) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The attached shader lives on until the program is deleted.
    glDeleteShader(shader);
  };
  attach(GL_VERTEX_SHADER, R"(#version 300 es
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })");
  attach(GL_FRAGMENT_SHADER, R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
uniform int uRounds;
out vec4 fragColor;
void main() {
  float value = texture(uPicture, vec2(0.5)).r + gl_FragCoord.x;
  for (int round = 0; round < uRounds; ++round) value = fract(value * 1.618 + 0.5);
  fragColor = vec4(value);
})");
  glLinkProgram(program);
  return program;
}

// A square colour target that owns its texture and framebuffer, and therefore cannot be copied:
// two owners would delete the same names. Building one leaves its framebuffer bound.
struct Target {
  explicit Target(int side) : side(side) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
  ~Target() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  int side;
  GLuint texture = 0;
  GLuint framebuffer = 0;
};

GLuint Picture(int side) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  const std::vector<unsigned char> pixels(static_cast<std::size_t>(side) * side * 4, 0x80);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default filter reads mipmaps, and with a single level the texture would be incomplete and
  // not sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return texture;
}

class DeviceBatchesTest : public testing::Test {
 protected:
  DeviceBatchesTest() {
    Display::Get().SetTarget({16, 16});
    software = std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe") != nullptr;
    program = Program();
    glGenVertexArrays(1, &vertices);
    tiny = Picture(1);
  }
  ~DeviceBatchesTest() override {
    glDeleteTextures(1, &tiny);
    glDeleteVertexArrays(1, &vertices);
    glDeleteProgram(program);
  }

  // Binds all that it draws with, so callers may leave other things bound. uPicture is not set and
  // keeps its initial value 0, the texture unit used here.
  void Draw(const Target& target, GLuint picture, int rounds) const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.side, target.side);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uRounds"), rounds);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindVertexArray(vertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }

  // Draws with the picture in a batch that the device takes while it is still drawing a long one before it, so that
  // the batch is not the first; then waits until both are drawn. False for a device that draws each batch as it is
  // handed it.
  bool DrawWhileLagging(GLuint picture) const {
    const Target busy(64);
    const Target other(1);
    bool lagged = false;
    // Doubles the work until the long draw outlasts the handing over of the second batch, as how
    // much is enough depends on the machine.
    for (int rounds = 4096; !lagged; rounds *= 2) {
      // Each try starts with an idle device, so that the long draw is the batch ahead of the
      // picture's.
      glFinish();
      Draw(busy, tiny, rounds);
      GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
      // A timeout of 0 only asks whether the fence has been passed, without waiting.
      const bool drawing = glClientWaitSync(drawn, 0, 0) == GL_TIMEOUT_EXPIRED;
      Draw(other, picture, 0);
      glFlush();
      lagged = glClientWaitSync(drawn, 0, 0) == GL_TIMEOUT_EXPIRED;
      glDeleteSync(drawn);
      // The long draw was already done when first asked about, so more rounds are not tried.
      if (!drawing) break;
    }
    glFinish();
    return lagged;
  }

  // Declared before the world, so it is built first and destroyed last.
  SteppedClock clock{DateTime::Of(2026, 6, 10, 4)};
  World world;
  bool software = false;
  GLuint program = 0;
  GLuint vertices = 0;
  GLuint tiny = 0;
};

TEST_F(DeviceBatchesTest, APictureThatABatchDrewWithWhileTheDeviceLaggedIsFreedOnceTheBatchesAreLetGo) {
  if (!software) GTEST_SKIP() << "only the software device keeps its batches so";
#ifdef QUORREL_TESTS_UNDER_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer's allocator keeps what is freed for a while and tells mallinfo2 nothing";
#endif
  // Taken before the picture exists, so that later differences include its storage.
  const std::ptrdiff_t before = Allocated();
  const GLuint picture = Picture(kPictureSide);
  const bool lagged = DrawWhileLagging(picture);
  glDeleteTextures(1, &picture);
  if (!lagged) GTEST_SKIP() << "the device draws each batch as it is handed it";
  // Later drawing goes to the first batch, which lets go of what it drew with, but not to the one that holds it.
  const Target other(1);
  Draw(other, tiny, 0);
  glFinish();
  // On a loaded machine the device's threads may have drawn the batch and let the picture go by now.
  if (Allocated() - before < kPictureBytes * 3 / 4) GTEST_SKIP() << "the device let the picture go by itself";

  LetDeviceBatchesGo();

  // A quarter, 4 MiB, leaves room for other allocations while still showing that the picture went.
  EXPECT_LT(Allocated() - before, kPictureBytes / 4) << "the device still holds the deleted picture";
}

TEST_F(DeviceBatchesTest, AfterAChangeOfSceneTheyGoAtTheNextDrawnFrameAndOnceMoreWhenTheTargetsLeftIdleHaveGone) {
  // Frames that the display does not draw, so that only the test takes them.
  Display::Get().ClearTarget();
  // Uses up whatever is owed from before, so that the count starts with the request below.
  while (TakeDeviceBatchesOwed()) {
  }
  LetDeviceBatchesGoSoon();
  std::vector<int> taken;
  // Runs well past the second time, so that a third would show up in the list.
  for (int frame = 0; frame < 3 * kFramesUntilIdleTargetsGo; ++frame) {
    if (TakeDeviceBatchesOwed()) taken.push_back(frame);
    clock.AdvanceFrame();
    world.RunFrame();
  }
  // Asked before each frame runs: 0 is before any has run, and the second comes after
  // kFramesUntilIdleTargetsGo + 1 frames.
  EXPECT_EQ(taken, (std::vector<int>{0, kFramesUntilIdleTargetsGo + 1}));
}

TEST_F(DeviceBatchesTest, LettingThemGoLeavesTheGamesTargetAndStateAsTheyWere) {
  const Target target(8);
  // A second target, so that mixing up the drawing and reading bindings would be noticed.
  const Target read(8);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read.framebuffer);
  // Four different numbers, and a mask that alternates below, show a swapped or partly restored
  // value.
  glViewport(1, 2, 3, 4);
  glUseProgram(program);
  glBindVertexArray(vertices);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glColorMask(true, false, true, false);

  LetDeviceBatchesGo();

  GLint framebuffer = 0;
  GLint reading = 0;
  GLint used = 0;
  GLint bound = 0;
  std::array<GLint, 4> viewport{};
  std::array<GLboolean, 4> mask{};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  glGetIntegerv(GL_CURRENT_PROGRAM, &used);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  glGetBooleanv(GL_COLOR_WRITEMASK, mask.data());
  // These checks go on after a failure, so the state is still put back at the end.
  EXPECT_EQ(framebuffer, static_cast<GLint>(target.framebuffer));
  EXPECT_EQ(reading, static_cast<GLint>(read.framebuffer));
  EXPECT_EQ(used, static_cast<GLint>(program));
  EXPECT_EQ(bound, static_cast<GLint>(vertices));
  EXPECT_EQ(viewport, (std::array<GLint, 4>{1, 2, 3, 4}));
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(mask, (std::array<GLboolean, 4>{GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE}));
  // This state belongs to the context and would outlast the fixture. A program in use would also
  // stay alive after glDeleteProgram.
  glUseProgram(0);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glColorMask(true, true, true, true);
}

}  // namespace
}  // namespace gfx
