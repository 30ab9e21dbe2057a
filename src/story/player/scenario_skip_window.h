// ScenarioSkipWindow: the window that asks whether to skip the rest of a story, read it in the log, or go on. It
// follows the control strip's wish to show it and notes the choice for the player core.
#pragma once

#include <optional>

#include "story/player/scenario_views.h"

class ScenarioGUIPlyBtns;

class ScenarioSkipWindow final : public Component {
 public:
  void OnStart() override;
  void Update() override;

  Ref<ScenarioGUIPlyBtns> sGuiPlyBtn;
  bool bAnim = false;
  bool mIsSkip = false;
  bool mIsStory = false;

 private:
  void OnCancel();
  void OnReadInLog();
  void OnSkip();

  std::optional<ScenarioSkipView> view_;
};
