// MultipleGaussianBloom: a glow around the materials that ask for one, besides fading and camouflaged models.
#pragma once

#include "render/camera/field_alpha.h"

class MultipleGaussianBloom final : public FieldAlpha {
 public:
  MEMBER_ENUM(FilterTaps, _3Taps, _5Taps, _7Taps, _9Taps);
  static constexpr int numDownsampleImages = 4;

  // The sizes of the blurred copies of a picture, the finest first.
  static std::vector<Vec2Int> LevelSizes(Vec2Int picture);
  float WeightOf(int level, int levelCount) const;

  void OnDisable() override;
  // While drawing: the glow around a picture of the glowing materials alone, at the size of the finest level. Each
  // level is the one above it stretched to half its size, blurred across and then up, weighed, and added to the sum
  // of the coarser ones stretched to its size.
  Shared<gfx::Texture> Glow(gfx::Texture& sources) const;

  // The keyword of the materials that glow.
  std::string replacementTag = "BloomType";
  float bloomIntensity = 1;
  // Above 0 it favours the fine levels, below 0 the coarse ones.
  float bloomDistribution = 0;
  FilterTaps gaussianFilter = FilterTaps::_7Taps;
  // Whether the layer "Camouflage" shows.
  bool camouflageEnable = false;
  FIELDS(replacementTag, bloomIntensity, bloomDistribution, gaussianFilter, camouflageEnable);

 private:
  Overlays RenderOverlays(gfx::Camera& camera, gfx::RenderTexture& source) override;
  bool SeesOverlays(const gfx::Camera& camera) const override;
  // How the glowing materials are drawn.
  gfx::RenderOptions Glowing() const;

  LayerImage camouflageRT_{"Camouflage Camera"};
  LayerImage extractRT_{"Glow Effect2"};
};
