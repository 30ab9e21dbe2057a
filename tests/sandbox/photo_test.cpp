// Selling photos, their lock and picture, taking one out of every party and loan set, and the album.
#include "net/protocol/photo.h"

#include <optional>

#include <gtest/gtest.h>

#include "data/item/item_def.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/photo_growth.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kCabin = 2001;      // ★2: sells for 400.
constexpr int kRainbow = 2004;    // ★3: sells for 900.
constexpr int kStoryBoat = 7001;  // Neither sold nor fed.

// Puts cards into the account through Apply, sends the photo requests, and checks the stored
// account afterwards. The helpers for lock, party and loan set write the state directly, so a test
// can build the exact reason for a refusal.
class PhotoEndpointTest : public SandboxTest {
 protected:
  PhotoEndpointTest() { Register(); }

  // A new card of this kind: its unique id.
  std::int64_t Give(int itemId) {
    std::int64_t id = 0;
    Apply([&](Call& call) {
      Grant(call, itemId);
      // Takes the last photo in the list, which relies on Grant appending the new card.
      id = call.GetHoldings().photos.back().photo_id;
    });
    return id;
  }
  std::optional<Photo> Held(std::int64_t id) const {
    // FindBy answers a pointer into this local account, so the photo is copied into the optional
    // before the account goes out of scope.
    Account account = Stored();
    const Photo* photo = FindBy(account.holdings.photos, &Photo::photo_id, id);
    return photo ? std::optional(*photo) : std::nullopt;
  }
  int Coins() const { return CountOf(Stored().holdings, ItemDef::ITEM_ID_T_COIN); }
  void Lock(std::int64_t id) {
    Apply([&](Call& call) { OwnedPhoto(call, id).lock_flg = 1; });
  }
  void PutInParty(std::int64_t id) {
    Apply([&](Call& call) { call.GetAccount().party.decks.at(0).deck.at(0).photo_id2 = id; });
  }
  void PutInLoan(std::int64_t id) {
    Apply([&](Call& call) {
      std::vector<MyHelper>& loans = call.GetAccount().party.loans;
      // Makes sure there is a loan set to write to, since at(0) throws on an empty list.
      if (loans.empty()) loans.push_back({.chara_id = 1});
      loans.at(0).photo_id03 = id;
    });
  }
};

TEST_F(PhotoEndpointTest, ASalePaysEachRaritysPriceAndTakesThePhotos) {
  const std::int64_t cabin = Give(kCabin);
  const std::int64_t rainbow = Give(kRainbow);
  const std::int64_t kept = Give(kCabin);
  const int coins = Coins();
  // The ids are sent in a different order from the one they were granted in, and a second cabin
  // stays behind to show that photos are sold by unique id and not by kind.
  const auto answer = Send<PhotoSellDescriptor>({.photo_id = {rainbow, cabin}});
  EXPECT_EQ(Coins(), coins + 400 + 900);
  EXPECT_FALSE(Held(cabin));
  EXPECT_FALSE(Held(rainbow));
  EXPECT_TRUE(Held(kept));
  // The answer tells of both photos gone and of the coins.
  int gone = 0;
  // An absent list becomes an empty one, so the count stays 0 and the expectation below fails
  // instead of an empty optional being read. The loop keeps the returned vector alive.
  for (const Photo& photo : answer.assets.update_photo_list.value_or(std::vector<Photo>{}))
    gone += photo.manage_status != 0 ? 1 : 0;
  EXPECT_EQ(gone, 2);
}

TEST_F(PhotoEndpointTest, ASaleIsRefusedWholeForALockedInUseForbiddenRepeatedOrForeignPhoto) {
  // Stands first in all the lists but the empty one. A sale that worked photo by photo would
  // already have sold it before meeting the bad entry.
  const std::int64_t free = Give(kCabin);
  const std::int64_t locked = Give(kCabin);
  const std::int64_t inParty = Give(kCabin);
  const std::int64_t inLoan = Give(kCabin);
  const std::int64_t story = Give(kStoryBoat);
  Lock(locked);
  PutInParty(inParty);
  PutInLoan(inLoan);
  const int coins = Coins();
  struct Case {
    const char* what;
    std::vector<std::int64_t> ids;
  };
  for (const Case& c : {Case{"locked", {free, locked}}, Case{"in a party", {free, inParty}},
                        Case{"in a loan set", {free, inLoan}}, Case{"forbidden to sell", {free, story}},
                        Case{"named twice", {free, free}}, Case{"not held", {free, 999999}}, Case{"nothing", {}}}) {
    EXPECT_TRUE(IsRefused<PhotoSellDescriptor>({.photo_id = c.ids})) << c.what;
  }
  // Checked after all the cases, so a partial sale in any one of them shows here or in the coins.
  EXPECT_TRUE(Held(free));
  EXPECT_EQ(Coins(), coins);
}

TEST_F(PhotoEndpointTest, ASaleThatWouldPassTheCoinLimitIsRefused) {
  const std::int64_t cabin = Give(kCabin);
  Apply([](Call& call) {
    // Leaves room for exactly 399 coins. The cabin sells for 400, so the sale would end one coin
    // above the limit.
    Grant(call, ItemDef::ITEM_ID_T_COIN,
          ItemDef::kUnlimitedStack - CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) - 399);
  });
  EXPECT_TRUE(IsRefused<PhotoSellDescriptor>({.photo_id = {cabin}}));
  EXPECT_TRUE(Held(cabin));
}

TEST_F(PhotoEndpointTest, AStatusRequestAppliesBothItsLockAndItsPicture) {
  const std::int64_t cabin = Give(kCabin);
  Send<PhotoStatusDescriptor>({.lock_photo_id = {cabin}, .img_after_photo_id = {cabin}});
  EXPECT_EQ(Held(cabin)->lock_flg, 1);
  // The request is accepted for a card without a second picture, but the picture flag stays at 0.
  EXPECT_EQ(Held(cabin)->img_flg, 0);
  Send<PhotoStatusDescriptor>({.lock_clear_photo_id = {cabin}, .img_after_photo_id = {cabin}});
  EXPECT_EQ(Held(cabin)->lock_flg, 0);
  // A card without a second picture has nothing to go back to, and a foreign photo nothing at all.
  EXPECT_TRUE(IsRefused<PhotoStatusDescriptor>({.lock_photo_id = {cabin}, .img_before_photo_id = {cabin}}));
  EXPECT_TRUE(IsRefused<PhotoStatusDescriptor>({.lock_photo_id = {999999}, .img_after_photo_id = {999999}}));
  // Locking and unlocking the same photo in one request is contradictory, so it is refused instead
  // of letting one of the two win.
  EXPECT_TRUE(IsRefused<PhotoStatusDescriptor>({.lock_photo_id = {cabin}, .lock_clear_photo_id = {cabin}}));
  EXPECT_TRUE(IsRefused<PhotoStatusDescriptor>({}));
  // Two of the refused requests also asked to lock this card. A flag still at 0 shows that the
  // valid half of a refused request is not applied.
  EXPECT_EQ(Held(cabin)->lock_flg, 0);
}

TEST_F(PhotoEndpointTest, AReleaseTakesThePhotoOutOfEveryPartyAndLoanAndAnswersThem) {
  const std::int64_t cabin = Give(kCabin);
  PutInParty(cabin);
  PutInLoan(cabin);
  // Confirms the setup first; otherwise the check after the release would pass for a photo that
  // had not been in use.
  EXPECT_TRUE(PhotosInUse(Stored()).contains(cabin));
  const auto answer = Send<PhotoReleaseDescriptor>({.photoIdList = {cabin}});
  EXPECT_FALSE(PhotosInUse(Stored()).contains(cabin));
  // Zero is an empty slot. Both the deck and the loan set in the answer must show it, at the
  // positions the helpers filled.
  EXPECT_EQ(answer.decks.at(0).deck.at(0).photo_id2, 0);
  EXPECT_EQ(answer.helperList.at(0).photo_id03, 0);
  EXPECT_TRUE(IsRefused<PhotoReleaseDescriptor>({.photoIdList = {999999}}));
  // Now it may be sold.
  Send<PhotoSellDescriptor>({.photo_id = {cabin}});
}

TEST_F(PhotoEndpointTest, TheAlbumKeepsEveryKindEverHeldAtItsBest) {
  const std::int64_t cabin = Give(kCabin);
  Apply([&](Call& call) {
    Photo& photo = OwnedPhoto(call, cabin);
    // The rank has to be set with the level, because 50 is the top level at rank 4; a ★2 card at
    // rank 0 stops at 30.
    photo.limit_over_num = 4;
    photo.level = 50;  // The top level of a ★2 card.
  });
  Give(kRainbow);
  // The card is gone before the album is asked for, so its entry cannot be built from the photos
  // still held.
  Send<PhotoSellDescriptor>({.photo_id = {cabin}});
  const auto album = Send<PhotoPictureBookDescriptor>();
  const auto entry = [&](int itemId) {
    return FirstWhere(album.photoList, [&](const PictureBookPhoto& p) { return p.photo_id == itemId; });
  };
  EXPECT_EQ(entry(kCabin).limit_over_num, 4);
  EXPECT_EQ(entry(kCabin).level_max, 1);
  // The id is checked as well because a level_max of 0 alone would not show that the entry belongs
  // to this card.
  EXPECT_EQ(entry(kRainbow).photo_id, kRainbow);
  EXPECT_EQ(entry(kRainbow).level_max, 0);
}

}  // namespace
}  // namespace sandbox
