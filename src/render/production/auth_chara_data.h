// AuthCharaData: one character of a production, and the motion that the production last started on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

class CharaModelHandle;
class Node;

class AuthCharaData {
 public:
  static constexpr std::string_view AUTH_CHARA_PREFIX = "CHARA_";
  static constexpr std::string_view AUTH_BLENDSHAPE_PREFIX = "Bs_";

  AuthCharaData() = default;
  // Makes the holder under `player`, and starts loading the hidden model in it.
  AuthCharaData(int index, const std::string& modelName, bool isModelShadow, Node& player);

  // The holder with its model.
  void Destory();

  // From 1.
  int Index = 0;
  Ref<CharaModelHandle> charaModelHandle;
  // The holder, which follows the first of the locators.
  Ref<Node> Parent;
  std::vector<Ref<Node>> AuthObj;
  // The production's time at the motion's event.
  float offset = 0;
  // In the motion's own seconds; a negative end is none.
  float start = 0;
  float speed = 0;
  float end = 0;
};
