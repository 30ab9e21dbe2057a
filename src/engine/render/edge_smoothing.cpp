#include "engine/render/edge_smoothing.h"

#include "engine/render/material.h"
#include "engine/render/post_effect.h"

namespace gfx {
namespace {

// Only where the corners around a pixel differ in brightness by more than these does it blend. It then blends along
// the edge that they show, at most so many pixels far, and keeps the nearer blend where the farther one would
// overshoot, as it does across a thin line.
const Shader kSmoothEdges({.name = "smooth_edges",
                           .fragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D _GlowTex;
in vec2 vUv;
const float kLeastContrast = 1.0 / 24.0;
const float kContrastShare = 1.0 / 8.0;
const float kFarthest = 8.0;

float Brightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }

float At(ivec2 pixel, ivec2 last) { return Brightness(texelFetch(_MainTex, clamp(pixel, ivec2(0), last), 0)); }

vec4 Glowing(vec4 color, vec2 at) {
#if defined(HAS_GlowTex)
  color.rgb += texture(_GlowTex, at).rgb * (1.0 - color.rgb);
#endif
  return color;
}

void main() {
  ivec2 size = textureSize(_MainTex, 0);
  ivec2 last = size - 1;
  ivec2 pixel = ivec2(vUv * vec2(size));
  vec4 centre = texelFetch(_MainTex, pixel, 0);
  float middle = Brightness(centre);
  float upLeft = At(pixel + ivec2(-1, 1), last);
  float upRight = At(pixel + ivec2(1, 1), last);
  float downLeft = At(pixel + ivec2(-1, -1), last);
  float downRight = At(pixel + ivec2(1, -1), last);
  float darkest = min(middle, min(min(upLeft, upRight), min(downLeft, downRight)));
  float brightest = max(middle, max(max(upLeft, upRight), max(downLeft, downRight)));
  bool plain = brightest - darkest < max(kLeastContrast, brightest * kContrastShare);
  vec2 at = (vec2(pixel) + 0.5) / vec2(size);
#if defined(PLAIN_PIXELS)
  // Over an edge it puts out nothing, which leaves what lies below as it is in every blend, for the costly pass.
  fragColor = plain ? Glowing(centre, at) : vec4(0.0);
  gl_FragDepth = plain ? 0.0 : 1.0;
#else
  if (plain) {
    fragColor = Glowing(centre, at);
    return;
  }
  vec2 along = vec2((upLeft + upRight) - (downLeft + downRight), (upLeft + downLeft) - (upRight + downRight));
  float damping = max((upLeft + upRight + downLeft + downRight) / 32.0, 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -kFarthest, kFarthest) / vec2(size);
  vec4 near = 0.5 * (textureLod(_MainTex, at - along / 6.0, 0.0) + textureLod(_MainTex, at + along / 6.0, 0.0));
  vec4 far = 0.5 * near + 0.25 * (textureLod(_MainTex, at - along / 2.0, 0.0) + textureLod(_MainTex, at + along / 2.0, 0.0));
  float farBrightness = Brightness(far);
  fragColor = Glowing(farBrightness < darkest || farBrightness > brightest ? near : far, at);
#endif
})",
                           .state = kOverwrite});

}  // namespace

void SmoothEdges(RenderTexture& source, RenderTexture& destination, const PixelRect& area, Blend blend,
                 std::span<const PixelRect> within, const Shared<Texture>& glow) {
  if (within.empty()) return;
  const int pixels = AreaOf(within);
  // A software device works out every line of a shader for a block of pixels when one of them needs it, and most pixels
  // lie on no edge. So those are copied first, with a near depth in a borrowed buffer, and the costly pass then tests
  // that depth before it shades: a block of them all is skipped whole. The copy marks every pixel, near or far, so that
  // the buffer needs no clear.
  const bool overwrites = blend == Blend::kOpaque;
  const int least = overwrites ? kLeastOverwrittenPixelsSmoothedInTwoPasses : kLeastPixelsSmoothedInTwoPasses;
  const bool twoPasses = destination.Format().samples == 1 && pixels >= least;
  const Shared<RenderTexture> marks = twoPasses ? RenderTexture::Temporary({.size = destination.Size()}) : nullptr;
  destination.BeginDrawing(area, marks ? marks.Get() : nullptr);
  const auto cover = [&] {
    for (const PixelRect& part : within) {
      SetScissor({area.min + part.min, part.size});
      DrawCover();
    }
  };
  Material smoothing(kSmoothEdges.Name());
  smoothing.blend = blend;
  smoothing.SetTexture("_GlowTex", glow);
  if (marks) {
    Material plain = smoothing;
    plain.depthTest = false;
    plain.depthWrite = true;
    plain.Use("PLAIN_PIXELS", &source);
    cover();
    smoothing.depthTest = true;
    smoothing.depthWrite = false;
  }
  smoothing.Use({}, &source);
  cover();
}

void SmoothEdges(RenderTexture& source, RenderTexture& destination, const PixelRect& area, Blend blend,
                 const std::optional<PixelRect>& within, const Shared<Texture>& glow) {
  const PixelRect whole = within.value_or(PixelRect{{}, area.size});
  SmoothEdges(source, destination, area, blend, std::span(&whole, 1), glow);
}

}  // namespace gfx
