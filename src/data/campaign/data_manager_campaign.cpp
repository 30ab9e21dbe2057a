/*
 * Answers which campaigns are open at a given moment, from lists that InitializeMstData must have
 * filled first. Nothing about being open is stored: each query tests the periods again, by the
 * current time or by a moment the caller passes. Because the lists run from the highest id down,
 * the newest id wins where periods overlap. The stamina queries build on each other, from the open
 * list to a chapter's campaign to the cost of a quest.
 */
#include "data/campaign/data_manager_campaign.h"

#include <algorithm>
#include <ranges>

#include "core/time/time_manager.h"
#include "engine/base/collections.h"

namespace {

// The default argument is evaluated at each call, so the time is always that of the query.
template <class Campaign>
Shared<Campaign> FirstOpen(const std::vector<Shared<Campaign>>& campaigns, DateTime time = TimeManager::Now()) {
  return FirstWhere(campaigns, [time](const auto& campaign) { return campaign->Covers(time); });
}

}  // namespace

Shared<CampaignGrowData> DataManagerCampaign::PresentCampaignGrowCharaData() const {
  return FirstOpen(campaignGrowCharaDataList_);
}

Shared<CampaignGrowData> DataManagerCampaign::PresentCampaignGrowPhotoData() const {
  return FirstOpen(campaignGrowPhotoDataList_);
}

Shared<CampaignQuestBonusData> DataManagerCampaign::PresentCampaignItemDropData() const {
  return FirstOpen(campaignItemDropDataList_);
}

Shared<CampaignQuestBonusData> DataManagerCampaign::PresentCampaignKizunaData() const {
  return FirstOpen(campaignKizunaDataList_);
}

Shared<CampaignPvpCoinData> DataManagerCampaign::PresentCampaignPvPCoinData() const {
  return FirstOpen(campaignPvPCoinDataList_);
}

Shared<CampaignStaminaRecoveryData> DataManagerCampaign::PresentCampaignStaminaRecoveryData() const {
  return FirstOpen(campaignStaminaRecoveryDataList_);
}

std::vector<Shared<CampaignQuestStaminaData>> DataManagerCampaign::PresentCampaignQuestStaminaDataList() const {
  return Where(campaignQuestStaminaDataList_,
               [now = TimeManager::Now()](const auto& campaign) { return campaign->Covers(now); });
}

// Campaigns with a negative value are passed over. If several match the chapter, the highest id
// alone counts; their values are not added up.
Shared<CampaignQuestStaminaData> DataManagerCampaign::PresentStaminaCampaignOf(int chapterId) const {
  const CampaignTarget chapter{TARGET_TYPE::Chapter, chapterId};
  return FirstWhere(PresentCampaignQuestStaminaDataList(), [&chapter](const auto& campaign) {
    return campaign->value >= 0 && Contains(campaign->campaignTargetList, chapter);
  });
}

int DataManagerCampaign::StaminaCost(int chapterId, int stamina) const {
  const auto campaign = PresentStaminaCampaignOf(chapterId);
  // With a value of 3, a quest of 10 costs 7 and a quest of 2 costs 0, as the cost never falls
  // below zero.
  return campaign ? std::max(0, stamina - campaign->value) : stamina;
}

// Tests the caller's moment instead of the clock. Campaigns that had ended when the tables were
// built are missing even for a moment at which they were open.
Shared<CampaignStaminaRecoveryData> DataManagerCampaign::getBaseDateCampaignStaminaRecoveryData(
    std::int64_t baseDateTicks) const {
  return FirstOpen(campaignStaminaRecoveryDataList_, DateTime{baseDateTicks});
}

Shared<CampaignStaminaRecoveryData> DataManagerCampaign::getBaseNextCampaignStaminaRecoveryData(
    std::int64_t baseDateTicks) const {
  if (getBaseDateCampaignStaminaRecoveryData(baseDateTicks)) return nullptr;
  // Walking the list backwards meets the lowest id first. The start must lie strictly after the
  // given moment, and the starts are not compared with each other.
  return FirstWhere(std::views::reverse(campaignStaminaRecoveryDataList_),
                    [baseDateTicks](const auto& campaign) { return campaign->startTime.ticks > baseDateTicks; });
}
