/*
 * Finds which nodes lie under a screen point, and where nodes show on the screen. Both directions
 * go through a canvas: a point becomes a ray that meets a node's plane, while a node's corners go
 * to the world and from there to the screen. The two list builders walk the canvas sheets, skip
 * those that are not on the screen, and collect each into a display list whose masks are chained
 * by index. Hits are tested in the plane of the node itself, whereas visible rectangles are boxes
 * around the corners, so a turned graphic gets a larger one.
 */
#include "engine/ui/hit_test.h"

#include "engine/base/collections.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display_list.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"

namespace ui {
namespace {

// Where a ray meets a node's plane, in the node's space.
std::optional<Vec2> Meet(const gfx::Ray& ray, const Node& node) {
  // Solves origin + t * direction = position + x * right + y * up, with the matrix columns as the
  // plane's axes. The Vec2 drops t, so a plane behind the ray's origin is met too.
  const Mat4& world = node.WorldMatrix();
  const glm::mat3 axes(Vec3(world[0]), Vec3(world[1]), -ray.direction);
  // Zero when the ray runs along the plane or an axis is scaled to nothing; there is no inverse
  // then.
  if (glm::determinant(axes) == 0) return std::nullopt;
  return Vec2(glm::inverse(axes) * (ray.origin - Vec3(world[3])));
}

bool IsOnScreen(const Canvas& sheet) {
  const Ref<gfx::Camera> camera = sheet.GetCamera();
  return !camera || (camera->IsRunning() && !camera->target);
}

bool Catches(const DisplayList::Item& item) { return item.graphic->raycast && item.context.catchesPointers; }

bool IsHit(const DisplayList& list, const DisplayList::Item& item, const gfx::Ray& ray) {
  const std::optional<Vec2> point = Catches(item) ? Meet(ray, item.graphic->GetNode()) : std::nullopt;
  if (!point || !item.graphic->IsHit(*point)) return false;
  // Each mask names the next one that applies, and the point must lie within every one up to
  // kNone. Each is met in its own plane, which may be tilted against the graphic's.
  for (int index = item.context.mask; index != DisplayList::kNone; index = list.masks[index].context.mask) {
    const Mask& mask = *list.masks[index].mask;
    const std::optional<Vec2> inMask = Meet(ray, mask.GetNode());
    if (!inMask || !mask.Bounds().Contains(*inMask)) return false;
  }
  return true;
}

Rect OnScreen(const Canvas& canvas, const Node& node, const Rect& local) {
  return BoxAround(local, [&](Vec2 corner) { return canvas.WorldToScreen(node.TransformPoint({corner, 0})); });
}

Rect LetterBounds(Label& label) {
  const std::vector<PlacedLetter>& letters = label.Layout().letters;
  if (letters.empty()) return {};
  Rect bounds = letters.front().Box();
  for (const PlacedLetter& letter : letters) {
    bounds = Rect::Between(glm::min(bounds.Min(), letter.Box().Min()), glm::max(bounds.Max(), letter.Box().Max()));
  }
  return bounds;
}

}  // namespace

std::vector<Ref<Node>> HitsAt(Vec2 point) {
  std::vector<Ref<Node>> hits;
  DisplayList list;
  for (const Canvas* sheet : Canvas::Sheets()) {
    if (!IsOnScreen(*sheet) || !sheet->ViewRect().Contains(point)) continue;
    const gfx::Ray ray = sheet->ScreenRay(point);
    list.Collect(*sheet);
    for (const DisplayList::Item& item : list.items) {
      // A node with several items in a row is listed once; only the last hit is compared.
      const bool listed = !hits.empty() && hits.back().Get() == &item.graphic->GetNode();
      if (!listed && IsHit(list, item, ray)) hits.emplace_back(item.graphic->GetNode());
    }
  }
  std::ranges::reverse(hits);
  return hits;
}

Ref<Node> TopHitAt(Vec2 point) {
  const std::vector<Ref<Node>> hits = HitsAt(point);
  return hits.empty() ? nullptr : hits.front();
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point) {
  const Canvas* canvas = Canvas::RootOf(node);
  return canvas ? Meet(canvas->ScreenRay(point), node) : std::nullopt;
}

Rect ScreenRect(const Node& node) {
  const Canvas* canvas = Canvas::RootOf(node);
  if (!canvas) Fail("{} is on no canvas", node.Path());
  return OnScreen(*canvas, node, node.HasRect() ? node.GetRect().Bounds() : Rect());
}

std::vector<VisibleGraphic> VisibleGraphics() {
  constexpr float kFaintest = 0.01F;
  std::vector<VisibleGraphic> visible;
  DisplayList list;
  for (const Canvas* sheet : Canvas::Sheets()) {
    if (!IsOnScreen(*sheet)) continue;
    list.Collect(*sheet);
    for (const DisplayList::Item& item : list.items) {
      Graphic& graphic = *item.graphic;
      // Alphas of 0.1 and 0.05 multiply to 0.005 and count as invisible, but a graphic that
      // catches pointers stays in the list even then.
      if (item.context.alpha * graphic.GetColor().a < kFaintest && !Catches(item)) continue;
      auto* label = dynamic_cast<Label*>(&graphic);
      // A label without letters gets an empty box here, which the size test at the end drops.
      Rect rect = OnScreen(*sheet, graphic.GetNode(), label ? LetterBounds(*label) : graphic.GetRect().Bounds());
      rect = Overlap(rect, sheet->ViewRect());
      for (int index = item.context.mask; index != DisplayList::kNone; index = list.masks[index].context.mask) {
        const Mask& mask = *list.masks[index].mask;
        rect = Overlap(rect, OnScreen(*sheet, mask.GetNode(), mask.Bounds()));
      }
      if (rect.width > 0 && rect.height > 0) visible.push_back({graphic, rect, label ? label->PlainText() : ""});
    }
  }
  return visible;
}

std::vector<VisibleGraphic> VisibleLabels() {
  return Where(VisibleGraphics(), [](const VisibleGraphic& each) { return !each.text.empty(); });
}

}  // namespace ui
