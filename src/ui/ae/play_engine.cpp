/*
 * Evaluates a composition at one moment and emits a quad for each footage layer that shows.
 * PlayUpdate seeds a root transform, and ProcessLayers works down from it: it adds the transforms
 * of a composition's layers, then draws those layers, expanding nested compositions where they
 * stand. Matrices are computed on demand by climbing through the parents. The transforms share one
 * vector and name their parents by index, since the vector may move as it grows.
 */
#include "ui/ae/play_engine.h"

#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/base/numbers.h"
#include "ui/ae/ae_util.h"

namespace AEAuth3 {
namespace {

constexpr std::uint32_t kActive = LayerFlag::VideoActive | LayerFlag::AudioActive;
constexpr std::uint32_t kNeverDrawn = LayerFlag::AdjustmentLayer | LayerFlag::NullLayer | LayerFlag::GuideLayer;
constexpr float kFullByte = 255;
constexpr float kFaintest = 1 / kFullByte;
constexpr float kAddingAlpha = 2 / kFullByte;
// Stops a composition that holds itself.
constexpr int kDeepestNesting = 16;

bool IsInWindow(const Layer& layer, double time) {
  const float end = layer.inPoint + layer.duration;
  // The end is excluded, so of two layers that meet at 5 just the later one shows there. With an
  // in point of 5 and a duration of -2 the window runs from 3 up to 5.
  return time >= std::min(layer.inPoint, end) && time < std::max(layer.inPoint, end);
}

double InnerTime(const Layer& layer, double time) {
  // Remap keys override in point, stretch and offset altogether.
  if (!layer.timeRemap.keys.empty()) return Util::AnimCurveEval(layer.timeRemap, time, 0);
  // With in point 2, stretch 2 and offset 1, time 6 gives (6 - 2) / 2 + 1 = 3. A stretch of 0
  // holds the source at its offset.
  return (layer.stretchTime == 0 ? 0 : (time - layer.inPoint) / layer.stretchTime) + layer.offsetTime;
}

void ApplyCurves(Mat4& matrix, const Layer& layer, double time) {
  const auto at = [time](const AnimCurve& x, const AnimCurve& y, const AnimCurve& z, double absent = 0) {
    return Vec3(Util::AnimCurveEval(x, time, absent), Util::AnimCurveEval(y, time, absent),
                Util::AnimCurveEval(z, time, absent));
  };
  Util::MatrixTranslate(matrix, at(layer.positionX, layer.positionY, layer.positionZ));
  // Rotations do not commute: orientation comes before rotation, and each goes X, Y, Z.
  for (const Vec3& angles : {at(layer.orientationX, layer.orientationY, layer.orientationZ),
                             at(layer.rotateX, layer.rotateY, layer.rotateZ)}) {
    Util::MatrixRotateX(matrix, angles.x);
    Util::MatrixRotateY(matrix, angles.y);
    Util::MatrixRotateZ(matrix, angles.z);
  }
  // A scale without keys counts as 1, where the other curves fall back to 0.
  Util::MatrixScale(matrix, at(layer.scaleX, layer.scaleY, layer.scaleZ, 1));
  Util::MatrixTranslate(matrix, at(layer.anchorX, layer.anchorY, layer.anchorZ));
}

// 0.5 becomes 127.5, which rounds to the even 128, and so 128/255.
float ToByteStep(float channel) { return RoundToEven(Clamp01(channel) * kFullByte) / kFullByte; }

}  // namespace

void PlayEngine::PlayUpdate(IRenderer& renderer, const CompItem& comp, const Mat4& parentMatrix, Color color,
                            float currentTime, std::uint8_t blendMode) {
  if (comp.layers.empty()) return LogLine("AEAuth3.PlayEngine:comp.layers.Count < 1");
  m_globalColor_ = color;
  m_vertexBuffer_.clear();
  // The root is marked as evaluated, which is where the climb through parents ends. The colour's
  // alpha enters here, as the opacity that nested layers multiply.
  m_layerTransforms_.assign(1, {.eval = true,
                                .matrix = parentMatrix,
                                .currentTime = currentTime,
                                .innerTime = currentTime,
                                .opacity = color.a,
                                .layerFlags = kActive,
                                .blendingMode = blendMode});
  ProcessLayers(renderer, 0, comp.layers, 0);
}

const LayerTransform* PlayEngine::GetLayerTransform(const Layer* layer) {
  const int index =
      IndexWhere(m_layerTransforms_, [layer](const LayerTransform& xform) { return xform.layer == layer; });
  // The root's layer is null, so a null argument would otherwise find the root. A layer that was
  // expanded several times yields its first instance.
  return layer && index >= 0 ? &GetTransform(index) : nullptr;
}

void PlayEngine::ProcessLayers(IRenderer& renderer, int holder, const std::vector<Layer>& layers, int depth) {
  // The whole list is added before any drawing, because a layer's parent may stand later in it.
  const int first = AddTransforms(holder, layers);
  // Layers are listed topmost first and quads lowest first, hence the walk backwards.
  for (int n = Count(layers) - 1; n >= 0; --n) {
    const Layer& layer = layers[n];
    if (layer.layerType != LayerType::AV || !(m_layerTransforms_[first + n].layerFlags & LayerFlag::VideoActive))
      continue;
    if (layer.sourceType == ItemType::Footage) {
      if (const FootageItem* footage = renderer.GetFootage(layer.sourceIndex))
        ProcessFootage(GetTransform(first + n), *footage);
    } else if (layer.sourceType == ItemType::Comp && depth < kDeepestNesting) {
      if (const CompItem* comp = renderer.GetComposition(layer.sourceIndex))
        ProcessLayers(renderer, first + n, comp->layers, depth + 1);
    }
  }
}

int PlayEngine::AddTransforms(int parentIndex, const std::vector<Layer>& layers) {
  // A copy, because emplace_back may move the vector and leave a reference dangling.
  const LayerTransform holder = m_layerTransforms_[parentIndex];
  const int first = Count(m_layerTransforms_);
  const double time = holder.innerTime;
  for (const Layer& layer : layers) {
    // A valid parent index counts from `first`: with first 4, index 2 is entry 6. Otherwise the
    // holder is the parent. Opacity and flags come from the holder even when a sibling is the
    // parent, and an adding holder makes its whole content add.
    LayerTransform& xform = m_layerTransforms_.emplace_back(LayerTransform{
        .layer = &layer,
        .active = IsInWindow(layer, time),
        .parent = HasIndex(layers, layer.parentIndex) ? first + layer.parentIndex : parentIndex,
        .currentTime = time,
        .layerFlags = holder.layerFlags & layer.layerFlags,
        .blendingMode = layer.blendingMode == BlendingMode::Add ? BlendingMode::Add : holder.blendingMode});
    if (!xform.active || (layer.layerFlags & kNeverDrawn)) xform.layerFlags &= ~kActive;
    // A layer that doesn't show keeps its entry, since its siblings may still follow its matrix.
    if (!(xform.layerFlags & kActive)) continue;
    xform.innerTime = InnerTime(layer, time);
    xform.opacity = holder.opacity * static_cast<float>(Util::AnimCurveEval(layer.opacity, time, 1));
    if (xform.opacity < kFaintest) xform.layerFlags &= ~LayerFlag::VideoActive;
  }
  return first;
}

const LayerTransform& PlayEngine::GetTransform(int xformPos) {
  LayerTransform& xform = m_layerTransforms_[xformPos];
  // Marking it first ends a circle of parents.
  if (std::exchange(xform.eval, true)) return xform;
  // The recursion adds no entries, so `xform` stays valid across it.
  xform.matrix = GetTransform(xform.parent).matrix;
  ApplyCurves(xform.matrix, *xform.layer, xform.currentTime);
  return xform;
}

void PlayEngine::ProcessFootage(const LayerTransform& xform, const FootageItem& footage) {
  if (!(footage.itemFlags & ItemFlag::HasVideo) || footage.files.empty()) return;
  const int count = Count(footage.files);
  // The second remainder wraps times before zero: with 4 files, frame -1 gives (-1 + 4) % 4 = 3.
  const FileSource& file = footage.files[(FloorToInt(xform.innerTime * footage.frameRate) % count + count) % count];

  const auto byte = [&footage](int index) { return static_cast<int>(footage.color >> (8 * index) & 0xFF); };
  // Multiplying by the opacity premultiplies the tint, so an adding quad still fades although its
  // alpha is fixed below.
  const Color tint = Color::FromBytes(byte(2), byte(1), byte(0)) * m_globalColor_ * xform.opacity;
  const float alpha = xform.blendingMode == BlendingMode::Add ? kAddingAlpha : xform.opacity;

  VertexData& quad = m_vertexBuffer_.emplace_back();
  quad.texture = file.id;
  quad.color = {ToByteStep(tint.r), ToByteStep(tint.g), ToByteStep(tint.b), ToByteStep(alpha)};
  quad.uv = {Vec2(file.u0, file.v0), Vec2(file.u1, file.v0), Vec2(file.u1, file.v1), Vec2(file.u0, file.v1)};
  // A turned picture swaps the upper right and lower left corners, so the quad's upper edge runs
  // along v instead of u.
  if (file.u0 > file.u1) std::swap(quad.uv[1], quad.uv[3]);
  const auto corner = [&xform](int x, int y) { return Vec3(xform.matrix * Vec4(x, y, 0, 1)); };
  quad.point = {corner(0, 0), corner(footage.width, 0), corner(footage.width, footage.height),
                corner(0, footage.height)};
}

}  // namespace AEAuth3
