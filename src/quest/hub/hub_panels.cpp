/*
 * Makes the hub's selection panels when they are first needed, sets them up again on later visits,
 * and turns presses into requests for the next panel or scene. The panels sit in slots of the
 * shared state_ and are told apart by root node: RootOf finds a panel's root, PanelIdOf goes the
 * other way, and Request asks for a root as the next sequence. A panel has to be made before it is
 * requested, because an unmade one has no root. The return button asks the event's own panel first
 * and turns to the hub's table only when that gives no answer.
 */
#include "quest/hub/hub_panels.h"

#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/event/event_data.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/user/data_manager_user_info.h"
#include "quest/chapters/chapter_select_ctrl.h"
#include "quest/hub/hub_large_map.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/panels/sel_chara_story_ctrl.h"
#include "quest/panels/sel_etcetra_story_ctrl.h"
#include "quest/panels/sel_event_scenario_ctrl.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "quest/panels/sel_side_story_ctrl.h"
#include "quest/showings/hub_item_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

using quest_hub::HubPanelId;

namespace {

// A filled slot is not enough: the slot is set before Init runs, so the panel counts as existing
// only once its GUI data is there too.
template <class Panel>
bool Exists(const Ref<Panel>& panel) {
  return panel && panel->GuiData().has_value();
}

}  // namespace

bool HubPanels::IsNotNullMainStoryObj() const { return Exists(state_.selMainStoryCtrl); }
bool HubPanels::IsNotNullSideStoryObj() const { return Exists(state_.selSideStoryCtrl); }
bool HubPanels::IsNotNullEtcetraStoryObj() const { return Exists(state_.selEtcetraStoryCtrl); }
bool HubPanels::IsNotNullCharaStoryObj() const { return Exists(state_.selCharaStoryCtrl); }
bool HubPanels::IsNotNullEventScenarioObj() const { return Exists(state_.selEventScenarioCtrl); }
// The panel test comes first and stops the expression, so the slot is not dereferenced while the
// main story panel is unmade. The next method relies on the same order.
bool HubPanels::IsNotNullMapObj() const {
  return IsNotNullMainStoryObj() && state_.selMainStoryCtrl->IsNotNullMapObj();
}
bool HubPanels::IsNotNullMapBaseObj() const {
  return IsNotNullMainStoryObj() && state_.selMainStoryCtrl->IsNotNullMapBaseObj();
}
IMapData* HubPanels::MainStoryMapData() const {
  return IsNotNullMainStoryObj() ? state_.selMainStoryCtrl->MapData() : nullptr;
}

// Null when the panel is unmade, when it has no map data, or when the map has no points; front()
// on an empty list would be undefined.
Ref<Node> HubPanels::FirstMapPoint() const {
  const SelMainStoryCtrl::GuiMapData* map = IsNotNullMainStoryObj() ? state_.selMainStoryCtrl->MapData() : nullptr;
  return map && !map->mapPointList.empty() ? map->mapPointList.front().baseObj : nullptr;
}

// A null root has to be turned away before the loop: RootOf gives null for an unmade panel, so
// null would match the first of those and name a panel that is not there.
HubPanelId HubPanels::PanelIdOf(const Ref<Node>& root) const {
  if (!root || !state_.guiData) return HubPanelId::kNone;
  for (const HubPanelId panel :
       {HubPanelId::kQuestTop, HubPanelId::kChapterSelect, HubPanelId::kMainStoryPointSelect,
        HubPanelId::kSideStoryMapSelect, HubPanelId::kEtceteraMapSelect, HubPanelId::kCharaSelect,
        HubPanelId::kEventScenarioSelect, HubPanelId::kEventPanelView}) {
    if (RootOf(panel) == root) return panel;
  }
  return HubPanelId::kNone;
}

// Needs guiData to be set. The result is null for a line panel that is not made, and for the event
// view when CurrentEventPanel finds no panel, so callers that use the node must test it.
Ref<Node> HubPanels::RootOf(HubPanelId panel) const {
  const QuestHubGui& gui = *state_.guiData;
  switch (panel) {
    case HubPanelId::kQuestTop:
      return gui.questTopRoot;
    case HubPanelId::kChapterSelect:
      return gui.chapterSelectRoot;
    case HubPanelId::kMainStoryPointSelect:
      return IsNotNullMainStoryObj() ? state_.selMainStoryCtrl->GuiData()->pointSelect.baseObj : nullptr;
    case HubPanelId::kSideStoryMapSelect:
      return IsNotNullSideStoryObj() ? state_.selSideStoryCtrl->GuiData()->mapSelect.baseObj : nullptr;
    case HubPanelId::kEtceteraMapSelect:
      return IsNotNullEtcetraStoryObj() ? state_.selEtcetraStoryCtrl->GuiData()->mapSelect.baseObj : nullptr;
    case HubPanelId::kCharaSelect:
      return IsNotNullCharaStoryObj() ? state_.selCharaStoryCtrl->GuiData()->charaSelect.baseObj : nullptr;
    case HubPanelId::kEventScenarioSelect:
      return IsNotNullEventScenarioObj() ? state_.selEventScenarioCtrl->GuiData()->eventSelect.baseObj : nullptr;
    case HubPanelId::kEventPanelView: {
      const EventPanel* panel = CurrentEventPanel();
      return panel ? panel->ViewRoot() : nullptr;
    }
    default:
      return nullptr;
  }
}

// The root is looked up at the moment of the call. Callbacks can therefore be wired before the
// widgets exist, but the panel has to be made by the time they run.
void HubPanels::Request(HubPanelId panel) { state_.RequestNextSequence(RootOf(panel)); }

// Adds a node under the base panel and stretches it over the whole parent: anchors at the corners
// (0,0) and (1,1) with zero offsets leave no margin at any size.
Node& HubPanels::PanelNode(std::string_view name) const {
  Node& node = Node::Create(std::string(name), state_.guiData->basePanel);
  RectTransform& rect = node.AddRect();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsets({0, 0}, {0, 0});
  return node;
}

// Does nothing when the panel exists, so callers may use it as "make sure it is there" without a
// second set of listeners being added.
void HubPanels::InitMainStory() {
  if (IsNotNullMainStoryObj()) return;
  SelMainStoryCtrl& panel = PanelNode("SelMainStoryCtrl").Add<SelMainStoryCtrl>();
  // The slot is filled before Init because the callbacks handed to Init find the panel through it;
  // selectObjsCB, for one, asks RootOf for the point select.
  state_.selMainStoryCtrl = panel;
  SelMainStoryInitParam init;
  init.reqNextSequenceCB = {this, [this] { Request(HubPanelId::kChapterSelect); }};
  init.reqBackSequenceCB = {this, [this] { Request(HubPanelId::kMainStoryPointSelect); }};
  init.selectObjsCB = {this,
                       [this] { state_.guiData->selectObjs.push_back(RootOf(HubPanelId::kMainStoryPointSelect)); }};
  init.prefabPath = state_.guiData->PointSelect;
  // Reads the selection from the state at each call, so the panel also sees a selection object
  // that has been put in place after Init.
  init.getSelectDataCB = {this, [this] { return state_.selectData; }};
  init.reqRewardsCB = reqRewardsCB;
  init.checkQuestTopCB = {this, [this] { return state_.currentSequence == state_.guiData->questTopRoot; }};
  init.reqIncSelectDifficultCountCB = {this, [this] { ++state_.difficulty.selectDifficultCount; }};
  init.getSelectDifficultCountCB = {this, [this] { return state_.difficulty.selectDifficultCount; }};
  panel.Init(init, {});
  panel.SetMapBoxObject(state_.mapBoxObject);
  // Only valid after Init, which builds the GUI data that is dereferenced here.
  const SelMainStoryCtrl::GuiPointSelect& pointSelect = panel.GuiData()->pointSelect;
  // The flag is the direction: true for the left arrow, false for the right one.
  pointSelect.Btn_Yaji_Left->AddOnClickListener(
      {this, [this](CguiButtonCtrl&) { chapters->OnClickMapButtonLR(true); }});
  pointSelect.Btn_Yaji_Right->AddOnClickListener(
      {this, [this](CguiButtonCtrl&) { chapters->OnClickMapButtonLR(false); }});
  // One handler serves the three buttons and is given the pressed one, by which it can tell them
  // apart.
  for (const Ref<CguiButtonCtrl>& button :
       {pointSelect.Btn_ChapterChange, pointSelect.Btn_Mission, pointSelect.Btn_Sel_Difficult}) {
    button->AddOnClickListener(
        {this, [this](CguiButtonCtrl& pressed) { chapters->OnClickButtonPointSelect(pressed); }});
  }
}

// Used for the first Init and for each later Setup, so both visits show the map select in the same
// way. This callback leads to the panel itself, while the one of the same name in
// HubPanelInitParam leads on to the chapter select.
HubPanelSetupParam HubPanels::MapSelectSetup(HubPanelId mapSelect) {
  return {.reqNextSequenceCB = {this, [this, mapSelect] { Request(mapSelect); }}, .selectData = state_.selectData};
}

// Shared by the side story and etcetera lines, which differ only in slot, node name, panel id and
// screen objects. It makes a new node each time it is called, so the callers test for an existing
// panel first.
template <class Panel>
void HubPanels::InitMapSelectLine(Ref<Panel>& slot, std::string_view name, HubPanelId mapSelect,
                                  const Ref<Node>& panelObjects) {
  Node& node = PanelNode(name);
  Panel& panel = node.Add<Panel>();
  slot = panel;
  HubPanelInitParam init;
  init.reqNextSequenceCB = {this, [this] { Request(HubPanelId::kChapterSelect); }};
  // mapSelect is captured by value, as the callback outlives this call.
  init.reqBackSequenceCB = {this, [this, mapSelect] { Request(mapSelect); }};
  init.selectObjsCB = {this, [this, mapSelect] { state_.guiData->selectObjs.push_back(RootOf(mapSelect)); }};
  init.prefabPath = panelObjects;
  panel.Init(init, MapSelectSetup(mapSelect));
  // The existing screen objects move under the panel's node once Init has built over them, and
  // from then on they follow that node.
  panelObjects->SetParent(node);
}

void HubPanels::InitSideStory() {
  if (IsNotNullSideStoryObj()) return;
  InitMapSelectLine(state_.selSideStoryCtrl, "SelSideStoryCtrl", HubPanelId::kSideStoryMapSelect,
                    state_.guiData->BrisaQuest_ChapterChange);
}

void HubPanels::InitEtcetraStory() {
  if (IsNotNullEtcetraStoryObj()) return;
  InitMapSelectLine(state_.selEtcetraStoryCtrl, "SelEtcetraStoryCtrl", HubPanelId::kEtceteraMapSelect,
                    state_.guiData->EtceteraQuest_ChapterChange);
}

// No Request here, unlike EnterMainStory: the setup parameter carries the switch to the map
// select, and the first visit hands the same parameter to Init.
void HubPanels::EnterSideStory() {
  if (IsNotNullSideStoryObj()) {
    state_.selSideStoryCtrl->Setup(MapSelectSetup(HubPanelId::kSideStoryMapSelect));
  } else {
    InitSideStory();
  }
}

void HubPanels::EnterEtcetraStory() {
  if (IsNotNullEtcetraStoryObj()) {
    state_.selEtcetraStoryCtrl->Setup(MapSelectSetup(HubPanelId::kEtceteraMapSelect));
  } else {
    InitEtcetraStory();
  }
}

// Makes the panel once, with an empty setup parameter; showing it is left to EnterCharaStory,
// which requests the root afterwards.
void HubPanels::InitCharaQuest() {
  if (IsNotNullCharaStoryObj()) return;
  SelCharaStoryCtrl& panel = PanelNode("SelCharaStoryCtrl").Add<SelCharaStoryCtrl>();
  state_.selCharaStoryCtrl = panel;
  SelCharaStoryInitParam init;
  init.reqNextSequenceCB = {this, [this](Shared<QuestStaticMap> map) {
                              // The chosen map has to be in the selection before the chapter
                              // select is requested. A null map keeps the former map and chapter,
                              // and the switch still takes place.
                              if (map) {
                                state_.selectData->mapId = map->mapId;
                                state_.selectData->chapterId = map->chapterId;
                              }
                              Request(HubPanelId::kChapterSelect);
                            }};
  init.reqBackSequenceCB = {this, [this] { Request(HubPanelId::kCharaSelect); }};
  init.selectObjsCB = {this, [this] { state_.guiData->selectObjs.push_back(RootOf(HubPanelId::kCharaSelect)); }};
  init.prefabPath = state_.guiData->CharaSelect;
  init.getSelectDataCB = {this, [this] { return state_.selectData; }};
  init.isPlayingAnimCB = {this, [this] { return state_.IsPlayingAnim; }};
  panel.Init(init, {});
}

// The setup parameter is built first because both paths need it: a panel already in its slot gets
// it through Setup, a new one through Init.
void HubPanels::EnterScenarioEvent(const Shared<EventData>& event) {
  const SelEventScenarioCtrl::SetupParam setup{
      .eventData = event, .reqNextSequenceCB = {this, [this] { Request(HubPanelId::kEventScenarioSelect); }}};
  if (state_.selEventScenarioCtrl) {
    state_.selEventScenarioCtrl->Setup(setup);
    return;
  }
  SelEventScenarioCtrl& panel = PanelNode("SelEventScenarioCtrl").Add<SelEventScenarioCtrl>();
  state_.selEventScenarioCtrl = panel;
  // A mode's press: its map, whose chapter the chapter select lists.
  const auto toChapterSelect = [this] {
    QuestUtil::SelectData& selection = *state_.selectData;
    const QuestStaticData& quests = *DataManager::DmQuest().QuestStaticData;
    // The map id is read from the panel at the press, not when the callback is made. If the table
    // has no such map, the selection stays as it was and the chapter select is requested all the
    // same.
    if (const auto map = ValueOr(quests.mapDataMap, state_.selEventScenarioCtrl->MapId())) {
      selection.mapId = map->mapId;
      selection.chapterId = map->chapterId;
    }
    Request(HubPanelId::kChapterSelect);
  };
  panel.Init(
      {.reqNextSequenceCB = {this, toChapterSelect},
       .reqBackSequenceCB = {this, [this] { Request(HubPanelId::kEventScenarioSelect); }},
       .selectObjsCB = {this,
                        [this] { state_.guiData->selectObjs.push_back(RootOf(HubPanelId::kEventScenarioSelect)); }},
       .getTimeStampInSceneCB = {this, [this] { return state_.TimeStampInScene; }}},
      setup);
}

// Returns false when the event's category has no panel kind or the panel could not be added; the
// caller then has to show the event some other way. Panels are kept by kind, so a second event of
// the same kind reuses the first one's panel with its own data.
bool HubPanels::EnterEventPanel(const Shared<EventData>& event) {
  const EventPanel::Kind kind = EventPanelKindOf(event->eventCategory);
  if (kind == EventPanel::Kind::kNone) return false;
  // Panels of the other kinds drop their visit before this one is set up. They stay in their slots
  // and can be set up again later.
  for (const auto& [other, slot] : state_.eventPanels) {
    if (other != kind && slot.Get()) slot.Get()->Dest();
  }
  const EventPanel::SetupParam setup{.eventData = event, .pickedOnQuestTop = true};
  if (EventPanel* panel = state_.EventPanelOf(kind)) {
    panel->Setup(setup);
    return true;
  }
  Node& node = PanelNode(EventPanelNodeName(kind));
  // The panel comes from the EventPanels upcall, so this code needs no concrete panel type. When
  // none is added, the node just made is destroyed again and no slot is written.
  EventPanel* panel = Upcall<EventPanels>::Get().Add(kind, node);
  if (!panel) {
    node.Destroy();
    return false;
  }
  // Stored before Init, since the root lambda below looks the panel up by kind and would give null
  // to a callback that runs during Init.
  state_.eventPanels[kind] = {.node = node, .panel = panel};
  const auto root = [this, kind] {
    EventPanel* made = state_.EventPanelOf(kind);
    return made ? made->ViewRoot() : Ref<Node>();
  };
  EventPanel::InitParam init{
      .reqNextSequenceCB = {this,
                            [this, root] {
                              // A panel may have no view of its own; the request then goes to the
                              // chapter select. With a view, that view is shown first.
                              const Ref<Node> view = root();
                              state_.RequestNextSequence(view ? view : state_.guiData->chapterSelectRoot);
                            }},
      .reqBackSequenceCB = {this, [this, root] { state_.RequestNextSequence(root()); }},
      .reqShopSequenceCB = {this, [this] { ::SetupNextSceneChangeShop(state_, state_.selectData->eventId); }},
      .selectObjsCB = {this,
                       [this, root] {
                         // Without a view there is nothing to add, and a null entry is kept out of
                         // the selectable roots.
                         if (const Ref<Node> view = root()) state_.guiData->selectObjs.push_back(view);
                       }},
      .chapterObject = state_.guiData->chapterSelectLeft,
      .getTimeStampInSceneCB = {this, [this] { return state_.TimeStampInScene; }},
      .reqChapterSelectCB = {this, [this, kind] { ToEventChapterSelect(kind); }},
      .onPlayAnimCB = {this, [this] { return state_.IsPlayingAnim; }},
      .onWaitEnableCB = {this, [this] { return static_cast<bool>(state_.reqNextSequence()); }},
      .onCheckStatusCB = {this, [this] { return state_.status() == QuestHubState::Status::POLLING_REQUEST; }},
      .mapBoxObject = state_.mapBoxObject,
      .pointTouchCB = {this, [this](Node& point) { quest_hub::OnClickButtonPointSelectLargeEvent(state_, point); }},
      .getSelectMapIdCB = {this, [this] { return state_.selectData->mapId; }},
      .checkChapterSelectSequenceCB = {this,
                                       [this] {
                                         const Ref<Node>& chapters = state_.guiData->chapterSelectRoot;
                                         return chapters && state_.currentSequence == chapters;
                                       }},
      .checkQuestTopCB = {this, [this] {
                            return state_.guiData->questTopRoot &&
                                   state_.currentSequence == state_.guiData->questTopRoot;
                          }}};
  panel->Init(std::move(init), setup);
  return true;
}

// Copies the map chosen in the event's panel, and that map's chapter, into the selection before
// asking for the chapter select. An unknown map id leaves the selection alone; without a panel of
// this kind nothing is requested.
void HubPanels::ToEventChapterSelect(EventPanel::Kind kind) {
  const EventPanel* panel = state_.EventPanelOf(kind);
  if (!panel) return;
  const QuestStaticData& quests = *DataManager::DmQuest().QuestStaticData;
  if (const auto map = ValueOr(quests.mapDataMap, panel->MapId())) {
    state_.selectData->mapId = map->mapId;
    state_.selectData->chapterId = map->chapterId;
  }
  state_.RequestNextSequence(state_.guiData->chapterSelectRoot);
}

// An event in use is not enough: the selection must also be on the EVENT line. While the player is
// on the main story, say, this gives null even if the event's panel has been made, and the event
// view then has no root.
EventPanel* HubPanels::CurrentEventPanel() const {
  const Shared<EventData>& event = state_.CurrentEnableEventData();
  if (!event || state_.selectData->questCategory != QuestStaticChapter::Category::EVENT) return nullptr;
  return state_.EventPanelOf(EventPanelKindOf(event->eventCategory));
}

// True means that the press is dealt with and a panel has been requested; false hands it on to the
// hub's table.
bool HubPanels::ReturnToEventPanel() {
  EventPanel* panel = CurrentEventPanel();
  if (!panel) return false;
  const Ref<Node> view = panel->ViewRoot();
  // The starting value covers a shown panel that is neither the event's view nor the chapter
  // select: no branch below changes it, and the switch ends in false.
  EventPanel::BackTo back = EventPanel::BackTo::kHubRule;
  // The view is tested for null first, so that a panel without a view cannot match an empty
  // current sequence.
  if (view && state_.currentSequence == view) {
    back = panel->OnBackFromView();
  } else if (state_.currentSequence == state_.guiData->chapterSelectRoot) {
    back = panel->OnBackFromChapterSelect();
  }
  switch (back) {
    case EventPanel::BackTo::kQuestTop:
      Request(HubPanelId::kQuestTop);
      return true;
    case EventPanel::BackTo::kLeaveEvent:
      // Leaving the event differs from kQuestTop only in this call: the panel drops what belongs
      // to the visit before the quest top is requested.
      panel->Dest();
      Request(HubPanelId::kQuestTop);
      return true;
    case EventPanel::BackTo::kView:
      // The panel asks for its view but has none, so the hub's table decides instead.
      if (!view) return false;
      state_.RequestNextSequence(view);
      return true;
    case EventPanel::BackTo::kChapterSelect:
      Request(HubPanelId::kChapterSelect);
      return true;
    default:
      return false;
  }
}

// The slots are kept, so the next EnterEventPanel of the same kind finds its panel and only sets
// it up again.
void HubPanels::DestEventPanels() {
  for (const auto& [kind, slot] : state_.eventPanels) {
    if (slot.Get()) slot.Get()->Dest();
  }
}

void HubPanels::DestroyEventPanels() {
  for (const auto& [kind, slot] : state_.eventPanels) {
    if (slot.Get()) slot.Get()->Destroy();
  }
}

// Brings the shown panel up to date with the selection; the branches go by which root is active,
// not by the requested sequence.
void HubPanels::UpdateSwitchSelector() {
  // The difficulty buttons and the chapter arrows follow the line and mode that the switch has chosen.
  if (chapters) {
    chapters->SwitchDifficultButton();
    chapters->UpdateButtonLR();
  }
  const QuestUtil::SelectData& selection = *state_.selectData;
  // The order matters: the map's base object is known to exist before its active state is read.
  // Events are left out, so the main story's map is not refreshed while the selection is on the
  // EVENT line.
  if (IsNotNullMapBaseObj() && state_.selMainStoryCtrl->MapData()->baseObj->IsActive() &&
      selection.questCategory != QuestStaticChapter::Category::EVENT) {
    UpdateMapdata();
  }
  const QuestHubGui& gui = *state_.guiData;
  // The first active root wins, so at most one branch runs. Each looked-up root is tested for null
  // because its panel may not have been made.
  if (gui.questTopRoot->IsActive()) {
    updateQuestTopDecoration();
  } else if (const Ref<Node> side = RootOf(HubPanelId::kSideStoryMapSelect); side && side->IsActive()) {
    state_.selSideStoryCtrl->UpdateDecoration();
  } else if (const Ref<Node> other = RootOf(HubPanelId::kEtceteraMapSelect); other && other->IsActive()) {
    state_.selEtcetraStoryCtrl->UpdateDecoration();
  } else if (const Ref<Node> event = RootOf(HubPanelId::kEventScenarioSelect); event && event->IsActive()) {
    state_.selEventScenarioCtrl->UpdateDecoration();
  }
  // Outside the chain above, because event panels report for themselves whether they are shown;
  // one can be redrawn in the same pass as a panel from the chain.
  for (const auto& [kind, slot] : state_.eventPanels) {
    if (slot.Get() && slot.Get()->IsShown()) slot.Get()->UpdateDecoration();
  }
}

void HubPanels::UpdateMapdata() {
  if (IsNotNullMainStoryObj() && chapters) chapters->UpdateMapdata();
}

// Handles the chapter select's option, info and mission buttons, told apart by address. Presses
// during a panel's clip are dropped, not kept for later.
void HubPanels::OnClickButtonOther(CguiButtonCtrl& button) {
  if (state_.IsPlayingAnim) return;
  ChapterSelect& chapterSelect = state_.guiData->chapterSelect;
  if (&button == chapterSelect.Btn_SortFilterOnOff.Get()) {
    // The text states the current setting, read anew at each press: automatic playback of stories
    // already seen when the option is true, none when it is false.
    const bool autoPlay = DataManager::DmUserInfo().optionData->secondScenarioSkip;
    const std::string text = std::string("遊玩關卡時\n") + (autoPlay ? "設定<color=red>自動播放</color>已讀劇情"
                                                                     : "設定<color=red>關閉自動播放</color>已讀劇情");
    CanvasManager::HdlOpenWindowBasic().Setup(
        "已讀劇情的播放設定", text, CguiOpenWindowCtrl::PresetType::CANCEL_OK, true,
        {this,
         [this](int index) { return seenStoryAnswerCB(index, *state_.guiData->chapterSelect.Btn_SortFilterOnOff); }});
    CanvasManager::HdlOpenWindowBasic().Open();
  } else if (&button == chapterSelect.Btn_Info.Get()) {
    chapterSelect.questButtonGroup->SwitchInfo();
  } else if (&button == chapterSelect.Btn_Mission.Get()) {
    const Shared<EventData>& event = state_.CurrentEnableEventData();
    // Only growth and wild release events lead to the mission scene from here; with another kind,
    // or without an event, the press has no effect.
    if (!event ||
        (event->eventCategory != EventCategory::Growth && event->eventCategory != EventCategory::WildRelease)) {
      return;
    }
    // These arguments travel with the mission scene and are handed back on return, so that the hub
    // opens on the EVENT line, with this event and at the chapter select.
    auto back = MakeShared<SceneQuestArgs>();
    back->category = QuestStaticChapter::Category::EVENT;
    back->selectEventId = event->eventId;
    back->backSequenceGameObject = state_.guiData->chapterSelectRoot;
    auto missions = MakeShared<MissionOpenParam>(MissionType::EVENTTOTAL, event->eventId);
    missions->returnSceneName = SceneName::SceneQuest;
    missions->resultNextSceneArgs = back;
    state_.RequestNextScene(SceneName::SceneMission, missions);
  }
}

// The table's title comes first. The event panel is asked only when the table has none and the
// scene is that panel's view; a null scene is ruled out so that it cannot equal a missing view.
void HubPanels::UpdateMenuTitle(const Ref<Node>& scene) {
  std::optional<std::string_view> title = quest_hub::MenuTitleOf(PanelIdOf(scene));
  if (const EventPanel* panel = CurrentEventPanel(); !title && panel && scene && scene == panel->ViewRoot()) {
    title = panel->MenuTitle();
  }
  if (!title) return;
  // Setting the title also binds the return button to this object's handler. When no title is
  // found, neither is touched.
  CanvasManager::HdlCmnMenu().SetupMenu(true, std::string(*title), {this, &HubPanels::OnClickButtonMenuReturn});
}

// Decides in a fixed order: a playing clip blocks the press, then the event's panel may answer,
// and last the hub's table. Swapping the last two would let the table override a panel's own way
// back.
void HubPanels::OnClickButtonMenuReturn() {
  if (state_.IsPlayingAnim) return;
  if (ReturnToEventPanel()) {
    // When no panel request is pending after the press, the title's closing animation call is made
    // here; the same test ends the method for answers from the table.
    if (!state_.reqNextSequence()) CanvasManager::HdlCmnMenu().AnimEndTitleBase();
    return;
  }
  const QuestUtil::SelectData& selection = *state_.selectData;
  const Shared<EventData>& event = state_.CurrentEnableEventData();
  // Everything the table needs is gathered as plain values. A shown root that PanelIdOf does not
  // know becomes kNone, and a missing event becomes an empty optional instead of being
  // dereferenced.
  const quest_hub::ReturnFacts facts{
      .shown = PanelIdOf(state_.currentSequence),
      .category = selection.questCategory,
      .event = event ? std::optional(event->eventCategory) : std::nullopt,
      .mainStoryPanel = IsNotNullMainStoryObj(),
      .sidePanel = IsNotNullSideStoryObj(),
      .etceteraPanel = IsNotNullEtcetraStoryObj(),
      .charaPanel = IsNotNullCharaStoryObj(),
      .scenarioPanel = IsNotNullEventScenarioObj(),
      .eventPanel = CurrentEventPanel() != nullptr,
      .hasMenuBack = state_.questArgs && state_.questArgs->menuBackSceneName != SceneName::None,
  };
  const quest_hub::ReturnAction action = quest_hub::ReturnOf(facts);
  switch (action.kind) {
    case quest_hub::ReturnKind::kHome:
      state_.RequestNextScene(SceneName::SceneHome);
      break;
    case quest_hub::ReturnKind::kMenuBackScene:
      // Reads questArgs without a test of its own, so the rules may choose this kind only when
      // hasMenuBack is set, which requires the arguments and a scene name in them.
      state_.RequestNextScene(state_.questArgs->menuBackSceneName, state_.questArgs->menuBackSceneArgs);
      break;
    case quest_hub::ReturnKind::kPanel:
      // A line panel that was never made is made first.
      if (action.panel == HubPanelId::kMainStoryPointSelect) InitMainStory();
      // Has to follow InitMainStory: until the main story panel is made its root is null.
      // InitMainStory returns at once when the panel is already there.
      Request(action.panel);
      break;
    case quest_hub::ReturnKind::kNothing:
      break;
  }
  if (!state_.reqNextSequence()) CanvasManager::HdlCmnMenu().AnimEndTitleBase();
}

// Sets up the lock mark over the difficulty button with the given text; without a main story panel
// there is no mark and nothing happens.
void HubPanels::ReleasePointSelectDifficulty(const std::string& lockText) {
  if (!IsNotNullMainStoryObj()) return;
  const SelMainStoryCtrl::GuiPointSelect& pointSelect = state_.selMainStoryCtrl->GuiData()->pointSelect;
  // Copied now and captured by value, so the condition keeps asking about this category even if
  // the selection moves to another line later.
  const QuestStaticChapter::Category category = state_.selectData->questCategory;
  pointSelect.markLock->Setup(
      {.releaseFlag = false,
       .tagetObject = pointSelect.Btn_Sel_Difficult->GetNode(),
       .text = lockText,
       .updateConditionCallback = Unowned([category] { return Difficulty::IsHardModeReleased(category); })},
      true);
}

// Scenario events have a slot of their own outside eventPanels, so they need a separate test.
bool HubPanels::IsEventPanelMade(EventCategory category) const {
  if (category == EventCategory::Scenario) return IsNotNullEventScenarioObj();
  return HasEventPanel(category);
}

// Tells the side story, etcetera, scenario and event panels that the visit is over. Their slots
// stay filled, so a later visit goes through Setup and not Init.
void HubPanels::DestSelectionPanels() {
  if (IsNotNullSideStoryObj()) state_.selSideStoryCtrl->Dest();
  if (IsNotNullEtcetraStoryObj()) state_.selEtcetraStoryCtrl->Dest();
  if (IsNotNullEventScenarioObj()) state_.selEventScenarioCtrl->Dest();
  DestEventPanels();
}

// The empty setup parameter brings no switch callback, so the request is made here, after both
// branches, when the panel has its root.
void HubPanels::EnterMainStory() {
  if (IsNotNullMainStoryObj()) {
    state_.selMainStoryCtrl->Setup({});
  } else {
    InitMainStory();
  }
  Request(HubPanelId::kMainStoryPointSelect);
}

// Same pattern as EnterMainStory: make or set up first, request last.
void HubPanels::EnterCharaStory() {
  if (IsNotNullCharaStoryObj()) {
    state_.selCharaStoryCtrl->Setup({});
  } else {
    InitCharaQuest();
  }
  Request(HubPanelId::kCharaSelect);
}

// Gives the made panels in the order main, side, etcetera, chara; the scenario and event panels
// are not included. The pointers do not own the panels, so the list should be used at once and not
// stored.
std::vector<HubPanelBase*> HubPanels::MadeStoryPanels() const {
  std::vector<HubPanelBase*> panels;
  // The casts give the four slots one common type for the list. An empty slot becomes a null
  // pointer, which the test below skips along with panels whose widgets are not built.
  for (HubPanelBase* panel : {static_cast<HubPanelBase*>(state_.selMainStoryCtrl.Get()),
                              static_cast<HubPanelBase*>(state_.selSideStoryCtrl.Get()),
                              static_cast<HubPanelBase*>(state_.selEtcetraStoryCtrl.Get()),
                              static_cast<HubPanelBase*>(state_.selCharaStoryCtrl.Get())}) {
    if (panel && panel->HasGuiData()) panels.push_back(panel);
  }
  return panels;
}
