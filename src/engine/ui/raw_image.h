// RawImage: shows a texture, or a part of one. Without a texture it is a plain rectangle.
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace ui {

class RawImage : public Graphic {
 public:
  const Shared<gfx::Texture>& GetTexture() const { return texture_; }
  void SetTexture(const Shared<gfx::Texture>& texture) { Change(texture_, texture); }
  const Rect& UvRect() const { return uv_; }
  void SetUvRect(const Rect& uv) { Change(uv_, uv); }

  void SetNativeSize() override;
  Slices MaskShape() override { return {texture_, GetRect().Bounds(), GetRect().Bounds(), uv_, uv_}; }

  DERIVED_FIELDS(Graphic, texture_, uv_);

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  Shared<gfx::Texture> texture_;
  Rect uv_{0, 0, 1, 1};
};

}  // namespace ui
