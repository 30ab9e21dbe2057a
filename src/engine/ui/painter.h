// Painter: draws a canvas in as few calls as its textures, materials and masks allow.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/display_list.h"
#include "engine/ui/mesh.h"
#include "engine/ui/shaders.h"

namespace ui {

// Reached as World::System<Painter>().
class Painter {
 public:
  void Paint(const Canvas& sheet, const gfx::View& view);
  // Of the canvas that was painted last.
  int DrawCalls() const { return static_cast<int>(batches_.size()); }

 private:
  struct PaintedVertex {
    Vec3 position;
    Vec2 uv;
    std::uint32_t color;
  };
  // What a mask, with those around it, leaves of the target.
  struct Clip {
    Rect pixels;
    // In `shapes_`.
    int shape = DisplayList::kNone;
  };
  struct Shape {
    Slices slices;
    Mat4 worldToMask;
  };
  struct Batch {
    gfx::Texture* texture;
    const gfx::Material* material;
    int mask;
    int firstIndex;
  };

  void Gather();
  Mat4 Placement(const Node& node, const DisplayList::Context& context) const;
  const Clip& ClipOf(int mask) const { return mask == DisplayList::kNone ? wholeView_ : clips_[mask]; }
  void AddClip(const DisplayList::MaskItem& item);
  void AddGraphic(Graphic& graphic, const DisplayList::Context& context);
  void Submit(const gfx::View& view);
  void Use(const Batch& batch, const gfx::View& view) const;

  gfx::Material plain_{kDefaultShader};
  gfx::TriangleBuffer buffer_;
  // The rest is kept only so that its memory is used again.
  DisplayList list_;
  Mat4 worldToPixels_;
  float canvasPixelsPerUnit_ = 1;
  Clip wholeView_;
  std::vector<Clip> clips_;
  std::vector<Shape> shapes_;
  std::vector<PaintedVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace ui
