/*
 * Builds and measures the triangles of a graphic as vertices plus indices into them. Modifiers can
 * swap this for a plain triangle list and back, and the count of leading outline vertices is
 * converted along the way.
 */
#include "engine/ui/mesh.h"

#include <numeric>

namespace ui {

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  texture = nullptr;
  backdropCount = 0;
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
  const Vec2 max = rect.Max();
  const Vec2 uvMax = uv.Max();
  AddQuad({{rect.x, rect.y, 0}, uv.Min(), color}, {{rect.x, max.y, 0}, {uv.x, uvMax.y}, color},
          {{max, 0}, uvMax, color}, {{max.x, rect.y, 0}, {uvMax.x, uv.y}, color});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // Two triangles share the diagonal from a to c; a second quad gets 4, 5, 6, 6, 7, 4.
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

std::vector<Vertex> Mesh::TriangleList() const {
  std::vector<Vertex> list;
  list.reserve(indices.size());
  for (const std::uint32_t index : indices) list.push_back(vertices.at(index));
  return list;
}

void Mesh::SetTriangleList(std::vector<Vertex> list) {
  // Must run before the indices are replaced. Each index becomes a vertex of its own, so an
  // outline quad of 4 vertices counts as 6 afterwards. This relies on the outline's triangles
  // coming first in the list.
  backdropCount = std::ranges::count_if(indices, [this](std::uint32_t index) { return index < backdropCount; });
  vertices = std::move(list);
  // Leftover vertices that make no whole triangle get no index: 8 vertices give 6 indices.
  indices.resize(vertices.size() / 3 * 3);
  std::iota(indices.begin(), indices.end(), 0U);
}

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  // Starting from a real vertex keeps the origin out of the bounds when the mesh lies away from
  // it.
  Vec2 min = vertices.front().position;
  Vec2 max = min;
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, Vec2(vertex.position));
    max = glm::max(max, Vec2(vertex.position));
  }
  return Rect::Between(min, max);
}

}  // namespace ui
