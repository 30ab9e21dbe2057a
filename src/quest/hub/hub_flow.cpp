/*
 * Moves the hub from panel to panel and out to the next scene. A request is a node in
 * reqNextSequence_; a routine that runs all the time picks it up while the status is
 * POLLING_REQUEST and runs ChangeScene, which plays the old panel out, switches the views, fills
 * the new panel and plays it in. Status, request and current panel together form the handshake, so
 * they are reset only once the change is complete. A quest button starts a second routine that
 * leaves for a story, training or the battle selector. A third asks for the quest data again as
 * events start.
 */
#include "quest/hub/hub_flow.h"

#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "engine/base/waits.h"
#include "quest/chapters/chapter_select_ctrl.h"
#include "quest/chapters/chapter_select_views.h"
#include "quest/hub/hub_entry.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/hub_visit.h"
#include "quest/hub/panel_entry_rules.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/panels/sel_chara_story_ctrl.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"

namespace quest_hub {

// For an event button only the event flag counts and the name is ignored. Other buttons find their
// flag through a pointer to member by exact name; a name outside the table is never sealed.
bool IsSealedButton(const Protocol::Sealed& sealed, std::string_view buttonName, bool isEventButton) {
  if (isEventButton) return sealed.quest_event == 1;
  struct Field {
    std::string_view button;
    int Protocol::Sealed::* flag;
  };
  static constexpr Field kFields[] = {
      {"Btn_GrowQuest", &Protocol::Sealed::quest_grow},    {"Btn_StoryQuest", &Protocol::Sealed::quest_main},
      {"Btn_CharQuest", &Protocol::Sealed::quest_friends}, {"Btn_AnotherStory", &Protocol::Sealed::quest_side},
      {"Btn_Training", &Protocol::Sealed::quest_training}, {"Btn_EtceteraQuest", &Protocol::Sealed::quest_special},
  };
  for (const Field& field : kFields) {
    if (field.button == buttonName) return sealed.*field.flag == 1;
  }
  return false;
}

int EventOrderWeight(bool chapterOpen, bool bannerOnQuestTop) {
  // An open chapter outweighs the banner: open with a banner gives 10, closed with one gives 5,
  // closed without one gives 0.
  if (chapterOpen) return 10;
  return bannerOnQuestTop ? 5 : 0;
}

// A quest without a progress record has never been played, so it counts like one with playNum 0.
bool IsFirstClearOf(const QuestDynamicQuestOne* progress) { return !progress || progress->playNum == 0; }

}  // namespace quest_hub

namespace {

using Category = QuestStaticChapter::Category;

}  // namespace

HubFlow::HubFlow(QuestHubState& state, HubMap& map, HubPanels& panels) : state_(state), map_(map), panels_(panels) {}

void HubFlow::OnEnableScene() {
  // The quest top is both the current panel and the first request, so the request routine has work
  // as soon as it starts.
  state_.status_ = QuestHubState::Status::POLLING_REQUEST;
  state_.reqNextSequence_ = state_.currentSequence = state_.guiData->questTopRoot;
}

void HubFlow::OnStartControl() {
  if (const Ref<Node> next = state_.reqNextSequence_) {
    if (const Ref<ExAnimator> animator = next->Get<ExAnimator>()) animator->ExResumeAnimation();
  }
  StartRoutine(TakeUpPanelRequests());
}

Routine HubFlow::TakeUpPanelRequests() {
  for (;;) {
    // Both conditions are needed: the status keeps a second change from starting, and the request
    // says where to go. ChangeScene restores the status and clears the request at its end;
    // otherwise this loop would open the same panel again or wait for good.
    co_await Until(
        [this] { return state_.status_ == QuestHubState::Status::POLLING_REQUEST && state_.reqNextSequence_; });
    state_.status_ = QuestHubState::Status::CHANGING_SCENE;
    co_await ChangeScene(state_.reqNextSequence_);
  }
}

// The chapter select has two pairs of clips. The GROW line and the listed event kinds use the
// second; a large event, like the story lines, uses the first.
bool HubFlow::IsUseSubAnim() const {
  if (state_.selectData->questCategory == Category::GROW) return true;
  if (!state_.CurrentEnableEventData()) return false;
  switch (state_.CurrentEnableEventData()->eventCategory) {
    case EventCategory::Scenario:
    case EventCategory::Growth:
    case EventCategory::Tower:
    case EventCategory::Coop:
    case EventCategory::WildRelease:
      return true;
    default:
      return false;
  }
}

// Waits until the clip has ended and leaves IsPlayingAnim set; the callers clear it. A panel
// without an animator returns at once and never sets the flag.
Routine HubFlow::PlayPanelClip(Ref<Node> panel, bool isIn) {
  if (!panel) co_return;
  const Ref<ExAnimator> animator = panel->Get<ExAnimator>();
  if (!animator) co_return;
  // Only the chapter select has the second pair, so any other panel plays START or END even during
  // a growth event.
  const bool sub = panel == state_.guiData->chapterSelectRoot && IsUseSubAnim();
  const ExCguiStatus status =
      isIn ? (sub ? ExCguiStatus::START_SUB : ExCguiStatus::START) : (sub ? ExCguiStatus::END_SUB : ExCguiStatus::END);
  state_.IsPlayingAnim = true;
  co_await animator->PlayToEnd(status);
}

bool HubFlow::IsEventPanelOf(const Ref<Node>& nextSequence) const {
  const EventPanel* panel = panels_.CurrentEventPanel();
  // Without an event panel or a target there is nothing to match. The null check also keeps an
  // empty request from equalling an empty view.
  if (!panel || !nextSequence) return false;
  // A panel without a view of its own is a block of the chapter select.
  const Ref<Node> view = panel->ViewRoot();
  return view ? nextSequence == view : nextSequence == state_.guiData->chapterSelectRoot;
}

void HubFlow::EnterPanel(const Ref<Node>& nextSequence) const {
  const QuestUtil::SelectData& selection = *state_.selectData;
  const Shared<EventData>& event = state_.CurrentEnableEventData();
  // PanelEntryOf decides from plain values; the rest of this method only carries its answer out,
  // so a new rule about music, help or backdrop belongs there.
  const quest_hub::PanelEntry entry = quest_hub::PanelEntryOf({
      .next = panels_.PanelIdOf(nextSequence),
      .nextIsEventPanel = IsEventPanelOf(nextSequence),
      .category = selection.questCategory,
      .event = event ? std::optional(event->eventCategory) : std::nullopt,
      .sidePanel = panels_.IsNotNullSideStoryObj(),
      .etceteraPanel = panels_.IsNotNullEtcetraStoryObj(),
  });
  switch (entry.music) {
    case quest_hub::EntryMusic::kMainStory:
      HubVisit::MainStoryPlayBGM();
      break;
    case quest_hub::EntryMusic::kDefault:
      HubVisit::DefaultPlayBGM();
      break;
    case quest_hub::EntryMusic::kEventPanel:
      // The event is read unchecked, so this answer relies on an event being in use.
      Upcall<EventPanels>::Get().PlayBGM(EventPanelKindOf(event->eventCategory));
      break;
    case quest_hub::EntryMusic::kNone:
      break;
  }
  if (entry.closesHelp) CloseEventHelp(*entry.closesHelp);
  switch (entry.backdrop) {
    case quest_hub::EntryBackdrop::kSideStory:
      CanvasManager::SetScenarioBgInSideStoryBgTexture(std::string(QuestUtil::BRISA_STORY_BG));
      break;
    case quest_hub::EntryBackdrop::kCharaQuest:
      CanvasManager::SetBgObj("PanelBg_CharaQuest");
      break;
    case quest_hub::EntryBackdrop::kNone:
      break;
  }
}

// Each kind has its own setter for its open help. The last group has none to clear; with no
// default label, a compiler that warns about switches can point out a newly added kind.
void HubFlow::CloseEventHelp(EventCategory kind) {
  HelpWindowCtrl& help = CanvasManager::HdlHelpWindowCtrl();
  switch (kind) {
    case EventCategory::Tower:
      help.SetCurrentOpenHelpByTower(false);
      break;
    case EventCategory::Large:
      help.SetCurrentOpenHelpByLarge(false, 0);
      break;
    case EventCategory::Coop:
      help.SetCurrentOpenHelpByCoop(false, 0);
      break;
    case EventCategory::WildRelease:
      help.SetCurrentOpenHelpByWildRelease(false);
      break;
    case EventCategory::Growth:
      help.SetCurrentOpenHelpByCharaGrow(false);
      break;
    case EventCategory::INVARID:
    case EventCategory::Scenario:
    case EventCategory::Mission:
    case EventCategory::SpecialPvp:
      break;
  }
}

Routine HubFlow::ChangeScene(Ref<Node> nextSequence) {
  // A reference, not a copy: after each wait below, it reads the selection as it is then.
  const QuestUtil::SelectData& selection = *state_.selectData;
  const quest_hub::HubPanelId next = panels_.PanelIdOf(nextSequence);
  // Music, help, backdrop and title change before the old panel starts to leave, so they accompany
  // the animation and do not follow it.
  EnterPanel(nextSequence);
  panels_.UpdateMenuTitle(nextSequence);

  co_await CurrentAnimOut();

  const bool mainStory = QuestStaticChapter::IsMainStory(selection.questCategory);
  // The event is looked up by the selection's id after the old panel has gone. The blur therefore
  // follows the selected event, not the one CurrentEnableEventData would give.
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(selection.eventId);
  const bool blur = quest_hub::BlursBehindChapterSelect(selection.questCategory,
                                                        event ? std::optional(event->eventCategory) : std::nullopt);
  const Ref<Node> mainPointSelect = panels_.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect);
  // A large event's side panel lets the taps through to its map as the main story's point select does.
  const EventPanel* large = state_.EventPanelOf(EventPanel::Kind::kLargeScale);
  // True only when the target is the large event's own view; a panel that has no view must not
  // match an empty target.
  const bool largeMap = large && nextSequence && large->ViewRoot() == nextSequence;
  const Ref<Node> pointSelect = largeMap ? nextSequence : mainPointSelect;
  QuestHubGui::SetupSwitchSelectorParam param{
      .nextObj = nextSequence,
      .currentObj = state_.currentSequence,
      .enableBlur = blur,
      .isMapNeedQuest = mainStory,
      .updateCb = {&panels_, &HubPanels::UpdateSwitchSelector},
      .touchRegistCb = {&map_, &HubMap::OnRegistTouchMove},
      .touchReleaseCb = {&map_, &HubMap::OnReleaseTouchMove},
      .releaseRegistCb = {&map_, &HubMap::OnRegistTouchRelease},
      .releaseReleaseCb = {&map_, &HubMap::OnReleaseTouchRelease},
      .startRegistCb = {&map_, &HubMap::OnRegistTouchStart},
      .startReleaseCb = {&map_, &HubMap::OnReleaseTouchStart},
      .mapDataGameObj = panels_.MainStoryMapData(),
      .pointSelectObj = pointSelect,
      .selectData = state_.selectData,
  };
  // The callback refreshes the main story's balloon, so it is left out when a large event's view
  // stands in as the point select.
  if (panels_.IsNotNullMainStoryObj() && !largeMap) {
    param.pointSelectActionCB = {
        this, [this] {
          SelMainStoryCtrl::GuiPointSelect& point = state_.selMainStoryCtrl->GuiData()->pointSelect;
          point.ResetCampaignInfoCategory();
          point.UpdateCampaignInfoCategory(state_.selectData->questCategory, state_.selectData->chapterId);
        }};
  }
  state_.guiData->SwitchSelector(param);
  // A large event's map shows behind its own panel and quest list only.
  if (EventPanel* map = state_.EventPanelOf(EventPanel::Kind::kLargeScale)) {
    map->SetActiveMap(state_.events->IsLargeEvent() && (largeMap || next == quest_hub::HubPanelId::kChapterSelect));
  }

  if (next == quest_hub::HubPanelId::kChapterSelect) {
    // The blocks of another event's panel go; the event's own ask for what they show first.
    EventPanel* current = panels_.CurrentEventPanel();
    // Slots whose panel was never made are empty and skipped. The current event's panel is spared
    // because it is set up next.
    for (const auto& [kind, slot] : state_.eventPanels) {
      if (slot.Get() && slot.Get() != current) slot.Get()->Dest();
    }
    if (EventPanel* panel = current) {
      panel->SetupQuestSelect(selection.mapId);
      // The panel is looked up anew each frame, so the wait also ends when the event panel goes
      // away in the meantime. SetupChapterSelect comes after it because the list shows what the
      // panel asked for.
      co_await While([this] {
        const EventPanel* asked = panels_.CurrentEventPanel();
        return asked && !asked->FinishedRequest();
      });
    }
    SetupChapterSelect();
  } else if (next == quest_hub::HubPanelId::kMainStoryPointSelect) {
    state_.selMainStoryCtrl->UpdatePointSelect(selection.chapterId);
    state_.selMainStoryCtrl->UpdatePointSelect();
  } else if (next == quest_hub::HubPanelId::kCharaSelect) {
    // The list is refreshed and the opening clip held at its start for a frame, before
    // PlayPanelClip below runs it.
    state_.selCharaStoryCtrl->GuiData()->charaSelect.ScrollView->Refresh();
    CanvasManager::SetBgObj("PanelBg_CharaQuest");
    if (const Ref<ExAnimator> animator = nextSequence->Get<ExAnimator>())
      animator->ExPauseAnimation(ExCguiStatus::START);
    co_await NextFrame();
  } else if (next == quest_hub::HubPanelId::kQuestTop) {
    CanvasManager::SetBgObj("PanelBg_HomeOut");
  }

  // The point select asked for again over its map (another chapter, the other mode): the map's points come in anew.
  if (next == quest_hub::HubPanelId::kMainStoryPointSelect && nextSequence == state_.currentSequence &&
      panels_.IsNotNullMapBaseObj() && state_.selMainStoryCtrl->MapData()->baseObj->IsActive()) {
    state_.selMainStoryCtrl->MapData()->InAnim();
  }

  co_await PlayPanelClip(nextSequence, true);

  // The panel is fully in before the next request may be taken. These lines run without a wait
  // between them, so the request routine cannot see the polling status together with the old
  // request. IsPlayingAnim is cleared here because the clip leaves it set.
  state_.status_ = QuestHubState::Status::POLLING_REQUEST;
  state_.currentSequence = nextSequence;
  state_.reqNextSequence_ = nullptr;
  state_.IsPlayingAnim = false;
}

void HubFlow::SetupChapterSelect() {
  ChapterSelect& chapterSelect = state_.guiData->chapterSelect;
  const Shared<EventData>& event = state_.CurrentEnableEventData();
  const bool eventMissions =
      event && (event->eventCategory == EventCategory::Growth || event->eventCategory == EventCategory::WildRelease);
  // The mission button belongs to growth and wild-release events only and is switched off for
  // everything else, since the same view serves all lines.
  chapterSelect.Btn_Mission->GetNode().SetActive(eventMissions);
  // The co-op event's side panel stands above the list, which moves down by its height.
  const EventPanel* panel = panels_.CurrentEventPanel();
  const float offset = panel ? panel->GetOffsetPosY() : 0;
  // The offset goes in negated here and as it is into the button group: a panel 120 high moves the
  // list to -120 while the group gets 120. Without an event panel both are 0.
  chapterSelect.SetupOffset(0, -offset, 0);
  const QuestUtil::SelectData& selection = *state_.selectData;
  chapterSelect.questButtonGroup->Setup({
      .selectData = {.chapterId = selection.chapterId,
                     .mapId = selection.mapId,
                     .questOneId = selection.questOneId,
                     .friendId = selection.friendId,
                     .eventId = selection.eventId,
                     .questGroupId = selection.questGroupId,
                     .questCategory = selection.questCategory},
      .callback = {panels_.chapters, &ChapterSelectCtrl::UpdateChapterChara},
      .callbackText = {panels_.chapters, &ChapterSelectCtrl::UpdateChapterCharaText},
      .offsetPosY = offset,
      .timeStampInScene = state_.TimeStampInScene,
  });
  ChapterSelectCtrl& chapters = *panels_.chapters;
  // These read the selection as it stands, so they run after any change to it and again each time
  // the chapter select opens.
  chapters.UpdateLocation();
  chapters.UpdateButtonLR();
  chapters.SwitchDifficultButton();
  chapters.SetupDifficultLock(*chapterSelect.markLock, chapterSelect.Btn_Sel_Difficult->GetNode());
  if (selection.questCategory == Category::GROW) CanvasManager::SetBgObj("PanelBg_GrowQuest");

  // The location box is switched on here and off in CurrentAnimOut, which every panel change runs
  // first; a panel other than the chapter select therefore shows without it.
  const Ref<Node> location = state_.guiData->locationInfoRoot;
  location->SetActive(true);
  if (const Ref<ExAnimator> animator = location->Get<ExAnimator>()) animator->ExPlayAnimation(ExCguiStatus::START);
}

Routine HubFlow::CurrentAnimOut() {
  const Ref<Node> location = state_.guiData->locationInfoRoot;
  // The box leaves first and is switched off after its clip; only then does the panel play out. A
  // panel hidden by itself or by a parent has no exit to wait for.
  if (location->IsActive()) {
    if (const Ref<ExAnimator> animator = location->Get<ExAnimator>()) co_await animator->PlayToEnd(ExCguiStatus::END);
    location->SetActive(false);
  }
  const Ref<Node> shown = state_.currentSequence;
  if (shown && shown->IsActiveInHierarchy()) co_await PlayPanelClip(shown, false);
  state_.IsPlayingAnim = false;
}

void HubFlow::QuestButtonCallback(int questId) {
  // A second tap is ignored while the first is still leaving, and also once the battle selector
  // has been requested, when the routine's handle is already clear.
  if (actionCoroutine || state_.requestNextScene == SceneName::SceneBattleSelector) return;
  actionCoroutine = StartRoutine(NextScene(questId));
}

Routine HubFlow::NextScene(int questId) {
  co_await CurrentAnimOut();
  // CurrentAnimOut clears the flag at its end, but a panel change running beside this routine may
  // have set it again; the scene must not be left during its clip.
  co_await While([this] { return state_.IsPlayingAnim; });

  state_.selectData->questOneId = questId;
  const Shared<QuestStaticQuestOne> quest = ValueOr(DataManager::DmQuest().QuestStaticData->oneDataMap, questId);
  // A quest that is only a story skips the battle: the scenario plays and then returns to the hub
  // with arguments that report a clear. On a first play isFirstClear is true, so the hub's entry
  // moves a STORY selection from map 12 to 13, as after a won battle. An unknown quest or an empty
  // scenario name takes the other branches.
  if (quest && quest->StoryOnly && !quest->scenarioBeforeId.empty()) {
    auto hub = MakeShared<SceneQuestArgs>();
    hub->selectQuestOneId = questId;
    hub->justBeforeBattle = Share(SceneQuestArgs::JustBeforeBattle{
        .playQuestId = questId,
        .endStatus = DataManagerQuest::BattleEndStatus::CLEAR,
        .isFirstClear = quest_hub::IsFirstClearOf(DataManager::DmQuest().QuestDynamicData->Find(questId).Get()),
        .isMapAllClearEvent = quest->clearPerformance,
    });
    auto story = MakeShared<SceneScenarioArgs>();
    story->questId = questId;
    story->storyType = TellsStory::kBeforeQuest;
    story->scenarioName = quest->scenarioBeforeId;
    story->nextSceneName = SceneName::SceneQuest;
    story->nextSceneArgs = hub;
    state_.RequestNextScene(SceneName::SceneScenario, story);
  } else if (state_.requestNextScene == SceneName::SceneTraining) {
    state_.requestNextSceneArgs = nullptr;
  } else {
    if (state_.IsQuestGuide()) state_.gotoNextStepByTutorial = true;
    // The event panel hears of the quest before the scene is requested.
    if (EventPanel* panel = panels_.CurrentEventPanel()) panel->OnQuestStart(questId);
    auto selector = MakeShared<SceneBattleSelectorArgs>();
    selector->selectQuestOneId = questId;
    // The battle selector gets callbacks into this hub's map, so that it can hide or destroy the
    // map that stays behind it.
    selector->destroyQuestMapDataCB = {&map_, &HubMap::DestroyMap};
    selector->setActiveQuestMapDataCB = {&map_, &HubMap::SetActiveQuestMapData};
    state_.RequestNextScene(SceneName::SceneBattleSelector, selector);
  }
  // Frees the button for the next tap.
  actionCoroutine = {};
}

Routine HubFlow::RequestQuestCmd() {
  for (;;) {
    if (state_.events->eventStartTimeMap.empty()) {
      // With no start left to wait for, the routine clears its own handle, so StartRequestQuestCmd
      // can start a new one when further starts are entered.
      requestQuestCmd = {};
      co_return;
    }
    OrderedMap<int, DateTime>& starts = state_.events->eventStartTimeMap;
    // Takes the first entry whose time has come. With 7 starting at 11:59 and 9 at 13:00, at 12:00
    // the data is requested for 7 and 7 is removed; 9 is then checked once a frame until 13:00.
    const auto started =
        std::ranges::find_if(starts, [](const auto& entry) { return entry.second <= TimeManager::Now(); });
    if (started != starts.end() && started->first > 0) {
      DataManager::DmQuest().RequestGetUserQuestInfo();
      // Removed before the wait, so one start asks once only, and the iterator is not used after
      // other code has had a chance to change the map.
      starts.erase(started);
      // A refusal has been told by the request gate; the quests stay as the hub has them, and the next start asks
      // again.
      co_await RequestsAnswered();
    } else {
      co_await NextFrame();
    }
  }
}

void HubFlow::StartRequestQuestCmd() {
  // At most one such routine runs; calling this again while it does has no effect.
  if (!requestQuestCmd) requestQuestCmd = StartRoutine(RequestQuestCmd());
}
