// PostEffect: a component beside a camera that reworks the camera's picture.
#pragma once

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace gfx {

// The enabled effects of a node run in the order of its components, and only when the camera really draws.
class PostEffect : public Component {
 public:
  // Fills `destination`. The source has the size of the camera's viewport, and the depth of what was drawn.
  virtual void Apply(RenderTexture& source, RenderTexture& destination) = 0;
  // Whether Apply would now hand the source on unchanged, with no other work that shows, as long as the camera draws
  // nothing of its own. A camera that keeps what lies below it and has only such effects is then not drawn at all.
  virtual bool LeavesUnchanged() { return false; }
  // As Apply, for the last effect of a picture whose edges are smoothed on its way to the target. An effect whose work
  // would only be to brighten the source by a glow (each colour c becoming c + glow × (1 − c)) may give that glow
  // instead and leave `destination` as it is: the smoothing then adds it as it lays the source over, which spares a
  // pass over every pixel. The edges are then found and smoothed before the glow, which a player does not see.
  virtual Shared<Texture> ApplyOrGlow(RenderTexture& source, RenderTexture& destination) {
    Apply(source, destination);
    return nullptr;
  }
};

// While drawing: covers `destination` with the source, stretched, or with a material that reads it as _MainTex. The
// material's shader also gets `vec2 uTexelSize`, the size of one pixel of the source in texture coordinates.
void Blit(Texture& source, RenderTexture& destination);
void Blit(Texture& source, RenderTexture& destination, const Material& material, std::string_view keywords = {});
// The same for a material that reads its source only at the middles of its pixels (at `vUv` and whole steps of
// `uTexelSize` from it) onto a destination of the source's size. The source is then read without filtering, which
// gives the same bytes and costs the software device far less for each read.
void BlitPixelForPixel(Texture& source, RenderTexture& destination, const Material& material,
                       std::string_view keywords = {});

// While drawing: covers the viewport with the program in use.
void DrawCover();

}  // namespace gfx
