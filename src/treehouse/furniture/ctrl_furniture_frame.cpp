// CtrlFurniture's frame: the pieces' models coming and going, and how each piece shows.
#include <algorithm>

#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/scene/layers.h"
#include "render/layers/game_layers.h"
#include "render/stage/named_nodes.h"
#include "render/stage/stage_model.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/furniture/furniture_presentation.h"
#include "treehouse/furniture/model_nodes.h"
#include "treehouse/rules/placement_geometry.h"
#include "treehouse/rules/slot_rules.h"
#include "treehouse/stage/tree_house_stage.h"
#include "treehouse/stage/tree_house_view.h"

namespace treehouse {

namespace {

using Category = FurnitureCtrl::Category;
// The asset owner named in the load and release calls here, so that a path is handed back under
// the owner it was asked for.
constexpr auto kOwner = AssetManager::OWNER::TreeHouseStage;
constexpr int kPieceWeightDivisor = 50;
constexpr float kFar = 99999;
// The edit board lies just over the floor, or just before the wall.
constexpr Vec3 kFloorBoardPlace{0, 0.01F, 0};
constexpr Vec3 kWallBoardPlace{0, 0, -0.01F};
constexpr Vec3 kWallBoardTurn{-90, 0, 0};
// The same board model serves floor and wall, and a floor cell is twice as wide as a wall cell, so
// floor boards are scaled by two per cell and wall boards by one.
constexpr float kFloorBoardCells = 2;
// The action kinds with sticks, and the one with a handle.
constexpr int kTwoSticks = 1006;
constexpr int kOneStick = 2006;
constexpr int kHandle = 1023;

// These pieces are treated apart throughout the frame: in the own room they appear at full opacity
// and get no edit board, they are not lifted while moved, ChangeModel serves them alone, and on
// removal they wait for a successor instead of fading out.
bool IsPaperOrCeilingLight(const FurnitureCtrl& piece) {
  return piece.data->IsPaper() || piece.Is(Category::CEIL_LIGHT);
}

// The model's asset: papers have a night variant.
std::string ModelPathOf(const FurnitureData& kind, bool night) {
  // A paper named "x_a_mdl" becomes "x_b_mdl" at night, and a name without "_a_mdl" stays as it
  // is. The choice is made when the piece's path is filled, so a later change between day and
  // night shows once ChangeModel has emptied the path.
  std::string name = kind.dat->modelFileName();
  if (kind.IsPaper() && night) name = Replace(name, "_a_mdl", "_b_mdl");
  return CtrlFurniture::furniturePath + name;
}

// The signed turn from one yaw to another, in -180 to 180 degrees.
float SignedTurn(float from, float to) { return WrapAngle(to - from); }

// The parts of a piece's model that the characters play with, by the names of its data; a model may leave any out.
struct PieceModelParts {
  explicit PieceModelParts(Node& model) : PieceModelParts(NamedNodes(model)) {}
  explicit PieceModelParts(const NamedNodes& model)
      : stickLeft(model.Named("stick_left")), stickRight(model.Named("stick_right")), handle(model.Named("handle_a")) {}
  Ref<Node> stickLeft;
  Ref<Node> stickRight;
  Ref<Node> handle;
};

}  // namespace

void CtrlFurniture::SetRendererAlpha(std::span<const Ref<gfx::MeshRenderer>> renderers, float alpha, int stageLayer) {
  constexpr int kIgnoreRaycast = GameLayer::kHidden;
  constexpr int kStageAlpha = GameLayer::kFieldStageAlpha;
  const int layer = alpha <= 0 ? kIgnoreRaycast : alpha < 1 ? kStageAlpha : stageLayer;
  for (const Ref<gfx::MeshRenderer>& renderer : renderers) {
    if (!renderer) continue;
    renderer->GetNode().SetLayer(layer);
    for (const Shared<gfx::Material>& material : renderer->Materials()) material->SetFloat("_Alpha", alpha);
  }
}

// The pointer is borrowed from the room's list and holds only while that list keeps the piece. A
// null slot belongs to nobody, which lets callers pass an unset `depend` or `movdep` straight in.
// A carrier's root is not a slot either, so a piece that still depends on a root finds no carrier
// here.
FurnitureCtrl* CtrlFurniture::Carrier(const Node* slot, bool other, bool posters) {
  if (slot == nullptr) return nullptr;
  for (const Shared<FurnitureCtrl>& piece : List(other)) {
    if (posters ? piece->HasPosterSlot(slot) : piece->HasGridSlot(slot)) return piece.Get();
  }
  return nullptr;
}

const FurnitureSlot* CtrlFurniture::DoorSlotOf(const Node* slot) const { return FindSlot(state_.room.doorPstr, slot); }

std::span<const int> CtrlFurniture::CharasOn(bool other, int no) const {
  return actions_ ? actions_->CharasOn(other, no) : std::span<const int>();
}

// Each piece takes one of three ways: without a model it loads, with a negative number it goes,
// otherwise it is presented. The model is tested first, so a piece marked for removal while still
// loading gets its model and is then removed through Remove.
void CtrlFurniture::Ctrl(bool other) {
  const FurnitureCtrl* moved = state_.room.furnitureMove;
  Frame frame{.other = other, .fadeStep = FadeStep(stage_.IsFading(), TimeManager::DeltaTime())};
  // Only the own room can be edited, so a visited room keeps its normal opacities while a piece is
  // moved.
  frame.editing = !other && (moved != nullptr || state_.isMove == EditMove::kMove);
  frame.movingWare = moved && moved->Is(Category::GENERAL_MERCHANDISE);
  frame.movingPoster = moved && moved->data->IsPoster();
  frame.leaving = leaving_;
  for (const FurnitureSlot& slot : state_.room.doorPstr) {
    if (slot.node) slot.node->SetActive(frame.movingPoster);
  }
  FurnitureList& list = List(other);
  // A piece added to the list while it is walked waits for the next frame.
  for (std::size_t index = 0, count = list.size(); index < count; ++index) {
    // The copied handle keeps the piece alive through its step, even if the list grows and moves
    // its storage meanwhile.
    const Shared<FurnitureCtrl> piece = list[index];
    if (!piece->mdl) {
      StepModel(*piece, frame);
    } else if (piece->no < 0) {
      Remove(*piece, frame);
    } else {
      Present(*piece, frame);
    }
    ShowGroups(*piece, other);
  }
  // A negative number alone is not enough to drop an entry: the piece may still be fading or
  // waiting for its successor. Teardown clears `obj`, and that is the sign that it is done.
  // Erasing after the walk keeps the indices above valid.
  std::erase_if(list, [](const Shared<FurnitureCtrl>& piece) { return piece->no < 0 && !piece->obj; });
}

// Loading spreads over frames, with `path` as its state. While it is empty the assets are
// requested and the step ends; later frames poll until model, textures and effects are there, and
// then build the model in one go. Emptying `path` is therefore what starts a new load.
void CtrlFurniture::StepModel(FurnitureCtrl& piece, const Frame& frame) {
  if (!piece.obj) return;
  if (piece.path.empty()) {
    piece.path = ModelPathOf(*piece.data, state_.IsNight());
    AssetManager::LoadAssetData(piece.path, kOwner);
    const std::string main = piece.data->dat->embedTexturePath();
    const std::string sub = piece.data->dat->embedTexturePathSub();
    // With a sub texture, the sub takes "_MainTex" and the main one moves to "_AddTex". With the
    // main one alone, it goes to "_MainTex" and "_AddTex" is left as the model has it.
    piece.mainTex = sub.empty() ? main : sub;
    piece.addTex = sub.empty() ? "" : main;
    for (const std::string* texture : {&piece.mainTex, &piece.addTex}) {
      if (!texture->empty()) AssetManager::LoadAssetData(*texture, kOwner);
    }
    if (actions_) actions_->EffectInit(piece);
    return;
  }
  // An empty path counts as loaded because both textures are optional; otherwise a piece without
  // them would wait forever.
  const auto loaded = [](const std::string& path) { return path.empty() || AssetManager::IsLoadFinishAssetData(path); };
  if (!loaded(piece.path) || !loaded(piece.mainTex) || !loaded(piece.addTex)) return;
  if (actions_ && !actions_->EffectCheck(piece)) return;
  InstantiateModel(piece, frame);
}

// Runs once per load, when everything needed has arrived. The order matters: the node lists are
// filled before the sticks, the board and the dependants use them, and the opacity is applied
// last, when mesh and board are known.
void CtrlFurniture::InstantiateModel(FurnitureCtrl& piece, const Frame& frame) {
  const int layer = view_.stageLocator->Layer();
  // The fade-in starts one step up from nothing, and Present carries it on from the next frame.
  piece.alpha = frame.fadeStep;
  piece.mdl = StageModel::Instantiate(piece.path, piece.obj);
  piece.mdl->SetLayerRecursively(layer);
  piece.mdl->SetActive(true);
  // After ChangeModel these lists can still name nodes of the model it destroyed, as it clears
  // only `mesh`. They must be empty before the new model's nodes are read in.
  piece.on.clear();
  piece.off.clear();
  piece.chr.clear();
  piece.light.clear();
  piece.sw = nullptr;
  piece.grid.clear();
  piece.pstr.clear();
  piece.stick.clear();
  piece.stickMin.clear();
  piece.stickMax.clear();
  piece.clockH.clear();
  piece.clockM.clear();
  piece.clockS.clear();
  piece.cam.clear();
  piece.handle = nullptr;
  ReadModelNodes(piece, *piece.mdl, [] { return StageModel::Instantiate(gridDependPath, nullptr); }, layer);
  SortSeats(piece);
  // Gathered below the model and not below the root, so the edit board, which hangs on the root,
  // is not faded along with the piece.
  piece.mesh = piece.mdl->GetAllInChildren<gfx::MeshRenderer>(Search::kAll);
  // The model's path joins the load list as soon as the copy stands; the textures' paths follow
  // only in Teardown.
  AssetManager::AddLoadList(piece.path, kOwner);
  if (!piece.mainTex.empty()) StageModel::SetTexture(*piece.mdl, "_MainTex", piece.mainTex);
  if (!piece.addTex.empty()) StageModel::SetTexture(*piece.mdl, "_AddTex", piece.addTex);

  const int actionKind = piece.data->dat->charaActionId();
  if (actionKind == kTwoSticks || actionKind == kOneStick) {
    const PieceModelParts model(*piece.mdl);
    // The one-stick kind uses the right stick even if its model has a left one, so its stick is at
    // index 0. With two sticks, index 0 is the left and index 1 the right, unless the model lacks
    // one.
    for (const Ref<Node>& stick : {actionKind == kOneStick ? nullptr : model.stickLeft, model.stickRight}) {
      if (stick) piece.stick.push_back(stick);
    }
    if (actions_) actions_->StickInit(piece);
  } else if (actionKind == kHandle) {
    piece.handle = PieceModelParts(*piece.mdl).handle;
    if (piece.handle) piece.handle->SetLocalPosition(Vec3(0));
  }
  if (!frame.other) {
    if (IsPaperOrCeilingLight(piece)) {
      piece.alpha = 1;
    } else {
      BindBoard(piece);
    }
  }
  // The slots exist only from here on, so pieces that were waiting on this carrier's root can now
  // be given their places.
  SeatDependants(piece, frame.other);
  SetAlpha(piece);
  if (!piece.cam.empty()) {
    // The camera list needs a shared handle, but only a reference is at hand, so the room's list
    // is searched for the handle that owns this piece.
    for (const Shared<FurnitureCtrl>& held : List(frame.other)) {
      if (held.Get() == &piece) state_.gyroLst.push_back(held);
    }
    UpdateGyroList();
  }
}

// For a curtain, `board` borrows the nearest of the rails that stand in the room, and several
// curtains may share one, so Teardown must not destroy it. Other pieces own a board of their own
// under their root. Without a rail, a curtain's `board` stays as it was.
void CtrlFurniture::BindBoard(FurnitureCtrl& piece) {
  if (piece.Is(Category::CURTAIN)) {
    float nearest = 9999;
    for (const Ref<Node>& rail : curtainBoard) {
      const float distance = glm::distance(rail->Position(), piece.pos);
      if (distance < nearest) {
        nearest = distance;
        piece.board = rail;
      }
    }
    return;
  }
  const Ref<Node> board = StageModel::Instantiate(boardPath, piece.obj);
  board->SetLayerRecursively(view_.stageLocator->Layer());
  // The board glows onto what lies under it: its tint is added.
  for (const Ref<gfx::MeshRenderer>& renderer : board->GetAllInChildren<gfx::MeshRenderer>(Search::kAll)) {
    renderer->GetNode().GetOrAdd<gfx::MeshCollider>();
    for (const Shared<gfx::Material>& material : renderer->Materials()) material->blend = gfx::Blend::kAdditive;
  }
  const Vec3Int& siz = piece.data->siz;
  if (piece.Is(Category::WALL_HANGINGS)) {
    board->SetLocalPosition(kWallBoardPlace);
    // The board lies flat until it is turned upright, so its z scale becomes the height: a wall
    // item of 4 by 3 cells gets the scale 4, 1, 3. On the floor, a piece of 3 by 2 cells gets 6,
    // 1, 4.
    board->SetLocalScale({static_cast<float>(siz.x), 1, static_cast<float>(siz.y)});
    board->SetLocalEuler(kWallBoardTurn);
  } else {
    board->SetLocalPosition(kFloorBoardPlace);
    board->SetLocalScale(
        {kFloorBoardCells * static_cast<float>(siz.x), 1, kFloorBoardCells * static_cast<float>(siz.z)});
  }
  board->SetActive(false);
  piece.board = board;
}

// Until its carrier's model has loaded, a ware or poster names the carrier's root in `depend`.
// This swaps the root for the nearest free slot and snaps the piece there. When no slot is free,
// `depend` becomes null and the piece stays where it stood.
void CtrlFurniture::SeatDependants(FurnitureCtrl& carrier, bool other) {
  FurnitureList& list = List(other);
  const auto isHeld = [&](const Ref<Node>& slot) {
    return std::ranges::any_of(list, [&](const Shared<FurnitureCtrl>& piece) { return piece->depend == slot; });
  };
  for (const Shared<FurnitureCtrl>& piece : list) {
    FurnitureCtrl& d = *piece;
    if (&d == &carrier || d.no < 1 || !d.depend || d.depend != carrier.obj) continue;
    const bool ware = d.Is(Category::GENERAL_MERCHANDISE);
    if (!ware && !d.Is(Category::WALL_HANGINGS)) continue;
    const FurnitureSlots& slots = ware ? carrier.grid : carrier.pstr;
    Ref<Node> best;
    float nearest = kFar;
    for (const FurnitureSlot& slot : slots) {
      // `depend` is updated within the loop, so a slot given to one piece counts as held for the
      // next. If two wares are both nearest to the same slot, the earlier in the list gets it and
      // the later takes the next nearest.
      if (isHeld(slot.node)) continue;
      const float distance = glm::distance(SlotPlace(slot).Position(), d.Position());
      if (distance < nearest) {
        nearest = distance;
        best = slot.node;
      }
    }
    d.depend = best;
    if (!best) continue;
    const Node& place = *best->Parent();
    d.pos = place.Position();
    d.obj->SetPosition(d.pos);
    if (ware) {
      // From here `dir` is the turn relative to the slot, in quarter turns, and no longer a turn
      // in the room. With the slot at 90 degrees and the ware at 175, the difference of 85 becomes
      // 90 and the ware ends at 180. FollowCarrier adds the slot's turn back in the same way.
      d.dir = Round90(SignedTurn(place.Euler().y, d.obj->Euler().y));
      d.obj->SetEuler({0, place.Euler().y + d.dir, 0});
    } else {
      d.dir = 0;
      d.obj->SetRotation(place.Rotation());
    }
    // The corners are worked out from the root's transform, so this has to come after the root was
    // moved and turned.
    d.CalcCorner();
  }
}

// Pieces numbered below 1 come first and keep their order, then the rest from the highest number
// down: 3, 0, 7 becomes 0, 7, 3. The comparison has to treat two pieces below 1 as equal, or the
// sort would have no consistent order.
void CtrlFurniture::UpdateGyroList() {
  std::vector<Shared<FurnitureCtrl>>& cameras = state_.gyroLst;
  StableSort(cameras, [](const Shared<FurnitureCtrl>& a, const Shared<FurnitureCtrl>& b) {
    const bool aNew = a->no < 1;
    const bool bNew = b->no < 1;
    if (aNew != bNew) return aNew;
    return !aNew && a->no > b->no;
  });
}

// A change to `piece.alpha` shows only after this call, since the field by itself touches no
// material. The board's tint is taken afresh each time, so it follows the moved piece and the
// state of the OK button.
void CtrlFurniture::SetAlpha(FurnitureCtrl& piece) {
  const float a = std::max(piece.alpha, 0.0F);
  SetRendererAlpha(piece.mesh, a, view_.stageLocator->Layer());
  if (!piece.board) return;
  // An added tint counts twice.
  const Color tint = BoardTint(piece, state_.room.furnitureMove, okEnabled);
  const Color glow{2 * tint.r, 2 * tint.g, 2 * tint.b, tint.a};
  for (const Ref<gfx::MeshRenderer>& renderer : piece.board->GetAllInChildren<gfx::MeshRenderer>(Search::kAll))
    renderer->color = glow;
}

void CtrlFurniture::Present(FurnitureCtrl& piece, const Frame& frame) {
  const FurnitureCtrl* moved = state_.room.furnitureMove;
  const OpacityScene scene{.room = List(frame.other),
                           .moved = moved,
                           .editing = frame.editing,
                           .camera = camera_->GetNode().Position(),
                           .users = CharasOn(frame.other, piece.no)};
  // The opacity moves towards its target by at most one fade step a frame, so a target that
  // changes midway turns the fade around without a jump.
  piece.alpha = Approach(piece.alpha, OpacityTarget(piece, scene), frame.fadeStep);
  if (piece.board) piece.board->SetActive(BoardShown(piece, moved, frame.editing));
  SetAlpha(piece);
  if (moved) FollowCarrier(piece, frame.other);

  const bool isMoved = &piece == moved;
  // The offset goes to the model and not to the root, so the lifted piece leaves its board and its
  // stored place where they are. It is rewritten every frame, which is how a piece comes down
  // again when it is let go.
  Vec3 offset{0};
  if (isMoved) {
    if (piece.Is(Category::WALL_HANGINGS) || piece.Is(Category::CURTAIN)) {
      offset = {0, 0, -liftStep};
    } else if (!IsPaperOrCeilingLight(piece)) {
      offset = {0, liftStep, 0};
    }
  } else if (piece.Is(Category::RUG)) {
    // Rugs are stacked by their order: `rug` 0 lies on the floor and `rug` 2 two steps above it,
    // which keeps overlapping rugs from sharing one plane.
    offset = {0, static_cast<float>(piece.rug) * rugStep, 0};
  }
  piece.mdl->SetLocalPosition(offset);
  for (const FurnitureSlot& slot : piece.grid) slot.node->SetActive(frame.movingWare || isMoved);
  for (const FurnitureSlot& slot : piece.pstr) slot.node->SetActive(frame.movingPoster || isMoved);

  // The usable seats are worked out when `action` is unset and kept until something resets it. The
  // test looks at the room's other pieces and the wall, so a layout change needs that reset to be
  // noticed.
  if (!piece.action && piece.data->dat->charaActionId() >= 1) {
    piece.action = SeatTest(piece, List(frame.other), view_.wallPos);
    if (actions_) actions_->StickInit(piece);
    if (piece.handle) piece.handle->SetLocalPosition(Vec3(0));
  }
  if (actions_) actions_->Effect(piece, frame.other);
  // This has to stay last, because it destroys the model that the lines above work on.
  if (piece.chgmdl && IsPaperOrCeilingLight(piece)) ChangeModel(piece);
}

// Runs only while some piece is being moved, to keep wares and posters on carriers that may be the
// one on the move. It sets the root alone; `pos`, `dir` and `depend` stay as stored. `depend`, the
// settled place, goes before `movdep`.
void CtrlFurniture::FollowCarrier(FurnitureCtrl& piece, bool other) {
  const FurnitureCtrl* moved = state_.room.furnitureMove;
  const bool isMoved = &piece == moved;
  const auto heightOn = [&](const Ref<Node>& root) {
    // `movdep` may name a carrier's root instead of a slot. The ware then rests on top: a carrier
    // at height 0 with a size of 0.8 gives 0.8. Null or an unknown root gives 0, the floor.
    const auto* carrier = FindWhere(List(other), [&](const auto& s) { return root && s->obj == root; });
    return carrier ? (*carrier)->Height() + (*carrier)->data->objSiz.y : 0.0F;
  };
  if (piece.Is(Category::GENERAL_MERCHANDISE)) {
    Node& root = *piece.obj;
    if (isMoved) {
      const Vec3 at = root.Position();
      const FurnitureCtrl* slotOwner = Carrier(piece.movdep.Get(), other, false);
      const float height = slotOwner ? SlotPlace(*piece.movdep).Position().y : heightOn(piece.movdep);
      // The dragged ware keeps the x and z it was dragged to; only its height follows what is
      // below it.
      root.SetPosition({at.x, height, at.z});
    } else if (Carrier(piece.depend.Get(), other, false)) {
      const Node& place = SlotPlace(*piece.depend);
      root.SetPosition(place.Position());
      root.SetEuler({0, place.Euler().y + piece.dir, 0});
    } else if (Carrier(piece.movdep.Get(), other, false)) {
      const Node& place = SlotPlace(*piece.movdep);
      root.SetPosition(place.Position());
      // Here `dir` is still a turn in the room, so it is first made relative to the slot and
      // rounded. In the `depend` case above it already is relative and is added directly.
      root.SetEuler({0, place.Euler().y + Round90(SignedTurn(place.Euler().y, piece.dir)), 0});
    } else {
      root.SetPosition({piece.pos.x, heightOn(piece.movdep), piece.pos.z});
      root.SetEuler({0, piece.dir, 0});
    }
  } else if (piece.data->IsPoster() && !isMoved) {
    const auto hangsOn = [&](const Ref<Node>& slot) {
      return Carrier(slot.Get(), other, true) || DoorSlotOf(slot.Get());
    };
    const Ref<Node>& slot = hangsOn(piece.depend) ? piece.depend : hangsOn(piece.movdep) ? piece.movdep : nullptr;
    if (slot) {
      const Node& place = SlotPlace(*slot);
      piece.obj->SetPosition(place.Position());
      piece.obj->SetRotation(place.Rotation());
    }
  }
}

// Ordinary pieces fade: from opacity 1 with a step of 0.25, three frames show 0.75, 0.5 and 0.25,
// and the fourth tears the piece down. Papers and ceiling lights stay solid until a successor can
// be seen.
void CtrlFurniture::Remove(FurnitureCtrl& piece, const Frame& frame) {
  if (!piece.obj) return;
  if (!IsPaperOrCeilingLight(piece)) {
    piece.alpha -= frame.fadeStep;
    if (piece.alpha <= 0) {
      Teardown(piece);
    } else {
      SetAlpha(piece);
    }
    return;
  }
  // A paper of a room being left waits for no other: the default papers do not come back then.
  if (frame.leaving) {
    Teardown(piece);
    return;
  }
  // The successor is another piece of the same category that is not going itself. Failing that, a
  // default paper of the category counts once it is enabled and has its model. With neither,
  // nothing is waited for. A pending `chgmdl` means the successor's model is about to vanish, so
  // it does not count yet.
  const auto* next = FindWhere(List(frame.other), [&](const Shared<FurnitureCtrl>& other) {
    return other->no >= 0 && other->category() == piece.category();
  });
  bool ready = true;
  if (next) {
    ready = (*next)->mdl && !(*next)->chgmdl;
  } else if (state_.paperList) {
    const auto* paper = FindWhere(*state_.paperList, [&](const PaperCtrl& p) { return p.cat == piece.category(); });
    if (paper) ready = paper->enable && paper->mdl && !paper->chgmdl;
  }
  // Kept at full opacity while it waits, so that no bare wall or ceiling shows between the two.
  piece.alpha = 1;
  if (ready) {
    Teardown(piece);
  } else {
    SetAlpha(piece);
  }
}

// Runs for pieces in every state. The on and off groups exclude each other, and both hide while
// the piece is fainter than the threshold, since switching nodes cannot follow a gradual fade.
void CtrlFurniture::ShowGroups(FurnitureCtrl& piece, bool other) {
  const bool shown = piece.alpha > switchThreshold;
  const bool cameraOn = camera_->GetNode().IsActive();
  for (const Ref<Node>& node : piece.on) {
    if (!node) continue;
    node->SetActive(piece.onoff && shown);
    if (!node->IsActive()) continue;
    for (const Ref<Node>& child : node->Children()) {
      // Only children that have children of their own follow the camera; leaves keep their state.
      if (child->ChildCount() > 0) child->SetActive(cameraOn);
    }
  }
  for (const Ref<Node>& node : piece.off) {
    if (node) node->SetActive(!piece.onoff && shown);
  }
  const std::span<const int> users = CharasOn(other, piece.no);
  for (const Ref<Node>& seat : piece.chr) {
    if (!seat || seat->ChildCount() == 0) continue;
    bool occupied = false;
    if (piece.action) {
      // Users are matched to seats by position in `action`: with users 0 and 7, the second seat is
      // taken and the first is free. Before `action` exists, or when the list of users is shorter,
      // the seat counts as free.
      const int index = IndexOf(*piece.action, seat);
      occupied = index >= 0 && index < Count(users) && users[index] >= 1;
    }
    for (const Ref<Node>& marker : seat->Children()) {
      const std::string& name = marker->Name();
      const std::size_t on = name.find("__on");
      const std::size_t off = name.find("__off");
      // The mark must follow at least one other character: "a__on" is a marker, a node named just
      // "__on" is not.
      if (on != std::string::npos && on >= 1) marker->SetActive(occupied);
      if (off != std::string::npos && off >= 1) marker->SetActive(!occupied);
    }
  }
  if (piece.clockH.empty() && piece.clockM.empty() && piece.clockS.empty()) return;
  const DateTime now = TimeManager::Now();
  const ClockTurns turns = ClockHands(now.Hour(), now.Minute(), now.Second());
  for (const Ref<Node>& hand : piece.clockH) hand->SetLocalEuler({0, 0, turns.hour});
  for (const Ref<Node>& hand : piece.clockM) hand->SetLocalEuler({0, 0, turns.minute});
  for (const Ref<Node>& hand : piece.clockS) hand->SetLocalEuler({0, 0, turns.second});
}

// Lets go of what the piece holds, but leaves its number and its list entry; Ctrl erases the entry
// once `obj` is null. The effects end first, while the model's nodes still exist. Clearing
// `depend` frees the slot the piece held for others.
void CtrlFurniture::Teardown(FurnitureCtrl& piece) {
  if (actions_) actions_->EffectTerm(piece);
  piece.depend = nullptr;
  piece.movdep = nullptr;
  if (piece.board && !piece.Is(Category::CURTAIN)) piece.board->Destroy();
  piece.board = nullptr;
  for (FurnitureSlots* slots : {&piece.grid, &piece.pstr}) {
    for (const FurnitureSlot& slot : *slots) {
      if (slot.node) slot.node->Destroy();
    }
    slots->clear();
  }
  piece.action.reset();
  piece.stick.clear();
  piece.stickMin.clear();
  piece.stickMax.clear();
  piece.on.clear();
  piece.off.clear();
  piece.sw = nullptr;
  piece.chr.clear();
  piece.mesh.clear();
  piece.clockH.clear();
  piece.clockM.clear();
  piece.clockS.clear();
  piece.cam.clear();
  piece.handle = nullptr;
  if (piece.mdl) piece.mdl->Destroy();
  piece.mdl = nullptr;
  if (piece.obj) piece.obj->Destroy();
  piece.obj = nullptr;
  for (const std::string* texture : {&piece.mainTex, &piece.addTex}) {
    if (!texture->empty()) AssetManager::AddLoadList(*texture, kOwner);
  }
  piece.path.clear();
  piece.mainTex.clear();
  piece.addTex.clear();
  piece.chgmdl = false;
  PrjUtil::ReleaseMemory(PrjUtil::UnloadUnused / kPieceWeightDivisor);
  if (std::erase_if(state_.gyroLst, [&](const Shared<FurnitureCtrl>& held) { return held.Get() == &piece; }) > 0)
    UpdateGyroList();
}

// Drops the model but keeps the root, number and place. With `mdl` null and `path` empty, the next
// frame's StepModel picks the path anew and loads it.
void CtrlFurniture::ChangeModel(FurnitureCtrl& piece) {
  piece.mesh.clear();
  if (piece.mdl) piece.mdl->Destroy();
  piece.mdl = nullptr;
  piece.path.clear();
  piece.chgmdl = false;
  PrjUtil::ReleaseMemory(PrjUtil::UnloadUnused / kPieceWeightDivisor);
}

}  // namespace treehouse
