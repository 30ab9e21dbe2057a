// AuthPostEffectParam: the keys by which a production drives its image effects, its fog and its camouflage.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/record.h"
#include "engine/base/value.h"

// A track's keys rise by the size of their frames; a negative frame switches the effect off from there on. A key's
// other fields are named as the effect's.
struct AuthPostEffectParam {
  struct TechnicolorParam {
    int frame = 0;
    float exposure = 0;
    Vec3 balance;
    float amount = 0;
    RECORD(frame, exposure, balance, amount);
  };
  struct HueSaturationParam {
    int frame = 0;
    float hue = 0;
    float saturation = 0;
    float value = 0;
    RECORD(frame, hue, saturation, value);
  };
  struct RadialBlurParam {
    int frame = 0;
    float amount = 0;
    Vec2 center;
    RECORD(frame, amount, center);
  };
  struct WiggleParam {
    int frame = 0;
    float speed = 0;
    float scale = 0;
    RECORD(frame, speed, scale);
  };
  struct RGBSplitParam {
    int frame = 0;
    float amount = 0;
    float angle = 0;
    RECORD(frame, amount, angle);
  };
  struct ContrastVignetteParam {
    int frame = 0;
    Vec2 center;
    float sharpness = 0;
    float darkness = 0;
    float contrast = 0;
    float redCoeff = 0;
    float greenCoeff = 0;
    float blueCoeff = 0;
    float edge = 0;
    float redAmbient = 0;
    float greenAmbient = 0;
    float blueAmbient = 0;
    RECORD(frame, center, sharpness, darkness, contrast, redCoeff, greenCoeff, blueCoeff, edge, redAmbient,
           greenAmbient, blueAmbient);
  };
  struct DoubleVisionParam {
    int frame = 0;
    Vec2 displace;
    float amount = 0;
    RECORD(frame, displace, amount);
  };
  struct NegativeParam {
    int frame = 0;
    float amount = 0;
    RECORD(frame, amount);
  };
  struct AnalogTVParam {
    int frame = 0;
    float noiseIntensity = 0;
    float scanlinesIntensity = 0;
    RECORD(frame, noiseIntensity, scanlinesIntensity);
  };
  struct FocusLineParam {
    int frame = 0;
    Vec2 focusPos;
    Color lineColor;
    RECORD(frame, focusPos, lineColor);
  };
  struct SpeedLineParam {
    int frame = 0;
    float lineAngle = 0;
    float lineSpeed = 0;
    Color lineColor;
    RECORD(frame, lineAngle, lineSpeed, lineColor);
  };
  struct BlurParam {
    int frame = 0;
    int iterations = 0;
    float blurSpread = 0;
    float amount = 0;
    RECORD(frame, iterations, blurSpread, amount);
  };
  struct FogParam {
    int frame = 0;
    Color color;
    float start = 0;
    float end = 0;
    RECORD(frame, color, start, end);
  };
  struct CamouflageParam {
    int frame = 0;
    RECORD(frame);
  };

  std::vector<TechnicolorParam> Technicolor;
  std::vector<HueSaturationParam> HueSaturation;
  std::vector<RadialBlurParam> RadialBlur;
  std::vector<WiggleParam> Wiggle;
  std::vector<RGBSplitParam> RGBSplit;
  std::vector<ContrastVignetteParam> ContrastVignette;
  std::vector<DoubleVisionParam> DoubleVision;
  std::vector<NegativeParam> Negative;
  std::vector<AnalogTVParam> AnalogTV;
  std::vector<FocusLineParam> FocusLine;
  std::vector<SpeedLineParam> SpeedLine;
  std::vector<BlurParam> Blur;
  std::vector<FogParam> Fog;
  std::vector<CamouflageParam> Camouflage;
  RECORD(Technicolor, HueSaturation, RadialBlur, Wiggle, RGBSplit, ContrastVignette, DoubleVision, Negative, AnalogTV,
         FocusLine, SpeedLine, Blur, Fog, Camouflage);
};

// The last key at or before the frame, and the first at or after it; null when there is none.
template <class Key>
const Key* PreviousKey(const std::vector<Key>& track, int frame) {
  const auto found =
      std::find_if(track.rbegin(), track.rend(), [=](const Key& key) { return std::abs(key.frame) <= frame; });
  return found == track.rend() ? nullptr : &*found;
}
template <class Key>
const Key* NextKey(const std::vector<Key>& track, int frame) {
  const auto found = std::ranges::find_if(track, [=](const Key& key) { return std::abs(key.frame) >= frame; });
  return found == track.end() ? nullptr : &*found;
}

// Moves each number of a record towards the other record's; whole numbers round to even.
void BlendFields(Value record, Value towards, float weight);

// The values at that frame; nothing while the effect is off.
template <class Key>
std::optional<Key> KeyAt(const std::vector<Key>& track, int frame) {
  const Key* previous = PreviousKey(track, frame);
  if (!previous || previous->frame < 0) return std::nullopt;
  Key key = *previous;
  if (const Key* next = NextKey(track, frame)) {
    const Vec3 frames(previous->frame, std::abs(next->frame), frame);
    BlendFields(Value::Of(key), Value::Of(*next), InverseLerp(frames.x, frames.y, frames.z));
  }
  return key;
}
