/*
 * Finds a quest's running event by comparing chapters, from the highest event id down, so the
 * higher id wins where two events share a chapter.
 */
#include "data/event/event_of_quest.h"

#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/quest/data_manager_quest.h"

int GetEventId(int questOneId, bool onlyGrowth) {
  const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(questOneId);
  if (!quest) return 0;
  for (const Shared<EventData>& event : DataManager::DmEvent().GetEventDataList()) {
    if (!event->IsEnableEvent()) continue;
    if (onlyGrowth && event->eventCategory != EventCategory::Growth) continue;
    // With growth events 9 and 7 running, a quest listed by 7 alone gives 0.
    if (onlyGrowth && !Contains(event->GrowthQuestGroupList, quest->questGroup->questGroupId)) return 0;
    if (event->eventChapterId == quest->questChapter->chapterId) return event->eventId;
  }
  return 0;
}
