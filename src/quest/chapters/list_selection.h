// ListSelection: the part of the hub's selection that the quest list reads: the line, chapter, map and event.
#pragma once

#include "data/quest/quest_static_data.h"

struct ListSelection {
  int chapterId = 0;
  int mapId = 0;
  int questOneId = 0;
  int friendId = 0;
  int eventId = 0;
  int questGroupId = 0;
  QuestStaticChapter::Category questCategory = QuestStaticChapter::Category::INVALID;

  // The list is rebuilt from scratch for another chapter, map or line.
  bool operator==(const ListSelection& other) const {
    return chapterId == other.chapterId && mapId == other.mapId && questCategory == other.questCategory;
  }
};
