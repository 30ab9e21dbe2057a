// RenderTexture: a texture that cameras and post effects draw into.
#pragma once

#include "engine/render/texture.h"

namespace gfx {

struct TargetFormat {
  bool operator==(const TargetFormat&) const = default;

  Vec2Int size;
  bool depth = true;
  // More than one smooths the edges of triangles.
  int samples = 1;
};

// It starts transparent.
class RenderTexture final : public Texture {
 public:
  explicit RenderTexture(const TargetFormat& format);
  // One from a pool, to which it returns when the last handle is dropped. Its content is undefined.
  static Shared<RenderTexture> Temporary(const TargetFormat& format);
  // Lets the pool drop those that nobody has asked for in a while. Each drawn frame ends so, so that what a scene
  // borrowed does not outlive it for long after nothing asks for such a target again.
  static void DropIdleTemporaries();
  // Lets the pool drop every one that nobody holds, as a scene is left: the next one borrows its own, and those of
  // the last stay otherwise until a frame is drawn long enough after their last use.
  static void DropFreeTemporaries();

  const TargetFormat& Format() const { return format_; }
  PixelRect Whole() const { return {{}, Size()}; }

  // The rest needs the context.

  Picture ReadPixels() override;
  void Bind(int unit) override;
  // Sends drawing to `area`. It may test against the depth of another target of the same size and samples.
  void BeginDrawing(const PixelRect& area, RenderTexture* depthOwner = nullptr);
  // Clears the area that is being drawn to.
  static void Clear(std::optional<Color> color, bool depth);
  // Its depth is cleared as the next drawing that uses it begins, and not at all when none does: in software a clear
  // costs as much as a pass over every pixel.
  void ClearDepthLater() { depthOwed_ = format_.depth; }
  // Copies it to a target of the same size and one sample, which spares a pass when it has several itself.
  void CopyTo(RenderTexture& target);
  // Copies the colour and depth that have been drawn on an area of it to an area of the same size, from `at`, of a
  // target with the same samples. Drawing goes on where it was.
  void CopyDrawnTo(const PixelRect& area, RenderTexture& target, Vec2Int at);
  // Copies all of it, stretched, to an area of the window.
  void CopyToWindow(const PixelRect& area);

 private:
  void Create();
  // Makes the texture hold what has been drawn, and binds it for reading.
  void Resolve();
  // The one that drawing goes to.
  unsigned DrawnFramebuffer();

  TargetFormat format_;
  GlObject framebuffer_{GlObject::Kind::kFramebuffer};
  GlObject depth_{GlObject::Kind::kRenderbuffer};
  // With several samples, drawing goes to these and reaches the texture when it is read.
  GlObject sampledFramebuffer_{GlObject::Kind::kFramebuffer};
  GlObject sampledColor_{GlObject::Kind::kRenderbuffer};
  bool unresolved_ = false;
  bool depthIsBorrowed_ = false;
  bool depthOwed_ = false;
};

}  // namespace gfx
