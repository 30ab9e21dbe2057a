// HomeRoom: the home's 3D half as the scene sees it: field, stage, furniture, characters, camera and touches.
#pragma once

#include <memory>
#include <vector>

#include "core/scene/scene_part.h"
#include "engine/base/ref.h"
#include "home/home_state.h"

class Node;

// The room's parts, which the scene registers: the field, which stands before the others in the visit and goes after
// them in the leave, and in the order of the room's frame the touches, the camera, the stage, the furniture's map
// (which saves the furniture and its seen marks as it leaves), the characters and the effects.
class HomeRoom final {
 public:
  // Makes the field and starts to load the locator and the effects. The furniture's menu lies on the two panels.
  HomeRoom(HomeState& state, Node& basePanel, Node& windowPanel);
  ~HomeRoom();

  ScenePart& Field() const;
  // The touches first, as the player sees the room, then what stands in it.
  std::vector<ScenePart*> Walk() const;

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
  class FieldPart;

  std::unique_ptr<Parts> parts_;
  std::unique_ptr<FieldPart> field_;
};
