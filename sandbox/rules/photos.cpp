/*
 * Empties in place each party and loan slot that holds the given photo, writing 0 through pointers
 * to the slot fields. The id 0 returns early, since it marks an empty slot.
 */
#include "sandbox/rules/photos.h"

namespace sandbox {

void ReleasePhoto(Account& account, std::int64_t photoId) {
  constexpr std::int64_t kNoPhoto = 0;
  if (photoId == kNoPhoto) return;
  const auto clear = [photoId](std::int64_t& slot) {
    if (slot == photoId) slot = kNoPhoto;
  };
  for (Decks& party : account.party.decks) {
    for (Deck& slot : party.deck) {
      for (std::int64_t* photo : {&slot.photo_id1, &slot.photo_id2, &slot.photo_id3, &slot.photo_id4}) clear(*photo);
    }
  }
  for (MyHelper& loan : account.party.loans) {
    for (std::int64_t* photo : {&loan.photo_id00, &loan.photo_id01, &loan.photo_id02, &loan.photo_id03}) clear(*photo);
  }
}

}  // namespace sandbox
