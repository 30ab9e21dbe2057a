/*
 * Fills the master lists that screens read directly, and turns some tables into ready records:
 * pocket steps grouped by id, the level table, growth items, mode releases and banners.
 * InitializeMstData takes its tables from the manager it is given and may run again, because it
 * assigns its lists anew and clears the pocket map first. The banners load on their own path,
 * through MstManager::Instance(). The level table is built against TimeManager::Now(), so the
 * clock matters before InitializeMstData runs, not only after it.
 */
#include "data/server_mst/data_manager_server_mst.h"

#include <array>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mst/mst_manager.h"
#include "data/mst/mst_quest.h"
#include "data/server_mst/level_table.h"
#include "engine/base/collections.h"
#include "net/launcher/dmm_help_manager.h"
#include "net/login/login_manager.h"
#include "net/protocol/system.h"
#include "net/typed_command.h"

namespace {

using ModeCategory = DataManagerServerMst::ModeReleaseData::ModeCategory;

constexpr int kPhotoPockets = 4;
constexpr int kAppConfigId = 1;

// The order differs from that of ModeCategory, so a cast would give the wrong category. Mode 2 is
// index 1, Picnic, while the enum has FriendsStory in that place. Modes outside 1 to 16 fall back
// to GrowthQuest.
ModeCategory CategoryOfMode(int releaseMode) {
  using enum ModeCategory;
  // From release mode 1 on.
  constexpr std::array kCategories = {
      GrowthQuest,   Picnic,       FriendsStory, Picnic2,     Picnic3, PvpMode,   Picnic4,
      BrisaDiary,    TrainingMode, TaviInactive, TaviReturns, Mabrin,  TreeHouse, CharaCommunication,
      EtceteraQuest, MainStory2};
  return HasIndex(kCategories, releaseMode - 1) ? kCategories.at(releaseMode - 1) : GrowthQuest;
}

void CbServerConfigCmd(const ServerConfigCmd& cmd) { TimeManager::SetServerStartTime(cmd.GetResponse()->server_time); }

}  // namespace

void DataManagerServerMst::StaticPpData::AddPpData(const MstCharaPpData& row) {
  // Rows may come in any order: each goes in behind the steps that are not greater. ppStep counts
  // from 0 and its remainder by four picks the pocket, so ppStep 5 raises pocket 1 and is shown as
  // step 6.
  PpDataList.insert(
      std::ranges::upper_bound(PpDataList, row.ppStep, {}, &PpDataOne::Index),
      {row.ppStep, row.ppStep % kPhotoPockets, row.useCostFragmentNum, row.hpRate, row.attackRate, row.defenseRate});
  // One more than the highest index seen, not the number of rows: indexes 0, 1 and 7 give 8.
  PpStepMax = std::max(PpStepMax, row.ppStep + 1);
}

DataManagerServerMst::DataManagerServerMst(DataManager& parent)
    : DomainManager(parent),
      MstAppConfig{.photoStockLimit = 100,
                   .accessoryStocKLimit = 1000,
                   .followLimit = 100,
                   .followerLimit = 100,
                   .presentLimit = 1000,
                   .historyLimit = 1000,
                   .staminaRecoveryTime = 300,
                   .staminaLimit = 999,
                   .pvpRecoveryTime = 3600,
                   .pvpLimit = 5,
                   .staminaStone = 5,
                   .pvpStone = 5,
                   .continueStone = 3} {}

void DataManagerServerMst::InitializeMstData(const MstManager& mst) {
  mstCharaArtsDataList = mst.GetMst<MstCharaArtsData>();
  mstCharaPromoteDataList = mst.GetMst<MstCharaPromoteData>();
  mstCharaPromotePresetDataList = mst.GetMst<MstCharaPromotePresetData>();
  mstCharaRankDataList = mst.GetMst<MstCharaRankData>();
  mstHelpDataList = mst.GetMst<MstHelpData>();
  mstTipsDataList = mst.GetMst<MstTipsData>();
  mstMovieDataList = mst.GetMst<MstMovieData>();
  mstPlatformStatusDataList = mst.GetMst<MstPlatformStatusData>();

  // AddPpData only inserts, so without this a second run would list each step twice.
  StaticCharaPpDataMap.clear();
  for (const auto& row : mst.GetMst<MstCharaPpData>()) {
    // The first row of an id finds an empty handle here and creates the record.
    Shared<StaticPpData>& pocket = StaticCharaPpDataMap[row->ppId];
    if (!pocket) pocket = Share(StaticPpData{.PpId = row->ppId});
    pocket->AddPpData(*row);
  }

  const auto config =
      FirstWhere(mst.GetMst<ORVFW::Mst::MstAppConfig>(), [](const auto& row) { return row->id == kAppConfigId; });
  // Without the row, the limits set in the constructor stay in force.
  if (config) MstAppConfig = *config;

  // Fixed at this moment: a level released later appears only after the tables are built again.
  gameLevelInfoList = BuildLevelTable(mst, TimeManager::Now());
  charaLevelItemDataList = Select(mst.GetMst<MstCharaLevelItemData>(), [](const auto& row) {
    return CharaLevelItem{row->itemId, static_cast<CharaDef::AttributeType>(row->attribute), row->exp,
                          row->attributeExp, row->strengCoinNum};
  });
  ModeReleaseDataList = Select(mst.GetMst<MstQuestModeOpenData>(), [](const auto& row) {
    return ModeReleaseData{CategoryOfMode(row->releaseMode), row->questoneId, row->title, row->text};
  });
}

// Takes over each row whatever its platform or period; nothing is filtered here.
void DataManagerServerMst::InitializeAdvertiseBannerData() {
  advertiseBannerDataList = Select(MstManager::Instance()->GetMst<MstAdvertiseBannerData>(), [](const auto& row) {
    return AdvertiseBannerData{row->id,
                               row->platform,
                               "Texture2D/AdvertiseBanner/" + row->bannerName,
                               row->linkAddress,
                               PrjUtil::ConvertTimeToDateTime(row->startTime),
                               PrjUtil::ConvertTimeToDateTime(row->endTime)};
  });
}

void DataManagerServerMst::RequestDownloadServerTime() {
  DataManager::ServerRequest(ServerConfigCmd::Create(DMMHelpManager::VewerID()), &CbServerConfigCmd);
}

// Both the config switch and the login's value are read on each call, so nothing needs refreshing
// when either changes.
bool DataManagerServerMst::IsEnableWexaWeb() const {
  return MstAppConfig.enableWexaweb >= 1 && !ORVFW::Login::LoginManager::WexaCrypt().empty();
}
