// What the templates of figures and motion sets say to the client's CharaModelReferencer.
#pragma once

#include "tools/pack/figures/rig.h"

namespace figures {

struct Reference {
  struct SpringParam {
    std::string boneName;
    Vec3 boneAxis;
    float stiffnessForce = 0;
    float dragForce = 0.22F;
    Vec3 springForce{0, -0.0002F, 0};
    RECORD(boneName, boneAxis, stiffnessForce, dragForce, springForce);
  };

  // Adds the template. A figure starts as a copy of `model`, and is its own reference object.
  void AddTemplate(Job& job, const std::string& path, const std::string& model = "");

  std::string refAnimationObj;
  std::vector<Rig::Assignment> prefabAnimeList;
  std::vector<SpringParam> osageParamList;
  Color eyeColor = Color::Clear();
  RECORD(refAnimationObj, prefabAnimeList, osageParamList, eyeColor);
};

}  // namespace figures
