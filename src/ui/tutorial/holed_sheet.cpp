#include "ui/tutorial/holed_sheet.h"

#include <set>

REGISTER_COMPONENT(HoledSheet);

void HoledSheet::SetHoles(const std::vector<Rect>& holes) {
  holes_ = holes;
  MarkDirty();
}

// The holes' edges cut the sheet into cells, each of which lies wholly inside a hole or wholly outside all.
void HoledSheet::BuildMesh(ui::Mesh& mesh) {
  const Rect bounds = GetRect().Bounds();
  std::set<float> xs{0, bounds.width};
  std::set<float> ys{0, bounds.height};
  for (const Rect& hole : holes_) {
    for (const float x : {hole.x, hole.x + hole.width}) xs.insert(std::clamp(x, 0.0F, bounds.width));
    for (const float y : {hole.y, hole.y + hole.height}) ys.insert(std::clamp(y, 0.0F, bounds.height));
  }
  for (auto left = xs.begin(), right = std::next(left); right != xs.end(); left = right++) {
    for (auto bottom = ys.begin(), top = std::next(bottom); top != ys.end(); bottom = top++) {
      const Rect cell = Rect::Between({*left, *bottom}, {*right, *top});
      if (std::ranges::any_of(holes_, [&](const Rect& hole) { return hole.Contains(cell.Center()); })) continue;
      mesh.AddQuad({bounds.x + cell.x, bounds.y + cell.y, cell.width, cell.height}, {0, 0, 1, 1}, GetColor());
    }
  }
}
