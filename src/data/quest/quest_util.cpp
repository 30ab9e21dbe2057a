#include "data/quest/quest_util.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"

namespace QuestUtil {
namespace {

using ModeRows = std::vector<DataManagerServerMst::ModeReleaseData>;

const DataManagerServerMst::ModeReleaseData* FirstOfMode(const ModeRows& modes, ModeCategory mode) {
  return FindWhere(modes, [mode](const auto& row) { return row.Category == mode; });
}

const ModeRows& PlayerModes() { return DataManager::DmServerMst().ModeReleaseDataList; }
const QuestStaticData& PlayerQuests() { return *DataManager::DmQuest().QuestStaticData; }
const QuestDynamicData& PlayerProgress() { return *DataManager::DmQuest().QuestDynamicData; }

}  // namespace

ModeCategory ModeOfCategory(Category category) {
  switch (category) {
    case Category::CHARA:
      return ModeCategory::FriendsStory;
    case Category::SIDE_STORY:
      return ModeCategory::BrisaDiary;
    case Category::TRAINING:
      return ModeCategory::TrainingMode;
    case Category::MABRIN:
      return ModeCategory::Mabrin;
    case Category::ETCETERA:
      return ModeCategory::EtceteraQuest;
    case Category::STORY2:
      return ModeCategory::MainStory2;
    default:
      return ModeCategory::GrowthQuest;
  }
}

int ClearConditionQuestOneId(const ModeRows& modes, Category category) {
  const auto* row = FirstOfMode(modes, ModeOfCategory(category));
  return row ? row->QuestId : 0;
}

bool IsCleared(const QuestDynamicData& progress, int questId) {
  const auto record = progress.Find(questId);
  if (!record) return false;
  const QuestOneStatus status = record->status();
  return status == QuestOneStatus::CLEAR || status == QuestOneStatus::COMPLETE;
}

bool IsDispTavi(const ModeRows& modes, const QuestStaticData& quests, const QuestDynamicData& progress) {
  // A row whose quest the tables do not know counts as not cleared.
  const auto cleared = [&](const DataManagerServerMst::ModeReleaseData& row) {
    return quests.oneDataMap.contains(row.QuestId) && IsCleared(progress, row.QuestId);
  };
  if (const auto* returns = FirstOfMode(modes, ModeCategory::TaviReturns); returns && cleared(*returns)) return true;
  const auto* inactive = FirstOfMode(modes, ModeCategory::TaviInactive);
  return !inactive || !cleared(*inactive);
}

bool HasStartedMap(const QuestStaticData& quests, Category category, DateTime now) {
  return std::ranges::any_of(quests.chapterDataList, [&](const Shared<QuestStaticChapter>& chapter) {
    return chapter->category == category &&
           std::ranges::any_of(chapter->mapDataList, [&](const auto& map) { return map->StartDateTime <= now; });
  });
}

std::vector<QuestStaticQuestOne::ReleaseConditions> GetEnableReleaseConditionsList(const QuestStaticData& quests,
                                                                                   int mapId) {
  const auto map = ValueOr(quests.mapDataMap, mapId);
  if (!map || map->questGroupList.empty()) return {};
  const auto& firstGroup =
      *std::ranges::min_element(map->questGroupList, {}, [](const auto& group) { return group->questGroupId; });
  if (firstGroup->questOneList.empty()) return {};
  const auto& firstQuest =
      *std::ranges::min_element(firstGroup->questOneList, {}, [](const auto& quest) { return quest->questId; });
  std::vector<QuestStaticQuestOne::ReleaseConditions> conditions;
  for (const auto& condition : firstQuest->ReleaseConditionsList) {
    if (condition.questId != 0) conditions.push_back(condition);
  }
  return conditions;
}

int ClearConditionQuestOneId(Category category) { return ClearConditionQuestOneId(PlayerModes(), category); }

bool ClearConditionGrayOutButton(Category category) {
  return IsCleared(PlayerProgress(), ClearConditionQuestOneId(category));
}

bool IsDispTavi() { return IsDispTavi(PlayerModes(), PlayerQuests(), PlayerProgress()); }

bool IsUnLockInformationMabrinQuest(DateTime now) { return HasStartedMap(PlayerQuests(), Category::MABRIN, now); }

bool IsUnLockInformationMainStory2(DateTime now) { return HasStartedMap(PlayerQuests(), Category::STORY2, now); }

std::vector<QuestStaticQuestOne::ReleaseConditions> GetEnableReleaseConditionsList(int mapId) {
  return GetEnableReleaseConditionsList(PlayerQuests(), mapId);
}

}  // namespace QuestUtil
