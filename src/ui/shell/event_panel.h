// EventPanel and EventPanels: how the quest hub drives the panel of an event (co-op, growth, large map, tower, wild
// release) that a later room builds: the hub makes the panel once, sets it up at every opening, refreshes it while its
// view is shown and tells it when it goes; EventPanels, which app/ wires, makes them and plays their music.
#pragma once

#include <string_view>

#include "data/event/event_data.h"
#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/base/diagnostics.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "engine/scene/node.h"
#include "ui/shell/feature_windows.h"

class EventPanel {
 public:
  using Kind = EventHelpWindows::Panel;

  // The hub's callbacks, set once.
  struct InitParam {
    // The panel's view is ready (a block beside the chapter select: the chapter select is).
    Callback<> reqNextSequenceCB;
    Callback<> reqBackSequenceCB;
    // The event's shop.
    Callback<> reqShopSequenceCB;
    // The panel's view joins the hub's selectable roots.
    Callback<> selectObjsCB;
    // Where a block beside the chapter select is placed.
    Ref<Node> chapterObject;
    // When the player entered the hub: the lock times are compared with it.
    Callback<DateTime()> getTimeStampInSceneCB;
    // A mode or map picked in the panel's view: the chapter select lists the quests of MapId(), or of the event's
    // chapter as it stands when that is 0.
    Callback<> reqChapterSelectCB;
    // The hub's views animate: the one requested is shown and plays its motion; or it is made and not shown yet.
    Callback<bool()> onPlayAnimCB;
    Callback<bool()> onWaitEnableCB;
    // The hub waits for nothing: no request runs and no view changes.
    Callback<bool()> onCheckStatusCB;
    // A panel with a map of its own: the hub's map box that holds it, and where a tap on a point goes (the point's
    // name is its map's id).
    Ref<Node> mapBoxObject;
    Callback<void(Node& point)> pointTouchCB;
    // The map selected in the hub, where the map's car stands; true while the hub shows its chapter select (drags
    // are ignored then) or its quest top (new marks play their start).
    Callback<int()> getSelectMapIdCB;
    Callback<bool()> checkChapterSelectSequenceCB;
    Callback<bool()> checkQuestTopCB;
  };
  // The event shown now.
  struct SetupParam {
    Shared<EventData> eventData;
    // Picked on the hub's first panel, not brought back from another scene.
    bool pickedOnQuestTop = false;
  };
  // Where the menu bar's back button leads from the panel's view, or from the chapter select of its event: as the
  // hub's own rules say (which answer for every kind of event, its panel made or not), to the quest top, to the panel's
  // view, to the chapter select, or out of the event (the panel ends, as when the quest top's press leaves it).
  enum class BackTo { kHubRule, kQuestTop, kView, kChapterSelect, kLeaveEvent };

  virtual ~EventPanel() = default;
  // Once, right after the panel is made; it sets itself up for the event.
  virtual void Init(InitParam initParam, SetupParam setupParam) = 0;
  // At every later opening, the view shown once it is ready.
  virtual void Setup(SetupParam setupParam) = 0;
  // While the panel's view is shown, at each of the hub's refreshes.
  virtual void UpdateDecoration() = 0;
  // Before the hub opens another event, and when it is left; what the panel placed in the hub stays.
  virtual void Dest() = 0;
  // When the hub is destroyed.
  virtual void Destroy() = 0;
  // The root that the hub shows as the panel's view; none while it is not built or the panel has no view of its own.
  virtual Ref<Node> ViewRoot() const = 0;
  // Whether the panel's widgets are built and shown, so that the hub refreshes it.
  virtual bool IsShown() const = 0;
  // The map of the mode picked last; 0 when the panel picks none.
  virtual int MapId() const { return 0; }
  // The menu bar's title over the panel's view.
  virtual std::string_view MenuTitle() const { return "活動"; }
  virtual BackTo OnBackFromView() { return BackTo::kQuestTop; }
  virtual BackTo OnBackFromChapterSelect() { return BackTo::kHubRule; }
  // A quest of the event is about to be played, before the party is chosen.
  virtual void OnQuestStart(int /*questId*/) {}
  // Blocks of the panel beside the chapter select's list of the map: entering the chapter select hides them and asks
  // for what they show; the hub builds its list once the request has ended, moved down by the offset.
  virtual void SetupQuestSelect(int /*mapId*/) {}
  virtual bool FinishedRequest() const { return true; }
  virtual float GetOffsetPosY() const { return 0; }
  // A panel with a map: the current touch has been dragged far enough that a tap on a point is ignored.
  virtual bool IsTouchMoving() const { return false; }
  // A panel with a map: the player has agreed to spend the key item that opens the map.
  virtual void RequestUseUnlockItem(int /*mapId*/) {}
  // A panel with a map of its own in the hub's map box, which stays there when the panel is put away: the hub shows or
  // hides it with its views, and lets it go where it lets its own map go (before it loads another, and when party
  // selection, which keeps it behind, discards it).
  virtual void SetActiveMap(bool /*shown*/) {}
  virtual void DestroyMap() {}
  // A panel with a map: the hub is left, and the taps on the map's points of that chapter go until the panel sets
  // its map up again (the map may stay shown behind party selection, where its points must not answer).
  virtual void RemoveTouchEventTriggger(int /*chapterId*/) const {}
};

// The node that the hub makes for each kind of panel.
constexpr std::string_view EventPanelNodeName(EventPanel::Kind kind) {
  switch (kind) {
    case EventPanel::Kind::kCoop:
      return "SelEventCoop";
    case EventPanel::Kind::kCharaGrow:
      return "SelEventCharaGrow";
    case EventPanel::Kind::kLargeScale:
      return "SelEventLargeScaleCtrl";
    case EventPanel::Kind::kTower:
      return "SelEventTower";
    case EventPanel::Kind::kWildRelease:
      return "SelEventWildRelease";
    default:
      return "";
  }
}

// The kind of panel that shows an event of that category; kNone for the story events and others without one.
constexpr EventPanel::Kind EventPanelKindOf(EventCategory category) {
  switch (category) {
    case EventCategory::Coop:
      return EventPanel::Kind::kCoop;
    case EventCategory::Growth:
      return EventPanel::Kind::kCharaGrow;
    case EventCategory::Large:
      return EventPanel::Kind::kLargeScale;
    case EventCategory::Tower:
      return EventPanel::Kind::kTower;
    case EventCategory::WildRelease:
      return EventPanel::Kind::kWildRelease;
    default:
      return EventPanel::Kind::kNone;
  }
}

class EventPanels {
 public:
  virtual ~EventPanels() = default;
  // Adds the panel of that kind to the node; none while nothing is wired.
  virtual EventPanel* Add(EventPanel::Kind /*kind*/, Node& /*node*/) { return nullptr; }
  // The panel's music, when its view becomes current.
  virtual void PlayBGM(EventPanel::Kind /*kind*/) {}
};
