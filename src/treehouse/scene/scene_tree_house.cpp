#include "treehouse/scene/scene_tree_house.h"

#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "data/data_manager.h"
#include "engine/render/camera.h"
#include "engine/templates/resources.h"
#include "render/effects/effect_manager.h"
#include "treehouse/chara/room_charas.h"
#include "treehouse/edit/tree_house_edit.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/modes/tree_house_screens.h"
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

// The step sequences of the scene, advanced once a frame after the back key and the window backdrop.
class SequenceStep final : public ScenePart {
 public:
  explicit SequenceStep(TreeHouseState& state) : state_(state) {}
  bool Update() override {
    state_.ienum.Step();
    return true;
  }
  void OnDisableScene() override { state_.ienum.Clear(); }

 private:
  TreeHouseState& state_;
};

// The menu bar's own step: enabled, and its return button the back key's target while it shows.
class MenuBarStep final : public ScenePart {
 public:
  bool Update() override {
    CanvasManager::HdlCmnMenu().UpdateMenu(true, true);
    return true;
  }
};

// The 3D field of the room, with the camera, the furniture and the characters under it.
class Field {
 public:
  Field() : node_(Resources::Instantiate("SceneTreeHouse/FieldSceneTreeHouse")) {
    SceneManager::Add3DObjectByBaseField(*node_);
    node_->SetActive(false);
    Node::Create("Furniture", node_);
    Node::Create("Chara", node_);
  }
  Field(const Field&) = delete;
  ~Field() {
    if (node_) node_->Destroy();
  }
  Node& operator*() const { return *node_; }
  gfx::Camera& Camera() const { return *camera_; }

 private:
  Ref<Node> node_;
  Ref<gfx::Camera> camera_ = node_->At<gfx::Camera>("Camera");
};

}  // namespace

struct SceneTreeHouse::Parts {
  explicit Parts(TreeHouseState& state)
      : screens(state),
        receivedStamps(state, screens),
        stay(state),
        sequences(state),
        view(state, *field, field.Camera()),
        stage(state, *field, field.Camera()),
        furniture(state, *field, field.Camera(), view, stage, stay),
        papers(state, *field, view, stage),
        charas(state, *field, field.Camera()),
        charaSelect(state, screens, screens.MainPanel(), charas),
        music(state, screens),
        myset(state, screens),
        charge(state, screens),
        edit(state, screens, view, furniture, field.Camera()),
        furnitureList(state, screens, edit.Edit()),
        socialWindow(state, social, screens),
        roomOfVisits(furniture, charas, stage),
        visits(state, social, screens, socialWindow, stage, field.Camera(), roomOfVisits),
        monthlyPass(state, screens),
        cameraMode(state, screens) {
    charas.SetRooms(state.room.furnitureList, state.otherFurniture, state.room.furnitureMove);
    furniture.SetActions(&charas);
    // A saved layout loaded into the room.
    state.ReloadRoom = {&furniture, [room = Ref<CtrlFurniture>(furniture)] { return ReloadOwnRoom(room); }};
  }

  Field field;
  TreeHouseScreens screens;
  ReceivedStampsWindow receivedStamps;
  TreeHouseStay stay;
  SequenceStep sequences;
  MenuBarStep bar;
  TreeHouseView view;
  TreeHouseStage stage;
  CtrlFurniture furniture;
  TreeHousePapers papers;
  RoomCharas charas;
  CharaSelectWindow charaSelect;
  // The windows, after the room in the frame: the music flag, the end of a preview, the charge machine's clock.
  MusicWindow music;
  MysetWindow myset;
  ChargeWindow charge;
  // The edit's part and the furniture list.
  TreeHouseEdit edit;
  TreeHouseFurnitureList furnitureList;
  SocialState social;
  TreeHouseSocialWindow socialWindow;
  RoomOfVisits roomOfVisits;
  TreeHouseVisit visits;
  MonthlyPassBonus monthlyPass;
  // The view through the camera points inside furniture.
  TreeHouseCameraMode cameraMode;
  // The entry: the screens and the request first, then the room's pieces and papers, which the stage's first load
  // waits for, the characters and the windows; the edit and the list once the room's rails stand; the social side, the
  // pass bonus and the camera points.
  ScenePartList visit{&screens,   &stay,          &view,         &furniture, &papers,      &stage,
                      &sequences, &charas,        &charaSelect,  &music,     &myset,       &charge,
                      &edit,      &furnitureList, &socialWindow, &visits,    &monthlyPass, &cameraMode};
  // The leave: the layout sent, the pieces and the characters taken away while the default papers come back, and the
  // stage; the papers go once the stage has gone.
  ScenePartList leave{&screens,   &stay,  &view,  &papers, &furniture, &charas,        &charaSelect, &stage,
                      &sequences, &music, &myset, &charge, &edit,      &furnitureList, &visits,      &cameraMode};
  // The frame: back key and window backdrop, step sequences, stage, menu bar, view, the piece in hand; then the room:
  // papers, own furniture, visited room's furniture, characters; then the windows and the day's pass bonus.
  ScenePartList frame{&screens,   &sequences, &stage, &bar,   &view,   &edit,       &papers,
                      &furniture, &charas,    &music, &myset, &charge, &monthlyPass};
};

SceneTreeHouse::SceneTreeHouse() = default;
SceneTreeHouse::~SceneTreeHouse() = default;

void SceneTreeHouse::OnCreateScene() { parts_ = std::make_unique<Parts>(state_); }
bool SceneTreeHouse::OnCreateSceneWait() { return parts_->visit.OnCreateSceneWait(); }

void SceneTreeHouse::OnEnableScene(const Shared<SceneArgs>& /*args*/) {
  state_.ienum.Clear();
  (*parts_->field).SetActive(true);
  EffectManager::SetBillboardCamera(parts_->field.Camera());
  parts_->visit.OnEnableScene();
}

bool SceneTreeHouse::OnEnableSceneWait() { return parts_->visit.OnEnableSceneWait(); }
void SceneTreeHouse::OnStartSceneFadeWait() { parts_->visit.OnStartSceneFadeWait(); }
void SceneTreeHouse::OnStartControl() { parts_->visit.OnStartControl(); }
void SceneTreeHouse::Update() { parts_->frame.Update(); }
void SceneTreeHouse::OnDisableScene() { parts_->leave.OnDisableScene(); }

bool SceneTreeHouse::OnDisableSceneWait() {
  if (!parts_->leave.OnDisableSceneWait() || !parts_->papers.Gone()) return false;
  (*parts_->field).SetActive(false);
  EffectManager::SetBillboardCamera(nullptr);
  // What the stay loaded goes with it, but for the asset system's safe list.
  AssetManager::UnLoadByList(AssetManager::OWNER::TreeHouseStage, "", true);
  return true;
}

void SceneTreeHouse::OnDestroyScene() { parts_.reset(); }

}  // namespace treehouse
