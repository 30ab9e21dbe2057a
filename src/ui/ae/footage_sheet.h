// FootageSheet: the sprites of one animation, side by side in the one texture that its quads sample.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "ui/ae/source_clip.h"

namespace AEAuth3 {

class FootageSheet {
 public:
  explicit FootageSheet(std::vector<Shared<ui::Sprite>> sprites);

  // Where one of its sprites lies.
  FileSource PlaceOf(const Shared<ui::Sprite>& sprite) const;
  // Painted when it is first drawn; sheets of the same sprites share one.
  const Shared<gfx::Texture>& GetTexture();

 private:
  gfx::Picture Paint() const;

  std::vector<Shared<ui::Sprite>> sprites_;
  std::vector<Vec2Int> corners_;
  Vec2Int size_{1};
  Shared<gfx::Texture> texture_;
};

}  // namespace AEAuth3
