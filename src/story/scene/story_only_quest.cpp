/*
 * Reports a story-only quest in two requests, start and then end, and afterwards fills in the
 * arguments with which the quest hub opens. The routine waits after each request and advances its
 * step as it goes; the completion is a plain function over the quest data.
 */
#include "story/scene/story_only_quest.h"

#include "data/data_manager.h"
#include "data/scene_args/scene_quest_args.h"

StoryOnlyQuest::StoryOnlyQuest(int questId, Shared<SceneArgs> hubArgs)
    : questId_(questId), hubArgs_(std::move(hubArgs)) {}

Routine StoryOnlyQuest::Report() {
  DataManagerQuest& quests = DataManager::DmQuest();
  quests.RequestActionStoryOnlyQuestStart(questId_);
  step_ = Step::SEND_END;
  co_await RequestsAnswered();
  endBefore_ = quests.LastQuestEndResponse;
  quests.RequestActionStoryOnlyQuestEnd(questId_);
  step_ = Step::COMPLETE;
  co_await RequestsAnswered();
  const Shared<DataManagerQuest::QuestEndData> end = quests.LastQuestEndResponse;
  const bool answered = end && end != endBefore_;
  // Arguments of another kind, or none, are left alone, and the routine still reaches DONE.
  if (const auto hub = hubArgs_.As<SceneQuestArgs>()) {
    CompleteQuestHubArgs(*hub, *quests.QuestStaticData, *quests.QuestDynamicData, answered ? end : nullptr);
  }
  step_ = Step::DONE;
}

void CompleteQuestHubArgs(SceneQuestArgs& hub, const QuestStaticData& statics, const QuestDynamicData& progress,
                          const Shared<DataManagerQuest::QuestEndData>& end) {
  const Shared<SceneQuestArgs::JustBeforeBattle> played = hub.justBeforeBattle;
  // Without a first clear the reward fields stay untouched.
  if (!played || !played->isFirstClear) {
    hub.initialMap = false;
    return;
  }
  const Shared<QuestStaticQuestOne> quest = ValueOr(statics.oneDataMap, played->playQuestId);
  if (quest && end) {
    played->specialInfoItemList = Select(quest->RewardItemList, [](const QuestStaticQuestOne::RewardItem& reward) {
      return ItemData(reward.itemId, reward.num);
    });
    played->specialInfoItemMovePresentBox = end->MovePresentBox;
  }
  const Shared<QuestStaticQuestGroup> group = quest ? ValueOr(statics.groupDataMap, quest->questGroupId) : nullptr;
  // An unknown quest or group gives false. In a group of three with clear counts 1, 1 and 0, the
  // last one keeps the map closed.
  hub.initialMap = group && std::ranges::all_of(group->questOneList, [&](const Shared<QuestStaticQuestOne>& one) {
                     const Shared<QuestDynamicQuestOne> record = progress.Find(one->questId);
                     return record && record->clearNum > 0;
                   });
}
