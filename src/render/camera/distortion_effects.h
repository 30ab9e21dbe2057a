// The image effects that smear or displace the picture.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "render/camera/image_effect.h"

class RadialBlur final : public ImageEffect {
 public:
  float amount = 0.1F;
  Vec2 center{0.5F};
  FIELDS(amount, center);

 private:
  const ImageShader& GetShader() const override;
};

// `scale` is the number of waves across the picture.
class Wiggle final : public ImageEffect {
 public:
  float speed = 1;
  float scale = 12;
  FIELDS(speed, scale);

 private:
  const ImageShader& GetShader() const override;
};

// Thousandths of the picture, along an angle in radians.
class RGBSplit final : public ImageEffect {
 public:
  float amount = 0;
  float angle = 0;
  FIELDS(amount, angle);

 private:
  const ImageShader& GetShader() const override;
};

class DoubleVision final : public ImageEffect {
 public:
  Vec2 displace{0.7F, 0};
  float amount = 1;
  FIELDS(displace, amount);

 private:
  const ImageShader& GetShader() const override;
};

class AnalogTV final : public ImageEffect {
 public:
  float noiseIntensity = 0.5F;
  float scanlinesIntensity = 1;
  FIELDS(noiseIntensity, scanlinesIntensity);

 private:
  const ImageShader& GetShader() const override;
};

// Each iteration blurs a quarter-size copy further; `amount` blends it over the sharp picture. With the whole amount
// the picture is the blurred copy alone, which follows from its first quarter-size pass and the settings: while those
// stay as they were, as behind a window over a still screen, the blurred picture of the last frame is drawn back.
class Blur final : public gfx::PostEffect {
 public:
  void Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) override;
  void OnDisable() override;

  int iterations = 3;
  float blurSpread = 0.6F;
  float amount = 1;
  FIELDS(iterations, blurSpread, amount);

 private:
  // What the kept picture was blurred from.
  struct Origin {
    bool operator==(const Origin&) const = default;

    int iterations;
    float blurSpread;
    Vec2Int size;
    std::vector<std::uint8_t> firstPass;
  };

  void Spread(Shared<gfx::RenderTexture>& blurred);
  void Blend(gfx::RenderTexture& source, const Shared<gfx::RenderTexture>& blurred,
             gfx::RenderTexture& destination) const;

  std::optional<Origin> keptOrigin_;
  Shared<gfx::RenderTexture> kept_;
};
