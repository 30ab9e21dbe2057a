// CharaModelParam: one request to load a character, which callers know as CharaModelHandle::InitializeParam.
#pragma once

#include <string>
#include <utility>

#include "engine/base/shared.h"
#include "render/layers/game_layers.h"

struct OwnedAccessory;

struct CharaModelParam {
  CharaModelParam() = default;
  CharaModelParam(std::string bodyModelName, bool longSkirt, bool isShadow, bool isModelShadow = false,
                  int layer = GameLayer::kFieldPlayer)
      : bodyModelName(std::move(bodyModelName)),
        longSkirt(longSkirt),
        isShadow(isShadow),
        isShadowModel(isModelShadow),
        layer(layer) {}

  static CharaModelParam CreaateByCharaId(int charaId, int clothImageId = 0, bool longSkirt = false,
                                          bool isShadow = true);

  // Such as "ch_0001_a".
  std::string bodyModelName;
  bool longSkirt = false;
  // The blob shadow.
  bool isShadow = false;
  // Asks for the body's own shadow. The engine casts none, so it is a blob as well.
  bool isShadowModel = false;
  bool isEnableMotionSE = false;
  bool isDisableVoice = false;
  // Its effects are shown on the model.
  Shared<OwnedAccessory> accessory;
  int layer = GameLayer::kFieldPlayer;
  // Motions are played as they are named, whatever the skirt.
  bool isViewer = false;
};
