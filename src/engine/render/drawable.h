// Drawable: whatever takes part in a camera's pass, such as a mesh, a particle system or a canvas.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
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
  // While an item is drawn: the bounds that it gave when it was collected, if any.
  std::optional<Bounds> bounds;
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

// Folds numbers and texts into one, to tell whether what something shows has changed.
class LookHash {
 public:
  template <class T>
    requires std::is_arithmetic_v<T> || std::is_pointer_v<T>
  LookHash& Add(T value) {
    return AddBytes(std::as_bytes(std::span(&value, 1)));
  }
  LookHash& Add(std::string_view text) { return AddBytes(std::as_bytes(std::span(text))).Add(text.size()); }
  LookHash& Add(std::span<const float> numbers) { return AddBytes(std::as_bytes(numbers)); }
  std::size_t Value() const { return value_; }

 private:
  static constexpr std::size_t kBasis = 14695981039346656037ULL;
  static constexpr std::size_t kPrime = 1099511628211ULL;

  LookHash& AddBytes(std::span<const std::byte> bytes) {
    for (const std::byte byte : bytes) value_ = (value_ ^ std::to_integer<std::size_t>(byte)) * kPrime;
    return *this;
  }

  std::size_t value_ = kBasis;
};

// Give it to Display::Add when it is shown and to Display::Remove when it is hidden. Neither call changes the scene.
class Drawable {
 public:
  // Adds what this view shows of it.
  virtual void Collect(const View& view, std::vector<DrawItem>& items) = 0;
  // Sets its own draw state. The scissor is view.pixels, and must be left so.
  virtual void Draw(const View& view, int part) = 0;
  // Its colours, materials and shape as one number, which changes with any of them, but not with motion: where it
  // stands, a pose, moving particles. Nothing when it cannot tell.
  virtual std::optional<std::size_t> Look(int /*part*/) { return std::nullopt; }
  // Its look and where it stands, for one that draws the same pixels in the same view while this stays the same.
  // Nothing for one that can move in other ways, by a pose or particles, or cannot tell.
  virtual std::optional<std::size_t> StillLook(int /*part*/) { return std::nullopt; }

 protected:
  ~Drawable() = default;
};

}  // namespace gfx
