// PuppetTest: a world with a bare test figure whose motions are easy to work out by hand.
#pragma once

#include <gmock/gmock.h>

#include "render/chara/chara_model_handle.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/engine/ui/pointer_test.h"

// Every motion lasts one second. RUN moves the pelvis from z = 0 to 1, JUMP_IN holds the chest bent by 60 degrees, and
// ATTACK1 shuts the eyes, takes the second weapon and changes to the ear "x" at frame 10. The others move nothing.
class PuppetTest : public PointerTest {
 protected:
  using ActKey = CharaMotionDefine::ActKey;
  static constexpr float kFrame = 1.0F / 30;
  // Effects that are a plain box.
  static inline const std::string kGlow = "Ef_info_zerrin_kira";
  static inline const std::string kBlackEye = "Ef_info_qp_eye_black";

  PuppetTest();

  // Returns once it has loaded.
  CharaModelHandle& Load(const CharaModelParam& param = {"ch_0001_a", false, false});
  static Node& Bone(const CharaModelHandle& model, std::string_view name) { return *model.GetNodeTransform(name); }

  ServedAssets assets;
};
