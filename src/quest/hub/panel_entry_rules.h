// PanelEntryOf: what the hub's panel change sets for the panel that it brings in, before the shown one goes: the music,
// the help of an event marked closed, the background, by the line in use.
#pragma once

#include <optional>

#include "data/event/event_data.h"
#include "data/quest/quest_static_data.h"
#include "engine/base/enums.h"
#include "quest/hub/hub_menu_rules.h"

namespace quest_hub {

NAMED_ENUM(EntryMusic, kNone, kMainStory, kDefault, kEventPanel);
NAMED_ENUM(EntryBackdrop, kNone, kSideStory, kCharaQuest);

struct PanelEntry {
  EntryMusic music = EntryMusic::kNone;
  // The kind of event whose help the hub's help window no longer opens.
  std::optional<EventCategory> closesHelp;
  EntryBackdrop backdrop = EntryBackdrop::kNone;
  friend bool operator==(const PanelEntry&, const PanelEntry&) = default;
};

struct PanelEntryFacts {
  // The panel that comes in.
  HubPanelId next = HubPanelId::kNone;
  // It is the own panel of the event in use: the panel's view, or the chapter select for a panel that is a block of it.
  bool nextIsEventPanel = false;
  QuestStaticChapter::Category category = QuestStaticChapter::Category::INVALID;
  // The kind of the event in use, or none.
  std::optional<EventCategory> event;
  bool sidePanel = false;
  bool etceteraPanel = false;
};

// The first line of the hub's list that applies to the line in use decides, and the others do nothing.
PanelEntry PanelEntryOf(const PanelEntryFacts& facts);

}  // namespace quest_hub
