#include "quest/hub/scene_quest.h"

#include <optional>

#include "assets/asset_manager.h"
#include "core/animation/ex_animator.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/event/event_of_quest.h"
#include "data/home/data_manager_home.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "quest/hub/hub_entry.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/hub_tutorial.h"
#include "quest/hub/quest_hub_gui.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

using CanvasType = SceneManager::CanvasType;
using Category = QuestStaticChapter::Category;
using quest_hub::EntryPanel;

constexpr std::string_view kMainScreen = "SceneQuest/GUI/Prefab/GUI_Quest_Main";
constexpr std::string_view kMapBox = "prefab/CguiBaseTemplate";
constexpr std::string_view kMainStoryBgm = "prd_bgm0009";
constexpr std::string_view kDefaultBgm = "prd_bgm0007";

// What the restore reads of the data and of the hub.
quest_hub::EntryFacts FactsOf(const SceneQuestArgs* args, const QuestUtil::SelectData& selection,
                              const HubPanels& panels) {
  quest_hub::EntryFacts facts;
  const DataManagerQuest& quests = DataManager::DmQuest();
  const Shared<QuestOnePackData> pack =
      args && args->selectQuestOneId != 0 ? quests.GetQuestOnePackData(args->selectQuestOneId) : nullptr;
  int eventId = args ? args->selectEventId : 0;
  if (pack && pack->questOne && pack->questMap && pack->questChapter && pack->questGroup) {
    facts.quest = quest_hub::EntryQuest{
        .questId = args->selectQuestOneId,
        .mapId = pack->questMap->mapId,
        .chapterId = pack->questChapter->chapterId,
        .groupId = pack->questGroup->questGroupId,
        .category = pack->questChapter->category,
    };
    if (facts.quest->category == Category::EVENT) {
      facts.quest->eventId = GetEventId(args->selectQuestOneId, false);
      if (facts.quest->eventId >= 1) eventId = facts.quest->eventId;
    }
    facts.playableMapIds = quests.GetPlayableMapIdList(facts.quest->chapterId);
  } else {
    facts.playableMapIds = quests.GetPlayableMapIdList(selection.chapterId);
  }
  if (eventId != 0) {
    if (const Shared<EventData> event = DataManager::DmEvent().GetEventData(eventId)) {
      facts.event = quest_hub::EntryEvent{.eventId = event->eventId,
                                          .category = event->eventCategory,
                                          .chapterOpen = event->IsEnableChapter(),
                                          .eventChapterId = event->eventChapterId};
    }
  }
  const QuestStaticData& statics = *quests.QuestStaticData;
  if (const auto chapter = ValueOr(statics.chapterDataMap, selection.chapterId)) {
    facts.selectedChapterCategory = chapter->category;
  }
  for (const int mapId : quests.GetPlayableMapIdList(Category::ETCETERA)) {
    if (const auto map = ValueOr(statics.mapDataMap, mapId)) {
      facts.firstEtceteraChapterId = map->chapterId;
      break;
    }
  }
  facts.sidePanelExists = panels.IsNotNullSideStoryObj();
  facts.etceteraPanelExists = panels.IsNotNullEtcetraStoryObj();
  facts.charaPanelExists = panels.IsNotNullCharaStoryObj();
  facts.scenarioPanelExists = panels.IsNotNullEventScenarioObj();
  facts.mainStoryMapExists = false;
  return facts;
}

}  // namespace

const SceneQuest::RenderTextureTransform SceneQuest::DEFAULT_RENDER_TEXTURE_TRANSFORM{{-400, -230}, {0, 0, 0}, 18};
const SceneQuest::RenderTextureTransform SceneQuest::BRISA_STORY_RENDER_TEXTURE_TRANSFORM01{
    {-484, -120}, {0, 0, 0}, 20};
const SceneQuest::RenderTextureTransform SceneQuest::BRISA_STORY_RENDER_TEXTURE_TRANSFORM02{
    {-330, -100}, {0, 0, 0}, 26};

struct SceneQuest::Parts {
  Parts(QuestHubState& state, RoutineHost& runner)
      : map(state, runner), panels(state), flow(state, runner, map, panels), tutorial(state, {}) {}

  std::optional<QuestHubGui> gui;
  HubMap map;
  HubPanels panels;
  HubFlow flow;
  HubTutorial tutorial;
  RoutineHandle coroutineOnEnableSceneTask;
  RoutineHandle tutorialSequence;
  RoutineHandle changeScene;
  bool restored = false;
};

SceneQuest::SceneQuest() : parts_(std::make_unique<Parts>(state_, runner_)) {
  state_.selectData = MakeShared<QuestUtil::SelectData>();
}

SceneQuest::~SceneQuest() { runner_.StopAll(); }

void SceneQuest::MainStoryPlayBGM() { SoundManager::PlayBGM(std::string(kMainStoryBgm)); }
void SceneQuest::DefaultPlayBGM() { SoundManager::PlayBGM(std::string(kDefaultBgm)); }

bool SceneQuest::IsiPhoneX(const Node& go) { return go.HasRect() && go.GetRect().OffsetMin().x < 0; }
bool SceneQuest::IsiPhoneX() const { return state_.mapBoxObject && IsiPhoneX(*state_.mapBoxObject); }

bool SceneQuest::IsNotNullMainStoryObj() const { return parts_->panels.IsNotNullMainStoryObj(); }
bool SceneQuest::IsNotNullSideStoryObj() const { return parts_->panels.IsNotNullSideStoryObj(); }
bool SceneQuest::IsNotNullEtcetraStoryObj() const { return parts_->panels.IsNotNullEtcetraStoryObj(); }
bool SceneQuest::IsNotNullCharaStoryObj() const { return parts_->panels.IsNotNullCharaStoryObj(); }
bool SceneQuest::IsNotNullEventScenarioObj() const { return parts_->panels.IsNotNullEventScenarioObj(); }
bool SceneQuest::IsUseSubAnim() const { return parts_->flow.IsUseSubAnim(); }

bool SceneQuest::CheckSeal(const CguiButtonCtrl& button) const {
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  if (!check) return false;
  return quest_hub::IsSealedButton(check->sealedData, button.GetNode().Name(), false);
}

int SceneQuest::SortFunc(const EventData& a, const EventData& b) {
  const auto weight = [](const EventData& event) {
    return quest_hub::EventOrderWeight(event.IsEnableChapter(), event.IsEnableBannerByQuestTop());
  };
  return weight(b) - weight(a);
}

void SceneQuest::StartRequestQuestCmd() { parts_->flow.StartRequestQuestCmd(); }
void SceneQuest::QuestButtonCallback(int questId) { parts_->flow.QuestButtonCallback(questId); }
void SceneQuest::UpdateMenuTitle(const Ref<Node>& scene) { parts_->panels.UpdateMenuTitle(scene); }
void SceneQuest::OnClickButtonMenuReturn() { parts_->panels.OnClickButtonMenuReturn(); }
void SceneQuest::DestroyMap() { parts_->map.DestroyMap(); }
void SceneQuest::StartMapInstantiation(std::string path) { parts_->map.StartMapInstantiation(std::move(path)); }
const std::string& SceneQuest::LoadAssetPath() const { return parts_->map.LoadAssetPath(); }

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
  parts_->flow.StopHandOff();
  state_.reqNextSequence = state_.currentSequence = parts_->gui->questTopRoot;
  state_.questArgs = args.As<Args>();
  state_.TouchMoving = false;
  state_.status = Status::POLLING_REQUEST;
  parts_->restored = false;
  runner_.Start(parts_->coroutineOnEnableSceneTask, OnEnableSceneTask());
  state_.selectData->questOneId = 0;
  state_.IsPlayingAnim = false;
  state_.eventStartTimeMap.clear();
  parts_->flow.StopRequestQuestCmd();
}

Routine SceneQuest::OnEnableSceneTask() {
  if (!state_.questArgs || state_.questArgs->recordCameSceneName != SceneName::SceneBattleSelector) {
    DataManager::DmQuest().RequestGetUserQuestInfo();
  }
  co_await While([] { return DataManager::IsServerRequesting(); });
}

bool SceneQuest::OnEnableSceneWait() {
  if (parts_->coroutineOnEnableSceneTask) return false;
  if (!parts_->restored) {
    parts_->restored = true;
    state_.TimeStampInScene = TimeManager::Now();
    RestoreFromArgs();
  }
  return true;
}

void SceneQuest::RestoreFromArgs() {
  QuestUtil::SelectData& selection = *state_.selectData;
  const SceneQuestArgs* args = state_.questArgs.Get();
  const quest_hub::EntryRestore restore =
      quest_hub::RestoreOf(args, selection, FactsOf(args, selection, parts_->panels));

  Ref<Node> panel;
  switch (restore.panel) {
    case EntryPanel::kChapterSelect:
      panel = parts_->gui->chapterSelectRoot;
      break;
    case EntryPanel::kBackSequence:
      panel = args->backSequenceGameObject;
      break;
    default:
      break;
  }
  if (!panel) panel = parts_->gui->questTopRoot;
  state_.reqNextSequence = state_.currentSequence = panel;

  if (restore.questCategory) selection.questCategory = *restore.questCategory;
  if (restore.chapterId) selection.chapterId = *restore.chapterId;
  if (restore.mapId) selection.mapId = *restore.mapId;
  if (restore.questGroupId) selection.questGroupId = *restore.questGroupId;
  if (restore.event) {
    state_.currentEnableEventData = DataManager::DmEvent().GetEventData(restore.event->eventId);
    selection.eventId = restore.event->eventId;
    selection.chapterId = restore.event->eventChapterId;
    selection.questCategory = Category::EVENT;
  }
  if (restore.mainStoryBgm) {
    MainStoryPlayBGM();
  } else {
    DefaultPlayBGM();
  }
  if (restore.startTutorialQuest1) runner_.Start(parts_->tutorialSequence, parts_->tutorial.TutorialQuest1());

  parts_->gui->SetActive(true);
  QuestHubGui::SetupSwitchSelectorParam param{
      .enableBlur = restore.blur,
      .isMapNeedQuest = restore.mapNeeded,
      .updateCb = {&parts_->panels, &HubPanels::UpdateSwitchSelector},
      .selectData = state_.selectData,
  };
  parts_->gui->SwitchSelector(param);
  QuestUtil::SetupBG(args ? args->selectQuestOneId : 0, args ? args->category : Category::INVALID,
                     args ? args->selectEventId : 0);
}

void SceneQuest::OnStartControl() {
  if (!state_.reqNextSequence) return;
  if (const Ref<ExAnimator> animator = state_.reqNextSequence->Get<ExAnimator>()) animator->ExResumeAnimation();
}

void SceneQuest::Update() {
  if (state_.status == Status::POLLING_REQUEST && state_.reqNextSequence) {
    state_.status = Status::CHANGING_SCENE;
    runner_.Start(parts_->changeScene, parts_->flow.ChangeScene(state_.reqNextSequence));
  }
  if (state_.requestNextScene != SceneName::None) {
    SceneManager::Instance()->SetNextScene(state_.requestNextScene, state_.requestNextSceneArgs);
  }
  CanvasManager::HdlCmnMenu().UpdateMenu(state_.requestNextScene == SceneName::None, true);
}

void SceneQuest::OnDisableScene() {
  parts_->gui->SetActive(false);
  state_.mapBoxObject->SetActive(false);
  parts_->map.StopInstantiation();
  AssetManager::UnLoadByList(AssetManager::OWNER::QuestSelector, "", true);
}

void SceneQuest::OnDestroyScene() {
  runner_.StopAll();
  parts_->map.OnReleaseTouchStart();
  parts_->map.OnReleaseTouchMove();
  parts_->map.OnReleaseTouchRelease();
  if (parts_->gui) parts_->gui->Destroy();
  state_.guiData = nullptr;
  parts_->gui.reset();
  parts_->map.DestroyMap();
  if (state_.mapBoxObject) state_.mapBoxObject->Destroy();
}
