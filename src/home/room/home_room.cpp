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
#include "home/room/room_locators.h"
#include "home/room/room_touch.h"
#include "render/camera/field_alpha.h"
#include "render/camera/field_camera_scaler.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"
#include "render/stage/named_nodes.h"

namespace {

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

// The pieces at their places, from the server's map, and the pieces whose new mark the player has seen.
class RoomFurniture final : public ScenePart {
 public:
  explicit RoomFurniture(HomeFurnitureCtrl& furniture) : furniture_(furniture) {}

  const std::vector<HomeFurnitureMapping>& Map() const { return furnitureMap; }

  void OnEnableScene() override {
    const DataManagerHome& home = DataManager::DmHome();
    const std::vector<int> owned = Select(home.GetUserHomeFurnitureList(), [](const auto& pack) { return pack->id; });
    const std::vector<int> known = KeysOf(home.GetHomeFurnitureStaticMap());
    furnitureMap = FurnitureEdits::Shown(home.GetUserHomeeFurnitureMappingList(), owned, known);
    furnitureNew.clear();
    furniture_->Setup(furnitureMap, furnitureNew);
  }
  // Also saves the furniture and its seen marks.
  void OnDisableScene() override {
    furniture_->TearDown();
    if (!furnitureNew.empty()) DataManager::DmItem().RequestActionUpdateNewFlag(furnitureNew);
    furnitureNew.clear();
    furnitureMap.clear();
  }

 private:
  Ref<HomeFurnitureCtrl> furniture_;
  // The working placement map, which the edit mode changes, and the pieces whose new mark was seen.
  std::vector<HomeFurnitureMapping> furnitureMap;
  std::vector<int> furnitureNew;
};

// Who is in the room, by the time of day.
class RoomCharacters final : public ScenePart {
 public:
  RoomCharacters(const HomeState& state, HomeCharaCtrl& characters, const RoomFurniture& furniture,
                 const HomeStage& stage, FieldAlpha& fieldAlpha)
      : state_(state), characters_(characters), furniture_(furniture), stage_(stage), fieldAlpha_(fieldAlpha) {}

  void OnEnableScene() override {
    characters_->Setup(furniture_.Map(), state_.viewChara, stage_.IsNight(), state_.stayFriends);
  }
  bool OnEnableSceneWait() override { return characters_->isSetup(); }
  bool Update() override {
    characters_->SetNight(stage_.IsNight());
    fieldAlpha_->SetEnabled(characters_->IsFading());
    return true;
  }
  void OnDisableScene() override { characters_->TearDown(); }

 private:
  const HomeState& state_;
  Ref<HomeCharaCtrl> characters_;
  const RoomFurniture& furniture_;
  const HomeStage& stage_;
  // Costs two passes over the screen, so it is on only while a character shows see-through.
  Ref<FieldAlpha> fieldAlpha_;
};

// The picture on the television and the notes at the boom box, which play again whenever they end.
class RoomEffects final : public ScenePart {
 public:
  RoomEffects(Node& field, HomeFurnitureCtrl& furniture) : field_(field), furniture_(furniture) {}
  RoomEffects(const RoomEffects&) = delete;
  ~RoomEffects() override { Drop(); }

  void SetLocator(Ref<Node> locator) { locator_ = std::move(locator); }

  void OnStartSceneFade() override {
    if (const Ref<Node> tv = furniture_->GetFurnitureModel(HomeFurnitureStatic::Category::ELECTRONICS)) {
      if (const Ref<Node> screen = NamedNodes(*tv, NamedNodes::Depth::kSubtree).Named("pos_ef_television_a"))
        tvEff = PlayAt(tvEffName, *screen);
    }
    if (const Ref<Node> boomBox = RoomLocators(*locator_).boomBox) bgmEff = PlayAt(bgmEffName, *boomBox);
  }
  bool Update() override {
    for (const Shared<EffectData>& effect : {tvEff, bgmEff}) {
      if (effect && effect->IsFinishByAnimation()) effect->PlayEffect();
    }
    return true;
  }
  void OnDisableScene() override { Drop(); }

 private:
  // Plays an effect at a marker of the room, on the marker's layer.
  Shared<EffectData> PlayAt(const std::string& name, const Node& marker) const {
    Shared<EffectData> effect = EffectManager::InstantiateEffect(name, field_, marker.Layer());
    if (!effect) return nullptr;
    PlaceAt(*effect->effectObject, marker);
    effect->PlayEffect();
    return effect;
  }
  void Drop() {
    for (Shared<EffectData>* effect : {&tvEff, &bgmEff}) {
      if (*effect) EffectManager::DestroyEffect(*effect);
      *effect = nullptr;
    }
  }

  Ref<Node> field_;
  Ref<HomeFurnitureCtrl> furniture_;
  Ref<Node> locator_;
  Shared<EffectData> tvEff;
  Shared<EffectData> bgmEff;
};

// The room's field, whose camera the stage and the view share.
struct FieldView : View<FieldView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneHome/FieldSceneHome", ""}};
  using View::View;
  Ref<gfx::Camera> camera = Bind<gfx::Camera>("Camera");
};

}  // namespace

struct HomeRoom::Parts {
  Parts(HomeState& shared, Node& base, Node& windows)
      : state(shared),
        basePanel(base),
        windowPanel(windows),
        field(Resources::Instantiate("SceneHome/FieldSceneHome")),
        camera(FieldView(*field).camera),
        scaler(camera->GetNode().GetOrAdd<FieldCameraScaler>()),
        furniture(Node::Create("furnitureCtrl", field).Add<HomeFurnitureCtrl>()),
        characters(Node::Create("CharaCtrl", field).Add<HomeCharaCtrl>()),
        stage(*field, *camera),
        view(shared, *camera, *scaler, *furniture, *characters),
        touch(shared, view, stage, *characters, *furniture),
        furnitureMap(*furniture),
        people(shared, *characters, furnitureMap, stage, camera->GetNode().Require<FieldAlpha>()),
        effects(*field, *furniture) {}

  ~Parts() {
    touch.Unregister();
    // The effects go before their assets are unloaded.
    effects.OnDisableScene();
    if (field) field->Destroy();
    AssetManager::UnloadAssetData(stageNameL, kOwner);
    EffectManager::UnloadEffect(tvEffName, kOwner);
    EffectManager::UnloadEffect(bgmEffName, kOwner);
  }

  HomeState& state;
  Ref<Node> basePanel;
  Ref<Node> windowPanel;
  Ref<Node> field;
  Ref<gfx::Camera> camera;
  Ref<FieldCameraScaler> scaler;
  Ref<HomeFurnitureCtrl> furniture;
  Ref<HomeCharaCtrl> characters;
  HomeStage stage;
  RoomCamera view;
  RoomTouch touch;
  RoomFurniture furnitureMap;
  RoomCharacters people;
  RoomEffects effects;
  Ref<Node> stageLocator;
};

// The field's own share of the visit: the locator and what stands on it once loaded, the field shown for the visit
// with the effects' camera, and hidden once the others have left.
class HomeRoom::FieldPart final : public ScenePart {
 public:
  explicit FieldPart(Parts& parts) : p_(parts) {}

  bool OnCreateSceneWait() override;
  void OnEnableScene() override {
    EffectManager::SetBillboardCamera(p_.camera);
    p_.camera->depth = kBehindBackground;
    p_.field->SetActive(true);
  }
  void OnDisableScene() override {
    EffectManager::SetBillboardCamera(nullptr);
    // The locator and the effects stay loaded for the next visit.
    AssetManager::UnLoadByList(kOwner, stageNameL, true);
  }
  bool OnDisableSceneWait() override {
    p_.field->SetActive(false);
    return true;
  }

 private:
  Parts& p_;
};

HomeRoom::HomeRoom(HomeState& state, Node& basePanel, Node& windowPanel)
    : parts_(std::make_unique<Parts>(state, basePanel, windowPanel)), field_(std::make_unique<FieldPart>(*parts_)) {
  SceneManager::Add3DObjectByBaseField(*parts_->field);
  parts_->field->SetActive(false);
  AssetManager::LoadAssetData(stageNameL, kOwner);
  EffectManager::ReqLoadEffect(tvEffName, kOwner);
  EffectManager::ReqLoadEffect(bgmEffName, kOwner);
}

HomeRoom::~HomeRoom() = default;

bool HomeRoom::FieldPart::OnCreateSceneWait() {
  Parts& p = p_;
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
  p.stageLocator->SetLayerRecursively(GameLayer::kFieldStage);
  p.stageLocator->SetActive(false);
  p.camera->SetCullingMask(Layers::MaskOf({"FieldStage"}));
  p.view.Read(*p.stageLocator);
  p.touch.SetLocator(p.stageLocator);
  p.effects.SetLocator(p.stageLocator);
  p.furniture->Init(*p.stageLocator, *p.basePanel, *p.windowPanel);
  p.characters->Init(*p.stageLocator, *p.camera, *p.furniture);
  return true;
}

ScenePart& HomeRoom::Field() const { return *field_; }

std::vector<ScenePart*> HomeRoom::Walk() const {
  Parts& p = *parts_;
  return {&p.touch, &p.view, &p.stage, &p.furnitureMap, &p.people, &p.effects};
}

void HomeRoom::BringForward() { parts_->camera->depth = SceneManager::FieldCameraDepth(); }

void HomeRoom::OnClickFunitureStart() { parts_->furniture->OnClickFunitureStart(); }
bool HomeRoom::IsFurnitureActive() const { return parts_->furniture->isActive(); }
bool HomeRoom::IsFurnitureBadge() const { return parts_->furniture->isBadge(); }
CharaStat HomeRoom::GetCharaStat(int charaId) { return parts_->characters->GetCharaStat(charaId); }
void HomeRoom::SetOpe() { parts_->characters->SetOpe(); }
void HomeRoom::CancelContact() { parts_->characters->CancelContact(); }
