// The quest commands outside a battle: progress, daily limits, opening by item, and what the options remember.
#include "data/quest/data_manager_quest.h"

#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/user/data_manager_user_info.h"
#include "net/typed_command.h"

namespace {

constexpr int kEveryQuestType = 0;

// Of the events, only a large one remembers its last quest.
bool RemembersLastQuest(const QuestStaticChapter& chapter) {
  if (chapter.category != QuestStaticChapter::Category::EVENT) return true;
  const auto event = FirstWhere(DataManager::DmEvent().GetEventDataList(),
                                [&chapter](const auto& held) { return held->eventChapterId == chapter.chapterId; });
  // An event chapter without an entry in the event list counts as not remembered.
  return event && event->eventCategory == EventCategory::Large;
}

}  // namespace

void DataManagerQuest::RequestGetUserQuestInfo() {
  DataManager::ServerRequest(QuestCmd::Create(kEveryQuestType), {this, &DataManagerQuest::CbQuestCmd});
}

void DataManagerQuest::CbQuestCmd(const QuestCmd& cmd) {
  UpdateUserDataByServer(cmd.GetResponse()->quests);
  DataManager::DmPurchase().UpdateBadgeDispLimitedTime(cmd.GetResponse()->quests, 0);
}

void DataManagerQuest::RequestActionUpdateFinishChapterEvent(int chapterId) {
  const Protocol::NewFlg seen{chapterId, ToInt(NewFlgCategory::QUEST), 1};
  DataManager::ServerRequest(NewFlgUpdateCmd::Create({seen}), {this, &DataManagerQuest::CbNewFlgUpdateCmd});
}

void DataManagerQuest::CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd) {
  // The flags come from the request, not from the answer, so a chapter joins the finished ones
  // only when this callback runs.
  AddFinishedChapterEvents(cmd.GetRequest().new_flg_list);
}

void DataManagerQuest::RequestStorySkip(int questId, int storyType) {
  DataManager::ServerRequest(StorySkipCmd::Create(questId, storyType));
}

void DataManagerQuest::RequestActionQuestLimitRecoveryByQuestOne(int questOneId) {
  DataManager::ServerRequest(QuestLimitRecoveryCmd::Create(questOneId),
                             {this, &DataManagerQuest::CbQuestLimitRecovery});
}

void DataManagerQuest::RequestActionQuestLimitRecoveryByQuestGroup(int questGroupId) {
  // The first quest stands for the whole group in the command. An unknown or empty group stops
  // here, which also keeps front() off an empty list.
  const auto group = ValueOr(QuestStaticData->groupDataMap, questGroupId);
  if (group && !group->questOneList.empty())
    RequestActionQuestLimitRecoveryByQuestOne(group->questOneList.front()->questId);
}

void DataManagerQuest::CbQuestLimitRecovery(const QuestLimitRecoveryCmd& cmd) {
  // The answer carries only the recovery count, so today's clears are reset here by hand. Without
  // that, the local record would still show the plays used up before the recovery.
  if (const auto progress = QuestDynamicData->Find(cmd.GetRequest().quest_id)) {
    progress->todayRecoveryNum = cmd.GetResponse()->today_recovery_num;
    progress->todayClearNum = 0;
  }
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}

void DataManagerQuest::RequestOpenQuestByItem(int mapId) {
  const auto map = ValueOr(QuestStaticData->mapDataMap, mapId);
  const auto quest = map ? map->largeEventUIData().openItemInfoOneData : nullptr;
  if (quest) DataManager::ServerRequest(QuestOpenCmd::Create(quest->questId), {this, &DataManagerQuest::CbQuestOpen});
}

void DataManagerQuest::CbQuestOpen(const QuestOpenCmd& cmd) {
  // Merging adds a record if the quest had none, and having a record is what makes a quest
  // playable.
  QuestDynamicData->Merge(cmd.GetResponse()->oepn_quest);
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}

void DataManagerQuest::RequestActionUpdateLastPlayQuestByOne(int questOneId) {
  const auto pack = GetQuestOnePackData(questOneId);
  if (!pack) return;
  const auto category = pack->questChapter->category;
  // Each category may have its own option slot for the last quest; a category without one sends
  // nothing.
  const auto position = UserOptionData::IndicesOfKind(ToInt(category)).lastPlay;
  if (!position || !RemembersLastQuest(*pack->questChapter)) return;

  // The command carries the whole option list, so it starts from the current options and
  // overwrites single entries. Sending just the changed value would lose the others.
  std::vector<int> options = DataManager::DmUserInfo().optionData->CreateByServerData();
  options.at(ToInt(*position)) = questOneId;
  // A main story quest is written twice: into the slot of its own category and into the one that
  // the main story categories share.
  if (QuestStaticChapter::IsMainStory(category)) {
    options.at(ToInt(UserOptionData::ServerDataIndex::LAST_PLAY_QUEST_ONE_MAIN_SCENARIO)) = questOneId;
  }
  DataManager::ServerRequest(OptionSetCmd::Create(options), {this, &DataManagerQuest::CbOptionSetCmd});
}

void DataManagerQuest::RequestActionUpdateLastPlayQuestByMap(int questMapId) {
  const auto map = ValueOr(QuestStaticData->mapDataMap, questMapId);
  // An unknown map and a map without a first quest both give an empty handle, and then nothing is
  // sent.
  if (const auto quest = map ? map->FirstQuest() : nullptr) RequestActionUpdateLastPlayQuestByOne(quest->questId);
}

void DataManagerQuest::CbOptionSetCmd(const OptionSetCmd& cmd) {
  // The local options change only here, from the list that was sent, so they keep their old values
  // until the callback runs.
  DataManager::UpdateUserOption(cmd.GetRequest().optionList);
}
