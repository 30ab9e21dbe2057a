// PhotoDropItemData: extra draws that a photo earns in some quests during a period.
#pragma once

#include "engine/base/date_time.h"

struct PhotoDropItemData {
  MEMBER_ENUM(QuestCategory, Invalid, Chapter, Map, Group, One);

  int PhotoId = 0;
  QuestCategory Category = QuestCategory::Invalid;  // What TargetId names.
  int TargetId = 0;
  int PhotoLimitOverNum = 0;  // The lowest limit rank that earns the bonus.
  DateTime StartDateTime;
  DateTime EndDateTime;
  int BonusDrawId = 0;
  int BonusDrawNum = 0;
  bool HelperEnabled = false;  // A helper's photo earns it too.
};
