// The master records of campaigns, which change costs and rewards for a period.
#pragma once

#include <cstdint>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// The odds of a better success when a character or a photo grows while a campaign runs; both share one shape.
template <MstType Type>
struct MstLotCampaignData {
  // The template parameter makes two separate types from one set of fields, so
  // MstCharaLotCampaignData carries CHARA_LOT_CAMPAIGN_DATA and the photo record its own kind. A
  // change to a field here reaches both tables.
  static constexpr MstType kType = Type;
  int campaignId = 0;
  int successProbability = 0;
  int bigSuccessProbability = 0;
  int greatSuccessProbability = 0;
  // The three rates follow the order of the three probabilities above: success, big success, great
  // success.
  int successAcqRate = 0;
  int bigSuccessAcqRate = 0;
  int greatSuccessAcqRate = 0;
  // The period is named startDatetime and endDatetime here, while the later campaign records that
  // have a period say startTime and endTime. A template over both groups cannot use one pair of
  // names.
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  // RECORD takes the fields by name, so renaming or removing one means changing this list too.
  // kType is static, belongs to the type and not to a row, and stays out of it.
  RECORD(campaignId, successProbability, bigSuccessProbability, greatSuccessProbability, successAcqRate,
         bigSuccessAcqRate, greatSuccessAcqRate, startDatetime, endDatetime);
};

using MstCharaLotCampaignData = MstLotCampaignData<MstType::CHARA_LOT_CAMPAIGN_DATA>;
using MstPhotoLotCampaignData = MstLotCampaignData<MstType::PHOTO_LOT_CAMPAIGN_DATA>;

struct MstPvPCampaignCoinData {
  static constexpr MstType kType = MstType::PVP_CAMPAIGN_COIN_DATA;
  int campaignId = 0;
  int ratio = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  RECORD(campaignId, ratio, startTime, endTime);
};

// Holds the ratio and the period of a campaign but not what it applies to. That is in
// MstQuestCampaignKizunamap, which shares campaignId.
struct MstQuestCampaignKizunaData {
  static constexpr MstType kType = MstType::QUEST_CAMPAIGN_KIZUNA_DATA;
  int campaignId = 0;
  int ratio = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  RECORD(campaignId, ratio, startTime, endTime);
};

// One campaign can have many of these rows. The meaning of id depends on type, so the two have to
// be read together.
struct MstQuestCampaignKizunamap {
  static constexpr MstType kType = MstType::QUEST_CAMPAIGN_KIZUNAMAP;
  int campaignId = 0;
  int type = 0;
  int id = 0;
  RECORD(campaignId, type, id);
};

struct MstQuestCampaignItemData {
  static constexpr MstType kType = MstType::QUEST_CAMPAIGN_ITEM_DATA;
  int campaignId = 0;
  int ratio = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  RECORD(campaignId, ratio, startTime, endTime);
};

// Has the same fields as MstQuestCampaignKizunamap but is a type of its own with its own kind, so
// rows of the two cannot be mixed up.
struct MstQuestCampaignItemmap {
  static constexpr MstType kType = MstType::QUEST_CAMPAIGN_ITEMMAP;
  int campaignId = 0;
  int type = 0;
  int id = 0;
  RECORD(campaignId, type, id);
};

// Names its chapter in the row itself and has no map record beside it. It carries a value where
// the kizuna and item campaigns carry a ratio.
struct MstQuestCampaignStaminaData {
  static constexpr MstType kType = MstType::QUEST_CAMPAIGN_STAMINA_DATA;
  int campaignId = 0;
  int chapterId = 0;
  int value = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  RECORD(campaignId, chapterId, value, startTime, endTime);
};

struct MstStaminaRecoveryCampaignTimeData {
  static constexpr MstType kType = MstType::STAMINA_RECOVERY_CAMPAIGN_TIME_DATA;
  int campaignId = 0;
  // A length of time, held as an int like the field of the same name in MstAppConfig; the two
  // points in time below are 64 bits wide.
  int staminaRecoveryTime = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  RECORD(campaignId, staminaRecoveryTime, startTime, endTime);
};

}  // namespace ORVFW::Mst
