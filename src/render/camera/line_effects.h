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

  void OnEnable() override;
  void Update() override;

  Shared<gfx::Texture> lineTexture;
  float lineAngle = 0;
  float lineSpeed = 0;
  Color lineColor = Color::White();
  FIELDS(lineTexture, lineAngle, lineSpeed, lineColor);

 private:
  const ImageShader& GetShader() const override;
  void Prepare(gfx::Material& material) override;

  // Worked out in each frame's step, for the pictures of that frame.
  float pos_ = 0;
  float rot_ = 0;
  float sin_ = 0;
  float cos_ = 1;
  Vec4 rct_{0, 0, 1, 1};
};
