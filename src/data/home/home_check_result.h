// HomeCheckResult: what the server reported when the player last came home.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "net/protocol/home.h"

struct HomeCheckResult {
  struct LoginBonus {
    int id = 0;
    int day = 0;
    bool isReceive = false;
  };

  struct RouletteData {
    int rouletteId = 0;
    int targetGachaId = 0;
    int remainingDrawCount = 0;
    std::string actionId;
    std::int64_t createdAt = 0;
    int assistantCharaId = 0;
    std::string bgTexturePath;
    std::string startText;
    std::string endText;
    std::string performanceId;
    int rouletteModelId = 0;
    std::string texturePath;
  };

  static HomeCheckResult FromAnswer(const Protocol::HomeCheckResponse& answer);

  // The seconds until the tree house's machine has charged, which count down from the moment they are set.
  void SetTreeHouseCharge(int seconds);
  int GetTreeHouseChargeTime() const;
  bool IsTreeHouseCharge() const { return GetTreeHouseChargeTime() < 1; }

  int presentBoxNum = 0;
  int usedHelperNum = 0;
  int usedHelperPoint = 0;
  // A stamp waits in the tree house.
  bool treeHouseBadgeFlag = false;
  int treeHouseChargeTime = 0;
  DateTime treeHouseChargeCheck;
  std::vector<LoginBonus> loginBonusList;
  Shared<RouletteData> rouletteData;
  Protocol::Sealed sealedData;
};
