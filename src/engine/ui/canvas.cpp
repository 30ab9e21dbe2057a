/*
 * Fits root canvases to their camera or to the screen, and hands them to the display for drawing.
 * A list kept per world holds the running canvases; in each layout phase it fits them and then
 * updates the layouts that depend on their size. When views are drawn, Collect offers a canvas to
 * the view of its root's camera, and Draw passes it to the Painter. Nested canvases take their
 * camera, scale and view from the root that RootOf finds.
 */
#include "engine/ui/canvas.h"

#include "engine/base/collections.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace ui {

REGISTER_COMPONENT(Canvas);

namespace {

// The running canvases, oldest first.
struct CanvasList : Tracked {
  CanvasList() { World::Current().On(FramePhase::kLayout).Add(this, &CanvasList::FitAll); }

  void FitAll() const {
    for (Canvas* canvas : canvases) canvas->FitToCamera();
    UpdateLayouts();
  }

  std::vector<Canvas*> canvases;
};

// The height of what a camera sees at a distance, in world units.
float SeenHeight(const gfx::Camera& camera, float distance) {
  return 2 *
         (camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView / 2)));
}

}  // namespace

// Climbs to the top and keeps overwriting the result, so the highest canvas wins. Null when there
// is none.
Canvas* Canvas::RootOf(const Node& node) {
  Canvas* root = nullptr;
  for (const Node* above = &node; above; above = above->RawParent()) {
    for (const auto& component : above->RawComponents()) {
      if (component->Role() == ToInt(kKind)) root = static_cast<Canvas*>(component.get());
    }
  }
  return root;
}

std::vector<Canvas*> Canvas::Sheets() {
  std::vector<Canvas*> sheets =
      Where(World::System<CanvasList>().canvases, [](Canvas* each) { return each->IsSheet(); });
  SortBy(sheets, [](Canvas* sheet) {
    const Ref<gfx::Camera> camera = sheet->GetCamera();
    // Canvases without a camera sort last, since they are drawn over all cameras.
    return std::pair(camera ? camera->depth : std::numeric_limits<float>::infinity(), sheet->order);
  });
  return sheets;
}

Rect Canvas::ViewRect() const {
  const Ref<gfx::Camera> viewer = GetCamera();
  return viewer ? viewer->ScreenRect() : Rect::Between({}, platform::Screen::Current().Size());
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  const Ref<gfx::Camera> viewer = GetCamera();
  return viewer ? viewer->WorldToScreen(world) : world;
}

gfx::Ray Canvas::ScreenRay(Vec2 point) const {
  const Ref<gfx::Camera> viewer = GetCamera();
  return viewer ? viewer->ScreenRay(point) : gfx::Ray{.origin = {point, 0}};
}

void Canvas::FitToCamera() {
  const Rect view = ViewRect();
  // An empty view would make the divisions below meaningless, so the canvas then keeps its last
  // size and place.
  if (worldSpace || !IsRoot() || view.width <= 0 || view.height <= 0) return;
  Node& node = GetNode();
  // Only the design width counts here: 1280 wide in a view of 2048 by 1536 gives a height of 960.
  const Vec2 size(designSize.x, designSize.x * view.height / view.width);
  RectLayout layout = GetRect().Layout();
  // With both anchors at one point, `sizeDelta` is the whole size and the parent's size adds
  // nothing.
  layout.anchorMax = layout.anchorMin;
  layout.pivot = Vec2(0.5F);
  layout.sizeDelta = size;
  GetRect().SetLayout(layout);

  // Without a camera, a view 1080 high and a canvas 720 high give 1.5. The parent's scale is
  // divided out, so that the result holds in the world.
  const float scale = (camera ? SeenHeight(*camera, planeDistance) : view.height) / size.y;
  node.SetLocalScale(scale / (node.RawParent() ? node.RawParent()->WorldScale() : Vec3(1)));
  if (!camera) {
    // The pivot was set to the middle above, so the centre of the view is the right position.
    node.SetPosition({view.Center(), 0});
  } else if (Node& eye = camera->GetNode(); eye.IsWithin(node)) {
    // Moving the canvas would carry along a camera below it and never close the distance, so here
    // the camera moves instead.
    eye.SetRotation(node.Rotation());
    eye.SetPosition(node.Position() - node.Forward() * planeDistance);
  } else {
    node.SetRotation(eye.Rotation());
    node.SetPosition(eye.Position() + eye.Forward() * planeDistance);
  }
}

void Canvas::OnEnable() {
  EventSystem::Current();
  World::System<CanvasList>().canvases.push_back(this);
  gfx::Display::Get().Add(*this);
  FitToCamera();
}

void Canvas::OnDisable() {
  std::erase(World::System<CanvasList>().canvases, this);
  gfx::Display::Get().Remove(*this);
}

void Canvas::Collect(const gfx::View& view, std::vector<gfx::DrawItem>& items) {
  // A nested canvas without its own order is no sheet and adds no item. One with its own order
  // still needs a running root.
  if (view.replacement || view.camera != GetCamera().Get() || !IsSheet()) return;
  const Canvas& root = *RootOf(GetNode());
  if (!root.IsRunning()) return;
  items.push_back(
      {.drawable = this, .sortingOrder = order, .distance = glm::distance(view.position, root.GetNode().Position())});
}

void Canvas::Draw(const gfx::View& view, int /*part*/) { World::System<Painter>().Paint(*this, view); }

}  // namespace ui
