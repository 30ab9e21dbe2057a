// PicnicFieldTest: a small picnic field for the friends' routines and the plays: a stage, a view camera with the
// field camera's scaler, the characters' anchor at the origin, the slot records and friends put into them.
#pragma once

#include <gtest/gtest.h>

#include "data/chara/chara_pack_data.h"
#include "engine/render/camera.h"
#include "picnic/scene/picnic_state.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_model_handle.h"
#include "render/stage/stage_preset_ctrl.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/engine/scene/world_test.h"

namespace picnic {

class PicnicFieldTest : public WorldTest {
 protected:
  // A field with `slots` empty slot records (-1: beyond the server's list).
  void MakeField(GameType game, int slots, int empty) {
    assets.Start(clock);
    state.field = Node::Create("Field");
    state.stageCtrl = Node::Create("Stage").Add<StagePresetCtrl>();
    Node& eye = Node::Create("Camera");
    eye.SetPosition({0, 1.5F, -10});
    auto& view = eye.Add<gfx::Camera>();
    state.camera = eye.Add<FieldCameraScaler>();
    state.camPos = {view};
    state.chrPos = Node::Create("CharaPosition");
    state.chrPos->SetPosition({0, 0, 0});
    state.gameType = game;
    state.energy = 100;
    for (int no = 1; no <= slots; ++no) {
      auto cc = MakeShared<CharaCtrl>();
      cc->no = no;
      cc->bf = cc->af = empty;
      state.charaList.push_back(cc);
    }
  }

  // A friend in the slot, her model made hidden under the field as the entry makes it.
  void Place(CharaCtrl& cc, int id) {
    auto chara = MakeShared<CharaPackData>();
    chara->id = id;
    cc.bf = cc.af = cc.hid = id;
    cc.chara = chara;
    auto& model = Node::Create("Chara" + std::to_string(id), *state.field).Add<CharaModelHandle>();
    model.Initialize(1, false);
    model.SetModelActive(false);
    model.PlayAnimation(CharaMotionDefine::ActKey::H_HOM_WAIT0, true, 1, 0, 0);
    cc.hdl = model;
  }

  ServedAssets assets;
  PicnicState state;
};

}  // namespace picnic
