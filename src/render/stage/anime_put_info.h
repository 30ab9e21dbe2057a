// AnimePutInfo: one mesh that sways in the wind, and the placed objects that show it and face the camera.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"

class CullingCheck;
namespace gfx {
class Mesh;
class MeshRenderer;
}  // namespace gfx

class AnimePutInfo {
 public:
  // Sways a copy: the top third of it fully, the middle third half as far.
  AnimePutInfo(const gfx::Mesh& rest, float speed, float amplitude);

  void Add(gfx::MeshRenderer& placed);
  void Update(double seconds);

 private:
  struct Mover {
    std::size_t vertex = 0;
    Vec3 rest;
    Vec3 factors;
    bool top = false;
  };

  float speed_;
  Shared<gfx::Mesh> mesh_;
  std::vector<Vec3> vertices_;
  std::vector<Mover> movers_;
  Vec3 powerTop_;
  Vec3 powerMdl_;
  std::vector<Ref<CullingCheck>> billBoard_;
};
