// DataManagerHome: the home check with its closure schedule, the home room's furniture, the banners and outside links.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/domain_manager.h"
#include "data/home/home_banner_data.h"
#include "data/home/home_check_result.h"
#include "data/home/home_furniture.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_mission.h"
#include "data/photo/photo_levelup_result.h"
#include "engine/base/collections.h"

class DataManagerHome : public DomainManager {
 public:
  using GrowRewardInfo = PhotoLevelupResult::GrowRewardInfo;

  struct HomeBgmPlaybackData {
    int id = 0;
    std::string name;
    std::string imgPath;
    std::string fileName;
    int sortNum = 0;
    int anyTime = 0;
    int questId = 0;
    int level = 0;
    int friendsCount = 0;
    DateTime startDatetime;
    DateTime endDatetime;
  };

  using DomainManager::DomainManager;

  void InitializeMstData(const MstManager& mstManager);

  // Empty before the first answer, and while a check is under way.
  Shared<HomeCheckResult> GetHomeCheckResult() const { return homeCheckResult_; }
  void SetHomeCheckResultByDebug(Shared<HomeCheckResult> result) { homeCheckResult_ = std::move(result); }
  // Whether the server has closed a feature: IsSealed(&Protocol::Sealed::stone_buy). Without a result nothing is.
  bool IsSealed(int Protocol::Sealed::* flag) const;

  void UpdateHomeBanner();
  const std::vector<Shared<HomeBannerData>>& GetHomeBannerList() const { return currentHomeBannerDataList_; }
  // Finds banners that are not shown now, too.
  Shared<HomeBannerData> GetHomeBannerData(int bannerId) const;

  Shared<HomeFurnitureStatic> GetHomeFurnitureStaticData(int id) const { return ValueOr(homeFurnitureStaticMap_, id); }
  Shared<HomePlacementStatic> GetHomePlacementStaticData(int id) const { return ValueOr(homePlacementStaticMap_, id); }
  const auto& GetHomeFurnitureStaticMap() const { return homeFurnitureStaticMap_; }
  const auto& GetHomePlacementStaticMap() const { return homePlacementStaticMap_; }
  const std::vector<Shared<HomeFurniturePackData>>& GetUserHomeFurnitureList() const { return userHomeFurnitureList_; }
  const std::vector<HomeFurnitureMapping>& GetUserHomeeFurnitureMappingList() const {
    return userHomeeFurnitureMappingList_;
  }
  // The step in force for that many pieces, or the one after it.
  std::optional<HomeFurnitureCountData> GetHomeFurnitureCountData(int count, bool isNext) const;

  const MstRows<MstBonusData>& GetMstLoginBonusList() const { return mstLoginBonusList_; }
  const MstRows<MstBonusPresetData>& GetMstLoginBonusPresetList() const { return mstLoginBonusPresetList_; }
  const std::vector<HomeBgmPlaybackData>& GetMstBgmPlaybackDataList() const { return homeBgmPlaybackDataList_; }
  // The login's rewards for grown photos, which wait here until the home screen has shown them.
  std::vector<GrowRewardInfo> GetPhotoGrowRewardInfoList(bool isClear);

  // From the login, and from an answer's changed items.
  void UpdateUserDataByServer(const std::vector<Protocol::Item>& items, const std::vector<Protocol::Furniture>& placed,
                              const std::optional<std::vector<Protocol::RewardInfo>>& rewards);
  void UpdateUserDataByServer(const std::vector<Protocol::Item>& items);

  void RequestCheckHome();
  // Takes only the places that have changed.
  void RequestActionPutFurniture(const std::vector<HomeFurnitureMapping>& changed);
  void RequestGetFriendInviteUrl();
  void RequestGetCollaboUrl();
  void RequestGetAtomInviteUrl();

  // Empty until fetched.
  std::string AtomInviteUrl;
  std::string FriendInviteUrl;
  std::string CollaboUrl;

 private:
  void InitializeFurniture(const MstManager& mstManager);
  void CbHomeCheckCmd(const HomeCheckCmd& cmd);
  void CbFurnitureChangeCmd(const FurnitureChangeCmd& cmd);

  OrderedMap<int, Shared<HomeFurnitureStatic>> homeFurnitureStaticMap_;
  OrderedMap<int, Shared<HomePlacementStatic>> homePlacementStaticMap_;
  MstRows<MstBonusData> mstLoginBonusList_;
  MstRows<MstBonusPresetData> mstLoginBonusPresetList_;
  std::vector<HomeBgmPlaybackData> homeBgmPlaybackDataList_;
  std::vector<Shared<HomeBannerData>> allHomeBannerDataList_;
  std::vector<Shared<HomeBannerData>> currentHomeBannerDataList_;
  std::vector<HomeFurnitureCountData> homeFurnitureCountDataList_;
  Shared<HomeCheckResult> homeCheckResult_;
  std::vector<GrowRewardInfo> photoGrowRewardInfoList_;
  std::vector<Shared<HomeFurniturePackData>> userHomeFurnitureList_;
  std::vector<HomeFurnitureMapping> userHomeeFurnitureMappingList_;
};
