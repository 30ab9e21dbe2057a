/*
 * Carries a visit of the hub from entry to leave. Enter stores the arguments and may request the
 * player's quests; Arrive waits for the answers, then RestoreFromArgs gathers facts, lets
 * quest_hub::RestoreOf decide, and applies the result to the shared selection, the panels, the
 * map, the music and the guide. Enter has to come before Arrive, which reads the stored arguments.
 * Leave hides the hub, ends the visit for the panels that were made and destroys the characters
 * that the visit placed.
 */
#include "quest/hub/hub_visit.h"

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
#include "data/user/data_manager_user_info.h"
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
#include "quest/panels/sel_chara_story_ctrl.h"
#include "quest/panels/sel_etcetra_story_ctrl.h"
#include "quest/panels/sel_event_scenario_ctrl.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "quest/panels/sel_side_story_ctrl.h"
#include "quest/showings/chapter_change_effects.h"
#include "quest/showings/hub_item_windows.h"
#include "quest/top/quest_chapter_change_window_ctrl.h"
#include "quest/top/quest_top_menu.h"
#include "quest/top/quest_top_views.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

using Category = QuestStaticChapter::Category;
using quest_hub::EntryPanel;

constexpr std::string_view kMainStoryBgm = "prd_bgm0009";
constexpr std::string_view kDefaultBgm = "prd_bgm0007";

// What the restore reads of the data and of the hub.
quest_hub::EntryFacts FactsOf(const SceneQuestArgs* args, const QuestUtil::SelectData& selection,
                              const HubPanels& panels) {
  // Gathers what RestoreOf needs into plain values, so that the decision itself needs no data
  // managers or panels. It changes nothing; args may be null, and then the facts come from the
  // current selection.
  quest_hub::EntryFacts facts;
  const DataManagerQuest& quests = DataManager::DmQuest();
  const Shared<QuestOnePackData> pack =
      args && args->selectQuestOneId != 0 ? quests.GetQuestOnePackData(args->selectQuestOneId) : nullptr;
  int eventId = args ? args->selectEventId : 0;
  // The quest counts only when its whole chain of map, chapter and group is there. Otherwise
  // facts.quest stays empty and the playable maps are those of the chapter selected now.
  if (pack && pack->questOne && pack->questMap && pack->questChapter && pack->questGroup) {
    facts.quest = quest_hub::EntryQuest{
        .questId = args->selectQuestOneId,
        .mapId = pack->questMap->mapId,
        .chapterId = pack->questChapter->chapterId,
        .groupId = pack->questGroup->questGroupId,
        .category = pack->questChapter->category,
        .charaId = pack->questGroup->targetCharaId,
    };
    if (facts.quest->category == Category::EVENT) {
      facts.quest->eventId = GetEventId(args->selectQuestOneId, false);
      // The event that owns the quest wins over the one named in the arguments: with selectEventId
      // 5 and a quest of event 7, event 7 is looked up. A result below 1 means no event was found,
      // and the 5 stays.
      if (facts.quest->eventId >= 1) eventId = facts.quest->eventId;
    }
    facts.playableMapIds = quests.GetPlayableMapIdList(facts.quest->chapterId);
  } else {
    facts.playableMapIds = quests.GetPlayableMapIdList(selection.chapterId);
  }
  // An id of 0 means no event. An id without event data also leaves facts.event empty, which the
  // eventPanelExists line below relies on.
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
  // Takes the chapter of the first playable map that has static data. Ids without data are
  // skipped, and with no match the field keeps its default.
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
  facts.mainStoryMapExists = panels.IsNotNullMapObj();
  return facts;
}

// A character drawn into the panel, where the placement says, standing still.
Ref<RenderTextureChara> PlaceChara(Node& parent, const StoryLines::RenderTextureTransform& at, int siblingIndex) {
  // Each call creates a new character under `parent`, and the visit has to destroy it again, which
  // Leave does through DestroyChara.
  RenderTextureChara& chara = RenderTextureChara::Create(parent);
  chara.postion = {at.position[0], at.position[1]};
  chara.rotation = {at.rotation[0], at.rotation[1], at.rotation[2]};
  chara.fieldOfView = at.fov;
  chara.SetAnimation(RenderTextureChara::ActKey::SCENARIO_STAND_BY, true);
  chara.GetNode().SetSiblingIndex(siblingIndex);
  return chara;
}

void DestroyChara(Ref<RenderTextureChara>& chara) {
  // An empty reference is accepted, as for the quest top's character, which exists only once
  // Arrive has run. Clearing the reference keeps later code from reaching the destroyed node.
  if (chara) chara->GetNode().Destroy();
  chara = nullptr;
}

constexpr StoryLines::RenderTextureTransform kQuestTopGuide = {{343, -150}, {0, 0, 0}, 18};
constexpr int kGuideCharaId = 1;

}  // namespace

HubVisit::HubVisit(QuestHubState& state, QuestHubGui& gui, HubPanels& panels, HubMap& map, HubTutorial& tutorial,
                   ChapterChangeEffects& showings, QuestTopMenu& topMenu)
    : state_(state),
      gui_(gui),
      panels_(panels),
      map_(map),
      tutorial_(tutorial),
      showings_(showings),
      topMenu_(topMenu) {}

void HubVisit::MainStoryPlayBGM() { SoundManager::PlayBGM(std::string(kMainStoryBgm)); }
void HubVisit::DefaultPlayBGM() { SoundManager::PlayBGM(std::string(kDefaultBgm)); }

void HubVisit::Enter(const Shared<SceneQuestArgs>& args) {
  // Clears any scene request left over from an earlier visit before the new one begins.
  state_.RequestNextScene(SceneName::None);
  state_.questArgs = args;
  state_.TouchMoving = false;
  ChapterSelect& chapterSelect = gui_.chapterSelect;
  chapterSelect.renderTextureChara =
      PlaceChara(*chapterSelect.CharaPlace, StoryLines::DEFAULT_RENDER_TEXTURE_TRANSFORM, 1);
  // A second character at the same place as the first. Only one is to be seen at the start, so
  // this one is switched off at once.
  chapterSelect.renderTextureChara2 =
      PlaceChara(*chapterSelect.CharaPlace, StoryLines::DEFAULT_RENDER_TEXTURE_TRANSFORM, 1);
  chapterSelect.renderTextureChara2->GetNode().SetActive(false);
  // Coming back from party selection, the quest data held are used again and no request is sent.
  // An entry without arguments does send it.
  if (!state_.questArgs || state_.questArgs->recordCameSceneName != SceneName::SceneBattleSelector) {
    DataManager::DmQuest().RequestGetUserQuestInfo();
  }
  // The rest of the selection survives from the last visit, since RestoreFromArgs overwrites only
  // what the restore names. The quest itself is always chosen anew.
  state_.selectData->questOneId = 0;
  state_.IsPlayingAnim = false;
  state_.events->eventStartTimeMap.clear();
}

Routine HubVisit::Arrive() {
  // A refusal has been told by the request gate, which reloads the scene; until then the hub restores from what the
  // quest data hold. The restore comes in the frame after the answer, as the hub's clips have always been timed.
  co_await RequestsAnswered();
  co_await NextFrame();
  QuestTop& top = topMenu_.Gui();
  top.renderTextureChara = PlaceChara(*top.baseObj, kQuestTopGuide, 3);
  // The character is made in both cases and only hidden when it is not to be shown, so code that
  // reads the quest top's character after this point finds one.
  if (QuestUtil::IsDispTavi()) {
    top.renderTextureChara->SetupEnableTouch(kGuideCharaId, 0, false);
  } else {
    top.renderTextureChara->GetNode().SetActive(false);
  }
  state_.TimeStampInScene = TimeManager::Now();
  RestoreFromArgs();
}

void HubVisit::RestoreFromArgs() {
  QuestUtil::SelectData& selection = *state_.selectData;
  const SceneQuestArgs* args = state_.questArgs.Get();
  // The decision is taken once, before anything below changes the selection or makes a panel, so
  // the facts describe the hub as the player left it.
  const quest_hub::EntryRestore restore = quest_hub::RestoreOf(args, selection, FactsOf(args, selection, panels_));

  Ref<Node> panel = RestoredPanel(restore.panel);
  // The quest top is the fallback for a restore that names no panel and for one whose root turns
  // out not to exist.
  if (!panel) panel = gui_.questTopRoot;
  // The first frame of control shows it.
  state_.currentSequence = panel;
  state_.RequestNextSequence(panel);

  // Each value is optional, and an empty one leaves the selection as it was. With only mapId set,
  // the category, chapter and group of the last visit stay.
  if (restore.questCategory) selection.questCategory = *restore.questCategory;
  if (restore.chapterId) selection.chapterId = *restore.chapterId;
  if (restore.mapId) selection.mapId = *restore.mapId;
  if (restore.questGroupId) selection.questGroupId = *restore.questGroupId;
  // Comes after the single values because the event overrides them: if chapterId was restored as
  // 10 and the event's chapter is 42, the selection ends on 42 with category EVENT.
  if (restore.event) {
    state_.events->currentEnableEventData = DataManager::DmEvent().GetEventData(restore.event->eventId);
    selection.eventId = restore.event->eventId;
    selection.chapterId = restore.event->eventChapterId;
    selection.questCategory = Category::EVENT;
    // The panel that the player left shows again.
    const Shared<EventData>& event = state_.events->currentEnableEventData;
    // Only a panel that was made earlier is set up again here; none is created. The check on
    // `event` covers an id for which the data hold no event.
    if (EventPanel* left = event ? state_.EventPanelOf(EventPanelKindOf(event->eventCategory)) : nullptr) {
      left->Setup({.eventData = event});
    }
  }
  if (restore.mainStoryBgm) {
    MainStoryPlayBGM();
  } else {
    DefaultPlayBGM();
  }
  // Has to run before the two blocks below, which need selCharaStoryCtrl and do nothing without
  // it.
  if (restore.createCharaPanel) panels_.InitCharaQuest();
  // The chapter select of a character's story is hers: its arrows step on from her and its button opens her window.
  if (restore.storyCharaId != 0 && state_.selCharaStoryCtrl) {
    state_.selCharaStoryCtrl->SelectCharaId = restore.storyCharaId;
  }
  // Back from a screen that the detail window led to: the window opens again on her.
  if (restore.detailCharaId != 0 && state_.selCharaStoryCtrl) {
    // The window opens only for a character found in the player's own data; otherwise the hub is
    // simply restored without it.
    if (const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(restore.detailCharaId)) {
      CanvasManager::HdlCharaWindowCtrl().Open(
          chara, MakeShared<DetailParamSetting>(DetailParamSetting::Preset::MINE_EASY_NO_SCENARIO));
    }
  }
  // Tests the category just written above, not the one in the arguments. InitMainStory makes its
  // panel only once, so it does no harm that RestoredPanel may have called it already.
  if (restore.loadMainStoryMap && QuestStaticChapter::IsMainStory(selection.questCategory)) {
    panels_.InitMainStory();
    // Only starts the loading. QuestHub ties the map's onMapReady to HubPanels::UpdateMapdata,
    // which draws the map for the selection once it is there.
    map_.StartMapInstantiation(std::string(StoryLines::GetMainStoryMapPath(selection.questCategory)));
  }
  PlayRestoredEffect(restore.effect);
  if (restore.startTutorialQuest1) tutorial_.StartTutorialQuest1();
  // Comes after the selection and the panels are settled, since it reads both to build the
  // parameters of the switch.
  ShowRestoredPanel(restore);
  // Without arguments the ids become 0 and the category INVALID.
  QuestUtil::SetupBG(args ? args->selectQuestOneId : 0, args ? args->category : Category::INVALID,
                     args ? args->selectEventId : 0);
  ShowSeenStoryFaces(gui_.chapterSelect.Btn_SortFilterOnOff->GetNode(),
                     DataManager::DmUserInfo().optionData->secondScenarioSkip);
}

// Makes the panel where needed and gives its root. The Init call has to come before RootOf, which
// gives none for a panel that does not exist; a null result sends the caller to the quest top.
Ref<Node> HubVisit::RestoredPanel(EntryPanel panel) {
  switch (panel) {
    case EntryPanel::kChapterSelect:
      return gui_.chapterSelectRoot;
    case EntryPanel::kBackSequence:
      // questArgs is not checked here, so RestoreOf may answer kBackSequence only when there are
      // arguments. The node itself may be none.
      return state_.questArgs->backSequenceGameObject;
    case EntryPanel::kMainStoryPointSelect:
      panels_.InitMainStory();
      return panels_.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect);
    case EntryPanel::kSideStoryMapSelect:
      panels_.InitSideStory();
      return panels_.RootOf(quest_hub::HubPanelId::kSideStoryMapSelect);
    case EntryPanel::kEtceteraMapSelect:
      panels_.InitEtcetraStory();
      return panels_.RootOf(quest_hub::HubPanelId::kEtceteraMapSelect);
    default:
      return nullptr;
  }
}

void HubVisit::PlayRestoredEffect(quest_hub::EntryEffect effect) {
  // Each effect is played through its own slot in the showings, paired with the routine that
  // belongs to it. An effect not listed here plays nothing.
  ChapterChangeEffects& showings = showings_;
  switch (effect) {
    case quest_hub::EntryEffect::kMainChapterChange:
      showings.Play(showings.mainChapterChangeEffect, showings.MainChapterChangeEffect());
      break;
    case quest_hub::EntryEffect::kSideStoryChapterChange:
      showings.Play(showings.sideStoryChapterChangeEffect, showings.SideStoryChapterChangeEffect());
      break;
    case quest_hub::EntryEffect::kCharaStory:
      showings.Play(showings.charaStoryEffect, showings.CharaStoryEffect());
      break;
    default:
      break;
  }
}

void HubVisit::ShowRestoredPanel(const quest_hub::EntryRestore& restore) {
  // None while the main story's map has not been built, as when its loading has only just begun;
  // it is passed on as it is.
  IMapData* map = panels_.MainStoryMapData();
  gui_.SetActive(true, map);
  // Passes UpdateSwitchSelector as the refresh callback, so the restored panel is decorated in the
  // same way as after any other switch.
  QuestHubGui::SetupSwitchSelectorParam param{
      .enableBlur = restore.blur,
      .isMapNeedQuest = restore.mapNeeded,
      .updateCb = {&panels_, &HubPanels::UpdateSwitchSelector},
      .mapDataGameObj = map,
      .pointSelectObj = panels_.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect),
      .selectData = state_.selectData,
  };
  gui_.SwitchSelector(param);
}

void HubVisit::Leave() {
  IMapData* map = panels_.MainStoryMapData();
  // Asked first, while the selection and the event in use are still those of the visit. When the
  // map is kept, only the base panel is hidden and the map box stays active; otherwise both are
  // hidden.
  if (quest_hub::KeepsMapForPartySelection(*state_.selectData, state_.events->IsLargeEvent())) {
    // The map stays behind party selection, which shows, hides or discards it.
    gui_.basePanel->SetActive(false);
    if (map && map->baseObj) map->baseObj->SetActive(true);
  } else {
    gui_.SetActive(false, map);
    state_.mapBoxObject->SetActive(false);
  }
  // selMainStoryCtrl is read only after the check that the main story's panel exists, as a visit
  // may end without it.
  if (panels_.IsNotNullMainStoryObj()) state_.selMainStoryCtrl->RemoveTouchEventTriggger();
  if (const EventPanel* large = state_.EventPanelOf(EventPanel::Kind::kLargeScale)) {
    // The large event's panel takes its triggers off by chapter, so the selection must still hold
    // the chapter shown.
    large->RemoveTouchEventTriggger(state_.selectData->chapterId);
  }
  // Dest is the hook for the end of a visit. Destroy, which the hub's destructor calls on the same
  // list, is for the end of the hub.
  for (HubPanelBase* panel : panels_.MadeStoryPanels()) panel->Dest();
  panels_.DestEventPanels();
  gui_.locationInfoRoot->SetActive(false);
  // Arrive and Enter place new characters on every visit, so these three have to go here or they
  // would pile up under their parents.
  DestroyChara(topMenu_.Gui().renderTextureChara);
  DestroyChara(gui_.chapterSelect.renderTextureChara);
  DestroyChara(gui_.chapterSelect.renderTextureChara2);
  // Comes last, after the panels and characters have let go of what they show.
  AssetManager::UnLoadByList(AssetManager::OWNER::QuestSelector, "", true);
}
