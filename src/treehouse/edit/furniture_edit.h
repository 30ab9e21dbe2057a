// FurnitureEdit: the Edit mode's operations on the own room: a new piece out of the list, the decision or the cancel
// of the spot, putting a piece away, clearing the room and throwing the edit away, and the sends of the layout.
#pragma once

#include <string_view>

#include "engine/base/routine.h"
#include "treehouse/edit/edit_target.h"
#include "treehouse/furniture/furniture_map.h"
#include "treehouse/modes/button_table.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

// What the operations and the gestures ask of the part that runs them: of the screens, and of the room's pieces, which
// the part holds.
class EditScreen {
 public:
  virtual ~EditScreen() = default;
  // Starts the transition's animation state; the mode follows at once.
  virtual void Play(Transition transition) = 0;
  // The OK button enabled or greyed (a greyed one ignores presses); the view button shown or hidden.
  virtual void SetBtnOk(bool ok, bool view) = 0;
  // The placement's rotate buttons and the rug hint.
  virtual void ShowPlacementTools(bool rotate, bool carpetInfo) = 0;
  // The reset, move and cancel-edit buttons as the room and its layout allow.
  virtual void EnableButton(ButtonField field, bool enabled) = 0;
  // Runs a flow of the edit: its first step in this frame when the edit's flows have not yet run in it.
  virtual void Start(Routine routine) = 0;
  // A button's action, as a gesture asks it: the hidden screens' return, the right turn, the stereo view's hint.
  virtual void Perform(ButtonAction action) = 0;
  // Makes the root of a new piece of the kind, standing at the place; it loads its model by itself.
  virtual Ref<Node> MakeFurniture(int no, const FurnitureData& kind, Vec3 pos, float rot) = 0;
  // Builds the own room anew from the layout that the server now holds.
  virtual void RebuildRoom() = 0;
  // The nearest light switch under the tap flips; true when one did.
  virtual bool FlipSwitch(Vec2 tap) = 0;
};

class FurnitureEdit {
 public:
  FurnitureEdit(TreeHouseState& state, PlacementRoom& room, EditTarget& target, EditScreen& screen);

  // The kind chosen in the list: an index of the room's furnitureDataList, or -1.
  int furnitureSel = -1;

  void NewFurniture();
  void InitMoveFurniture();
  // The piece in hand was taken up from the room (its turns already split): the Placement mode begins.
  void TakeUp();
  void DecideFurniture();
  void CancelFurniture();
  void TidFurniture();
  // Puts away every placed piece of the kind and what rests on them, and saves at once.
  void TidKind(const FurnitureData& kind);
  Routine ResetFurniture();
  Routine CancelFurnitureEdit();
  // Sends `lst`, or the room as it stands, and waits for the answer. A sequence that another starts runs its first
  // step in the same frame, so the pieces it has just marked are already left out.
  Routine SaveFurniture(std::optional<FurnitureMap> lst = std::nullopt);

  // The own room's layout now, and whether it differs from `map` (none when equal, or when `map` is none).
  FurnitureMap MakeFurnitureMap() const;
  std::optional<FurnitureMap> CheckFurnitureMap(const std::optional<FurnitureMap>& map) const;

  // The Edit mode's entry takes the layout to compare with; the buttons follow the room (the reset, move and
  // cancel-edit buttons the placed pieces and the layout, the shop's and the gacha's the move button).
  void OnEditEntered();
  void EnableEditButtons();
  // Some curtain rail is free for a curtain.
  bool FreeRail() const;

  // Starts a flow of the edit (EditScreen::Start).
  void Start(Routine routine);

 private:
  // Puts back a piece carried along or resting on the moving one, as the cancel does.
  void PutBack(FurnitureCtrl& piece) const;
  void Reseat(FurnitureCtrl& piece, const FurnitureCtrl& decided);
  void EndMove();
  int PlacedCount(const FurnitureData& kind) const;
  bool HasPieces() const;

  TreeHouseState& state_;
  PlacementRoom& room_;
  EditTarget& target_;
  EditScreen& screen_;
};

}  // namespace treehouse
