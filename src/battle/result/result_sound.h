// ResultSound: the result's sounds: the sheet of its effects, loaded as the scene is made and kept until it goes; the
// victory voices, the first as a result enters (unless the battle played it) and the partner's answer once its time
// has come; the result's music, and the count-up's loop, which stops with the visit.
#pragma once

#include "battle/result/result_screen.h"
#include "core/scene/scene_part.h"
#include "engine/base/routine_host.h"

namespace battle::result {

class ResultSound final : public ScenePart {
 public:
  // Starts loading the sheet.
  explicit ResultSound(ResultScreen& screen);
  ~ResultSound() override;

  // The scene is made once the sheet has loaded.
  bool OnCreateSceneWait() override { return !seLoad; }
  void OnEnableScene() override;
  // The second voice, from its time on.
  bool Update() override;
  void OnDisableScene() override;

 private:
  ResultScreen& screen_;
  RoutineHandle seLoad;
  // The frame loop steps the loading, in every frame of the scene's making; last, so that it goes first.
  RoutineHost host_;
};

}  // namespace battle::result
