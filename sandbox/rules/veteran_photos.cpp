#include "sandbox/rules/veteran_photos.h"

#include "data/mst/mst_photo.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/photo_album.h"

namespace sandbox {
namespace {

constexpr int kCopies = 3;
// Films to feed, beyond the three copies: enough for a choice by conditions to reach a level limit.
constexpr int kBronzeFilm = 9003;
constexpr int kSilverFilm = 9004;
constexpr int kSpareBronzeFilms = 6;
constexpr int kSpareSilverFilms = 4;

// A copy at level rank 3 of the card whose picture changes at rank 4: a second copy completes it, and the first
// time at rank 4 brings its reward.
constexpr int kChangingCard = 2011;
// A copy at rank 4 one level below its last: the first time at the last level brings its reward.
constexpr int kNearlyGrownCard = 3001;

struct Growth {
  int itemId;
  int copy;
  int level;
  int levelRank;
  // Experience beyond the level's start.
  std::int64_t extraExp = 0;
};
constexpr Growth kGrowths[] = {
    {kChangingCard, 0, 50, 3, 120},
    {kNearlyGrownCard, 0, 64, 4, 200},
    {2001, 0, 12, 0},
    {2005, 0, 20, 1, 40},
    {2008, 0, 30, 2},
    {2101, 0, 5, 0, 30},
};

struct Lock {
  int itemId;
  int copy;
};
constexpr Lock kLocks[] = {{2009, 0}, {2010, 0}, {9002, 0}, {2002, 1}};

// Where photos are in use: a party of each kind, and a loan set.
constexpr int kNormalParty = 5;
constexpr int kPvpParty = 101;
constexpr int kTrainingParty = 201;
constexpr int kBondPhoto = 5001;

std::vector<Photo*> CopiesOf(Call& call, int itemId) {
  std::vector<Photo*> copies;
  for (Photo& photo : call.GetHoldings().photos) {
    if (photo.item_id == itemId) copies.push_back(&photo);
  }
  return copies;
}

std::int64_t CopyId(Call& call, int itemId, int copy) { return CopiesOf(call, itemId).at(copy)->photo_id; }

Deck& SlotOf(Call& call, int deckId, int slot) {
  Decks* party = FindBy(call.GetAccount().party.decks, &Decks::deck_id, deckId);
  return party->deck.at(slot);
}

}  // namespace

void GrantVeteranPhotos(Call& call) {
  for (const MstPhotoData& row : call.server.master.Rows<MstPhotoData>()) {
    if (!row.noDestoryFlg && row.startTime <= call.now) Grant(call, row.id, kCopies);
  }
  Grant(call, kBronzeFilm, kSpareBronzeFilms);
  Grant(call, kSilverFilm, kSpareSilverFilms);
}

void ArrangeVeteranPhotos(Call& call) {
  for (const Growth& growth : kGrowths) {
    Photo& photo = *CopiesOf(call, growth.itemId).at(growth.copy);
    photo.level = growth.level;
    photo.limit_over_num = growth.levelRank;
    photo.exp = ExpAtLevel(call, growth.itemId, growth.level) + growth.extraExp;
  }
  for (const Lock& lock : kLocks) CopiesOf(call, lock.itemId).at(lock.copy)->lock_flg = 1;

  // 小楓 leads every party: her own bond photo goes with her, which no growth may take.
  Deck& normal = SlotOf(call, kNormalParty, 0);
  normal.photo_id1 = CopyId(call, 2004, 0);
  normal.photo_id2 = CopiesOf(call, kBondPhoto).at(0)->photo_id;
  SlotOf(call, kPvpParty, 0).photo_id1 = CopyId(call, 2006, 0);
  SlotOf(call, kTrainingParty, 1).photo_id1 = CopyId(call, 2007, 0);
  call.GetAccount().party.loans.at(0).photo_id00 = CopyId(call, 2003, 0);

  // The nearly grown card reached rank 4 long ago, and had its reward then.
  call.GetAccount().photo.rank_max_rewarded.push_back(kNearlyGrownCard);
  for (const Photo& photo : call.GetHoldings().photos) RecordInAlbum(call, photo);
}

}  // namespace sandbox
