/*
 * Turns a canvas into one set of vertices and indices and a list of batches, then draws the
 * batches in order. Paint collects the display list once; Gather builds clips from its masks, then
 * geometry and batches from its graphics, and runs again if the atlas makes room. Submit uploads
 * everything and draws one range of indices for each batch, after Use has set its material,
 * scissor and mask shape. Vertices are stored in world space, so graphics of different nodes can
 * share a batch.
 */
#include "engine/ui/painter.h"

#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/scene/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace ui {
namespace {

constexpr float kFaintest = 0.002F;
// Keeps divisors above zero, and serves as the tolerance for scales and for upright axes.
constexpr float kTiny = 1e-4F;
// Enough for the atlas to grow from its first size to its last.
constexpr int kMostAttempts = 5;
// Above the units that materials take.
constexpr int kMaskUnit = 7;

// From a node's plane to the pixels of the target.
class PixelMap {
 public:
  PixelMap(const Mat4& worldToPixels, const Mat4& placement)
      : x_(worldToPixels * placement[0]), y_(worldToPixels * placement[1]), origin_(worldToPixels * placement[3]) {}

  Vec2 operator()(Vec2 point) const {
    const Vec4 mapped = origin_ + x_ * point.x + y_ * point.y;
    // The lower bound keeps a point level with the eye or behind it from dividing by zero or
    // flipping over.
    return Vec2(mapped) / std::max(mapped.w, kTiny);
  }
  float PixelsPerUnit() const {
    return std::sqrt(std::max(glm::dot(Vec2(x_), Vec2(x_)), glm::dot(Vec2(y_), Vec2(y_)))) / std::max(origin_.w, kTiny);
  }
  bool IsUpright() const {
    // The comparison is strict, so a node with no width on screen is not upright, and Snap never
    // divides by a zero x scale.
    return std::abs(x_.y) + std::abs(y_.x) + std::abs(x_.w) + std::abs(y_.w) < kTiny * std::abs(x_.x);
  }
  // The local shift that brings the origin to a corner of a pixel.
  Vec2 Snap() const {
    if (!IsUpright() || y_.y == 0) return {};
    // Leaning a little to one side keeps an origin on a half pixel from flickering by rounding errors.
    constexpr float kRounding = 0.51F;
    const Vec2 origin = (*this)({});
    // An origin at pixel 10.3 goes to floor(10.81) = 10, a shift of -0.3 pixels, or -0.15 units at
    // 2 pixels per unit. Both 10.495 and 10.5 go to 11.
    return (glm::floor(origin + kRounding) - origin) * origin_.w / Vec2(x_.x, y_.y);
  }

 private:
  Vec4 x_;
  Vec4 y_;
  Vec4 origin_;
};

Vec4 Corners(const Rect& rect) { return {rect.Min(), rect.Max()}; }

gfx::PixelRect Rounded(const Rect& rect) {
  // Rounds the corners, not the size, so that rectangles sharing an edge still share it: 0.4 to
  // 10.6 becomes 0 to 11.
  const Vec2Int min(glm::round(rect.Min()));
  return {min, Vec2Int(glm::round(rect.Max())) - min};
}

}  // namespace

void Painter::Paint(const Canvas& sheet, const gfx::View& view) {
  wholeView_.pixels = Rect::Between(view.pixels.min, view.pixels.min + view.pixels.size);
  // Stretches the range from -1 to 1 over the view: in one 800 pixels wide that starts at 0, -1
  // lands on 0 and 1 on 800. The division by w is left to PixelMap.
  worldToPixels_ = ComposeMatrix({wholeView_.pixels.Center(), 0}, Quat(), {wholeView_.pixels.Size() / 2.0F, 1}) *
                   view.viewProjection;
  canvasPixelsPerUnit_ =
      PixelMap(worldToPixels_, Canvas::RootOf(sheet.GetNode())->GetNode().WorldMatrix()).PixelsPerUnit();
  list_.Collect(sheet);
  Gather();
  // The vertices hold texture coordinates from the atlas, so all are gathered anew once it has
  // made room. The first pass counts as an attempt, which leaves at most four repeats.
  for (int attempt = 1; attempt < kMostAttempts && World::System<Atlas>().MakeRoom(); ++attempt) Gather();
  if (!indices_.empty()) Submit(view);
}

void Painter::Gather() {
  clips_.clear();
  shapes_.clear();
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  // Clips come before graphics, which look them up by index. An outer mask has to precede those
  // inside it, since AddClip starts from the clip around it.
  for (const DisplayList::MaskItem& mask : list_.masks) AddClip(mask);
  for (const DisplayList::Item& item : list_.items) {
    if (item.context.alpha < kFaintest) continue;
    Guarded([&] { AddGraphic(*item.graphic, item.context); }, [&] { return item.graphic->Describe(); });
  }
}

Mat4 Painter::Placement(const Node& node, const DisplayList::Context& context) const {
  return context.press == DisplayList::kNone ? node.WorldMatrix() : list_.presses[context.press] * node.WorldMatrix();
}

void Painter::AddClip(const DisplayList::MaskItem& item) {
  const Node& node = item.mask->GetNode();
  Mat4 placement = Placement(node, item.context);
  const PixelMap toPixels(worldToPixels_, placement);
  const Rect bounds = item.mask->Bounds();
  // The copy brings along the outer shape as well, so a plain upright mask inside a shaped one
  // keeps that shape, while a mask with its own replaces it.
  Clip clip = ClipOf(item.context.mask);
  clip.pixels = Overlap(clip.pixels, BoxAround(bounds, toPixels));

  if (clip.pixels.width > 0 && clip.pixels.height > 0) {
    Slices slices{.outer = bounds, .inner = bounds};
    if (auto* graphic = FindRunning<Graphic>(node)) {
      graphic->FitToScreen(toPixels.PixelsPerUnit(), canvasPixelsPerUnit_);
      if (Slices shape = graphic->MaskShape(); shape.texture) slices = std::move(shape);
    }
    // The scissor can only cut an upright box, so a tilted mask needs a shape even without a
    // picture.
    if (slices.texture || !toPixels.IsUpright()) {
      // A flat node may have no scale in z.
      placement[2] = Vec4(node.Forward(), 0);
      clip.shape = Count(shapes_);
      shapes_.push_back({std::move(slices), glm::inverse(placement)});
    }
  }
  // Added even when nothing is left to show, because the position in `clips_` has to equal the
  // mask's index in the display list.
  clips_.push_back(clip);
}

void Painter::AddGraphic(Graphic& graphic, const DisplayList::Context& context) {
  const Mat4 placement = Placement(graphic.GetNode(), context);
  const PixelMap toPixels(worldToPixels_, placement);
  const float pixelsPerUnit = toPixels.PixelsPerUnit();
  // Written as a negation so that a scale that is not a number is turned away too.
  if (!(pixelsPerUnit > kTiny)) return;
  graphic.FitToScreen(pixelsPerUnit, canvasPixelsPerUnit_);
  const Mesh& mesh = graphic.GetMesh();
  const Clip& clip = ClipOf(context.mask);
  const Rect box = BoxAround(graphic.MeshBounds(), toPixels);
  if (mesh.indices.empty() || !box.Overlaps(clip.pixels)) return;

  const gfx::Material* material = graphic.material ? graphic.material.Get() : &plain_;
  const bool premultiplied = graphic.material && material->shader.ends_with(kPremultipliedShader);
  const Atlas& atlas = World::System<Atlas>();
  const Vec3 origin = placement * Vec4(graphic.SnapsToPixels() ? toPixels.Snap() : Vec2(0), 0, 1);
  const glm::mat3 axes(placement);

  // Marks where this graphic's vertices begin: the offset for its indices, and the size to return
  // to if it proves wholly clear.
  const std::size_t first = vertices_.size();
  Color lastColor = Color::Clear();
  std::uint32_t packed = 0;
  std::uint32_t anyColor = 0;
  for (const Vertex& vertex : mesh.vertices) {
    if (vertex.color != lastColor) {
      lastColor = vertex.color;
      // White with alpha 0.5 in a context of alpha 0.5 gets alpha 0.25. Its channels become 0.25
      // as well, but 0.5 for a premultiplied shader, whose colours already contain their own
      // alpha.
      const float alpha = Clamp01(lastColor.a) * context.alpha;
      packed =
          gfx::PackColor((lastColor * (context.brightness * (premultiplied ? context.alpha : alpha))).WithAlpha(alpha));
      anyColor |= packed;
    }
    // A mesh without a texture samples the white spot of the atlas, so it can join a batch that
    // uses the atlas.
    vertices_.push_back({origin + axes * vertex.position, mesh.texture ? vertex.uv : atlas.WhiteUv(), packed});
  }
  // A clear screen-sized blocker would cost as much to fill as a visible one.
  if (anyColor == 0) return vertices_.resize(first);

  // What lies wholly inside a rectangular mask needs no clipping, and so can join the batch around it.
  const auto isWithin = [&](int mask) {
    return ClipOf(mask).shape == DisplayList::kNone && Encloses(ClipOf(mask).pixels, box);
  };
  const bool unclipped = isWithin(context.mask);
  const Batch batch{(mesh.texture ? mesh.texture : atlas.GetTexture()).Get(), material,
                    unclipped ? DisplayList::kNone : context.mask, Count(indices_)};
  // Only the last batch is considered, which preserves the drawing order. A graphic that needs no
  // clipping may also join a batch with another mask, if that one is a plain rectangle around it.
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  if (!last || last->texture != batch.texture || last->material != batch.material ||
      (last->mask != batch.mask && !(unclipped && isWithin(last->mask)))) {
    batches_.push_back(batch);
  }
  for (const std::uint32_t index : mesh.indices) indices_.push_back(first + index);
}

void Painter::Submit(const gfx::View& view) {
  using Type = gfx::VertexField::Type;
  static constexpr gfx::VertexField kFields[] = {
      {gfx::Attribute::kPosition, 3, Type::kFloat, offsetof(PaintedVertex, position)},
      {gfx::Attribute::kUv, 2, Type::kFloat, offsetof(PaintedVertex, uv)},
      {gfx::Attribute::kColor, 4, Type::kByte, offsetof(PaintedVertex, color)}};
  buffer_.SetVertices<PaintedVertex>(vertices_, kFields);
  buffer_.SetIndices(indices_);
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    // A batch ends where the next begins: with starts at 0 and 60 and 90 indices in all, the draws
    // take 60 and 30.
    const int end = i + 1 < batches_.size() ? batches_[i + 1].firstIndex : Count(indices_);
    if (Guarded([&] { Use(batch, view); }, [] { return "a graphic's material"; })) {
      buffer_.Draw(batch.firstIndex, end - batch.firstIndex);
    }
  }
  gfx::SetScissor(view.pixels);
  // Lets go of the mask textures; the batches stay for DrawCalls.
  shapes_.clear();
}

void Painter::Use(const Batch& batch, const gfx::View& view) const {
  const Clip& clip = ClipOf(batch.mask);
  const bool shaped = clip.shape != DisplayList::kNone;
  const gfx::Program& program = batch.material->Use(shaped ? "SHAPED" : "", batch.texture);
  program.Set("uViewProjection", view.viewProjection);
  // Set for every batch, shaped or not, as the scissor of the previous one would otherwise remain.
  // A shape then cuts further inside this box.
  gfx::SetScissor(Rounded(clip.pixels));
  if (!shaped) return;

  const auto& [slices, worldToMask] = shapes_[clip.shape];
  (slices.texture ? slices.texture : gfx::Texture::White())->Bind(kMaskUnit);
  program.SetUnit("uMaskTexture", kMaskUnit);
  program.Set("uWorldToMask", worldToMask);
  program.Set("uMaskOuter", Corners(slices.outer));
  program.Set("uMaskInner", Corners(slices.inner));
  program.Set("uMaskOuterUv", Corners(slices.outerUv));
  program.Set("uMaskInnerUv", Corners(slices.innerUv));
}

}  // namespace ui
