#include "sandbox/rules/photos.h"

#include <algorithm>

#include "data/mst/mst_photo.h"
#include "sandbox/rules/holdings.h"

using ORVFW::Mst::MstPhotoData;
using ORVFW::Mst::MstPhotoRarityData;

namespace sandbox {
namespace {

constexpr std::int64_t kNoPhoto = 0;

// Each photo slot of every party and loan set; `AccountType` is Account or const Account.
template <class AccountType, class Visit>
void ForEachPhotoSlot(AccountType& account, Visit visit) {
  for (auto& party : account.party.decks) {
    for (auto& slot : party.deck) {
      for (auto* photo : {&slot.photo_id1, &slot.photo_id2, &slot.photo_id3, &slot.photo_id4}) visit(*photo);
    }
  }
  for (auto& loan : account.party.loans) {
    for (auto* photo : {&loan.photo_id00, &loan.photo_id01, &loan.photo_id02, &loan.photo_id03}) visit(*photo);
  }
}

// The last level of the card, at its top limit break.
int TopLevel(Call& call, int itemId) {
  const MstPhotoData& photo = call.server.master.At(&MstPhotoData::id, itemId);
  return call.server.master.At(&MstPhotoRarityData::rarity, photo.rarity).levelOverLimit03;
}

}  // namespace

bool IsPhotoInUse(const Account& account, std::int64_t photoId) {
  bool used = false;
  ForEachPhotoSlot(account, [&](const std::int64_t& slot) { used = used || slot == photoId; });
  return used && photoId != kNoPhoto;
}

void ReleasePhoto(Account& account, std::int64_t photoId) {
  if (photoId == kNoPhoto) return;
  ForEachPhotoSlot(account, [&](std::int64_t& slot) {
    if (slot == photoId) slot = kNoPhoto;
  });
}

void RecordInAlbum(Call& call, const Photo& photo) {
  std::vector<PictureBookPhoto>& album = call.GetAccount().album.photos;
  PictureBookPhoto* entry = FindBy(album, &PictureBookPhoto::photo_id, photo.item_id);
  if (!entry) entry = &album.emplace_back(PictureBookPhoto{.photo_id = photo.item_id});
  entry->limit_over_num = std::max(entry->limit_over_num, photo.limit_over_num);
  if (photo.level >= TopLevel(call, photo.item_id)) entry->level_max = 1;
}

void RecordHoldingsInAlbum(Call& call) {
  for (const Photo& photo : call.GetHoldings().photos) RecordInAlbum(call, photo);
}

}  // namespace sandbox
