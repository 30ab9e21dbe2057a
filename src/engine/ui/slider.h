// Slider: chooses a number between two bounds, or shows one as a gauge.
#pragma once

#include "engine/ui/track.h"

namespace ui {

// Every change of the value tells onChange, whether the player or the code made it.
class Slider : public Track {
 public:
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueSilently(float value);
  // From 0 at the minimum to 1 at the maximum.
  float Normalized() const { return InverseLerp(min_, max_, value_); }
  void SetNormalized(float share) { SetValue(Lerp(min_, max_, share)); }

  // The maximum may lie below the minimum: a value below the minimum then becomes that, and any other the maximum.
  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetMin(float min) { SetRange(min, max_); }
  void SetMax(float max) { SetRange(min_, max); }
  void SetRange(float min, float max);
  void SetWhole(bool whole);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  // Stretched over its parent from the start to the value.
  Ref<Node> fill;

  DERIVED_FIELDS(Track, value_, min_, max_, whole_, fill);

 private:
  void ShowValue() override;

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
  float grabOffset_ = 0;
};

}  // namespace ui
