// BattlerBase: the authored values that characters and enemies have in common.
#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"

struct BattlerBase {
  // Each stat runs in straight lines from level 1 through its middle level to level 99.
  int hpParamLv1 = 0;
  int hpParamLvMiddle = 0;
  int hpLvMiddleNum = 50;
  int hpParamLv99 = 0;
  int atkParamLv1 = 0;
  int atkParamLvMiddle = 0;
  int atkLvMiddleNum = 50;
  int atkParamLv99 = 0;
  int defParamLv1 = 0;
  int defParamLvMiddle = 0;
  int defLvMiddleNum = 50;
  int defParamLv99 = 0;
  int maxStockMp = 100;
  int avoidRatio = 0;  // Percent.
  float width = 1;
  float height = 1.5F;
  // Where ailments are shown, at the head and at the feet.
  float AbnormalEffectHeadScale = 1;
  float AbnormalEffectHeadY = 0;
  float AbnormalEffectHeadZ = 0;
  float AbnormalEffectRootScale = 1;
  float AbnormalEffectRootY = 0;
  float AbnormalEffectRootZ = 0;
  std::vector<std::string> modelEffect;
  RECORD(hpParamLv1, hpParamLvMiddle, hpLvMiddleNum, hpParamLv99, atkParamLv1, atkParamLvMiddle, atkLvMiddleNum,
         atkParamLv99, defParamLv1, defParamLvMiddle, defLvMiddleNum, defParamLv99, maxStockMp, avoidRatio, width,
         height, AbnormalEffectHeadScale, AbnormalEffectHeadY, AbnormalEffectHeadZ, AbnormalEffectRootScale,
         AbnormalEffectRootY, AbnormalEffectRootZ, modelEffect);
};
