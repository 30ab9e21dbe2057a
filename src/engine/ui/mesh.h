// Mesh: the triangles of one graphic, in its node's space.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/shared.h"

namespace gfx {
class Texture;
}

namespace ui {

struct Vertex {
  Vec3 position;
  // (0, 0) is the lower left corner of the texture.
  Vec2 uv;
  Color color = Color::White();
};

struct Mesh {
  void Clear();
  void AddQuad(const Rect& rect, const Rect& uv, Color color);
  // The corners in their order around the quad.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

  // Three vertices for each triangle, for modifiers that copy triangles.
  std::vector<Vertex> TriangleList() const;
  void SetTriangleList(std::vector<Vertex> list);

  // Without a label's outline, for modifiers that recolour the letters.
  std::span<Vertex> Foreground() { return std::span(vertices).subspan(std::min(backdropCount, vertices.size())); }
  Rect Bounds() const;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // Without one the triangles have their plain colours.
  Shared<gfx::Texture> texture;
  // How many of the first vertices are outline.
  std::size_t backdropCount = 0;
};

// A picture in a rectangle: its margin keeps its size, and what lies inside stretches.
struct Slices {
  Shared<gfx::Texture> texture;
  Rect outer;
  Rect inner;
  Rect outerUv{0, 0, 1, 1};
  Rect innerUv{0, 0, 1, 1};
};

}  // namespace ui
