/*
 * Works out what the photos carried into a battle add to its drops. FriendsOfTheBattle gathers the
 * party and a lent friend with copies of their photos, and CountingPhotos decides which of those
 * act. From there two effects part: DropBonusRatios raises the amounts of items that dropped
 * anyway, while PhotoExtraDraws adds draws from further lineups, beside those that TermDraws
 * grants for the quest alone. DrawBattleDrops joins them, and the order of its steps decides which
 * drops are raised.
 */
#include "sandbox/rules/photo_bonuses.h"

#include "data/mst/mst_chara.h"
#include "data/mst/mst_photo.h"
#include "sandbox/rules/battles.h"
#include "sandbox/rules/helpers.h"
#include "sandbox/rules/prizes.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

// Ratios count hundredths of a per cent.
constexpr int kWhole = 10'000;
// A lineup can hold this as an item id, which gives an empty draw a weight of its own.
constexpr int kNoDrop = -1;

// What a photo drop entry's `category` says that its `targetId` names.
enum class QuestLevel { kChapter = 1, kMap = 2, kGroup = 3, kQuest = 4 };

// A friend opens her first pocket with her first step.
bool IsOpenPocket(const Chara& chara, int pocket) { return std::max(1, chara.photo_frame_step) > pocket; }

// Gives null both for an empty pocket, whose id is 0, and for a photo that is not in the list.
const Photo* PhotoOf(const std::vector<Photo>& photos, std::int64_t photoId) {
  if (photoId == 0) return nullptr;
  return FindWhere(photos, [=](const Photo& photo) { return photo.photo_id == photoId; });
}

PocketedFriend Pocketed(const std::vector<Chara>& charas, const std::vector<Photo>& photos, int charaId,
                        const std::vector<std::int64_t>& pocketIds) {
  const Chara* chara = FindWhere(charas, [=](const Chara& each) { return each.chara_id == charaId; });
  // A character missing from the list is stood in for by a record with just her id, which leaves
  // the rest at its defaults.
  PocketedFriend pocketed{.chara = chara ? *chara : Chara{.chara_id = charaId}};
  for (const std::int64_t id : pocketIds) {
    const Photo* photo = PhotoOf(photos, id);
    // An empty pocket still gets a blank photo. Leaving it out would shift the later ones forward,
    // and the index is what decides whether a pocket is open.
    pocketed.photos.push_back(photo ? *photo : Photo{});
  }
  return pocketed;
}

// The photos of a friend that act in her battles: in a pocket that she has opened, a bond photo only on its own friend.
std::vector<const Photo*> CountingPhotos(const PocketedFriend& pocketed, const std::map<int, int>& bondPhotoOf) {
  // The pointers lead into `pocketed.photos`, so they hold only while that friend is neither
  // changed nor destroyed.
  std::vector<const Photo*> counting;
  for (int pocket = 0; pocket < Count(pocketed.photos); ++pocket) {
    const Photo& photo = pocketed.photos.at(pocket);
    // Pockets count from 0: a friend at step 0 or 1 has the first one open, and one at step 3 the
    // first three. A photo in a closed pocket stays there but has no effect.
    if (photo.item_id == 0 || !IsOpenPocket(pocketed.chara, pocket)) continue;
    const auto bondOwner = bondPhotoOf.find(photo.item_id);
    // A photo that is nobody's bond photo is not in the map and works on anyone.
    if (bondOwner != bondPhotoOf.end() && bondOwner->second != pocketed.chara.chara_id) continue;
    counting.push_back(&photo);
  }
  return counting;
}

std::map<int, int> BondPhotoOwners(Call& call) {
  std::map<int, int> bondPhotoOf;
  for (const MstCharaData& chara : call.server.master.Rows<MstCharaData>()) {
    // Characters without a bond photo carry 0, which must not become a key. The map leads from the
    // photo's item id to the character's id.
    if (chara.kizunaPhotoId != 0) bondPhotoOf[chara.kizunaPhotoId] = chara.id;
  }
  return bondPhotoOf;
}

}  // namespace

// Gives for each item the sum of the ratios from all acting photos, a lent friend's included.
// Items without a bonus are absent rather than 0.
std::map<int, int> DropBonusRatios(const std::vector<PocketedFriend>& friends,
                                   const std::vector<MstItemBonusData>& bonuses, const std::map<int, int>& bondPhotoOf,
                                   std::int64_t now) {
  std::map<int, int> ratios;
  for (const PocketedFriend& pocketed : friends) {
    for (const Photo* photo : CountingPhotos(pocketed, bondPhotoOf)) {
      for (const MstItemBonusData& bonus : bonuses) {
        if (bonus.bonusPhotoId != photo->item_id || !IsOpen(bonus, now)) continue;
        // Each level rank adds the base ratio once more. A bonusRatio of 200 on a photo with a
        // limit_over_num of 4 gives 5 times 200, or 1000, which is 10 per cent.
        ratios[bonus.increaseItemId] += (photo->limit_over_num + 1) * bonus.bonusRatio;
      }
    }
  }
  return ratios;
}

// Expects entries already narrowed to the quest, as NearestPhotoDropEntries does; neither place
// nor date is checked here. The same card on two friends brings its draws twice.
std::vector<ExtraDraws> PhotoExtraDraws(const std::vector<PocketedFriend>& friends,
                                        const std::vector<MstQuestPhotoDropItemData>& entries,
                                        const std::map<int, int>& bondPhotoOf) {
  std::vector<ExtraDraws> draws;
  for (const PocketedFriend& pocketed : friends) {
    for (const Photo* photo : CountingPhotos(pocketed, bondPhotoOf)) {
      const MstQuestPhotoDropItemData* entry =
          FindWhere(entries, [&](const auto& each) { return each.photoId == photo->item_id; });
      // Unlike the bonus ratio, the level rank is a threshold here: a photo below it gives
      // nothing, and one above it no more than the entry says.
      if (!entry || entry->bonusDrawNum <= 0 || photo->limit_over_num < entry->photoLimitOverNum) continue;
      // A lent friend's photo counts only where the entry allows it, and its draws carry a drop
      // type of their own.
      if (pocketed.lent && entry->targetHelperFlg != 1) continue;
      draws.push_back({.drawId = entry->bonusDrawId,
                       .count = entry->bonusDrawNum,
                       .dropType = pocketed.lent ? kPhotoHelperDrop : kPhotoMineDrop});
    }
  }
  return draws;
}

// The closest level with an open entry wins outright and wider ones are then ignored, even for
// photos that it does not mention. Entries that are closed do not count, so a quest whose own
// entries have ended falls back to those of its group.
std::vector<MstQuestPhotoDropItemData> NearestPhotoDropEntries(const std::vector<MstQuestPhotoDropItemData>& entries,
                                                               const QuestPlace& place, std::int64_t now) {
  const std::pair<QuestLevel, int> nearestFirst[] = {{QuestLevel::kQuest, place.questId},
                                                     {QuestLevel::kGroup, place.groupId},
                                                     {QuestLevel::kMap, place.mapId},
                                                     {QuestLevel::kChapter, place.chapterId}};
  for (const auto& [level, targetId] : nearestFirst) {
    std::vector<MstQuestPhotoDropItemData> open = Where(entries, [&](const MstQuestPhotoDropItemData& entry) {
      return entry.category == ToInt(level) && entry.targetId == targetId && IsOpen(entry, now);
    });
    if (!open.empty()) return open;
  }
  return {};
}

// Here the levels add up instead: an open row for the quest and another for its chapter each give
// a draw. No photo is needed.
std::vector<ExtraDraws> TermDraws(const std::vector<MstQuestQuestdropItemData>& rows, const QuestPlace& place,
                                  std::int64_t now) {
  const std::pair<QuestLevel, int> levels[] = {{QuestLevel::kQuest, place.questId},
                                               {QuestLevel::kGroup, place.groupId},
                                               {QuestLevel::kMap, place.mapId},
                                               {QuestLevel::kChapter, place.chapterId}};
  std::vector<ExtraDraws> draws;
  for (const MstQuestQuestdropItemData& row : rows) {
    const bool names = std::ranges::any_of(
        levels, [&](const auto& level) { return row.category == ToInt(level.first) && row.targetId == level.second; });
    if (names && IsOpen(row, now)) draws.push_back({.drawId = row.bonusDrawId, .count = 1, .dropType = kTermDrop});
  }
  return draws;
}

std::vector<DrewItem> DrawExtraDrops(Call& call, const std::vector<ExtraDraws>& draws) {
  std::vector<DrewItem> drops;
  // Numbers the drops from 1 rather than naming a real enemy. An empty draw uses up no number, so
  // the ids have no gaps.
  int enemy = 0;
  for (const ExtraDraws& draw : draws) {
    const auto lineup = call.server.master.All(&MstQuestDrawItemData::drawId, draw.drawId);
    // An id without a lineup is passed over, so DrawWeighted is never handed an empty list.
    if (lineup.empty()) continue;
    for (int time = 0; time < draw.count; ++time) {
      const MstQuestDrawItemData& drawn = DrawWeighted(call, lineup, &MstQuestDrawItemData::rate);
      if (drawn.itemId == kNoDrop || drawn.itemNum <= 0) continue;
      drops.push_back(
          {.enemy_id = ++enemy, .item_id = drawn.itemId, .item_num = drawn.itemNum, .drop_type = draw.dropType});
    }
  }
  return drops;
}

int ExtraDrops(RandomSource& random, int count, int ratio) {
  // Multiplied in 64 bits, as a large stack times a ratio could overflow an int. A negative ratio
  // counts as 0, so photos never reduce a drop.
  const std::int64_t raised = static_cast<std::int64_t>(count) * std::max(0, ratio);
  const int certain = static_cast<int>(raised / kWhole);
  const int chance = static_cast<int>(raised % kWhole);
  // Three items at a ratio of 5000 make 15000: one extra is certain, and the remaining 5000 is the
  // chance of a second. When nothing remains, no random number is drawn.
  return certain + (chance > 0 && random.Range(0, kWhole) < chance ? 1 : 0);
}

void RaiseByPhotos(RandomSource& random, const std::map<int, int>& ratios, std::vector<DrewItem>& drops) {
  for (DrewItem& drop : drops) {
    const auto ratio = ratios.find(drop.item_id);
    if (ratio == ratios.end()) continue;
    drop.photobonus_num = ExtraDrops(random, drop.item_num, ratio->second);
    // The bonus is part of item_num as well as being told on its own: 3 items with 1 extra become
    // an item_num of 4 and a photobonus_num of 1.
    drop.item_num += drop.photobonus_num;
  }
}

std::vector<PocketedFriend> FriendsOfTheBattle(Call& call, int deckId, int friendId, int helperCharaId) {
  std::vector<PocketedFriend> friends;
  const Holdings& mine = call.GetHoldings();
  const Decks* party =
      FindWhere(call.GetAccount().party.decks, [=](const Decks& deck) { return deck.deck_id == deckId; });
  // An unknown deck id gives an empty list instead of an error. Ids of 0 or below are the empty
  // and helper slots; the helper is added further down from the lender's account.
  for (const Deck& member : party ? party->deck : std::vector<Deck>{}) {
    if (member.chara_id <= 0) continue;
    friends.push_back(Pocketed(mine.charas, mine.photos, member.chara_id,
                               {member.photo_id1, member.photo_id2, member.photo_id3, member.photo_id4}));
  }
  // A player of the pool lends what the store says, whatever a client claims.
  if (friendId < kFirstPoolFriendId) return friends;
  const std::optional<Account> lender = call.server.accounts.FindByFriendId(friendId);
  if (!lender) return friends;
  // The character must be among the lender's loans, and the pockets are those of the loan, not of
  // the lender's own parties. Without such a loan the battle goes on with the party alone.
  const MyHelper* loan =
      FindWhere(lender->party.loans, [=](const MyHelper& each) { return each.chara_id == helperCharaId; });
  if (loan) {
    // Pocketed copies the character and the photos, which is needed because `lender` is gone once
    // this returns.
    PocketedFriend& lent =
        friends.emplace_back(Pocketed(lender->holdings.charas, lender->holdings.photos, loan->chara_id,
                                      {loan->photo_id00, loan->photo_id01, loan->photo_id02, loan->photo_id03}));
    lent.lent = true;
  }
  return friends;
}

std::map<int, int> DropBonusRatiosOf(Call& call, const std::vector<PocketedFriend>& friends) {
  return DropBonusRatios(friends, call.server.master.Rows<MstItemBonusData>(), BondPhotoOwners(call), call.now);
}

std::vector<DrewItem> DrawBattleDrops(Call& call, const MstQuestQuestoneData& quest,
                                      const std::vector<PocketedFriend>& friends, const std::vector<int>& enemiesIds) {
  std::vector<DrewItem> drops = DrawDrops(call, enemiesIds);
  // Done before the extra drops are appended, so the ratios raise what the enemies dropped and
  // leave the extra draws as they are.
  RaiseByPhotos(call.server.random, DropBonusRatiosOf(call, friends), drops);
  MasterData& master = call.server.master;
  const auto& group = master.At(&MstQuestQuestgroupData::questGroupId, quest.questGroupId);
  // The quest row names only its group, so the map is found through the group and the chapter
  // through the map. Both ways of matching drop rows need all four ids.
  const QuestPlace place{.questId = quest.questOneId,
                         .groupId = group.questGroupId,
                         .mapId = group.mapId,
                         .chapterId = master.At(&MstQuestMapData::mapId, group.mapId).chapterId};
  const auto entries = NearestPhotoDropEntries(master.Rows<MstQuestPhotoDropItemData>(), place, call.now);
  std::vector<ExtraDraws> extra = TermDraws(master.Rows<MstQuestQuestdropItemData>(), place, call.now);
  Append(extra, PhotoExtraDraws(friends, entries, BondPhotoOwners(call)));
  for (DrewItem& drop : DrawExtraDrops(call, extra)) drops.push_back(drop);
  return drops;
}

}  // namespace sandbox
