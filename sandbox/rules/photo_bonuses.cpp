#include "sandbox/rules/photo_bonuses.h"

#include "data/mst/mst_chara.h"
#include "data/mst/mst_photo.h"
#include "sandbox/rules/calendar.h"
#include "sandbox/rules/helpers.h"

namespace sandbox {
namespace {

// Ratios count hundredths of a per cent.
constexpr int kWhole = 10'000;

// A friend opens her first pocket with her first step.
bool IsOpenPocket(const Chara& chara, int pocket) { return std::max(1, chara.photo_frame_step) > pocket; }

const Photo* PhotoOf(const std::vector<Photo>& photos, std::int64_t photoId) {
  if (photoId == 0) return nullptr;
  return FindWhere(photos, [=](const Photo& photo) { return photo.photo_id == photoId; });
}

PocketedFriend Pocketed(const std::vector<Chara>& charas, const std::vector<Photo>& photos, int charaId,
                        const std::vector<std::int64_t>& pocketIds) {
  const Chara* chara = FindWhere(charas, [=](const Chara& each) { return each.chara_id == charaId; });
  PocketedFriend pocketed{.chara = chara ? *chara : Chara{.chara_id = charaId}};
  for (const std::int64_t id : pocketIds) {
    const Photo* photo = PhotoOf(photos, id);
    pocketed.photos.push_back(photo ? *photo : Photo{});
  }
  return pocketed;
}

}  // namespace

std::map<int, int> DropBonusRatios(const std::vector<PocketedFriend>& friends,
                                   const std::vector<MstItemBonusData>& bonuses, const std::map<int, int>& bondPhotoOf,
                                   std::int64_t now) {
  std::map<int, int> ratios;
  for (const PocketedFriend& pocketed : friends) {
    for (int pocket = 0; pocket < Count(pocketed.photos); ++pocket) {
      const Photo& photo = pocketed.photos.at(pocket);
      if (photo.item_id == 0 || !IsOpenPocket(pocketed.chara, pocket)) continue;
      const auto bondOwner = bondPhotoOf.find(photo.item_id);
      if (bondOwner != bondPhotoOf.end() && bondOwner->second != pocketed.chara.chara_id) continue;
      for (const MstItemBonusData& bonus : bonuses) {
        if (bonus.bonusPhotoId != photo.item_id || !IsOpen(bonus, now)) continue;
        ratios[bonus.increaseItemId] += (photo.limit_over_num + 1) * bonus.bonusRatio;
      }
    }
  }
  return ratios;
}

int ExtraDrops(RandomSource& random, int count, int ratio) {
  const std::int64_t raised = static_cast<std::int64_t>(count) * std::max(0, ratio);
  const int certain = static_cast<int>(raised / kWhole);
  const int chance = static_cast<int>(raised % kWhole);
  return certain + (chance > 0 && random.Range(0, kWhole) < chance ? 1 : 0);
}

void RaiseByPhotos(RandomSource& random, const std::map<int, int>& ratios, std::vector<DrewItem>& drops) {
  for (DrewItem& drop : drops) {
    const auto ratio = ratios.find(drop.item_id);
    if (ratio == ratios.end()) continue;
    drop.photobonus_num = ExtraDrops(random, drop.item_num, ratio->second);
    drop.item_num += drop.photobonus_num;
  }
}

std::vector<PocketedFriend> FriendsOfTheBattle(Call& call, int deckId, int friendId, int helperCharaId) {
  std::vector<PocketedFriend> friends;
  const Holdings& mine = call.GetHoldings();
  const Decks* party =
      FindWhere(call.GetAccount().party.decks, [=](const Decks& deck) { return deck.deck_id == deckId; });
  for (const Deck& member : party ? party->deck : std::vector<Deck>{}) {
    if (member.chara_id <= 0) continue;
    friends.push_back(Pocketed(mine.charas, mine.photos, member.chara_id,
                               {member.photo_id1, member.photo_id2, member.photo_id3, member.photo_id4}));
  }
  // A player of the pool lends what the store says, whatever a client claims.
  if (friendId < kFirstPoolFriendId) return friends;
  const std::optional<Account> lender = call.server.accounts.FindByFriendId(friendId);
  if (!lender) return friends;
  const MyHelper* loan =
      FindWhere(lender->party.loans, [=](const MyHelper& each) { return each.chara_id == helperCharaId; });
  if (loan) {
    friends.push_back(Pocketed(lender->holdings.charas, lender->holdings.photos, loan->chara_id,
                               {loan->photo_id00, loan->photo_id01, loan->photo_id02, loan->photo_id03}));
  }
  return friends;
}

std::map<int, int> DropBonusRatiosOf(Call& call, const std::vector<PocketedFriend>& friends) {
  std::map<int, int> bondPhotoOf;
  for (const MstCharaData& chara : call.server.master.Rows<MstCharaData>()) {
    if (chara.kizunaPhotoId != 0) bondPhotoOf[chara.kizunaPhotoId] = chara.id;
  }
  return DropBonusRatios(friends, call.server.master.Rows<MstItemBonusData>(), bondPhotoOf, call.now);
}

}  // namespace sandbox
