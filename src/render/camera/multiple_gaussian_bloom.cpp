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

constexpr std::string_view kGaussianUniforms = "uniform vec2 _SamplingDir;";
constexpr std::string_view kGaussianBody = R"(
  float total = 1.0;
  for (int i = 1; i <= REACH; ++i) {
    float weight = exp(-2.0 * float(i * i) / float(REACH * REACH + 1));
    vec2 offset = _SamplingDir * uTexelSize * float(i);
    color += (Picture(vUv + offset) + Picture(vUv - offset)) * weight;
    total += 2.0 * weight;
  }
  color /= total;)";

const ImageShader kGaussian("bloom-gaussian", kGaussianUniforms, kGaussianBody);

// The second way of the blur, weighed and added to the sum of the coarser levels in the same pass.
const ImageShader kGaussianCombine("bloom-gaussian-combine",
                                   fmt::format("{} uniform sampler2D _Coarser; uniform float _DstIntensity;",
                                               kGaussianUniforms),
                                   fmt::format("{}{}", kGaussianBody, R"(
  color *= _DstIntensity;
#ifdef HAS_Coarser
  color += texture(_Coarser, vUv).rgb;
#endif)"));

Shared<gfx::RenderTexture> Buffer(Vec2Int size) {
  return gfx::RenderTexture::Temporary({.size = size, .depth = false});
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

Shared<gfx::Texture> MultipleGaussianBloom::Glow(gfx::Texture& sources) const {
  const auto levels = Select(LevelSizes(sources.Size()), &Buffer);
  const int count = Count(levels);
  for (int i = 0; i < count; ++i) gfx::Blit(i == 0 ? sources : *levels[i - 1], *levels[i]);

  const std::string reach = fmt::format("REACH={}", ToInt(gaussianFilter) + 1);
  gfx::Material gaussian(kGaussian.Name());
  gaussian.SetVector("_SamplingDir", {1, 0, 0, 0});
  gfx::Material combine(kGaussianCombine.Name());
  combine.SetVector("_SamplingDir", {0, 1, 0, 0});
  Shared<gfx::RenderTexture> sum;
  for (int i = count - 1; i >= 0; --i) {
    const auto across = Buffer(levels[i]->Size());
    gfx::Blit(*levels[i], *across, gaussian, reach);
    const auto summed = Buffer(levels[i]->Size());
    combine.SetTexture("_Coarser", sum);
    combine.SetFloat("_DstIntensity", WeightOf(i, count));
    gfx::Blit(*across, *summed, combine, reach);
    sum = summed;
  }
  return sum;
}
