// DataManagerCampaign: the campaigns that had not ended when the tables were built, and which of them are open.
#pragma once

#include <cstdint>
#include <vector>

#include "data/campaign/campaign_data.h"
#include "data/domain_manager.h"
#include "engine/base/shared.h"

class DataManagerCampaign : public DomainManager {
 public:
  using TARGET_TYPE = CampaignTargetType;
  using CampaignTarget = ::CampaignTarget;
  using CampaignGrowData = ::CampaignGrowData;
  using CampaignItemDropData = CampaignQuestBonusData;
  using CampaignKizunaData = CampaignQuestBonusData;
  using CampaignPvpCoinData = ::CampaignPvpCoinData;
  using CampaignQuestStaminaData = ::CampaignQuestStaminaData;
  using CampaignStaminaRecoveryData = ::CampaignStaminaRecoveryData;
  template <class Campaign>
  using List = std::vector<Shared<Campaign>>;

  using DomainManager::DomainManager;

  void InitializeMstData(const MstManager& mstManager);

  // Every list has the highest campaign id first.
  const auto& CampaignGrowCharaDataList() const { return campaignGrowCharaDataList_; }
  const auto& CampaignGrowPhotoDataList() const { return campaignGrowPhotoDataList_; }
  const auto& CampaignItemDropDataList() const { return campaignItemDropDataList_; }
  const auto& CampaignKizunaDataList() const { return campaignKizunaDataList_; }
  const auto& CampaignPvPDataList() const { return campaignPvPCoinDataList_; }
  const auto& CampaignQuestStaminaDataList() const { return campaignQuestStaminaDataList_; }
  const auto& CampaignStaminaRecoveryDataList() const { return campaignStaminaRecoveryDataList_; }

  // The first that is open now, or empty.
  Shared<CampaignGrowData> PresentCampaignGrowCharaData() const;
  Shared<CampaignGrowData> PresentCampaignGrowPhotoData() const;
  Shared<CampaignItemDropData> PresentCampaignItemDropData() const;
  Shared<CampaignKizunaData> PresentCampaignKizunaData() const;
  Shared<CampaignPvpCoinData> PresentCampaignPvPCoinData() const;
  Shared<CampaignStaminaRecoveryData> PresentCampaignStaminaRecoveryData() const;
  List<CampaignQuestStaminaData> PresentCampaignQuestStaminaDataList() const;

  // The open campaign that lowers the stamina of a chapter's quests, and what a quest there costs now.
  Shared<CampaignQuestStaminaData> PresentStaminaCampaignOf(int chapterId) const;
  int StaminaCost(int chapterId, int stamina) const;

  Shared<CampaignStaminaRecoveryData> getBaseDateCampaignStaminaRecoveryData(std::int64_t baseDateTicks) const;
  // Of those that start later, the one with the lowest id; empty while one is open.
  Shared<CampaignStaminaRecoveryData> getBaseNextCampaignStaminaRecoveryData(std::int64_t baseDateTicks) const;

 private:
  List<CampaignGrowData> campaignGrowCharaDataList_;
  List<CampaignGrowData> campaignGrowPhotoDataList_;
  List<CampaignItemDropData> campaignItemDropDataList_;
  List<CampaignKizunaData> campaignKizunaDataList_;
  List<CampaignPvpCoinData> campaignPvPCoinDataList_;
  List<CampaignQuestStaminaData> campaignQuestStaminaDataList_;
  List<CampaignStaminaRecoveryData> campaignStaminaRecoveryDataList_;
};
