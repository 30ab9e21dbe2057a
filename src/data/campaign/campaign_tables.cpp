// Building the campaign manager's tables.
#include <array>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/mst/mst_campaign.h"
#include "data/mst/mst_index.h"
#include "data/mst/mst_manager.h"
#include "engine/base/collections.h"

using PrjUtil::ConvertTimeToDateTime;

namespace {

// The lists run from the highest id down, so this row comes after every campaign with a greater
// id. A search for the first open growth campaign reaches it only when none of those is open.
constexpr int kEverydayGrowthId = 1;

// The two overloads let Build read the end of records whose fields have different names.
DateTime EndOf(const CampaignGrowData& campaign) { return campaign.endDatetime; }
DateTime EndOf(const CampaignPeriod& campaign) { return campaign.endTime; }

// The campaigns of one table that have not ended, highest id first.
template <class Row, class Make>
auto Build(const MstManager& mst, Make make) {
  auto campaigns = Select(mst.GetMst<Row>(), [&make](const auto& row) { return Share(make(*row)); });
  // The clock is read once, so all rows are measured against the same moment. A campaign that ends
  // exactly then stays. Later ends are not noticed here, so lookups must still test the period.
  std::erase_if(campaigns, [now = TimeManager::Now()](const auto& campaign) { return EndOf(*campaign) < now; });
  // Lookups rely on this order: the first match from the front has the highest id, from the back
  // the lowest.
  SortByDescending(campaigns, [](const auto& campaign) { return campaign->campaignId; });
  return campaigns;
}

// The result fills the base part of each record derived from CampaignPeriod, so it must be the
// first initializer there.
CampaignPeriod PeriodOf(const auto& row) {
  return {row.campaignId, ConvertTimeToDateTime(row.startTime), ConvertTimeToDateTime(row.endTime)};
}

template <class Row>
auto BuildGrowth(const MstManager& mst) {
  return Build<Row>(mst, [](const Row& row) {
    // Designated initializers must follow the order in which CampaignGrowData declares its fields.
    return CampaignGrowData{.campaignId = row.campaignId,
                            .successProbability = row.successProbability,
                            .bigSuccessProbability = row.bigSuccessProbability,
                            .greatSuccessProbability = row.greatSuccessProbability,
                            .successAcqRate = row.successAcqRate,
                            .bigSuccessAcqRate = row.bigSuccessAcqRate,
                            .greatSuccessAcqRate = row.greatSuccessAcqRate,
                            .IsDisplayCampaign = row.campaignId != kEverydayGrowthId,
                            .startDatetime = ConvertTimeToDateTime(row.startDatetime),
                            .endDatetime = ConvertTimeToDateTime(row.endDatetime)};
  });
}

// The tables count the kinds of target from the smallest up.
CampaignTargetType TargetTypeOf(int type) {
  using enum CampaignTargetType;
  // The position is the table's number: 1 is QuestGroup and 3 is Chapter. The enum counts the
  // other way, so a plain cast would turn 1 into Chapter.
  constexpr std::array kTypes{Undefained, QuestGroup, Map, Chapter};
  // A number beyond the array, such as 4, becomes Undefained.
  return HasIndex(kTypes, type) ? kTypes.at(type) : Undefained;
}

template <class Row, class TargetRow>
auto BuildQuestBonus(const MstManager& mst) {
  // The target rows are grouped once by campaign id, and each campaign then picks its own group.
  const RowGroups targets(mst.GetMst<TargetRow>(), &TargetRow::campaignId);
  const auto toTarget = [](const auto& row) { return CampaignTarget{TargetTypeOf(row->type), row->id}; };
  return Build<Row>(mst, [&](const Row& row) {
    return CampaignQuestBonusData{PeriodOf(row), row.ratio, Select(targets[row.campaignId], toTarget)};
  });
}

}  // namespace

// Each list is assigned as a whole, so a repeated call replaces the old contents and measures the
// ends against the new time.
void DataManagerCampaign::InitializeMstData(const MstManager& mstManager) {
  campaignGrowCharaDataList_ = BuildGrowth<MstCharaLotCampaignData>(mstManager);
  campaignGrowPhotoDataList_ = BuildGrowth<MstPhotoLotCampaignData>(mstManager);
  campaignKizunaDataList_ = BuildQuestBonus<MstQuestCampaignKizunaData, MstQuestCampaignKizunamap>(mstManager);
  campaignItemDropDataList_ = BuildQuestBonus<MstQuestCampaignItemData, MstQuestCampaignItemmap>(mstManager);
  campaignPvPCoinDataList_ = Build<MstPvPCampaignCoinData>(
      mstManager, [](const auto& row) { return CampaignPvpCoinData{PeriodOf(row), row.ratio}; });
  campaignQuestStaminaDataList_ = Build<MstQuestCampaignStaminaData>(mstManager, [](const auto& row) {
    // The row's single chapter is wrapped as a target, which PresentStaminaCampaignOf compares by
    // both type and id.
    return CampaignQuestStaminaData{PeriodOf(row), row.value, {{TARGET_TYPE::Chapter, row.chapterId}}};
  });
  campaignStaminaRecoveryDataList_ = Build<MstStaminaRecoveryCampaignTimeData>(
      mstManager, [](const auto& row) { return CampaignStaminaRecoveryData{PeriodOf(row), row.staminaRecoveryTime}; });
}
