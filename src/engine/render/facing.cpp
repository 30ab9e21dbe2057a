#include "engine/render/facing.h"

#include <cmath>

namespace gfx {
namespace {

// The device rounds positions to 1/256 of a pixel, and its sums differ from these by far less. A triangle is culled
// here only when its area, in square pixels, is beyond what moving each corner by this much could change.
constexpr float kCornerSlack = 0.01F;
constexpr float kLeastAreaSlack = 0.01F;
// Corners this far out or nearer the eye may be clipped, and the pieces of a clipped triangle turn on their own.
constexpr float kFarthestOut = 4;
constexpr float kNearestShare = 1e-3F;
// The shader's own numbers: where a corner counts as rounded, and the widest outline as a share of the height.
constexpr float kRounded = 0.95F;
constexpr float kWidestShare = 220;
// Near the line between rounded and sharp, the shader may round the other way.
constexpr float kRoundedSlack = 1e-3F;

bool culling = false;

bool IsFinite(Vec4 clip) { return std::isfinite(clip.x) && std::isfinite(clip.y) && std::isfinite(clip.z); }

// As the mesh shader moves a corner of the hull outward, with whether it may have chosen the other direction.
struct Moved {
  Vec4 clip;
  bool sure;
};

Moved Outward(const Vertex& vertex, const Vec4& eye, const glm::mat3& normals, const glm::mat3& turn,
              const glm::mat3& toEye, const FacingView& view) {
  const Vec3 normal = glm::normalize(normals * vertex.normal);
  const float along = glm::dot(vertex.outward, vertex.normal);
  const float lengths = glm::length(vertex.outward) * glm::length(vertex.normal);
  const bool rounded = along > kRounded * lengths;
  const Vec3 outward = toEye * (rounded ? normal : glm::normalize(turn * vertex.outward));
  const Vec4 clip = view.projection * eye;
  const float pixel = 2 * clip.w / (view.projection[1][1] * view.viewport.y);
  const float least = view.outline->least;
  const float width =
      glm::clamp(view.outline->metres, pixel * least, pixel * std::max(least, view.viewport.y / kWidestShare));
  return {view.projection * (eye + Vec4(outward * width, 0)),
          std::abs(along - kRounded * lengths) > kRoundedSlack * lengths};
}

}  // namespace

bool CullsAhead() { return culling; }

void SetCullingAhead(bool on) { culling = on; }

float LeastOutlinePixels(int samples) {
  constexpr float kLeastOutline = 1.1F;
  constexpr float kLeastOutlineAtOneSample = 1.5F;
  return samples > 1 ? kLeastOutline : kLeastOutlineAtOneSample;
}

Mat4 NormalMatrix(const glm::mat3& model) {
  const glm::mat3 cofactors(glm::cross(model[1], model[2]), glm::cross(model[2], model[0]),
                            glm::cross(model[0], model[1]));
  return Mat4(glm::determinant(model) < 0 ? -cofactors : cofactors);
}

std::vector<Corner> CornersOf(std::span<const Vertex> vertices, const FacingView& view) {
  const glm::mat3 normals(NormalMatrix(glm::mat3(view.model)));
  const glm::mat3 turn(glm::normalize(Vec3(view.model[0])), glm::normalize(Vec3(view.model[1])),
                       glm::normalize(Vec3(view.model[2])));
  const glm::mat3 toEye(view.view);
  // The shader's sums in another order, which the slack allows for.
  const Mat4 toView = view.view * view.model;
  const Mat4 toClip = view.projection * toView;
  std::vector<Corner> corners;
  corners.reserve(vertices.size());
  for (const Vertex& vertex : vertices) {
    const Vec4 position(vertex.position, 1);
    Moved moved{toClip * position, true};
    if (view.outline) moved = Outward(vertex, toView * position, normals, turn, toEye, view);
    const Vec4& clip = moved.clip;
    const float reach = clip.w * kFarthestOut;
    const bool sure = moved.sure && IsFinite(clip) && clip.w > kNearestShare && std::abs(clip.x) < reach &&
                      std::abs(clip.y) < reach && std::abs(clip.z) < clip.w * (1 - kNearestShare);
    corners.push_back({Vec2(clip) / clip.w * view.viewport / 2.0F, sure});
  }
  return corners;
}

void AppendMayShow(std::span<const std::uint32_t> indices, std::span<const Corner> corners, Cull cull,
                   std::vector<std::uint32_t>& shown) {
  // Each triangle is written, and kept by moving on past it: whether it is kept is as good as random, and a branch on
  // it would be mistaken half the time.
  std::size_t end = shown.size();
  shown.resize(end + indices.size() / 3 * 3);
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const Corner& a = corners[indices[first]];
    const Corner& b = corners[indices[first + 1]];
    const Corner& c = corners[indices[first + 2]];
    const Vec2 ab = b.at - a.at;
    const Vec2 ac = c.at - a.at;
    const Vec2 bc = c.at - b.at;
    // Twice the area, positive where the corners run anticlockwise, which is a triangle's back.
    const float area = ab.x * ac.y - ab.y * ac.x;
    const float around =
        std::abs(ab.x) + std::abs(ab.y) + std::abs(ac.x) + std::abs(ac.y) + std::abs(bc.x) + std::abs(bc.y);
    const float slack = 2 * kCornerSlack * around + kLeastAreaSlack;
    const bool turned = cull == Cull::kBack ? area > slack : cull == Cull::kFront && area < -slack;
    const bool culled = a.sure && b.sure && c.sure && turned;
    shown[end] = indices[first];
    shown[end + 1] = indices[first + 1];
    shown[end + 2] = indices[first + 2];
    end += culled ? 0 : 3;
  }
  shown.resize(end);
}

}  // namespace gfx
