#include "quest/hub/scene_quest.h"

#include <optional>

#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "quest/hub/quest_hub_gui.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

using CanvasType = SceneManager::CanvasType;

constexpr std::string_view kMainScreen = "SceneQuest/GUI/Prefab/GUI_Quest_Main";
constexpr std::string_view kMapBox = "prefab/CguiBaseTemplate";
constexpr std::string_view kMainStoryBgm = "prd_bgm0009";
constexpr std::string_view kDefaultBgm = "prd_bgm0007";

}  // namespace

const SceneQuest::RenderTextureTransform SceneQuest::DEFAULT_RENDER_TEXTURE_TRANSFORM{{-400, -230}, {0, 0, 0}, 18};
const SceneQuest::RenderTextureTransform SceneQuest::BRISA_STORY_RENDER_TEXTURE_TRANSFORM01{
    {-484, -120}, {0, 0, 0}, 20};
const SceneQuest::RenderTextureTransform SceneQuest::BRISA_STORY_RENDER_TEXTURE_TRANSFORM02{
    {-330, -100}, {0, 0, 0}, 26};

struct SceneQuest::Parts {
  std::optional<QuestHubGui> gui;
  RoutineHandle coroutineOnEnableSceneTask;
  RoutineHandle requestQuestCmd;
};

SceneQuest::SceneQuest() : parts_(std::make_unique<Parts>()) {}
SceneQuest::~SceneQuest() = default;

void SceneQuest::MainStoryPlayBGM() { SoundManager::PlayBGM(std::string(kMainStoryBgm)); }
void SceneQuest::DefaultPlayBGM() { SoundManager::PlayBGM(std::string(kDefaultBgm)); }

bool SceneQuest::IsiPhoneX(const Node& go) { return go.HasRect() && go.GetRect().OffsetMin().x < 0; }
bool SceneQuest::IsiPhoneX() const { return state_.mapBoxObject && IsiPhoneX(*state_.mapBoxObject); }

void SceneQuest::OnCreateScene() {
  Node& mapBox = Resources::Instantiate(kMapBox);
  mapBox.SetName("MAP_BOX");
  SceneManager::AddPanelByBaseCanvas(CanvasType::BACK, mapBox, true);
  state_.mapBoxObject = mapBox;

  Node& mainScreen = Resources::Instantiate(kMainScreen);
  SceneManager::AddPanelByBaseCanvas(CanvasType::FRONT, mainScreen, true);
  parts_->gui.emplace(mainScreen);
  state_.guiData = &*parts_->gui;
  parts_->gui->DeactivateGameObject();
  parts_->gui->SetActive(false);
}

bool SceneQuest::OnCreateSceneWait() { return true; }

void SceneQuest::OnEnableScene(const Shared<SceneArgs>& args) {
  state_.RequestNextScene(SceneName::None);
  state_.reqNextSequence = state_.currentSequence = parts_->gui->questTopRoot;
  state_.questArgs = args.As<Args>();
  state_.TouchMoving = false;
  state_.status = Status::POLLING_REQUEST;
  state_.IsPlayingAnim = false;
  state_.eventStartTimeMap.clear();
  parts_->requestQuestCmd.Stop();
}

bool SceneQuest::OnEnableSceneWait() {
  state_.TimeStampInScene = TimeManager::Now();
  parts_->gui->SetActive(true);
  DefaultPlayBGM();
  return true;
}

void SceneQuest::OnStartControl() {}

void SceneQuest::Update() {
  if (state_.requestNextScene != SceneName::None) {
    SceneManager::Instance()->SetNextScene(state_.requestNextScene, state_.requestNextSceneArgs);
  }
  CanvasManager::HdlCmnMenu().UpdateMenu(state_.requestNextScene == SceneName::None, true);
}

void SceneQuest::OnDisableScene() {
  parts_->gui->SetActive(false);
  state_.mapBoxObject->SetActive(false);
}

void SceneQuest::OnDestroyScene() {
  runner_.StopAll();
  if (parts_->gui) parts_->gui->Destroy();
  state_.guiData = nullptr;
  parts_->gui.reset();
  if (state_.mapBoxObject) state_.mapBoxObject->Destroy();
}
