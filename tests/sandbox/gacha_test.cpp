/*
 * Plays the gachas through the server's endpoints and checks both the reply and the account as
 * stored. The fixture registers a player; a test sets up stones, tickets or counters directly in
 * the account, pulls, and compares what is held before and after. Prices, rates and stock come
 * from the server's master data, so the expected numbers below must follow any change there. Draws
 * are random, so tests either force the outcome by a ceiling or an emptied box, or check what
 * holds for whatever is drawn.
 */
#include "net/protocol/gacha.h"

#include <map>

#include "data/item/item_def.h"
#include "sandbox/rules/gacha_draws.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using ItemDef::ITEM_ID_GACHA_TICKET_RARITY4;
using ItemDef::ITEM_ID_STONE_CHARGE;
using ItemDef::ITEM_ID_STONE_FREE;
using ItemDef::ITEM_ID_STONE_UNION;

constexpr int kMeteorGacha = 1;
constexpr int kRouletteGacha = 2;
// Ids of a gacha's types, not numbers of draws: a pull of ten has type 2.
constexpr int kSingle = 1;
constexpr int kTen = 2;
constexpr int kMeteorTicket = 100001;
// The three steps of one chain, in the order in which they are pulled.
constexpr int kFirstStep = 3;
constexpr int kSecondStep = 4;
constexpr int kLastStep = 5;
constexpr int kBoxGacha = 6;
constexpr int kTicketGacha = 7;
constexpr int kFreeGacha = 8;
constexpr int kBonusGacha = 9;
constexpr int kPrizeBonusGacha = 10;
constexpr int kFurnitureGacha = 50012;
constexpr int kShell = 14002;
constexpr int kStarterPack = 200001;
// Must name each four-star friend that the gachas below can bring, or a right draw would be taken
// for a wrong one.
const std::vector<int> kFourStarFriends = {2, 8, 5, 9, 10, 14, 29, 222, 223, 322};

class GachaTest : public SandboxTest {
 protected:
  GachaTest() { Register(); }

  GachaRateViewResponse Rates(int gachaId) { return Send<GachaRateViewDescriptor>({.gacha_id = gachaId}); }
  // Pays by default with the union id, under which free and paid stones count together.
  GachaExecResponse Pull(int gachaId, int gachaType, int useItemId = ITEM_ID_STONE_UNION) {
    return Send<GachaExecDescriptor>({.gacha_id = gachaId, .gacha_type = gachaType, .my_use_item_id = useItemId});
  }
  bool IsPullRefused(int gachaId, int gachaType, int useItemId = ITEM_ID_STONE_UNION) {
    return IsRefused<GachaExecDescriptor>({.gacha_id = gachaId, .gacha_type = gachaType, .my_use_item_id = useItemId});
  }
  // Reads the stored account, not a reply, so it shows what a pull really left behind.
  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  // Exactly this many free and paid stones.
  void HoldStones(int free, int paid) {
    Apply([&](Call& call) {
      // Grant only adds, so what the account already holds has to go first.
      for (const int stone : {ITEM_ID_STONE_FREE, ITEM_ID_STONE_CHARGE}) {
        Charge(call, stone, CountOf(call.GetHoldings(), stone));
      }
      Grant(call, ITEM_ID_STONE_FREE, free);
      Grant(call, ITEM_ID_STONE_CHARGE, paid);
    });
  }
  // Adds an entry without looking for an existing one, so call it before the group has a count.
  void SetCeilingCount(int groupId, int count) {
    Apply([&](Call& call) { call.GetAccount().gacha.ceilings.push_back({.group_id = groupId, .count = count}); });
  }
  bool IsListed(int gachaId) {
    return std::ranges::any_of(Send<GachaDescriptor>().gachas,
                               [=](const Gacha& gacha) { return gacha.gacha_id == gachaId; });
  }
  static bool IsFourStarFriend(int itemId) {
    return std::ranges::find(kFourStarFriends, itemId) != kFourStarFriends.end();
  }
};

// The result points into items and lives no longer than that list. A missing item throws, so the
// test stops with its id.
const GachaRateItem& RateItemOf(const std::vector<GachaRateItem>& items, int itemId) {
  const GachaRateItem* item = FindWhere(items, [=](const GachaRateItem& rate) { return rate.item_id == itemId; });
  if (!item) throw std::runtime_error("no rate for " + std::to_string(itemId));
  return *item;
}

// The meteor gacha weighs 10,000 in all: its friends 4,000 (★4 400, ★3 1,200, ★2 2,400), its photos 6,000 (★4 600,
// ★3 1,800, ★2 3,600).
TEST_F(GachaTest, TheRatesOfEachPoolAreItsWeightsShare) {
  const GachaRateViewResponse rates = Rates(kMeteorGacha);
  // A rate is the prize's weight over that of its pool. For 雪鈴 with 100 that is 100 of all 10,000
  // (1%), of the friends' 4,000 (2.5%), of the 4,000 from three stars up, friends and photos
  // together (2.5%), of the four stars' 1,000 (10%) and of the four-star friends' 400 (25%).
  const struct {
    int itemId;
    bool pickup;
    double normal, decided, decided3, decided4, ceiling;
  } cases[] = {
      {2, true, 1.0, 2.5, 2.5, 10.0, 25.0},       // 雪鈴, picked up: 100.
      {5, false, 0.25, 0.625, 0.625, 2.5, 6.25},  // 夜墨: 25.
      {4, false, 1.5, 3.75, 3.75, 0.0, 0.0},      // 波波, ★3: 150.
      {3, false, 4.8, 12.0, 0.0, 0.0, 0.0},       // 栗栗, ★2: 480.
      {2008, false, 2.0, 0.0, 5.0, 20.0, 0.0},    // ★4 photo: 200.
      {2004, false, 4.5, 0.0, 11.25, 0.0, 0.0},   // ★3 photo: 450.
      {2001, false, 12.0, 0.0, 0.0, 0.0, 0.0},    // ★2 photo: 1,200.
  };
  for (const auto& expected : cases) {
    // Among the cases above, friends have ids below 2000 and photos from 2000 up.
    const bool isChara = expected.itemId < 2000;
    const auto& pickup = isChara ? rates.gacha_charas_result.pickup : rates.gacha_photos_result.pickup;
    const auto& other = isChara ? rates.gacha_charas_result.other : rates.gacha_photos_result.other;
    const GachaRateItem& item = RateItemOf(expected.pickup ? pickup : other, expected.itemId);
    EXPECT_EQ(item.item_num, 1) << expected.itemId;
    EXPECT_DOUBLE_EQ(item.normal, expected.normal) << expected.itemId;
    EXPECT_DOUBLE_EQ(item.decided, expected.decided) << expected.itemId;
    EXPECT_DOUBLE_EQ(item.decided_3, expected.decided3) << expected.itemId;
    EXPECT_DOUBLE_EQ(item.decided_4, expected.decided4) << expected.itemId;
    EXPECT_DOUBLE_EQ(item.decided_ceiling, expected.ceiling) << expected.itemId;
  }
  EXPECT_EQ(rates.gacha_charas_result.pickup.size(), 2U);
  EXPECT_EQ(rates.gacha_charas_result.other.size(), 21U);
  EXPECT_EQ(rates.gacha_photos_result.other.size(), 10U);
  EXPECT_TRUE(rates.gacha_item_result.pickup.empty() && rates.gacha_item_result.other.empty());
}

TEST_F(GachaTest, EachTypeHasALineForEachOfItsRaritiesHighestFirst) {
  const RarityViewResult rarities = Rates(kMeteorGacha).gacha_rarity_result;
  const std::vector<GachaRateRarity>& charas = rarities.rarity_charas.rarity;
  ASSERT_EQ(charas.size(), 3U);
  EXPECT_EQ(Select(charas, &GachaRateRarity::rarity), (std::vector{4, 3, 2}));
  EXPECT_EQ(Select(charas, &GachaRateRarity::normal), (std::vector{4.0, 12.0, 24.0}));
  EXPECT_EQ(Select(charas, &GachaRateRarity::decided), (std::vector{10.0, 30.0, 60.0}));
  // A rarity outside the pool keeps its line, with 0. Friends and photos share this pool: 10 + 30
  // here and 15 + 45 for the photos below make 100.
  EXPECT_EQ(Select(charas, &GachaRateRarity::decided_3), (std::vector{10.0, 30.0, 0.0}));
  EXPECT_EQ(Select(charas, &GachaRateRarity::decided_4), (std::vector{40.0, 0.0, 0.0}));
  EXPECT_EQ(Select(charas, &GachaRateRarity::decided_ceiling), (std::vector{100.0, 0.0, 0.0}));
  const std::vector<GachaRateRarity>& photos = rarities.rarity_photos.rarity;
  EXPECT_EQ(Select(photos, &GachaRateRarity::normal), (std::vector{6.0, 18.0, 36.0}));
  EXPECT_EQ(Select(photos, &GachaRateRarity::decided_3), (std::vector{15.0, 45.0, 0.0}));
  // A kind of prize that the gacha doesn't hold has no lines at all, not lines of 0.
  EXPECT_TRUE(rarities.rarity_items.rarity.empty());
  EXPECT_TRUE(rarities.rarity_master_room_furnitures.rarity.empty());
}

TEST_F(GachaTest, AnUnknownGachaHasNoRates) { EXPECT_TRUE(IsRefused<GachaRateViewDescriptor>({.gacha_id = 999})); }

TEST_F(GachaTest, APullTakesItsCostOnceFreeStonesFirst) {
  // A single pull costs 25: the 10 free stones go first and the other 15 come from the paid ones,
  // which leaves 85.
  HoldStones(10, 100);
  const GachaExecResponse single = Pull(kMeteorGacha, kSingle);
  EXPECT_EQ(single.gacha_result.size(), 1U);
  EXPECT_EQ(Held(ITEM_ID_STONE_FREE), 0);
  EXPECT_EQ(Held(ITEM_ID_STONE_CHARGE), 85);
  EXPECT_EQ(single.gacha.gacha_id, kMeteorGacha);
  EXPECT_EQ(single.gacha.total_sub_play_num, 1);
  EXPECT_EQ(single.gacha.last_play_time, server->Now());
  // A draw adds one to the count, but a four-star friend sets it back to 0. Which of the two
  // happened depends on the draw.
  EXPECT_EQ(single.gacha.ceiling_count, 1 - static_cast<int>(IsFourStarFriend(single.gacha_result[0].item_id)));

  EXPECT_TRUE(IsPullRefused(kMeteorGacha, kTen));  // 250 stones, of 85.
  EXPECT_EQ(Held(ITEM_ID_STONE_CHARGE), 85);
}

TEST_F(GachaTest, ARetriedPullIsAnsweredAgainAndChargedOnce) {
  HoldStones(300, 0);
  // Pull would compose a new message each time, and that would be a second pull. Only the same
  // message again is a retry.
  const Message pull = Compose<GachaExecDescriptor>(
      {.gacha_id = kMeteorGacha, .gacha_type = kTen, .my_use_item_id = ITEM_ID_STONE_UNION});
  const auto first = Deliver<GachaExecResponse>(pull);
  const auto again = Deliver<GachaExecResponse>(pull);
  ASSERT_FALSE(first.IsError());
  EXPECT_EQ(ToJson(again), ToJson(first));
  EXPECT_EQ(Held(ITEM_ID_STONE_FREE), 50);
  EXPECT_EQ(Stored().gacha.counters.at(0).total_sub_play_num, 1);
}

TEST_F(GachaTest, TheTenPullsLastDrawIsAFriend) {
  // Friends are 40% of a normal draw, so without the guarantee twenty friends in a row would come
  // about once in ninety million runs.
  for (int pull = 0; pull < 20; ++pull) {
    HoldStones(250, 0);
    const GachaExecResponse ten = Pull(kMeteorGacha, kTen);
    ASSERT_EQ(ten.gacha_result.size(), 10U);
    EXPECT_LE(ten.gacha_result.back().item_id, 1000) << pull;
  }
}

TEST_F(GachaTest, TheTicketPaysInsteadOfStonesAndNoOtherItemPays) {
  HoldStones(100, 0);
  Apply([](Call& call) { Grant(call, kMeteorTicket, 2); });
  // Counted after the grant, because the account may have held some before.
  const int tickets = Held(kMeteorTicket);
  Pull(kMeteorGacha, kSingle, kMeteorTicket);
  EXPECT_EQ(Held(kMeteorTicket), tickets - 1);
  EXPECT_EQ(Held(ITEM_ID_STONE_UNION), 100);
  // Stones are accepted only under the union id, even though free ones are held. The refusals
  // after it are for a foreign item, an unknown type and an unknown gacha, and none of them may
  // cost anything.
  EXPECT_TRUE(IsPullRefused(kMeteorGacha, kSingle, ITEM_ID_STONE_FREE));
  EXPECT_TRUE(IsPullRefused(kMeteorGacha, kSingle, 14001));
  EXPECT_TRUE(IsPullRefused(kMeteorGacha, 3));
  EXPECT_TRUE(IsPullRefused(999, kSingle));
  EXPECT_EQ(Held(kMeteorTicket), tickets - 1);
  EXPECT_EQ(Held(ITEM_ID_STONE_UNION), 100);
}

TEST_F(GachaTest, TheHundredthDrawWithoutAFourStarFriendBringsOne) {
  HoldStones(25, 0);
  // With 99 draws behind it, the next is the hundredth and has to come from the four-star friends.
  SetCeilingCount(kMeteorGacha, 99);
  const GachaExecResponse pull = Pull(kMeteorGacha, kSingle);
  EXPECT_TRUE(IsFourStarFriend(pull.gacha_result.at(0).item_id)) << pull.gacha_result.at(0).item_id;
  EXPECT_EQ(pull.gacha.ceiling_count, 0);
  const auto listed = Send<GachaDescriptor>().gachas;
  // The list has to show the reset count as well, on each entry of this gacha.
  for (const Gacha& type : Where(listed, [](const Gacha& gacha) { return gacha.gacha_id == kMeteorGacha; })) {
    EXPECT_EQ(type.ceiling_count, 0);
  }
}

TEST_F(GachaTest, ADuplicateFourStarFriendAlsoBringsATicket) {
  HoldStones(25, 0);
  SetCeilingCount(kMeteorGacha, 99);
  // The ceiling decides that a four-star friend comes but not which one, so the player gets them
  // all beforehand to make any of them a duplicate.
  Apply([](Call& call) {
    for (const int friendId : kFourStarFriends) Grant(call, friendId);
  });
  // Counted after the grants, so that anything they bring along is not taken for the pull's
  // ticket.
  const int tickets = Held(ITEM_ID_GACHA_TICKET_RARITY4);
  const GachaResult drawn = Pull(kMeteorGacha, kSingle).gacha_result.at(0);
  EXPECT_EQ(drawn.rep_flg, 1);
  const std::vector<RepItem> replaced = OrEmpty(drawn.rep_item_list);
  ASSERT_EQ(replaced.size(), 2U);
  // For friend 2 this is item 11002.
  EXPECT_EQ(replaced[0].rep_item_id, 11000 + drawn.item_id);  // Her photo pocket material.
  EXPECT_EQ(replaced[1].rep_item_id, ITEM_ID_GACHA_TICKET_RARITY4);
  EXPECT_EQ(Held(ITEM_ID_GACHA_TICKET_RARITY4), tickets + 1);
}

TEST_F(GachaTest, ARoulettePullUsesOneOfTodaysDraws) {
  // Without a roulette of today there are no draws to use.
  EXPECT_TRUE(IsPullRefused(kRouletteGacha, kSingle));
  // Sets the state of a spun roulette with one draw left; the time of creation makes it today's.
  Apply([&](Call& call) {
    call.GetAccount().home.roulette = {.roulette_id = kRouletteGacha,
                                       .target_gacha_id = kRouletteGacha,
                                       .remaining_draw_count = 1,
                                       .created_at = call.now};
  });
  const int stones = Held(ITEM_ID_STONE_UNION);
  EXPECT_EQ(Pull(kRouletteGacha, kSingle).gacha_result.size(), 1U);
  EXPECT_EQ(Held(ITEM_ID_STONE_UNION), stones);
  EXPECT_EQ(Stored().home.roulette.remaining_draw_count, 0);
  EXPECT_TRUE(IsPullRefused(kRouletteGacha, kSingle));
}

TEST_F(GachaTest, OnlyTheCurrentStepOfAChainPulls) {
  HoldStones(2000, 0);
  Pull(kFirstStep, kSingle);
  // The first step costs 150. The other two take 450 together, which leaves 1,400 after the round.
  EXPECT_EQ(Held(ITEM_ID_STONE_UNION), 1850);
  EXPECT_TRUE(IsPullRefused(kFirstStep, kSingle));
  EXPECT_TRUE(IsPullRefused(kLastStep, kSingle));
  Pull(kSecondStep, kSingle);
  EXPECT_TRUE(IsPullRefused(kSecondStep, kSingle));
  const GachaExecResponse last = Pull(kLastStep, kSingle);
  EXPECT_EQ(Held(ITEM_ID_STONE_UNION), 1400);
  // Its last draw is a four-star friend or photo.
  const int guaranteed = last.gacha_result.at(9).item_id;
  // Items 2008 to 2010 are the four-star photos.
  EXPECT_TRUE(IsFourStarFriend(guaranteed) || (guaranteed >= 2008 && guaranteed <= 2010)) << guaranteed;
  // Then the chain begins anew.
  EXPECT_TRUE(IsPullRefused(kLastStep, kSingle));
  // With one pull on each step the counts are equal again, which makes the first step the current
  // one.
  Pull(kFirstStep, kSingle);
}

TEST_F(GachaTest, AStepChainStartsAgainAtFourInTheMorning) {
  HoldStones(2000, 0);
  Pull(kFirstStep, kSingle);
  clock.Advance(TimeSpan::FromHours(15));  // 03:00 of Thursday.
  // An hour before the reset the second step is still the current one, so the first stays refused.
  EXPECT_TRUE(IsPullRefused(kFirstStep, kSingle));
  clock.Advance(TimeSpan::FromHours(1));
  // The reset put the chain back to its first step, so the second is refused although the first
  // was pulled the day before.
  EXPECT_TRUE(IsPullRefused(kSecondStep, kSingle));
  const auto steps =
      Where(Send<GachaDescriptor>().gachas, [](const Gacha& gacha) { return gacha.gacha_id == kFirstStep; });
  ASSERT_EQ(steps.size(), 1U);
  // The listing shows 0 before any new pull: counts from before the reset no longer apply.
  EXPECT_EQ(steps[0].total_sub_play_num, 0);
  Pull(kFirstStep, kSingle);
}

TEST_F(GachaTest, ABoxGivesExactlyItsStockAndRefillsWithinItsResets) {
  HoldStones(1000, 0);
  // Keyed by item and amount, since a prize is a certain number of an item.
  std::map<std::pair<int, int>, int> drawn;
  for (int pull = 0; pull < 5; ++pull) {
    const GachaExecResponse ten = Pull(kBoxGacha, kTen);
    // The box holds 50 prizes: 40 are left after the first pull of ten and none after the fifth.
    EXPECT_EQ(ten.gacha.box_remain_num, 40 - 10 * pull);
    for (const GachaResult& prize : ten.gacha_result) ++drawn[{prize.item_id, prize.item_num}];
  }
  // The five pulls must empty the box exactly, whatever the order of the draws: 1 + 1 + 3 + 10 +
  // 15 + 20 = 50.
  EXPECT_EQ(
      drawn,
      (std::map<std::pair<int, int>, int>{
          {{2008, 1}, 1}, {{100003, 1}, 1}, {{30001, 50}, 3}, {{kShell, 1}, 10}, {{31001, 1}, 15}, {{14001, 1}, 20}}));
  EXPECT_TRUE(IsPullRefused(kBoxGacha, kSingle));
  // Prizes that have run out stay in the rates, with 0 remaining.
  EXPECT_EQ(Rates(kBoxGacha).gacha_item_result.other.size(), 4U);
  EXPECT_EQ(RateItemOf(Rates(kBoxGacha).gacha_item_result.other, 14001).remain_num, 0);

  Send<GachaResetDescriptor>({.gacha_id = kBoxGacha});
  // A copy, not a reference: the reply that RateItemOf points into is gone at the end of this
  // statement.
  const GachaRateItem acorns = RateItemOf(Rates(kBoxGacha).gacha_item_result.other, 14001);
  EXPECT_EQ(acorns.remain_num, 20);
  // 20 of the 50 prizes. In a box the rates follow what is left, so the next draw changes them.
  EXPECT_DOUBLE_EQ(acorns.normal, 40.0);
  const GachaExecResponse single = Pull(kBoxGacha, kSingle);
  EXPECT_EQ(single.gacha.box_remain_num, 49);
  EXPECT_EQ(single.gacha.reset_num, 1);
  const GachaRateItem afterOne = RateItemOf(Rates(kBoxGacha).gacha_item_result.other, 14001);
  // Of the 49 left, 19 are acorns if the draw took one (about 38.8%), otherwise 20 (about 40.8%).
  EXPECT_DOUBLE_EQ(afterOne.normal, 100.0 * (single.gacha_result.at(0).item_id == 14001 ? 19 : 20) / 49);

  // A refill doesn't need an empty box: 49 prizes are still in it.
  Send<GachaResetDescriptor>({.gacha_id = kBoxGacha});
  EXPECT_TRUE(IsRefused<GachaResetDescriptor>({.gacha_id = kBoxGacha}));  // Two refills.
  EXPECT_TRUE(IsRefused<GachaResetDescriptor>({.gacha_id = kMeteorGacha}));
}

TEST_F(GachaTest, TheGoldTicketBringsAFourStarFriend) {
  HoldStones(0, 0);
  const int tickets = Held(ITEM_ID_GACHA_TICKET_RARITY4);
  // The count at the end equals the duplicates only if the test starts from no tickets.
  if (tickets > 0) Apply([&](Call& call) { Charge(call, ITEM_ID_GACHA_TICKET_RARITY4, tickets); });
  EXPECT_TRUE(IsPullRefused(kTicketGacha, kSingle, ITEM_ID_GACHA_TICKET_RARITY4));
  // A gacha stays on the list while the player can't pay for it.
  EXPECT_TRUE(IsListed(kTicketGacha));
  Apply([](Call& call) { Grant(call, ITEM_ID_GACHA_TICKET_RARITY4, 3); });
  int duplicates = 0;
  for (int pull = 0; pull < 3; ++pull) {
    const GachaResult drawn = Pull(kTicketGacha, kSingle, ITEM_ID_GACHA_TICKET_RARITY4).gacha_result.at(0);
    EXPECT_TRUE(IsFourStarFriend(drawn.item_id)) << drawn.item_id;
    duplicates += drawn.rep_flg;
  }
  // A duplicate gives a ticket back.
  EXPECT_EQ(Held(ITEM_ID_GACHA_TICKET_RARITY4), duplicates);
}

TEST_F(GachaTest, TheDaysFirstFreePullIsFreeOnceADay) {
  HoldStones(100, 0);
  EXPECT_EQ(Pull(kFreeGacha, kSingle).gacha.disc_play_num, 1);
  EXPECT_EQ(Held(ITEM_ID_STONE_UNION), 100);
  // The second pull of the day costs the full 25 and doesn't count as a discounted one: the next
  // free pull brings that count to 2, not 3.
  Pull(kFreeGacha, kSingle);
  EXPECT_EQ(Held(ITEM_ID_STONE_UNION), 75);
  // Midnight is enough for a new free pull; the step chain above waits until 04:00.
  clock.Advance(TimeSpan::FromHours(12));  // Thursday.
  EXPECT_EQ(Pull(kFreeGacha, kSingle).gacha.disc_play_num, 2);
  EXPECT_EQ(Held(ITEM_ID_STONE_UNION), 75);
}

TEST_F(GachaTest, TheTypeAndSetBonusesComeWithTheFirstThreePulls) {
  HoldStones(1000, 0);
  // The fourth pull is there to show that the bonuses end after the third.
  for (int pull = 1; pull <= 4; ++pull) {
    // Read anew for each pull, since each bonus adds a ticket.
    const int tickets = Held(kMeteorTicket);
    const GachaExecResponse ten = Pull(kBonusGacha, kTen);
    if (pull <= 3) {
      ASSERT_TRUE(ten.gachatype_omake) << pull;
      EXPECT_EQ(ten.gachatype_omake->item_id, kMeteorTicket);
      EXPECT_EQ(Held(kMeteorTicket), tickets + 1);
      // The set is reported as a single entry under the id of its pack.
      ASSERT_EQ(ten.gachatype_omake_preset.size(), 1U);
      EXPECT_EQ(ten.gachatype_omake_preset[0].item_id, kStarterPack);
    } else {
      EXPECT_FALSE(ten.gachatype_omake);
      EXPECT_TRUE(ten.gachatype_omake_preset.empty());
      EXPECT_EQ(Held(kMeteorTicket), tickets);
    }
  }
}

TEST_F(GachaTest, APickedUpFriendBringsHerPrizeBonus) {
  int withBonus = 0;
  // Stops after the first pull with a picked-up friend. The limit of 60 pulls keeps the loop
  // finite if none comes.
  for (int pull = 0; pull < 60 && withBonus == 0; ++pull) {
    HoldStones(250, 0);
    for (const GachaResult& prize : Pull(kPrizeBonusGacha, kTen).gacha_result) {
      const bool isPickedUp = prize.item_id == 2 || prize.item_id == 8;
      // Checked on every prize, so a bonus on one that isn't picked up fails as well.
      ASSERT_EQ(prize.omake_item_list.size(), isPickedUp ? 1U : 0U) << prize.item_id;
      if (!isPickedUp) continue;
      EXPECT_EQ(prize.omake_item_list[0].item_id, kShell);
      EXPECT_EQ(prize.omake_item_list[0].item_num, 5);
      ++withBonus;
    }
  }
  // Without a picked-up friend the loop would have checked no bonus at all.
  EXPECT_GT(withBonus, 0);
}

TEST_F(GachaTest, TheFurnitureGachaGivesTreeHousePieces) {
  HoldStones(100, 0);
  const GachaExecResponse ten = Pull(kFurnitureGacha, kTen);
  int pieces = 0;
  for (const GachaResult& prize : ten.gacha_result) {
    EXPECT_GE(prize.item_id, 600001);
    EXPECT_LE(prize.item_id, 600003);
  }
  // Pieces drawn more than once add up, so the sum over the three ids must be all ten draws.
  for (const int piece : {600001, 600002, 600003}) pieces += Held(piece);
  EXPECT_EQ(pieces, 10);
  const GachaRateViewResponse rates = Rates(kFurnitureGacha);
  EXPECT_EQ(Select(rates.gacha_rarity_result.rarity_master_room_furnitures.rarity, &GachaRateRarity::normal),
            (std::vector{10.0, 30.0, 60.0}));
  // Only the first two lines belong to this pool: 10 and 30 of together 40 make 25% and 75%.
  EXPECT_EQ(Select(rates.gacha_rarity_result.rarity_master_room_furnitures.rarity, &GachaRateRarity::decided_4),
            (std::vector{25.0, 75.0, 0.0}));
}

}  // namespace
}  // namespace sandbox
