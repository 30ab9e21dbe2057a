// Commands for growing, locking, releasing and selling photos, and the album.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/deck.h"
#include "net/protocol/endpoint.h"
#include "net/protocol/helper.h"

namespace ORVFW::HttpRequest::Protocol {

// Declares the exchanges that list, grow, lock, sell and release photos, and the one that reads
// the album. Requests name owned photos by 64-bit ids, while item ids are plain ints; this row
// holds one of each. Growing, locking, status changes and selling return assets, but releasing
// returns helpers and decks instead, so its caller refreshes different data.
struct PhotoGrowResult {
  std::int64_t photo_id = 0;
  int item_id = 0;
  int level = 0;
  std::int64_t exp = 0;
  int result_limit_over_num = 0;
  int lot_result = 0;
  int notuse = 0;
  RECORD(photo_id, item_id, level, exp, result_limit_over_num, lot_result, notuse);
};

struct PictureBookPhoto {
  // This is an int, unlike the 64-bit photo_id in the other records here, so it must not be looked
  // up among owned photos.
  int photo_id = 0;  // The photo's item id.
  int limit_over_num = 0;
  int level_max = 0;
  RECORD(photo_id, limit_over_num, level_max);
};

struct PhotoRequest : Request {};

struct PhotoResponse : Response {
  std::vector<Photo> photos;
  DERIVED_RECORD(Response, photos);
};

struct PhotoGrowRequest : Request {
  std::int64_t photo_id = 0;
  // Ids of individual photos, not item ids with counts: using two copies of the same item takes
  // two entries.
  std::vector<std::int64_t> materials;
  REQUEST_RECORD(photo_id, materials);
};

struct PhotoGrowResponse : Response {
  Assets assets;
  PhotoGrowResult result;
  std::vector<RewardInfo> rewardinfoList;
  DERIVED_RECORD(Response, assets, result, rewardinfoList);
};

struct PhotoLockRequest : Request {
  // Locking and unlocking travel as separate lists, so one call can do both. Both have the same
  // type, and swapping them in Create would still compile.
  std::vector<std::int64_t> lock_photo_id;
  std::vector<std::int64_t> lock_clear_photo_id;
  REQUEST_RECORD(lock_photo_id, lock_clear_photo_id);
};

struct PhotoLockResponse : Response {
  Assets assets;
  int result = 0;
  DERIVED_RECORD(Response, assets, result);
};

struct PhotoStatusRequest : Request {
  std::vector<std::int64_t> lock_photo_id;
  std::vector<std::int64_t> lock_clear_photo_id;
  // PhotoStatus takes the two lists of PhotoLock and adds two for the image state. All four share
  // one type, so only their order in the field list tells them apart in Create.
  std::vector<std::int64_t> img_before_photo_id;
  std::vector<std::int64_t> img_after_photo_id;
  REQUEST_RECORD(lock_photo_id, lock_clear_photo_id, img_before_photo_id, img_after_photo_id);
};

struct PhotoStatusResponse : Response {
  Assets assets;
  int result = 0;
  DERIVED_RECORD(Response, assets, result);
};

struct PhotoSellRequest : Request {
  std::vector<std::int64_t> photo_id;
  REQUEST_RECORD(photo_id);
};

struct PhotoSellResponse : Response {
  Assets assets;
  int result = 0;
  DERIVED_RECORD(Response, assets, result);
};

struct PhotoReleaseRequest : Request {
  std::vector<std::int64_t> photoIdList;
  REQUEST_RECORD(photoIdList);
};

struct PhotoReleaseResponse : Response {
  // A code private to this answer; IsError does not read it.
  int result = 0;
  std::vector<MyHelper> helperList;
  std::vector<Decks> decks;
  DERIVED_RECORD(Response, result, helperList, decks);
};

struct PhotoPictureBookRequest : Request {};

struct PhotoPictureBookResponse : Response {
  std::vector<PictureBookPhoto> photoList;
  DERIVED_RECORD(Response, photoList);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(Photo, .url = "Photo.do");
PROTOCOL_COMMAND(PhotoGrow, .url = "PhotoGrow.do");
PROTOCOL_COMMAND(PhotoLock, .url = "PhotoLock.do");
PROTOCOL_COMMAND(PhotoStatus, .url = "PhotoStatus.do");
PROTOCOL_COMMAND(PhotoSell, .url = "PhotoSell.do");
PROTOCOL_COMMAND(PhotoRelease, .url = "PhotoRelease.do");
PROTOCOL_COMMAND(PhotoPictureBook, .url = "PhotoPictureBook.do");
