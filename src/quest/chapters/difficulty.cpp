/*
 * Decides whether a main-story line may enter hard mode and moves the selection between a normal
 * chapter and its hard twin. Everything rests on the release quest, found in the static tables
 * from the line's lowest playable map. The overloads that take tables and lists hold the rules,
 * while the shorter ones fetch the player's data and pass it on. SwitchDifficulty does not ask for
 * permission itself, so callers check IsEnableHardMode first.
 */
#include "quest/chapters/difficulty.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "quest/chapters/quest_list_rules.h"

namespace Difficulty {
namespace {

// Climbs from quest to group to map to chapter; a missing link at any step gives null.
Shared<QuestStaticChapter> ChapterOfQuest(const QuestStaticData& quests, int questId) {
  const auto quest = ValueOr(quests.oneDataMap, questId);
  const auto group = quest ? ValueOr(quests.groupDataMap, quest->questGroupId) : nullptr;
  const auto map = group ? ValueOr(quests.mapDataMap, group->mapId) : nullptr;
  return map ? ValueOr(quests.chapterDataMap, map->chapterId) : nullptr;
}

const DataManagerQuest& Quests() { return DataManager::DmQuest(); }

bool InList(const std::vector<Shared<QuestStaticChapter>>& hardList, int chapterId) {
  // A chapter without a twin has hardChapterId 0, which must not count as held.
  return chapterId != 0 &&
         FindWhere(hardList, [chapterId](const auto& chapter) { return chapter->chapterId == chapterId; });
}

}  // namespace

bool IsNormalMode(int count) { return QuestListRules::PositiveModulo(count, kDifficultyCount) == 0; }

int ReleaseQuestIdForHardMode(const QuestStaticData& quests, const std::vector<int>& playableMapIds,
                              Category category) {
  if (!StoryLines::IsMainStory(category) || playableMapIds.empty()) return 0;
  // The lowest map id stands for the line's first map, whatever the order of the list.
  const auto firstMap = ValueOr(quests.mapDataMap, *std::ranges::min_element(playableMapIds));
  const auto firstChapter = firstMap ? ValueOr(quests.chapterDataMap, firstMap->chapterId) : nullptr;
  if (!firstChapter || firstChapter->hardChapterId == 0) return 0;
  const auto* hardMap = FindWhere(quests.mapDataList, [&](const Shared<QuestStaticMap>& map) {
    return map->chapterId == firstChapter->hardChapterId;
  });
  if (!hardMap || (*hardMap)->questGroupList.empty()) return 0;
  const auto group = *std::ranges::min_element((*hardMap)->questGroupList, {}, &QuestStaticQuestGroup::questGroupId);
  if (group->questOneList.empty()) return 0;
  const auto quest = *std::ranges::min_element(group->questOneList, {}, &QuestStaticQuestOne::questId);
  return quests.oneDataMap.contains(quest->relQuestId) ? quest->relQuestId : 0;
}

Shared<QuestOnePackData> GetQuestOnePackDataForReleaseIdStoryHardMode(Category category) {
  const int releaseId =
      ReleaseQuestIdForHardMode(*Quests().QuestStaticData, Quests().GetPlayableMapIdList(category), category);
  return releaseId != 0 ? Quests().GetQuestOnePackData(releaseId) : nullptr;
}

bool IsEnableHardMode(const QuestStaticData& quests, const std::vector<Shared<QuestStaticChapter>>& hardList,
                      int releaseQuestId, int& chapterId, bool isRewrite) {
  const auto chapter = ValueOr(quests.chapterDataMap, chapterId);
  if (!chapter) return false;
  if (InList(hardList, chapter->chapterId) || InList(hardList, chapter->hardChapterId)) return true;
  // A line without a release quest has no way into hard mode from a chapter without a held twin.
  const auto releaseChapter = releaseQuestId != 0 ? ChapterOfQuest(quests, releaseQuestId) : nullptr;
  if (!releaseChapter) return false;
  if (!InList(hardList, releaseChapter->chapterId) && !InList(hardList, releaseChapter->hardChapterId)) {
    return false;
  }
  // chapterId refers to the caller's selection. It changes only on this path; a chapter that
  // qualified by itself above stays selected even with isRewrite.
  if (isRewrite) chapterId = releaseChapter->chapterId;
  return true;
}

bool IsEnableHardMode(QuestUtil::SelectData& selectData, bool isRewrite) {
  const auto release = GetQuestOnePackDataForReleaseIdStoryHardMode(selectData.questCategory);
  return IsEnableHardMode(*Quests().QuestStaticData, QuestUtil::CreateHardChapterDataList(selectData),
                          release ? release->questOne->questId : 0, selectData.chapterId, isRewrite);
}

bool IsHardModeReleased(Category category) {
  const auto release = GetQuestOnePackDataForReleaseIdStoryHardMode(category);
  return release && QuestUtil::IsCleared(*Quests().QuestDynamicData, release->questOne->questId);
}

std::string HardModeLockText(const QuestOnePackData* release) {
  if (!release) return "沒有關卡資訊";
  return release->questChapter->chapterName + release->questGroup->titleName + "通關";
}

void SwitchDifficulty(const QuestStaticData& quests, DifficultyState& state, ChapterAndMap& selection) {
  (IsNormalMode(state.selectDifficultCount) ? state.prevNormalModeMapId : state.prevHardModeMapId) = selection.mapId;
  // The map has to be stored before the count rises, because the parity picks the slot. From count
  // 0 on map 11, prevNormalModeMapId becomes 11 and count 1 selects hard; the next press stores
  // the hard map and brings 11 back.
  ++state.selectDifficultCount;
  if (IsNormalMode(state.selectDifficultCount)) {
    // The link runs only from normal to hard, so the way back is a search. The test against 0
    // keeps a selected chapter 0 from matching a chapter without a twin.
    const auto* normal = FindWhere(quests.chapterDataList, [&](const Shared<QuestStaticChapter>& chapter) {
      return chapter->hardChapterId != 0 && chapter->hardChapterId == selection.chapterId;
    });
    if (normal) selection = {(*normal)->chapterId, state.prevNormalModeMapId};
  } else {
    // A chapter without a twin keeps the selection rather than moving to chapter 0.
    const auto chapter = ValueOr(quests.chapterDataMap, selection.chapterId);
    if (chapter && chapter->hardChapterId != 0) selection = {chapter->hardChapterId, state.prevHardModeMapId};
  }
}

}  // namespace Difficulty
