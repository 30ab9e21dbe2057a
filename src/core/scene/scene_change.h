// SceneChange: one way from the current scene to the next, stepped by the scene manager.
#pragma once

#include "core/scene/fade_rules.h"
#include "core/scene/scene_manager.h"

class SceneChange {
 public:
  static Routine ChangeScene(SceneManager* manager, SceneRequest request);

 private:
  SceneChange(SceneManager& manager, SceneRequest request);

  Routine FadeOut();
  Routine SaveSharedState();
  Routine Leave();
  Routine Between();
  Routine Create();
  Routine Enter();
  Routine FadeIn();

  // Each hook is awaited, so that a reboot from inside it ends the change right there.
  template <class Hook>
  auto Call(Hook hook);
  Routine WaitForFade(void (BaseScene::*eachFrame)());
  Routine WaitWithLoading(bool (BaseScene::*isReady)());
  bool Ask(bool (BaseScene::*isReady)()) const;
  void CheckLoadingDisp() const;
  void CloseLoading() const;

  SceneManager& manager_;
  SceneShell& shell_;
  ScenePlayerData& player_;
  SceneRequest next_;
  // The one being left, and then the one being entered.
  SceneManager::SceneData scene_;
  const FadeChoice fade_;
  const bool reload_;
  double enteringSince_ = 0;
};
