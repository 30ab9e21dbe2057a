/*
 * Lays up to three overlay textures over a camera's picture in a single pass. RenderOverlays
 * produces them and Composite draws them: camouflage first, then the fading models over it, then
 * the bloom. Both entry points render the overlays anew on each call, and a derived class can
 * supply more of them by overriding the virtual methods.
 */
#include "render/camera/field_alpha.h"

#include "engine/scene/node.h"
#include "render/camera/image_effect.h"

REGISTER_COMPONENT(FieldAlpha);

namespace {

// What is camouflaged bends the picture behind it, and shows only as a faint ghost.
const ImageShader kComposite("field-composite", "uniform sampler2D _AlphaTex, _CamouflageTex, _BloomTex;", R"(
#ifdef HAS_CamouflageTex
  vec4 hidden = texture(_CamouflageTex, vUv);
  color = mix(Picture(vUv + (hidden.rg - 0.5 * hidden.a) * 0.03), hidden.rgb, 0.2 * hidden.a);
#endif
#ifdef HAS_AlphaTex
  vec4 fading = texture(_AlphaTex, vUv);
  color = fading.rgb + color * (1.0 - fading.a);
  source.a = fading.a + source.a * (1.0 - fading.a);
#endif
#ifdef HAS_BloomTex
  color += texture(_BloomTex, vUv).rgb * (1.0 - color);
#endif)");

}  // namespace

void FieldAlpha::Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) {
  Composite(RenderOverlays(GetNode().Require<gfx::Camera>(), source), source, destination);
}

// A returned texture means that nothing was written to the destination and the caller still has to
// add the glow; null means that the picture is complete.
Shared<gfx::Texture> FieldAlpha::ApplyOrGlow(gfx::RenderTexture& source, gfx::RenderTexture& destination) {
  const Overlays overlays = RenderOverlays(GetNode().Require<gfx::Camera>(), source);
  // The composite would add the bloom as the smoothing does.
  if (overlays.bloom && !overlays.alpha && !overlays.camouflage) return overlays.bloom;
  Composite(overlays, source, destination);
  return nullptr;
}

void FieldAlpha::Composite(const Overlays& overlays, gfx::RenderTexture& source,
                           gfx::RenderTexture& destination) const {
  // With no overlay the source still has to reach the destination, so it is copied.
  if (!overlays.alpha && !overlays.camouflage && !overlays.bloom) return source.CopyTo(destination);
  gfx::Material material(kComposite.Name());
  // The overlay colours are already multiplied by their alpha, so the shader adds them without
  // scaling. A fading alpha of 0.25 over a source alpha of 0.5 gives 0.25 + 0.5 * 0.75 = 0.625.
  material.SetTexture("_AlphaTex", overlays.alpha);
  material.SetTexture("_CamouflageTex", overlays.camouflage);
  material.SetTexture("_BloomTex", overlays.bloom);
  // Only the camouflage reads the picture between the middles of its pixels.
  if (overlays.camouflage) return gfx::Blit(source, destination, material);
  gfx::BlitPixelForPixel(source, destination, material);
}

// Answers from the layers alone, without rendering. An override of RenderOverlays that adds an
// overlay needs a matching SeesOverlays, or this would report no change while there is one.
bool FieldAlpha::LeavesUnchanged() { return !SeesOverlays(GetNode().Require<gfx::Camera>()); }

bool FieldAlpha::SeesOverlays(const gfx::Camera& camera) const {
  return LayerImage::Sees(camera, LayerImage::AlphaLayersOf(camera.CullingMask()));
}

// Leaves camouflage and bloom empty here; only the alpha layers matching the camera's own culling
// mask are drawn.
FieldAlpha::Overlays FieldAlpha::RenderOverlays(gfx::Camera& camera, gfx::RenderTexture& source) {
  return {.alpha = alphaRT_.Render(camera, source, LayerImage::AlphaLayersOf(camera.CullingMask()))};
}
