// The drop bonuses of photos: the ratio (in hundredths of a per cent) by which the photos of a party and of its helper
// raise the drops of each item, and the extra drops that a battle's start draws from them.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/mst/mst_item.h"
#include "engine/base/random.h"
#include "net/protocol/assets.h"
#include "net/protocol/quest.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// A friend with the photos of her pockets, in pocket order (an empty pocket holds none).
struct PocketedFriend {
  Chara chara;
  std::vector<Photo> photos;
};

// Per item: each photo counts its running bonus ratio once and once more for each limit break, in a pocket that its
// friend has opened; a bond photo counts only on its own friend.
std::map<int, int> DropBonusRatios(const std::vector<PocketedFriend>& friends,
                                   const std::vector<MstItemBonusData>& bonuses, const std::map<int, int>& bondPhotoOf,
                                   std::int64_t now);

// `count` raised by `ratio` hundredths of a per cent: the whole part for certain, what is left over as the chance of
// one more.
int ExtraDrops(RandomSource& random, int count, int ratio);

// Raises each drop by its item's ratio, keeping the extra apart as its photo bonus (the count includes it).
void RaiseByPhotos(RandomSource& random, const std::map<int, int>& ratios, std::vector<DrewItem>& drops);

// The friends of the party `deckId` and the helper `friendId` lends as `helperCharaId` (none for a quest's own
// helper, who lends no photos), each with her photos.
std::vector<PocketedFriend> FriendsOfTheBattle(Call& call, int deckId, int friendId, int helperCharaId);

// What the photos of the battle's friends raise the drops by now.
std::map<int, int> DropBonusRatiosOf(Call& call, const std::vector<PocketedFriend>& friends);

}  // namespace sandbox
