// BonusCharaData: a character whose stats and bond gain are raised for a time.
#pragma once

#include "engine/base/date_time.h"

struct BonusCharaData {
  int charaId = 0;
  // Per mille.
  int hpBonusRatio = 0;
  int strBonusRatio = 0;
  int defBonusRatio = 0;
  int kizunaBonusRatio = 0;
  bool pickUpFlg = false;
  int eventId = 0;  // 0 counts in every event.
  DateTime startDatetime;
  DateTime endDatetime;
};
