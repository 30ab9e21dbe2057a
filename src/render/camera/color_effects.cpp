/*
 * Supplies the fragment code of six colour effects, one constant shader each, which the effect
 * hands out through GetShader. A shader body rewrites `color` in place, and most blend towards the
 * result by an amount. Each uniform bears the name of a field in the header with an underscore in
 * front; nothing here sets one by hand.
 */
#include "render/camera/color_effects.h"

namespace {

const ImageShader kBrightnessContrastGamma("brightness", "uniform float _brightness, _contrast, _gamma;", R"(
  color = (color * (1.0 + _brightness * 0.01) - 0.5) * (1.0 + _contrast * 0.01) + 0.5;
  color = pow(clamp(color, 0.0, 1.0), vec3(1.0 / max(_gamma, 0.01)));)");

// `others` is the mean of the other two channels, so greys stay as they are. With the default
// exposure and balance the factor is 0.75: (0.8, 0.4, 0.4) becomes (1.0, 0.25, 0.25) before the
// mix.
const ImageShader kTechnicolor("two-strip", "uniform float _exposure, _amount; uniform vec3 _balance;", R"(
  vec3 others = (color.gbr + color.brg) * 0.5;
  vec3 pure = color + (color - others) * (1.0 - _balance) * _exposure * 0.25;
  color = mix(color, clamp(pure, 0.0, 1.0), _amount);)");

// Rotates the colour about the grey diagonal, whose unit vector has 1/sqrt(3) in each channel; 120
// degrees takes red to green.
const ImageShader kHueSaturationValue("hue", "uniform float _hue, _saturation, _value;", R"(
  const vec3 grey = vec3(0.57735);
  float turn = radians(_hue);
  color = color * cos(turn) + cross(grey, color) * sin(turn) + grey * dot(grey, color) * (1.0 - cos(turn));
  color = mix(vec3(Luma(color)), color, 1.0 + _saturation * 0.01) * (1.0 + _value * 0.01);)");

// Subtracting from the alpha instead of 1 keeps a transparent black pixel black.
const ImageShader kNegative("negative", "uniform float _amount;", R"(
  color = mix(color, source.a - color, _amount);)");

const ImageShader kVintage("vintage", "uniform float _amount;", R"(
  color = mix(color, mix(vec3(0.16, 0.09, 0.05), vec3(1.0, 0.95, 0.8), Luma(color)), _amount);)");

// smoothstep needs its first edge below its second, hence the cap of 0.79. With the defaults a
// corner has a reach of 0.62 and a cover of about 0.75.
const ImageShader kContrastVignette("vignette",
                                    "uniform vec2 _center; uniform float _sharpness, _darkness, _contrast, _redCoeff, "
                                    "_greenCoeff, _blueCoeff, _edge, _redAmbient, _greenAmbient, _blueAmbient;",
                                    R"(
  float reach = distance(vUv, _center) * (_darkness * 0.02 + _sharpness * 0.01);
  float cover = smoothstep(min(_sharpness * 0.008, 0.79), 0.8, reach);
  vec3 pivot = vec3(_redCoeff, _greenCoeff, _blueCoeff);
  color = (color - pivot) * (1.0 + _contrast * 0.01 * min(cover + _edge * 0.01, 1.0)) + pivot;
  color = mix(color, vec3(_redAmbient, _greenAmbient, _blueAmbient), cover);)");

}  // namespace

REGISTER_COMPONENT(BrightnessContrastGamma);
const ImageShader& BrightnessContrastGamma::GetShader() const { return kBrightnessContrastGamma; }

REGISTER_COMPONENT(Technicolor);
const ImageShader& Technicolor::GetShader() const { return kTechnicolor; }

REGISTER_COMPONENT(HueSaturationValue);
const ImageShader& HueSaturationValue::GetShader() const { return kHueSaturationValue; }

REGISTER_COMPONENT(Negative);
const ImageShader& Negative::GetShader() const { return kNegative; }

REGISTER_COMPONENT(Vintage);
const ImageShader& Vintage::GetShader() const { return kVintage; }

REGISTER_COMPONENT(ContrastVignette);
const ImageShader& ContrastVignette::GetShader() const { return kContrastVignette; }
