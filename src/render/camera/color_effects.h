// The image effects that change each pixel's colour.
#pragma once

#include "render/camera/image_effect.h"

// Brightness and contrast run from -100 to 100; a brightness of -100 is black.
class BrightnessContrastGamma final : public ImageEffect {
 public:
  float brightness = 0;
  float contrast = 0;
  float gamma = 1;
  FIELDS(brightness, contrast, gamma);

 private:
  const ImageShader& GetShader() const override;
};

// A two-strip film process, which makes each channel purer.
class Technicolor final : public ImageEffect {
 public:
  float exposure = 4;
  Vec3 balance{0.25F};
  float amount = 0.5F;
  FIELDS(exposure, balance, amount);

 private:
  const ImageShader& GetShader() const override;
};

// The hue turns by degrees; the others run from -100 to 100.
class HueSaturationValue final : public ImageEffect {
 public:
  float hue = 0;
  float saturation = 0;
  float value = 0;
  FIELDS(hue, saturation, value);

 private:
  const ImageShader& GetShader() const override;
};

class Negative final : public ImageEffect {
 public:
  float amount = 1;
  FIELDS(amount);

 private:
  const ImageShader& GetShader() const override;
};

// The browned look of an old photograph.
class Vintage final : public ImageEffect {
 public:
  float amount = 0.75F;
  FIELDS(amount);

 private:
  const ImageShader& GetShader() const override;
};

// Fades the corners to the ambient colour. A negative sharpness covers the middle too.
class ContrastVignette final : public ImageEffect {
 public:
  Vec2 center{0.5F};
  float sharpness = 32;
  float darkness = 28;
  float contrast = 20;
  float redCoeff = 0.5F;
  float greenCoeff = 0.5F;
  float blueCoeff = 0.5F;
  float edge = 0;
  float redAmbient = 0;
  float greenAmbient = 0;
  float blueAmbient = 0;
  FIELDS(center, sharpness, darkness, contrast, redCoeff, greenCoeff, blueCoeff, edge, redAmbient, greenAmbient,
         blueAmbient);

 private:
  const ImageShader& GetShader() const override;
};
