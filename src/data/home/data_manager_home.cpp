/*
 * Keeps the player's home state in step with the server: a request method sends a command together
 * with a callback, and the callback stores what came back. A home check drops the old result
 * first, then its callback stores the new one, applies the assets and filters the banners again.
 * The full update replaces furniture, placements and waiting rewards, while the item overload and
 * the furniture callback only merge what has changed. The banner list on show is a filtered copy,
 * so it is only as fresh as the last filtering.
 */
#include "data/home/data_manager_home.h"

#include "core/push/local_push_util.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/owned_stacks.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "net/protocol/player.h"
#include "net/typed_command.h"

void DataManagerHome::RequestCheckHome() {
  homeCheckResult_ = nullptr;
  DataManagerChara& charas = DataManager::DmChara();
  // Cleared on sending and not in the callback, so a change that is marked while the request is
  // under way keeps its mark for the next check.
  charas.IsNeedUpdateByUserAllCharaPelkaStatusList = false;
  DataManager::ServerRequest(HomeCheckCmd::Create(charas.UserAllCharaPelkaStatus()),
                             {this, &DataManagerHome::CbHomeCheckCmd});
}

void DataManagerHome::CbHomeCheckCmd(const HomeCheckCmd& cmd) {
  // Stored first, since the assets carry its present count.
  homeCheckResult_ = Share(HomeCheckResult::FromAnswer(*cmd.GetResponse()));
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
  // Banners may have begun or ended since the last filtering, which nothing here repeats on a
  // timer.
  UpdateHomeBanner();
  LocalPushUtil::ResolveNotification(LocalPushUtil::NotificationID::COMEBACK1);
  LocalPushUtil::ResolveNotification(LocalPushUtil::NotificationID::COMEBACK2);
}

// The pointer to member lets one test serve each flag. Only the exact value 1 counts as sealed.
bool DataManagerHome::IsSealed(int Protocol::Sealed::* flag) const {
  return homeCheckResult_ && homeCheckResult_->sealedData.*flag == 1;
}

void DataManagerHome::UpdateHomeBanner() {
  using Action = HomeBannerData::ActionType;
  // Read once, so that one moment decides for the whole list.
  const DateTime now = TimeManager::Now();
  currentHomeBannerDataList_ = Where(allHomeBannerDataList_, [now](const auto& banner) {
    if (banner->actionType == Action::ATOM_INVITE) return false;
    if (banner->actionType == Action::WEXA_OFFER && !DataManager::DmServerMst().IsEnableWexaWeb()) return false;
    // Both ends belong to the period: a banner that ends at 12:00:00 is still listed at exactly
    // that time.
    return banner->startTime <= now && now <= banner->endTime;
  });
}

Shared<HomeBannerData> DataManagerHome::GetHomeBannerData(int bannerId) const {
  return FirstWhere(allHomeBannerDataList_, [bannerId](const auto& banner) { return banner->bannerId == bannerId; });
}

std::optional<HomeFurnitureCountData> DataManagerHome::GetHomeFurnitureCountData(int count, bool isNext) const {
  const auto& steps = homeFurnitureCountDataList_;
  // Finds the first step above the count, which needs the list sorted by furnitureCount. With
  // steps 0, 10 and 20, a count of 10 finds 20: isNext returns that step, otherwise the one before
  // it, 10, is in force. A count of 25 finds the end, so there is no next step and 20 stays in
  // force.
  const auto next = std::ranges::upper_bound(steps, count, {}, &HomeFurnitureCountData::furnitureCount);
  if (next == (isNext ? steps.end() : steps.begin())) return std::nullopt;
  return isNext ? *next : *std::prev(next);
}

std::vector<DataManagerHome::GrowRewardInfo> DataManagerHome::GetPhotoGrowRewardInfoList(bool isClear) {
  // Clearing moves the list out and leaves an empty one, so the rewards are handed over once;
  // otherwise the caller gets a copy and they go on waiting.
  return isClear ? std::exchange(photoGrowRewardInfoList_, {}) : photoGrowRewardInfoList_;
}

void DataManagerHome::UpdateUserDataByServer(const std::vector<Protocol::Item>& items,
                                             const std::vector<Protocol::Furniture>& placed,
                                             const std::optional<std::vector<Protocol::RewardInfo>>& rewards) {
  // Emptied before the merge, so that pieces from an earlier load do not linger.
  userHomeFurnitureList_.clear();
  UpdateUserDataByServer(items);
  userHomeeFurnitureMappingList_ =
      Select(placed, [](const auto& place) { return HomeFurnitureMapping{place.placement_id, place.furniture_id}; });
  // Without a reward list the waiting rewards stay as they are; a list that is present but empty
  // clears them.
  if (!rewards) return;
  photoGrowRewardInfoList_ = Select(*rewards, [](const Protocol::RewardInfo& reward) {
    return GrowRewardInfo{reward.rewarditem_id, static_cast<GrowRewardInfo::GET_TYPE>(reward.reason_type)};
  });
}

void DataManagerHome::UpdateUserDataByServer(const std::vector<Protocol::Item>& items) {
  MergeOwnedStacks(userHomeFurnitureList_, items, ItemDef::Kind::FURNITURE, homeFurnitureStaticMap_);
}

void DataManagerHome::RequestActionPutFurniture(const std::vector<HomeFurnitureMapping>& changed) {
  const auto records =
      Select(changed, [](const auto& place) { return Protocol::Furniture{place.placementId, place.furnitureId}; });
  DataManager::ServerRequest(FurnitureChangeCmd::Create(records), {this, &DataManagerHome::CbFurnitureChangeCmd});
}

void DataManagerHome::CbFurnitureChangeCmd(const FurnitureChangeCmd& cmd) {
  // The places come from the request, so the local mapping changes only once the answer is here.
  for (const Protocol::Furniture& sent : cmd.GetRequest().furnitures) {
    // A known place is overwritten and a new one appended. A place sent with NONE_FURNITURE_ID
    // keeps its entry, with furniture 0. The pointer is looked up for each record, since appending
    // can move the elements.
    auto* place = FindWhere(userHomeeFurnitureMappingList_,
                            [&](const auto& saved) { return saved.placementId == sent.placement_id; });
    (place ? *place : userHomeeFurnitureMappingList_.emplace_back()) = {sent.placement_id, sent.furniture_id};
  }
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}

// Until the answer arrives, the member keeps its former value, which is empty before the first
// fetch. The two requests below work the same way.
void DataManagerHome::RequestGetFriendInviteUrl() {
  DataManager::ServerRequest(FriendInviteCmd::Create(""),
                             {this, [this](const auto& cmd) { FriendInviteUrl = cmd.GetResponse()->invite_url; }});
}

void DataManagerHome::RequestGetCollaboUrl() {
  DataManager::ServerRequest(CollaboURLCmd::Create(),
                             {this, [this](const auto& cmd) { CollaboUrl = cmd.GetResponse()->collabo_url; }});
}

void DataManagerHome::RequestGetAtomInviteUrl() {
  DataManager::ServerRequest(AtomInviteCmd::Create(),
                             {this, [this](const auto& cmd) { AtomInviteUrl = cmd.GetResponse()->invite_url; }});
}
