// Selling photos, their lock and picture, taking one out of every party, and the album.
#include "net/protocol/photo.h"

#include <set>

#include "data/item/item_def.h"
#include "data/mst/mst_photo.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/photo_album.h"
#include "sandbox/rules/photo_growth.h"
#include "sandbox/rules/photos.h"

namespace sandbox {
namespace {

using ORVFW::Mst::MstPhotoData;
using ORVFW::Mst::MstPhotoRarityData;

// A photo named twice in one request is refused: each list names each photo once.
void RequireEachOnce(const std::vector<std::int64_t>& ids, const char* message) {
  Require(std::set(ids.begin(), ids.end()).size() == ids.size(), message);
}

void OnPhotoSell(Call& call, const PhotoSellRequest& request, PhotoSellResponse& response) {
  Require(!request.photo_id.empty(), "請選擇要販賣的相片");
  RequireEachOnce(request.photo_id, "相片重複");
  const std::set<std::int64_t> inUse = PhotosInUse(call.GetAccount());
  std::int64_t price = 0;
  for (const std::int64_t id : request.photo_id) {
    const Photo& photo = OwnedPhoto(call, id);
    const MstPhotoData& row = call.server.master.At(&MstPhotoData::id, photo.item_id);
    Require(photo.lock_flg == 0, "上鎖的相片無法販賣");
    Require(!inUse.contains(id), "編成中的相片無法販賣");
    Require(row.noDestoryFlg == 0, "這張相片無法販賣");
    price += call.server.master.At(&MstPhotoRarityData::rarity, row.rarity).sellPrice;
  }
  Require(price + CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) <= ItemDef::kUnlimitedStack, "金幣已達持有上限");
  // The album keeps what the sold photos had reached.
  for (const std::int64_t id : request.photo_id) RecordInAlbum(call, OwnedPhoto(call, id));
  std::erase_if(call.GetHoldings().photos, [&](const Photo& photo) {
    return std::ranges::find(request.photo_id, photo.photo_id) != request.photo_id.end();
  });
  Grant(call, ItemDef::ITEM_ID_T_COIN, static_cast<int>(price));
  response.result = 1;
}
SERVE(PhotoSell);

// Each request carries the lock and the picture of its photos; both lists apply.
void OnPhotoStatus(Call& call, const PhotoStatusRequest& request, PhotoStatusResponse& response) {
  std::vector<std::int64_t> locks = request.lock_photo_id;
  locks.insert(locks.end(), request.lock_clear_photo_id.begin(), request.lock_clear_photo_id.end());
  std::vector<std::int64_t> pictures = request.img_before_photo_id;
  pictures.insert(pictures.end(), request.img_after_photo_id.begin(), request.img_after_photo_id.end());
  Require(!locks.empty() || !pictures.empty(), "請選擇相片");
  RequireEachOnce(locks, "相片重複");
  RequireEachOnce(pictures, "相片重複");
  for (const std::int64_t id : request.lock_photo_id) OwnedPhoto(call, id).lock_flg = 1;
  for (const std::int64_t id : request.lock_clear_photo_id) OwnedPhoto(call, id).lock_flg = 0;
  const auto setPicture = [&](std::int64_t id, int revert) {
    Photo& photo = OwnedPhoto(call, id);
    const MstPhotoData& row = call.server.master.At(&MstPhotoData::id, photo.item_id);
    // Only a card with a second picture has a choice; the unchanged one is the only one of any other.
    Require(revert == 0 || row.imgFlg != 0, "這張相片沒有其他圖片");
    photo.img_flg = revert;
  };
  for (const std::int64_t id : request.img_before_photo_id) setPicture(id, 1);
  for (const std::int64_t id : request.img_after_photo_id) setPicture(id, 0);
  response.result = 1;
}
SERVE(PhotoStatus);

void OnPhotoRelease(Call& call, const PhotoReleaseRequest& request, PhotoReleaseResponse& response) {
  Require(!request.photoIdList.empty(), "請選擇相片");
  for (const std::int64_t id : request.photoIdList) {
    OwnedPhoto(call, id);
    ReleasePhoto(call.GetAccount(), id);
  }
  response.decks = call.GetAccount().party.decks;
  response.helperList = call.GetAccount().party.loans;
  response.result = 1;
}
SERVE(PhotoRelease);

// Every photo granted is in the album already; the holdings are noted again for what they have reached since.
void OnPhotoPictureBook(Call& call, const PhotoPictureBookRequest&, PhotoPictureBookResponse& response) {
  for (const Photo& photo : call.GetHoldings().photos) RecordInAlbum(call, photo);
  response.photoList = call.GetAccount().photo.album;
}
SERVE(PhotoPictureBook);

}  // namespace
}  // namespace sandbox
