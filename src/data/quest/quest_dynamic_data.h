// QuestDynamicData: the player's progress. A quest is playable exactly when it has a record here.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/collections.h"
#include "engine/base/date_time.h"
#include "engine/base/shared.h"

namespace ORVFW::HttpRequest::Protocol {
struct Quest;
}

NAMED_ENUM(QuestOneStatus, INVALID, NEW, CLEAR, COMPLETE);

struct QuestDynamicQuestOne {
  void UpdateByServer(const ORVFW::HttpRequest::Protocol::Quest& serverData);
  QuestOneStatus status() const;

  int questOneId = 0;
  // For each battle mission, its bit (1, 2, 4) once achieved and 0 until then.
  std::array<int, 3> evalList{};
  int playNum = 0;
  int clearNum = 0;
  int todayClearNum = 0;
  std::optional<DateTime> firstClearTime;
  int todayRecoveryNum = 0;
  bool openFlagByItem = false;
};

struct QuestDynamicData {
  Shared<QuestDynamicQuestOne> Find(int oneId) const { return ValueOr(oneDataMap, oneId); }
  bool IsClear(int oneId) const;
  // Updates the quest's record in place, or adds one.
  void Merge(const ORVFW::HttpRequest::Protocol::Quest& serverData);

  OrderedMap<int, Shared<QuestDynamicQuestOne>> oneDataMap;
  std::vector<Shared<QuestDynamicQuestOne>> oneDataList;
};
