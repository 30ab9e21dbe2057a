/*
 * Decides which quests and shops are listed as sources of an item, in which order, and how a
 * quest's row reacts to a tap. The functions keep no state: callers pass in the facts as plain
 * values, the current time included. IsQuestOffered judges a candidate, OrderSources arranges the
 * sources, and IsRowEnabled, TapOnQuest and RefusalText read the same row facts, so that row, tap
 * and message agree.
 */
#include "chara/board/grow_item_sources.h"

#include "data/quest/quest_util.h"
#include "engine/base/collections.h"

namespace GrowItemSources {

namespace {

using Flag = LockStatus UserFlagData::ReleaseMode::*;

// The mode that must be open for a category's quests; none for those that are always open.
std::optional<Flag> ModeFlagOf(Category category) {
  switch (category) {
    case Category::GROW:
      return &UserFlagData::ReleaseMode::GrowthQuest;
    case Category::SIDE_STORY:
      return &UserFlagData::ReleaseMode::BrisaDiary;
    case Category::MABRIN:
      return &UserFlagData::ReleaseMode::MabrinQuest;
    case Category::STORY2:
      return &UserFlagData::ReleaseMode::MainStory2;
    case Category::ETCETERA:
      return &UserFlagData::ReleaseMode::EtceteraQuest;
    case Category::CHARA:
      return &UserFlagData::ReleaseMode::FriendsStory;
    default:
      return std::nullopt;
  }
}

// The guide's, the matches' and the training's quests are played from screens of their own.
bool LeadsToTheSelector(Category category) {
  return category != Category::TUTORIAL && category != Category::TRAINING && category != Category::PVP &&
         category != Category::SCENARIO_SP_PVP;
}

bool Within(const EventPeriod& period, DateTime now) {
  // Both ends count: the period still runs at the very moment of endDatetime.
  return period.startDatetime <= now && now <= period.endDatetime;
}

}  // namespace

// With quests 30 (recorded), 10 (not recorded) and 20 (recorded) and shops 5 (open) and 7 (sold
// out), the result is quest 20, quest 30, shop 5, quest 10, shop 7.
std::vector<ListBarKind> OrderSources(std::vector<QuestSource> quests, const std::vector<ShopSource>& shops) {
  SortBy(quests, [](const QuestSource& quest) { return quest.questId; });
  std::vector<ListBarKind> first;
  std::vector<ListBarKind> second;
  for (const QuestSource& quest : quests) {
    (quest.recorded ? first : second).push_back({ListKind::Quest, quest.questId});
  }
  std::vector<ListBarKind> soldOut;
  for (const ShopSource& shop : shops) (shop.soldOut ? soldOut : first).push_back({ListKind::Shop, shop.shopId});
  Append(first, second);
  Append(first, soldOut);
  return first;
}

bool IsEventQuestOffered(const std::optional<EventPeriod>& event, DateTime now) { return event && Within(*event, now); }

bool IsQuestOffered(const QuestCandidate& quest, const UserFlagData::ReleaseMode& modes, DateTime now) {
  if (!LeadsToTheSelector(quest.category)) return false;
  // The first star opens the optional, the second applies the member pointer to modes. A category
  // without a flag passes.
  if (const std::optional<Flag> flag = ModeFlagOf(quest.category); flag && modes.**flag == LockStatus::Locked) {
    return false;
  }
  switch (quest.category) {
    case Category::ETCETERA:
      // No period means no time limit.
      return !quest.mapPeriod || Within(*quest.mapPeriod, now);
    case Category::CHARA:
      return quest.ownsQuestChara;
    case Category::EVENT:
      return IsEventQuestOffered(quest.event, now);
    default:
      return true;
  }
}

bool IsCleared(QuestOneStatus status) { return status == QuestOneStatus::CLEAR || status == QuestOneStatus::COMPLETE; }

bool IsExhausted(const QuestRowFacts& quest) {
  // With 0 plays left, 1 of 3 recoveries used and the recovery item there, this is false; at 3 of
  // 3, or without the item, it is true. A restPlayNum of -1 is not exhausted.
  return quest.restPlayNum == 0 && (!quest.hasRecoveryItem || quest.todayRecoveryNum >= quest.recoveryMaxNum);
}

bool IsRowEnabled(const QuestRowFacts& quest) {
  return IsCleared(quest.status) && (quest.restPlayNum == -1 || !IsExhausted(quest));
}

QuestTap TapOnQuest(const QuestRowFacts& quest) {
  if (!IsRowEnabled(quest)) return QuestTap::Refused;
  // Past the check above, 0 plays left already means that a recovery can be had.
  if (quest.restPlayNum == 0 && quest.todayRecoveryNum < quest.recoveryMaxNum) return QuestTap::Recover;
  return QuestTap::Go;
}

std::string_view RefusalText(const QuestRowFacts& quest) {
  // A cleared quest is refused only when exhausted, so each cause has its own text.
  return IsCleared(quest.status) ? QuestUtil::WindowWord01 : "無法使用";
}

KindBadge KindBadgeOf(Category category) {
  switch (category) {
    case Category::GROW:
      return {QuestUtil::TitleGrow, "GROW"};
    case Category::CHARA:
      return {QuestUtil::TitleFriends, "CHARA"};
    case Category::EVENT:
      return {QuestUtil::TitleEvent, "MAIN"};
    case Category::SIDE_STORY:
      return {QuestUtil::TitleBrisa, "BRISA"};
    case Category::MABRIN:
      return {QuestUtil::TitleMabrin, "MABRINN"};
    case Category::ETCETERA:
      return {QuestUtil::TitleEtcetera, "ETCETERA"};
    case Category::STORY2:
      return {QuestUtil::TitleMain2, "MAIN02"};
    default:
      return {QuestUtil::TitleMain, "MAIN"};
  }
}

Shared<EventData> EventOfChapter(const std::vector<Shared<EventData>>& events, int chapterId) {
  for (const Shared<EventData>& event : events) {
    // The first match wins; the entries must not be null.
    if (event->eventChapterId == chapterId) return event;
  }
  return nullptr;
}

std::string EventNameOfShop(const std::vector<Shared<EventData>>& events, int shopId) {
  for (const Shared<EventData>& event : events) {
    // Only the first id counts: an event with shops 8 and 9 is found for 8, not for 9.
    if (!event->eventShopIdList.empty() && event->eventShopIdList.front() == shopId) return event->eventName;
  }
  return "";
}

bool HidesStoryName(Category category, bool recorded) {
  return !recorded && (QuestStaticChapter::IsMainStory(category) || category == Category::SIDE_STORY);
}

}  // namespace GrowItemSources
