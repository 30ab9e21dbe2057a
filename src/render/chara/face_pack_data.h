// FacePackData: a facial preset, authored on the root of a template under "Charas/FacePackData/".
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "render/chara/blend_shape_index.h"

class FacePackData final : public Component {
 public:
  // The packs of the loaded assets, gathered at the first call or anew.
  static const std::vector<Ref<FacePackData>>& GetAllPackData(bool isReload = false);
  // Empty for an id that no pack has.
  static Ref<FacePackData> Id2PackData(const std::string& id);

  std::string id;
  std::string devName;
  // By BlendShapeIndex.
  std::vector<float> blendShapeParam = std::vector<float>(kBlendShapeCount);
  Color eyeColor = Color::Clear();
  Color cheekColor = Color::Clear();
  bool isEyeFollow = false;
  bool isMouseFollow = false;
  FIELDS(id, devName, blendShapeParam, eyeColor, cheekColor, isEyeFollow, isMouseFollow);
};
