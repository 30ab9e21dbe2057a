// FaceValues: the value of each BlendShapeIndex, as the owner has set it or as the motion's flag nodes override it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "render/chara/blend_shape_index.h"

// A motion keys the scale of a flag: each axis is one value, plus 1.
class FaceValues {
 public:
  using Values = std::array<float, kBlendShapeCount>;

  // A value above the limit drives nothing, which is why a flag rests at a scale of 20.
  static bool IsDriven(float value) { return value <= 10; }
  // Max for an unknown flag or axis, and for an axis without a use.
  static BlendShapeIndex MakeBlendShapeIndex(std::string_view flagName, int xyzIndex);

  // Takes the flags below `root`, makes those that are missing, and puts all at rest.
  void SetFlagList(Node& root, const std::string& flagSuffix);
  // Without `faceFlags` only the weapon flag counts.
  Values Current(bool faceFlags) const;

  // At first the first weapon, and a blank face.
  Values params = {1, 1};

 private:
  std::vector<Ref<Node>> flagList_;
};
