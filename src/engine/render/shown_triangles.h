// ShownTriangles: draws the triangles of a mesh renderer's part that a view may show once the device has culled those
// turned away, for a device that culls in software (facing.h). What is chosen is kept until the vertices, the view or
// the culling change, which for what stands still is never.
#pragma once

#include "engine/render/facing.h"
#include "engine/render/mesh_renderer.h"

namespace gfx {

// What a renderer hands the device.
struct ShownSource {
  // For the vertices and indices, which it keeps.
  Shared<Mesh> mesh;
  std::span<const Vertex> vertices;
  // Changes whenever the vertices do.
  std::size_t version = 0;
  // Where the device has them, in the same order.
  TriangleBuffer& buffer;
};

// With the draw state and the program of the part in use. False when it has drawn nothing, as for the outline of what
// has moved since the last frame: then the ranges are for the device to cull.
bool DrawShownTriangles(MeshRenderer& renderer, const ShownSource& source, const FacingView& view, Cull cull, int part,
                        std::span<const MeshPart> ranges);

}  // namespace gfx
