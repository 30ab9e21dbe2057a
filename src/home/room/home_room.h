// HomeRoom: the home's 3D half as the scene sees it: field, stage, furniture, characters, camera and touches.
#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "home/home_state.h"

class Node;

class HomeRoom : public Tracked {
 public:
  // Makes the field and starts to load the locator and the effects. The furniture's menu lies on the two panels.
  HomeRoom(HomeState& state, Node& basePanel, Node& windowPanel);
  ~HomeRoom();

  // The room's share of the scene's hooks of the same names.
  bool OnCreateSceneWait();
  void OnEnableScene();
  bool OnEnableSceneWait();
  void OnStartSceneFade();
  void OnStartSceneFadeWait();
  void Update();
  // Also saves the furniture and its seen marks.
  void OnDisableScene();
  bool OnDisableSceneWait();

  // Puts the field's camera between the BACK and FRONT canvases, in place of the background.
  void BringForward();

  void OnClickFunitureStart();
  bool IsFurnitureActive() const;
  bool IsFurnitureBadge() const;

  // 0 not to be touched now, 1 staying, 2 walking or flying, 3 asleep.
  int GetCharaStat(int charaId);
  void SetOpe();
  void CancelContact();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};
