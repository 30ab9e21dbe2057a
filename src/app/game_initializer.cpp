/*
 * Completes the start of the application in a fixed order: logging is set, the managers are
 * attached to this node, and only then are the sound, the preset canvas and the options set up.
 */
#include "app/game_initializer.h"

#include "assets/asset_manager.h"
#include "core/log/prj_log.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/thread/thread_pool.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mst/mst_manager.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "net/launcher/dmm_help_manager.h"
#include "net/login/login_manager.h"
#include "render/effects/effect_manager.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/canvases.h"

namespace {

// Away from what the other cameras see.
const Vec2 kPresetCanvasPosition(0, -250);

// Each is registered, and awake, before the next is attached; they also update in this order.
void AddManagers(Node& root) {
  root.Add<CanvasManager>();
  // Initialize runs before the managers below are attached, so it must not need any of them; the
  // same holds for DataManager.
  root.Add<SceneManager>().Initialize();
  root.Add<TimeManager>();
  root.Add<DataManager>().Initialize();
  root.Add<EffectManager>();
  root.Add<ORVFW::Login::LoginManager>();
  root.Add<ORVFW::Thread::ThreadPool>();
  root.Add<ORVFW::Mst::MstManager>();
  root.Add<AssetManager>();
  root.Add<SortFilterManager>();
  root.Add<DMMHelper::DMMHelpManager>();
}

}  // namespace

void GameInitializer::OnStart() {
  // Both log switches are set before AddManagers, so they already apply while the managers wake.
  SetLogEnabled(false);
  PrjLog::Enabled = true;
  AddManagers(GetNode());
  // This manager is not among those attached above; it must already be resident when this
  // component starts.
  SoundManager::Instance()->Initialize();
  CreateCanvas(SceneManager::CanvasType::PRESET, "PresetCanvas", kPresetCanvasPosition, Color::White());
  SceneManager::InitializeOption();
}
