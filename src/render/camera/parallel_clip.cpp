/*
 * Takes the layers away from its camera, draws them through a LayerImage and lays the result over
 * the camera's picture inside a slanted frame. Update keeps the camera's mask at 0 and remembers
 * the real one, which Apply draws with and OnDisable puts back.
 */
#include "render/camera/parallel_clip.h"

#include "engine/scene/node.h"
#include "render/camera/image_effect.h"

REGISTER_COMPONENT(ParallelClip);

namespace {

// The slant turns about the middle: with _ClipX 0.2 and _OffL 0.1 the left edge runs from x = 0 at
// the bottom to 0.2 at the top. The scene was drawn over transparent black, so its colour is added
// without another multiplication by its alpha.
const ImageShader kClip("parallel-clip",
                        "uniform sampler2D _ClipTex;"
                        "uniform float _ClipX, _ClipY, _OffU, _OffD, _OffL, _OffR, _Alpha;",
                        R"(
  vec2 at = vUv - (vUv.yx - 0.5) * vec2(_ClipX, _ClipY);
  vec2 inside = step(vec2(_OffL, _OffD), at) * step(at, 1.0 - vec2(_OffR, _OffU));
  vec4 scene = texture(_ClipTex, vUv) * (inside.x * inside.y * _Alpha);
  color = scene.rgb + color * (1.0 - scene.a);
  source.a = scene.a + source.a * (1.0 - scene.a);)");

}  // namespace

void ParallelClip::OnEnable() {
  mainCamera_ = GetNode().Require<gfx::Camera>();
  cullingMask_ = 0;
  Update();
}

void ParallelClip::Update() {
  // A mask of 0 is the one set below, and storing it would lose the layers.
  if (mainCamera_->CullingMask() != 0) cullingMask_ = mainCamera_->CullingMask();
  mainCamera_->SetCullingMask(0);
}

void ParallelClip::OnDisable() {
  if (mainCamera_) mainCamera_->SetCullingMask(cullingMask_);
  clipRT_.Release();
}

void ParallelClip::Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) {
  const Shared<gfx::Texture> scene = clipRT_.Render(*mainCamera_, source, cullingMask_);
  if (!scene) return source.CopyTo(destination);
  gfx::Material material(kClip.Name());
  material.SetTexture("_ClipTex", scene);
  material.SetFloat("_ClipY", clipY);
  material.SetFloat("_ClipX", clipX);
  material.SetFloat("_OffU", offU);
  material.SetFloat("_OffD", offD);
  material.SetFloat("_OffL", offL);
  material.SetFloat("_OffR", offR);
  material.SetFloat("_Alpha", alpha);
  gfx::Blit(source, destination, material);
}
