#include "engine/ui/raw_image.h"

#include "engine/render/render_texture.h"

namespace ui {

REGISTER_COMPONENT(RawImage);

void RawImage::SetNativeSize() {
  if (texture_) TakeSize(glm::round(Vec2(texture_->Size()) * glm::abs(uv_.Size())));
}

void RawImage::BuildMesh(Mesh& mesh) {
  mesh.texture = texture_;
  mesh.AddQuad(GetRect().Bounds(), uv_, GetColor());
  if (!texture_ || texture_->filter != gfx::Filter::kLinear || texture_.As<gfx::RenderTexture>()) return;

  // Beyond this a linear filter skips texels, and a portrait in a small icon would sparkle.
  constexpr float kMostTexelsPerPixel = 2.5F;
  const float texels = static_cast<float>(texture_->Width()) * std::abs(uv_.width);
  if (texels > kMostTexelsPerPixel * GetRect().Size().x * PixelsPerUnit()) texture_->filter = gfx::Filter::kMipmapped;
}

}  // namespace ui
