/*
 * Brings a battle scene from its first creation to the moment the player takes control, and takes
 * it down again. OnCreateSceneWait builds the field once and is polled; OnEnableScene builds the
 * battle and starts a wait in which Arrived measures walk-ins and builds the stage bit by bit.
 * OnStartSceneFade then either restores a stored battle or stages a new one, and the fade's frames
 * advance the walk-in until OnStartControl. What is measured during the wait, above all entNum,
 * entEn and entLp, decides where ShowModels puts the fighters. The field outlives a disabled
 * scene, while models and stage do not.
 */
#include "battle/flow/entry/battle_entry.h"

#include <algorithm>

#include "assets/asset_manager.h"
#include "battle/flow/battle_setup.h"
#include "battle/flow/setup_rules.h"
#include "battle/rules/snapshot/restart_args.h"
#include "battle/rules/state/status.h"
#include "battle/rules/state/training.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/field/fighter_models.h"
#include "battle/view/production/cut_in_productions.h"
#include "battle/view/voice/battle_voice.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/diagnostics.h"
#include "engine/base/random.h"
#include "engine/base/together.h"
#include "engine/base/waits.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/node.h"
#include "engine/templates/resources.h"
#include "engine/ui/view.h"
#include "render/camera/field_camera_scaler.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"
#include "render/stage/stage_preset_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace battle {
namespace {

// Loads and unloads of the stage name the same owner, so they must keep matching.
constexpr auto kOwner = AssetManager::OWNER::Battle;
// The sheet of the sounds that the battle's effects name, which lives with the scene.
constexpr std::string_view kEffectSounds = "se_cb";
using ActKey = CharaMotionDefine::ActKey;
// The field, whose camera the battle's camera director takes over.
struct FieldView : View<FieldView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/FieldSceneBattle", ""}};
  using View::View;

  Ref<gfx::Camera> camera = Bind<gfx::Camera>("Camera");
};

// Walks the fighters' late frame step of the field, once the models have posed.
class FieldLateUpdate final : public Component {
 public:
  Ref<FieldUpkeep> upkeep;
  void LateUpdate() override {
    if (upkeep) upkeep->LateUpdate();
  }
};

bool IsVersusLike(const Battle& b) { return b.pvpBattle || b.friendsBattle || b.trainingBattle; }

// How far behind its place a member of the party stands that a stored battle resumes: down, or waiting at the back;
// none for a member that stood in line.
std::optional<float> RestoredOffZ(int inBack) {
  // For example, -11 is down, -5 and 1 wait at the back, while -1 and 0 stood in line and give no
  // offset.
  if (inBack < -10) return CameraConst::pvpDeathPos;
  if (inBack < -1 || inBack > 0) return CameraConst::playerWaitPos;
  return std::nullopt;
}

// The stored standing of each member of a side, the opponent's stepping back the other way.
void RestoreStanding(FighterViews& fighters, const std::vector<Friends*>& side,
                     const std::vector<SceneBattleRestartArgs::Chara>& stored, bool party) {
  // Stored and present members are matched by idx, not by position, and a stored member without a
  // match is passed over. nowBack is taken over in each match, offZ only for those out of line.
  for (const SceneBattleRestartArgs::Chara& saved : stored) {
    for (Friends* member : side) {
      if (member->idx != saved.idx) continue;
      fighters.Of(*member).nowBack = saved.inBack;
      if (const std::optional<float> back = RestoredOffZ(saved.inBack)) member->offZ = party ? *back : -*back;
    }
  }
}

// The quest hub's map box, which stays on the back canvas behind the party selection that leads here.
Ref<Node> MapBoxOf(Node& backCanvas) {
  const auto children = backCanvas.RawChildren();
  const auto box = std::ranges::find_if(children, [](const Node* child) { return child->Name() == "MAP_BOX"; });
  return box != children.end() ? Ref<Node>(**box) : nullptr;
}

}  // namespace

BattleEntry::BattleEntry(BattleSceneState& state, BattleSetup& setup, FighterModels& models, BattleCamera& camera,
                         FieldUpkeep& upkeep)
    : state_(state), setup_(setup), models_(models), camera_(camera), upkeep_(upkeep) {}

BattleEntry::~BattleEntry() {
  if (field) field->Destroy();
  // Unloaded only if the load ran to its end, as LoadEffectSounds records.
  if (holdsEffectSounds_) SoundManager::UnloadCueSheet(std::string(kEffectSounds));
}

// Polled until it returns true. The first call does the building, later ones only ask whether the
// scene's effects have loaded.
bool BattleEntry::OnCreateSceneWait() {
  if (!created_) {
    // Set before the work, so a second call does not build another field.
    created_ = true;
    const std::vector<std::string> missing = setup_.CreateScene();
    if (!missing.empty()) {
      std::string text = "the battle's templates are missing:";
      for (const std::string& path : missing) text += " " + path;
      // Missing templates end the creation with all their paths in one message, before the field
      // is instantiated.
      throw Error(text);
    }
    field = Resources::Instantiate(FieldView::kPlaces[0].templatePath);
    SceneManager::Add3DObjectByBaseField(*field);
    // Stays hidden until OnEnableScene, which needs it shown to load the models.
    field->SetActive(false);
    field->Add<FieldLateUpdate>().upkeep = upkeep_;
    upkeep_.effect = Node::Create("Effect", field);
    models_.SetField(field);
    const Ref<gfx::Camera> main = FieldView(*field).camera;
    main->GetNode().GetOrAdd<FieldCameraScaler>();
    camera_.Setup(main);
    // Parameters and effect sounds load side by side.
    PrepareCreation(Together(setup_.LoadParameters(), LoadEffectSounds()));
  }
  return setup_.SceneEffectsLoaded();
}

// The order matters: the arguments are chosen before the battle is built from them, and the
// parties' models need the built battle. The wait for arrival starts last, when everything it
// polls has been requested.
void BattleEntry::OnEnableScene() {
  Battle& b = state_.b();
  setup_.ChooseArgs(args_);
  setup_.Build(b);
  models_.CreateParties();
  // A PvP battle has no enemy wave; its opponents are the versus party.
  if (!b.pvpBattle) models_.CreateWave();
  if (state_.productions) state_.productions->CreateHosts();
  camera_.Setup(camera_.camera);
  // The back canvas and its map box can only be fetched once the canvases exist.
  if (CanvasManager::IsInitialized()) {
    camera_.TakeBackCanvas(SceneManager::Instance()->GetCanvasCamera(SceneManager::CanvasType::BACK));
    camera_.mapBoxObject = MapBoxOf(SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::BACK));
  }
  // The models load only while the field is shown; its camera waits for the fade.
  field->SetActive(true);
  if (camera_.camera) camera_.camera->SetEnabled(false);
  // These belong to one visit. The scene can be enabled again on the same field, so the last
  // visit's values must go.
  resumed_ = false;
  stageFallback_ = false;
  stage = nullptr;
  Prepare(Arrive());
}

Routine BattleEntry::LoadEffectSounds() {
  co_await SoundManager::LoadCueSheetWithDownload(std::string(kEffectSounds));
  // Only a load that has ended holds the sheet; one given up with the scene leaves another holder's count alone.
  holdsEffectSounds_ = true;
}

Routine BattleEntry::Arrive() { co_await Together(AwaitArrival(), setup_.LoadTrainingVoice()); }

Routine BattleEntry::AwaitArrival() {
  co_await Until([this] { return Arrived(); });
}

// Does work as well as asking: each poll moves the measuring and the stage forward. The calls
// stand to the left of `&& ready`, because on the right a false would skip them and everything
// would load one after the other.
bool BattleEntry::Arrived() {
  Battle& b = state_.b();
  bool ready = std::ranges::all_of(setup_.pvpAuthName, AssetManager::IsLoadFinishAssetData);
  for (Friends* member : b.player) ready = MeasureEntry(*member, true) && ready;
  for (const Enemy* enemy : b.emyWave) {
    const FighterView* view = state_.fighters.Find(*enemy);
    // An enemy without a model does not hold up the arrival, whereas a party member without one
    // does, through MeasureEntry.
    if (view && view->model && !view->model->IsFinishInitialize()) ready = false;
  }
  for (Friends* member : b.versus) ready = MeasureEntry(*member, false) && ready;
  if (state_.productions) ready = state_.productions->HostsLoaded() && ready;
  ready = setup_.Loaded() && ready;
  ready = BuildStage() && ready;
  return ready;
}

// Measures over several polls how far the entry animations carry the belly from the model's
// origin. With entNum -3, the first poll makes it 3 and freezes ENTRY_EN, the second reads entEn
// and freezes ENTRY_LP, the third reads entLp. Each return of false gives the model a frame to
// take the pose before it is read.
bool BattleEntry::MeasureEntry(Friends& member, bool party) {
  FighterView& view = state_.fighters.Of(member);
  bool ready = TakeIcon(view);
  if (!view.model || !view.model->IsFinishInitialize()) return false;
  // The opponent measures its walk-in only in a tactics duel, towards -z.
  if (!party && state_.b().pvpTraining == 0) return ready;
  CharaModelHandle& model = *view.model;
  const float sign = party ? 1.0F : -1.0F;
  const auto belly = [&model, sign] {
    const float z = model.GetHaraPos().z - model.GetNode().Position().z;
    // The limit keeps the result away from zero and on its own side: for the party -0.05 becomes
    // -0.1 and -0.8 stays. The sign also marks a value as measured, since the checks below look
    // for the opposite one.
    return sign > 0 ? std::min(z, -0.1F) : std::max(z, 0.1F);
  };
  const auto freeze = [&model](ActKey key) {
    model.GetNode().SetLocalPosition(Vec3(0));
    model.PlayAnimationByAuth(EnumName(key), 0, 0, false);
  };
  if (view.entNum < 0) {
    view.entNum = -view.entNum;
    freeze(ActKey::ENTRY_EN);
    return false;
  }
  if (view.entEn * sign > 0) {
    view.entEn = belly();
    freeze(ActKey::ENTRY_LP);
    return false;
  }
  if (view.entLp * sign > 0) view.entLp = belly();
  return ready;
}

// True also means that there is no icon to fetch, so a member without an icon name does not block
// the arrival.
bool BattleEntry::TakeIcon(FighterView& view) const {
  if (view.icon || view.iconName.empty()) return true;
  if (!AssetManager::IsLoadFinishAssetData(view.iconName)) return false;
  view.icon = AssetManager::GetAssetData<gfx::Texture>(view.iconName);
  return true;
}

// Polled by Arrived. True means that the wait for the stage is over, not that there is one; later
// code therefore checks `stage` before using it.
bool BattleEntry::BuildStage() {
  if (stage) return true;
  if (setup_.stageName.empty() || !AssetManager::IsLoadFinishAssetData(setup_.stageName)) return false;
  const Ref<Node> built = AssetManager::InstantiateAssetData(setup_.stageName, field);
  const Ref<StagePresetCtrl> preset = built ? built->Get<StagePresetCtrl>() : nullptr;
  if (!preset) {
    // A stage that cannot be had would leave the battle without one: it plays on the grassland instead.
    if (built) built->Destroy();
    const std::string fallback = std::string(kStagePackPrefix) + kFallbackStage;
    // The replacement is tried once. If it fails too, or was the stage asked for, the problem is
    // reported and the battle goes on without a stage.
    if (stageFallback_ || setup_.stageName == fallback) {
      Report(Problem::Kind::kMissingAsset, setup_.stageName);
      return true;
    }
    Report(Problem::Kind::kMissingAsset, setup_.stageName + " (the battle plays on " + kFallbackStage + ")");
    AssetManager::UnloadAssetData(setup_.stageName, kOwner);
    setup_.stageName = fallback;
    AssetManager::LoadAssetData(setup_.stageName, kOwner);
    stageFallback_ = true;
    // The next polls wait for the replacement and build it in the same way.
    return false;
  }
  stage = preset;
  stage->Setting(camera_.camera);
  // The whole tree moves to the stage's layer, not just its root, and stays hidden until the fade
  // begins.
  built->SetLayerRecursively(GameLayer::kFieldStage);
  built->SetActive(false);
  // The stage's light would otherwise leave the field's effects out.
  if (stage->lightByStage) stage->lightByStage->AddLayers({"FieldEffect"});
  return true;
}

void BattleEntry::OnStartSceneFade() {
  Battle& b = state_.b();
  const SceneBattleRestartArgs& snapshot = setup_.battleRestartArgs;
  // A restart alone is not enough: the snapshot must have reached a wave or carry an end status,
  // otherwise the battle begins anew.
  resumed_ =
      setup_.restart && (snapshot.wave > 0 || snapshot.battleEndStatus != DataManagerQuest::BattleEndStatus::INVALID);
  if (!resumed_) b.addActionMax = b.addActionVersusMax = actionMax;
  // In a resumed battle a higher limit stays and a lower one is raised to actionMax.
  b.addActionMax = std::max(b.addActionMax, actionMax);
  b.addActionVersusMax = std::max(b.addActionVersusMax, actionMax);

  // Removing the background also ends a change of it that may still be loading, which would show it again.
  CanvasManager::SetBgTexture(std::nullopt);
  CanvasManager::HdlCmnMenu().SetupMenu(false);
  if (camera_.camera) camera_.camera->SetEnabled(true);
  if (stage) stage->GetNode().SetActive(true);
  if (camera_.camera) EffectManager::SetBillboardCamera(camera_.camera);
  // The opponents' lights of a PvP battle and of a wild release's party battle wait hidden for their production.
  if (b.pvpBattle || b.friendWild) {
    // Each light is started and then hidden at once, and effectPvp keeps it for later. One that
    // cannot be made is left out.
    for (const std::string& name : pvpEffName) {
      Shared<EffectData> eff = EffectManager::InstantiateEffect(name, upkeep_.effect, GameLayer::kFieldEffect, 1);
      if (!eff) continue;
      eff->PlayEffect();
      eff->SetActive(false);
      upkeep_.effectPvp.push_back(std::move(eff));
    }
  }

  // The resume restores the snapshot first; one that does not fit this battle starts it from the first wave.
  if (resumed_ && !RestoreBattle()) resumed_ = false;

  // Read after the restore, and a resume goes before both other cameras, so a stored battle does
  // not open on its boss.
  const bool star = b.rare >= 0 || b.boss >= 0;
  camera_.StartCamera(resumed_ ? CameraType::ReStart : star ? CameraType::Boss : CameraType::GameStart);
  // An opening on a rare enemy or a boss keeps the party out of the picture. Its walk-in effects
  // are dropped too, before ShowModels would play them.
  if (camera_.cameraType == CameraType::Boss && !b.pvpBattle && !b.trainingBattle) {
    if (camera_.camera)
      camera_.camera->SetCullingMask(camera_.camera->CullingMask() & ~(MaskOfLayer(GameLayer::kFieldPlayer) |
                                                                       MaskOfLayer(GameLayer::kFieldPlayerShadow)));
    for (const std::vector<Friends*>* side : {&b.player, &b.versus})
      for (const Friends* member : *side) state_.fighters.Of(*member).entEff.clear();
  }
  ShowModels();
  if (!resumed_) StageNewBattle();
}

// Puts the stored battle back, rules first and then the view. If the rules refuse the snapshot, it
// returns before touching the machine or the models, and the caller starts a new battle.
bool BattleEntry::RestoreBattle() {
  Battle& b = state_.b();
  const SceneBattleRestartArgs& snapshot = setup_.battleRestartArgs;
  if (!RestoreRestart(b, snapshot)) return false;
  state_.machine.Enter(STEP::ReStart);
  RestoreStanding(state_.fighters, b.player, snapshot.player, true);
  if (b.pvpBattle || b.friendsBattle) RestoreStanding(state_.fighters, b.versus, snapshot.enemy, false);
  // A later wave needs its own models. The first wave's already stand, so there only the beaten
  // enemies are marked and hidden.
  if (b.currentWave > 1) {
    models_.SetupWave(b.currentWave);
  } else {
    for (Enemy* enemy : b.emyWave) {
      // An enemy counts as out at its escapeHp, not just at zero.
      if (enemy->nowHp > enemy->escapeHp) continue;
      enemy->death = true;
      if (const FighterView* view = state_.fighters.Find(*enemy); view && view->model)
        view->model->SetModelActive(false);
    }
  }
  if (b.trainingBattle && b.boss >= 0 && b.boss < static_cast<int>(b.emyWave.size())) {
    // Repeats the boss's stored revivals, then moves the next mission's goal past them: with a
    // goal of 5, a step of 5 and 12 revivals it ends at 10, because 15 would exceed 12.
    for (int i = 0; i < b.trainingRevive; ++i) ReviveTrainingBoss(b, *b.emyWave[b.boss]);
    while (b.trainingMission + b.trainingMissionNum <= b.trainingRevive) b.trainingMission += b.trainingMissionNum;
  }
  b.lastTarget = b.playerTarget;
  ResetStatus(b);
  return true;
}

// Gives each fighter its first pose and place. Resumed fighters stand or lie at their stored
// place, those with an entry production wait in its pose, and the rest start their walk-in from a
// distance.
void BattleEntry::ShowModels() {
  Battle& b = state_.b();
  const bool ended = setup_.battleRestartArgs.battleEndStatus != DataManagerQuest::BattleEndStatus::INVALID;
  const bool versusLike = IsVersusLike(b);
  // True for friends' and training battles and for PvP outside a duel. Quests and duels walk in
  // instead.
  const bool opening = b.pvpBattle ? b.pvpTraining == 0 : versusLike;
  const auto show = [](CharaModelHandle& model) {
    model.SetModelActive(true);
    model.FadeIn(0);
  };
  // Adds the offset to the member's own position, so it may run only once per member and visit.
  const auto placeBack = [](Friends& member, FighterView& view) {
    member.pos.z += member.offZ;
    view.hpPos = member.pos;
    view.obj->SetLocalPosition(member.pos);
  };
  const auto walkIn = [this](Friends& member, FighterView& view) {
    view.model->PlayAnimation(ActKey::ENTRY_LP, false, 1);
    // The start lies one entry and entNum - 1 loops away: with entEn -1, entLp -0.5 and entNum 3
    // the member starts at -2. The opponent's measures are positive, so it comes from the other
    // side.
    const float depth = view.entEn + (view.entLp * static_cast<float>(view.entNum - 1));
    view.obj->SetLocalPosition({member.pos.x, member.pos.y, member.pos.z + depth});
    if (!view.entEff.empty()) {
      // Plays at the member's final place, not where the walk begins. Clearing the name keeps it
      // from playing twice.
      if (const Shared<EffectData> eff = upkeep_.PlayTracked(view.entEff, member.pos, GameLayer::kFieldEffect))
        FieldUpkeep::SetCamouflageEffect(eff);
      view.entEff.clear();
    }
  };
  for (Friends* member : b.player) {
    FighterView& view = state_.fighters.Of(*member);
    if (!view.model) continue;
    show(*view.model);
    if (resumed_) {
      const bool stands = member->nowHp > member->escapeHp;
      view.model->PlayAnimation(stands ? ActKey::IDLING : versusLike ? ActKey::PVP_DEATH_LP : ActKey::DEATH_LP);
      placeBack(*member, view);
      // No walk-in is left, so PartyEntered does not wait for one.
      view.entNum = 0;
      // The party of a battle still under way starts invisible; after a stored end it shows at
      // once.
      if (!ended) view.model->SetAlpha(0);
    } else if (opening) {
      view.model->PlayAnimation(ActKey::PVP_ENTRY, true, 1);
      view.obj->SetLocalPosition(member->pos);
    } else {
      walkIn(*member, view);
    }
    if (!resumed_) member->nowHp = member->maxHp;
  }
  for (const Enemy* enemy : b.emyWave) {
    const FighterView* view = state_.fighters.Find(*enemy);
    // Enemies that RestoreBattle hid are left out, so the beaten ones do not return.
    if (view && view->model && view->model->IsFinishInitialize() && view->model->IsModelActive())
      view->model->FadeIn(0);
  }
  for (Friends* member : b.versus) {
    FighterView& view = state_.fighters.Of(*member);
    if (!view.model) continue;
    show(*view.model);
    if (resumed_) {
      const bool stands = member->nowHp > member->escapeHp;
      view.model->PlayAnimation(stands ? ActKey::IDLING : ActKey::PVP_DEATH_LP);
      placeBack(*member, view);
    } else if (b.pvpTraining != 0) {
      walkIn(*member, view);
    } else {
      placeBack(*member, view);
    }
    if (!resumed_) member->nowHp = member->maxHp;
  }
}

// Opens a new battle either with a random member's starting line or with the entrance of the rare
// enemy or boss, a rare enemy first.
void BattleEntry::StageNewBattle() {
  Battle& b = state_.b();
  const int star = b.rare >= 0 ? b.rare : b.boss;
  if (star < 0) {
    // Without a party there is nobody to draw, and the random pick below needs at least one.
    if (b.player.empty()) return;
    const Friends* speaker =
        b.player[static_cast<std::size_t>(GameRandom().Range(0, static_cast<int>(b.player.size())))];
    // The scene's voices let a partner answer; an entry without them speaks the line alone.
    if (state_.voice) {
      state_.voice->PlayVoice(*speaker, CharaVoiceCombi::SitType::BATTLE_START, VOICE_TYPE::BST01);
    } else if (const FighterView* view = state_.fighters.Find(*speaker);
               view && view->model && !view->model->loadVoiceCueSheetName.empty()) {
      SoundManager::PlayVoice(view->model->loadVoiceCueSheetName, VOICE_TYPE::BST01);
    }
    return;
  }
  const Enemy& enemy = *b.emyWave[static_cast<std::size_t>(star)];
  const FighterView* view = state_.fighters.Find(enemy);
  if (!view || !view->model) return;
  view->model->PlayAnimation(ActKey::ENTRY, false, 1);
  if (enemy.huge < 1) upkeep_.PlayAppearance(FieldUpkeep::kBossAppear, *view->model);
}

// Advances the walk-in for quests and duels only; the other battles' members are moved by their
// production. GameStart continues the same calls.
void BattleEntry::StepEntry() {
  const Battle& b = state_.b();
  if (!b.pvpBattle && !b.friendsBattle && !b.trainingBattle) {
    models_.EntryFriends(b.player);
  } else if (b.pvpBattle && b.pvpTraining != 0) {
    models_.EntryFriends(b.player);
    models_.EntryFriends(b.versus);
  }
}

void BattleEntry::OnStartSceneFadeWait() { StepEntry(); }

void BattleEntry::OnStartControl() {
  const Battle& b = state_.b();
  platform::Screen::Current().neverSleep = b.autoOrder > 0 || b.noCaptain || b.pvpTraining != 0;
  // A resumed or training battle begins at normal speed; FinishStart gives the training its own
  // speed later.
  const bool still = state_.machine.step == STEP::ReStart || b.trainingBattle;
  TimeManager::SetTimeScale(static_cast<float>(still ? 1 : SpeedOf(b.timeScale, state_.superSpeed)));
  StepEntry();
}

// The models and the stage go before the setup releases what it holds. The field is only hidden,
// for the next visit, and destroyed with this object.
void BattleEntry::OnDisableScene() {
  models_.Clear();
  if (stage) stage->GetNode().Destroy();
  stage = nullptr;
  setup_.Release();
  if (field) field->SetActive(false);
}

}  // namespace battle
