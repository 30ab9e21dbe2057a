// CtrlFurniture: the furniture of the tree house's rooms. It builds a room's pieces from a stored layout, loads their
// models and reads what the models' node names say (seats, slots, switches, clock hands, cameras), keeps them looking
// right every frame (fades, edit boards, pieces on their carriers, switch groups, seat markers, clocks) and takes the
// removed ones away. It also holds what the pieces rest on and hang from: the door's poster slots, the curtain rails'
// boards and the floor and wall grids. `other` picks the own room (false) or a visited one (true).
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/scene/scene_part.h"
#include "engine/render/mesh_renderer.h"
#include "treehouse/furniture/furniture_actions.h"
#include "treehouse/scene/tree_house_state.h"

namespace gfx {
class Camera;
}

namespace treehouse {

class TreeHouseStage;
class TreeHouseView;

class CtrlFurniture final : public ScenePart {
 public:
  static inline const std::string furniturePath = "Stage/Captain_furniture/";
  static inline const std::string gridFloorPath = "Stage/Stage/st_room_captain_grid_a";
  static inline const std::string gridWallPath = "Stage/Stage/st_room_captain_grid_wall_a";
  static inline const std::string gridDependPath = "Stage/Stage/st_room_captain_grid_one_a";
  static inline const std::string boardPath = "Stage/Stage/st_room_captain_gridboard_a";
  static inline const std::string curtainBoardPath = "Stage/Stage/st_room_captain_gridboard_curtain_a";
  // Where the door stands, and its poster slots: a place in the door's frame and the slot's free space.
  static constexpr Vec3 doorBasePos{0, 1.07F, -5.27F};
  struct DoorSlot {
    Vec3 offset;
    Vec3 size;
  };
  static const std::array<DoorSlot, 13> doorPoster;

  // Builds one FurnitureData for each kind of the master; the view measures them once the locator is there. The pieces
  // stand under `furnitureBase`, a node of the field.
  CtrlFurniture(TreeHouseState& state, Node& field, Node& furnitureBase, gfx::Camera& camera, TreeHouseView& view,
                TreeHouseStage& stage);

  // The entry loads the boards and grids, puts up the door and the curtain rails, and builds the own room from the
  // answer of the entry request; the room counts as loading until every piece shows.
  void OnEnableScene() override;
  bool OnEnableSceneWait() override;
  void OnStartSceneFadeWait() override { Ctrl(false); }
  // The own room's frame, then the visited room's.
  bool Update() override;
  // The leave sends the layout when it changed, and marks every piece of both rooms for removal.
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;

  // The own room at the entry, from the answer of its request: the owned counts of every kind, the pieces, and the
  // stay marked begun; after a stay that ended without its leave every switch starts off.
  void BuildOwnRoom();
  // Builds a room's pieces from its stored layout, after the pieces it held have gone; gives the furniture id of the
  // layout's music entry (0 without one).
  int SetFurniture(bool other);
  // A piece's empty root under the rooms' furniture node, named "M" (own) or "O" (visited), its number, "-" and the
  // furniture id, standing at `pos` turned by `dir` about the vertical.
  Ref<Node> MakeFurniture(int no, int id, Vec3 pos, float dir, bool other);
  // One frame of a room's pieces: loading, presentation, removal.
  void Ctrl(bool other);

  FurnitureList& List(bool other);
  // The piece whose root or model holds the node, or none.
  Shared<FurnitureCtrl> Find(const Node& node, bool other);
  // The kind of a furniture id, or none.
  Shared<FurnitureData> KindOf(int furnitureId) const;
  // Every piece of the room marked for removal; the room is empty once the frames have taken them away.
  void RemoveAll(bool other);
  bool IsEmpty(bool other) { return List(other).empty(); }
  // Every piece of the room shows its model, and none is changing it.
  bool IsLoaded(bool other);
  // Shows the piece at its opacity, and tints its edit board by what the edit makes of it.
  void SetAlpha(FurnitureCtrl& piece);
  // Shows renderers at an opacity: unseen ones leave the rays alone, fading ones go to the stage's see-through layer.
  static void SetRendererAlpha(std::span<const Ref<gfx::MeshRenderer>> renderers, float alpha, int stageLayer);
  // The nearest switch under a tap flips (the own room's, and a visited room's that may be switched), with its sound;
  // `screenDistance` is the tap's distance to a point, 999999 when the point does not qualify. True when one flipped.
  bool SwitchByTap(const std::function<float(Vec3)>& screenDistance);
  // The character side that tells who uses which piece.
  void SetActions(FurnitureActions* actions) { actions_ = actions; }
  // The edit's OK button is enabled: the moved piece's board shows blue, else yellow.
  bool okEnabled = true;

  std::vector<Ref<Node>> curtainBoard;
  Ref<Node> doorBase;

 private:
  // The leave: the pieces go as the frame removes them, while the layout's save is on its way.
  Routine Leave();
  Routine RemovePieces();
  static Routine AwaitLayoutSaved();

  // What every piece of one room's frame shares.
  struct Frame {
    bool other = false;
    float fadeStep = 0;
    bool editing = false;
    bool movingWare = false;
    bool movingPoster = false;
    // The scene is being left: nothing takes the place of a paper that goes.
    bool leaving = false;
  };

  // The small ware on the stands and shelves it stands on, and the posters on the door or what they hang on.
  static void FindSupports(FurnitureList& list, const FurnitureSlots& doorPstr);

  void BuildRails();
  void BuildGrids();
  void StepModel(FurnitureCtrl& piece, const Frame& frame);
  void InstantiateModel(FurnitureCtrl& piece, const Frame& frame);
  void BindBoard(FurnitureCtrl& piece);
  void SeatDependants(FurnitureCtrl& carrier, bool other);
  void Present(FurnitureCtrl& piece, const Frame& frame);
  void FollowCarrier(FurnitureCtrl& piece, bool other);
  void Remove(FurnitureCtrl& piece, const Frame& frame);
  void ShowGroups(FurnitureCtrl& piece, bool other);
  void Teardown(FurnitureCtrl& piece);
  void ChangeModel(FurnitureCtrl& piece);
  void UpdateGyroList();
  std::span<const int> CharasOn(bool other, int no) const;
  // The piece of the room whose small-ware (or poster) slots hold the node, or none.
  FurnitureCtrl* Carrier(const Node* slot, bool other, bool posters);
  const FurnitureSlot* DoorSlotOf(const Node* slot) const;

  TreeHouseState& state_;
  Ref<Node> field_;
  Ref<Node> furnitureBase_;
  Ref<gfx::Camera> camera_;
  TreeHouseView& view_;
  TreeHouseStage& stage_;
  bool leaving_ = false;
  FurnitureActions* actions_ = nullptr;
  bool built_ = false;
};

}  // namespace treehouse
