// Facing: which triangles the device would surely cull as turned away, worked out on the processor. In software the
// calling thread fetches and shades every vertex and sets up every triangle that it is handed, also those that it then
// culls, so handing it only the others saves that work and leaves every pixel as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace gfx {

// Whether meshes hand the device only the triangles that it would not cull, worked out here, which leaves every pixel
// as it is. Each new display chooses it for a device that shades vertices in software.
bool CullsAhead();
void SetCullingAhead(bool culling);

// The cofactors keep normals upright under any scale, also one of zero, where an inverse would fail.
Mat4 NormalMatrix(const glm::mat3& model);
// The narrowest outline, in pixels, that the mesh shader draws. At one sample a line must be wider not to break up
// where it runs at a slant.
float LeastOutlinePixels(int samples);

// How the mesh shader widens an outline: `_Outline` metres, but at least `least` pixels and at most the larger of that
// and a share of the picture's height.
struct OutlineWidth {
  float metres = 0;
  float least = 1;
};

// What the mesh shader is given for a draw.
struct FacingView {
  Mat4 model;
  Mat4 view;
  Mat4 projection;
  Vec2 viewport;
  // For the outline's hull, whose corners the shader moves outward.
  std::optional<OutlineWidth> outline;
};

// A vertex where the shader puts it, in pixels from the middle of the viewport; `sure` where that is known to within
// far less than a pixel and nothing clips it.
struct Corner {
  Vec2 at;
  bool sure = false;
};

std::vector<Corner> CornersOf(std::span<const Vertex> vertices, const FacingView& view);

// Appends the triangles of the indices that the device may draw under that culling: all but those that it would cull
// whatever the rounding of its sums and of its grid of positions.
void AppendMayShow(std::span<const std::uint32_t> indices, std::span<const Corner> corners, Cull cull,
                   std::vector<std::uint32_t>& shown);

}  // namespace gfx
