// The bundle entry "NAME.mesh": a rigid mesh with vertex colours, as the packer makes it from shapes.
#pragma once

#include "engine/render/mesh.h"

namespace gfx {

inline constexpr std::string_view kMeshExtension = "mesh";

// Keeps positions, normals, colours, indices and parts.
std::string EncodeMesh(const MeshData& mesh);
// Throws for bytes that are cut short.
MeshData DecodeMesh(std::string_view bytes);

}  // namespace gfx
