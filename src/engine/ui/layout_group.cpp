/*
 * Measures and places the children of rows, columns and grids, one axis at a time. Measure turns
 * the children's demands, or the number of cells, into what the group itself asks for; Arrange
 * divides the size that the group already has and hands each child to Place. Both work on the list
 * from Members. Widths must be settled before heights, as the rows of a grid can depend on its
 * present width.
 */
#include "engine/ui/layout_group.h"

#include "engine/base/collections.h"
#include "engine/base/numbers.h"

namespace ui {

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);

std::vector<Node*> LayoutGroup::Members() const {
  std::vector<Node*> members;
  for (Node* child : GetNode().RawChildren()) {
    if ((!child->IsActive() && !keepPlaces) || child->IsDoomed() || !child->HasRect()) continue;
    const auto* element = FindRunning<LayoutElement>(*child);
    if (!element || !element->IsIgnored()) members.push_back(child);
  }
  return members;
}

// With a width of 200, padding of 10 on both sides, a size of 60 and a leading share of 0.5, the
// start is 10 + (200 - 20 - 60) * 0.5 = 70.
float LayoutGroup::AlignedStart(Axis axis, float size) const {
  return padding[axis] + (GetRect().Size()[axis] - Padding(axis) - size) * LeadingShare(align)[axis];
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float size) {
  RectTransform& rect = child.GetRect();
  RectLayout layout = rect.Layout();
  layout.anchorMin = layout.anchorMax = {0, 1};
  // With both anchors in one point, sizeDelta is the whole size, so both axes are filled in before
  // one is replaced; otherwise a child that was stretched would lose its size on the other axis.
  layout.sizeDelta = rect.Size();
  layout.sizeDelta[axis] = size;
  // The position is that of the pivot, and y grows upward. A start of 10, a size of 40 and a pivot
  // in the middle give 30 across, but -30 down.
  layout.anchoredPosition[axis] =
      axis == kHorizontal ? start + size * layout.pivot.x : -start - size * (1 - layout.pivot.y);
  rect.SetLayout(layout);
}

Demand LineLayout::ChildDemand(const Node& child, Axis axis) const {
  Demand demand;
  if (Controls(axis)) {
    demand = DemandOf(child, axis);
  } else {
    // The child's own fitter runs only after this group has arranged it, so its present size may
    // be out of date; the size it is about to take is used instead.
    const auto* fitter = FindRunning<SizeFitter>(child);
    demand.min = fitter && fitter->Fits(axis) ? DemandOf(child, axis).preferred : child.GetRect().Size()[axis];
    demand.preferred = demand.min;
  }
  if (axis == kHorizontal ? expandWidth : expandHeight) demand.flexible = std::max(demand.flexible, 1.0F);
  return demand;
}

Demand LineLayout::Total(const std::vector<Demand>& demands, Axis axis) const {
  const auto join = [this, axis](float a, float b) { return axis == along_ ? a + b : std::max(a, b); };
  Demand total;
  for (const Demand& demand : demands) {
    total = {join(total.min, demand.min), join(total.preferred, demand.preferred),
             join(total.flexible, demand.flexible)};
  }
  // Three children have two gaps. An empty group would come to -1, hence the lower bound.
  const float gaps = axis == along_ ? spacing * static_cast<float>(std::max(Count(demands) - 1, 0)) : 0;
  total.min += gaps + Padding(axis);
  total.preferred += gaps + Padding(axis);
  return total;
}

Demand LineLayout::Measure(Axis axis) const {
  return Total(Select(Members(), [&](const Node* child) { return ChildDemand(*child, axis); }), axis);
}

void LineLayout::Arrange(Axis axis) {
  std::vector<Node*> members = Members();
  if (reverse) std::ranges::reverse(members);
  const std::vector<Demand> demands = Select(members, [&](const Node* child) { return ChildDemand(*child, axis); });
  const float room = GetRect().Size()[axis];

  if (axis != along_) {
    for (int i = 0; const Demand& demand : demands) {
      // In a room of 100 with padding of 20, a controlled child with minimum 30 and preferred 50
      // gets 50, or 80 if it is flexible. An uncontrolled one has equal bounds and keeps its size.
      const float most = Controls(axis) && demand.flexible > 0 ? room : demand.preferred;
      const float size = Clamp(room - Padding(axis), demand.min, most);
      Place(*members[i++], axis, AlignedStart(axis, size), size);
    }
    return;
  }

  const Demand total = Total(demands, axis);
  const float spare = std::max(room - total.preferred, 0.0F);
  const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;
  // Short of room, all slots move from minimum to preferred by the same fraction: minimums of 20
  // and 20, preferred sizes of 60 and 100 and a room of 100 give 0.5, so slots of 40 and 60.
  const float towardPreferred = InverseLerp(total.min, total.preferred, room);
  const float used = Lerp(total.min, total.preferred, towardPreferred) + sparePerWeight * total.flexible;
  // The totals include the padding, which AlignedStart adds by itself.
  float start = AlignedStart(axis, used - Padding(axis));
  for (int i = 0; const Demand& demand : demands) {
    const float slot = Lerp(demand.min, demand.preferred, towardPreferred) + demand.flexible * sparePerWeight;
    const float size = Controls(axis) ? slot : demand.preferred;
    // An uncontrolled child keeps its size within a wider slot: 60 in a slot of 100, with a share
    // of 0.5, moves in by 20.
    Place(*members[i++], axis, start + (slot - size) * LeadingShare(align)[axis], size);
    start += slot + spacing;
  }
}

Vec2Int GridLayout::Shape(int count) const {
  if (count == 0) return {};
  if (rows > 0) return {(count + rows - 1) / rows, std::min(rows, count)};
  constexpr float kSlack = 0.001F;
  // One spacing is added because the last cell has none after it: 320 inside the padding, with
  // cells of 100 and gaps of 10, gives 330 / 110 = 3. The slack keeps a rounding error from losing
  // a cell that fits exactly.
  const int fitting =
      FloorToInt((GetRect().Size().x - Padding(kHorizontal) + spacing.x + kSlack) / (cell.x + spacing.x));
  const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, count);
  return {perRow, (count + perRow - 1) / perRow};
}

float GridLayout::Length(Axis axis, int cells) const {
  return cells > 0 ? static_cast<float>(cells) * (cell + spacing)[axis] - spacing[axis] : 0;
}

Demand GridLayout::Measure(Axis axis) const {
  const float size = Length(axis, Shape(Count(Members()))[axis]) + Padding(axis);
  // A grid free to wrap can shrink to a single column, so only one cell is its minimum width.
  const bool reflows = axis == kHorizontal && columns <= 0 && rows <= 0;
  return {.min = reflows ? cell.x + Padding(axis) : size, .preferred = size};
}

void GridLayout::Arrange(Axis axis) {
  const std::vector<Node*> members = Members();
  const Vec2Int shape = Shape(Count(members));
  const float start = AlignedStart(axis, Length(axis, shape[axis]));
  for (int i = 0; i < Count(members); ++i) {
    // With `rows` set to 3, the fourth child (i = 3) opens column 1 at row 0. An empty grid has a
    // zero shape, but then the loop never divides by it.
    const Vec2 at = rows > 0 ? Vec2(i / shape.y, i % shape.y) : Vec2(i % shape.x, i / shape.x);
    Place(*members[i], axis, start + at[axis] * (cell + spacing)[axis], cell[axis]);
  }
}

}  // namespace ui
