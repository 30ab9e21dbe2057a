// ScenarioGUIPlyBtns: the story's control strip (auto, skip, log and the arrow that folds them) and the full-screen
// fade that the script drives. It only sets flags; the player core acts on them.
#pragma once

#include <optional>

#include "story/player/scenario_views.h"
#include "story/script/scenario_define.h"

class ScenarioGUIPlyBtns final : public Component {
 public:
  // Colours and plays the overlay for a fade type; behind the rest of the interface when `isFront`, else over it.
  // Types outside 1 to 7 only move it.
  void SetFade(bool isFront, ScenarioDefine::FADE_TYPE type, bool immediate);
  bool IsFadeEnd();
  // Hides the strip, the stop button and the auto mark.
  void DispOff();

  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  bool bAutoFlag = false;
  bool bSkipWindowShow = false;
  bool bLogWindowShow = false;
  bool bOpenFlag = false;
  bool bAnim = false;

 private:
  void Bind();
  void OnClickSwitch();
  void OnClickAuto();
  void OnClickSkip() { bSkipWindowShow = !bSkipWindowShow; }
  void OnClickLog() { bLogWindowShow = !bLogWindowShow; }

  std::optional<ScenarioPlyBtnsView> view_;
};
