/*
 * Turns master rows into the group, map and chapter nodes of the quest tree and answers questions
 * derived from their fields. The constructors copy one row each and leave the child lists empty,
 * so the methods that walk groups and quests give useful answers only after the tree builder has
 * linked the levels. Zero ids in a row mean an unused slot and are dropped from the lists built
 * here. Story requirements are not stored but worked out from the group's id on each call.
 */
#include "data/quest/quest_static_data.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/mst/mst_quest.h"
#include "engine/base/numbers.h"

namespace {

// The episode of a character's story that asks for a miracle level instead of a bond level.
constexpr int kArtsEpisode = 4;
constexpr int kArtsLevelOfArtsEpisode = 5;
// An end further ahead than this counts as none.
constexpr int kYearsAheadOfFiniteEnd = 2;

// With a target character, group 1203 is episode 3. Without one the digit means nothing and the
// result is 0.
int EpisodeOf(const QuestStaticQuestGroup& group) { return group.targetCharaId < 1 ? 0 : group.questGroupId % 10; }

}  // namespace

QuestStaticQuestGroup::QuestStaticQuestGroup(const MstQuestQuestgroupData& m, QuestDrops drops)
    : QuestNode(std::move(drops)),
      questGroupId(m.questGroupId),
      mapId(m.mapId),
      QuestGroupCategory(static_cast<GroupCategory>(m.questGroupCategory)),
      titleName(m.titleName),
      storyName(m.storyName),
      titleCategory(m.titleCategory),
      dispPriority(m.dispPriority),
      limitClearNum(m.limitClearNum),
      autoModeEnable(m.autoModeEnable),
      growthEventId(m.growthEventId),
      charaId(m.dispCharaId),
      charaComment(m.dispCharaComment),
      charaBodyMotionId(m.dispCharaBodyMotion),
      charaFaceMotionId(m.dispCharaFaceMotion),
      targetCharaId(m.relCharaId),
      startDatetime(PrjUtil::ConvertTimeToDateTime(m.startDatetime)),
      endDatetime(PrjUtil::ConvertTimeToDateTime(m.endDatetime)),
      dispLimitTime(m.timeDispFlg != 0),
      HideUnreleasedBelt(m.hideFlag == 1) {
  if (m.dispCharaId != 0) CharaList.push_back({1, m.dispCharaId, m.dispCharaBodyMotion, m.dispCharaFaceMotion});
  // DispNum keeps the slot of the row, not the position in the list: if only the second character
  // is set, the list has one entry with DispNum 2.
  if (m.dispCharaId2 != 0) CharaList.push_back({2, m.dispCharaId2, m.dispChara2BodyMotion, m.dispChara2FaceMotion});
}

// Group 1203 asks for bond level 3. Group 1204 gives 0 here and gets its requirement from
// targetCharaArtsLevel, so at most one of the two levels is nonzero.
int QuestStaticQuestGroup::targetCharaKizunaLevel() const {
  return EpisodeOf(*this) == kArtsEpisode ? 0 : EpisodeOf(*this);
}

int QuestStaticQuestGroup::targetCharaArtsLevel() const {
  return EpisodeOf(*this) == kArtsEpisode ? kArtsLevelOfArtsEpisode : 0;
}

QuestStaticMap::QuestStaticMap(const MstQuestMapData& m, QuestDrops drops)
    : QuestNode(std::move(drops)),
      mapId(m.mapId),
      chapterId(m.chapterId),
      mapName(m.mapName),
      mapPosX(m.mapPosX),
      mapPosY(m.mapPosY),
      mapObjName(m.mapObjName),
      WeatherType(m.weatherType),
      ReleaseDateFreeText(m.freeword),
      QuestMapCategory(static_cast<MapCategory>(m.questMapCategory)),
      StartDateTime(PrjUtil::ConvertTimeToDateTime(m.startDatetime)),
      StartHideFlag(m.startHideFlag != 0),
      isWeekQuest(m.questRelWeek != 0),
      dispItemIconId{m.dispItemIconId00, m.dispItemIconId01, m.dispItemIconId02,
                     m.dispItemIconId03, m.dispItemIconId04, m.dispItemIconId05} {
  // Closes the gaps left by unused slots: 5, 0, 7, 0, 0, 0 becomes 5, 7, so an index no longer
  // tells the column.
  std::erase(dispItemIconId, 0);
}

// Compares calendar years only. If the current year is 2030, an end in 2032 is still finite and
// one in 2033 is not. A map without groups keeps the earliest date and is therefore finite.
bool QuestStaticMap::IsInfiniteEndTime() const {
  return HighEndTimeByGroup.Year() > TimeManager::Now().Year() + kYearsAheadOfFiniteEnd;
}

QuestStaticMap::LargeEventUIData QuestStaticMap::largeEventUIData() const {
  LargeEventUIData data;
  for (const auto& group : questGroupList) {
    for (const auto& quest : group->questOneList) {
      // The null tests keep the first match in group and quest order. The two searches are
      // independent, so one quest may fill both fields, and a field without a match stays null.
      if (!data.openItemInfoOneData && quest->OpenKeyItem) data.openItemInfoOneData = quest;
      if (!data.pickupRewardOneData && !quest->RewardItemList.empty()) data.pickupRewardOneData = quest;
    }
  }
  return data;
}

// Later groups are not searched: an empty first group gives null even if the second has quests.
Shared<QuestStaticQuestOne> QuestStaticMap::FirstQuest() const {
  if (questGroupList.empty() || questGroupList.front()->questOneList.empty()) return nullptr;
  return questGroupList.front()->questOneList.front();
}

QuestStaticChapter::QuestStaticChapter(const MstQuestChapterData& m, QuestDrops drops)
    : QuestNode(std::move(drops)),
      chapterId(m.chapterId),
      chapterName(m.chapterName),
      chapterTitle(m.chapterTitle),
      mapPath(m.mapPath),
      category(static_cast<Category>(m.category)),
      topCharaComment(m.topCharaComment),
      hardChapterId(m.hardChapterId),
      MarkerType(m.markerType),
      EndType(static_cast<ChapterEndType>(m.endType)),
      WeatherType(m.weatherType) {}

// The number is padded to four digits, so chapter 12 ends in 0012.
std::string QuestStaticChapter::topBoardImagePath() const {
  return "Texture2D/QuestTopPhoto/questtop_photo_" + FormatNumber(chapterId, "0000");
}
