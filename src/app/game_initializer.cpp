#include "app/game_initializer.h"

#include "assets/asset_manager.h"
#include "core/log/prj_log.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/thread/thread_pool.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mst/mst_manager.h"
#include "engine/templates/resources.h"
#include "engine/ui/canvas.h"
#include "net/launcher/dmm_help_manager.h"
#include "net/login/login_manager.h"
#include "render/effects/effect_manager.h"

namespace {

// Away from what the other cameras see.
const Vec2 kPresetCanvasPosition(0, -250);

// Each is registered, and awake, before the next is attached; they also update in this order.
void AddManagers(Node& root) {
  Unbuilt("CanvasManager");
  root.Add<SceneManager>().Initialize();
  root.Add<TimeManager>();
  root.Add<DataManager>().Initialize();
  root.Add<EffectManager>();
  root.Add<ORVFW::Login::LoginManager>();
  root.Add<ORVFW::Thread::ThreadPool>();
  root.Add<ORVFW::Mst::MstManager>();
  root.Add<AssetManager>();
  Unbuilt("SortFilterManager");
  root.Add<DMMHelper::DMMHelpManager>();
}

void BuildPresetCanvas() {
  constexpr auto kPreset = SceneManager::CanvasType::PRESET;
  Node& canvas = GameInitializer::CanvasInstantiate("PresetCanvas", kPresetCanvasPosition);
  gfx::Camera& camera = *canvas.Require<ui::Canvas>().camera;
  camera.clear = gfx::ClearMode::kColor;
  camera.background = Color::White();
  camera.depth = static_cast<float>(SceneManager::CameraDepth(kPreset));
  SceneManager::Instance()->SetBaseCanvas(kPreset, canvas, camera);
}

}  // namespace

Node& GameInitializer::CanvasInstantiate(std::string canvasName, Vec2 anchoredPosition) {
  Node& canvas = Resources::Instantiate("prefab/CguiCanvas");
  canvas.SetName(std::move(canvasName));
  canvas.GetRect().SetAnchoredPosition(anchoredPosition);
  return canvas;
}

void GameInitializer::OnStart() {
  SetLogEnabled(false);
  PrjLog::Enabled = true;
  AddManagers(GetNode());
  SoundManager::Instance()->Initialize();
  BuildPresetCanvas();
  SceneManager::InitializeOption();
}
