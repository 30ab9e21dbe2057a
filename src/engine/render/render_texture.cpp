/*
 * Holds a picture that is drawn into and then read as a texture. Create makes its storage at first
 * use. With several samples, drawing goes to a separate sampled framebuffer, and Resolve copies
 * that into the texture before it is bound or read back; unresolved_ carries this from one call to
 * the next, set by drawing and cleared by resolving. Temporary lends textures from a pool kept in
 * the world, matched by format, and one is free again once its last borrower lets go of it.
 */
#include "engine/render/render_texture.h"

#include <epoxy/gl.h>

#include "engine/base/frame_time.h"
#include "engine/render/device_batches.h"
#include "engine/scene/world.h"

namespace gfx {
namespace {

struct TemporaryPool {
  static constexpr int kIdleFrames = kFramesUntilIdleTargetsGo;

  struct Entry {
    // The pool's own share counts as one, so a count of 1 means that nobody else holds the
    // texture.
    bool IsFree() const { return texture.Pointer().use_count() == 1; }
    Shared<RenderTexture> texture;
    std::int64_t lastFrame;
  };
  std::vector<Entry> entries;
};

// Attaches to whatever is bound as GL_FRAMEBUFFER, so the caller binds that first. Samples are
// capped at what the device offers: 8 asked of a device with 4 gives 4, and a format of 1 asks for
// 0, which is plain storage.
void Allocate(GlObject& renderbuffer, GLenum attachment, GLenum storage, const TargetFormat& format) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples > 1 ? std::min(format.samples, most) : 0, storage,
                                   format.size.x, format.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

void CopyPixels(Vec2Int size, const PixelRect& to) {
  // A scissor left on would clip the blit to its own rectangle.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, size.x, size.y, to.min.x, to.min.y, to.min.x + to.size.x, to.min.y + to.size.y,
                    GL_COLOR_BUFFER_BIT, size == to.size ? GL_NEAREST : GL_LINEAR);
}

// A texture may be made or resolved in the middle of a pass that draws elsewhere.
class KeptTarget {
 public:
  KeptTarget() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_); }
  ~KeptTarget() {
    // Only the drawing side is put back; code that moves the reading side and needs it again must
    // keep it itself.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    if (scissored_) glEnable(GL_SCISSOR_TEST);
  }

 private:
  GLint framebuffer_ = 0;
  bool scissored_ = glIsEnabled(GL_SCISSOR_TEST);
};

// Copying between images binds neither as a framebuffer, which the software device takes for drawing on it: a blit
// then waits for all that the device has been given, a copy between images only for what uses the two.
bool CopiesImages() {
  // Asked of the driver once; 43 stands for version 4.3 and 32 for 3.2.
  static const bool copies = epoxy_is_desktop_gl()
                                 ? epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image")
                                 : epoxy_gl_version() >= 32 || epoxy_has_gl_extension("GL_EXT_copy_image");
  return copies;
}

}  // namespace

RenderTexture::RenderTexture(const TargetFormat& format) : Texture(glm::max(format.size, 1)), format_(format) {
  // The base class got a size of at least 1 by 1; the format follows it, so that renderbuffers
  // made from the format match the texture.
  format_.size = Size();
}

Shared<RenderTexture> RenderTexture::Temporary(const TargetFormat& format) {
  DropIdleTemporaries();
  auto& entries = World::System<TemporaryPool>().entries;
  const std::int64_t frame = FrameTime::Frame();
  for (auto& entry : entries) {
    if (!entry.IsFree() || entry.texture->format_ != format) continue;
    entry.lastFrame = frame;
    return entry.texture;
  }
  entries.push_back({MakeShared<RenderTexture>(format), frame});
  return entries.back().texture;
}

void RenderTexture::DropIdleTemporaries() {
  const std::int64_t frame = FrameTime::Frame();
  // An entry still in use can go too, as its frame is set only when it is lent. The borrower's
  // share keeps that texture alive; it just does not return to the pool.
  std::erase_if(World::System<TemporaryPool>().entries,
                [frame](const auto& entry) { return frame - entry.lastFrame > TemporaryPool::kIdleFrames; });
}

void RenderTexture::DropFreeTemporaries() {
  std::erase_if(World::System<TemporaryPool>().entries, [](const auto& entry) { return entry.IsFree(); });
}

Picture RenderTexture::ReadPixels() {
  Picture picture = Picture::Blank(Size());
  // Nothing was ever drawn, so the blank picture is the answer and no storage is made for it.
  if (!framebuffer_.Exists()) return picture;
  Resolve();
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
  return picture;
}

void RenderTexture::Bind(int unit) {
  // The unit is chosen before Create, which binds the new texture to whichever unit is active.
  glActiveTexture(GL_TEXTURE0 + unit);
  Create();
  if (unresolved_) Resolve();
  Select(unit);
}

void RenderTexture::BeginDrawing(const PixelRect& area, RenderTexture* depthOwner) {
  Create();
  if (depthOwner) depthOwner->Create();
  MayHaveChanged();
  unresolved_ = format_.samples > 1;
  glBindFramebuffer(GL_FRAMEBUFFER, (unresolved_ ? sampledFramebuffer_ : framebuffer_).Name());
  RenderTexture& owner = depthOwner ? *depthOwner : *this;
  // True when a depth buffer is borrowed now or was borrowed last time. The second case matters:
  // without it, a draw with its own depth would still use the former owner's.
  if (std::exchange(depthIsBorrowed_, depthOwner != nullptr) || depthOwner) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              owner.format_.depth ? owner.depth_.Name() : 0);
  }
  // The owed clear waits until the depth buffer is attached, and comes before the scissor is set,
  // so that it reaches the whole buffer.
  if (std::exchange(owner.depthOwed_, false)) {
    glDisable(GL_SCISSOR_TEST);
    Clear(std::nullopt, true);
  }
  glViewport(area.min.x, area.min.y, area.size.x, area.size.y);
  SetScissor(area);
}

void RenderTexture::Clear(std::optional<Color> color, bool depth) {
  // glClear obeys the write masks, so a mask left off by an earlier draw would keep old values.
  glColorMask(true, true, true, true);
  glDepthMask(true);
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void RenderTexture::CopyTo(RenderTexture& target) {
  Create();
  target.BeginDrawing(target.Whole());
  // BeginDrawing binds its target for reading as well as drawing, so the source can be bound only
  // after it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, (unresolved_ ? sampledFramebuffer_ : framebuffer_).Name());
  CopyPixels(Size(), Whole());
}

void RenderTexture::CopyDrawnTo(const PixelRect& area, RenderTexture& target, Vec2Int at) {
  Create();
  target.Create();
  const bool depth = format_.depth && target.format_.depth;
  // A framebuffer that draws with another's depth copies that one.
  const bool ownDepths = !depth || (!depthIsBorrowed_ && !target.depthIsBorrowed_);
  if (format_.samples == 1 && target.format_.samples == 1 && ownDepths && CopiesImages()) {
    glCopyImageSubData(object_.Name(), GL_TEXTURE_2D, 0, area.min.x, area.min.y, 0, target.object_.Name(),
                       GL_TEXTURE_2D, 0, at.x, at.y, 0, area.size.x, area.size.y, 1);
    if (depth) {
      glCopyImageSubData(depth_.Name(), GL_RENDERBUFFER, 0, area.min.x, area.min.y, 0, target.depth_.Name(),
                         GL_RENDERBUFFER, 0, at.x, at.y, 0, area.size.x, area.size.y, 1);
    }
    // This way skips BeginDrawing, so the change has to be reported here.
    target.MayHaveChanged();
    return;
  }
  const KeptTarget kept;
  GLint reading = 0;
  // KeptTarget looks after the drawing side alone, so the reading side is saved and put back by
  // hand.
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, DrawnFramebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.DrawnFramebuffer());
  glDisable(GL_SCISSOR_TEST);
  const Vec2Int end = area.min + area.size;
  glBlitFramebuffer(area.min.x, area.min.y, end.x, end.y, at.x, at.y, at.x + area.size.x, at.y + area.size.y,
                    GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  target.unresolved_ = target.format_.samples > 1;
  target.MayHaveChanged();
}

void RenderTexture::CopyToWindow(const PixelRect& area) {
  Create();
  Resolve();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  // With the scissor off this blackens the whole window, which leaves bars wherever `area` does
  // not reach.
  Clear(Color::Black(), false);
  CopyPixels(Size(), area);
}

void RenderTexture::Create() {
  if (framebuffer_.Exists()) return;
  const KeptTarget kept;
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Width(), Height());
  ForgetSampling();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object_.Name(), 0);
  if (format_.samples > 1) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer_.Name());
    Allocate(sampledColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, format_);
    // Only the sampled framebuffer is cleared below. Marking it unresolved makes the first Bind
    // copy that clear into the texture, whose own storage starts undefined.
    unresolved_ = true;
  }
  // Goes to the framebuffer still bound from above: the sampled one if there are several samples,
  // else the texture's own.
  if (format_.depth) Allocate(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, format_);
  glDisable(GL_SCISSOR_TEST);
  Clear(Color::Clear(), true);
}

unsigned RenderTexture::DrawnFramebuffer() { return (format_.samples > 1 ? sampledFramebuffer_ : framebuffer_).Name(); }

void RenderTexture::Resolve() {
  if (std::exchange(unresolved_, false)) {
    const KeptTarget kept;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer_.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Name());
    CopyPixels(Size(), Whole());
  }
  // Done even when there was nothing to resolve, since ReadPixels and CopyToWindow read from this
  // binding straight afterwards.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Name());
}

}  // namespace gfx
