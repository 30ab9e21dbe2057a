/*
 * Sways a copy of a mesh by sine waves and turns each node that shows it towards the first camera
 * its check reports. The constructor picks the moving vertices once, Add shares the one mesh among
 * renderers, and Update moves it for all of them. Positions are computed from rest each time, so
 * no error adds up.
 */
#include "render/stage/anime_put_info.h"

#include "core/screen/culling_check.h"
#include "engine/base/collections.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace {

const Vec3 kTopShare(1, 0.25F, 0.5F);

Vec3 DrawFactors() {
  const auto draw = [] { return GameRandom().Range(0.9F, 1.1F); };
  return Vec3{draw(), draw(), draw()};
}

}  // namespace

AnimePutInfo::AnimePutInfo(const gfx::Mesh& rest, float speed, float amplitude)
    : speed_(speed),
      mesh_(MakeShared<gfx::Mesh>(rest.Data())),
      vertices_(Select(rest.Data().vertices, &gfx::Vertex::position)) {
  const gfx::Bounds& bounds = rest.LocalBounds();
  const float third = bounds.Size().y / 3;
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    // With heights from 0 to 3, vertices above 2 move with powerTop_, those above 1 with
    // powerMdl_, and the rest stand still.
    const Mover mover{i, vertices_[i], DrawFactors(), vertices_[i].y > bounds.max.y - third};
    if (mover.top || mover.rest.y > bounds.min.y + third) movers_.push_back(mover);
  }
  powerTop_ = DrawFactors() * kTopShare * amplitude;
  powerMdl_ = DrawFactors() * kTopShare * amplitude / 2.0F;
}

void AnimePutInfo::Add(gfx::MeshRenderer& placed) {
  placed.mesh = mesh_;
  billBoard_.emplace_back(placed.GetNode().Add<CullingCheck>());
}

void AnimePutInfo::Update(double seconds) {
  for (const Mover& mover : movers_) {
    // Computed in double, as a float would grow too coarse for large values of seconds.
    const Vec3 wave(glm::sin(glm::dvec3(speed_ * mover.factors) * seconds));
    vertices_[mover.vertex] = mover.rest + (mover.top ? powerTop_ : powerMdl_) * wave;
  }
  mesh_->MoveVertices(vertices_);
  for (const Ref<CullingCheck>& check : billBoard_) {
    if (!check) continue;
    if (const auto cameras = check->getCamera(); !cameras.empty()) {
      check->GetNode().LookAt(cameras.front()->GetNode().Position());
    }
  }
}
