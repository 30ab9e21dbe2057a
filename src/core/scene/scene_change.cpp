#include "core/scene/scene_change.h"

#include <malloc.h>

#include "core/analytics/attribution.h"
#include "core/prj_util.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/device_batches.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"

namespace {

using enum SceneName;

// Destroyed when they are left; every other scene is kept for its next visit.
constexpr std::array DisableDestorySceneList = {SceneAdvertise,     SceneDataInitialize, SceneTitle,
                                                SceneTutorialFirst, SceneTutorialEnd,    SceneOpening};
constexpr std::array EnableMultiTouchSceneList = {SceneHome, ScenePelkaBoard, SceneTreeHouse};
constexpr std::array EnableUploadPelkaStatusSceneList = {SceneMission, SceneProfile, SceneRanking};
constexpr double kSecondsBeforeLoading = 1;

// A scene that is not built counts as closed, and the change leads home: it fades as the way home does, so that the
// loading screen covers it also where the rules would change to that scene without a fade.
SceneRequest FadedAs(const SceneRequest& next) {
  return SceneTable::Current().Has(next.name) ? next : SceneRequest{SceneHome};
}

}  // namespace

SceneChange::SceneChange(SceneManager& manager, SceneRequest request)
    : manager_(manager),
      shell_(Upcall<SceneShell>::Get()),
      player_(Upcall<ScenePlayerData>::Get()),
      next_(std::move(request)),
      scene_(manager.currentScene_),
      fade_(ChooseFade(scene_.sceneName, scene_.baseScene.Get(), FadedAs(next_))),
      reload_(manager.reload_) {}

template <class Hook>
auto SceneChange::Call(Hook hook) {
  return Until([this, hook] {
    Guarded([&] { std::invoke(hook, *scene_.baseScene); }, [this] { return scene_.sceneName; });
    return true;
  });
}

bool SceneChange::Ask(bool (BaseScene::*isReady)()) const {
  bool ready = true;
  Guarded(
      [&] {
        BaseScene& scene = *scene_.baseScene;
        ready = !scene.held_.Step() && (scene.*isReady)();
      },
      [this] { return scene_.sceneName; });
  return ready;
}

Routine SceneChange::ChangeScene(SceneManager* manager, SceneRequest request) {
  SceneChange change(*manager, std::move(request));
  if (change.scene_.sceneName != SceneTitle) PrjUtil::SendAppsFlyerLtvIdByLongPlay();
  if (change.scene_.baseScene) co_await change.Leave();
  SceneManager::TakeTouches(true);
  co_await change.Between();
  co_await change.Enter();
}

Routine SceneChange::Leave() {
  co_await Call(&BaseScene::OnStopControl);
  co_await FadeOut();
  co_await SaveSharedState();
  co_await Call(&BaseScene::OnDisableScene);
  SceneManager::TakeTouches(true);
  scene_.baseScene->routines_.Clear();
  co_await Until([this] { return Ask(&BaseScene::OnDisableSceneWait); });
  scene_.baseScene->held_ = nullptr;
  if (reload_) co_await shell_.CloseLeftoverWindows();
  if (Contains(DisableDestorySceneList, scene_.sceneName)) manager_.DestroyScene(scene_.sceneName);
  shell_.EndMenuBarMove();
  if (next_.name == SceneTitle) SceneManager::CanvasSetActive(SceneManager::CanvasType::PRESET, false);
}

Routine SceneChange::FadeOut() {
  if (fade_.isFade && !(scene_.sceneName == SceneTitle && shell_.IsFadeOut())) {
    co_await NextFrame();
    shell_.RequestFade(fade_.fadeType);
    // The fade's own mask takes the touches now, and a fade that waits for one needs it.
    SceneManager::TakeTouches(true);
  }
  co_await WaitForFade(&BaseScene::OnStopControlFadeWait);
  if (fade_ != FadeChoice{true, FadeType::TIPS}) {
    CloseLoading();
  } else if (shell_.IsInitialized() && !shell_.IsLoadingShown()) {
    shell_.StartTips(scene_.sceneName, next_);
    co_await Until([this] { return shell_.IsTipsFinished(); });
  }
}

Routine SceneChange::SaveSharedState() {
  const auto requesting = [this] { return player_.IsServerRequesting(); };
  shell_.SaveSortSettings();
  if (player_.FlushGachaNewMarks()) co_await While(requesting);
  if (Contains(EnableUploadPelkaStatusSceneList, next_.name)) {
    player_.RequestUpdateTotalPelkaStatus();
    co_await While(requesting);
  }
}

Routine SceneChange::Between() {
  // What the scene just left did not draw waits in its file, or its own memory, until a scene draws it again; the
  // shaders that it did not use are compiled again when one does, and the targets that it borrowed for drawing and let
  // go are given back.
  gfx::Texture::ForgetUndrawn();
  gfx::Shader::ForgetUnused();
  gfx::RenderTexture::DropFreeTemporaries();
  gfx::LetDeviceBatchesGoSoon();
  PrjUtil::ReleaseMemory(fade_.isFade ? PrjUtil::Garbagecollection : PrjUtil::UnloadUnused);
  if (fade_.isFade) co_await Frames(2);
  platform::Preferences::Current().TrySave();
  Upcall<SceneRenderSetting>::Get().Param2Scene();
  if (shell_.IsInitialized()) shell_.ForgetHelp();

  const bool exists = SceneTable::Current().Has(next_.name);
  if (!exists) Unbuilt(EnumName(next_.name));
  if (!exists || SceneManager::CheckSeal(next_.name, next_.args)) {
    if (shell_.IsInitialized()) {
      co_await shell_.TellClosed(PrjUtil::MakeMessage("現在ご利用いただけません\nホームに戻ります"));
    }
    // The record was made for the closed scene; the home takes it as none.
    next_ = SceneRequest::HandingOnArgsOfAnotherKind(SceneHome, next_.args);
  }
  platform::Input::Current().multiTouchEnabled = Contains(EnableMultiTouchSceneList, next_.name);
  co_await While([this] { return shell_.IsTouchWaitFadeAction(); });
}

Routine SceneChange::Enter() {
  enteringSince_ = FrameTime::Real();
  manager_.currentScene_ = {};
  // With no home to be sent to, the manager idles without a scene.
  if (!SceneTable::Current().Has(next_.name)) co_return;

  const Shared<BaseScene> kept = ValueOr(manager_.aliveSceneMap_, next_.name);
  manager_.currentScene_ = scene_ = {kept ? kept : SceneTable::Current().Create(next_.name), next_.name};
  if (!kept) co_await Create();
  manager_.LockByEnableSceneWaitFromEnableScene = false;
  co_await Call([this](BaseScene& scene) { scene.OnEnableScene(SceneTable::Current().ArgsFor(next_)); });
  co_await WaitWithLoading(&BaseScene::OnEnableSceneWait);
  // The old scene and what the new one's loading made for the moment are freed by now. The allocator keeps freed
  // pages unless asked, and scene after scene that adds up; asking here costs a few milliseconds, behind the fade.
  malloc_trim(0);
  co_await FadeIn();
  co_await Call(&BaseScene::OnStartControl);
}

Routine SceneChange::Create() {
  manager_.aliveSceneMap_[scene_.sceneName] = scene_.baseScene;
  for (const std::string& path : scene_.baseScene->FirstLoadResourcesList()) {
    co_await Call([&](BaseScene&) { Resources::Load<Template>(path); });
    co_await NextFrame();
  }
  co_await Call(&BaseScene::OnCreateScene);
  co_await WaitWithLoading(&BaseScene::OnCreateSceneWait);
}

Routine SceneChange::FadeIn() {
  if (fade_.isFade) {
    while (manager_.LockByEnableSceneWaitFromEnableScene) {
      CheckLoadingDisp();
      co_await NextFrame();
    }
    co_await NextFrame();
    shell_.RestartFade();
  }
  CloseLoading();
  co_await Call(&BaseScene::OnStartSceneFade);
  co_await WaitForFade(&BaseScene::OnStartSceneFadeWait);
}

Routine SceneChange::WaitForFade(void (BaseScene::*eachFrame)()) {
  while (!shell_.IsFinishFadeAction()) {
    co_await Call(eachFrame);
    co_await NextFrame();
  }
}

Routine SceneChange::WaitWithLoading(bool (BaseScene::*isReady)()) {
  co_await Until([&] {
    if (Ask(isReady)) return true;
    CheckLoadingDisp();
    return false;
  });
}

void SceneChange::CheckLoadingDisp() const {
  const bool slow = FrameTime::Real() - enteringSince_ > kSecondsBeforeLoading;
  if (slow && shell_.IsInitialized() && !shell_.IsLoadingShown()) shell_.StartLoading();
}

void SceneChange::CloseLoading() const {
  if (shell_.IsInitialized() && shell_.IsLoadingShown()) shell_.CloseLoading();
}
