/*
 * Carries one piece at a time through its stay in the hand: NewFurniture or TakeUp begins it, and
 * DecideFurniture, CancelFurniture or TidFurniture ends it through EndMove. A piece's `no` steers
 * everything here: 0 is new and undecided, 1 or more is placed, and -1 is going away. Removal only
 * marks a piece with -1, and the routines that need the list empty wait for that. The layout that
 * is sent comes from the same list, so the marks must be set before a save takes its first step.
 */
#include "treehouse/edit/furniture_edit.h"

#include <algorithm>
#include <cmath>

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/waits.h"
#include "treehouse/furniture/furniture_map.h"
#include "treehouse/furniture/layout_save.h"
#include "treehouse/rules/floor_check.h"
#include "treehouse/rules/placement_geometry.h"
#include "treehouse/rules/rug_stack.h"
#include "treehouse/rules/slot_rules.h"
#include "treehouse/rules/wall_check.h"
#include "treehouse/stage/camera_views.h"
#include "ui/flow/ask.h"

namespace treehouse {

namespace {

using Category = FurnitureCtrl::Category;

// The two edit views that face the curtain rails; a rail more than this far off the view's yaw swaps them.
constexpr int kCurtainViewA = 2;
constexpr int kCurtainViewB = 4;
constexpr float kCurtainViewSwap = 80;
// The wall views, and the views that the papers and the ceiling force.
constexpr int kWallViewFirst = 2;
constexpr int kWallViewLast = 4;
constexpr int kFloorPaperView = 0;
constexpr int kWallPaperView = 2;
// The start of every search for the best-facing rail or marker: beyond any angle.
constexpr float kNoAngle = 200;
constexpr float kNoDistance = 9999;
constexpr int kMemoryWeight = PrjUtil::UnloadUnused / 50;

// Deciding a piece of one of these kinds marks the other pieces of its category as going away, so
// a new paper replaces the old one.
bool IsOnePerRoom(Category kind) {
  return kind == Category::CEIL_LIGHT || kind == Category::WALL_PAPER || kind == Category::FLOOR_PAPER ||
         kind == Category::CEIL_DECO;
}
bool IsFloorKind(const FurnitureCtrl& piece) { return piece.data->IsFloorFurniture(); }
bool IsPaperOrCeiling(const FurnitureCtrl& piece) { return piece.data->IsPaper() || piece.Is(Category::CEIL_LIGHT); }

float Yaw(const Node& node) { return node.Euler().y; }

// The node of the list whose yaw is nearest to the target, the first of equal ones; none when every one is excluded.
Ref<Node> BestFacing(const std::vector<Ref<Node>>& nodes, float target, float& best,
                     const std::function<bool(const Node&)>& excluded = {}) {
  // `best` goes back to the caller as the angle still left between the node and the target, and
  // stays at 200 when no node qualifies. The strict comparison keeps the first of equal nodes.
  Ref<Node> chosen;
  best = kNoAngle;
  for (const Ref<Node>& node : nodes) {
    if (!node || (excluded && excluded(*node))) continue;
    const float difference = std::abs(WrapAngle(Yaw(*node) - target));
    if (difference < best) {
      best = difference;
      chosen = node;
    }
  }
  return chosen;
}

// The slot's parent gives the place and turn of what rests on it.
void SeatOn(FurnitureCtrl& piece, const Node& slot, bool takeRotation) {
  // Writes `pos` but not the root's position, so callers must follow with SetPosition. Without
  // takeRotation, `dir` is a turn relative to the support: a place at yaw 90 and a dir of 90 give
  // a yaw of 180.
  Node& place = SlotPlace(slot);
  piece.pos = place.Position();
  if (takeRotation) {
    piece.obj->SetRotation(place.Rotation());
  } else {
    piece.obj->SetEuler({0, Yaw(place) + piece.dir, 0});
  }
}

// Looks one level down only: a piece counts when its own slot belongs to the support, not when it
// stands on something that does.
bool RestsOn(const FurnitureCtrl& piece, const FurnitureCtrl& support) {
  return piece.depend && (support.HasGridSlot(piece.depend.Get()) || support.HasPosterSlot(piece.depend.Get()));
}

}  // namespace

FurnitureEdit::FurnitureEdit(TreeHouseState& state, PlacementRoom& room, EditTarget& target, EditScreen& screen)
    : state_(state), room_(room), target_(target), screen_(screen) {}

bool FurnitureEdit::FreeRail() const {
  return std::ranges::any_of(target_.curtainBoard,
                             [this](const Ref<Node>& rail) { return !RailTaken(room_, rail.Get()); });
}

void FurnitureEdit::Start(Routine routine) { screen_.Start(std::move(routine)); }

// The piece in hand, still at 0, and pieces marked -1 are not counted against the owned number.
int FurnitureEdit::PlacedCount(const FurnitureData& kind) const {
  return static_cast<int>(std::ranges::count_if(room_.furnitureList, [&](const Shared<FurnitureCtrl>& piece) {
    return piece->no >= 1 && piece->data->id() == kind.id();
  }));
}

bool FurnitureEdit::HasPieces() const {
  return std::ranges::any_of(room_.furnitureList, [](const Shared<FurnitureCtrl>& piece) { return piece->no >= 1; });
}

void FurnitureEdit::NewFurniture() {
  if (furnitureSel < 0 || furnitureSel >= static_cast<int>(state_.furnitureDataList.size())) return;
  const Shared<FurnitureData> fd = state_.furnitureDataList[furnitureSel];
  // Every owned copy is already placed. This must come before the root is made, since later exits
  // have to destroy it.
  if (PlacedCount(*fd) >= fd->num) return;
  target_.movePos = Vec3(0);
  target_.moveRot = 0;
  target_.moveCurtain = nullptr;
  Ref<Node> obj = screen_.MakeFurniture(state_.furniturePlace + 1, *fd, target_.movePos, target_.moveRot);
  // Gives 0 when the view number is outside camEdit or the view has no `bas`, so the searches
  // below still have an angle to compare with.
  const auto baseYaw = [this] {
    const int index = state_.camEditNo;
    if (index < 0 || index >= static_cast<int>(state_.camEdit.size()) || !state_.camEdit[index].bas) return 0.0F;
    return state_.camEdit[index].bas->LocalScale().y;
  };
  // For exits after the root exists but before a piece owns it. Nothing has been put in hand by
  // then, so only the root needs undoing.
  const auto giveUp = [&obj] {
    obj->Destroy();
    PrjUtil::ReleaseMemory(kMemoryWeight);
  };
  const Category kind = fd->category();
  bool view = true;
  if (kind == Category::CURTAIN) {
    // Has to come before baseYaw() is read, because the search measures the rails against the view
    // chosen here.
    if (state_.camEditNo != kCurtainViewA && state_.camEditNo != kCurtainViewB) state_.camEditNo = kCurtainViewA;
    float best = 0;
    // Rails that hold a placed curtain are left out, so a null result means that no rail is free.
    const Ref<Node> rail = BestFacing(target_.curtainBoard, baseYaw(), best, [this](const Node& node) {
      return std::ranges::any_of(room_.furnitureList, [&](const Shared<FurnitureCtrl>& piece) {
        return piece->no >= 1 && piece->board.Get() == &node;
      });
    });
    if (!rail) return giveUp();
    target_.movePos = rail->Position();
    target_.moveCurtain = rail;
    target_.moveRot = Round30(Yaw(*rail));
    StandAt(*obj, target_.movePos, target_.moveRot);
    // The sum less the current view gives the other one: 6 - 2 = 4 and 6 - 4 = 2.
    if (best > kCurtainViewSwap) state_.camEditNo = kCurtainViewA + kCurtainViewB - state_.camEditNo;
  } else if (kind == Category::WALL_HANGINGS) {
    if (state_.camEditNo < kWallViewFirst || state_.camEditNo > kWallViewLast) state_.camEditNo = kWallViewFirst;
    float best = 0;
    const Ref<Node> marker = BestFacing(target_.wallLoc, baseYaw(), best);
    if (!marker) return giveUp();
    target_.movePos = marker->Position();
    target_.moveRot = Round30(Yaw(*marker));
    StandAt(*obj, target_.movePos, target_.moveRot);
    // The normal is the piece's own -z after its turn. PlaceHanging goes the other way, looking
    // along -moveNrm to find the turn, so the two must agree.
    target_.moveNrm = obj->Rotation() * Vec3(0, 0, -1);
  } else if (fd->IsPaper() || kind == Category::CEIL_LIGHT) {
    target_.movePos = kind == Category::CEIL_LIGHT && target_.lightLoc ? target_.lightLoc->Position() : Vec3(0);
    StandAt(*obj, target_.movePos, 0);
    target_.moveNrm = obj->Rotation() * Vec3(0, -1, 0);
    // Hides the view button, as InitMoveFurniture forces the view for papers and the ceiling
    // light.
    view = false;
  } else {
    if (state_.camEditNo >= kCeilingView) state_.camEditNo = 0;
    StandAt(*obj, Vec3(0), 0);
  }
  // A ceiling light starts switched on only at night; other kinds start on.
  const bool onoff = kind != Category::CEIL_LIGHT || state_.IsNight();
  // Number 0 marks the piece as new: a cancel then discards it, and a real number is given only on
  // the decision.
  auto piece = MakeShared<FurnitureCtrl>(0, fd, target_.movePos, target_.moveRot, obj, onoff);
  room_.furnitureMove = piece.Get();
  // furnitureMove is a plain pointer, so the list's share is what keeps the piece alive once this
  // method returns.
  room_.furnitureList.push_back(piece);
  // OK starts greyed and is enabled by PlacementFurniture once the spot passes its check.
  screen_.SetBtnOk(false, view);
  screen_.Play(Transition::Furniture2Placement);
  InitMoveFurniture();
}

void FurnitureEdit::InitMoveFurniture() {
  FurnitureCtrl* moving = room_.furnitureMove;
  if (moving == nullptr) return;
  const Category kind = moving->category();
  if (kind == Category::WALL_PAPER) state_.camEditNo = kWallPaperView;
  if (kind == Category::FLOOR_PAPER) state_.camEditNo = kFloorPaperView;
  if (kind == Category::CEIL_DECO || kind == Category::CEIL_LIGHT) state_.camEditNo = kCeilingView;
  screen_.ShowPlacementTools(IsFloorKind(*moving), kind == Category::RUG);
  // Starting with movdep equal to depend lets Reseat tell a piece that stayed on its slot from one
  // that has left it.
  moving->movdep = moving->depend;
}

void FurnitureEdit::TakeUp() {
  InitMoveFurniture();
  ChkRug(room_.furnitureList, room_.furnitureMove);
  screen_.Play(Transition::Edit2Placement);
}

// Settles a small piece or a poster after a decision. A valid movdep becomes the new slot. The
// decided piece with a changed but invalid movdep comes loose, and other pieces with a slot follow
// it to where their support now stands. Other kinds are left alone.
void FurnitureEdit::Reseat(FurnitureCtrl& piece, const FurnitureCtrl& decided) {
  const bool isDecided = &piece == &decided;
  if (piece.Is(Category::GENERAL_MERCHANDISE)) {
    if (piece.movdep && GridOwner(room_, piece.movdep.Get()) != nullptr) {
      piece.depend = piece.movdep;
      Node& place = SlotPlace(*piece.depend);
      piece.pos = place.Position();
      // The turn is stored relative to the support in quarter turns: a root at yaw 100 on a place
      // at yaw 30 differs by 70, which becomes 90, so the piece ends at yaw 120.
      piece.dir = Round90(WrapAngle(Yaw(*piece.obj) - Yaw(place)));
      piece.obj->SetEuler({0, Yaw(place) + piece.dir, 0});
    } else if (isDecided && piece.depend != piece.movdep) {
      // Taken off its support, the piece drops to floor height, and `dir` changes meaning from a
      // turn on the support to a heading in the room, in steps of 30.
      piece.depend = nullptr;
      piece.pos.y = 0;
      piece.dir = Round30(Yaw(*piece.obj));
    } else if (piece.depend) {
      SeatOn(piece, *piece.depend, false);
    }
    // The branches above change only `pos` and the turn; the root and the corners have to catch up
    // here.
    piece.obj->SetPosition(piece.pos);
    piece.CalcCorner();
  } else if (piece.data->IsPoster()) {
    const Node* slot = piece.movdep.Get();
    // A poster may hang on a slot of another piece or on one of the door's; both give it their
    // full rotation, not just a yaw.
    if (slot && (PosterOwner(room_, slot) != nullptr || FindSlot(room_.doorPstr, slot) != nullptr)) {
      piece.depend = piece.movdep;
      SeatOn(piece, *piece.depend, true);
    } else if (isDecided && piece.depend != piece.movdep) {
      piece.depend = nullptr;
      // `dir` already holds the heading that DecideFurniture read from the root, so it can be used
      // as it is.
      piece.obj->SetEuler({0, piece.dir, 0});
    } else if (piece.depend) {
      SeatOn(piece, *piece.depend, true);
    }
    piece.obj->SetPosition(piece.pos);
    piece.CalcCorner();
  }
}

// The pointer is cleared first, and the rugs are then checked with no piece in hand.
void FurnitureEdit::EndMove() {
  room_.furnitureMove = nullptr;
  ChkRug(room_.furnitureList, nullptr);
  screen_.SetBtnOk(true, true);
}

void FurnitureEdit::DecideFurniture() {
  FurnitureCtrl* moving = room_.furnitureMove;
  if (moving != nullptr && moving->obj) {
    // Stays empty when the piece has no board to rest on, unless it is a paper or a ceiling light,
    // and an empty list refuses the spot.
    std::vector<FurnitureCtrl*> accepted;
    if (IsPaperOrCeiling(*moving) || (moving->board && moving->Is(Category::CURTAIN))) {
      accepted.push_back(moving);
    } else if (moving->board && moving->Is(Category::WALL_HANGINGS)) {
      accepted = ChkPutWall(room_);
    } else if (moving->board && IsFloorKind(*moving)) {
      accepted = ChkPutFloor(room_);
    }
    // A refused spot leaves the piece in hand, with no transition and no save, so the player can
    // go on moving it.
    if (std::ranges::find(accepted, moving) == accepted.end()) return;
    // furniturePlace is the highest number in use: with 7 there, a new piece becomes 8. A piece
    // that was moved keeps its number.
    if (moving->no == 0) moving->no = ++state_.furniturePlace;
    // Must be done before the loop, because Reseat reads the decided piece's pos and dir and the
    // slots of the support at its new spot.
    moving->pos = moving->obj->Position();
    moving->dir = Round30(WrapAngle(Yaw(*moving->obj)));
    moving->CalcCorner();
    if (moving->mdl) moving->mdl->SetLocalPosition(Vec3(0));
    for (const Shared<FurnitureCtrl>& piece : room_.furnitureList) {
      // Marked before the test on `no` below, so a replaced piece is skipped and not seated again.
      if (piece.Get() != moving && piece->category() == moving->category() && IsOnePerRoom(piece->category())) {
        piece->no = -1;
      }
      if (piece->no < 0) continue;
      piece->action.reset();
      Reseat(*piece, *moving);
    }
    const auto at = std::ranges::find_if(
        room_.furnitureList, [moving](const Shared<FurnitureCtrl>& piece) { return piece.Get() == moving; });
    // Brings the decided piece to the front and keeps the order of the rest: A, B, C with C
    // decided becomes C, A, B. The layout is saved in list order, so this order is stored too.
    std::rotate(room_.furnitureList.begin(), at, at + 1);
    EndMove();
  }
  if (room_.furnitureMove == nullptr) {
    // A piece picked from the list leads back to the list; one taken up in the room leads back to
    // the edit.
    screen_.Play(state_.isMove != EditMove::kNone ? Transition::Placement2Edit : Transition::Placement2Furniture);
    Start(SaveFurniture());
  }
}

// Works from pos, dir and depend, which still describe the last decided spot, because
// PlacementFurniture moves the root and not these fields.
void FurnitureEdit::PutBack(FurnitureCtrl& piece) const {
  piece.obj->SetPosition(piece.pos);
  if (piece.Is(Category::WALL_HANGINGS) && piece.depend) {
    piece.obj->SetRotation(SlotPlace(*piece.depend).Rotation());
  } else {
    piece.obj->SetEuler({0, piece.dir + (piece.depend ? Yaw(SlotPlace(*piece.depend)) : 0.0F), 0});
  }
  if (piece.mdl) piece.mdl->SetLocalPosition(Vec3(0));
  piece.CalcCorner();
}

void FurnitureEdit::CancelFurniture() {
  if (FurnitureCtrl* moving = room_.furnitureMove) {
    if (moving->no == 0) {
      // A new piece has no earlier spot to return to, so it is marked to go.
      moving->no = -1;
    } else if (moving->Is(Category::CURTAIN)) {
      // Dragging a curtain overwrites its board, so the old rail is found again as the one nearest
      // to the stored position.
      float nearest = kNoDistance;
      for (const Ref<Node>& rail : target_.curtainBoard) {
        const float distance = glm::distance(rail->Position(), moving->pos);
        if (distance < nearest) {
          nearest = distance;
          moving->board = rail;
        }
      }
    }
    // The support returns before the loop, so that pieces resting on it are seated on slots
    // already back in place.
    PutBack(*moving);
    for (const Shared<FurnitureCtrl>& piece : room_.furnitureList) {
      if (piece.Get() == moving || piece->no < 0) continue;
      if (piece->movdep) {
        PutBack(*piece);
      } else if (RestsOn(*piece, *moving)) {
        // The last argument tells a poster slot, which gives its full rotation, from a grid slot,
        // which gives only its yaw.
        SeatOn(*piece, *piece->depend, moving->HasPosterSlot(piece->depend.Get()));
        piece->obj->SetPosition(piece->pos);
        piece->CalcCorner();
      }
      piece->movdep = nullptr;
    }
    EndMove();
  }
  screen_.Play(state_.isMove != EditMove::kNone ? Transition::Placement2Edit : Transition::Placement2Furniture);
}

void FurnitureEdit::TidFurniture() {
  FurnitureCtrl* moving = room_.furnitureMove;
  // A new piece that is not being moved within the room cannot be put away here; it goes through
  // CancelFurniture.
  if (state_.isMove == EditMove::kNone || moving == nullptr) return;
  moving->no = -1;
  // Rebuilt from the pieces that stay: with 2 and 5 left it becomes 5, and the next new piece gets
  // 6.
  state_.furniturePlace = 0;
  for (const Shared<FurnitureCtrl>& piece : room_.furnitureList) {
    if (piece->no < 0) continue;
    piece->action.reset();
    if (RestsOn(*piece, *moving)) {
      piece->no = -1;
    } else {
      state_.furniturePlace = std::max(state_.furniturePlace, piece->no);
      if (piece->movdep) PutBack(*piece);
    }
    piece->movdep = nullptr;
  }
  EndMove();
  screen_.Play(Transition::Placement2Edit);
  Start(SaveFurniture());
}

void FurnitureEdit::TidKind(const FurnitureData& kind) {
  state_.furniturePlace = 0;
  for (const Shared<FurnitureCtrl>& piece : room_.furnitureList) {
    if (piece->no < 0) continue;
    piece->action.reset();
    if (piece->data->id() == kind.id()) {
      piece->no = -1;
      for (const Shared<FurnitureCtrl>& other : room_.furnitureList) {
        // Searches the whole list, since a resting piece may stand before or after its support in
        // it.
        if (other != piece && other->no >= 0 && RestsOn(*other, *piece)) other->no = -1;
      }
    } else {
      state_.furniturePlace = std::max(state_.furniturePlace, piece->no);
    }
  }
  ChkRug(room_.furnitureList, nullptr);
  Start(SaveFurniture());
}

// The layout is taken by value, so it stays valid across the wait. With none given, the room is
// read when the routine runs its first step, not when it is created.
Routine FurnitureEdit::SaveFurniture(std::optional<FurnitureMap> lst) {
  SendLayout(state_, lst ? std::move(*lst) : MakeFurnitureMap());
  co_await RequestsAnswered();
}

Routine FurnitureEdit::ResetFurniture() {
  if (co_await Ask("重設配置", "將收拾掉配置中的所有裝潢\n\n確定進行嗎？") != kYes) co_return;
  for (const Shared<FurnitureCtrl>& piece : room_.furnitureList) piece->no = -1;
  // Compared after the marking, so the cancel button reflects the cleared room against the layout
  // at the edit's start.
  screen_.EnableButton(ButtonField::btnCancelEdit, CheckFurnitureMap(state_.furnitureMapEdit).has_value());
  screen_.EnableButton(ButtonField::btnReset, false);
  screen_.EnableButton(ButtonField::btnMove, false);
  Start(SaveFurniture());
  // The marked pieces are still in the list at this point; numbering starts over only once they
  // are gone.
  co_await Until([this] { return room_.furnitureList.empty(); });
  state_.furniturePlace = 0;
}

Routine FurnitureEdit::CancelFurnitureEdit() {
  if (co_await Ask("取消編輯", "將所有更動重設為編輯前的狀態\n\n確定進行嗎？") != kYes) co_return;
  for (const Shared<FurnitureCtrl>& piece : room_.furnitureList) piece->no = -1;
  // The stored layout is passed explicitly because every piece is now marked. OnEditEntered must
  // have filled it, as an empty optional would send the cleared room instead.
  Start(SaveFurniture(state_.furnitureMapEdit));
  // The send goes out after this step, in the same frame; its answer is awaited from the next.
  co_await NextFrame();
  // A refused send leaves the room to the reload that follows it.
  if (!co_await RequestsAnswered()) co_return;
  // The old pieces must have left before the rebuild, and HasPieces below then sees only the
  // rebuilt ones.
  co_await Until([this] { return room_.furnitureList.empty(); });
  screen_.RebuildRoom();
  screen_.EnableButton(ButtonField::btnCancelEdit, false);
  screen_.EnableButton(ButtonField::btnReset, HasPieces() && state_.isMove != EditMove::kMove);
  screen_.EnableButton(ButtonField::btnMove, HasPieces());
}

// The layout taken here is the baseline for both the cancel button and CancelFurnitureEdit, so the
// cancel starts disabled: nothing differs yet.
void FurnitureEdit::OnEditEntered() {
  state_.furnitureMapEdit = MakeFurnitureMap();
  screen_.EnableButton(ButtonField::btnCancelEdit, false);
  screen_.EnableButton(ButtonField::btnReset, HasPieces());
  screen_.EnableButton(ButtonField::btnMove, HasPieces());
}

void FurnitureEdit::EnableEditButtons() {
  // An empty room ends the move mode first, because the button states below depend on it.
  if (!HasPieces()) state_.isMove = EditMove::kNone;
  screen_.EnableButton(ButtonField::btnCancelEdit, CheckFurnitureMap(state_.furnitureMapEdit).has_value());
  screen_.EnableButton(ButtonField::btnReset, HasPieces() && state_.isMove != EditMove::kMove);
  screen_.EnableButton(ButtonField::btnMove, HasPieces() || state_.isMove == EditMove::kMove);
  // The shop and the gacha would leave a piece in hand behind.
  const bool moving = state_.isMove == EditMove::kMove;
  for (const ButtonField field : {ButtonField::btnShopEdit, ButtonField::btnGachaEdit})
    screen_.EnableButton(field, !moving);
  screen_.EnableButton(ButtonField::btnPlacemennt, true);
}

FurnitureMap FurnitureEdit::MakeFurnitureMap() const {
  // The namespace is spelled out because the bare name would find this member function instead of
  // the free one.
  return treehouse::MakeFurnitureMap(room_.furnitureList, state_.playBgm, MusicKeptOutOfLayout());
}

std::optional<FurnitureMap> FurnitureEdit::CheckFurnitureMap(const std::optional<FurnitureMap>& map) const {
  return treehouse::CheckFurnitureMap(map, room_.furnitureList, state_.playBgm, MusicKeptOutOfLayout());
}

}  // namespace treehouse
