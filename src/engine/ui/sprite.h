// Sprite: a picture for an Image, with a size in design units and a border for slicing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/rects.h"

namespace ui {

// In a bundle it is "<path>.sprite": a line of JSON, {"border":[left,top,right,bottom],"scale":2}, and then a PNG.
class Sprite : public Asset {
 public:
  struct Region {
    Shared<gfx::Texture> texture;
    Rect uv{0, 0, 1, 1};
  };

  // The built-in sprite of that bare name or path; empty when there is none.
  static Shared<Sprite> Named(std::string_view name);

  // `scale` is the picture's pixels for each design unit.
  explicit Sprite(Shared<gfx::Texture> picture, float scale = 1, Insets border = {});

  Vec2 Size() const { return Vec2(picture_->Size()) / scale_; }
  Insets Border() const { return border_; }
  // The whole picture, as a texture of its own.
  const Shared<gfx::Texture>& GetTexture() const { return picture_; }

  // Where to draw it from, at about this resolution; small ones lie in the atlas. Ask each time a mesh is built.
  Region Place(float pixelsPerUnit);

 private:
  struct Level {
    // Empty for one in the atlas.
    Shared<gfx::Texture> own;
    std::weak_ptr<gfx::Texture> atlas;
    int atlasGeneration = 0;
    Rect uv;
  };

  Shared<gfx::Texture> picture_;
  float scale_;
  Insets border_;
  // Each has half the resolution of the one before.
  std::vector<Level> levels_;
};

}  // namespace ui
