// How DataManagerHome builds its static tables.
#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_manager.h"
#include "net/login/login_manager.h"

namespace {

// A banner row with this platform value is kept whatever platform the game runs on.
constexpr int kEveryPlatform = 0;

DataManagerHome::HomeBgmPlaybackData MakeMusic(const MstRow<MstHomeBgmPlaybackData>& row) {
  return {.id = row->id,
          .name = row->name,
          .imgPath = row->imgPath,
          .fileName = row->fileName,
          .sortNum = row->sortNum,
          .anyTime = row->anyTime,
          .questId = row->questId,
          .level = row->level,
          .friendsCount = row->friendsCount,
          .startDatetime = PrjUtil::ConvertTimeToDateTime(row->startDatetime),
          .endDatetime = PrjUtil::ConvertTimeToDateTime(row->endDatetime)};
}

}  // namespace

// The item manager must have set up its tables before this runs, because the furniture is
// registered there and that setup empties the static map.
void DataManagerHome::InitializeMstData(const MstManager& mstManager) {
  mstLoginBonusList_ = mstManager.GetMst<MstBonusData>();
  mstLoginBonusPresetList_ = mstManager.GetMst<MstBonusPresetData>();
  homeBgmPlaybackDataList_ = Select(mstManager.GetMst<MstHomeBgmPlaybackData>(), MakeMusic);
  InitializeFurniture(mstManager);

  // Rows are appended below, so a second load without this would list each banner twice.
  allHomeBannerDataList_.clear();
  for (const auto& row : mstManager.GetMst<MstBannerData>()) {
    if (row->platform != kEveryPlatform && row->platform != ORVFW::Login::LoginManager::Platform()) continue;
    allHomeBannerDataList_.push_back(MakeShared<HomeBannerData>(*row));
  }
  // Sorted before the filtering, which takes the banners from this list.
  SortBy(allHomeBannerDataList_, &HomeBannerData::priority);
  UpdateHomeBanner();
}

void DataManagerHome::InitializeFurniture(const MstManager& mstManager) {
  homeFurnitureStaticMap_.clear();
  for (const auto& row : mstManager.GetMst<MstHomeFurnitureData>()) {
    const auto piece = MakeShared<HomeFurnitureStatic>(*row);
    homeFurnitureStaticMap_.try_emplace(row->id, piece);
    // The item manager gets the same handle, so both maps lead to one record. If an id occurs
    // twice, the first piece stays in both.
    DataManager::DmItem().AddMstDataByItem({piece});
  }

  // The list starts with a step of 0 pieces and no bonus, so a count below the first master step
  // still finds a step in force: with a first master step of 10, a count of 4 gives an increase of
  // 0.
  homeFurnitureCountDataList_ = {HomeFurnitureCountData{}};
  for (const auto& row : mstManager.GetMst<MstHomeFurnitureCountData>()) {
    homeFurnitureCountDataList_.push_back({row->furnitureCount, row->kizunaPointIncrease});
  }
  // GetHomeFurnitureCountData does a binary search, which fails on an unsorted list.
  SortBy(homeFurnitureCountDataList_, &HomeFurnitureCountData::furnitureCount);

  homePlacementStaticMap_.clear();
  for (const auto& row : mstManager.GetMst<MstHomePlacementData>()) {
    const auto category = static_cast<HomeFurnitureStatic::Category>(row->enableFurnitureCategory);
    // Keyed by the position id, which is what HomeFurnitureMapping holds as its placementId.
    homePlacementStaticMap_.try_emplace(row->positionId, Share(HomePlacementStatic{row->positionId, category, row->name,
                                                                                   row->locatorName, row->sortNum}));
  }
}
