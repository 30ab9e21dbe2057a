#include "quest/hub/scene_quest.h"

#include <optional>

#include "assets/asset_manager.h"
#include "core/animation/ex_animator.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/event/event_of_quest.h"
#include "data/home/data_manager_home.h"
#include "data/mission/data_manager_mission.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "quest/chapters/chapter_select_views.h"
#include "quest/hub/hub_chapter_host.h"
#include "quest/hub/hub_entry.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/hub_tutorial.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/panels/main_story_rules.h"
#include "quest/panels/sel_chara_story_ctrl.h"
#include "quest/panels/sel_etcetra_story_ctrl.h"
#include "quest/panels/sel_event_scenario_ctrl.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "quest/panels/sel_side_story_ctrl.h"
#include "quest/showings/hub_item_windows.h"
#include "quest/top/quest_chapter_change_window_ctrl.h"
#include "quest/top/quest_top_menu.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"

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
  facts.eventPanelExists = facts.event && panels.HasEventPanel(facts.event->category);
  facts.mainStoryMapExists = false;
  return facts;
}

// A character drawn into the panel, where the placement says, standing still.
Ref<RenderTextureChara> PlaceChara(Node& parent, const StoryLines::RenderTextureTransform& at, int siblingIndex) {
  RenderTextureChara& chara = RenderTextureChara::Create(parent);
  chara.postion = {at.position[0], at.position[1]};
  chara.rotation = {at.rotation[0], at.rotation[1], at.rotation[2]};
  chara.fieldOfView = at.fov;
  chara.SetAnimation(RenderTextureChara::ActKey::SCENARIO_STAND_BY, true);
  chara.GetNode().SetSiblingIndex(siblingIndex);
  return chara;
}

void DestroyChara(Ref<RenderTextureChara>& chara) {
  if (chara) chara->GetNode().Destroy();
  chara = nullptr;
}

constexpr StoryLines::RenderTextureTransform kQuestTopGuide = {{343, -150}, {0, 0, 0}, 18};
constexpr int kGuideCharaId = 1;

}  // namespace

struct SceneQuest::Parts {
  Parts(QuestHubState& state, RoutineHost& runner)
      : map(state, runner),
        panels(state),
        flow(state, runner, map, panels),
        tutorial(state, {}),
        chapterHost(state, panels, flow),
        chapterWindow(runner) {}

  // What the guide frames, as the hub has it when the guide gets there.
  HubTutorial::Targets GuideTargets() {
    return {
        .storyQuestButton = {&tutorial,
                             [this] { return Ref<Node>(topMenu->Gui().storyQuestParts.Btn_StoryQuest->GetNode()); }},
        .firstMapPoint = {&tutorial,
                          [this]() -> Ref<Node> {
                            const auto* map =
                                static_cast<const SelMainStoryCtrl::GuiMapData*>(panels.MainStoryMapData());
                            return map && !map->mapPointList.empty() ? map->mapPointList.front().baseObj : nullptr;
                          }},
        .firstQuestButton = {&tutorial,
                             [this] {
                               return Ref<Node>(gui->chapterSelect.questButtonGroup->GetButtonRectTransform());
                             }},
    };
  }

  std::optional<QuestHubGui> gui;
  std::optional<QuestTopMenu> topMenu;
  std::optional<ChapterChangeEffects> showings;
  HubMap map;
  HubPanels panels;
  HubFlow flow;
  HubTutorial tutorial;
  HubChapterHost chapterHost;
  std::optional<ChapterSelectCtrl> chapters;
  QuestChapterChangeWindowCtrl chapterWindow;
  ItemInfoWindowCtrl itemInfoWindow;
  ItemInfoWindowAfterCtrl itemInfoWindowAfter;
  QuestScheduleWindowCtrl scheduleWindow;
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
  if (!check || !parts_->gui) return false;
  const QuestTop& top = parts_->gui->questTop;
  const std::pair<const Ref<CguiButtonCtrl>&, std::string_view> named[] = {
      {top.Btn_GrowQuest, "Btn_GrowQuest"}, {top.storyQuestParts.Btn_StoryQuest, "Btn_StoryQuest"},
      {top.Btn_CharQuest, "Btn_CharQuest"}, {top.Btn_AnotherStory, "Btn_AnotherStory"},
      {top.Btn_Training, "Btn_Training"},   {top.Btn_EtceteraQuest, "Btn_EtceteraQuest"},
  };
  for (const auto& [ref, name] : named) {
    if (ref.Get() == &button) return quest_hub::IsSealedButton(check->sealedData, name, false);
  }
  const auto isButton = [&button](const Ref<CguiButtonCtrl>& ref) { return ref.Get() == &button; };
  const bool isEvent = std::ranges::any_of(top.eventButton, isButton) ||
                       std::ranges::any_of(parts_->topMenu->Gui().eventBannerButton, isButton);
  return quest_hub::IsSealedButton(check->sealedData, "", isEvent);
}

int SceneQuest::SortFunc(const EventData& a, const EventData& b) {
  const auto weight = [](const EventData& event) {
    return quest_hub::EventOrderWeight(event.IsEnableChapter(), event.IsEnableBannerByQuestTop());
  };
  return weight(b) - weight(a);
}

void SceneQuest::RequestQuestCmd() { parts_->flow.StartRequestQuestCmd(); }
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
  parts_->topMenu.emplace(*this, *parts_->gui->questTopRoot);
  parts_->topMenu->Listen();
  state_.events = &parts_->topMenu->Events();
  parts_->tutorial.SetTargets(parts_->GuideTargets());
  parts_->showings.emplace(state_, GuiChapterChange(CanvasManager::HdlQuestWindowCtrl().At("ChapterChange")), *this,
                           state_.difficulty);
  parts_->panels.updateQuestTopDecoration = {&*parts_->topMenu, &QuestTopMenu::UpdateQuestTopDecoration};
  parts_->gui->chapterSelect.questButtonGroup->Init({this, &SceneQuest::QuestButtonCallback});
  parts_->map.onMapReady = {&parts_->panels, &HubPanels::UpdateMapdata};
  QuestHubGui& gui = *parts_->gui;
  parts_->chapters.emplace(state_, gui.chapterSelect, gui.locationInfo, gui.sideStory, parts_->chapterHost);
  parts_->panels.chapters = &*parts_->chapters;
  state_.events->SetupChapterBlocks(*gui.locationEvent.root, *gui.charaGrow.root);
  const ChapterSelect& chapterSelect = gui.chapterSelect;
  parts_->panels.seenStoryAnswerCB = {&*parts_->topMenu, &QuestTopMenu::OnSelectOpenWindowButtonCallback};
  for (const Ref<CguiButtonCtrl>& button :
       {chapterSelect.Btn_SortFilterOnOff, chapterSelect.Btn_Info, chapterSelect.Btn_Mission}) {
    button->AddOnClickListener(CguiButtonCtrl::OnClick{&parts_->panels, &HubPanels::OnClickButtonOther});
  }
  chapterSelect.Btn_Sel_Difficult->AddOnClickListener(
      {&*parts_->chapters, [this](CguiButtonCtrl&) { parts_->chapters->OnClickChapterSelectDifficult(); }});
  SetupWindows();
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
  ChapterSelect& chapterSelect = parts_->gui->chapterSelect;
  chapterSelect.renderTextureChara = PlaceChara(*chapterSelect.CharaPlace, DEFAULT_RENDER_TEXTURE_TRANSFORM, 1);
  chapterSelect.renderTextureChara2 = PlaceChara(*chapterSelect.CharaPlace, DEFAULT_RENDER_TEXTURE_TRANSFORM, 1);
  chapterSelect.renderTextureChara2->GetNode().SetActive(false);
  runner_.Start(parts_->coroutineOnEnableSceneTask, OnEnableSceneTask());
  state_.selectData->questOneId = 0;
  state_.IsPlayingAnim = false;
  state_.events->eventStartTimeMap.clear();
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
    QuestTop& top = parts_->topMenu->Gui();
    top.renderTextureChara = PlaceChara(*top.baseObj, kQuestTopGuide, 3);
    if (QuestUtil::IsDispTavi()) {
      top.renderTextureChara->SetupEnableTouch(kGuideCharaId, 0, false);
    } else {
      top.renderTextureChara->GetNode().SetActive(false);
    }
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
    case EntryPanel::kMainStoryPointSelect:
      parts_->panels.InitMainStory();
      panel = parts_->panels.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect);
      break;
    case EntryPanel::kSideStoryMapSelect:
      parts_->panels.InitSideStory();
      panel = parts_->panels.RootOf(quest_hub::HubPanelId::kSideStoryMapSelect);
      break;
    case EntryPanel::kEtceteraMapSelect:
      parts_->panels.InitEtcetraStory();
      panel = parts_->panels.RootOf(quest_hub::HubPanelId::kEtceteraMapSelect);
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
    state_.events->currentEnableEventData = DataManager::DmEvent().GetEventData(restore.event->eventId);
    selection.eventId = restore.event->eventId;
    selection.chapterId = restore.event->eventChapterId;
    selection.questCategory = Category::EVENT;
    // The panel that the player left shows again.
    const Shared<EventData>& event = state_.events->currentEnableEventData;
    if (EventPanel* panel = event ? state_.EventPanelOf(EventPanelKindOf(event->eventCategory)) : nullptr) {
      panel->Setup({.eventData = event});
    }
  }
  if (restore.mainStoryBgm) {
    MainStoryPlayBGM();
  } else {
    DefaultPlayBGM();
  }
  if (restore.createCharaPanel) parts_->panels.InitCharaQuest();
  // Back from a screen that the detail window led to: the window opens again on her.
  if (restore.detailCharaId != 0 && state_.selCharaStoryCtrl) {
    state_.selCharaStoryCtrl->SelectCharaId = restore.detailCharaId;
    if (const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(restore.detailCharaId)) {
      CanvasManager::HdlCharaWindowCtrl().Open(
          chara, MakeShared<DetailParamSetting>(DetailParamSetting::Preset::MINE_EASY_NO_SCENARIO));
    }
  }
  if (restore.loadMainStoryMap && QuestStaticChapter::IsMainStory(selection.questCategory)) {
    parts_->panels.InitMainStory();
    parts_->map.StartMapInstantiation(std::string(StoryLines::GetMainStoryMapPath(selection.questCategory)));
  }
  ChapterChangeEffects& showings = *parts_->showings;
  switch (restore.effect) {
    case quest_hub::EntryEffect::kMainChapterChange:
      showings.mainChapterChangeEffect = showings.MainChapterChangeEffect();
      break;
    case quest_hub::EntryEffect::kSideStoryChapterChange:
      showings.sideStoryChapterChangeEffect = showings.SideStoryChapterChangeEffect();
      break;
    case quest_hub::EntryEffect::kCharaStory:
      showings.charaStoryEffect = showings.CharaStoryEffect();
      break;
    default:
      break;
  }
  if (restore.startTutorialQuest1) runner_.Start(parts_->tutorialSequence, parts_->tutorial.TutorialQuest1());

  IMapData* map = parts_->panels.MainStoryMapData();
  parts_->gui->SetActive(true, map);
  QuestHubGui::SetupSwitchSelectorParam param{
      .enableBlur = restore.blur,
      .isMapNeedQuest = restore.mapNeeded,
      .updateCb = {&parts_->panels, &HubPanels::UpdateSwitchSelector},
      .mapDataGameObj = map,
      .pointSelectObj = parts_->panels.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect),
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
  UpdateDecorations();
  if (state_.status == Status::POLLING_REQUEST && state_.reqNextSequence) {
    state_.status = Status::CHANGING_SCENE;
    runner_.Start(parts_->changeScene, parts_->flow.ChangeScene(state_.reqNextSequence));
  }
  ChapterChangeEffects& showings = *parts_->showings;
  const bool mainChapterChanging = static_cast<bool>(showings.mainChapterChangeEffect);
  showings.Update();
  // The guide goes on over the map once the main story's chapter presentation has ended.
  if (mainChapterChanging && !showings.mainChapterChangeEffect && state_.IsQuestGuide()) {
    runner_.Start(parts_->tutorialSequence, parts_->tutorial.TutorialQuest2());
  }
  if (state_.requestNextScene != SceneName::None) {
    SceneManager::Instance()->SetNextScene(state_.requestNextScene, state_.requestNextSceneArgs);
  }
  CanvasManager::HdlCmnMenu().UpdateMenu(state_.requestNextScene == SceneName::None, true);
}

void SceneQuest::UpdateDecorations() {
  if (!parts_->gui) return;
  if (IsNotNullMainStoryObj()) state_.selMainStoryCtrl->UpdateMission();
  const Shared<EventData>& event = state_.CurrentEnableEventData();
  const bool eventMissions =
      event && (event->eventCategory == EventCategory::Growth || event->eventCategory == EventCategory::WildRelease);
  const DataManagerMission& missions = DataManager::DmMission();
  const int cleared =
      eventMissions ? missions.GetUserClearEventMissionNum(event->eventId) : missions.GetUserClearMissionNum();
  const ChapterSelect& chapterSelect = parts_->gui->chapterSelect;
  chapterSelect.Txt_Mission_Num->SetText(std::to_string(cleared));
  chapterSelect.Txt_Mission_Num->GetNode().Parent()->Parent()->SetActive(cleared > 0);

  const QuestUtil::SelectData& selection = *state_.selectData;
  if (parts_->gui->questTopRoot->IsActive()) {
    for (int category = 0; category <= ToInt(Category::STORY2); ++category) {
      if (category == ToInt(Category::STORY) || category == ToInt(Category::MABRIN)) continue;
      parts_->topMenu->UpdateCampaignInfoCategory(static_cast<Category>(category), 0);
    }
  }
  const auto shown = [this](quest_hub::HubPanelId panel) {
    const Ref<Node> root = parts_->panels.RootOf(panel);
    return root && root->IsActive();
  };
  if (shown(quest_hub::HubPanelId::kCharaSelect)) {
    state_.selCharaStoryCtrl->GuiData()->charaSelect.UpdateCampaignInfoCategory(selection.questCategory,
                                                                                selection.chapterId);
  }
  if (shown(quest_hub::HubPanelId::kMainStoryPointSelect)) {
    state_.selMainStoryCtrl->GuiData()->pointSelect.UpdateCampaignInfoCategory(selection.questCategory,
                                                                               selection.chapterId);
  }
  if (shown(quest_hub::HubPanelId::kChapterSelect)) {
    parts_->gui->chapterSelect.UpdateCampaignInfoCategory(selection.questCategory, selection.chapterId);
  }
  if (shown(quest_hub::HubPanelId::kSideStoryMapSelect)) {
    state_.selSideStoryCtrl->GuiData()->mapSelect.UpdateCampaignInfoCategory(selection.chapterId);
  } else if (shown(quest_hub::HubPanelId::kEtceteraMapSelect)) {
    state_.selEtcetraStoryCtrl->GuiData()->mapSelect.UpdateCampaignInfoCategory(selection.chapterId);
  }
}

void SceneQuest::OnDisableScene() {
  IMapData* map = parts_->panels.MainStoryMapData();
  if (state_.selectData->questOneId != 0 && QuestStaticChapter::IsMainStory(state_.selectData->questCategory)) {
    // The map stays behind party selection, which shows, hides or discards it.
    parts_->gui->basePanel->SetActive(false);
    if (map && map->baseObj) map->baseObj->SetActive(true);
  } else {
    parts_->gui->SetActive(false, map);
    state_.mapBoxObject->SetActive(false);
  }
  if (IsNotNullMainStoryObj()) state_.selMainStoryCtrl->RemoveTouchEventTriggger();
  for (HubPanelBase* panel : {static_cast<HubPanelBase*>(state_.selMainStoryCtrl.Get()),
                              static_cast<HubPanelBase*>(state_.selSideStoryCtrl.Get()),
                              static_cast<HubPanelBase*>(state_.selEtcetraStoryCtrl.Get()),
                              static_cast<HubPanelBase*>(state_.selCharaStoryCtrl.Get())}) {
    if (panel && panel->HasGuiData()) panel->Dest();
  }
  parts_->panels.DestEventPanels();
  parts_->gui->locationInfoRoot->SetActive(false);
  parts_->map.StopInstantiation();
  DestroyChara(parts_->topMenu->Gui().renderTextureChara);
  DestroyChara(parts_->gui->chapterSelect.renderTextureChara);
  DestroyChara(parts_->gui->chapterSelect.renderTextureChara2);
  AssetManager::UnLoadByList(AssetManager::OWNER::QuestSelector, "", true);
}

void SceneQuest::OnDestroyScene() {
  runner_.StopAll();
  parts_->map.OnReleaseTouchStart();
  parts_->map.OnReleaseTouchMove();
  parts_->map.OnReleaseTouchRelease();
  for (HubPanelBase* panel : {static_cast<HubPanelBase*>(state_.selMainStoryCtrl.Get()),
                              static_cast<HubPanelBase*>(state_.selSideStoryCtrl.Get()),
                              static_cast<HubPanelBase*>(state_.selEtcetraStoryCtrl.Get()),
                              static_cast<HubPanelBase*>(state_.selCharaStoryCtrl.Get())}) {
    if (panel && panel->HasGuiData()) panel->Destroy();
  }
  parts_->panels.DestroyEventPanels();
  parts_->map.DestroyMap();
  if (parts_->gui) parts_->gui->Destroy();
  state_.guiData = nullptr;
  parts_->gui.reset();
  parts_->map.DestroyMap();
  if (state_.mapBoxObject) state_.mapBoxObject->Destroy();
}

QuestUtil::SelectData& SceneQuest::selectData() { return *state_.selectData; }
bool SceneQuest::IsPlayingAnim() const { return state_.IsPlayingAnim; }
bool SceneQuest::IsQuestTopCurrent() const { return state_.currentSequence == parts_->gui->questTopRoot; }
void SceneQuest::RequestChapterSelect() { state_.reqNextSequence = parts_->gui->chapterSelectRoot; }
int& SceneQuest::selectDifficultCount() { return state_.difficulty.selectDifficultCount; }
RoutineHost& SceneQuest::Runner() { return runner_; }

void SceneQuest::DestSelectionPanels() {
  if (IsNotNullSideStoryObj()) state_.selSideStoryCtrl->Dest();
  if (IsNotNullEtcetraStoryObj()) state_.selEtcetraStoryCtrl->Dest();
  if (IsNotNullEventScenarioObj()) state_.selEventScenarioCtrl->Dest();
  parts_->panels.DestEventPanels();
}

void SceneQuest::EnterMainStory(Category /*category*/, std::string_view mapPath) {
  if (IsNotNullMainStoryObj()) {
    state_.selMainStoryCtrl->Setup({});
  } else {
    parts_->panels.InitMainStory();
  }
  state_.reqNextSequence = parts_->panels.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect);
  parts_->map.DestroyMap();
  if (state_.IsQuestGuide()) {
    TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
    mask.SetEnable(false);
    mask.SetBlackMask(false);
    mask.SetFrame(0, false, std::nullopt, true);
    mask.SetFrame(1, false, std::nullopt, true);
    mask.SetStickCursor(false);
  }
  parts_->map.StartMapInstantiation(std::string(mapPath));
  parts_->showings->mainChapterChangeEffect = parts_->showings->MainChapterChangeEffect();
}

void SceneQuest::EnterSideStory() {
  parts_->panels.EnterSideStory();
  parts_->showings->sideStoryChapterChangeEffect = parts_->showings->SideStoryChapterChangeEffect();
}

void SceneQuest::EnterCharaStory() {
  if (IsNotNullCharaStoryObj()) {
    state_.selCharaStoryCtrl->Setup({});
  } else {
    parts_->panels.InitCharaQuest();
  }
  state_.reqNextSequence = parts_->panels.RootOf(quest_hub::HubPanelId::kCharaSelect);
}

void SceneQuest::EnterEtcetraStory() { parts_->panels.EnterEtcetraStory(); }
void SceneQuest::EnterTraining() { state_.RequestNextScene(SceneName::SceneTraining); }

void SceneQuest::EnterScenarioEvent(const Shared<EventData>& event) { parts_->panels.EnterScenarioEvent(event); }
bool SceneQuest::EnterEventPanel(const Shared<EventData>& event) { return parts_->panels.EnterEventPanel(event); }
bool SceneQuest::HasEventPanel(EventCategory category) const {
  if (category == EventCategory::Scenario) return IsNotNullEventScenarioObj();
  return parts_->panels.HasEventPanel(category);
}
void SceneQuest::SetupNextSceneChangeShop(int eventId) { ::SetupNextSceneChangeShop(state_, eventId); }
void SceneQuest::OpenQuestScheduleWindow() { parts_->scheduleWindow.Setup({}); }
std::vector<Shared<QuestStaticMap>> SceneQuest::GetCharaStoryPlayableMapDataList() {
  return SelCharaStoryCtrl::GetPlayableMapDataList();
}

Ref<Node> SceneQuest::PointSelectPanel() const {
  return parts_->panels.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect);
}
Ref<Node> SceneQuest::SideStoryMapSelectPanel() const {
  return parts_->panels.RootOf(quest_hub::HubPanelId::kSideStoryMapSelect);
}

std::vector<std::string> SceneQuest::ChapterAddFiles(Category category) const {
  const MainStoryRules::ChapterAddFiles files =
      category == Category::MABRIN   ? MainStoryRules::MabrinQuestChapterAddFiles()
      : category == Category::STORY2 ? MainStoryRules::MainStory2ChapterAddFiles()
                                     : MainStoryRules::MainStoryChapterAddFiles();
  return {files.begin(), files.end()};
}

void SceneQuest::LoadLineMap(Category category) {
  parts_->panels.InitMainStory();
  parts_->map.StartMapInstantiation(std::string(StoryLines::GetMainStoryMapPath(category)));
}

bool SceneQuest::IsLoadingMap() const { return parts_->map.IsInstantiating(); }

void SceneQuest::ReleasePointSelectDifficulty(const std::string& lockText) {
  if (!IsNotNullMainStoryObj()) return;
  MarkLockCtrl& lock = *state_.selMainStoryCtrl->GuiData()->pointSelect.markLock;
  const Category category = state_.selectData->questCategory;
  lock.Setup({.releaseFlag = false,
              .tagetObject = state_.selMainStoryCtrl->GuiData()->pointSelect.Btn_Sel_Difficult->GetNode(),
              .text = lockText,
              .updateConditionCallback = Unowned([category] { return Difficulty::IsHardModeReleased(category); })},
             true);
}

QuestStaticChapter::Category SceneQuest::CategoryByOpenWindow() const {
  return parts_->chapterWindow.CategoryByOpenWindow;
}

void SceneQuest::SetupWindows() {
  Node& windows = CanvasManager::HdlQuestWindowCtrl();
  parts_->itemInfoWindow.Init(windows.At("Window_ItemInfo"));
  parts_->itemInfoWindowAfter.Init(windows.At("Window_ItemInfo_After"));
  parts_->scheduleWindow.Init(windows.At("Window_Schedule"));

  Node& chapterWindow = QuestChapterChangeWindowCtrl::CreateWindowObject();
  parts_->chapterWindow.Init(chapterWindow, {this, &SceneQuest::OnChapterWindowAnswer});
  parts_->chapterHost.openChapterWindow = {this, [this](Category category, int count, int chapterId) {
                                             parts_->chapterWindow.CategoryByOpenWindow = category;
                                             parts_->chapterWindow.Setup(category, count, chapterId);
                                           }};

  // A reward icon of the point select shows what its quest gives, or once cleared what it gave.
  parts_->panels.reqRewardsCB = {this, [this] {
                                   if (!IsNotNullMainStoryObj()) return;
                                   parts_->topMenu->SetupChapterRewards(
                                       state_.selMainStoryCtrl->GuiData()->pointSelect,
                                       {this, [this](const QuestStaticQuestOne& quest, bool cleared) {
                                          if (cleared) {
                                            parts_->itemInfoWindowAfter.Setup(quest);
                                          } else {
                                            parts_->itemInfoWindow.Setup(quest);
                                          }
                                        }});
                                 }};
}

bool SceneQuest::OnChapterWindowAnswer(int index) {
  constexpr int kDecide = 1;
  if (index != kDecide) return true;
  const Shared<QuestStaticChapter> chapter = parts_->chapterWindow.GetCurrentChapterData();
  if (!chapter) return true;
  state_.difficulty.selectDifficultCount = parts_->chapterWindow.selectDifficultCount;
  ChapterChangeEffects& showings = *parts_->showings;
  showings.chapterChangeEffect = showings.ChapterChangeEffect(chapter);
  return true;
}
