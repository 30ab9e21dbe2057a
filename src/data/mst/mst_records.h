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

// In the order of MstType.
using MstRecords = std::tuple<
    MstAppConfig, MstBonusPresetData, MstBonusData, MstCharaArtsData, MstCharaClothesData, MstCharaData,
    MstCharaLevelData, MstCharaLevelItemData, MstCharaPpData, MstCharaPromoteData, MstCharaPromotePresetData,
    MstCharaRankData, MstCharaVoiceComboData, MstCharaPxRateData, MstCharaLotCampaignData, MstCharaMissionData,
    MstCharaFilterData, MstEventCoopConditionData, MstEventCoopHardQuestData, MstEventData, MstEventLargeEventData,
    MstEventMissionData, MstEventBannerData, MstEventImageData, MstEventPeriodData, MstGachaData, MstGachaDiscData,
    MstGachaItemData, MstGachaTypeData, MstGachaKindData, MstHomeFurnitureData, MstHomePlacementData,
    MstHomeFurnitureCountData, MstHomeBgmPlaybackData, MstItemCommon, MstItemPreset, MstItemLottery,
    MstItemLotteryLineup, MstItemRecovery, MstLevelData, MstMissionData, MstPhotoData, MstPhotoLevelData,
    MstPhotoRarityData, MstPhotoLotCampaignData, MstPurchaseProduct, MstPvpData, MstPvpRankData, MstPvpWinningBonusData,
    MstPvpTurnBonusData, MstPvpOppBonusData, MstPvpDefenseData, MstPvpSeasonData, MstPvPCampaignCoinData,
    MstQuestChapterData, MstQuestCompData, MstQuestDrawItemData, MstQuestEnemiesData, MstQuestEnemyData,
    MstQuestEvalData, MstQuestEvalSetData, MstQuestMapData, MstQuestQuestgroupData, MstQuestQuestoneData,
    MstQuestWaveData, MstShopData, MstShopItemData, MstBannerData, MstItemEndtimeData, MstCharaKizunaLevelData,
    MstKizunaRewardData, MstHelpData, MstItemInitpresentData, MstItemInitfunitureData, MstMovieData, MstTipsData,
    MstQuestRewardgroupData, MstQuestCampaignKizunaData, MstQuestCampaignKizunamap, MstQuestCampaignItemData,
    MstQuestCampaignItemmap, MstEventGrowthData, MstPicnicData, MstPicnicFoodData, MstPicnicGettimeData,
    MstQuestModeOpenData, MstPurchaseMonthlypackData, MstMonthlypackMessageData, MstItemBonusData,
    MstQuestEnemyfriendsData, MstEventBonusCharaData, MstQuestQuestdropItemData, MstQuestPhotoDropItemData,
    MstTrainingSeasonData, MstTrainingDayofweekData, MstTrainingRewardData, MstPelkaboardAreaData,
    MstPelkaboardPanelData, MstGameAppearanceData, MstQuestCampaignStaminaData, MstQuestTextinfoData,
    MstPicnicPlayTypeData, MstPicnicPlayItemData, MstCharaMotionItemData, MstCharaLimitlevelData, MstPlatformStatusData,
    MstPhotoCharacteristicData, MstMasterSkillData, MstMasterSkillLevelData, MstMasterSkillLevelItem,
    MstCharaKizunaRewardData, MstCharaGroupData, MstMasterRoomConfigData, MstMasterRoomFurnitureData,
    MstMasterRoomKizunaBonus, MstMasterRoomActionData, MstPvpspecialData, MstAccessoryData, MstAccessoryRarityData,
    MstMasterRoomMachineData, MstMasterRoomFuelData, MstMasterRoomStaminaBonus, MstPhotoGrowbonusData,
    MstAdvertiseBannerData, MstStaminaRecoveryCampaignTimeData, MstMonthlypackContinueData, MstNpcData>;

}  // namespace ORVFW::Mst
