// CharaModel: the collaborators of a CharaModelHandle for one load. Dropping it takes the character away.
#pragma once

#include "render/chara/chara_assets.h"
#include "render/chara/chara_effects.h"
#include "render/chara/chara_face.h"
#include "render/chara/chara_gaze.h"
#include "render/chara/chara_motion.h"
#include "render/chara/chara_shadow.h"
#include "render/chara/chara_weapons.h"
#include "render/chara/gumlet_model.h"
#include "render/chara/pose_cross_fade.h"

struct CharaModel {
  explicit CharaModel(const FaceControls& controls) : gaze(rig, controls) {}

  // Empty until a load begins.
  std::string assetModelName;
  // The first, so that the holds outlast the instances.
  CharaAssets assets;
  CharaRig rig;
  PoseEdits edits;
  PoseCrossFade crossFade;
  CharaGaze gaze;
  CharaMotion motion{rig, crossFade, gaze};
  FaceValues faceValues;
  CharaFace face;
  // A production's flag for the glow of eyes (x) and cheeks (y).
  Ref<Node> partsAlphaObj;
  CharaWeapons weapons{rig};
  CharaShadow shadow{rig};
  CharaEffects effects{rig};
  GumletModel gumlet{assets};
};
