// HomeRoom: the home's 3D half as the scene sees it: field, stage, furniture, characters, camera and touches.
#pragma once

#include <memory>

#include "core/scene/scene_part.h"
#include "engine/base/ref.h"
#include "home/home_state.h"

class Node;

// Itself a scene of parts: the touches, the camera, the stage, the furniture, the characters and the effects.
class HomeRoom final : public ScenePart {
 public:
  // Makes the field and starts to load the locator and the effects. The furniture's menu lies on the two panels.
  HomeRoom(HomeState& state, Node& basePanel, Node& windowPanel);
  ~HomeRoom() override;

  bool OnCreateSceneWait() override;
  void OnEnableScene() override;
  bool OnEnableSceneWait() override;
  void OnStartSceneFade() override;
  void OnStartSceneFadeWait() override;
  bool Update() override;
  // Also saves the furniture and its seen marks.
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;

  // Puts the field's camera between the BACK and FRONT canvases, in place of the background.
  void BringForward();

  void OnClickFunitureStart();
  bool IsFurnitureActive() const;
  bool IsFurnitureBadge() const;

  CharaStat GetCharaStat(int charaId);
  void SetOpe();
  void CancelContact();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};
