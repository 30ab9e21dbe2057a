// Drawable: whatever takes part in a camera's pass, such as a mesh, a particle system or a canvas.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/layers.h"

namespace gfx {

class Camera;
class Drawable;

// What one pass looks at, and where it draws.
struct View {
  bool Sees(int layer) const { return (cullingMask & MaskOfLayer(layer)) != 0; }

  // Null in the overlay pass, which follows all cameras and whose world is the logical screen.
  const Camera* camera = nullptr;
  Mat4 viewMatrix;
  Mat4 projection;
  Mat4 viewProjection;
  Vec3 position;
  LayerMask cullingMask = kEveryLayer;
  // The viewport within the target; known when drawing, not yet when collecting.
  PixelRect pixels;
  // When set, only materials with that keyword are drawn, and with this shader.
  const Shader* replacement = nullptr;
  std::string replacementKeyword;
};

// Opaque queues come first, near to far. The others follow by sorting order, then by queue, then far to near.
struct DrawItem {
  Drawable* drawable = nullptr;
  // Handed back to Draw.
  int part = 0;
  int queue = kTransparentQueue;
  int sortingOrder = 0;
  // From the camera.
  float distance = 0;
  // Whether it has the hard edges that smoothing is for.
  bool jagged = false;
  // Where it lies in the world, when that is known. What it draws stays within, but for an outline of a few pixels.
  std::optional<Bounds> bounds;
};

// Give it to Display::Add when it is shown and to Display::Remove when it is hidden. Neither call changes the scene.
class Drawable {
 public:
  // Adds what this view shows of it.
  virtual void Collect(const View& view, std::vector<DrawItem>& items) = 0;
  // Sets its own draw state. The scissor is view.pixels, and must be left so.
  virtual void Draw(const View& view, int part) = 0;

 protected:
  ~Drawable() = default;
};

}  // namespace gfx
