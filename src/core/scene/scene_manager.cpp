/*
 * Keeps one scene current, runs its frame hooks, and moves to another by stepping a change
 * routine. A request only stores its record and sets the status; Update then makes the routine,
 * steps it in the following frames, and goes back to polling once it has ended. Until then the
 * current scene gets no Update or LateUpdate from here, as the routine calls the hooks that a
 * change needs. The canvases, the 3D root and the stored options are served beside this, mostly by
 * statics that reach the singleton.
 */
#include "core/scene/scene_manager.h"

#include "core/scene/scene_change.h"
#include "core/screen/safe_area_scaler.h"
#include "core/upcall.h"
#include "engine/base/diagnostics.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace {

const std::string optionKey = "option";
constexpr SceneManager::Option kDefaultOption = {0, 1, 6, 6, 6};

}  // namespace

int SceneManager::CameraDepth(CanvasType type) {
  using enum CanvasType;
  // INVALID has no entry, so at() throws for it.
  static const std::map<CanvasType, int> depths = {{BACK, 10}, {PRESET, 15}, {FRONT, 20}, {SYSTEM, 60}, {OVERLAY, 70}};
  return depths.at(type);
}

float SceneManager::FieldCameraDepth() {
  // (10 + 20) / 2 = 15, which is also the depth of PRESET.
  return static_cast<float>(CameraDepth(CanvasType::BACK) + CameraDepth(CanvasType::FRONT)) / 2.0F;
}

void SceneManager::Initialize() {
  Upcall<SceneRenderSetting>::Get().Scene2Param(GetNode());
  Request({SceneName::SceneBoot});
  LockByEnableSceneWaitFromEnableScene = false;
}

void SceneManager::Request(SceneRequest request) {
  request_ = std::move(request);
  reload_ = false;
  sceneStatus_ = SceneStatus::REQUEST_NEXT_SCENE;
  TakeTouches(false);
}

void SceneManager::TakeTouches(bool taken) { ui::EventSystem::Current().enabled = taken; }

void SceneManager::SetNextScene(SceneName nextscene, Shared<SceneArgs> args) {
  if (!IsSceneChange()) Request({nextscene, std::move(args)});
}

void SceneManager::ReloadScene(SceneName scene) {
  if (IsSceneChange()) return;
  Request({scene});
  // Set after Request, which clears it.
  reload_ = true;
}

void SceneManager::SetSceneReboot() {
  changeSceneEnumerator_ = nullptr;
  // The dropped scene gets no disable; what its flows hold goes now, not when start-up destroys it.
  if (currentScene_.baseScene) {
    currentScene_.baseScene->routines_.Clear();
    currentScene_.baseScene->held_ = nullptr;
  }
  // With no current scene, the next change skips Leave and its fade-out.
  currentScene_ = {};
  Request({SceneName::SceneDataInitialize});
  Upcall<SceneShell>::Get().CloseFade();
}

void SceneManager::DestroyAliveScene() {
  for (const SceneName name : KeysOf(aliveSceneMap_)) {
    if (name != CurrentSceneName()) DestroyScene(name);
  }
}

void SceneManager::DestroyScene(SceneName name) {
  // This copy keeps the scene alive past the erase, until OnDestroyScene has returned.
  const Shared<BaseScene> scene = ValueOr(aliveSceneMap_, name);
  if (!scene) return;
  aliveSceneMap_.erase(name);
  scene->routines_.Clear();
  scene->held_ = nullptr;
  Guarded([&] { scene->OnDestroyScene(); }, [name] { return name; });
}

void SceneManager::Update() {
  // Stepped first, so that a change ending in this frame still gives the new scene its Update in
  // the same frame.
  StepChange();
  if (sceneStatus_ == SceneStatus::REQUEST_NEXT_SCENE) {
    sceneStatus_ = SceneStatus::CHANGING_SCENE;
    changeSceneEnumerator_ = SceneChange::ChangeScene(this, request_);
  } else {
    RunCurrentScene(&BaseScene::Update, true);
  }
  if (std::exchange(returnBackground_, false)) ApplyOption();
}

void SceneManager::StepChange() {
  Guarded([this] { changeSceneEnumerator_.Step(); }, [this] { return fmt::format("the change to {}", request_.name); });
  // A reboot from inside the step has set REQUEST_NEXT_SCENE, which must survive here for Update
  // to start the new change.
  if (sceneStatus_ == SceneStatus::CHANGING_SCENE && !changeSceneEnumerator_)
    sceneStatus_ = SceneStatus::POLLING_REQUEST;
}

void SceneManager::LateUpdate() { RunCurrentScene(&BaseScene::LateUpdate, false); }

void SceneManager::RunCurrentScene(void (BaseScene::*hook)(), bool stepsRoutines) {
  // A copy, because the hook may reboot.
  const SceneData current = currentScene_;
  if (IsSceneChange() || !current.baseScene) return;
  Guarded([&] { (*current.baseScene.*hook)(); }, [&] { return current.sceneName; });
  // The hook may have asked for another scene or rebooted; the routines of a scene that is going
  // are not stepped again.
  if (stepsRoutines && !IsSceneChange() && currentScene_.baseScene == current.baseScene) {
    Guarded([&] { current.baseScene->routines_.Step(); }, [&] { return current.sceneName; });
  }
}

void SceneManager::OnPause(bool paused) {
  // The width is 0 until InitializeOption has run, and before that there is no size to apply the
  // options with.
  if (!paused && screenSize_.x != 0) returnBackground_ = true;
}

void SceneManager::SetBaseCanvas(CanvasType type, Ref<Node> root, Ref<gfx::Camera> camera) {
  canvases_[type] = {std::move(root), std::move(camera)};
}

const SceneManager::Canvas& SceneManager::CanvasOf(CanvasType type) const {
  if (!canvases_.contains(type)) Fail("the canvas {} is not registered", type);
  return canvases_.at(type);
}

void SceneManager::CanvasSetActive(CanvasType type, bool isActive) {
  // An unregistered layer yields an empty root and is passed over, where CanvasOf would throw.
  if (const Ref<Node> root = ValueOr(Instance()->canvases_, type).root) root->SetActive(isActive);
}

void SceneManager::AddPanelByBaseCanvas(CanvasType targetCanvasType, Node& target, bool safeAreaScalerEnabled) {
  if (safeAreaScalerEnabled) target.GetOrAdd<SafeAreaScaler>();
  target.SetParent(Instance()->GetBaseCanvas(targetCanvasType));
}

Node& SceneManager::CreateEmptyPanelByBaseCanvas(CanvasType type, std::string objName, bool enableSafeAreaScaler) {
  Node& panel = Node::CreatePanel(std::move(objName));
  AddPanelByBaseCanvas(type, panel, enableSafeAreaScaler);
  return panel;
}

void SceneManager::WorldToCanvas(CanvasType type, Node& obj, Vec3 worldPos, const gfx::Camera& worldCam) {
  // The point is sought in the parent's space, so the node must already have a parent; without a
  // result it goes to the parent's origin.
  const auto local = Instance()->GetCanvasCamera(type).ScreenToLocal(worldCam.WorldToScreen(worldPos), *obj.Parent());
  obj.SetLocalPosition({local.value_or(Vec2()), 0});
}

void SceneManager::Initialize3DField() { Instance()->BaseField = Node::Create("MainField3D"); }

void SceneManager::Add3DObjectByBaseField(Node& addObject) { addObject.SetParent(Instance()->BaseField); }

void SceneManager::Crean3DField() {
  if (const Ref<Node> field = Instance()->BaseField) field->Destroy();
}

SceneManager::Option SceneManager::GetOption() {
  Option option = kDefaultOption;
  const std::vector<std::string> parts = Split(platform::Preferences::Current().GetString(optionKey), ",");
  for (std::size_t i = 0; i < std::min(option.size(), parts.size()); ++i) {
    // A stored "1,x,3" gives {1, 1, 3, 6, 6}: an entry that is missing or no number keeps its
    // default, and surplus ones are ignored.
    option[i] = ParseInt(parts[i]).value_or(option[i]);
  }
  return option;
}

void SceneManager::SetOption(const Option& opt) {
  // Writes the comma-separated form that GetOption splits; the new values take effect only when
  // ApplyOption next runs.
  platform::Preferences::Current().SetString(optionKey, fmt::format("{}", fmt::join(opt, ",")));
}

void SceneManager::InitializeOption() {
  SceneManager& self = *Instance();
  self.screenSize_ = platform::Screen::Current().NativeSize();
  self.safeArea_ = SafeAreaScaler::GetSafeArea();
  // Comes after the size is read, since ApplyOption passes screenSize_ on.
  self.ApplyOption();
}

void SceneManager::ApplyOption() const { Upcall<ScenePlayerData>::Get().ApplyOption(GetOption(), screenSize_); }
