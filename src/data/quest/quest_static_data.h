// QuestStaticData: the tree of all quests: chapters hold maps, maps hold quest groups, groups hold quests.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/quest/quest_static_quest_one.h"

namespace ORVFW::Mst {
struct MstQuestChapterData;
struct MstQuestMapData;
struct MstQuestQuestgroupData;
}  // namespace ORVFW::Mst

class QuestStaticQuestGroup : public QuestNode {
 public:
  MEMBER_ENUM(GroupCategory, Default, CoopNormal = 101, CoopDifficult, CoopBonus);
  // A character who stands beside the group's list.
  struct Chara {
    int DispNum = 0;
    int Id = 0;
    std::string BodyMotion;
    std::string FaceMotion;
  };

  explicit QuestStaticQuestGroup(const ORVFW::Mst::MstQuestQuestgroupData& m, QuestDrops drops = {});

  GroupCategory CoopType() const { return QuestGroupCategory; }
  DateTime startTime() const { return startDatetime; }
  DateTime endTime() const { return endDatetime; }
  DateTime limitTime() const { return endDatetime; }
  // What the story's character needs to open this group; the last digit of the group's id encodes it.
  int targetCharaKizunaLevel() const;
  int targetCharaArtsLevel() const;

  int questGroupId;
  int mapId;
  GroupCategory QuestGroupCategory;
  std::string titleName;
  std::string storyName;
  int titleCategory;
  int dispPriority;
  int limitClearNum;  // Clears a day of all its quests together; 0 or less for no limit.
  int autoModeEnable;
  int growthEventId;
  int charaId;
  std::string charaComment;
  std::string charaBodyMotionId;
  std::string charaFaceMotionId;
  int targetCharaId;  // The character whose story this is.
  DateTime startDatetime;
  DateTime endDatetime;
  bool dispLimitTime;
  bool HideUnreleasedBelt;
  std::vector<Chara> CharaList;
  std::vector<Shared<QuestStaticQuestOne>> questOneList;
};

class QuestStaticMap : public QuestNode {
 public:
  MEMBER_ENUM(MapCategory, Default, CoopPoint = 101, CoopBonus);
  struct LargeEventUIData {
    Shared<QuestStaticQuestOne> openItemInfoOneData;  // The first quest that an item opens.
    Shared<QuestStaticQuestOne> pickupRewardOneData;  // The first quest with reward items.
  };

  explicit QuestStaticMap(const ORVFW::Mst::MstQuestMapData& m, QuestDrops drops = {});

  bool IsInfiniteEndTime() const;
  // 0 for a map without groups.
  int questCharaId() const { return questGroupList.empty() ? 0 : questGroupList.front()->targetCharaId; }
  LargeEventUIData largeEventUIData() const;
  // The first quest of the first group, if there is one.
  Shared<QuestStaticQuestOne> FirstQuest() const;

  int mapId;
  int chapterId;
  std::string mapName;
  int mapPosX;
  int mapPosY;
  std::string mapObjName;
  int WeatherType;
  std::string ReleaseDateFreeText;
  MapCategory QuestMapCategory;
  DateTime StartDateTime;
  bool StartHideFlag;
  bool isWeekQuest;
  std::vector<int> dispItemIconId;
  std::vector<Shared<QuestStaticQuestGroup>> questGroupList;
  // The span of its groups; the earliest date for a map without any.
  DateTime HighEndTimeByGroup;
  DateTime LowStartTimeByGroup;
};

class QuestStaticChapter : public QuestNode {
 public:
  MEMBER_ENUM(Category, INVALID, STORY, GROW, CHARA, PVP, EVENT, SIDE_STORY, TUTORIAL, TRAINING, MABRIN,
              SCENARIO_SP_PVP, ETCETERA, STORY2);
  MEMBER_ENUM(ChapterEndType, Default, brisaDiaryEnd, mainStoryEnd, mabrinEnd, mainStory2End);

  explicit QuestStaticChapter(const ORVFW::Mst::MstQuestChapterData& m, QuestDrops drops = {});

  static bool IsMainStory(Category category) {
    return category == Category::STORY || category == Category::MABRIN || category == Category::STORY2;
  }

  int chapterNumber() const { return chapterId; }
  std::string topBoardImagePath() const;

  int chapterId;
  std::string chapterName;
  std::string chapterTitle;
  std::string mapPath;
  Category category;
  std::string topCharaComment;
  int hardChapterId;  // 0 without a hard mode.
  int MarkerType;
  ChapterEndType EndType;
  int WeatherType;
  std::vector<Shared<QuestStaticMap>> mapDataList;
};

// Every list is in the order of its master table.
struct QuestStaticData {
  OrderedMap<int, Shared<QuestStaticChapter>> chapterDataMap;
  std::vector<Shared<QuestStaticChapter>> chapterDataList;
  OrderedMap<int, Shared<QuestStaticMap>> mapDataMap;
  std::vector<Shared<QuestStaticMap>> mapDataList;
  OrderedMap<int, Shared<QuestStaticQuestGroup>> groupDataMap;
  std::vector<Shared<QuestStaticQuestGroup>> groupDataList;
  OrderedMap<int, Shared<QuestStaticQuestOne>> oneDataMap;
  std::vector<Shared<QuestStaticQuestOne>> oneDataList;
  // For each item id, the quests whose enemies can drop it.
  std::unordered_map<int, OrderedSet<int>> dropItemQuestMap;
};
