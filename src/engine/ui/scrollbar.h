// Scrollbar: shows which part of a content is in view, and lets the player move it.
#pragma once

#include "engine/ui/track.h"

namespace ui {

class Scrollbar : public Track {
 public:
  // From 0 to 1. Setting it tells onChange of a change.
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueSilently(float value);
  // The share of the track that the handle covers.
  float Size() const { return size_; }
  void SetSize(float size);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  DERIVED_FIELDS(Track, value_, size_);

 private:
  void ShowValue() override;
  // The size, but never too small to grab.
  float ShownSize() const;

  float value_ = 0;
  float size_ = 0.2F;
  float grabOffset_ = 0;
};

}  // namespace ui
