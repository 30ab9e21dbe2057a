// Placement: the layout keys of a template's node (`at`, `size`, `inset`, `anchors`, `pivot`), as a rectangle.
#pragma once

#include <optional>

#include "engine/scene/rect_transform.h"
#include "tools/pack/yaml.h"

// An axis with a size is fixed where `at` says; one without stretches between the insets.
class Placement {
 public:
  static bool IsKey(std::string_view key);

  // Takes the layout keys of one layer, over those of the earlier ones. `inset` without `size` drops the size.
  void Apply(const Yaml& layer);
  // Moves it right and down.
  void Shift(Vec2 offset) { shift_ += Vec2(offset.x, -offset.y); }

  bool IsGiven() const { return given_; }
  RectLayout Layout() const;

 private:
  void ReadAt(const Yaml& at);

  bool given_ = false;
  std::array<std::optional<float>, 2> size_;
  std::optional<Vec2> corner_;
  Vec2 offset_;
  Vec2 shift_;
  Vec2 insetMin_;
  Vec2 insetMax_;
  std::optional<Rect> anchors_;
  std::optional<Vec2> pivot_;
  bool sized_ = false;
};
