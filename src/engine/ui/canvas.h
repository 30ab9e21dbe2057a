// Canvas: the root of a tree of graphics, which it fits to a camera's view and has that camera draw.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/element.h"

namespace ui {

// A root canvas is as wide as its design size, and as high as the shape of the view makes it. A canvas below another
// shares the root's camera; it can hide its subtree by being disabled, or draw it at another place in the order.
class Canvas : public Element, private gfx::Drawable {
 public:
  static constexpr ElementKind kKind = ElementKind::kCanvas;

  // The outermost canvas at or above a node, running or not.
  static Canvas* RootOf(const Node& node);
  // The running canvases that have a place of their own in the order, the first drawn first.
  static std::vector<Canvas*> Sheets();

  Canvas() : Element(kKind) {}

  bool IsRoot() const { return RootOf(GetNode()) == this; }
  bool IsSheet() const { return overrideOrder || IsRoot(); }
  // The root's. Without one the canvas draws over all cameras, and its world is the logical screen.
  Ref<gfx::Camera> GetCamera() const { return RootOf(GetNode())->camera; }
  // The part of the screen that it covers.
  Rect ViewRect() const;
  // Screen pixels for each unit of the root.
  float ScaleFactor() const { return ViewRect().width / RootOf(GetNode())->designSize.x; }
  Vec2 WorldToScreen(Vec3 world) const;
  gfx::Ray ScreenRay(Vec2 point) const;
  // Sizes and places a root for its camera now; that also happens in every frame.
  void FitToCamera();

  void OnEnable() override;
  void OnDisable() override;

  // A camera below the canvas follows it; the canvas follows any other.
  Ref<gfx::Camera> camera;
  Vec2 designSize{1280, 720};
  // How far in front of the camera it lies.
  float planeDistance = 100;
  // Keeps its own size and place, as an object in the camera's scene.
  bool worldSpace = false;
  // Among the canvases and particles of one camera, the higher draws later.
  int order = 0;
  // Gives a nested canvas its own place in the order, outside the masks above it.
  bool overrideOrder = false;

  FIELDS(camera, designSize, planeDistance, worldSpace, order, overrideOrder);

 private:
  void Collect(const gfx::View& view, std::vector<gfx::DrawItem>& items) override;
  void Draw(const gfx::View& view, int part) override;
};

}  // namespace ui
