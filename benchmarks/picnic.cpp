// The picnic's field as the player sees it: a regular stage, its interface, and five friends in the train play with
// its ropes, whistle and notes, on the stage's first view. Picnic/Frame/chosen draws at 1280x720 as the game chooses
// for the device; Picnic/Update only updates: the friends' routines and the plays' frame with their late pins, as the
// scene's walks of their parts step them, and the world's frame.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_part.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_pack_data.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "picnic/chara/picnic_charas.h"
#include "picnic/plays/picnic_plays.h"
#include "picnic/scene/picnic_effect_names.h"
#include "picnic/scene/picnic_models.h"
#include "picnic/scene/picnic_screens.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "render/stage/stage_preset_ctrl.h"
#include "tests/support/assets/served_assets.h"
#include "ui/shell/canvas_manager.h"

namespace {

using ActKey = CharaMotionDefine::ActKey;

constexpr auto kOwner = AssetManager::OWNER::PicnicStage;
constexpr int kFriends = 5;
constexpr int kMostFrames = 3000;

// Runs the world's frames until `done`.
template <class Done>
void FramesUntil(SteppedClock& clock, World& world, Done done) {
  while (!done()) {
    clock.AdvanceFrame();
    world.RunFrame();
  }
}

void PicnicTrain(benchmark::State& state, std::optional<FrameSamples> samples) {
  const bool draw = samples.has_value();
  SteppedClock clock{DateTime::Of(2026, 6, 10, 12)};
  World world;
  ServedAssets assets;
  assets.Start(clock);
  Node& managers = Node::Create("Shell");
  managers.Add<EffectManager>();
  managers.Add<SceneManager>();
  managers.Add<SoundManager>().Initialize();
  managers.Add<CanvasManager>();
  CanvasManager::Initialize();
  // The field lies above the back canvas, as the game's start-up places it.
  SceneManager::Initialize3DField();
  gfx::Display& display = gfx::Display::Get();
  if (draw) AimDisplay(state, *samples);

  picnic::PicnicState picnic;
  picnic::PicnicScreens screens(picnic);
  screens.base().SetActive(true);
  picnic.field->SetActive(true);
  for (const std::string& name :
       {picnic::train1EffName, picnic::train2EffName, picnic::trWhistleEffName, picnic::trNoteEffName}) {
    EffectManager::ReqLoadEffect(name, kOwner);
    FramesUntil(clock, world, [&name] { return EffectManager::IsLoadFinishEffect(name); });
  }
  // The stage as the stage routine sets it up.
  const std::string stage = StagePresetCtrl::PackDataPath + "SD_picnicjungle_noon_a";
  AssetManager::LoadAssetData(stage, kOwner);
  FramesUntil(clock, world, [&stage] { return AssetManager::IsLoadFinishAssetData(stage); });
  const Ref<Node> preset = AssetManager::InstantiateAssetData(stage, picnic.field);
  if (!preset) return state.SkipWithError("the sample content lacks the picnic's stage");
  auto& fieldCamera = *picnic.field->GetInChildren<gfx::Camera>(Search::kAll);
  picnic.camPos = preset->GetAllInChildren<gfx::Camera>(Search::kAll);
  if (!picnic.camPos.empty()) fieldCamera.CopyFrom(*picnic.camPos.front());
  for (const Ref<gfx::Camera>& view : picnic.camPos) view->GetNode().SetActive(false);
  picnic.stageCtrl = preset->Get<StagePresetCtrl>();
  picnic.stageCtrl->Setting(fieldCamera);
  picnic.camera = fieldCamera.GetNode().GetOrAdd<FieldCameraScaler>();
  fieldCamera.SetCullingMask(Layers::MaskOf({"FieldStage", "FieldPlayer", "FieldPlayerShadow"}));
  fieldCamera.depth = SceneManager::FieldCameraDepth();
  picnic.chrPos = preset->FindDescendant("CharaPosition"_path);
  picnic.gameType = picnic::GameType::Train;
  picnic.energy = picnic.energyBase = 3600 * 6;

  for (int id = 1; id <= kFriends; ++id) {
    auto cc = MakeShared<picnic::CharaCtrl>();
    cc->no = id;
    auto chara = MakeShared<CharaPackData>();
    chara->id = id;
    cc->bf = cc->af = cc->hid = id;
    cc->chara = chara;
    auto& model = Node::Create("Chara" + std::to_string(id), *picnic.field).Add<CharaModelHandle>();
    model.Initialize(id);
    model.SetLayer(picnic::charaLayer);
    model.SetModelActive(false);
    cc->hdl = model;
    picnic.charaList.push_back(cc);
  }
  picnic::PicnicCharas charas(picnic);
  picnic::PicnicPlays plays(picnic);
  // The scene's walks of the two parts, in its order: the friends' routines and then the plays in the entry's hooks
  // and in each frame, the plays' pins after it. After the parts, so that the walks go first.
  const ScenePartList visit{&charas, &plays};
  const ScenePartList update{&charas, &plays};
  const ScenePartList late{&plays};
  visit.OnEnableScene();
  if (!visit.OnEnableSceneWait()) return state.SkipWithError("the friends' part was not ready");
  visit.OnStartSceneFade();
  visit.OnStartSceneFadeWait();
  visit.OnStartControl();
  const auto frame = [&] {
    update.Update();
    late.LateUpdate();
    clock.AdvanceFrame();
    world.RunFrame();
    if (draw) display.Finish();
  };
  // The friends walk to their cars, and the train sets off.
  for (int frames = 0; picnic.props.trainChr.size() < kFriends || picnic.props.trainSpd <= 0; ++frames) {
    if (frames > kMostFrames) return state.SkipWithError("the train did not set off");
    frame();
  }
  for (int i = 0; i < 10; ++i) frame();
  for ([[maybe_unused]] auto iteration : state) frame();
  state.counters["notes"] = static_cast<double>(picnic.props.trNote.size());
}

BENCHMARK_CAPTURE(PicnicTrain, Chosen, FrameSamples::kChosen)
    ->Name("Picnic/Frame/chosen")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PicnicTrain, Update, std::nullopt)->Name("Picnic/Update")->Unit(benchmark::kMillisecond);

}  // namespace
