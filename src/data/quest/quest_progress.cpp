// The player's progress, and the questions that screens ask about it.
#include <set>

#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"

namespace {

// The set merges the many quests of one map into a single id and sorts the result. Packs must be
// non-null, because each one is dereferenced here.
template <class Test>
std::vector<int> MapIdsWhere(const std::vector<Shared<QuestOnePackData>>& packs, Test test) {
  std::set<int> mapIds;
  for (const auto& pack : packs) {
    if (test(*pack->questChapter)) mapIds.insert(pack->questMap->mapId);
  }
  return {mapIds.begin(), mapIds.end()};
}

}  // namespace

// Progress is rebuilt from nothing, so a quest left out of the list loses its record. Packs handed
// out earlier still hold the old records. The mission flags are copies and must be refreshed after
// the merge.
void DataManagerQuest::UpdateUserDataByServer(const std::vector<Protocol::Quest>& quests) {
  QuestDynamicData = MakeShared<::QuestDynamicData>();
  for (const auto& quest : quests) QuestDynamicData->Merge(quest);
  for (const auto& [questId, pack] : battleMissionPacks_) RefreshClearFlags(*pack);
}

// Replaces the finished chapters, while AddFinishedChapterEvents on its own only adds to them.
void DataManagerQuest::InsertNewList(const std::vector<Protocol::NewFlg>& newFlagList) {
  finishEventChapterId_.clear();
  AddFinishedChapterEvents(newFlagList);
}

void DataManagerQuest::AddFinishedChapterEvents(const std::vector<Protocol::NewFlg>& flags) {
  for (const auto& flag : flags) {
    if (flag.category == ToInt(NewFlgCategory::QUEST) && flag.new_mgmt_flg == 1)
      finishEventChapterId_.insert(flag.any_id);
  }
}

Shared<QuestOnePackData> DataManagerQuest::GetQuestOnePackData(int questOneId) const {
  // Climbs from the quest to its chapter. A failed lookup makes every later one null, so testing
  // the chapter alone covers the whole chain.
  const auto quest = questOneId != 0 ? ValueOr(QuestStaticData->oneDataMap, questOneId) : nullptr;
  const auto group = quest ? ValueOr(QuestStaticData->groupDataMap, quest->questGroupId) : nullptr;
  const auto map = group ? ValueOr(QuestStaticData->mapDataMap, group->mapId) : nullptr;
  const auto chapter = map ? ValueOr(QuestStaticData->chapterDataMap, map->chapterId) : nullptr;
  if (!chapter) return nullptr;
  auto progress = QuestDynamicData->Find(questOneId);
  // A quest without a record gets a blank one, so questDynamicOne is never null in a returned
  // pack. The blank is not stored in QuestDynamicData, and changes to it stay in this pack.
  if (!progress) progress = Share(QuestDynamicQuestOne{.questOneId = questOneId});
  return Share(QuestOnePackData{chapter, map, group, quest, progress});
}

Shared<BattleMissionPack> DataManagerQuest::GetBattleMissionPack(int questOneId) {
  const auto pack = ValueOr(battleMissionPacks_, questOneId);
  if (!pack) return nullptr;
  RefreshClearFlags(*pack);
  // Furniture and play items are registered only after the quest tables have been built.
  ItemData& bonus = pack->staticData.completeBonus;
  // The reference points into the shared pack, so an item resolved once is kept for later calls.
  if (!bonus.staticData) bonus = ItemData(bonus.id, bonus.num);
  return pack;
}

// Clears all flags first, so that a quest without progress shows none as achieved. With progress,
// the flags take both values and length from evalList: 1, 0, 1 gives true, false, true.
void DataManagerQuest::RefreshClearFlags(BattleMissionPack& pack) const {
  pack.clearFlag.assign(BattleMissionPack::ARRAY_SIZE, false);
  if (const auto progress = QuestDynamicData->Find(pack.quest_one_id)) {
    pack.clearFlag = Select(progress->evalList, [](int bit) { return bit != 0; });
  }
}

// A quest counts as playable once it has a progress record, even with no clears. With records for
// quest 30 (no clears) and quest 10 (two clears), false gives 10, 30 and true gives 10.
std::vector<int> DataManagerQuest::GetPlayableQuestIdList(bool excludeNoClear) const {
  std::vector<int> questIds;
  for (const auto& progress : QuestDynamicData->oneDataList) {
    if (!excludeNoClear || progress->clearNum > 0) questIds.push_back(progress->questOneId);
  }
  StableSort(questIds);
  return questIds;
}

std::vector<Shared<QuestOnePackData>> DataManagerQuest::PlayablePacks() const {
  auto packs = Select(GetPlayableQuestIdList(false), [this](int questId) { return GetQuestOnePackData(questId); });
  // Progress may name a quest whose chain up to a chapter is incomplete, which yields null. The
  // callers dereference every pack, so these must go.
  std::erase(packs, nullptr);
  return packs;
}

std::vector<int> DataManagerQuest::GetPlayableMapIdList(int chapterId) const {
  return MapIdsWhere(PlayablePacks(), [chapterId](const QuestStaticChapter& chapter) {
    return chapterId == kAllChapters || chapter.chapterId == chapterId;
  });
}

std::vector<int> DataManagerQuest::GetPlayableMapIdList(QuestStaticChapter::Category category) const {
  return MapIdsWhere(PlayablePacks(),
                     [category](const QuestStaticChapter& chapter) { return chapter.category == category; });
}

// The ids are not sorted: they follow the ascending quest ids of the packs, so a chapter's place
// depends on its lowest playable quest.
std::vector<int> DataManagerQuest::GetPlayableChapterIdList(QuestStaticChapter::Category category) const {
  OrderedSet<int> chapterIds;
  for (const auto& pack : PlayablePacks()) {
    if (pack->questChapter->category == category) chapterIds.insert(pack->questChapter->chapterId);
  }
  return chapterIds.values_container();
}

// Picks the highest id among the playable chapters that have a hard mode: of 1, 2 and 3, where 3
// has none, it returns 2. With no such chapter it falls back to the category's lowest id, playable
// or not, and to null for a category without chapters.
Shared<QuestStaticChapter> DataManagerQuest::GetChapterByNewestStory(QuestStaticChapter::Category category) const {
  const auto& chapters = QuestStaticData->chapterDataMap;
  int newest = 0;
  for (const int chapterId : GetPlayableChapterIdList(category)) {
    // The lookup with at() finds each id, since PlayablePacks keeps only quests whose chapter is
    // in this map.
    if (chapters.at(chapterId)->hardChapterId != 0) newest = std::max(newest, chapterId);
  }
  if (newest != 0) return chapters.at(newest);
  const auto all =
      Where(QuestStaticData->chapterDataList, [category](const auto& one) { return one->category == category; });
  return all.empty() ? nullptr : std::ranges::min(all, {}, &QuestStaticChapter::chapterId);
}

// A group without quests counts as cleared, because all_of is true for an empty list. The same
// holds below for a map without groups.
bool DataManagerQuest::IsAllClear(const QuestStaticQuestGroup& group) const {
  return std::ranges::all_of(group.questOneList,
                             [this](const auto& quest) { return QuestDynamicData->IsClear(quest->questId); });
}

std::vector<int> DataManagerQuest::GetAllClearGroupIdList() const {
  return Select(Where(QuestStaticData->groupDataList, [this](const auto& group) { return IsAllClear(*group); }),
                &QuestStaticQuestGroup::questGroupId);
}

std::vector<int> DataManagerQuest::GetAllClearMapIdList() const {
  const auto cleared = [this](const Shared<QuestStaticMap>& map) {
    return std::ranges::all_of(map->questGroupList, [this](const auto& group) { return IsAllClear(*group); });
  };
  return Select(Where(QuestStaticData->mapDataList, cleared), &QuestStaticMap::mapId);
}

int DataManagerQuest::TodayClearNum(int questOneId) const {
  const auto progress = QuestDynamicData->Find(questOneId);
  return progress ? progress->todayClearNum : 0;
}

// An unknown quest is treated like one without a limit. With a limit of 3, one clear today leaves
// 2, and five clears give 0, not a negative number.
int DataManagerQuest::CalcRestPlayNumByQuestOneId(int questOneId) const {
  const auto quest = ValueOr(QuestStaticData->oneDataMap, questOneId);
  if (!quest || quest->limitClearNum < 1) return kNoPlayLimit;
  return std::max(quest->limitClearNum - TodayClearNum(questOneId), 0);
}

// The quests share one allowance: with a limit of 5, two clears of one quest and one of another
// leave 2. The quests' own limits are not considered here.
int DataManagerQuest::CalcRestPlayNumByQuestGroupId(int questGroupId) const {
  const auto group = ValueOr(QuestStaticData->groupDataMap, questGroupId);
  if (!group || group->limitClearNum < 1) return kNoPlayLimit;
  int rest = group->limitClearNum;
  for (const auto& quest : group->questOneList) rest -= TodayClearNum(quest->questId);
  return std::max(rest, 0);
}

int DataManagerQuest::GetContinueStoneNum() const { return DataManager::DmServerMst().MstAppConfig.continueStone; }

bool DataManagerQuest::IsCoopQuestGroup(QuestStaticQuestGroup::GroupCategory category) {
  using enum QuestStaticQuestGroup::GroupCategory;
  return category == CoopNormal || category == CoopDifficult || category == CoopBonus;
}
