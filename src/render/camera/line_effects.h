// FocusLine and SpeedLine: the lines of a comic strip, drawn over a camera's picture.
#pragma once

#include "engine/base/random.h"
#include "render/camera/image_effect.h"

// Lines towards a point. They fade in whenever the effect is enabled, and flicker.
class FocusLine final : public ImageEffect {
 public:
  void OnEnable() override { fade_ = 0; }
  void Update() override;

  // Its x is the opacity across the lines; a built-in pattern when empty.
  Shared<gfx::Texture> lineTexture;
  Vec2 focusPos{0.5F};
  Color lineColor = Color::White();
  FIELDS(lineTexture, focusPos, lineColor);

 private:
  const ImageShader& GetShader() const override;
  void Prepare(gfx::Material& material) override;

  float fade_ = 0;
  // Its own, so that drawing changes none of the game's random decisions.
  SeededRandom flicker_{1};
};

// Parallel lines that rush across the picture.
class SpeedLine final : public ImageEffect {
 public:
  float pos() const { return pos_; }

  void OnEnable() override { pos_ = 0; }
  void Update() override;

  Shared<gfx::Texture> lineTexture;
  float lineAngle = 0;
  float lineSpeed = 0;
  Color lineColor = Color::White();
  FIELDS(lineTexture, lineAngle, lineSpeed, lineColor);

 private:
  const ImageShader& GetShader() const override;
  void Prepare(gfx::Material& material) override;
  // The cosine and the sine.
  Vec2 Direction() const;

  float pos_ = 0;
};
