// The count of what the device has been handed to draw, which the GL layer keeps for the present context.
#pragma once

#include <cstdint>

namespace gfx {

std::int64_t TrianglesHandedOver();
// Each costs the calling thread of a software device as much as a few hundred triangles.
std::int64_t DrawsHandedOver();

}  // namespace gfx
