// ParallelClip: shows what its camera sees only inside a parallelogram, over the camera's background.
#pragma once

#include "engine/render/post_effect.h"
#include "render/camera/layer_image.h"

// While it is enabled it holds the camera's layers, also those that are set later, and the camera itself sees none.
class ParallelClip final : public gfx::PostEffect {
 public:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) override;

  // The slopes of the upper and lower edges, and of the sides.
  float clipY = 0;
  float clipX = 0;
  // How far each edge lies inside the picture, as a fraction of it.
  float offU = 0;
  float offD = 0;
  float offL = 0;
  float offR = 0;
  float alpha = 0;
  FIELDS(clipY, clipX, offU, offD, offL, offR, alpha);

 private:
  Ref<gfx::Camera> mainCamera_;
  LayerMask cullingMask_ = 0;
  LayerImage clipRT_{"Parallel Clip Camera"};
};
