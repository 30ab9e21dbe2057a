// Photo growth as a command: its refusals, its charge, the materials it leaves unused, the grade of a campaign, the
// album and the first-time rewards.
#include <gtest/gtest.h>

#include "data/item/item_def.h"
#include "data/mst/mst_campaign.h"
#include "net/protocol/photo.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/photo_growth.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// Sample cards: ★3 campfire, ★2 meadow, ★4 sea lanterns (its rank reward 100001), ★5 starry night (its last-level
// reward 30104), the bell plaza that forbids films, the story's boat, and the films.
constexpr int kCampfire = 2005;
constexpr int kMeadow = 2002;
constexpr int kLanterns = 2011;
constexpr int kStarryNight = 3001;
constexpr int kBellPlaza = 2012;
constexpr int kBoat = 7001;
constexpr int kGoldFilm = 9001;     // ★3 experience film, of type OTHER.
constexpr int kRainbowFilm = 9002;  // ★4 limit-over film.
constexpr int kPaleFilm = 9005;     // ★2 limit-over film.
constexpr int kBronzeFilm = 9003;   // ★1 experience film.
constexpr int kRankReward = 100001;
constexpr int kLevelReward = 30104;
// strengConsCoin is 100 per star.
constexpr int kCoinsPerStar = 100;

// Drives the growth request end to end: cards are put straight into the account through Apply, a
// request is sent, and the stored account is read back to see what changed. The expectations look
// at Stored() as well as the answer, so an answer that disagrees with what was saved is caught.
class PhotoGrowEndpointTest : public SandboxTest {
 protected:
  PhotoGrowEndpointTest() { Register(); }

  // Grants cards and answers their unique ids.
  std::vector<std::int64_t> Give(int itemId, int count = 1) {
    std::vector<std::int64_t> ids;
    Apply([&](Call& call) {
      Grant(call, itemId, count);
      for (int i = 0; i < count; ++i) {
        // Reads the new ids off the tail of the photo list, which relies on Grant appending one
        // entry per card. With five photos held after a grant of two, i = 0 and 1 give indexes 3
        // and 4.
        ids.push_back(call.GetHoldings().photos.at(call.GetHoldings().photos.size() - count + i).photo_id);
      }
    });
    return ids;
  }
  std::int64_t GiveOne(int itemId) { return Give(itemId).front(); }
  template <class Edit>
  void Change(std::int64_t photoId, Edit change) {
    // Edits the stored card directly, with none of the growth rules applied. Level and experience
    // are separate fields, so a test that feeds the card afterwards has to set both to a matching
    // pair.
    Apply([&](Call& call) { change(OwnedPhoto(call, photoId)); });
  }
  std::optional<Photo> Held(std::int64_t photoId) const {
    // The account is kept in a local so that the loop's references stay valid; the match is copied
    // out before it goes. A card that was used up comes back as nullopt, which the tests read as
    // false.
    const Account account = Stored();
    for (const Photo& photo : account.holdings.photos) {
      if (photo.photo_id == photoId) return photo;
    }
    return std::nullopt;
  }
  int Coins() const { return CountOf(Stored().holdings, ItemDef::ITEM_ID_T_COIN); }
  int Count(int itemId) const { return CountOf(Stored().holdings, itemId); }
  PhotoGrowResponse Grow(std::int64_t base, std::vector<std::int64_t> materials) {
    return Send<PhotoGrowDescriptor>({.photo_id = base, .materials = std::move(materials)});
  }
  bool Refused(std::int64_t base, std::vector<std::int64_t> materials) {
    return IsRefused<PhotoGrowDescriptor>({.photo_id = base, .materials = std::move(materials)});
  }
  // Total experience needed to stand at a level, counted from 0 at level 1. For level 17 it is 40
  // * 16 + 6 * 16 * 16 = 2176, and for level 18 it is 2414.
  static std::int64_t TotalExpAt(int level) { return 40 * (level - 1) + 6 * (level - 1) * (level - 1); }
};

TEST_F(PhotoGrowEndpointTest, AGrowthChargesEachMaterialsRarityAndTakesTheMaterials) {
  const std::int64_t base = GiveOne(kCampfire);
  const std::vector<std::int64_t> films = Give(kBronzeFilm, 2);
  const std::int64_t meadow = GiveOne(kMeadow);
  const int coins = Coins();
  // The ★2 photo sits between the two films, so the charge must follow each material's own rarity:
  // 100 + 200 + 100 = 400 coins.
  const PhotoGrowResponse answer = Grow(base, {films[0], meadow, films[1]});
  EXPECT_EQ(Coins(), coins - (1 + 2 + 1) * kCoinsPerStar);
  EXPECT_FALSE(Held(films[0]) || Held(films[1]) || Held(meadow));
  const Photo grown = *Held(base);
  // 1000 from each ★1 film and 200 from the ★2 photo, perhaps raised by the campaign's grade: at least 2200
  // experience, which level 17 needs 2176 of.
  EXPECT_GE(grown.exp, 2200);
  EXPECT_GE(grown.level, 17);
  EXPECT_EQ(answer.result.photo_id, base);
  EXPECT_EQ(answer.result.item_id, kCampfire);
  EXPECT_EQ(answer.result.level, grown.level);
  EXPECT_EQ(answer.result.exp, grown.exp);
  EXPECT_EQ(answer.result.notuse, 0);
  EXPECT_TRUE(answer.rewardinfoList.empty());
  // The answer's assets tell the client that the materials are gone.
  int gone = 0;
  // An assertion rather than an expectation, because the next line dereferences the optional list.
  ASSERT_TRUE(answer.assets.update_photo_list);
  // A non-zero manage_status marks a removed photo. The comparison adds 0 or 1, so an entry for
  // the grown base, which is still held, does not count.
  for (const Photo& photo : *answer.assets.update_photo_list) gone += photo.manage_status != 0;
  EXPECT_EQ(gone, 3);
}

TEST_F(PhotoGrowEndpointTest, ARetryGetsTheStoredAnswerAndNothingMovesTwice) {
  const std::int64_t base = GiveOne(kCampfire);
  const std::vector<std::int64_t> films = Give(kBronzeFilm, 2);
  const int coins = Coins();
  // Composed once and delivered twice, so the second delivery is the same request and not a new
  // one. Handled afresh it would be refused, since the films are already gone.
  const Message message = Compose<PhotoGrowDescriptor>({.photo_id = base, .materials = films});
  const auto first = Deliver<PhotoGrowResponse>(message);
  const Photo grown = *Held(base);
  const auto again = Deliver<PhotoGrowResponse>(message);
  EXPECT_EQ(ToJson(again), ToJson(first));
  // One charge of 200 coins for two ★1 films; a second run would show as 400.
  EXPECT_EQ(Coins(), coins - 2 * kCoinsPerStar);
  EXPECT_EQ(ToJson(*Held(base)), ToJson(grown));
}

TEST_F(PhotoGrowEndpointTest, EveryRefusalLeavesTheAccountAsItWas) {
  const std::int64_t base = GiveOne(kCampfire);
  const std::int64_t meadow = GiveOne(kMeadow);
  const std::int64_t locked = GiveOne(kMeadow);
  Change(locked, [](Photo& p) { p.lock_flg = 1; });
  const std::int64_t inParty = GiveOne(kMeadow);
  // Uses a later deck and the third photo slot, so a check that looked at just the first deck or
  // the first slot would miss it.
  Apply([&](Call& call) { call.GetAccount().party.decks.at(2).deck.at(0).photo_id3 = inParty; });
  const std::int64_t lent = GiveOne(kMeadow);
  Apply([&](Call& call) { call.GetAccount().party.loans.at(1).photo_id01 = lent; });
  const std::int64_t boat = GiveOne(kBoat);
  const std::int64_t paleFilm = GiveOne(kPaleFilm);
  const std::int64_t rainbowFilm = GiveOne(kRainbowFilm);
  const std::int64_t goldFilm = GiveOne(kGoldFilm);
  const std::int64_t plaza = GiveOne(kBellPlaza);
  const std::int64_t topRank = GiveOne(kCampfire);
  // Rank 4 is the top, but the level stays as granted. This base can still gain levels, so its
  // refusal comes from the limit-over film and not from being fully grown.
  Change(topRank, [](Photo& p) { p.limit_over_num = 4; });
  const std::int64_t grown = GiveOne(kCampfire);
  Change(grown, [](Photo& p) {
    p.limit_over_num = 4;
    p.level = 55;  // ★3 at rank 4.
  });
  // Taken after the whole setup and before the first request, so any later difference in photos or
  // album comes from a refused request.
  const Account before = Stored();
  struct Case {
    const char* what;
    std::int64_t base;
    std::vector<std::int64_t> materials;
  };
  // The same meadow card serves several cases. That works because a refusal consumes nothing, and
  // it keeps the material valid where the base is the thing at fault.
  for (const Case& c : {
           Case{"a base not held", 999999, {meadow}},
           Case{"a base of type OTHER", goldFilm, {meadow}},
           Case{"a fully grown base", grown, {meadow}},
           Case{"no material", base, {}},
           Case{"the base as material", base, {base}},
           Case{"a material twice", base, {meadow, meadow}},
           Case{"a material not held", base, {999999}},
           Case{"a locked material", base, {locked}},
           Case{"a material in a party", base, {inParty}},
           Case{"a material in a loan set", base, {lent}},
           Case{"a story photo", base, {boat}},
           Case{"a film below the base's rarity", base, {paleFilm}},
           Case{"a film for a base that forbids them", plaza, {rainbowFilm}},
           Case{"a film for a base at the top rank", topRank, {rainbowFilm}},
       }) {
    EXPECT_TRUE(Refused(c.base, c.materials)) << c.what;
  }
  Apply([](Call& call) {
    // Charges all but 199 coins: with 1000 held it takes 1000 - 200 + 1 = 801. The balance is then
    // one coin short of the price.
    Charge(call, ItemDef::ITEM_ID_T_COIN, CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) - 2 * kCoinsPerStar + 1);
  });
  EXPECT_TRUE(Refused(base, {meadow}));  // A ★2 material costs 200.
  const Account after = Stored();
  // Compares photos and album but not the coins, which the charge above changed on purpose.
  EXPECT_EQ(ToJson(after.holdings.photos), ToJson(before.holdings.photos));
  EXPECT_EQ(ToJson(after.photo), ToJson(before.photo));
}

TEST_F(PhotoGrowEndpointTest, MaterialsPastTheLimitAreNeitherUsedNorPaidButALimitRaisingOneIs) {
  // ★2 meadow: limit 30 at rank 0, 35 at rank 1; a bronze film gives at least 1000.
  const std::int64_t base = GiveOne(kMeadow);
  Change(base, [](Photo& p) {
    // Level 29 stands at 5824 experience and level 30 at 6206, a gap of 382. One film of at least
    // 1000 therefore reaches the limit whatever grade is drawn.
    p.level = 29;
    p.exp = TotalExpAt(29);
  });
  const std::vector<std::int64_t> films = Give(kBronzeFilm, 3);
  const std::int64_t copy = GiveOne(kMeadow);
  const int coins = Coins();
  // The order of materials is what is tested: they are taken one after another, and whether a film
  // is useful depends on the limit at its turn. Were the copy placed first, the limit would
  // already be 35 when the films came.
  const PhotoGrowResponse answer = Grow(base, {films[0], films[1], copy, films[2]});
  // The first film reaches level 30; the second is left; the copy raises the rank, and the last film feeds again.
  EXPECT_EQ(answer.result.notuse, 1);
  EXPECT_TRUE(Held(films[1]));
  EXPECT_FALSE(Held(films[0]) || Held(copy) || Held(films[2]));
  // Pays for two films and the ★2 copy, 400 coins; charging the unused film too would make it 500.
  EXPECT_EQ(Coins(), coins - (1 + 2 + 1) * kCoinsPerStar);
  EXPECT_EQ(Held(base)->limit_over_num, 1);
  EXPECT_EQ(answer.result.result_limit_over_num, 1);
  // Level 31 needs 394 experience more than level 30, so the last film is enough to pass the old
  // limit.
  EXPECT_GT(Held(base)->level, 30);
}

TEST_F(PhotoGrowEndpointTest, TheFirstTimeAtTheTopRankAndAtTheLastLevelIsRewardedOncePerCard) {
  const std::vector<std::int64_t> lanterns = Give(kLanterns, 4);
  // Both bases start one rank below the top, so a single copy takes either of them from 3 to 4.
  Change(lanterns[0], [](Photo& p) { p.limit_over_num = 3; });
  Change(lanterns[1], [](Photo& p) { p.limit_over_num = 3; });
  const int tickets = Count(kRankReward);
  PhotoGrowResponse answer = Grow(lanterns[0], {lanterns[2]});
  // Stops the test here if the list is empty, since the next lines index its first entry.
  ASSERT_EQ(answer.rewardinfoList.size(), 1U);
  EXPECT_EQ(answer.rewardinfoList[0].rewarditem_id, kRankReward);
  // The reason tells the two rewards apart: 1 for reaching the top rank, 2 further down for
  // reaching the last level.
  EXPECT_EQ(answer.rewardinfoList[0].reason_type, 1);
  EXPECT_EQ(Count(kRankReward), tickets + 1);
  // Another copy of the card at the top rank brings nothing more.
  answer = Grow(lanterns[1], {lanterns[3]});
  EXPECT_TRUE(answer.rewardinfoList.empty());
  EXPECT_EQ(Count(kRankReward), tickets + 1);

  // ★5 at rank 4: limit 65.
  const std::int64_t night = GiveOne(kStarryNight);
  Change(night, [](Photo& p) {
    p.limit_over_num = 4;
    p.level = 64;
    // 26334 experience, 802 short of the 27136 for level 65, so one bronze film of at least 1000
    // closes the gap. The level then stops at 65 although experience is left over.
    p.exp = TotalExpAt(64);
  });
  const int stars = Count(kLevelReward);
  answer = Grow(night, {GiveOne(kBronzeFilm)});
  EXPECT_EQ(answer.result.level, 65);
  ASSERT_EQ(answer.rewardinfoList.size(), 1U);
  EXPECT_EQ(answer.rewardinfoList[0].rewarditem_id, kLevelReward);
  EXPECT_EQ(answer.rewardinfoList[0].reason_type, 2);
  EXPECT_EQ(Count(kLevelReward), stars + 1);
  // The album keeps the card's furthest state.
  const std::vector<PictureBookPhoto> album = Stored().photo.album;
  const auto entry = std::ranges::find(album, kStarryNight, &PictureBookPhoto::photo_id);
  ASSERT_NE(entry, album.end());
  EXPECT_EQ(entry->limit_over_num, 4);
  // A flag, not a level: 1 says the card has reached its last level.
  EXPECT_EQ(entry->level_max, 1);
}

TEST(PhotoGrowGradeTest, ACampaignsOddsAreWeightsAndEachGradeBringsItsRate) {
  const MstPhotoLotCampaignData campaign{.successProbability = 6000,
                                         .bigSuccessProbability = 3000,
                                         .greatSuccessProbability = 1000,
                                         .successAcqRate = 100,
                                         .bigSuccessAcqRate = 150,
                                         .greatSuccessAcqRate = 200};
  // The weights add up, 6000 + 3000 + 1000, so the rolls run from 0 to 9999.
  EXPECT_EQ(GradeWeights(&campaign), 10000);
  struct Case {
    int roll;
    GradeDraw draw;
  };
  // Tests the first and last roll of each band. A band starts where the weights before it end:
  // 6000 is the first good roll, and 6000 + 3000 = 9000 the first great one.
  for (const Case& c : {Case{0, {GrowGrade::kNormal, 100}}, Case{5999, {GrowGrade::kNormal, 100}},
                        Case{6000, {GrowGrade::kGood, 150}}, Case{8999, {GrowGrade::kGood, 150}},
                        Case{9000, {GrowGrade::kGreat, 200}}, Case{9999, {GrowGrade::kGreat, 200}}}) {
    EXPECT_EQ(DrawGrade(&campaign, c.roll), c.draw) << c.roll;
  }
  // With no campaign the draw is the default one and the weights are 0, which leaves no range to
  // roll in.
  EXPECT_EQ(DrawGrade(nullptr, 0), GradeDraw{});
  EXPECT_EQ(GradeWeights(nullptr), 0);
}

}  // namespace
}  // namespace sandbox
