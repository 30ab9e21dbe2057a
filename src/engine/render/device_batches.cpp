#include "engine/render/device_batches.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include <epoxy/gl.h>

#include "engine/base/error.h"
#include "engine/base/frame_time.h"
#include "engine/render/gl.h"

namespace gfx {
namespace {

// One tile of the software device, which one of its threads draws.
constexpr int kBusySide = 64;
// Rounds of the busy batch's loop for each pixel: about a millisecond of one thread at first, doubled until the device
// is still drawing it once the small batches have been handed over.
constexpr int kFirstRounds = 512;
constexpr int kMostRounds = kFirstRounds << 11;

constexpr const char* kVertex = R"(#version 300 es
void main() {
  gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
})";
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform int uRounds;
out vec4 fragColor;
void main() {
  float value = gl_FragCoord.x;
  for (int round = 0; round < uRounds; ++round) value = fract(value * 1.618 + 0.5);
  fragColor = vec4(value);
})";

void Attach(GLuint program, GLenum stage, const char* text) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// A target of its own, so that what the game draws into is left as it was.
struct Target {
  void Prepare(int side) {
    if (framebuffer.Exists()) return;
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
  }
  void Begin(int side) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, side, side);
  }

  GlObject texture{GlObject::Kind::kTexture};
  GlObject framebuffer{GlObject::Kind::kFramebuffer};
};

struct Work {
  void Prepare() {
    busy.Prepare(kBusySide);
    small.Prepare(1);
    if (program.Exists()) return;
    const GLuint name = program.Name();
    Attach(name, GL_VERTEX_SHADER, kVertex);
    Attach(name, GL_FRAGMENT_SHADER, kFragment);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) Fail("the device's busy batch does not link");
    rounds = glGetUniformLocation(name, "uRounds");
    vertices.Name();
  }

  // Whether the device was still drawing the busy batch after the small ones had been handed over: then each of those
  // went to a batch of its own. A device that has drawn the busy batch as it was handed it, with no thread of its own,
  // never makes a second batch, and needs none taken up.
  bool TakeUp(int roundsEach) {
    busy.Begin(kBusySide);
    glUseProgram(program.Name());
    glUniform1i(rounds, roundsEach);
    glBindVertexArray(vertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (glClientWaitSync(drawn, 0, 0) != GL_TIMEOUT_EXPIRED) {
      glDeleteSync(drawn);
      return true;
    }
    small.Begin(1);
    for (int batch = 0; batch < kBatchesTakenUp; ++batch) {
      glClear(GL_COLOR_BUFFER_BIT);
      glFlush();
    }
    const bool lagging = glClientWaitSync(drawn, 0, 0) == GL_TIMEOUT_EXPIRED;
    glDeleteSync(drawn);
    glFinish();
    return lagging;
  }

  Target busy;
  Target small;
  GlObject program{GlObject::Kind::kProgram};
  GlObject vertices{GlObject::Kind::kVertexArray};
  GLint rounds = -1;
};

// The state that the batches change, as the game had it. The game uses no other switch than these.
class KeptState {
 public:
  KeptState() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertices_);
    glGetIntegerv(GL_VIEWPORT, viewport_.data());
    for (std::size_t index = 0; index < kSwitches.size(); ++index) {
      on_[index] = glIsEnabled(kSwitches[index]);
      glDisable(kSwitches[index]);
    }
    glGetBooleanv(GL_COLOR_WRITEMASK, mask_.data());
    glColorMask(true, true, true, true);
  }
  ~KeptState() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_));
    glUseProgram(static_cast<GLuint>(program_));
    glBindVertexArray(static_cast<GLuint>(vertices_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    for (std::size_t index = 0; index < kSwitches.size(); ++index) {
      if (on_[index]) glEnable(kSwitches[index]);
    }
    glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
  }
  KeptState(const KeptState&) = delete;
  KeptState& operator=(const KeptState&) = delete;

 private:
  static constexpr std::array<GLenum, 4> kSwitches = {GL_SCISSOR_TEST, GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE};

  GLint drawn_ = 0;
  GLint read_ = 0;
  GLint program_ = 0;
  GLint vertices_ = 0;
  std::array<GLint, 4> viewport_{};
  std::array<GLboolean, kSwitches.size()> on_{};
  std::array<GLboolean, 4> mask_{};
};

// Since when they are owed, and whether the first frame that is drawn since has let them go.
struct Owed {
  std::optional<std::int64_t> since;
  bool first = false;
};

Owed& TheOwed() {
  static Owed owed;
  return owed;
}

}  // namespace

void LetDeviceBatchesGoSoon() { TheOwed() = {.since = FrameTime::Frame(), .first = true}; }

bool TakeDeviceBatchesOwed() {
  Owed& owed = TheOwed();
  if (!owed.since) return false;
  if (std::exchange(owed.first, false)) return true;
  if (FrameTime::Frame() - *owed.since <= kFramesUntilIdleTargetsGo) return false;
  owed.since.reset();
  return true;
}

void LetDeviceBatchesGo() {
  // The context belongs to the process, as its objects do.
  static auto* const work = new Work;
  const KeptState kept;
  work->Prepare();
  // Every batch drawn, so that the busy one goes to the first.
  glFinish();
  for (int rounds = kFirstRounds; !work->TakeUp(rounds) && rounds < kMostRounds;) rounds *= 2;
}

}  // namespace gfx
