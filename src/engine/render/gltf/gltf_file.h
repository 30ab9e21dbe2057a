// GltfFile: a parsed binary glTF file, whose arrays are read with every bound checked.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace tinygltf {
class Model;
}

namespace gfx {

// glTF is right-handed. Mirroring x makes it ours, and keeps a figure facing +z.
inline Vec3 Mirrored(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
inline Quat MirroredRotation(Vec4 xyzw) { return {xyzw.w, xyzw.x, -xyzw.y, -xyzw.z}; }
Mat4 MirroredMatrix(const Mat4& matrix);
// glTF's colour factors are linear; ours are as a screen shows them.
Color ToScreenColor(Vec4 linear);

class GltfFile {
 public:
  // Throws for a damaged file, and for one that refers to other files.
  explicit GltfFile(std::string_view bytes);
  ~GltfFile();

  const tinygltf::Model& Model() const { return *model_; }

  std::string_view Bytes(int bufferView) const;
  // All the numbers of an accessor, in a row.
  std::vector<float> Numbers(int accessor) const;
  // Its elements, filled up from (0, 0, 0, 1).
  std::vector<Vec4> Vectors(int accessor) const;

 private:
  std::unique_ptr<tinygltf::Model> model_;
};

}  // namespace gfx
