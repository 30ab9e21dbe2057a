/*
 * Stretches a panel over the screen's safe area and centres its single child in it. OnCreate does
 * this once, and Update repeats it when the screen size differs from the stored one. The safe area
 * is therefore read again only when the width or height changes.
 */
#include "debug/overlays/debug_disp_safe_area.h"

#include "core/screen/safe_area_scaler.h"
#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"

REGISTER_COMPONENT(DebugDispSafeArea);

namespace {

constexpr float kLongUnits = 16;
constexpr float kShortUnits = 9;

void SetAnchorsAlone(RectTransform& rect, Vec2 min, Vec2 max) {
  rect.SetAnchors(min, max);
  rect.SetOffsets({}, {});
}

}  // namespace

DebugDispSafeArea::Anchors DebugDispSafeArea::ChildAnchors(Vec2 safeSize, bool upright) {
  const Vec2 units = upright ? Vec2(kShortUnits, kLongUnits) : Vec2(kLongUnits, kShortUnits);
  // The tighter side sets the unit: a safe area of 2000 by 900 on a wide screen gives 100, so a
  // box of 1600 by 900 and anchors from (0.1, 0) to (0.9, 1).
  const float unit = std::min(safeSize.x / units.x, safeSize.y / units.y);
  const Vec2 box = units * unit;
  const Vec2 min = (safeSize - box) / 2.0F;
  return {min / safeSize, (min + box) / safeSize};
}

void DebugDispSafeArea::OnCreate() { ApplySafeArea(); }

void DebugDispSafeArea::Update() {
  if (width != SafeAreaScaler::ScreenWidth() || height != SafeAreaScaler::ScreenHeight()) ApplySafeArea();
}

void DebugDispSafeArea::ApplySafeArea() {
  // Stored before the early return, so that Update does not try a node without a rect again in
  // every frame.
  width = SafeAreaScaler::ScreenWidth();
  height = SafeAreaScaler::ScreenHeight();
  if (!GetNode().HasRect() || width <= 0 || height <= 0) return;
  const Rect safe = SafeAreaScaler::GetSafeArea();
  const Vec2 screen(static_cast<float>(width), static_cast<float>(height));
  SetAnchorsAlone(GetNode().GetRect(), safe.Min() / screen, (safe.Min() + safe.Size()) / screen);

  std::vector<Ref<Node>> children = GetNode().Children();
  std::erase_if(children, [](const Ref<Node>& child) { return !child->HasRect(); });
  // With no rect child or several, the children keep their own layout.
  if (children.size() != 1) return;
  const Anchors anchors = ChildAnchors(safe.Size(), width < height);
  SetAnchorsAlone(children.front()->GetRect(), anchors.min, anchors.max);
}
