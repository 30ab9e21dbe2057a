// Every master record, for code that handles all the tables. Anything else includes only the domain it reads.
#pragma once

#include <tuple>

#include "data/mst/mst_accessory.h"
#include "data/mst/mst_campaign.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_gacha.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_home.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_master_skill.h"
#include "data/mst/mst_mission.h"
#include "data/mst/mst_pelka_board.h"
#include "data/mst/mst_photo.h"
#include "data/mst/mst_picnic.h"
#include "data/mst/mst_pvp.h"
#include "data/mst/mst_quest.h"
#include "data/mst/mst_shop.h"
#include "data/mst/mst_training.h"
#include "data/mst/mst_tree_house.h"

namespace ORVFW::Mst {

// A list of record types that costs the compiler nothing until it is used.
template <class... Rows>
struct MstRowList {
  static constexpr int kCount = sizeof...(Rows);
};

// In the order of MstType, in runs that compile apart (mst_row_kinds_*.cpp).
using MstRecordsRun1 =
    MstRowList<MstAppConfig, MstBonusPresetData, MstBonusData, MstCharaArtsData, MstCharaClothesData, MstCharaData,
               MstCharaLevelData, MstCharaLevelItemData, MstCharaPpData, MstCharaPromoteData, MstCharaPromotePresetData,
               MstCharaRankData, MstCharaVoiceComboData, MstCharaPxRateData, MstCharaLotCampaignData,
               MstCharaMissionData, MstCharaFilterData, MstEventCoopConditionData, MstEventCoopHardQuestData,
               MstEventData, MstEventLargeEventData, MstEventMissionData, MstEventBannerData, MstEventImageData,
               MstEventPeriodData, MstGachaData, MstGachaDiscData, MstGachaItemData, MstGachaTypeData, MstGachaKindData,
               MstHomeFurnitureData, MstHomePlacementData>;
using MstRecordsRun2 =
    MstRowList<MstHomeFurnitureCountData, MstHomeBgmPlaybackData, MstItemCommon, MstItemPreset, MstItemLottery,
               MstItemLotteryLineup, MstItemRecovery, MstLevelData, MstMissionData, MstPhotoData, MstPhotoLevelData,
               MstPhotoRarityData, MstPhotoLotCampaignData, MstPurchaseProduct, MstPvpData, MstPvpRankData,
               MstPvpWinningBonusData, MstPvpTurnBonusData, MstPvpOppBonusData, MstPvpDefenseData, MstPvpSeasonData,
               MstPvPCampaignCoinData, MstQuestChapterData, MstQuestCompData, MstQuestDrawItemData, MstQuestEnemiesData,
               MstQuestEnemyData, MstQuestEvalData, MstQuestEvalSetData, MstQuestMapData, MstQuestQuestgroupData,
               MstQuestQuestoneData>;
using MstRecordsRun3 =
    MstRowList<MstQuestWaveData, MstShopData, MstShopItemData, MstBannerData, MstItemEndtimeData,
               MstCharaKizunaLevelData, MstKizunaRewardData, MstHelpData, MstItemInitpresentData,
               MstItemInitfunitureData, MstMovieData, MstTipsData, MstQuestRewardgroupData, MstQuestCampaignKizunaData,
               MstQuestCampaignKizunamap, MstQuestCampaignItemData, MstQuestCampaignItemmap, MstEventGrowthData,
               MstPicnicData, MstPicnicFoodData, MstPicnicGettimeData, MstQuestModeOpenData, MstPurchaseMonthlypackData,
               MstMonthlypackMessageData, MstItemBonusData, MstQuestEnemyfriendsData, MstEventBonusCharaData,
               MstQuestQuestdropItemData, MstQuestPhotoDropItemData, MstTrainingSeasonData, MstTrainingDayofweekData,
               MstTrainingRewardData>;
using MstRecordsRun4 =
    MstRowList<MstPelkaboardAreaData, MstPelkaboardPanelData, MstGameAppearanceData, MstQuestCampaignStaminaData,
               MstQuestTextinfoData, MstPicnicPlayTypeData, MstPicnicPlayItemData, MstCharaMotionItemData,
               MstCharaLimitlevelData, MstPlatformStatusData, MstPhotoCharacteristicData, MstMasterSkillData,
               MstMasterSkillLevelData, MstMasterSkillLevelItem, MstCharaKizunaRewardData, MstCharaGroupData,
               MstMasterRoomConfigData, MstMasterRoomFurnitureData, MstMasterRoomKizunaBonus, MstMasterRoomActionData,
               MstPvpspecialData, MstAccessoryData, MstAccessoryRarityData, MstMasterRoomMachineData,
               MstMasterRoomFuelData, MstMasterRoomStaminaBonus, MstPhotoGrowbonusData, MstAdvertiseBannerData,
               MstStaminaRecoveryCampaignTimeData, MstMonthlypackContinueData, MstNpcData>;

// Joins runs into one tuple.
template <class... Lists>
struct MstRowTuple;
template <class... Rows>
struct MstRowTuple<MstRowList<Rows...>> {
  using Type = std::tuple<Rows...>;
};
template <class... First, class... Second, class... Rest>
struct MstRowTuple<MstRowList<First...>, MstRowList<Second...>, Rest...>
    : MstRowTuple<MstRowList<First..., Second...>, Rest...> {};

// Every record, for code that handles all the tables.
using MstRecords = MstRowTuple<MstRecordsRun1, MstRecordsRun2, MstRecordsRun3, MstRecordsRun4>::Type;

}  // namespace ORVFW::Mst
