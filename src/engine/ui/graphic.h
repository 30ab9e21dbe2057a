// Graphic: base of everything that a canvas draws and that a pointer can hit.
#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/ui/element.h"
#include "engine/ui/mesh.h"

namespace ui {

// A custom graphic overrides BuildMesh and calls MarkDirty when what it shows has changed. A subclass that overrides
// one of the hooks below calls this class's too.
class Graphic : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::kGraphic;

  Graphic() : Element(kKind) {}

  Color GetColor() const { return color_; }
  void SetColor(Color color) { Change(color_, color); }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  // With the modifiers applied. A mesh is built when it is first needed after a change, which without a window may be
  // never: a graphic that derives state from its mesh asks for it in its update.
  const Mesh& GetMesh();
  const Rect& MeshBounds() const { return meshBounds_; }
  void MarkDirty() { dirty_ = true; }

  // The size that layouts give it when they can.
  virtual float PreferredSize(Axis /*axis*/) { return 0; }
  // Pins the anchors together and takes the size of the picture.
  virtual void SetNativeSize() {}
  // `point` is in the node's space.
  virtual bool IsHit(Vec2 point) const { return Inset(GetRect().Bounds(), -hitPadding).Contains(point); }
  // What a Mask on the same node lets through.
  virtual Slices MaskShape() { return {.outer = GetRect().Bounds(), .inner = GetRect().Bounds()}; }
  // Whether a canvas moves the node's origin to a whole pixel, so that texels meet pixels.
  virtual bool SnapsToPixels() const { return false; }

  // Called by the canvas before it draws: the screen pixels that one unit of this node and of the canvas cover.
  void FitToScreen(float pixelsPerUnit, float canvasPixelsPerUnit);

  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { MarkDirty(); }
  void OnFieldsChanged() override { MarkResized(); }

  // Whether pointers hit it.
  bool raycast = false;
  // How far beyond its rectangle they do.
  Insets hitPadding;
  // Whether the masks above it apply.
  bool maskable = true;
  // With one of the shaders of shaders.h; without a material it is drawn plainly.
  Shared<gfx::Material> material;

  FIELDS(color_, raycast, hitPadding, maskable, material);

 protected:
  // Fills an empty mesh; by default with the rectangle in the graphic's colour.
  virtual void BuildMesh(Mesh& mesh);
  // The resolution at which pictures and letters should be prepared.
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  // The mesh and the preferred size are out of date.
  void MarkResized();
  void TakeSize(Vec2 size);
  template <class T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) MarkDirty();
  }
  template <class T>
  void ChangeSize(T& field, const T& value) {
    if (std::exchange(field, value) != value) MarkResized();
  }

 private:
  Color color_ = Color::White();
  Mesh mesh_;
  Rect meshBounds_;
  float pixelsPerUnit_ = 1;
  float lastDrawnScale_ = 0;
  std::int64_t lastDrawnFrame_ = -2;
  int atlasGeneration_ = 0;
  bool dirty_ = true;
};

// Rewrites the mesh of the graphic on its node. Modifiers apply in the order of the components, while enabled.
class MeshModifier : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::kModifier;

  MeshModifier() : Element(kKind) {}

  virtual void ModifyMesh(Mesh& mesh) = 0;
  void MarkDirty();

  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
  void OnFieldsChanged() override { MarkDirty(); }
};

// Catches pointers and draws nothing.
class HitArea : public Graphic {
 public:
  HitArea() { raycast = true; }

  // Adds one, unless a graphic of the node is set to catch pointers.
  static void EnsureOn(Node& node);

 protected:
  void BuildMesh(Mesh& /*mesh*/) override {}
};

}  // namespace ui
