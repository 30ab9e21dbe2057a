#include "home/room/home_room.h"

#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "engine/render/camera.h"
#include "engine/templates/resources.h"
#include "home/chara/home_chara_ctrl.h"
#include "home/furniture/furniture_edits.h"
#include "home/furniture/home_furniture_ctrl.h"
#include "home/room/home_stage.h"
#include "home/room/room_camera.h"
#include "home/room/room_touch.h"
#include "render/camera/field_alpha.h"
#include "render/camera/field_camera_scaler.h"
#include "render/effects/effect_manager.h"

namespace {

using CanvasType = SceneManager::CanvasType;
constexpr auto kOwner = AssetManager::OWNER::HomeStage;

const std::string stageNameL = "Stage/Stage/st_room_locator_a";
const std::string tvEffName = "Ef_stage_surface_television";
const std::string bgmEffName = "Ef_info_home_note";
// Below the background, until the menu bar comes.
constexpr float kBehindBackground = -10;

// Copies the node's place in the world.
void PlaceAt(Node& node, const Node& at) {
  node.SetPosition(at.Position());
  node.SetRotation(at.Rotation());
  node.SetLocalScale(at.WorldScale());
}

}  // namespace

struct HomeRoom::Parts {
  Parts(HomeState& shared, Node& base, Node& windows)
      : state(shared),
        basePanel(base),
        windowPanel(windows),
        field(Resources::Instantiate("SceneHome/FieldSceneHome")),
        camera(field->At<gfx::Camera>("Camera")),
        scaler(camera->GetNode().GetOrAdd<FieldCameraScaler>()),
        fieldAlpha(camera->GetNode().Require<FieldAlpha>()),
        furniture(Node::Create("furnitureCtrl", field).Add<HomeFurnitureCtrl>()),
        characters(Node::Create("CharaCtrl", field).Add<HomeCharaCtrl>()),
        stage(*field, *camera),
        view(*camera, *scaler),
        touch(shared, view, stage, *characters, *furniture) {}

  ~Parts() {
    touch.Unregister();
    if (tvEff) EffectManager::DestroyEffect(tvEff);
    if (bgmEff) EffectManager::DestroyEffect(bgmEff);
    if (field) field->Destroy();
    AssetManager::UnloadAssetData(stageNameL, kOwner);
    EffectManager::UnloadEffect(tvEffName, kOwner);
    EffectManager::UnloadEffect(bgmEffName, kOwner);
  }

  // Plays an effect at a marker of the room, on the marker's layer.
  Shared<EffectData> PlayAt(const std::string& name, const Node& marker) const {
    Shared<EffectData> effect = EffectManager::InstantiateEffect(name, field, marker.Layer());
    if (!effect) return nullptr;
    PlaceAt(*effect->effectObject, marker);
    effect->PlayEffect();
    return effect;
  }

  HomeState& state;
  Ref<Node> basePanel;
  Ref<Node> windowPanel;
  Ref<Node> field;
  Ref<gfx::Camera> camera;
  Ref<FieldCameraScaler> scaler;
  // Costs two passes over the screen, so it is on only while a character shows see-through.
  Ref<FieldAlpha> fieldAlpha;
  Ref<HomeFurnitureCtrl> furniture;
  Ref<HomeCharaCtrl> characters;
  HomeStage stage;
  RoomCamera view;
  RoomTouch touch;
  Ref<Node> stageLocator;
  Shared<EffectData> tvEff;
  Shared<EffectData> bgmEff;
  // The working placement map, and the pieces whose new mark was seen.
  std::vector<HomeFurnitureMapping> furnitureMap;
  std::vector<int> furnitureNew;
};

HomeRoom::HomeRoom(HomeState& state, Node& basePanel, Node& windowPanel)
    : parts_(std::make_unique<Parts>(state, basePanel, windowPanel)) {
  SceneManager::Add3DObjectByBaseField(*parts_->field);
  parts_->field->SetActive(false);
  AssetManager::LoadAssetData(stageNameL, kOwner);
  EffectManager::ReqLoadEffect(tvEffName, kOwner);
  EffectManager::ReqLoadEffect(bgmEffName, kOwner);
}

HomeRoom::~HomeRoom() = default;

bool HomeRoom::OnCreateSceneWait() {
  Parts& p = *parts_;
  if (p.stageLocator) return true;
  if (!AssetManager::IsLoadFinishAssetData(stageNameL) || !EffectManager::IsLoadFinishEffect(tvEffName) ||
      !EffectManager::IsLoadFinishEffect(bgmEffName))
    return false;
  p.stageLocator = AssetManager::InstantiateAssetData(stageNameL, p.field);
  if (!p.stageLocator) {
    // A room without its locator still opens: nothing stands in it.
    AssetManager::ReportMissing(stageNameL);
    p.stageLocator = Node::Create("st_room_locator_a", p.field);
  }
  p.stageLocator->SetLayerRecursively(Layers::Find("FieldStage"));
  p.stageLocator->SetActive(false);
  p.camera->SetCullingMask(Layers::MaskOf({"FieldStage"}));
  p.view.Read(*p.stageLocator);
  p.furniture->Init(*p.stageLocator, *p.basePanel, *p.windowPanel);
  p.characters->Init(*p.stageLocator, *p.camera, *p.furniture);
  return true;
}

void HomeRoom::OnEnableScene() {
  Parts& p = *parts_;
  EffectManager::SetBillboardCamera(p.camera);
  p.touch.Register(p.stageLocator);
  p.view.Enter(p.state, *p.stageLocator, *p.characters);
  p.camera->depth = kBehindBackground;
  p.field->SetActive(true);
  p.stage.DispRoom();

  const DataManagerHome& home = DataManager::DmHome();
  const std::vector<int> owned = Select(home.GetUserHomeFurnitureList(), [](const auto& pack) { return pack->id; });
  const std::vector<int> known = KeysOf(home.GetHomeFurnitureStaticMap());
  p.furnitureMap = FurnitureEdits::Shown(home.GetUserHomeeFurnitureMappingList(), owned, known);
  p.furnitureNew.clear();
  p.furniture->Setup(p.furnitureMap, p.furnitureNew);
  p.characters->Setup(p.furnitureMap, p.state.viewChara, p.stage.IsNight(), p.state.stayFriends);
}

bool HomeRoom::OnEnableSceneWait() { return parts_->stage.DispRoom() && parts_->characters->isSetup(); }

void HomeRoom::OnStartSceneFade() {
  Parts& p = *parts_;
  p.stage.DispRoom();
  if (const Ref<Node> tv = p.furniture->GetFurnitureModel(HomeFurnitureStatic::Category::ELECTRONICS)) {
    if (const Ref<Node> screen = tv->FindDescendant("pos_ef_television_a")) p.tvEff = p.PlayAt(tvEffName, *screen);
  }
  if (const Ref<Node> boomBox = p.stageLocator->Find("pos_boom_box_a")) p.bgmEff = p.PlayAt(bgmEffName, *boomBox);
}

void HomeRoom::OnStartSceneFadeWait() { parts_->stage.DispRoom(); }

void HomeRoom::Update() {
  Parts& p = *parts_;
  p.view.Step(p.state, *p.furniture, *p.characters);
  if (p.touch.touchView) p.characters->SetOpe();
  p.stage.DispRoom();
  for (const Shared<EffectData>& effect : {p.tvEff, p.bgmEff}) {
    if (effect && effect->IsFinishByAnimation()) effect->PlayEffect();
  }
  p.characters->SetNight(p.stage.IsNight());
  p.fieldAlpha->SetEnabled(p.characters->IsFading());
}

void HomeRoom::OnDisableScene() {
  Parts& p = *parts_;
  p.characters->TearDown();
  p.furniture->TearDown();
  if (!p.furnitureNew.empty()) DataManager::DmItem().RequestActionUpdateNewFlag(p.furnitureNew);
  p.furnitureNew.clear();
  p.furnitureMap.clear();
  EffectManager::SetBillboardCamera(nullptr);
  p.touch.Unregister();
  // The locator and the effects stay loaded for the next visit.
  AssetManager::UnLoadByList(kOwner, stageNameL, true);
  for (Shared<EffectData>* effect : {&p.tvEff, &p.bgmEff}) {
    if (*effect) EffectManager::DestroyEffect(*effect);
    *effect = nullptr;
  }
}

bool HomeRoom::OnDisableSceneWait() {
  Parts& p = *parts_;
  if (p.stage.stageCtrl && !p.stage.DispRoom()) return false;
  p.stage.Release();
  p.field->SetActive(false);
  return true;
}

void HomeRoom::BringForward() {
  parts_->camera->depth =
      (SceneManager::CameraDepth(CanvasType::BACK) + SceneManager::CameraDepth(CanvasType::FRONT)) / 2.0F;
}

void HomeRoom::OnClickFunitureStart() { parts_->furniture->OnClickFunitureStart(); }
bool HomeRoom::IsFurnitureActive() const { return parts_->furniture->isActive(); }
bool HomeRoom::IsFurnitureBadge() const { return parts_->furniture->isBadge(); }
int HomeRoom::GetCharaStat(int charaId) { return parts_->characters->GetCharaStat(charaId); }
void HomeRoom::SetOpe() { parts_->characters->SetOpe(); }
void HomeRoom::CancelContact() { parts_->characters->CancelContact(); }
