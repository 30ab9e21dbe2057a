/*
 * Turns the server's quest entries into progress records and derives a quest's status from them.
 * Merge is the way in: it finds or creates the record, then overwrites its fields.
 */
#include "data/quest/quest_dynamic_data.h"

#include "core/prj_util.h"
#include "net/protocol/quest.h"

void QuestDynamicQuestOne::UpdateByServer(const Protocol::Quest& serverData) {
  questOneId = serverData.quest_id;
  // An eval of 5 gives {1, 0, 4}. The remaining 0 makes status() report CLEAR; only {1, 2, 4}
  // counts as COMPLETE.
  evalList = {serverData.eval & 1, serverData.eval & 2, serverData.eval & 4};
  playNum = serverData.play_num;
  clearNum = serverData.clear_num;
  todayClearNum = serverData.today_clear_num;
  // A server time of 0 means no first clear, so an older value must not survive.
  firstClearTime.reset();
  if (serverData.first_clear_time != 0) firstClearTime = PrjUtil::ConvertTimeToDateTime(serverData.first_clear_time);
  todayRecoveryNum = serverData.today_recovery_num;
  openFlagByItem = serverData.open_key_flag != 0;
}

QuestOneStatus QuestDynamicQuestOne::status() const {
  if (clearNum < 1) return QuestOneStatus::NEW;
  return Contains(evalList, 0) ? QuestOneStatus::CLEAR : QuestOneStatus::COMPLETE;
}

bool QuestDynamicData::IsClear(int oneId) const {
  const auto record = Find(oneId);
  return record && record->clearNum > 0;
}

void QuestDynamicData::Merge(const Protocol::Quest& serverData) {
  auto& record = oneDataMap[serverData.quest_id];
  // Map and list share one record, so later updates show in both.
  if (!record) record = oneDataList.emplace_back(MakeShared<QuestDynamicQuestOne>());
  record->UpdateByServer(serverData);
}
