/*
 * Joins the edit buttons, the room's gestures and the placement step of the frame through one
 * shared target_. The constructor binds the buttons to Answer, which passes the work on pieces to
 * edit_ and handles turns, views and the move mode here. Turns and gestures change target_, and
 * PlaceInHand then lets PlacementFurniture bring the piece in hand to it. In return edit_, touch_
 * and the placement step reach the screens and the room through the private EditScreen methods.
 * OnEnableScene has to run before the first placement step, as it fills in the stage's places and
 * clears the last target.
 */
#include "treehouse/edit/tree_house_edit.h"

#include "data/data_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "render/camera/screen_span.h"
#include "treehouse/edit/placement_furniture.h"
#include "treehouse/edit/placement_turns.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/furniture/layout_save.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"
#include "treehouse/stage/camera_views.h"
#include "treehouse/stage/tree_house_view.h"
#include "treehouse/windows/furniture_list/tree_house_furniture_list.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace treehouse {

namespace {

using enum ButtonAction;

constexpr float kQuarterTurn = 90;
constexpr float kGridTurnStep = 60;
constexpr int kGridTurns = 6;

// The actions of the Edit, Furniture and Placement modes that this part answers.
constexpr std::array kAnswered{kTop2Edit,        kToggleMove,   kNewFurniture,   kDecideFurniture,
                               kCancelFurniture, kTidFurniture, kResetFurniture, kCancelEdit,
                               kRotateRight,     kRotateLeft,   kRotateGrid,     kNextPlaceView};

}  // namespace

TreeHouseEdit::TreeHouseEdit(TreeHouseState& state, TreeHouseScreens& screens, TreeHouseView& view,
                             CtrlFurniture& furniture, gfx::Camera& camera, TreeHouseFurnitureList& list)
    : FlowPart(state),
      state_(state),
      screens_(screens),
      view_(view),
      furniture_(furniture),
      list_(list),
      camera_(camera),
      carpetInfo_(screens.MainView().Carpet_Num),
      carpetNum_(screens.MainView().carpetNum),
      edit_(state, state.room, target_, *this),
      touch_(state, state.room, target_, edit_, *this, camera) {
  // The action is captured by value, since the loop variable is gone by the time a button is
  // pressed. A case added to Answer needs an entry in kAnswered too, or nothing here binds it.
  for (const ButtonAction action : kAnswered) {
    screens_.SetAction(action, {this, [this, action] { Answer(action); }});
  }
}

TreeHouseEdit::~TreeHouseEdit() = default;

void TreeHouseEdit::OnEnableScene() {
  PlacementRoom& room = state_.room;
  target_.wallLoc = view_.wallLoc;
  target_.lightLoc = view_.lightLoc;
  room.furnitureMove = nullptr;
  // The height kNoTarget stands for no target, so the placement step has nothing to follow until a
  // drag or a turn sets a place.
  target_.movePos = {0, kNoTarget, 0};
  target_.moveNrm = kUp;
  target_.moveRot = 0;
  target_.moveCurtain = nullptr;
  target_.gridRot = 0;
  edit_.furnitureSel = -1;
  touch_.Register();
}

bool TreeHouseEdit::PlaceInHand() {
  PlacementRoom& room = state_.room;
  PlacementFurniture(state_, room, target_, *this);
  // The counter is read after PlacementFurniture, so a count changed by that step shows in the
  // same frame.
  if (room.furnitureMove != nullptr && room.furnitureMove->Is(FurnitureCtrl::Category::RUG)) {
    carpetNum_->SetText(room.carpetNum);
  }
  return true;
}

// The boards are made while CtrlFurniture waits on entry, so OnEnableScene would be too early to
// take them. OnDisableScene empties the list again, as CtrlFurniture destroys the boards while
// leaving.
void TreeHouseEdit::OnStartControl() { target_.curtainBoard = furniture_.curtainBoard; }

void TreeHouseEdit::OnDisableScene() {
  touch_.Unregister();
  target_.curtainBoard.clear();
}

void TreeHouseEdit::Top2Edit() {
  // The layout to compare with is taken before the mode shows.
  edit_.OnEditEntered();
  screens_.Play(Transition::Top2Edit);
  screens_.SetMenuShown(false);
  state_.isMove = EditMove::kNone;
  state_.camEditNo = EditViewOnEntry(state_.camEditNo);
  edit_.EnableEditButtons();
}

void TreeHouseEdit::ToggleMove() {
  if (state_.modes.IsFurniture()) list_.Furniture2Edit();
  state_.isMove = state_.isMove == EditMove::kMove ? EditMove::kNone : EditMove::kMove;
  // The buttons are set last, once the list is closed and isMove has its new value.
  edit_.EnableEditButtons();
}

void TreeHouseEdit::Answer(ButtonAction action) {
  switch (action) {
    case kTop2Edit:
      return Top2Edit();
    case kToggleMove:
      return ToggleMove();
    case kNewFurniture:
      return edit_.NewFurniture();
    case kDecideFurniture:
      return edit_.DecideFurniture();
    case kCancelFurniture:
      return edit_.CancelFurniture();
    case kTidFurniture:
      return edit_.TidFurniture();
    case kResetFurniture:
      // The reset does nothing while pieces are being moved. Like the cancel below, it yields a
      // routine, which has to go through Start to run.
      if (state_.isMove != EditMove::kMove) edit_.Start(edit_.ResetFurniture());
      return;
    case kCancelEdit:
      return edit_.Start(edit_.CancelFurnitureEdit());
    case kRotateRight:
      return Rotate(kQuarterTurn);
    case kRotateLeft:
      return Rotate(-kQuarterTurn);
    case kRotateGrid:
      return RotateGrid();
    case kNextPlaceView:
      // With no piece in hand the view stays, because the piece's category decides which view
      // comes next.
      if (const FurnitureCtrl* moving = state_.room.furnitureMove) {
        state_.camEditNo = NextPlaceView(state_.camEditNo, moving->category());
      }
      return;
    default:
      return;
  }
}

void TreeHouseEdit::Rotate(float degrees) {
  PlacementRoom& room = state_.room;
  if (room.furnitureMove == nullptr || !room.furnitureMove->data->IsFloorFurniture()) return;
  // The turn adds up without wrapping: five right turns from 0 give 450.
  target_.moveRot += degrees;
  // With no target set, the piece's own place becomes the target, so the placement step turns it
  // where it stands.
  if (!target_.HasTarget()) {
    target_.movePos = room.furnitureMove->obj->Position();
    target_.moveNrm = kUp;
  }
}

void TreeHouseEdit::RotateGrid() {
  PlacementRoom& room = state_.room;
  if (room.furnitureMove == nullptr || !room.furnitureMove->data->IsFloorFurniture()) return;
  // A hidden or absent floor grid refuses the turn, so gridRot and the grid's node stay in step.
  if (!room.floorGrid || !room.floorGrid->IsActive()) return;
  // Runs from 0 to 5 and back: 4 goes to 5, which is 300 degrees, and the next press gives 0.
  target_.gridRot = target_.gridRot + 1 >= kGridTurns ? 0 : target_.gridRot + 1;
  room.floorGrid->SetLocalEuler({0, static_cast<float>(target_.gridRot) * kGridTurnStep, 0});
  if (!target_.HasTarget()) {
    target_.movePos = room.furnitureMove->obj->Position();
    target_.moveNrm = kUp;
  }
}

void TreeHouseEdit::Play(Transition transition) {
  screens_.Play(transition);
  if (transition == Transition::Placement2Edit) {
    state_.camEditNo = EditViewOnEntry(state_.camEditNo);
    edit_.EnableEditButtons();
  }
  if (transition == Transition::Edit2Placement || transition == Transition::Furniture2Placement) {
    // A piece taken from the list is put back with the cancel; only one taken from the room can be put away.
    screens_.MainButton(ButtonField::btnTid).GetNode().SetActive(transition == Transition::Edit2Placement);
  }
  // The list shows again once a piece taken from it is decided or cancelled, and sends its favourites as a placement
  // leaves it.
  if (transition == Transition::Placement2Furniture) list_.OnShown();
  if (transition == Transition::Furniture2Placement) list_.SendFavorites();
}

void TreeHouseEdit::SetBtnOk(bool ok, bool view) {
  screens_.MainButton(ButtonField::btnOk).SetActEnable(ok, true, false);
  // The button and CtrlFurniture get the same answer, so the two agree after each report.
  furniture_.okEnabled = ok;
  screens_.MainButton(ButtonField::btnViewPlace).GetNode().SetActive(view);
}

void TreeHouseEdit::ShowPlacementTools(bool rotate, bool carpetInfo) {
  for (const ButtonField field : {ButtonField::btnRotG, ButtonField::btnRotL, ButtonField::btnRotR}) {
    screens_.MainButton(field).GetNode().SetActive(rotate);
  }
  carpetInfo_->SetActive(carpetInfo);
}

void TreeHouseEdit::EnableButton(ButtonField field, bool enabled) { screens_.MainButton(field).SetActEnable(enabled); }

void TreeHouseEdit::Perform(ButtonAction action) { screens_.Perform(action); }

Ref<Node> TreeHouseEdit::MakeFurniture(int no, const FurnitureData& kind, Vec3 pos, float rot) {
  // The false marks the own room. Only the node is made here; no FurnitureCtrl joins the room's
  // list.
  return furniture_.MakeFurniture(no, kind.id(), pos, rot, false);
}

// The cancel-edit builds the room again from the layout now stored, which becomes the last saved one.
void TreeHouseEdit::RebuildRoom() { furniture_.SetFurniture(false); }

bool TreeHouseEdit::FlipSwitch(Vec2 tap) {
  // The camera stays on this side: CtrlFurniture only gets a function from a switch's place to its
  // distance from the tap.
  return furniture_.SwitchByTap([this, tap](Vec3 point) { return ChkScrDst(camera_, point, tap); });
}

}  // namespace treehouse
