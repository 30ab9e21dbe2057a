// Reads the meshes of a glTF file.
#pragma once

#include "engine/base/shared.h"
#include "engine/render/gltf/gltf_file.h"
#include "engine/render/mesh.h"

namespace gfx {

// Each primitive becomes a part. `skin` is -1 for none. Blend shapes are named by the "targetNames" of the extras.
Shared<Mesh> ReadGltfMesh(const GltfFile& file, int mesh, int skin);

}  // namespace gfx
