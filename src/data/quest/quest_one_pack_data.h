// QuestOnePackData: everything that is known about one quest.
#pragma once

#include "data/quest/quest_dynamic_data.h"
#include "data/quest/quest_static_data.h"

struct QuestOnePackData {
  Shared<QuestStaticChapter> questChapter;
  Shared<QuestStaticMap> questMap;
  Shared<QuestStaticQuestGroup> questGroup;
  Shared<QuestStaticQuestOne> questOne;
  Shared<QuestDynamicQuestOne> questDynamicOne;
};
