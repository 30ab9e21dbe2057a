/*
 * Runs both production slots along one path: a shared search of the production's node tree finds
 * the camera nodes and markers and starts the clip, and the slot then hands the rig to the battle
 * camera until it is stopped. The battle's opening instantiates the productions, and where an
 * entry plays it also pairs fighters with marker numbers. From then on each frame copies marker
 * transforms onto the paired models. The dojo hosts must be created before that opening, which
 * animates the ones it finds. Disabling stops the slots before it destroys what they use.
 */
#include "battle/view/production/cut_in_productions.h"

#include <algorithm>
#include <charconv>

#include "assets/asset_manager.h"
#include "battle/flow/setup_rules.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "core/animation/ex_animator.h"
#include "engine/animation/clip_state.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "render/chara/chara_model_handle.h"
#include "render/layers/game_layers.h"

namespace battle {

namespace {

// The state that a production's clip plays in: the animator's own clip, else its first state.
Ref<anim::ClipState> ClipOf(ExAnimator& anim) {
  // Initialises the animator on demand, so that starting a clip and reading its time can both come
  // through here without preparing it.
  if (!anim.IsInitialized()) anim.ExInit();
  if (!anim.defaultState.empty()) return anim.FindState(anim.defaultState);
  const std::vector<Ref<anim::ClipState>> states = anim.States();
  return states.empty() ? nullptr : states.front();
}

// The entry production, and the markers from which the party and the opponents stand in it.
constexpr int kEntryAuth = 0;
// Member k of a side enters at first + k: the third party member takes marker 3 and the third
// opponent marker 8. Five party members fit before the numbers would meet the opponents'.
constexpr int kEntryPartyMarker = 1;
constexpr int kEntryVersusMarker = 6;

}  // namespace

// "CHARA_12_a" leaves "12_a" after the prefix and "12" before the next underscore, so it gives 12.
// "CHARA_7" has no second underscore and gives 7.
std::optional<int> MarkerNumberOf(std::string_view name) {
  if (!name.starts_with(kAuthChara)) return std::nullopt;
  const std::string_view rest = name.substr(kAuthChara.size());
  const std::string_view part = rest.substr(0, rest.find('_'));
  int number = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
  // The parse must consume the whole part: "7b" stops before the "b" and is rejected, not read as
  // 7.
  if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
  return number;
}

// The step matters as much as the number, because a fourth opponent also stands at marker 9 during
// the entry and must stay on it.
bool MarkerRunsForward(int marker, STEP step) {
  constexpr int kFirstRunner = 9;
  return marker >= kFirstRunner && (step == STEP::GameClear || step == STEP::GameLose || step == STEP::Retire);
}

CutInProductions::CutInProductions(BattleSceneState& state, BattleCamera& camera, FieldUpkeep& upkeep)
    : state_(state), camera_(camera), upkeep_(upkeep) {}

// Inactive nodes are skipped, and of several nodes with the same role or number the last one
// visited wins. Rig nodes that are not found stay empty, since the rig is reset first.
Ref<ExAnimator> CutInProductions::Start(Node& obj, ProductionCamera& rig, std::map<int, Ref<Node>>* markers) {
  rig = {};
  for (const Ref<Node>& node : obj.Subtree(Search::kActive)) {
    const std::string_view name = node->Name();
    if (name.starts_with(kAuthCamPos)) {
      rig.camera = node;
    } else if (name.starts_with(kAuthCamItr)) {
      rig.aim = node;
    } else if (name.starts_with(kAuthCamFov)) {
      rig.focal = node;
    } else if (name.starts_with(kAuthCamRol)) {
      rig.twist = node;
    } else if (markers) {
      if (const std::optional<int> number = MarkerNumberOf(name)) (*markers)[*number] = node;
    }
  }
  const Ref<ExAnimator> anim = obj.GetInChildren<ExAnimator>(Search::kActive);
  if (!anim) return nullptr;
  if (const Ref<anim::ClipState> clip = ClipOf(*anim)) anim->ExPlayAnimation(clip->Name());
  return anim;
}

// An index outside the list, or an empty entry, leaves the slot as it was. The markers are cleared
// first because the search only adds or overwrites, so the previous production's numbers would
// otherwise remain.
void CutInProductions::PlayPvpAuth(int typ) {
  if (typ < 0 || typ >= static_cast<int>(pvpAuthObj.size()) || !pvpAuthObj.at(static_cast<std::size_t>(typ))) return;
  Node& obj = *pvpAuthObj.at(static_cast<std::size_t>(typ));
  pvpAuthPos.clear();
  ProductionCamera rig;
  pvpAuthAnim = Start(obj, rig, &pvpAuthPos);
  camera_.pvpAuthCamera = rig;
}

bool CutInProductions::IsPlayingPvpAuth() const { return pvpAuthAnim && pvpAuthAnim->ExIsPlaying(); }

float CutInProductions::GetPvpAuthTime() const {
  if (!pvpAuthAnim) return 0;
  const Ref<anim::ClipState> clip = ClipOf(*pvpAuthAnim);
  return clip ? clip->Time() : 0;
}

void CutInProductions::StopPvpAuth() {
  if (pvpAuthAnim) pvpAuthAnim->ExStop(true);
  pvpAuthAnim = nullptr;
  camera_.pvpAuthCamera.reset();
  pvpAuthPos.clear();
  // A PvP result hangs these effects on the characters' wrists; here they return to the common
  // effect node.
  for (const Shared<EffectData>& eff : upkeep_.effectPvp) {
    if (eff && eff->effectObject && upkeep_.effect) eff->effectObject->SetParent(upkeep_.effect, Keep::kLocal);
  }
  for (const auto& [marker, model] : pvpAuthQpy) {
    if (model) model->SetModelActive(false);
  }
}

// Passing no marker map means that this slot collects no character markers and places no models.
void CutInProductions::PlayEmyAuth(const Ref<Node>& obj) {
  if (!obj) return;
  ProductionCamera rig;
  emyAuthAnim = Start(*obj, rig, nullptr);
  camera_.emyAuthCamera = rig;
}

bool CutInProductions::IsPlayingEmyAuth() const { return emyAuthAnim && emyAuthAnim->ExIsPlaying(); }

void CutInProductions::StopEmyAuth() {
  if (emyAuthAnim) emyAuthAnim->ExStop(true);
  emyAuthAnim = nullptr;
  camera_.emyAuthCamera.reset();
}

void CutInProductions::PlacePvpAuthChara() {
  const STEP step = state_.machine.step;
  for (const auto& [marker, node] : pvpAuthPos) {
    if (!node) continue;
    const auto chr = pvpAuthChr.find(marker);
    // A battle model takes precedence over an extra model with the same number, and an empty entry
    // falls through to the extra one.
    const bool own = chr != pvpAuthChr.end() && chr->second;
    Ref<CharaModelHandle> model = own ? chr->second : nullptr;
    if (!model) {
      const auto extra = pvpAuthQpy.find(marker);
      if (extra != pvpAuthQpy.end()) model = extra->second;
    }
    if (!model) continue;
    Node& placed = model->GetNode();
    placed.SetPosition(node->Position());
    placed.SetRotation(node->Rotation());
    placed.SetLocalScale(node->LocalScale());
    // The position was just reset to the marker, so the advance doesn't build up over frames: two
    // seconds into the clip the model stands two units ahead of its marker. Extra models never
    // advance.
    if (own && MarkerRunsForward(marker, step))
      placed.SetPosition(placed.Position() + placed.Rotation() * Vec3(0, 0, GetPvpAuthTime()));
  }
}

// Appends to the list, so the names' indices match only if it was empty, as disabling leaves it.
void CutInProductions::CreatePvpAuthObj(const std::vector<std::string>& names, const Ref<Node>& parent) {
  for (const std::string& name : names) {
    pvpAuthObj.push_back(AssetManager::InstantiateAssetData(name, parent));
    AssetManager::AddLoadList(name, AssetManager::OWNER::Battle);
  }
}

void CutInProductions::CreateHosts() {
  if (!field_ || !*field_ || !state_.battle || !state_.b().trainingBattle) return;
  // The dojo's hosts wait hidden for the training's productions, in which the party stands from marker 1.
  for (const DojoHost& host : kDojoHosts) {
    CharaModelHandle& model = Node::Create(std::string(host.objectName), *field_).Add<CharaModelHandle>();
    model.Initialize(host.charaId, true);
    model.SetLayer(GameLayer::kFieldPlayer);
    model.SetModelActive(false);
    model.SetAlpha(1);
    model.shadowSize = 1;
    pvpAuthQpy[host.key] = model;
  }
}

// Null entries and an empty map count as loaded, so a battle without hosts isn't held up.
bool CutInProductions::HostsLoaded() const {
  return std::ranges::all_of(pvpAuthQpy,
                             [](const auto& host) { return !host.second || host.second->IsFinishInitialize(); });
}

void CutInProductions::OnStartSceneFade() {
  if (!names_ || !field_ || !*field_ || !state_.battle) return;
  // Made before the check for an entry, since the results play from the same list even when no
  // entry does.
  CreatePvpAuthObj(*names_, *field_);
  const Battle& b = state_.b();
  // A resumed battle, and a tactics duel whose parties walk in, open without the entry production.
  const bool entry = b.trainingBattle || ((b.pvpBattle || b.friendsBattle) && b.pvpTraining == 0);
  if (!entry || state_.machine.step == STEP::ReStart) return;
  PlayPvpAuth(kEntryAuth);
  const auto enter = [this](const std::vector<Friends*>& side, int first) {
    for (std::size_t k = 0; k < side.size(); ++k) {
      if (const FighterView* view = state_.fighters.Find(*side[k]); view && view->model)
        pvpAuthChr[first + static_cast<int>(k)] = view->model;
    }
  };
  enter(b.player, kEntryPartyMarker);
  if (!b.trainingBattle) {
    enter(b.versus, kEntryVersusMarker);
    return;
  }
  // The hosts fly in over the dojo while the production opens.
  for (const auto& [k, model] : pvpAuthQpy) {
    model->SetModelActive(true);
    model->PlayAnimation(CharaMotionDefine::ActKey::BIRD_IN, true, 1);
  }
  if (camera_.camera) {
    constexpr LayerMask kEnemyLayers = MaskOfLayer(GameLayer::kFieldEnemy) | MaskOfLayer(GameLayer::kFieldEnemyShadow);
    camera_.camera->SetCullingMask(camera_.camera->CullingMask() & ~kEnemyLayers);
  }
}

// Tests that the slot is held, not that the clip is still playing, so models stay on their markers
// after the clip ends until the slot is stopped.
bool CutInProductions::Update() {
  if (pvpAuthAnim) PlacePvpAuthChara();
  return true;
}

// The extra models are destroyed with their nodes, while the battle's own models are only dropped
// from the map.
void CutInProductions::OnDisableScene() {
  StopPvpAuth();
  StopEmyAuth();
  for (const Ref<Node>& obj : pvpAuthObj) {
    if (obj) obj->Destroy();
  }
  pvpAuthObj.clear();
  for (const auto& [marker, model] : pvpAuthQpy) {
    if (model) model->GetNode().Destroy();
  }
  pvpAuthQpy.clear();
  pvpAuthChr.clear();
}

}  // namespace battle
