// LayerImage: a second picture from a camera's place, of other layers, hidden where the first picture is nearer.
#pragma once

#include "engine/render/camera.h"

class LayerImage {
 public:
  // The see-through twins of those layers that the mask has.
  static LayerMask AlphaLayersOf(LayerMask mask);

  // Whether Render would draw anything now.
  static bool Sees(const gfx::Camera& main, LayerMask layers, const gfx::RenderOptions& options = {});

  explicit LayerImage(std::string cameraName) : cameraName_(std::move(cameraName)) {}

  // While drawing: the layers over transparent black. Empty when nothing of them is in sight, which spares the passes.
  Shared<gfx::Texture> Render(gfx::Camera& main, gfx::RenderTexture& source, LayerMask layers,
                              gfx::RenderOptions options = {});
  // Gives up the camera and the picture, until the next Render.
  void Release();

 private:
  std::string cameraName_;
  Ref<gfx::Camera> camera_;
  Shared<gfx::RenderTexture> picture_;
};
