// The rules of the hub's menu bar as plain functions: the title of each panel, and where the return button leads from
// the panel shown, for the line and the event in use.
#pragma once

#include <optional>
#include <string_view>

#include "data/event/event_data.h"
#include "data/quest/quest_static_data.h"
#include "engine/base/enums.h"

namespace quest_hub {

// The hub's selectable panels, as its rules tell them apart; kEventPanelView is the view of the panel of the event in
// use (the co-op, growth, large or tower event's own page).
NAMED_ENUM(HubPanelId, kNone, kQuestTop, kChapterSelect, kMainStoryPointSelect, kSideStoryMapSelect, kEtceteraMapSelect,
           kCharaSelect, kEventScenarioSelect, kEventPanelView);

// The menu bar's title over a panel; none leaves the bar as it is.
std::optional<std::string_view> MenuTitleOf(HubPanelId panel);

NAMED_ENUM(ReturnKind, kNothing, kHome, kPanel, kMenuBackScene);

struct ReturnAction {
  ReturnKind kind = ReturnKind::kNothing;
  // With kPanel: the panel to request. A line panel that was never made is made first.
  HubPanelId panel = HubPanelId::kNone;
  friend bool operator==(const ReturnAction&, const ReturnAction&) = default;
};

struct ReturnFacts {
  HubPanelId shown = HubPanelId::kNone;
  QuestStaticChapter::Category category = QuestStaticChapter::Category::INVALID;
  // The kind of the event in use, or none.
  std::optional<EventCategory> event;
  bool mainStoryPanel = false;
  bool sidePanel = false;
  bool etceteraPanel = false;
  bool charaPanel = false;
  bool scenarioPanel = false;
  // The panel of the event in use, of another kind than a story event, has been made.
  bool eventPanel = false;
  // The arguments name a scene for the return button to leave to.
  bool hasMenuBack = false;
};

// The return button's effect: the first row of the hub's table that applies, tried from the top. The chapter select
// of an event's quest list has an answer for every kind of event, with its panel made and without.
ReturnAction ReturnOf(const ReturnFacts& facts);

}  // namespace quest_hub
