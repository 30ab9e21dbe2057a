// TreeHouseEdit: the Edit and Placement modes of the own room, as a part of the scene: it answers their buttons,
// registers the room's gestures and places the piece in hand once a frame. A placement begun from the furniture list
// hands the Furniture mode back to the list.
#pragma once

#include <memory>

#include "treehouse/edit/edit_touch.h"
#include "treehouse/edit/furniture_edit.h"
#include "treehouse/scene/flow_part.h"

class CguiTextCtrl;

namespace gfx {
class Camera;
}

namespace treehouse {

class CtrlFurniture;
class TreeHouseFurnitureList;
class TreeHouseScreens;
class TreeHouseView;

class TreeHouseEdit final : public FlowPart, private EditScreen {
 public:
  // The list is only asked once the scene runs: the scene makes it after the edit, whose operations it uses.
  TreeHouseEdit(TreeHouseState& state, TreeHouseScreens& screens, TreeHouseView& view, CtrlFurniture& furniture,
                gfx::Camera& camera, TreeHouseFurnitureList& list);
  ~TreeHouseEdit() override;

  void OnEnableScene() override;
  // The room's rails stand once its entry is over.
  void OnStartControl() override;
  // The placement step of the frame, after the view's (a FrameStep of the scene): the part's own place in the frame
  // is with the other flows, before the stage's.
  bool PlaceInHand();
  void OnDisableScene() override;

  FurnitureEdit& Edit() { return edit_; }
  EditTouch& Touch() { return touch_; }

 private:
  // EditScreen.
  void Play(Transition transition) override;
  void SetBtnOk(bool ok, bool view) override;
  void ShowPlacementTools(bool rotate, bool carpetInfo) override;
  void EnableButton(ButtonField field, bool enabled) override;
  void Start(Routine routine) override { StartRoutine(std::move(routine)); }
  void Perform(ButtonAction action) override;
  Ref<Node> MakeFurniture(int no, const FurnitureData& kind, Vec3 pos, float rot) override;
  void RebuildRoom() override;
  bool FlipSwitch(Vec2 tap) override;

  void Answer(ButtonAction action);
  // The edit button of the Top mode.
  void Top2Edit();
  // The move button: in the Furniture mode it closes the list first.
  void ToggleMove();
  void Rotate(float degrees);
  void RotateGrid();

  TreeHouseState& state_;
  TreeHouseScreens& screens_;
  TreeHouseView& view_;
  CtrlFurniture& furniture_;
  TreeHouseFurnitureList& list_;
  gfx::Camera& camera_;
  // The rug counter among the placement's buttons.
  Ref<Node> carpetInfo_;
  Ref<CguiTextCtrl> carpetNum_;
  // What the edit aims at: its gestures leave it and its placement step consumes it, in the same frame.
  EditTarget target_;
  FurnitureEdit edit_;
  EditTouch touch_;
};

}  // namespace treehouse
