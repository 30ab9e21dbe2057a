/*
 * Evaluates animation curves, builds and takes apart transform matrices, derives a default camera,
 * and finds or edits layers by name. The matrix functions change their argument in place and work
 * along its current axes, so the order of calls matters. The look-ups are linear and take the
 * first match.
 */
#include "ui/ae/ae_util.h"

#include "engine/base/collections.h"

namespace AEAuth3::Util {
namespace {

constexpr float kFilmOverLens = 36.0F / 50;

// Turns column `a` towards column `b`.
void Rotate(Mat4& m, int a, int b, float angle) {
  // Column `a` is overwritten first, so its old value is copied for use in column `b`.
  if (angle == 0) return;
  const auto c = static_cast<float>(std::cos(double{angle}));
  const auto s = static_cast<float>(std::sin(double{angle}));
  const Vec4 first = m[a];
  m[a] = first * c + m[b] * s;
  m[b] = m[b] * c - first * s;
}

}  // namespace

double AnimCurveEval(const AnimCurve& curve, double req_time, double def_value) {
  const std::vector<AnimCurve::Key>& keys = curve.keys;
  if (keys.empty()) return def_value;
  // Written as a negation so that a NaN time also ends here, with the first value.
  if (!(req_time > keys.front().time)) return keys.front().value;
  if (req_time >= keys.back().time) return keys.back().value;

  // The first key at or after the time. The two checks above guarantee a key before it with a
  // strictly earlier time, so `span` is above zero even where keys share a time.
  const auto to =
      std::ranges::lower_bound(keys, req_time, {}, [](const AnimCurve::Key& key) { return double{key.time}; });
  const auto from = std::prev(to);
  const double span = to->time - from->time;
  const double s = (req_time - from->time) / span;
  const double s2 = s * s;
  const double s3 = s2 * s;
  // The weight of the end value is -h. With level slopes from 0 to 10, s = 0.25 gives h = -0.15625
  // and a result of 1.5625.
  const double h = 2 * s3 - 3 * s2;
  return (h + 1) * from->value - h * to->value + ((s3 - 2 * s2 + s) * from->rslope + (s3 - s2) * to->lslope) * span;
}

// The offset is measured along the matrix's own axes: after a scale of 2, a move of 3 along x
// shifts by 6.
void MatrixTranslate(Mat4& m, Vec3 vec) { m[3] += m[0] * vec.x + m[1] * vec.y + m[2] * vec.z; }

void MatrixScale(Mat4& m, Vec3 vec) {
  for (int axis = 0; axis < 3; ++axis) m[axis] *= vec[axis];
}

void MatrixRotateX(Mat4& m, float angle) { Rotate(m, 1, 2, angle); }
void MatrixRotateY(Mat4& m, float angle) { Rotate(m, 2, 0, angle); }
void MatrixRotateZ(Mat4& m, float angle) { Rotate(m, 0, 1, angle); }

Decomposed MatrixDecompose(const Mat4& m) {
  Decomposed parts{.translation = m[3]};
  glm::mat3 axes(m);
  for (int axis = 0; axis < 3; ++axis) {
    // Removes what the axis shares with the earlier ones, which are already of unit length or
    // zero.
    for (int earlier = 0; earlier < axis; ++earlier) axes[axis] -= axes[earlier] * glm::dot(axes[earlier], axes[axis]);
    parts.scale[axis] = glm::length(axes[axis]);
    if (parts.scale[axis] > 0) axes[axis] /= parts.scale[axis];
  }
  const float handedness = glm::determinant(axes);
  // A quaternion cannot mirror, so the sign moves into the scale. For diag(-2, 3, 1) the scale
  // becomes (-2, -3, -1) and the rotation half a turn about x.
  if (handedness < 0) {
    parts.scale = -parts.scale;
    axes = -axes;
  }
  // What is scaled to nothing has no direction.
  if (handedness != 0) parts.rotation = glm::quat_cast(axes);
  return parts;
}

Quat QuaternionFromEulerZYX(Vec3 vec) {
  return glm::angleAxis(vec.x, kRight) * glm::angleAxis(vec.y, kUp) * glm::angleAxis(vec.z, kForward);
}

float GetDefaultCameraAngle(int screenWidth, int screenHeight) {
  // At least one pixel each way, which avoids a division by zero. A square screen gives about 39.6
  // degrees.
  const Vec2 screen(std::max(screenWidth, 1), std::max(screenHeight, 1));
  return glm::degrees(2 * std::atan(screen.y / screen.x * kFilmOverLens / 2));
}

float GetDefaultCameraDistance(int screenWidth) { return static_cast<float>(screenWidth) / kFilmOverLens; }

int GetCompositionIndex(const std::vector<CompItem>& compositions, std::string_view compName) {
  return IndexWhere(compositions, [&](const CompItem& comp) { return comp.name == compName; });
}

int GetFootageIndex(const std::vector<FootageItem>& footages, std::string_view footageName) {
  return IndexWhere(footages, [&](const FootageItem& footage) { return footage.name == footageName; });
}

Layer* GetLayer(std::vector<CompItem>& compositions, std::string_view layerName) {
  for (CompItem& comp : compositions) {
    if (Layer* layer = FindWhere(comp.layers, [&](const Layer& each) { return each.name == layerName; })) return layer;
  }
  return nullptr;
}

bool SetLayerFootage(std::vector<CompItem>& compositions, std::string_view layerName,
                     const std::vector<FootageItem>& footages, std::string_view footageName) {
  Layer* layer = GetLayer(compositions, layerName);
  const int index = GetFootageIndex(footages, footageName);
  // Both names are resolved before anything is written, so a failure leaves the layer as it was.
  if (!layer || index < 0) return false;
  layer->sourceType = ItemType::Footage;
  layer->sourceIndex = index;
  return true;
}

bool SetLayerVisible(std::vector<CompItem>& compositions, std::string_view layerName, bool visible) {
  Layer* layer = GetLayer(compositions, layerName);
  if (!layer) return false;
  layer->layerFlags = (layer->layerFlags & ~LayerFlag::VideoActive) | (visible ? LayerFlag::VideoActive : 0);
  return true;
}

}  // namespace AEAuth3::Util
