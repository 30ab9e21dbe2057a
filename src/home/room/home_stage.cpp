/*
 * Keeps the stage of the current time zone standing in the room and swaps it while the screen is
 * dark. EnterZone notices a new zone, BeginLoad asks for its asset and starts the fade, and
 * LoadStage finishes the swap over several frames. The entry runs this through Prepare; later
 * changes run in loading_. At night stageLight holds the lights that ChangeStageLight trades for
 * the preset's own, depending on stageDark.
 */
#include "home/room/home_stage.h"

#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/mst/game_appearance_utill.h"
#include "engine/base/waits.h"
#include "engine/render/lighting.h"
#include "render/stage/named_nodes.h"
#include "render/stage/stage_time.h"

namespace {

constexpr auto kOwner = AssetManager::OWNER::HomeStage;
// Of PrjUtil's weight for unused assets.
constexpr int kStageWeightDivisor = 10;

std::string StageAssetOf(int stageType) {
  const MstRow<MstGameAppearanceData> row = GameAppearanceUtill::GetMstGameAppearanceData(TimeManager::Now());
  const std::array<std::string, 4> names{row->homeModelFllePathA, row->homeModelFllePathB, row->homeModelFllePathC,
                                         row->homeModelFllePathD};
  // Zones count from 1 and the arrays from 0: zone 4 takes index 3, so homeModelFllePathD, or the
  // default night stage where that is empty.
  const int index = stageType - 1;
  const std::string& name = names.at(index).empty() ? HomeStage::stageName.at(index) : names.at(index);
  return StagePresetCtrl::PackDataPath + name;
}

Ref<gfx::Light> LightOn(const Ref<Node>& node) { return node ? node->Get<gfx::Light>() : nullptr; }

}  // namespace

HomeStage::HomeStage(Node& field, gfx::Camera& camera) : field_(field), camera_(camera), fade_(camera) {}

bool HomeStage::EnterZone() {
  const int now = StageTime::GetStageType(TimeManager::Now());
  if (now == stageType) return false;
  stageType = now;
  return true;
}

void HomeStage::OnEnableScene() {
  if (EnterZone()) Prepare(LoadStage(BeginLoad()));
}

void HomeStage::FollowTheHour() {
  // loading_ is tested first because EnterZone takes up the new zone as it answers; a change
  // during a load is thus still found once that load has ended.
  if (!loading_ && EnterZone()) loading_ = StartRoutine(LoadStage(BeginLoad()));
}

bool HomeStage::BeginLoad() {
  fade_.SetEnabled(true);
  loadingPath_ = StageAssetOf(stageType);
  AssetManager::LoadAssetData(loadingPath_, kOwner);
  return fade_.StepTo(StageFade::kDark);
}

Routine HomeStage::LoadStage(bool dark) {
  const std::string path = loadingPath_;
  if (!dark) {
    while (!fade_.StepTo(StageFade::kDark)) co_await NextFrame();
  }
  co_await Until([&] { return AssetManager::IsLoadFinishAssetData(path); });

  // The lights belong to the old preset, so the references go before it is destroyed.
  stageLight.reset();
  if (stageCtrl) stageCtrl->GetNode().Destroy();
  PrjUtil::ReleaseMemory(PrjUtil::UnloadUnused / kStageWeightDivisor);
  const Ref<Node> preset = AssetManager::InstantiateAssetData(path, field_);
  stageCtrl = preset ? preset->Get<StagePresetCtrl>() : nullptr;
  if (stageCtrl) stageCtrl->Setting(camera_);
  AssetManager::AddLoadList(path, kOwner);

  if (IsNight() && stageCtrl) {
    // The lights of the stage's night, which a stage may leave out; without its own light for the characters, the
    // stage's lights them too.
    const NamedNodes lights(stageCtrl->GetNode());
    const Ref<gfx::Light> stage = LightOn(lights.Named("StageLight_dark"));
    Ref<gfx::Light> chara = LightOn(lights.Named("CharaLight_dark"));
    if (!chara && stage) {
      stage->AddLayers({"FieldPlayer", "FieldPlayerAlpha"});
      // Otherwise lightByPlayer would have no night counterpart and would stay lit with the lamps
      // off.
      chara = stage;
    }
    stageLight = NightLights{stage, chara};
    // Lamps switched off stay off only for that stage day; on another day they burn again.
    if (stageDark != 0 && stageDark != StageTime::GetStageTime(TimeManager::Now())) stageDark = 0;
    ChangeStageLight();
  }
  while (!fade_.StepTo(0)) co_await NextFrame();
  fade_.SetEnabled(false);
}

void HomeStage::ChangeStageLight() {
  if (!stageLight || !stageCtrl) return;
  const auto apply = [&](const Ref<gfx::Light>& preset, const Ref<gfx::Light>& night) {
    // A preset light without a night counterpart stays on, so that switching the lamps off never
    // leaves its share unlit.
    const bool lampsOn = stageDark == 0 || !night;
    if (preset) preset->GetNode().SetActive(lampsOn);
    if (night && night != preset) night->GetNode().SetActive(!lampsOn);
  };
  apply(stageCtrl->lightByStage, stageLight->stage);
  apply(stageCtrl->lightByPlayer, stageLight->chara);
}

void HomeStage::SwitchLamps() {
  stageDark = stageDark == 0 ? StageTime::GetStageTime(TimeManager::Now()) : 0;
  ChangeStageLight();
  SoundManager::Play("prd_se_room_lamp_switch");
}

bool HomeStage::OnDisableSceneWait() {
  Release();
  return true;
}

void HomeStage::Release() {
  // Stopped first, or the routine could still put a stage in place after the release.
  loading_.Stop();
  stageLight.reset();
  if (stageCtrl) stageCtrl->GetNode().Destroy();
  stageCtrl = nullptr;
  // With no zone held, the next visit's EnterZone reports a new one and loads.
  stageType = 0;
  fade_.Set(0);
  fade_.SetEnabled(false);
}
