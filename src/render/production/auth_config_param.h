// AuthConfigParam and AuthLightParam: what a production's root says about its cast, its stage and its lights.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

class AuthConfigParam final : public Component {
 public:
  // By the characters' numbers.
  std::vector<std::string> TargetModels() const;

  // Hides the stage once that frame has passed.
  bool disableStageDisp = false;
  int disableStageFrame = 0;
  // These three are only carried.
  bool noLoadEffect = false;
  bool noLoadSound = false;
  bool useNormalBodyParam = false;
  bool disableAuthFaceMotion = false;
  // Counts only while the list is empty.
  std::string targetCharaModel;
  std::vector<std::string> targetCharaModelList;
  FIELDS(disableStageDisp, disableStageFrame, noLoadEffect, noLoadSound, useNormalBodyParam, disableAuthFaceMotion,
         targetCharaModel, targetCharaModelList);
};

class AuthLightParam final : public Component {
 public:
  // Templates in "Light/auth/".
  std::vector<std::string> authLight = {"", ""};
  // Only carried.
  Color authStageColor = Color::White();
  FIELDS(authLight, authStageColor);
};
