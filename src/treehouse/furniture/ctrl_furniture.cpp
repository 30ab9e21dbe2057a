/*
 * Builds the furniture of the own and the visited room from their stored layouts, works on it once
 * a frame and takes it down at the leave. SetFurniture turns the layout's entries into nodes with
 * a FurnitureCtrl each, then finds what they stand or hang on, orders the rugs and keeps a map of
 * the own room to compare at the leave. `other` chooses between the two rooms' lists throughout.
 * Entry and leave take several frames: OnEnableSceneWait is asked until the assets are there, and
 * removal marks pieces with no = -1, then runs Ctrl until both lists are empty.
 */
#include "treehouse/furniture/ctrl_furniture.h"

#include <algorithm>

#include <fmt/format.h>

#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/collections.h"
#include "engine/base/together.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "render/stage/stage_model.h"
#include "treehouse/furniture/furniture_map.h"
#include "treehouse/furniture/layout_save.h"
#include "treehouse/rules/placement_geometry.h"
#include "treehouse/rules/rug_stack.h"
#include "treehouse/rules/slot_rules.h"
#include "treehouse/scene/tree_house_stay.h"
#include "treehouse/stage/tree_house_stage.h"
#include "treehouse/stage/tree_house_view.h"

namespace treehouse {

namespace {

using Category = FurnitureCtrl::Category;
constexpr auto kOwner = AssetManager::OWNER::TreeHouseStage;
constexpr float kPerThousand = 1000;
// A poster this near a door slot hangs on it.
constexpr float kDoorSlotReach = 0.1F;
// What a poster and a hanging on a wall look past, behind and before them, to find what they hang on.
constexpr float kWallProbe = 0.05F;
// The door stands turned to face the room.
constexpr Vec3 kDoorTurn{0, 180, 0};
constexpr Vec3 kPosterMarkerTurn{90, 0, 0};

}  // namespace

// Offsets from the door's node, then sizes; the row number gives the name, poster_0 to poster_12.
// The closest two offsets lie about 0.24 apart, more than twice kDoorSlotReach, so a poster is not
// near two slots at once. A new row should keep that distance, because FindSupports takes the
// first match.
const std::array<CtrlFurniture::DoorSlot, 13> CtrlFurniture::doorPoster{{
    {{0, 0, 0}, {1, 1, 0}},
    {{0, 0.35F, 0}, {1, 1.4F, 0}},
    {{0, -0.35F, 0}, {1, 1.4F, 0}},
    {{0, 0.64F, 0}, {0.5F, 0.5F, 0}},
    {{0, -0.64F, 0}, {0.5F, 0.5F, 0}},
    {{-0.23F, 0.74F, 0}, {0.5F, 0.5F, 0}},
    {{0.23F, 0.74F, 0}, {0.5F, 0.5F, 0}},
    {{-0.23F, 0.28F, 0}, {0.5F, 0.5F, 0}},
    {{0.23F, 0.28F, 0}, {0.5F, 0.5F, 0}},
    {{-0.23F, -0.22F, 0}, {0.5F, 0.5F, 0}},
    {{0.23F, -0.22F, 0}, {0.5F, 0.5F, 0}},
    {{-0.23F, -0.7F, 0}, {0.5F, 0.5F, 0}},
    {{0.23F, -0.7F, 0}, {0.5F, 0.5F, 0}},
}};

CtrlFurniture::CtrlFurniture(TreeHouseState& state, Node& field, Node& furnitureBase, gfx::Camera& camera,
                             TreeHouseView& view, TreeHouseStage& stage)
    : state_(state), field_(field), furnitureBase_(furnitureBase), camera_(camera), view_(view), stage_(stage) {
  // The list lives in the shared state, so it is cleared first; otherwise a second construction
  // would add the kinds again.
  state_.furnitureDataList.clear();
  for (const Shared<TreeHouseFurnitureStatic>& kind : DataManager::DmTreeHouse().GetTreeHouseFurnitureStaticData())
    state_.furnitureDataList.push_back(MakeShared<FurnitureData>(kind));
}

// Gives null for an id that the static data does not hold, so the result must be checked;
// SetFurniture skips such an entry.
Shared<FurnitureData> CtrlFurniture::KindOf(int furnitureId) const {
  const auto* found =
      FindWhere(state_.furnitureDataList, [furnitureId](const auto& kind) { return kind->id() == furnitureId; });
  return found ? *found : nullptr;
}

void CtrlFurniture::OnEnableScene() {
  leaving_ = false;
  for (const std::string& path : {boardPath, curtainBoardPath, gridFloorPath, gridWallPath, gridDependPath})
    AssetManager::LoadAssetData(path, kOwner);
  state_.room.furnitureMove = nullptr;
  state_.furniturePlace = 0;
  state_.furnitureMapSave.reset();
  state_.furnitureMapEdit.reset();
  state_.gyroLst.clear();
  curtainBoard.clear();
  doorBase = nullptr;
  // With doorBase null and built_ false, the next entry builds the rails and the room afresh.
  built_ = false;
}

// The stay, asked before, is ready once the layout has come.
bool CtrlFurniture::OnEnableSceneWait() {
  for (const std::string& path : {boardPath, curtainBoardPath, gridDependPath}) {
    if (!AssetManager::IsLoadFinishAssetData(path)) return false;
  }
  // This is run again until it returns true, so each step has its guard: doorBase for the rails,
  // built_ for the room, floorGrid for the grids. Once the room is built, later calls run Ctrl, so
  // its pieces are not held up while the grids' assets load.
  if (!doorBase) BuildRails();
  if (built_) {
    Ctrl(false);
  } else {
    BuildOwnRoom();
    built_ = true;
  }
  // A floor grid already in the room state is kept, and the grid assets are then not waited for.
  if (!state_.room.floorGrid) {
    if (!AssetManager::IsLoadFinishAssetData(gridFloorPath) || !AssetManager::IsLoadFinishAssetData(gridWallPath))
      return false;
    BuildGrids();
  }
  return true;
}

void CtrlFurniture::BuildOwnRoom() {
  const DataManagerTreeHouse& treeHouse = DataManager::DmTreeHouse();
  for (const Shared<FurnitureData>& kind : state_.furnitureDataList) {
    const auto* owned =
        FindWhere(treeHouse.UserFurniturePackList, [&](const auto& pack) { return pack->id == kind->id(); });
    // A kind without a pack is set to 0 outright, since the kinds outlast one entry and could keep
    // an old count.
    kind->num = owned ? (*owned)->num : 0;
  }
  // The music window plays the layout's tune.
  SetFurniture(false);
  // The layout to compare at the leave is taken first: after an unclean end the switches go off, and the leave then
  // sends that.
  if (TreeHouseStay::MarkStay()) {
    for (const Shared<FurnitureCtrl>& piece : state_.room.furnitureList) piece->onoff = false;
  }
}

void CtrlFurniture::BuildRails() {
  const int layer = view_.stageLocator->Layer();
  for (const Ref<Node>& rail : view_.curtainLoc) {
    const Ref<Node> board = StageModel::Instantiate(curtainBoardPath, field_);
    board->SetLayerRecursively(layer);
    // A ray can only find a board that has a collider; GetOrAdd keeps one that the model already
    // brings.
    for (const Ref<gfx::MeshRenderer>& renderer : board->GetAllInChildren<gfx::MeshRenderer>(Search::kAll))
      renderer->GetNode().GetOrAdd<gfx::MeshCollider>();
    board->SetPosition(rail->Position());
    // Only the yaw is taken over, rounded to 30 degrees: a rail at 88.7 gives a board at 90.
    board->SetEuler({0, Round30(rail->Euler().y), 0});
    board->SetActive(false);
    curtainBoard.push_back(board);
  }
  AssetManager::AddLoadList(curtainBoardPath, kOwner);

  Node& door = Node::Create("Door", furnitureBase_);
  door.SetPosition(doorBasePos);
  door.SetEuler(kDoorTurn);
  doorBase = door;
  // Cleared before it is filled, so that its entries match the rows of doorPoster one to one.
  state_.room.doorPstr.clear();
  for (std::size_t row = 0; row < doorPoster.size(); ++row) {
    const std::string name = fmt::format("poster_{}", row);
    Node& place = Node::Create(name, door);
    place.SetLocalPosition(doorPoster.at(row).offset);
    const Ref<Node> marker = StageModel::Instantiate(gridDependPath, place);
    marker->SetName(name);
    marker->SetLocalEuler(kPosterMarkerTurn);
    marker->SetLayerRecursively(layer);
    marker->SetActive(false);
    state_.room.doorPstr.push_back({marker, doorPoster.at(row).size});
  }
}

void CtrlFurniture::BuildGrids() {
  const int layer = view_.stageLocator->Layer();
  const auto grid = [&](const std::string& path) {
    const Ref<Node> node = StageModel::Instantiate(path, field_);
    node->SetLayerRecursively(layer);
    for (const Ref<gfx::MeshRenderer>& renderer : node->GetAllInChildren<gfx::MeshRenderer>(Search::kAll))
      renderer->GetNode().GetOrAdd<gfx::MeshCollider>();
    AssetManager::AddLoadList(path, kOwner);
    node->SetActive(false);
    return node;
  };
  state_.room.floorGrid = grid(gridFloorPath);
  state_.room.wallGrid = grid(gridWallPath);
}

Ref<Node> CtrlFurniture::MakeFurniture(int no, int id, Vec3 pos, float dir, bool other) {
  // The name tells the room, the placement number and the kind: piece 3 of kind 120 is M3-120 in
  // the own room and O3-120 in a visited one.
  Node& root = Node::Create(fmt::format("{}{}-{}", other ? "O" : "M", no, id), furnitureBase_);
  root.SetPosition(pos);
  root.SetEuler({0, dir, 0});
  return root;
}

int CtrlFurniture::SetFurniture(bool other) {
  FurnitureList& list = List(other);
  const DataManagerTreeHouse& treeHouse = DataManager::DmTreeHouse();
  // Static, so that the reference below stays valid. A visited room without user data uses this
  // empty layout and gets no pieces and a music of 0.
  static const std::vector<TreeHouseFurnitureMapping> kNone;
  const std::vector<TreeHouseFurnitureMapping>& layout = !other ? treeHouse.FurnitureMappingList
                                                         : treeHouse.SocialVisitUserData
                                                             ? treeHouse.SocialVisitUserData->FurnitureMappingList
                                                             : kNone;
  int music = 0;
  int highest = 0;
  for (const TreeHouseFurnitureMapping& entry : layout) {
    const Shared<FurnitureData> kind = KindOf(entry.furnitureId);
    if (!kind) continue;
    // A placementId of 0 or less marks the tune: its kind id is returned and no node is made. Of
    // several such entries the last wins.
    if (entry.placementId <= 0) {
      music = kind->id();
      continue;
    }
    // Stored positions are whole thousandths: an x of 1250 is 1.25 here.
    Vec3 position = Vec3(entry.postion) / kPerThousand;
    float direction = Round30(static_cast<float>(entry.angle));
    bool onoff = entry.effectFlag;
    int rug = 0;
    if (kind->category() == Category::RUG) {
      // A rug's stored y is its place in the stack and not a height. It moves to `rug`, and the
      // rug itself lies at 0.
      rug = entry.postion.y;
      position.y = 0;
    } else if (kind->category() == Category::CEIL_LIGHT) {
      // The light's stored place is ignored: it hangs where the stage has its light, or at the
      // origin if the stage has none.
      position = view_.lightLoc ? view_.lightLoc->Position() : Vec3(0);
      direction = 0;
    } else if (kind->IsPaper()) {
      position = Vec3(0);
      direction = 0;
      onoff = false;
    }
    const Ref<Node> root = MakeFurniture(entry.placementId, kind->id(), position, direction, other);
    auto piece = MakeShared<FurnitureCtrl>(entry.placementId, kind, position, direction, root, onoff);
    piece->rug = rug;
    list.push_back(piece);
    highest = std::max(highest, entry.placementId);
  }
  // The highest number in use is kept, 7 for pieces 2, 7 and 5, so that a new piece can be
  // numbered above it. A visited room must leave it alone.
  if (!other) state_.furniturePlace = highest;
  // This needs the whole list, since a support may come later in the layout than the thing on it.
  FindSupports(list, state_.room.doorPstr);
  SortByRug(list);
  ChkRug(list, nullptr);
  if (!other) {
    // The layout the room was built from, its tune included, so that an unchanged room sends nothing at the leave.
    state_.furnitureMapSave = MakeFurnitureMap(list, music, MusicKeptOutOfLayout());
  }
  return music;
}

void CtrlFurniture::FindSupports(FurnitureList& list, const FurnitureSlots& doorPstr) {
  for (const Shared<FurnitureCtrl>& piece : list) {
    FurnitureCtrl& c = *piece;
    const Vec3 at = c.Position();
    if (c.Is(Category::GENERAL_MERCHANDISE)) {
      // The highest support wins, and on a tie the later one: of supports at 0.5, 0.9 and 0.5 the
      // second is taken and the third skipped. Starting at -1 lets a support of height 0 count.
      float best = -1;
      for (const Shared<FurnitureCtrl>& s : list) {
        if (s == piece || s->Height() < best) continue;
        const bool onStand = s->Is(Category::STAND) && ChkFloor(at, s->corner);
        // The height test keeps a thing that stands below a shelf from being tied to that shelf.
        const bool onShelf = s->data->IsShelf() && c.pos.y >= s->ShelfQuad()[0].y && ChkFloor(at, s->ShelfQuad());
        if (onStand || onShelf) {
          best = s->Height();
          c.depend = s->obj;
        }
      }
    } else if (c.data->IsPoster()) {
      // The door is tried first, and a match ends the search for this poster.
      const auto* door = FindWhere(doorPstr, [&](const FurnitureSlot& slot) {
        return glm::distance(SlotPlace(slot).Position(), at) <= kDoorSlotReach;
      });
      if (door) {
        c.depend = door->node;
        continue;
      }
      // The probes lie 0.05 to either side of the poster along its own z axis. A hanging must hold
      // the point behind, a large piece or a stand the point before. The first match in list order
      // is kept, unlike the search for the highest above, and without a match depend stays as it
      // was.
      const Vec3 behind = c.obj->TransformPoint({0, 0, -kWallProbe});
      const Vec3 before = c.obj->TransformPoint({0, 0, kWallProbe});
      for (const Shared<FurnitureCtrl>& s : list) {
        if (s == piece) continue;
        const bool onHanging =
            s->Is(Category::WALL_HANGINGS) && ChkWall(at, s->corner) && ChkFloor(behind, s->ShelfQuad());
        const bool onFurniture =
            (s->Is(Category::LARGE_FURNITURE) || s->Is(Category::STAND)) && ChkFloor(before, s->corner);
        if (onHanging || onFurniture) {
          c.depend = s->obj;
          break;
        }
      }
    }
  }
}

FurnitureList& CtrlFurniture::List(bool other) { return other ? state_.otherFurniture : state_.room.furnitureList; }

Shared<FurnitureCtrl> CtrlFurniture::Find(const Node& node, bool other) {
  for (const Shared<FurnitureCtrl>& piece : List(other)) {
    // The root and the model are tested apart, since either may be null and a node under one need
    // not be under the other.
    if ((piece->obj && node.IsWithin(*piece->obj)) || (piece->mdl && node.IsWithin(*piece->mdl))) return piece;
  }
  return nullptr;
}

void CtrlFurniture::RemoveAll(bool other) {
  // Only marks the pieces and leaves the list as it is; they go in the Ctrl calls that follow.
  for (const Shared<FurnitureCtrl>& piece : List(other)) piece->no = -1;
}

bool CtrlFurniture::IsLoaded(bool other) {
  // A piece marked for removal does not hold up the answer, and an empty list counts as loaded. A
  // piece that has its model still counts as loading while chgmdl is set.
  return std::ranges::all_of(
      List(other), [](const Shared<FurnitureCtrl>& piece) { return piece->no < 0 || (piece->mdl && !piece->chgmdl); });
}

bool CtrlFurniture::Update() {
  Ctrl(false);
  Ctrl(true);
  return true;
}

void CtrlFurniture::OnDisableScene() {
  leaving_ = true;
  // The layout is sent first, because the comparison needs the saved map, which is dropped next,
  // and the pieces before they are marked as removed.
  SendChangedLayout(state_);
  state_.furnitureMapSave.reset();
  state_.room.furnitureMove = nullptr;
  RemoveAll(false);
  RemoveAll(true);
  // The loop goes over the addresses so that the state's own references become null; with
  // floorGrid still set, the next entry would not build the grids.
  for (Ref<Node>* grid : {&state_.room.floorGrid, &state_.room.wallGrid}) {
    if (*grid) (*grid)->Destroy();
    *grid = nullptr;
  }
  Conclude(Leave());
}

// Both run side by side, so the leave lasts as long as the slower one: once the save is answered,
// it still waits for the last piece to go.
Routine CtrlFurniture::Leave() { co_await Together(AwaitLayoutSaved(), RemovePieces()); }

Routine CtrlFurniture::RemovePieces() {
  while (true) {
    Ctrl(false);
    Ctrl(true);
    if (IsEmpty(false) && IsEmpty(true)) co_return;
    // Gives the frame back between rounds; without it, the loop would hold up the frame for as
    // long as a piece remains.
    co_await NextFrame();
  }
}

Routine CtrlFurniture::AwaitLayoutSaved() {
  // A refused save has been told by the request gate, and the room stays as the server last had it.
  co_await RequestsAnswered();
}

bool CtrlFurniture::OnDisableSceneWait() {
  state_.gyroLst.clear();
  for (const Ref<Node>& board : curtainBoard) {
    if (board) board->Destroy();
  }
  curtainBoard.clear();
  // The markers go before the door node they hang under, and the nodes before their assets are
  // unloaded.
  for (const FurnitureSlot& slot : state_.room.doorPstr) {
    if (slot.node) slot.node->Destroy();
  }
  state_.room.doorPstr.clear();
  if (doorBase) doorBase->Destroy();
  doorBase = nullptr;
  AssetManager::UnloadAssetData(boardPath, kOwner);
  AssetManager::UnloadAssetData(gridDependPath, kOwner);
  return true;
}

bool CtrlFurniture::SwitchByTap(const std::function<float(Vec3)>& screenDistance) {
  constexpr float kFar = 999999;
  // A visited room's pieces of this special value may be switched by the visitor too.
  constexpr int kSwitchableByVisitors = 3;
  FurnitureCtrl* nearest = nullptr;
  float least = kFar;
  const auto consider = [&](FurnitureList& list, bool other) {
    for (const Shared<FurnitureCtrl>& piece : list) {
      // A piece without a switch node cannot be chosen.
      if (!piece->sw || (other && piece->data->dat->specialValue() != kSwitchableByVisitors)) continue;
      const float distance = screenDistance(piece->sw->Position());
      // Strictly less, so on a tie the earlier piece stays, and the own room is searched first:
      // distances of 40, 25 and 25 choose the second piece. A distance of 999999 or more never
      // chooses one, and without a choice the tap is reported as unused.
      if (distance < least) {
        least = distance;
        nearest = piece.Get();
      }
    }
  };
  consider(state_.room.furnitureList, false);
  consider(state_.otherFurniture, true);
  if (!nearest) return false;
  SoundManager::Play("prd_se_room_effect_switch");
  nearest->onoff = !nearest->onoff;
  return true;
}

}  // namespace treehouse
