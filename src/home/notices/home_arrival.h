// HomeArrival: what a visit of the home presents before the home is the player's: the home check, the login bonus and
// the roulette, then the notices, or the quest guide instead; and the marker on the quest button.
#pragma once

#include "core/scene/scene_part.h"
#include "home/home_state.h"
#include "home/notices/home_notices.h"

class HomeMenus;

class HomeArrival final : public ScenePart {
 public:
  HomeArrival(HomeState& state, HomeMenus& menus, Node& basePanel, Node& windowPanel);

  // The login bonus or the roulette is still to end; the menu bar waits for it.
  bool IsPresenting() const { return isPresenting_; }

  void OnEnableScene() override;
  void OnStartSceneFade() override;
  void OnStartControl() override { state_.hasControl = true; }
  bool Update() override;
  void OnStopControl() override;
  void OnDisableScene() override;

 private:
  bool IsNormalEntry() const { return !state_.viewChara && !state_.isQuestGuide; }
  // The entry goes on once the home's check has been answered.
  static Routine AwaitCheck();
  Routine Arrive();

  HomeState& state_;
  HomeMenus& menus_;
  Ref<Node> base_;
  HomeNotices notices_;
  Ref<Node> questMarker_;
  bool isPresenting_ = false;
  // The main story's first quest has never been cleared.
  bool questNoClear_ = false;
};
