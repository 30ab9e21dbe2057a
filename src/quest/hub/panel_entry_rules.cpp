/*
 * Decides music, help and background for the panel that comes in, purely from the facts given. The
 * checks run in a fixed order and the first that fits returns, even when its answer is an empty
 * PanelEntry, so moving one changes which line wins.
 */
#include "quest/hub/panel_entry_rules.h"

namespace quest_hub {

namespace {

using Category = QuestStaticChapter::Category;

// An event with a page of its own: its music as the page comes in, the hub's music and its help closed on the quest
// top.
PanelEntry EventPanelEntry(const PanelEntryFacts& facts, EventCategory kind) {
  // Tested before the quest top, so the event's own panel gets its music and leaves the help
  // alone.
  if (facts.nextIsEventPanel) return {.music = EntryMusic::kEventPanel};
  if (facts.next == HubPanelId::kQuestTop) return {.music = EntryMusic::kDefault, .closesHelp = kind};
  return {};
}

}  // namespace

PanelEntry PanelEntryOf(const PanelEntryFacts& facts) {
  const bool toQuestTop = facts.next == HubPanelId::kQuestTop;
  // The main story wins over any event in use: with a Tower event set and the quest top next, the
  // music is kDefault and closesHelp stays empty.
  if (QuestStaticChapter::IsMainStory(facts.category)) {
    if (facts.next == HubPanelId::kMainStoryPointSelect) return {.music = EntryMusic::kMainStory};
    return toQuestTop ? PanelEntry{.music = EntryMusic::kDefault} : PanelEntry{};
  }
  // Stands before the side and other stories, so a Tower event decides even while their category
  // is selected.
  if (facts.event == EventCategory::Tower) return EventPanelEntry(facts, EventCategory::Tower);
  if (facts.sidePanel && facts.category == Category::SIDE_STORY) {
    return facts.next == HubPanelId::kSideStoryMapSelect ? PanelEntry{.backdrop = EntryBackdrop::kSideStory}
                                                         : PanelEntry{};
  }
  if (facts.etceteraPanel && facts.category == Category::ETCETERA) {
    return facts.next == HubPanelId::kEtceteraMapSelect ? PanelEntry{.backdrop = EntryBackdrop::kCharaQuest}
                                                        : PanelEntry{};
  }
  if (!facts.event) return {};
  switch (*facts.event) {
    case EventCategory::Large:
    case EventCategory::Coop:
    case EventCategory::WildRelease:
      return EventPanelEntry(facts, *facts.event);
    case EventCategory::Growth:
      // Growth events change no music; going back to the quest top only closes their help.
      return toQuestTop ? PanelEntry{.closesHelp = EventCategory::Growth} : PanelEntry{};
    case EventCategory::Tower:
    case EventCategory::INVARID:
    case EventCategory::Scenario:
    case EventCategory::Mission:
    case EventCategory::SpecialPvp:
      return {};
  }
  return {};
}

}  // namespace quest_hub
