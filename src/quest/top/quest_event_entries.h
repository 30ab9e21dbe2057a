// QuestEventEntries: the time-limited events on the quest top: which events are listed and in which order, the two
// banners and the drop-down list with their periods and marks, the entry into an event's panel, the events announced
// before their start, and the event buttons beside the chapter select.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/event/event_data.h"
#include "engine/base/collections.h"
#include "engine/base/date_time.h"
#include "engine/base/routine.h"
#include "quest/hub/event_boxes.h"
#include "quest/top/quest_top_views.h"

class HubFlow;
class HubPanels;
class QuestScheduleWindowCtrl;
struct QuestHubState;

class QuestEventEntries : public Tracked {
 public:
  // An event's press opens its panel through the hub's panels; a start that comes during the visit asks the flow to
  // ask for the quests again; the growth event's schedule opens in the hub's window.
  QuestEventEntries(QuestHubState& state, HubPanels& panels, HubFlow& flow, QuestScheduleWindowCtrl& schedule,
                    QuestTop& gui);

  // In the quest top's redraw: the list, the banners, and the quest refresh once an announced event starts.
  void UpdateEventList();
  // Whether the press was on a banner or a list row; the selection preset then reuses a quest only for a large event.
  bool IsEventButton(const CguiButtonCtrl& button) const;
  // Enters the event of the pressed banner or row; true when the selection preset may reuse the last played quest.
  bool EnterEvent(const CguiButtonCtrl& button);
  void OnClickButtonEventAll();
  void UpdateButtonEventAllImage();
  bool CheckButtonEventAllImage() const { return buttonEventAllCount % 2 == 0; }
  void OnStartItemEventAll(int index, Node& row);
  void OnUpdateItemEventAll(int index, Node& row);

  // The event predicates of the hub: the selection is an event of that kind and its panel exists.
  // The kind of the selected event whose panel the hub has made; none on a story line.
  std::optional<EventCategory> EventInUse() const;
  // What the chapter select shows beside the event in use.
  quest_hub::EventBoxes Boxes() const;
  // The event location box beside the chapter select: the character's name and comment, the box filled for the
  // selected event (false when it has no event data) or hidden; and the growth block's item icons of a map.
  void SetEventBoxName(const std::string& name);
  void SetEventBoxComment(const std::string& comment);
  bool ShowEventLocation();
  void HideEventLocation();
  void ShowGrowthItems(const std::vector<int>& dispItemIconId);
  bool IsScenarioEvent() const;
  bool IsCharaGrowEvent() const;
  bool IsLargeEvent() const;
  bool IsTowerEvent() const;
  bool IsCoopEvent() const;
  bool IsWildReleaseEvent() const;
  bool IsCoopEventBonusStage() const;
  bool IsCoopEventNormalStage() const;
  bool EnableOffsetQuestButtonGroup() const { return IsCoopEventNormalStage(); }

  // The buttons of the chapter select's event blocks.
  void OnClickButtonQuestEvent(CguiButtonCtrl& button);
  void OnClickEventInfoBanner();
  void OnClickButtonCharaGrow(CguiButtonCtrl& button);

  // Binds the chapter select's event blocks, which the hub has placed.
  void SetupChapterBlocks(Node& locationEventRoot, Node& charaGrowRoot);

  std::optional<LocationEvent> locationEvent;
  std::optional<CharaGrow> charaGrow;
  // Where the list's rows tell of their presses: the quest top's one handler.
  CguiButtonCtrl::OnClick onClickRow;

  // The events listed, rebuilt at every redraw.
  std::vector<Shared<EventData>> enableEventDataList;
  // The event entered last; every press of the quest top clears it.
  Shared<EventData> currentEnableEventData;
  int buttonEventAllCount = 0;
  // Event chapters listed before their start, by chapter id, which the hub's quest refresh waits for.
  OrderedMap<int, DateTime> eventStartTimeMap;

 private:
  void SetupBanner(int slot, const EventData& event);
  // The period's text of an event, registering its start while that lies ahead; none without a period.
  std::optional<std::string> TermText(const EventData& event);
  bool IsSelectedEvent(EventCategory category) const;

  QuestHubState& state_;
  HubPanels& panels_;
  HubFlow& flow_;
  QuestScheduleWindowCtrl& schedule_;
  QuestTop& gui_;
  bool listReady_ = false;
};

// Static tests on an event record; false for none.
bool IsEventCategoryScenario(const EventData* event);
bool IsEventCategoryGrowth(const EventData* event);
bool IsEventCategoryLarge(const EventData* event);
bool IsEventCategoryTower(const EventData* event);
bool IsEventCategoryCoop(const EventData* event);
bool IsEventCategoryWildRelease(const EventData* event);
