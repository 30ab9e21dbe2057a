// The records of campaigns: boosts that last for a period. The server applies all but those of stamina.
#pragma once

#include <vector>

#include "data/period.h"

NAMED_ENUM(CampaignTargetType, Undefained, Chapter, Map, QuestGroup);

struct CampaignTarget {
  CampaignTargetType TargetType{};
  int TargetId = 0;

  bool operator==(const CampaignTarget&) const = default;
};

struct CampaignGrowData {
  bool Covers(DateTime time) const { return IsWithin(time, startDatetime, endDatetime); }

  int campaignId = 0;
  int successProbability = 0;
  int bigSuccessProbability = 0;
  int greatSuccessProbability = 0;
  int successAcqRate = 0;
  int bigSuccessAcqRate = 0;
  int greatSuccessAcqRate = 0;
  bool IsDisplayCampaign = false;  // False for the row that holds the everyday rates.
  DateTime startDatetime;
  DateTime endDatetime;
};

struct CampaignPeriod {
  bool Covers(DateTime time) const { return IsWithin(time, startTime, endTime); }

  int campaignId = 0;
  DateTime startTime;
  DateTime endTime;
};

// More drops, or more bond points, on the targets.
struct CampaignQuestBonusData : CampaignPeriod {
  int ratio = 0;  // The extra amount, in ten-thousandths.
  std::vector<CampaignTarget> campaignTargetList;
};

struct CampaignPvpCoinData : CampaignPeriod {
  int pvpCoinRatio = 0;  // The extra amount, in ten-thousandths.
};

struct CampaignQuestStaminaData : CampaignPeriod {
  int value = 0;                                   // Taken off a quest's stamina.
  std::vector<CampaignTarget> campaignTargetList;  // Exactly one chapter.
};

struct CampaignStaminaRecoveryData : CampaignPeriod {
  int staminaRecoveryTime = 0;  // Seconds per point.
};
