/*
 * Opens an event's how-to-play pages and fills the growth friend icons its panels share. A kind is
 * looked up in a fixed table, its row is expanded into numbered picture paths, and those go to the
 * common page window. The first-visit check reads the event's release record, opens the pages
 * while the seen bit is clear, then sends the updated list back, so a later visit finds the bit.
 */
#include "event/common/event_panel_parts.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/chara/chara_pack_data.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/quest/quest_util.h"
#include "engine/base/collections.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace EventPanelParts {

namespace {

using Kind = EventPanel::Kind;

constexpr std::string_view kHowToPlay = "活動的遊玩方式";
// The event's own face of each friend.
constexpr int kEventIconId = 0;

// The kinds whose pages are the same for every event; the co-op and large maps name theirs per event.
constexpr HelpPages kHelpPages[] = {
    {Kind::kCharaGrow, "活動遊玩方式", "Event_Grow/tutorial_eventgrow", 3},
    {Kind::kTower, kHowToPlay, "HardEvent/tutorial_hardevent", 2},
    {Kind::kWildRelease, kHowToPlay, "Event_Release/tutorial_releaseevent", 2},
};

}  // namespace

const HelpPages* HelpPagesOf(Kind kind) {
  const auto* found = std::ranges::find(kHelpPages, kind, &HelpPages::kind);
  // A kind missing from the table gives null, which OpenHelpPages takes as nothing to open.
  return found == std::end(kHelpPages) ? nullptr : found;
}

std::string HelpPagePath(const HelpPages& pages, int page) {
  // Page 1 of the kTower row gives "Texture2D/Tutorial_Window/HardEvent/tutorial_hardevent_01".
  return fmt::format("Texture2D/Tutorial_Window/{}_{:02}", pages.stem, page);
}

void OpenHelpPages(Kind kind) {
  const HelpPages* pages = HelpPagesOf(kind);
  if (!pages) return;
  std::vector<std::string> paths;
  for (int page = 1; page <= pages->count; ++page) paths.push_back(HelpPagePath(*pages, page));
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, std::string(pages->title),
                                                 std::move(paths));
}

bool OpenHelpOnFirstVisit(const Shared<EventData>& event, Kind kind) {
  return OpenHelpOnFirstVisit(event, Unowned([kind] { OpenHelpPages(kind); }));
}

bool OpenHelpOnFirstVisit(const Shared<EventData>& event, const Callback<>& open) {
  std::vector<ReleaseEffects> records = DataManager::DmEvent().GetReleaseEffectsList();
  ReleaseEffects record;
  QuestUtil::GetEnableEventReleaseEffects(records, record, event);
  // Other bits of the phase are kept: a phase of 2 opens the pages and becomes 3, while a phase of
  // 3 returns here.
  if ((record.TutorialPhase & kHelpSeenBit) != 0) return false;
  if (open) open();
  record.TutorialPhase |= kHelpSeenBit;
  // The record is a separate copy, so the new bit must be put back into the list entry of the same
  // event before the list is sent.
  for (ReleaseEffects& each : records) {
    if (each.EventId == record.EventId) each = record;
  }
  DataManager::DmEvent().RequestUpdateReleaseEffects(std::move(records));
  return true;
}

void ShowEventFriend(IconCharaCtrl& icon, int charaId, int eventId) {
  icon.SetupPrm({.cpd = CharaPackData::MakeInitial(charaId), .eventId = eventId, .iconId = kEventIconId});
  icon.DispLevel(false);
  icon.DispRarity(false);
  icon.DispWakeUp(false);
}

void ShowEventFriends(std::span<const Ref<IconCharaCtrl>> icons, const EventData& event) {
  for (int slot = 0; slot < Count(icons); ++slot) {
    IconCharaCtrl& icon = *icons[slot];
    // With three growth friends and five icons, slots 0 to 2 are shown and 3 and 4 hidden. Setting
    // both states lets a reused panel show a slot it hid before.
    const bool shown = HasIndex(event.GrowthCharaList, slot);
    icon.GetNode().Parent()->SetActive(shown);
    if (shown) ShowEventFriend(icon, event.GrowthCharaList.at(slot).Id, event.eventId);
  }
}

}  // namespace EventPanelParts
