// FieldAlpha: lets a camera show the models that are fading, which lie on the "Alpha" twins of its layers.
#pragma once

#include "engine/render/post_effect.h"
#include "render/camera/layer_image.h"

// It needs the depth of the camera's picture, so it stands first among the camera's effects.
class FieldAlpha : public gfx::PostEffect {
 public:
  void Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) override;
  // Gives the bloom alone, when nothing fades or is camouflaged.
  Shared<gfx::Texture> ApplyOrGlow(gfx::RenderTexture& source, gfx::RenderTexture& destination) override;
  bool LeavesUnchanged() override;
  void OnDisable() override { alphaRT_.Release(); }

 protected:
  // Any of them may be empty.
  struct Overlays {
    Shared<gfx::Texture> alpha;
    Shared<gfx::Texture> camouflage;
    Shared<gfx::Texture> bloom;
  };

  virtual Overlays RenderOverlays(gfx::Camera& camera, gfx::RenderTexture& source);
  // Whether RenderOverlays would now give any.
  virtual bool SeesOverlays(const gfx::Camera& camera) const;

 private:
  void Composite(const Overlays& overlays, gfx::RenderTexture& source, gfx::RenderTexture& destination) const;

  LayerImage alphaRT_{"Field Alpha Camera"};
};
