// The drop bonuses of photos: the ratio (in hundredths of a per cent) by which the photos of a party and of its helper
// raise the drops of each item, and the extra draws that some photos earn in some quests.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/mst/mst_item.h"
#include "data/mst/mst_quest.h"
#include "engine/base/random.h"
#include "net/protocol/assets.h"
#include "net/protocol/quest.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// The photo pockets of a friend.
inline constexpr int kPhotoPockets = 4;

// A friend with the photos of her pockets, in pocket order (an empty pocket holds none); `lent` for the helper's.
struct PocketedFriend {
  Chara chara;
  std::vector<Photo> photos;
  bool lent = false;
};

// The kinds of drop that extra draws leave, as the client's result sorts and marks them: a quest's drops of a term, and
// those of the party's photos and of the helper's.
inline constexpr int kTermDrop = 2;
inline constexpr int kPhotoMineDrop = 3;
inline constexpr int kPhotoHelperDrop = 4;

// `count` draws from the quest draw `drawId`, whose drops are of `dropType`.
struct ExtraDraws {
  int drawId = 0;
  int count = 0;
  int dropType = 0;
  friend bool operator==(const ExtraDraws&, const ExtraDraws&) = default;
};

// Per item: each photo counts its running bonus ratio once and once more for each limit break, in a pocket that its
// friend has opened; a bond photo counts only on its own friend.
std::map<int, int> DropBonusRatios(const std::vector<PocketedFriend>& friends,
                                   const std::vector<MstItemBonusData>& bonuses, const std::map<int, int>& bondPhotoOf,
                                   std::int64_t now);

// The extra draws of the photos that count for their friends (as for the ratios): each takes the first of `entries`
// that names it, once its limit breaks reach the entry's, and a lent photo only where the entry lets a helper's count.
std::vector<ExtraDraws> PhotoExtraDraws(const std::vector<PocketedFriend>& friends,
                                        const std::vector<MstQuestPhotoDropItemData>& entries,
                                        const std::map<int, int>& bondPhotoOf);

// Where a quest lies: the ids of the quest, its group, its map and its chapter.
struct QuestPlace {
  int questId = 0;
  int groupId = 0;
  int mapId = 0;
  int chapterId = 0;
};

// The photo drop entries of the quest at `place` that are open at `now`: its own, else its group's, its map's or its
// chapter's, the nearest that has any open; in table order.
std::vector<MstQuestPhotoDropItemData> NearestPhotoDropEntries(const std::vector<MstQuestPhotoDropItemData>& entries,
                                                               const QuestPlace& place, std::int64_t now);

// The drops of a term that a battle at `place` earns: each row open at `now` that names the quest, its group, its map
// or its chapter draws once from its lineup, in table order.
std::vector<ExtraDraws> TermDraws(const std::vector<MstQuestQuestdropItemData>& rows, const QuestPlace& place,
                                  std::int64_t now);

// Draws each of `draws` from its lineup by `rate` (item -1 is none); the drops take enemy numbers from 1, in order.
std::vector<DrewItem> DrawExtraDrops(Call& call, const std::vector<ExtraDraws>& draws);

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

// The drops of a battle of `quest` with `friends`, as its start draws them: the enemies' of `enemiesIds`, raised by the
// photos, then the quest's drops of the term and the photos' extra draws.
std::vector<DrewItem> DrawBattleDrops(Call& call, const MstQuestQuestoneData& quest,
                                      const std::vector<PocketedFriend>& friends, const std::vector<int>& enemiesIds);

}  // namespace sandbox
