/*
 * Keeps the shown stage in step with the hours, the energy and the placed items. EnterStage loads
 * the first stage without the wipe; from then on Update compares chkStage with the shared stage
 * name and starts LoadStage when they differ or a reload is wanted. LoadStage takes the old stage
 * down, requests the new one, waits for it and for the slot records, and has Build fill the shared
 * state with cameras and anchors. The stageLoading flag keeps a second load from starting over a
 * running one. Leaving releases the stage and its item's effects, while those requested by the
 * constructor stay until the destructor.
 */
#include "picnic/stage/picnic_stage.h"

#include <fmt/format.h>

#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"
#include "engine/base/random.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "picnic/scene/picnic_effect_names.h"
#include "picnic/scene/picnic_screens.h"
#include "picnic/stage/stage_choice.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "render/stage/named_nodes.h"
#include "render/stage/stage_preset_ctrl.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace picnic {

namespace {

constexpr auto kOwner = AssetManager::OWNER::PicnicStage;
constexpr int kStageWeightDivisor = 10;
constexpr int kWipeVariants = 6;
// The CharaReactionId that makes a stage item bring the snowball; an item with another id is asked
// for its fireworks instead.
constexpr int kSnowReaction = 404;
// Only plays of this category can offer a stage in chkStage.
constexpr int kStageItemCategory = 3;
constexpr const char* kWipeSound = "prd_se_picnic_screen_update";
constexpr const char* kCharaAnchor = "CharaPosition";
constexpr const char* kFireworksAnchor = "Effect_fireworks";
// The snow play's places, in the order of its roles.
constexpr std::array kSnowAnchors{"CharaPosition_c", "CharaPosition_d", "CharaPosition_a", "CharaPosition_b"};
// While a stage item's fireworks burn the music plays at half its volume.
constexpr float kFireworksVolume = 0.5F;

using Amime = CguiAECtrl::AmimeType;

std::string StagePath(const std::string& name) { return StagePresetCtrl::PackDataPath + name; }

// The first entry of the player's volume list is used for the music, and an empty list counts as
// full volume.
float PlayerMusicVolume() {
  const auto volumes = DataManager::DmUserInfo().optionData->VolumeList();
  return volumes.empty() ? 1.0F : volumes.front();
}

// The owned play whose item brings this stage.
const PlayPackData* StageItemOf(const PicnicState& state, const std::string& stageName) {
  // The first match wins. A regular stage normally matches nothing and gives null, which callers
  // must expect. The pointer is borrowed from the list, so it must not be kept beyond it.
  for (const Shared<const PlayPackData>& play : state.havePlayPackList) {
    if (play->item->StagePackName == stageName) return play.Get();
  }
  return nullptr;
}

}  // namespace

PicnicStage::PicnicStage(PicnicState& state, PicnicScreens& screens) : state_(state), screens_(screens) {
  for (const std::string& name : PreloadEffectNames()) {
    effLoadList.push_back(name);
    EffectManager::ReqLoadEffect(name, kOwner);
  }
}

// Uses the same names and owner as the constructor's requests, so each request is matched by one
// unload.
PicnicStage::~PicnicStage() {
  for (const std::string& name : effLoadList) EffectManager::UnloadEffect(name, kOwner);
}

bool PicnicStage::OnCreateSceneWait() {
  return std::ranges::all_of(effLoadList,
                             [](const std::string& name) { return EffectManager::IsLoadFinishEffect(name); });
}

// The shared state is emptied before EnterStage starts, so nothing can reach into the previous
// visit's stage. The effect names can be cleared without an unload here because OnDisableSceneWait
// released them on leaving.
void PicnicStage::OnEnableScene() {
  state_.camera = nullptr;
  state_.camPos.clear();
  state_.camNo = 0;
  state_.chrPos = nullptr;
  state_.stageCtrl = nullptr;
  state_.fwPos = nullptr;
  state_.snPos = nullptr;
  state_.snowPos.clear();
  state_.sheetPos.clear();
  state_.fwEffName.clear();
  state_.snowEffName.clear();
  reloadWanted_ = false;
  state_.requestGame = GameType::Invalid;
  state_.stageLoading = false;
  Prepare(EnterStage());
}

std::string PicnicStage::chkStage() const {
  const DataManagerPicnic& picnic = DataManager::DmPicnic();
  StageChoice choice;
  // Part hours are cut off: 7 hours 50 minutes after the start count as 7.
  choice.hours = (TimeManager::Now() - picnic.StartDateTime()).ticks / kTicksPerHour;
  choice.energy = state_.energy;
  if (state_.energy >= 1) {
    // The placed plays form the outer loop so that the candidates keep the slot order, on which
    // the pick in ChooseStage depends. A placed play that is not owned adds nothing.
    for (const DataManagerPicnic::PlayData& placed : picnic.PicnicDynamicData().PlayDataList) {
      for (const Shared<const PlayPackData>& play : state_.havePlayPackList) {
        if (play->PlayId() != placed.PlayId || play->Category() != kStageItemCategory) continue;
        if (!play->item->StagePackName.empty()) choice.candidates.push_back(play->item->StagePackName);
      }
    }
  }
  std::string name = ChooseStage(choice);
  // A stage item whose stage cannot be had shows the rotation's own stage in its place.
  if (!AssetManager::IsExsistAssetData(StagePath(name))) {
    LogLine(fmt::format("The picnic's stage {} cannot be had: the regular stage stands in", name));
    name = RegularStage(choice.hours);
  }
  return name;
}

Routine PicnicStage::EnterStage() {
  // chkStage reads the owned plays and LoadStage the slot records, so the entry waits until the
  // lists are there.
  co_await Until([this] { return state_.charaListBuilt; });
  state_.requestGame = GameType::Invalid;
  state_.stageName = chkStage();
  state_.stageCtrl = nullptr;
  state_.stageLoading = true;
  co_await NextFrame();
  co_await LoadStage(false, true);
  state_.stageLoading = false;
  // A reload asked for during the entry is dropped, as the stage and its play have just been set
  // up.
  reloadWanted_ = false;
}

// An open window, an edit, the tutorial or a pending scene change only puts a swap off: Update
// asks again in later frames, and reloadWanted_ stays set meanwhile.
bool PicnicStage::MayChangeStage() const {
  return state_.tutorial == Tutorial::kDone && state_.itemGet == ItemGet::kIdle && !state_.chgChr && !state_.chgPly &&
         screens_.ItemGetClosed() && screens_.StaminaChargeClosed() && screens_.BuyClosed() && screens_.PlayClosed() &&
         PicnicScreens::BasicClosed() && state_.requestNextScene == SceneName::None;
}

bool PicnicStage::Update() {
  if (state_.stageLoading) {
    state_.stageLoading = static_cast<bool>(stageLoad);
    return true;
  }
  if (!MayChangeStage()) return true;
  const std::string name = chkStage();
  const bool changed = name != state_.stageName;
  // A changed name is loaded even without energy, as when the energy runs out and the regular
  // stage returns. A mere reload needs energy; without it the request is dropped in the else
  // branch.
  if (changed || (reloadWanted_ && state_.energy > 0)) {
    state_.stageName = name;
    // First stepped in the next frame.
    stageLoad = StartRoutine(LoadStage(true, changed));
    state_.stageLoading = true;
  } else {
    reloadWanted_ = false;
  }
  return true;
}

// Runs in three ways: the entry loads without the wipe, a changed stage loads behind it, and a
// reload has the wipe but no load, keeping the stage and only choosing the play anew.
Routine PicnicStage::LoadStage(bool fade, bool load) {
  CguiAECtrl& wipe = screens_.wipe();
  Node& wipeParent = *wipe.GetNode().Parent();
  wipeParent.SetActive(fade);
  if (fade) {
    SoundManager::Play(kWipeSound);
    wipe.GetNode().Require<CguiReplaceAECtrl>().Replace(fmt::format("{:02}", GameRandom().Range(1, kWipeVariants + 1)));
    // Waiting for START to end keeps the teardown behind the wipe; LOOP is not awaited and runs on
    // during the loading.
    co_await wipe.Play(Amime::START);
    wipe.PlayAnimation(Amime::LOOP);
  }

  reloadWanted_ = false;
  EffectManager::SetBillboardCamera(nullptr);
  // While the shared camera is null NextView does nothing. A reload puts this kept one back at the
  // end, whereas a load gets its camera from Build.
  const Ref<FieldCameraScaler> kept = state_.camera;
  state_.camera = nullptr;
  if (load) {
    TearDown(true);
    co_await NextFrame();
  }

  const std::string path = StagePath(state_.stageName);
  if (load) {
    AssetManager::LoadAssetData(path, kOwner);
    // The old effects go first, since the request fills the same name lists that the unload
    // empties.
    UnloadStageItemEffects();
    RequestStageItemEffects();
  }
  // Must come before Build, which reads the game type to decide which anchors to collect.
  SetGameType();
  for (const Shared<CharaCtrl>& cc : state_.charaList) cc->pos = {};
  co_await NextFrame();

  if (load) {
    // An empty fireworks list passes at once, so a regular stage waits for its preset alone. The
    // snowball and its shadow are requested as a pair and awaited as one.
    co_await Until([this, path] {
      if (!AssetManager::IsLoadFinishAssetData(path)) return false;
      const auto loaded = [](const std::string& name) { return EffectManager::IsLoadFinishEffect(name); };
      if (!std::ranges::all_of(state_.fwEffName, loaded)) return false;
      return state_.snowEffName.empty() || (loaded(state_.snowEffName) && loaded(snowShadowPath));
    });
  }
  co_await Until([this] { return RecordsReady(); });
  co_await NextFrame();

  if (load) {
    Build();
  } else {
    state_.camera = kept;
  }
  if (state_.camera) EffectManager::SetBillboardCamera(state_.camera->fieldCamera());
  co_await NextFrame();

  // The entry's load left the wipe's parent inactive, so it ends here without playing END.
  if (!wipeParent.IsActive()) co_return;
  co_await wipe.Play(Amime::END);
  wipeParent.SetActive(false);
}

// An empty record counts as ready, so free slots do not hold up the stage. For others the three
// numbers must agree and the model be initialised: 0 in one and 7 in another keeps the routine
// waiting.
bool PicnicStage::RecordsReady() const {
  return std::ranges::all_of(state_.charaList, [](const Shared<CharaCtrl>& cc) {
    if (cc->bf <= 0 && cc->af <= 0 && !cc->chara) return true;
    return cc->bf == cc->af && cc->af == cc->hid && cc->hdl && cc->hdl->IsFinishInitialize();
  });
}

// The shared references into the stage are dropped along with its node. onTearDown is raised after
// that, so its handlers find the anchors already null.
void PicnicStage::TearDown(bool load) {
  if (!load) return;
  state_.fwPos = nullptr;
  state_.snPos = nullptr;
  state_.camPos.clear();
  state_.chrPos = nullptr;
  state_.sheetPos.clear();
  state_.snowPos.clear();
  state_.camNo = 0;
  if (stageNode_) stageNode_->Destroy();
  stageNode_ = nullptr;
  state_.stageCtrl = nullptr;
  onTearDown();
  PrjUtil::ReleaseMemory(PrjUtil::UnloadUnused / kStageWeightDivisor);
}

// Clearing the names makes a repeated call harmless. The shadow has no name in the state and goes
// by the snowball's.
void PicnicStage::UnloadStageItemEffects() {
  for (const std::string& name : state_.fwEffName) EffectManager::UnloadEffect(name, kOwner);
  state_.fwEffName.clear();
  if (!state_.snowEffName.empty()) {
    EffectManager::UnloadEffect(state_.snowEffName, kOwner);
    EffectManager::UnloadEffect(snowShadowPath, kOwner);
  }
  state_.snowEffName.clear();
}

void PicnicStage::RequestStageItemEffects() {
  const PlayPackData* item = StageItemOf(state_, state_.stageName);
  if (!item) return;
  // A prop that cannot be had is left out, and its play with it: the stage shows as a regular one.
  if (item->item->CharaReactionId == kSnowReaction) {
    // Both effects are needed; with either absent snowEffName stays empty.
    if (!EffectManager::IsExsistEffect(snowBallEffName) || !EffectManager::IsExsistEffect(snowShadowPath)) {
      LogLine(fmt::format("The snow stage {} lacks its snowball: no snow play", state_.stageName));
      return;
    }
    state_.snowEffName = snowBallEffName;
    EffectManager::ReqLoadEffect(state_.snowEffName, kOwner);
    EffectManager::ReqLoadEffect(snowShadowPath, kOwner);
    return;
  }
  for (const std::string& name : item->item->FireworksEffectNameList) {
    if (!EffectManager::IsExsistEffect(name)) {
      LogLine(fmt::format("The firework {} of {} cannot be had: left out", name, state_.stageName));
      continue;
    }
    state_.fwEffName.push_back(name);
    EffectManager::ReqLoadEffect(name, kOwner);
  }
}

void PicnicStage::Build() {
  const std::string path = StagePath(state_.stageName);
  Ref<Node> preset = AssetManager::InstantiateAssetData(path, state_.field);
  if (!preset) {
    // A stage that was listed but cannot be made: the rotation's own stage, which the scene ships with.
    AssetManager::ReportMissing(path);
    LogLine(fmt::format("The picnic's stage {} could not be made", state_.stageName));
  }
  // The rest also runs with a null preset: the field camera is still set up, but there are no
  // views or anchors.
  stageNode_ = preset;
  state_.stageCtrl = preset ? preset->Get<StagePresetCtrl>() : nullptr;
  AssetManager::AddLoadList(path, kOwner);
  gfx::Camera& fieldCamera = *state_.field->GetInChildren<gfx::Camera>(Search::kAll);
  if (preset) {
    state_.camPos = preset->GetAllInChildren<gfx::Camera>(Search::kAll);
    // The copy comes before the culling mask and depth are set, so that those set below have the
    // last word.
    if (!state_.camPos.empty()) fieldCamera.CopyFrom(*state_.camPos.front());
    for (const Ref<gfx::Camera>& view : state_.camPos) view->GetNode().SetActive(false);
  }
  state_.camNo = 0;
  state_.camera = fieldCamera.GetNode().GetOrAdd<FieldCameraScaler>();
  if (state_.stageCtrl) state_.stageCtrl->Setting(fieldCamera);
  std::vector<std::string> layers{"FieldStage", "FieldPlayer", "FieldPlayerShadow"};
  fieldCamera.SetCullingMask(Layers::MaskOf(layers));
  fieldCamera.GetNode().SetActive(true);
  fieldCamera.depth = SceneManager::FieldCameraDepth();
  // The preset's anchors, which its data names, in one index of the loaded preset.
  const NamedNodes anchors = preset ? NamedNodes(*preset, NamedNodes::Depth::kSubtree) : NamedNodes();
  if (preset) {
    state_.chrPos = anchors.Named(kCharaAnchor);
    if (state_.chrPos) state_.chrPos->SetActive(false);
  }
  const float music = PlayerMusicVolume();
  // Set for either case, so a stage without fireworks gets the full volume back after one with
  // them: 0.8 becomes 0.4 and then 0.8 again.
  SoundManager::SetCategoryVolume(SoundCategory::BGM, state_.fwEffName.empty() ? music : music * kFireworksVolume);
  if (preset && state_.gameType == GameType::FireWork) state_.fwPos = anchors.Named(kFireworksAnchor);
  if (preset && state_.gameType == GameType::Snow) {
    const Ref<Node> model = state_.stageCtrl ? state_.stageCtrl->stageModelObj : nullptr;
    state_.snPos = model ? model : preset;
    // An anchor that is not found is skipped and later ones move up: without CharaPosition_d,
    // CharaPosition_a takes index 1. The general anchor goes last.
    for (const char* anchor : kSnowAnchors) {
      if (const Ref<Node> node = anchors.Named(anchor)) state_.snowPos.push_back(node);
    }
    if (state_.chrPos) state_.snowPos.push_back(state_.chrPos);
  }
}

void PicnicStage::NextView() {
  if (!state_.camera || state_.camPos.empty()) return;
  // Wraps round: with three views, 2 is followed by 0. The inactive view cameras serve only as a
  // source of position, rotation and field of view.
  state_.camNo = (state_.camNo + 1) % static_cast<int>(state_.camPos.size());
  gfx::Camera& view = *state_.camPos.at(state_.camNo);
  gfx::Camera& field = state_.camera->fieldCamera();
  field.GetNode().SetPosition(view.GetNode().Position());
  field.GetNode().SetRotation(view.GetNode().Rotation());
  state_.camera->SetFieldOfView(view.fieldOfView);
}

void PicnicStage::OnDisableScene() {
  // A swap still running has ended with the visit; what it had set up goes with the rest below.
  state_.stageLoading = false;
  AssetManager::UnloadAssetData(StagePath(state_.stageName), kOwner);
}

bool PicnicStage::OnDisableSceneWait() {
  EffectManager::SetBillboardCamera(nullptr);
  UnloadStageItemEffects();
  state_.camPos.clear();
  state_.chrPos = nullptr;
  if (stageNode_) stageNode_->Destroy();
  stageNode_ = nullptr;
  state_.stageCtrl = nullptr;
  state_.camera = nullptr;
  // Undoes the lowering for fireworks, so that it does not carry over into the next scene.
  SoundManager::SetCategoryVolume(SoundCategory::BGM, PlayerMusicVolume());
  return true;
}

}  // namespace picnic
