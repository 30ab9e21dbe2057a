// The player's photos and album, and the commands that change them.
#include "data/photo/data_manager_photo.h"

#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/item/manage_status.h"
#include "data/user/data_manager_user_info.h"
#include "net/typed_command.h"

// Merges the listed records into the holdings; photos that the list does not name stay as they
// are. An unknown data id is added, a gone one is removed, and any other is updated in place, so
// shared pointers to it see the new values.
void DataManagerPhoto::UpdateUserDataByServer(const std::vector<Protocol::Photo>& havePhotoList) {
  for (const auto& record : havePhotoList) {
    const auto held = GetUserPhotoData(record.photo_id);
    if (!held) {
      PhotoDynamicData dynamicData{.OwnerType = PhotoDynamicData::PhotoOwnerType::User};
      dynamicData.UpdateByServer(record);
      AddUserPhoto(MakeShared<PhotoPackData>(dynamicData));
      // The flag is only ever raised here, so one new photo id in the list is enough and later
      // records cannot lower it again. CbPhotoAlbumCmd lowers it.
      PhotoAlbumUpdated = PhotoAlbumUpdated || !FindAlbumData(record.item_id);
    } else if (ManageStatus::IsGone(record.manage_status)) {
      userPhotoMap_.erase(record.photo_id);
      int& copies = userHaveNumByPhotoItemId_[record.item_id];
      // The count stops at 0, also when the index above has just created the entry.
      copies = std::max(copies - 1, 0);
    } else {
      held->dynamicData.UpdateByServer(record);
      // This has to follow the update, because the comparison with the album needs the new rank
      // and level.
      if (record.manage_status == ManageStatus::kHeld) PhotoAlbumUpdated = PhotoAlbumUpdated || IsBeyondAlbum(*held);
    }
  }
}

void DataManagerPhoto::UpdateUserDataByTutorial(const std::vector<int>& setPhotoList) {
  // Both containers are emptied together, since AddUserPhoto fills both and the copy counts must
  // match the photos held.
  userPhotoMap_.clear();
  userHaveNumByPhotoItemId_.clear();
  std::int64_t dataId = 0;
  // The data ids run -1, -2 and so on, so two dummies of the same photo id get separate entries:
  // the list {5, 5} gives two photos and a count of 2 for id 5.
  for (const int photoId : setPhotoList) AddUserPhoto(PhotoPackData::MakeDummy(--dataId, photoId));
}

// Raises the copy count on every call, even if the data id is already in the map, so it is meant
// for photos not yet held.
void DataManagerPhoto::AddUserPhoto(const Shared<PhotoPackData>& photo) {
  userPhotoMap_[photo->dataId()] = photo;
  ++userHaveNumByPhotoItemId_[photo->dynamicData.photoId];
}

const DataManagerPhoto::AlbumData* DataManagerPhoto::FindAlbumData(int photoId) const {
  return FindWhere(AlbumDataList, [photoId](const AlbumData& entry) { return entry.PhotoId == photoId; });
}

// The album records a photo's first copy, its top rank and its top level.
bool DataManagerPhoto::IsBeyondAlbum(const PhotoPackData& photo) const {
  constexpr int kTopRank = PhotoStaticBase::MAX_LEVEL_RANK;
  const AlbumData* entry = FindAlbumData(photo.dynamicData.photoId);
  if (!entry) return true;
  // Ranks below the top one are not compared: a photo that goes from rank 1 to 2 leaves the album
  // as it is.
  if (entry->LimitOverNum != kTopRank && photo.dynamicData.levelRank == kTopRank) return true;
  // The level is measured against the limit at the top rank, not at the photo's own, so a photo
  // that is full for a lower rank does not count yet.
  return !entry->IsLevelMax && photo.staticData && photo.dynamicData.level >= photo.calcLimitLevel(kTopRank);
}

void DataManagerPhoto::RequestActionPhotoGrow(const Shared<PhotoPackData>& basePhotoData,
                                              const PhotoList& feedPhotoData) {
  DataManager::ServerRequest(
      PhotoGrowCmd::Create(basePhotoData->dataId(), Select(feedPhotoData, &PhotoPackData::dataId)),
      {this, &DataManagerPhoto::CbPhotoGrowCmd});
  // The callback writes into this object, so each growth starts with a new one, and a result
  // handed out earlier is not overwritten.
  photoLevelupResult_ = MakeShared<PhotoLevelupResult>();
  photoLevelupResult_->SetBasePhoto(*basePhotoData);
}

void DataManagerPhoto::CbPhotoGrowCmd(const PhotoGrowCmd& cmd) {
  using Reward = PhotoLevelupResult::GrowRewardInfo;
  const auto answer = cmd.GetResponse();
  // The assets go in first, because the grown photo is then looked up among the player's photos.
  DataManager::UpdateUserAssetByAssets(answer->assets);
  PhotoLevelupResult& result = *photoLevelupResult_;
  result.SetGrownPhoto(*GetUserPhotoData(answer->result.photo_id));
  result.successStatus = static_cast<PhotoLevelupResult::Status>(answer->result.lot_result);
  result.UnusedPhotos = answer->result.notuse == 1;
  result.GrowRewardInfoList = Select(answer->rewardinfoList, [](const Protocol::RewardInfo& reward) {
    return Reward{reward.rewarditem_id, static_cast<Reward::GET_TYPE>(reward.reason_type)};
  });
}

void DataManagerPhoto::RequestActionPhotoSale(const PhotoList& targetPhotoList) {
  DataManager::RequestAssets(PhotoSellCmd::Create(Select(targetPhotoList, &PhotoPackData::dataId)), this);
}

void DataManagerPhoto::RequestActionPhotoUpdateStatus(std::int64_t photoDataId, bool isLock, bool isRevert) {
  // Parentheses matter here: they build a list of one or no ids, while braces would make a list of
  // two numbers. Locking without revert sends {id}, {}, {}, {id}. Both states go out every time,
  // so the caller must pass the current value of the one that it does not want to change.
  const auto listedIf = [photoDataId](bool listed) { return std::vector<std::int64_t>(listed ? 1 : 0, photoDataId); };
  DataManager::RequestAssets(
      PhotoStatusCmd::Create(listedIf(isLock), listedIf(!isLock), listedIf(isRevert), listedIf(!isRevert)), this);
}

void DataManagerPhoto::RequestActionPhotoRelease(std::int64_t photoUniqId) {
  DataManager::ServerRequest(PhotoReleaseCmd::Create({photoUniqId}), {this, &DataManagerPhoto::CbPhotoReleaseCmd});
}

void DataManagerPhoto::CbPhotoReleaseCmd(const PhotoReleaseCmd& cmd) {
  const auto answer = cmd.GetResponse();
  DataManager::DmDeck().UpdateUserDataByServer(answer->decks);
  // An empty helper list leaves the loan packs untouched, whereas the decks are passed on in any
  // case.
  if (!answer->helperList.empty()) DataManager::DmUserInfo().UpdateLoanPackListByServerData(answer->helperList);
}

void DataManagerPhoto::RequestActionPhotoAlbum() {
  if (!PhotoAlbumUpdated) return;
  // Until the answer comes, every photo counts as missing from the album. The flag is lowered in
  // the callback and not here, so a request that gets no answer leaves the album due for another
  // fetch.
  AlbumDataList.clear();
  DataManager::ServerRequest(PhotoPictureBookCmd::Create(), {this, &DataManagerPhoto::CbPhotoAlbumCmd});
}

void DataManagerPhoto::CbPhotoAlbumCmd(const PhotoPictureBookCmd& cmd) {
  PhotoAlbumUpdated = false;
  AlbumDataList = Select(cmd.GetResponse()->photoList, [](const Protocol::PictureBookPhoto& photo) {
    return AlbumData{photo.photo_id, photo.limit_over_num, photo.level_max != 0};
  });
}
