// The rules of the growth screen's item windows: which quests and shops are offered as a source of an item, in which
// order, how a quest's row stands and what a tap on it does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/event/event_data.h"
#include "data/game_status/user_flag_data.h"
#include "data/quest/quest_dynamic_data.h"
#include "data/quest/quest_static_data.h"
#include "engine/base/date_time.h"
#include "engine/base/enums.h"

namespace GrowItemSources {

NAMED_ENUM(ListKind, Quest, Shop);
using Category = QuestStaticChapter::Category;
using LockStatus = UserFlagData::ReleaseMode::LockStatus;

// One row of a source list: a quest id or a shop id.
struct ListBarKind {
  ListKind kind = ListKind::Quest;
  int id = 0;
  bool operator==(const ListBarKind&) const = default;
};

struct QuestSource {
  int questId = 0;
  // The player has a progress record of it.
  bool recorded = false;
};

struct ShopSource {
  int shopId = 0;
  // The item's goods entry has a limit that the player's exchanges have reached.
  bool soldOut = false;
};

// Quests with a record by id, shops still exchanging in their order, quests without a record by id, sold-out shops.
std::vector<ListBarKind> OrderSources(std::vector<QuestSource> quests, const std::vector<ShopSource>& shops);

struct EventPeriod {
  DateTime startDatetime;
  DateTime endDatetime;
};
// Of these events, the one whose chapter this is; none for a chapter of no event.
Shared<EventData> EventOfChapter(const std::vector<Shared<EventData>>& events, int chapterId);
// The name of the event whose first shop this is, "" for a shop of no event.
std::string EventNameOfShop(const std::vector<Shared<EventData>>& events, int shopId);

// An event quest is offered only while its event runs, since a tap leads to it at once; without an event, never.
bool IsEventQuestOffered(const std::optional<EventPeriod>& event, DateTime now);

// What decides whether a quest that drops the item is offered.
struct QuestCandidate {
  Category category = Category::INVALID;
  // The span of its map's groups, for a map that ends.
  std::optional<EventPeriod> mapPeriod;
  // The map's story character is the player's (or the map names none).
  bool ownsQuestChara = true;
  // The event whose chapter is the quest's.
  std::optional<EventPeriod> event;
};
// A quest of a mode that the player has not opened yet is not offered, nor one of a map out of its time, of another's
// story, or of an event that does not run; nor a quest that the battle selector does not play (the guide's, the
// matches', the training's).
bool IsQuestOffered(const QuestCandidate& quest, const UserFlagData::ReleaseMode& modes, DateTime now);

// The row of a quest.
struct QuestRowFacts {
  bool recorded = false;
  QuestOneStatus status = QuestOneStatus::INVALID;
  // Plays left today, or -1 without a daily limit.
  int restPlayNum = -1;
  bool hasRecoveryItem = false;
  int todayRecoveryNum = 0;
  int recoveryMaxNum = 0;
};
bool IsCleared(QuestOneStatus status);
// No play left today, and no recovery to be had.
bool IsExhausted(const QuestRowFacts& quest);
// The row can be tapped through: cleared, and not exhausted unless the quest has no daily limit.
bool IsRowEnabled(const QuestRowFacts& quest);

NAMED_ENUM(QuestTap, Refused, Recover, Go);
QuestTap TapOnQuest(const QuestRowFacts& quest);
// The message of a refused tap.
std::string_view RefusalText(const QuestRowFacts& quest);

// The kind badge of a quest's row: its label and the colour name of its picture.
struct KindBadge {
  std::string_view label;
  std::string_view colour;
};
KindBadge KindBadgeOf(Category category);
// The main and side stories hide what an unrecorded quest's story is.
bool HidesStoryName(Category category, bool recorded);

}  // namespace GrowItemSources
