/*
 * Reads a photo card's level limits from the master tables and keeps one album entry per card,
 * whose marks only ever rise.
 */
#include "sandbox/rules/photo_album.h"

#include <algorithm>

#include "data/mst/mst_photo.h"

namespace sandbox {

int LastLevelOf(Call& call, int itemId) {
  const MstPhotoData& card = call.server.master.At(&MstPhotoData::id, itemId);
  return call.server.master.At(&MstPhotoRarityData::rarity, card.rarity).levelOverLimit03;
}

std::int64_t ExpAtLevel(Call& call, int itemId, int level) {
  const MstPhotoData& card = call.server.master.At(&MstPhotoData::id, itemId);
  for (const MstPhotoLevelData& row : call.server.master.All(&MstPhotoLevelData::levelId, card.levelTableId)) {
    if (row.level == level) return row.photoExp;
  }
  // A level that the card's table does not list gives 0, the same as no experience.
  return 0;
}

void RecordInAlbum(Call& call, const Photo& photo) {
  std::vector<PictureBookPhoto>& album = call.GetAccount().photo.album;
  auto entry = std::ranges::find(album, photo.item_id, &PictureBookPhoto::photo_id);
  // Growing the vector may move its entries, so the iterator is taken anew from insert.
  if (entry == album.end()) entry = album.insert(album.end(), {.photo_id = photo.item_id});
  entry->limit_over_num = std::max(entry->limit_over_num, photo.limit_over_num);
  // Never cleared here, so a later copy at a low level leaves the mark standing.
  if (photo.level >= LastLevelOf(call, photo.item_id)) entry->level_max = 1;
}

}  // namespace sandbox
