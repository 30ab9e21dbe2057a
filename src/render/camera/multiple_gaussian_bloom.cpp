#include "render/camera/multiple_gaussian_bloom.h"

#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/render/builtin_shaders.h"
#include "render/camera/image_effect.h"

REGISTER_COMPONENT(MultipleGaussianBloom);

namespace {

const Vec2Int kLargestFirstLevel(700, 370);
constexpr int kSmallestLevel = 4;

// A fifth of the colour: the levels add up, and the pictures hold nothing above white.
const gfx::Shader kGlowSource({.name = "glow-source",
                               .vertex = gfx::kMeshVertexSource,
                               .fragment = R"(
uniform sampler2D _MainTex;
in vec4 vColor;
in vec2 vUv;
void main() {
  fragColor = vColor * 0.2;
#ifdef HAS_MainTex
  fragColor *= texture(_MainTex, vUv);
#endif
})",
                               .state = {.blend = gfx::Blend::kAdditive, .cull = gfx::Cull::kNone, .depthWrite = false},
                               .defaults = {{"_Color", Vec4(1)}, {"_Alpha", Vec4(1)}, {"_MainTex_ST", {1, 1, 0, 0}}}});

// The levels' passes read and draw areas of pictures that hold several levels side by side, so that the small ones
// share passes with larger ones: the software device finishes each pass before it starts the next, and it fills a
// small area with few of its threads. An area is a vec4: its lower left pixel, then its size. What lies beyond its
// edges reads as its edge pixels, as for a picture of its own.
constexpr std::string_view kAreas = R"(
uniform vec2 _Target;

// The pixel of the area being drawn.
ivec2 Drawn() { return ivec2(gl_FragCoord.xy - _Target); }
vec3 Fetch(sampler2D picture, vec4 area, ivec2 texel) {
  return texelFetch(picture, ivec2(area.xy) + clamp(texel, ivec2(0), ivec2(area.zw) - 1), 0).rgb;
}
// Read between the four nearest pixels, as at `uv` of a picture of its own.
vec3 Filtered(sampler2D picture, vec4 area, vec2 uv) {
  vec2 at = clamp(uv * area.zw, vec2(0.5), area.zw - 0.5);
  return texture(picture, (area.xy + at) / vec2(textureSize(picture, 0))).rgb;
}
#ifdef REACH
// With REACH taps on either side of a pixel, along `step`.
vec3 Blurred(sampler2D picture, vec4 area, ivec2 texel, ivec2 step) {
  vec3 color = Fetch(picture, area, texel);
  float total = 1.0;
  for (int i = 1; i <= REACH; ++i) {
    float weight = exp(-2.0 * float(i * i) / float(REACH * REACH + 1));
    color += (Fetch(picture, area, texel + step * i) + Fetch(picture, area, texel - step * i)) * weight;
    total += 2.0 * weight;
  }
  return color / total;
}
#endif
)";

// A coarser level from the finest: each level is the one above stretched to half its size, so its pixel is worked out
// as that stretch reads it, between the four nearest pixels of the level above, which are themselves so read.
const std::string kLevelSource = fmt::format(R"({}
uniform sampler2D _MainTex;
uniform vec2 _Size1, _Size2, _Size3;

vec3 Level1(ivec2 texel) {{
  return Filtered(_MainTex, vec4(vec2(0.0), vec2(textureSize(_MainTex, 0))), (vec2(texel) + 0.5) / _Size1);
}}
// Where a pixel of a level falls on the level above: the pixels around it and how far between them.
void Around(ivec2 texel, vec2 size, vec2 finer, out ivec2 low, out ivec2 high, out vec2 share) {{
  vec2 at = (vec2(texel) + 0.5) / size * finer - 0.5;
  ivec2 last = ivec2(finer) - 1;
  low = clamp(ivec2(floor(at)), ivec2(0), last);
  high = clamp(ivec2(floor(at)) + 1, ivec2(0), last);
  share = fract(at);
}}
vec3 Level2(ivec2 texel) {{
  ivec2 low, high;
  vec2 share;
  Around(texel, _Size2, _Size1, low, high, share);
  return mix(mix(Level1(low), Level1(ivec2(high.x, low.y)), share.x),
             mix(Level1(ivec2(low.x, high.y)), Level1(high), share.x), share.y);
}}
vec3 Level3(ivec2 texel) {{
  ivec2 low, high;
  vec2 share;
  Around(texel, _Size3, _Size2, low, high, share);
  return mix(mix(Level2(low), Level2(ivec2(high.x, low.y)), share.x),
             mix(Level2(ivec2(low.x, high.y)), Level2(high), share.x), share.y);
}}
void main() {{
#if LEVEL == 1
  fragColor = vec4(Level1(Drawn()), 1.0);
#elif LEVEL == 2
  fragColor = vec4(Level2(Drawn()), 1.0);
#else
  fragColor = vec4(Level3(Drawn()), 1.0);
#endif
}})",
                                             kAreas);
const gfx::Shader kLevel({.name = "bloom-level", .fragment = kLevelSource, .state = gfx::kOverwrite});

// A level blurred across; or, for the coarsest, across and then up, which is its sum.
const std::string kAcrossSource = fmt::format(R"({}
uniform sampler2D _MainTex;
uniform vec4 _Area;
uniform float _DstIntensity;
void main() {{
#ifdef BOTH_WAYS
  vec3 color = Blurred(_MainTex, _Area, Drawn(), ivec2(1, 0));
  float total = 1.0;
  for (int i = 1; i <= REACH; ++i) {{
    float weight = exp(-2.0 * float(i * i) / float(REACH * REACH + 1));
    color += (Blurred(_MainTex, _Area, Drawn() + ivec2(0, i), ivec2(1, 0)) +
              Blurred(_MainTex, _Area, Drawn() - ivec2(0, i), ivec2(1, 0))) * weight;
    total += 2.0 * weight;
  }}
  fragColor = vec4(color / total * _DstIntensity, 1.0);
#else
  fragColor = vec4(Blurred(_MainTex, _Area, Drawn(), ivec2(1, 0)), 1.0);
#endif
}})",
                                              kAreas);
const gfx::Shader kAcross({.name = "bloom-across", .fragment = kAcrossSource, .state = gfx::kOverwrite});

// A level blurred up from what was blurred across, weighed, and added to the sum of the coarser levels.
const std::string kSumSource = fmt::format(R"({}
uniform sampler2D _MainTex, _Coarser;
uniform vec4 _Area, _CoarserArea;
uniform float _DstIntensity;
in vec2 vUv;
void main() {{
  vec3 color = Blurred(_MainTex, _Area, Drawn(), ivec2(0, 1)) * _DstIntensity;
#ifdef HAS_Coarser
  color += Filtered(_Coarser, _CoarserArea, vUv);
#endif
  fragColor = vec4(color, 1.0);
}})",
                                           kAreas);
const gfx::Shader kSum({.name = "bloom-sum", .fragment = kSumSource, .state = gfx::kOverwrite});

Shared<gfx::RenderTexture> Buffer(Vec2Int size) {
  return gfx::RenderTexture::Temporary({.size = size, .depth = false});
}

Vec4 AreaVector(const gfx::PixelRect& area) { return {Vec2(area.min), Vec2(area.size)}; }

// Areas of these sizes side by side from `start`.
std::vector<gfx::PixelRect> InRow(std::span<const Vec2Int> sizes, Vec2Int start) {
  std::vector<gfx::PixelRect> areas;
  for (const Vec2Int& size : sizes) {
    areas.push_back({start, size});
    start.x += size.x;
  }
  return areas;
}

// A picture that holds all of these areas.
Shared<gfx::RenderTexture> BufferFor(std::span<const gfx::PixelRect> areas) {
  Vec2Int size(1);
  for (const gfx::PixelRect& area : areas) size = glm::max(size, area.min + area.size);
  return Buffer(size);
}

// Draws a material over an area of a target.
void DrawOver(gfx::RenderTexture& target, const gfx::PixelRect& area, gfx::Material& material,
              std::string_view keywords, gfx::Texture& source) {
  target.BeginDrawing(area);
  material.SetVector("_Target", Vec4(Vec2(area.min), 0, 0));
  material.Use(keywords, &source);
  gfx::DrawCover();
}

}  // namespace

std::vector<Vec2Int> MultipleGaussianBloom::LevelSizes(Vec2Int picture) {
  while (glm::any(glm::greaterThan(picture, kLargestFirstLevel))) picture = glm::max(picture / 2, 1);
  std::vector<Vec2Int> sizes = {picture};
  while (Count(sizes) < numDownsampleImages && std::min(sizes.back().x, sizes.back().y) >= kSmallestLevel) {
    sizes.push_back(sizes.back() / 2);
  }
  return sizes;
}

float MultipleGaussianBloom::WeightOf(int level, int levelCount) const {
  const float coarseness = levelCount > 1 ? 2 * static_cast<float>(level) / static_cast<float>(levelCount - 1) - 1 : 0;
  return Clamp(1 - coarseness * bloomDistribution * 2, 0.0F, 2.0F) * bloomIntensity;
}

void MultipleGaussianBloom::OnDisable() {
  FieldAlpha::OnDisable();
  camouflageRT_.Release();
  extractRT_.Release();
}

gfx::RenderOptions MultipleGaussianBloom::Glowing() const {
  return {.replacement = &kGlowSource, .replacementKeyword = replacementTag};
}

bool MultipleGaussianBloom::SeesOverlays(const gfx::Camera& camera) const {
  return FieldAlpha::SeesOverlays(camera) ||
         (camouflageEnable && LayerImage::Sees(camera, Layers::MaskOf({"Camouflage"}))) ||
         LayerImage::Sees(camera, camera.CullingMask(), Glowing());
}

FieldAlpha::Overlays MultipleGaussianBloom::RenderOverlays(gfx::Camera& camera, gfx::RenderTexture& source) {
  Overlays overlays = FieldAlpha::RenderOverlays(camera, source);
  if (camouflageEnable) overlays.camouflage = camouflageRT_.Render(camera, source, Layers::MaskOf({"Camouflage"}));
  if (const auto sources = extractRT_.Render(camera, source, camera.CullingMask(), Glowing())) {
    overlays.bloom = Glow(*sources);
  }
  return overlays;
}

// In six passes for four levels, fewer for fewer: the finest level; the finest blurred across, beside the coarser
// levels; those blurred across, beside the coarsest blurred both ways; then each finer sum, from the second coarsest
// on.
Shared<gfx::Texture> MultipleGaussianBloom::Glow(gfx::Texture& sources) const {
  static_assert(numDownsampleImages <= 4, "the coarser levels are worked out from the finest in three steps");
  const std::vector<Vec2Int> sizes = LevelSizes(sources.Size());
  const int count = Count(sizes);
  const std::string reach = fmt::format("REACH={}", ToInt(gaussianFilter) + 1);
  const auto finest = Buffer(sizes.front());
  gfx::Blit(sources, *finest);

  // The first is the finest blurred across, and the rest the coarser levels in a row above it.
  std::vector<gfx::PixelRect> firstAreas = {{{0, 0}, sizes.front()}};
  std::ranges::copy(InRow(std::span(sizes).subspan(1), {0, sizes.front().y}), std::back_inserter(firstAreas));
  const auto first = BufferFor(firstAreas);
  gfx::Material across(kAcross.Name());
  across.SetVector("_Area", AreaVector(finest->Whole()));
  DrawOver(*first, firstAreas.front(), across, reach, *finest);
  gfx::Material level(kLevel.Name());
  for (int i = 1; i < count; ++i) level.SetVector(fmt::format("_Size{}", i), Vec4(Vec2(sizes[i]), 0, 0));
  for (int i = 1; i < count; ++i) DrawOver(*first, firstAreas[i], level, fmt::format("LEVEL={}", i), *finest);

  // The levels between the finest and the coarsest blurred across, and the coarsest both ways, in a row.
  const std::vector<gfx::PixelRect> secondAreas = InRow(std::span(sizes).subspan(1), {0, 0});
  const auto second = count > 1 ? BufferFor(secondAreas) : nullptr;
  for (int i = 1; i < count; ++i) {
    across.SetVector("_Area", AreaVector(firstAreas[i]));
    across.SetFloat("_DstIntensity", WeightOf(i, count));
    DrawOver(*second, secondAreas[i - 1], across, i == count - 1 ? reach + " BOTH_WAYS" : reach, *first);
  }

  // Each finer level's sum, from what was blurred across and the coarser sum.
  gfx::Material sum(kSum.Name());
  Shared<gfx::RenderTexture> coarser = count > 1 ? second : nullptr;
  gfx::PixelRect coarserArea = count > 1 ? secondAreas.back() : gfx::PixelRect{};
  for (int i = count > 1 ? count - 2 : 0; i >= 0; --i) {
    const auto summed = Buffer(sizes[i]);
    sum.SetTexture("_Coarser", coarser);
    sum.SetVector("_CoarserArea", AreaVector(coarserArea));
    sum.SetVector("_Area", AreaVector(i == 0 ? firstAreas.front() : secondAreas[i - 1]));
    sum.SetFloat("_DstIntensity", WeightOf(i, count));
    DrawOver(*summed, summed->Whole(), sum, reach, i == 0 ? *first : *second);
    coarser = summed;
    coarserArea = summed->Whole();
  }
  return coarser;
}
