#include "treehouse/scene/scene_tree_house.h"

#include "assets/asset_manager.h"
#include "core/scene/frame_step.h"
#include "core/scene/scene_manager.h"
#include "data/data_manager.h"
#include "engine/render/camera.h"
#include "engine/templates/resources.h"
#include "engine/ui/view.h"
#include "render/effects/effect_manager.h"
#include "treehouse/chara/room_charas.h"
#include "treehouse/edit/tree_house_edit.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_tips.h"
#include "treehouse/scene/tree_house_stay.h"
#include "treehouse/stage/camera_mode.h"
#include "treehouse/stage/tree_house_papers.h"
#include "treehouse/stage/tree_house_stage.h"
#include "treehouse/stage/tree_house_view.h"
#include "treehouse/visit/monthly_pass_bonus.h"
#include "treehouse/visit/social_state.h"
#include "treehouse/visit/tree_house_visit.h"
#include "treehouse/windows/chara_select/chara_select_window.h"
#include "treehouse/windows/furniture_list/tree_house_furniture_list.h"
#include "treehouse/windows/machine/charge_window.h"
#include "treehouse/windows/music/music_window.h"
#include "treehouse/windows/myset/myset_window.h"
#include "treehouse/windows/social/received_stamps_window.h"
#include "treehouse/windows/social/social_window.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace treehouse {

namespace {

// The menu bar's own step: enabled, and its return button the back key's target while it shows, where the screens
// leave the key to it.
class MenuBarStep final : public ScenePart {
 public:
  explicit MenuBarStep(const TreeHouseScreens& screens) : screens_(screens) {}
  bool Update() override {
    CanvasManager::HdlCmnMenu().UpdateMenu(true, screens_.LeavesBackKeyToMenu());
    return true;
  }

 private:
  const TreeHouseScreens& screens_;
};

struct FieldView : View<FieldView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/FieldSceneTreeHouse", ""}};
  using View::View;
  Ref<gfx::Camera> camera = Bind<gfx::Camera>("Camera");
};

// The 3D field of the room, with the camera, the furniture and the characters under it. Shown first at the entry, it
// goes last at the leave, once the papers have gone.
class Field final : public ScenePart {
 public:
  // The papers are only asked at the leave.
  explicit Field(const TreeHousePapers& papers)
      : papers_(papers), node_(Resources::Instantiate("SceneTreeHouse/FieldSceneTreeHouse")) {
    SceneManager::Add3DObjectByBaseField(*node_);
    node_->SetActive(false);
    furnitureBase_ = Node::Create("Furniture", node_);
    charaBase_ = Node::Create("Chara", node_);
  }
  ~Field() override {
    if (node_) node_->Destroy();
  }
  Node& operator*() const { return *node_; }
  gfx::Camera& Camera() const { return *camera_; }
  Node& FurnitureBase() const { return *furnitureBase_; }
  Node& CharaBase() const { return *charaBase_; }

  void OnEnableScene() override {
    node_->SetActive(true);
    EffectManager::SetBillboardCamera(*camera_);
  }
  bool OnDisableSceneWait() override {
    if (!papers_.Gone()) return false;
    node_->SetActive(false);
    EffectManager::SetBillboardCamera(nullptr);
    // What the stay loaded goes with it, but for the asset system's safe list.
    AssetManager::UnLoadByList(AssetManager::OWNER::TreeHouseStage, "", true);
    return true;
  }

 private:
  const TreeHousePapers& papers_;
  Ref<Node> node_;
  Ref<gfx::Camera> camera_ = FieldView(*node_).camera;
  Ref<Node> furnitureBase_;
  Ref<Node> charaBase_;
};

}  // namespace

// The state comes first, so that it outlives every part that shares it. The edit holds the list and the social window
// the visits, which are made after them (each uses the other); they ask them only once the scene runs.
struct SceneTreeHouse::Parts {
  Parts()
      : field(papers),
        screens(state),
        tips(state, screens),
        receivedStamps(state, screens),
        stay(state, receivedStamps),
        bar(screens),
        view(state, *field, field.Camera()),
        stage(state, *field, field.Camera()),
        furniture(state, *field, field.FurnitureBase(), field.Camera(), view, stage),
        papers(state, *field, view, stage),
        charas(state, *field, field.CharaBase(), field.Camera()),
        charaSelect(state, screens, charas),
        music(state, screens),
        myset(state, screens, furniture),
        charge(state, screens, receivedStamps),
        edit(state, screens, view, furniture, field.Camera(), furnitureList),
        furnitureList(state, screens, edit.Edit()),
        socialWindow(state, social, screens, visits),
        roomOfVisits(furniture, charas, stage),
        visits(state, social, screens, socialWindow, music, stage, field.Camera(), roomOfVisits),
        monthlyPass(state, screens),
        cameraMode(state, screens) {
    charas.SetRooms(state.room.furnitureList, state.otherFurniture, state.room.furnitureMove);
    furniture.SetActions(&charas);
  }

  TreeHouseState state;
  Field field;
  TreeHouseScreens screens;
  TreeHouseTips tips;
  ReceivedStampsWindow receivedStamps;
  TreeHouseStay stay;
  MenuBarStep bar;
  TreeHouseView view;
  TreeHouseStage stage;
  CtrlFurniture furniture;
  // The camera buttons follow the pieces just loaded or gone.
  FrameStep cameraButtons{{&screens, &TreeHouseScreens::FollowCameraPieces}};
  TreeHousePapers papers;
  RoomCharas charas;
  CharaSelectWindow charaSelect;
  MusicWindow music;
  MysetWindow myset;
  ChargeWindow charge;
  // The edit's part and the furniture list.
  TreeHouseEdit edit;
  FrameStep placement{{&edit, &TreeHouseEdit::PlaceInHand}};
  TreeHouseFurnitureList furnitureList;
  SocialState social;
  TreeHouseSocialWindow socialWindow;
  RoomOfVisits roomOfVisits;
  TreeHouseVisit visits;
  MonthlyPassBonus monthlyPass;
  // The view through the camera points inside furniture.
  TreeHouseCameraMode cameraMode;
};

SceneTreeHouse::SceneTreeHouse() = default;
SceneTreeHouse::~SceneTreeHouse() = default;

void SceneTreeHouse::CreateParts() {
  Parts& p = MakeParts<Parts>();
  // The visit: the field, the screens and the request first, then the room's pieces and papers, which the stage's
  // first load waits for, the characters and the windows; the edit and the list once the room's rails stand; the
  // social side, the pass bonus and the camera points.
  // The frame: back key and window backdrop; then the parts whose flows run, each stepping its own before its step
  // (the stay, the social window and the visits, the list, the characters' window, the camera points, the music, the
  // saved layouts, the charge machine, the edit), so that the room below sees what a flow changed in the same frame;
  // the stage, the menu bar, the view, the piece in hand; then the room: papers, own furniture, visited room's
  // furniture, the camera buttons that follow them, characters; the day's pass bonus and the tips.
  // The leave: the layout sent, the pieces and the characters taken away while the default papers come back, and the
  // stage; the papers go once the stage has gone, and the field last, once they have.
  AddToWalk(ScenePhase::kVisit, {p.field, p.screens, p.tips, p.stay, p.view, p.furniture, p.papers, p.stage, p.charas,
                                 p.charaSelect, p.music, p.myset, p.charge, p.edit, p.furnitureList, p.socialWindow,
                                 p.visits, p.monthlyPass, p.cameraMode});
  AddToWalk(ScenePhase::kFrame,
            {p.screens,   p.stay,   p.socialWindow, p.visits,        p.furnitureList, p.charaSelect, p.cameraMode,
             p.music,     p.myset,  p.charge,       p.edit,          p.stage,         p.bar,         p.view,
             p.placement, p.papers, p.furniture,    p.cameraButtons, p.charas,        p.monthlyPass, p.tips});
  AddToWalk(ScenePhase::kLeave,
            {p.screens, p.tips, p.stay, p.view, p.papers, p.furniture, p.charas, p.charaSelect, p.stage, p.music,
             p.myset, p.charge, p.edit, p.furnitureList, p.visits, p.cameraMode, p.field});
}

}  // namespace treehouse
