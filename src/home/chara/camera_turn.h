// CameraTurn: turns a home character to the camera, by a turn motion when the difference is large and by the yaw alone
// when it is small. The touch reactions of the room and of the view mode begin with it.
#pragma once

#include "render/chara/chara_model_handle.h"

struct CameraTurn {
  using ActKey = CharaMotionDefine::ActKey;

  struct Turn {
    ActKey motion{};
    bool has = false;
    // The part of the turn that the motion itself makes, in degrees.
    float yo = 0;
  };

  // The turn motion for a difference of yaw, on foot or flying.
  static Turn TurnFor(float yd, bool flying);

  // Starts the turn motion, if one is called for, with the head already on the camera.
  CameraTurn(CharaModelHandle& model, Node& camera, bool flying);
  // True while the turn motion runs; the yaw follows it.
  bool Step(CharaModelHandle& model);

  // The yaw that the turn starts from, and what is left to turn by the yaw.
  float yb = 0;
  float yd = 0;
  Turn turn;

 private:
  bool done_ = false;
};
