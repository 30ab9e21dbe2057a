#include "ui/tutorial/holed_sheet.h"

#include <numbers>
#include <set>

REGISTER_COMPONENT(HoledSheet);

namespace {

// Triangles for each quarter of a rounded corner.
constexpr int kCornerSteps = 8;

// The part of a hole's corner that lies outside its rounding: a fan from the corner to the quarter circle.
void AddCornerFill(ui::Mesh& mesh, Vec2 corner, Vec2 inward, float radius, Color color) {
  const Vec2 centre = corner + inward * radius;
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{corner, 0}, {}, color});
  for (int step = 0; step <= kCornerSteps; ++step) {
    const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(step) / kCornerSteps;
    // From the corner's side along x to its side along y.
    const Vec2 onArc = centre - inward * Vec2(std::cos(angle), std::sin(angle)) * radius;
    mesh.vertices.push_back({{onArc.x, onArc.y, 0}, {}, color});
    if (step > 0) mesh.AddTriangle(first, first + step, first + step + 1);
  }
}

}  // namespace

void HoledSheet::SetHoles(std::vector<Hole> holes) {
  holes_ = std::move(holes);
  MarkDirty();
}

// The holes' edges cut the sheet into cells, each of which lies wholly inside a hole or wholly outside all; then the
// corners of each hole are filled outside its rounding.
void HoledSheet::BuildMesh(ui::Mesh& mesh) {
  const Rect bounds = GetRect().Bounds();
  std::set<float> xs{0, bounds.width};
  std::set<float> ys{0, bounds.height};
  for (const Hole& hole : holes_) {
    for (const float x : {hole.rect.x, hole.rect.x + hole.rect.width}) xs.insert(std::clamp(x, 0.0F, bounds.width));
    for (const float y : {hole.rect.y, hole.rect.y + hole.rect.height}) ys.insert(std::clamp(y, 0.0F, bounds.height));
  }
  const auto inAHole = [this](Vec2 point) {
    return std::ranges::any_of(holes_, [point](const Hole& hole) { return hole.rect.Contains(point); });
  };
  for (auto left = xs.begin(), right = std::next(left); right != xs.end(); left = right++) {
    for (auto bottom = ys.begin(), top = std::next(bottom); top != ys.end(); bottom = top++) {
      const Rect cell = Rect::Between({*left, *bottom}, {*right, *top});
      if (inAHole(cell.Center())) continue;
      mesh.AddQuad({bounds.x + cell.x, bounds.y + cell.y, cell.width, cell.height}, {0, 0, 1, 1}, GetColor());
    }
  }
  // A corner beyond the sheet, or inside another hole, stays as it is: the one would darken the sheets beside this one
  // twice, the other the other hole.
  const Rect sheet{0, 0, bounds.width, bounds.height};
  const Vec2 origin(bounds.x, bounds.y);
  for (const Hole& hole : holes_) {
    const Rect& rect = hole.rect;
    const float radius = std::min({hole.cornerRadius, rect.width / 2, rect.height / 2});
    if (radius <= 0) continue;
    for (const Vec2& side : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      const Vec2 corner = rect.Min() + side * rect.Size();
      const Vec2 inward = Vec2(1) - side * 2.0F;
      const Vec2 within = corner + inward * 0.5F;
      const bool inAnother = std::ranges::any_of(
          holes_, [&](const Hole& other) { return &other != &hole && other.rect.Contains(within); });
      if (!sheet.Contains(within) || inAnother) continue;
      AddCornerFill(mesh, origin + corner, inward, radius, GetColor());
    }
  }
}
