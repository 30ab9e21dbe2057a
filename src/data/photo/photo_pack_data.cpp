/*
 * Builds photo packs from server records or bare ids, joining the growth values to the master data
 * that the photo manager returns for the photo id. The server's accumulated experience is reduced
 * to the part within a level before it is stored. The photo manager must therefore know a photo
 * before its pack is built, and the level table must be filled before a server record is applied.
 */
#include "data/photo/photo_pack_data.h"

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/server_mst/data_manager_server_mst.h"

namespace {

constexpr int kDefaultLevelTableId = 1;
constexpr std::int64_t kDummyExp = 50;
constexpr std::int64_t kDisplayDataId = -1;

}  // namespace

// With steps of 100 and 200 at indexes 1 and 2, an experience of 250 loses 100, stops at 150 < 200
// and returns 150. Index 0 is not read.
std::int64_t PhotoDynamicData::ConvertExp(int photoId, std::int64_t exp) {
  const auto photo = DataManager::DmPhoto().GetPhotoStaticData(photoId);
  const int tableId = photo ? photo->baseData.levelTableId : kDefaultLevelTableId;
  const auto& levels = DataManager::DmServerMst().gameLevelInfoList;
  for (int level = 1; level < Count(levels); ++level) {
    const std::int64_t step = ValueOr(levels[level].photoLevelExp, tableId);
    // A step of 0 ends the table. Experience equal to a step passes it and leaves 0 for the next
    // level.
    if (step == 0 || exp < step) break;
    exp -= step;
  }
  return exp;
}

void PhotoDynamicData::UpdateByServer(const Protocol::Photo& photo) {
  dataId = photo.photo_id;
  photoId = photo.item_id;
  // The level is taken as sent and not derived from the experience. Only exp is converted.
  level = photo.level;
  exp = ConvertExp(photo.item_id, photo.exp);
  levelRank = photo.limit_over_num;
  lockFlag = photo.lock_flg != 0;
  imgRevertFlag = photo.img_flg != 0;
  insertTime = PrjUtil::ConvertTimeToDateTime(photo.insert_time);
}

PhotoPackData::PhotoPackData(const PhotoDynamicData& dynamicData)
    : dynamicData(dynamicData), staticData(DataManager::DmPhoto().GetPhotoStaticData(dynamicData.photoId)) {}

Shared<PhotoPackData> PhotoPackData::MakeDummy(std::int64_t dataId, int itemId) {
  return MakeShared<PhotoPackData>(PhotoDynamicData{.OwnerType = PhotoDynamicData::PhotoOwnerType::User,
                                                    .dataId = dataId,
                                                    .level = 1,
                                                    .exp = kDummyExp,
                                                    .photoId = itemId});
}

// The data id of -1 keeps IsInvalid false, and the owner stays Undefined, so IsMine is false too.
Shared<PhotoPackData> PhotoPackData::MakeMaximum(int itemId, bool isMaxLevelRank, bool isMaxLevel) {
  const int levelRank = isMaxLevelRank ? PhotoStaticBase::MAX_LEVEL_RANK : 0;
  const auto photo = MakeShared<PhotoPackData>(
      PhotoDynamicData{.dataId = kDisplayDataId, .level = 1, .levelRank = levelRank, .photoId = itemId});
  // The cap depends on the master side and the level rank, so it can be asked only once the pack
  // exists.
  if (isMaxLevel) photo->dynamicData.level = photo->limitLevel();
  return photo;
}
