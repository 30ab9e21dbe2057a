// EventPanelParts: what the event panels of the quest hub show alike: the banner and its web page, the how-to-play
// pages of each kind, and their opening on an event's first visit.
#pragma once

#include <span>
#include <string_view>

#include "data/event/event_data.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/event_panel.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace EventPanelParts {

// The how-to-play pages of one kind of panel.
struct HelpPages {
  EventPanel::Kind kind;
  std::string_view title;
  // The pages are "Texture2D/Tutorial_Window/<stem>_01" onwards.
  std::string_view stem;
  int count;
};
// The table of every kind's pages; none for a kind that has none.
const HelpPages* HelpPagesOf(EventPanel::Kind kind);
std::string HelpPagePath(const HelpPages& pages, int page);
// Opens the kind's pages in the page window.
void OpenHelpPages(EventPanel::Kind kind);

// The bit of the event's seen presentations that its how-to-play pages take.
constexpr int kHelpSeenBit = 1;
// Opens the pages once for an event: when its record's bit is not set, the pages open and the bit is sent, taken on
// a fresh copy of the list so that what other events wrote since is kept. True when they opened.
bool OpenHelpOnFirstVisit(const Shared<EventData>& event, EventPanel::Kind kind);
// The same for pages of the event's own: `open` opens them.
bool OpenHelpOnFirstVisit(const Shared<EventData>& event, const Callback<>& open);

// The hub's banner of the event, as the quest room's panels show it too.
using QuestUtil::ShowBanner;
// The friend's icon as the event shows her: her first look with the event's mark, without level, rarity or promotion.
void ShowEventFriend(IconCharaCtrl& icon, int charaId, int eventId);
// Icon i shows the event's growth friend i; the parent of an icon beyond them is hidden.
void ShowEventFriends(std::span<const Ref<IconCharaCtrl>> icons, const EventData& event);
}  // namespace EventPanelParts
