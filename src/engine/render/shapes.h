// The built-in meshes, from which a template can put props together.
#pragma once

#include "engine/base/shared.h"
#include "engine/render/mesh.h"

namespace gfx {

// Each is centred and one unit across. The quad faces -z; the plane and the disc face up, and so does the cone's tip.
NAMED_ENUM(Shape, kNone, kQuad, kPlane, kDisc, kBox, kSphere, kCylinder, kCone);

MeshData BuildShape(Shape shape);
// The one mesh that all users of the shape share.
const Shared<Mesh>& MeshOfShape(Shape shape);

}  // namespace gfx
