/*
 * Builds the mesh of a picture from up to nine patches. Slice decides the outer and inner
 * rectangles on the node and in the texture, Cell cuts the grid out of each pair, and a Patch maps
 * points of its rectangle to texture coordinates. A picture that is not sliced has equal inner and
 * outer rectangles, so just the middle patch has a size and the same loop serves both kinds. The
 * fill is applied to the patches last, as a rectangle for the straight kinds and as sectors around
 * the common centre for the radial ones.
 */
#include "engine/ui/image.h"

#include <numbers>

namespace ui {

REGISTER_COMPONENT(Image);

namespace {

using Polygon = std::vector<Vec2>;

// What lies on the side of the line through `origin` that `normal` points to.
Polygon Cut(const Polygon& polygon, Vec2 origin, Vec2 normal) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float fromSide = glm::dot(from - origin, normal);
    const float toSide = glm::dot(to - origin, normal);
    if (fromSide >= 0) kept.push_back(from);
    // The edge crosses the line, so the crossing point is added: with sides of 3 and -1 it lies 3
    // / 4 of the way. The strict comparison leaves out corners on the line itself, which the test
    // above already keeps once.
    if (fromSide * toSide < 0) kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
  }
  return kept;
}

// One of the up to nine rectangles of a sliced picture.
struct Patch {
  // Divides by the size of the patch, so BuildMesh has to skip empty patches first.
  Vec2 UvAt(Vec2 point) const { return uv.Min() + (point - rect.Min()) / rect.Size() * uv.Size(); }

  void AddWithin(Mesh& mesh, const Rect& shown, Color color) const {
    const Rect part = Overlap(rect, shown);
    if (part.width > 0 && part.height > 0) mesh.AddQuad(part, Rect::Between(UvAt(part.Min()), UvAt(part.Max())), color);
  }

  // `turn` is 1 for clockwise and -1 for the other way. Each half of the dial is convex, so two cuts give it.
  void AddSector(Mesh& mesh, Vec2 centre, float share, float turn, Color color) const {
    constexpr float kHalfTurn = std::numbers::pi_v<float>;
    // The direction in which the hand of the dial moves, at an angle counted from the top: (turn,
    // 0) at the start, and (0, -1) after a quarter turn.
    const auto ahead = [turn](float angle) { return Vec2(turn * std::cos(angle), -std::sin(angle)); };
    const Polygon whole = {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}};
    // A share of 0.75 gives a full first half and a second sector that ends at three quarters. A
    // share of 0.25 ends before the second half starts, and a share of 0 adds nothing.
    for (const float start : {0.0F, kHalfTurn}) {
      const float end = std::min(share * 2 * kHalfTurn, start + kHalfTurn);
      if (end <= start) break;
      // Keeps what is ahead of the hand at the start and behind it at the end.
      const Polygon sector = Cut(Cut(whole, centre, ahead(start)), centre, -ahead(end));
      const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
      for (const Vec2& point : sector) mesh.vertices.push_back({{point, 0}, UvAt(point), color});
      // A fan around the first corner covers the sector because it is convex; fewer than three
      // corners give no triangle.
      for (std::uint32_t i = 2; i < sector.size(); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
    }
  }

  Rect rect;
  Rect uv;
};

Rect Cell(const Rect& outer, const Rect& inner, int column, int row) {
  // Four lines bound three cells each way, so `column` and `row` run from 0 to 2, and 1 is the
  // middle.
  const std::array<Vec2, 4> lines = {outer.Min(), inner.Min(), inner.Max(), outer.Max()};
  return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

}  // namespace

bool Image::IsSliced() const { return type_ == Type::kSliced && sprite_ && sprite_->Border() != Insets(0); }

float Image::PreferredSize(Axis axis) {
  if (!sprite_) return 0;
  // Indices two apart are opposite sides, so borders of 10 and 12 at a scale of 1 ask for 22.
  return IsSliced() ? (sprite_->Border()[axis] + sprite_->Border()[axis + 2]) * borderScale_ : sprite_->Size()[axis];
}

void Image::SetNativeSize() {
  if (sprite_) TakeSize(sprite_->Size());
}

Slices Image::Slice() {
  Rect outer = GetRect().Bounds();
  if (!sprite_ || outer.width <= 0 || outer.height <= 0) return {.outer = outer, .inner = outer};

  const Vec2 native = sprite_->Size();
  const Vec2 stretch = outer.Size() / native;
  if (!IsSliced()) {
    const float least = std::min(stretch.x, stretch.y);
    if (keepAspect_) {
      // The pivot shares out the room left over. A 100 by 50 sprite in a 200 by 200 box is scaled
      // by 2 to 200 by 100, and a pivot of 0.5 moves it up by 50.
      const Vec2 min = outer.Min() + (outer.Size() - native * least) * GetRect().Pivot();
      outer = Rect::Between(min, min + native * least);
    }
    const Sprite::Region region =
        sprite_->Place(PixelsPerUnit() * (keepAspect_ ? least : std::max(stretch.x, stretch.y)));
    return {region.texture, outer, outer, region.uv, region.uv};
  }

  // Borders that do not fit shrink alike in both directions, which keeps round corners round.
  constexpr float kTiny = 1e-4F;
  const Insets border = sprite_->Border();
  // How far the borders could grow before they fill the box. Borders of 20 and 20 in a width of 30
  // give 0.75. kTiny avoids a division by zero on an axis without borders, whose quotient then
  // becomes too large to matter.
  const Vec2 room = outer.Size() / glm::max(Vec2(border[0] + border[2], border[1] + border[3]), kTiny);
  const float scale = std::min({borderScale_, room.x, room.y});
  const Sprite::Region region = sprite_->Place(PixelsPerUnit() * scale);
  // The texture's borders are measured on the unscaled sprite: 20 of 100 units is a fifth of the
  // region, whatever `scale` is.
  const Vec2 uvPerUnit = region.uv.Size() / native;
  return {region.texture, outer, Inset(outer, border * scale), region.uv,
          Inset(region.uv, border * Vec4(uvPerUnit, uvPerUnit))};
}

Rect Image::Filled(Rect rect) const {
  // A fill of 0.75 hides 50 of a width of 200. The radial kinds reach the default and keep the
  // whole rectangle, since AddSector does their cutting.
  const float hidden = 1 - Clamp01(fill_);
  switch (fillFrom_) {
    case FillFrom::kLeft:
      return Inset(rect, {0, 0, rect.width * hidden, 0});
    case FillFrom::kRight:
      return Inset(rect, {rect.width * hidden, 0, 0, 0});
    case FillFrom::kBottom:
      return Inset(rect, {0, rect.height * hidden, 0, 0});
    case FillFrom::kTop:
      return Inset(rect, {0, 0, 0, rect.height * hidden});
    default:
      return rect;
  }
}

// The fill plays no part in a mask's shape.
Slices Image::MaskShape() { return Slice(); }

void Image::BuildMesh(Mesh& mesh) {
  const Slices slices = Slice();
  mesh.texture = slices.texture;
  // A full dial needs no sectors and takes the path of the straight fills.
  const bool radial = fill_ < 1 && (fillFrom_ == FillFrom::kClockwise || fillFrom_ == FillFrom::kCounterClockwise);
  const Rect shown = Filled(slices.outer);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Patch patch{Cell(slices.outer, slices.inner, column, row),
                        Cell(slices.outerUv, slices.innerUv, column, row)};
      constexpr float kSliver = 1e-3F;
      if (patch.rect.width < kSliver || patch.rect.height < kSliver) continue;
      if (radial) {
        patch.AddSector(mesh, slices.outer.Center(), fill_, fillFrom_ == FillFrom::kClockwise ? 1 : -1, GetColor());
      } else {
        patch.AddWithin(mesh, shown, GetColor());
      }
    }
  }
}

}  // namespace ui
