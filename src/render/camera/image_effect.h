// ImageEffect: base of the post effects that are one shader over their own fields.
#pragma once

#include "engine/render/post_effect.h"

// The source is the body of a `main` that reads `vUv`, `Picture(uv)` and `uTexelSize`, and changes `vec3 color`, which
// starts as the picture at `vUv`. It also has `_Time` (game seconds), `Luma(color)` and `Noise(point)`.
class ImageShader {
 public:
  ImageShader(std::string_view name, std::string_view uniforms, std::string_view body);
  std::string_view Name() const { return shader_.Name(); }
  // Whether the body reads the picture anywhere but at `vUv`: only then is it read filtered.
  bool ReadsAround() const { return readsAround_; }

 private:
  std::string fragment_;
  gfx::Shader shader_;
  bool readsAround_;
};

// Each listed number, vector or colour `foo` reaches the shader as the uniform `_foo`.
class ImageEffect : public gfx::PostEffect {
 public:
  void Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) override;

 protected:
  virtual const ImageShader& GetShader() const = 0;
  // For what the shader needs besides the fields.
  virtual void Prepare(gfx::Material& /*material*/) {}
};
