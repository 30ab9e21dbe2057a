/*
 * Plays a player's day through the sandbox server and checks what each step leaves behind: login
 * gifts, missions, the present box, furniture, quest clears and repeated friends. The fixture
 * registers an account, and its helpers send requests as the client would, while Apply changes
 * state directly where no request is needed. Results are read from the answer's assets, from a
 * fresh mission list or from the stored account. The tests share one clock idea: it starts at noon
 * on a Wednesday, and daily and weekly periods turn as it is advanced.
 */
#include <gmock/gmock.h>

#include "data/item/item_def.h"
#include "data/mst/mst_item.h"
#include "net/protocol/chara.h"
#include "net/protocol/present.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"
#include "sandbox/rules/prizes.h"
#include "sandbox/rules/quests.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

constexpr int kDailyLogin = 10001;
constexpr int kDailyFurniture = 10005;
constexpr int kThreeDailies = 10024;
constexpr int kLuckyBag = 10051;
constexpr int kWeeklyLogins = 20001;
// Places count from 1, so the carpet's is the eighth entry of the stored furniture list.
constexpr int kDeskPlace = 1;
constexpr int kCarpetPlace = 8;

class DailyLifeTest : public SandboxTest {
 protected:
  DailyLifeTest() { Register(); }

  HomeCheckResponse Visit() { return Send<HomeCheckDescriptor>(); }
  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }

  // Asks the server anew on each call and names all the mission types used here, so an id is found
  // whatever its type and its status is that of the clock's present time.
  Mission Listed(int id) {
    const auto list = Send<MissionListDescriptor>({.mission_types = {1, 2, 3, 4, 5, 6, 7, 8}}).missions;
    return FirstWhere(list, [id](const Mission& mission) { return mission.mission_id == id; });
  }
  // A claim carries the period time that the list shows at this moment, so one built today and
  // sent on a later day names the old period.
  std::vector<AcceptMission> ClaimOf(int id) { return {{id, Listed(id).mission_datetime}}; }

  static auto Days(const HomeCheckResponse& answer) {
    return Select(answer.bonuses, [](const Bonus& bonus) { return std::pair(bonus.bonus_id, bonus.days); });
  }
  // Reads the missions that this very answer reports as changed, which tells progress made by the
  // request apart from progress made before it.
  static auto Moved(const Assets& assets) { return Select(OrEmpty(assets.update_mission_list), &Mission::mission_id); }
};

TEST_F(DailyLifeTest, OnlyTheDaysFirstVisitBringsGiftsAndMissions) {
  const int gold = Held(ItemDef::ITEM_ID_T_COIN);
  const auto first = Visit();
  EXPECT_THAT(Days(first), ElementsAre(Pair(1, 1), Pair(2, 1), Pair(3, 1), Pair(4, 1)));
  EXPECT_THAT(Select(first.bonuses, &Bonus::receive), ElementsAre(1, 0, 0, 1));
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), gold + 5000);
  EXPECT_THAT(first.roulette_data->action_id, Not(IsEmpty()));
  EXPECT_THAT(Moved(first.assets), testing::Contains(kDailyLogin));

  // From noon this is 23:59:59 of the same day, so the visit must bring nothing; the one second
  // added further down crosses midnight and makes it day 2.
  clock.Advance(TimeSpan::FromHours(12) - TimeSpan::FromSeconds(1));
  const auto second = Visit();
  EXPECT_THAT(second.bonuses, IsEmpty());
  EXPECT_THAT(Moved(second.assets), IsEmpty());
  EXPECT_THAT(second.roulette_data->action_id, IsEmpty());
  // An empty action_id with an unchanged count shows that a repeated visit does not use up a draw.
  EXPECT_EQ(second.roulette_data->remaining_draw_count, first.roulette_data->remaining_draw_count);

  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(Visit().bonuses.at(0).days, 2);
}

// Seven visits with growing gaps of 1 to 7 days put the eighth visit 28 days after the first.
// Bonus 1 is back at day 1 after its seven days, bonuses 2 and 3 count on to 8, and bonus 4 is no
// longer in the answer.
TEST_F(DailyLifeTest, TheWeeksSheetLoopsAndTheCampaignEnds) {
  for (int day = 1; day <= 7; ++day) {
    Visit();
    clock.Advance(TimeSpan::FromDays(day));  // Days away cost nothing.
  }
  EXPECT_THAT(Days(Visit()), ElementsAre(Pair(1, 1), Pair(2, 8), Pair(3, 8)));
}

TEST_F(DailyLifeTest, TheTutorialIsNotInterruptedByGifts) {
  // The fixture's constructor has already registered an account, so the new kind needs a restart
  // and a second registration to apply.
  options.player = PlayerKind::New;
  Restart();
  Register();
  const auto answer = Visit();
  EXPECT_TRUE(answer.bonuses.empty() && !answer.roulette_data);
}

TEST_F(DailyLifeTest, AMissionIsClaimedOnceAndOnlyInItsPeriod) {
  // Built before the mission is done and sent again after the visit: progress within the day does
  // not change the period time, so the same claim turns from refused to accepted.
  const auto claim = ClaimOf(kDailyLogin);
  EXPECT_TRUE(IsRefused<MissionBonusAcceptDescriptor>({.accept_mission_list = claim})) << "not done yet";
  Visit();
  // Counted before the doubled claim below, so the exact gain of 5 also proves that the refused
  // request granted nothing.
  const int stones = Held(ItemDef::ITEM_ID_STONE_FREE);
  EXPECT_TRUE(IsRefused<MissionBonusAcceptDescriptor>({.accept_mission_list = {{claim[0], claim[0]}}}));
  EXPECT_THAT(Moved(Send<MissionBonusAcceptDescriptor>({.accept_mission_list = claim}).assets), IsEmpty());
  EXPECT_EQ(Held(ItemDef::ITEM_ID_STONE_FREE), stones + 5);
  EXPECT_EQ(Listed(kDailyLogin).accept_flg, 1);

  // The lucky bag is refused by the ordinary accept even though it is ready, and goes through the
  // special one, whose answer names what was drawn instead of a lottery item.
  EXPECT_TRUE(IsRefused<MissionBonusAcceptDescriptor>({.accept_mission_list = ClaimOf(kLuckyBag)}));
  const auto bag = Send<MissionBonusSpecialAcceptDescriptor>({.accept_mission_list = ClaimOf(kLuckyBag)});
  EXPECT_NE(ItemDef::Id2Kind(bag.gacha_result.at(0).item_id), ItemDef::Kind::LOTTERY_ITEM);

  clock.Advance(TimeSpan::FromDays(4));  // Sunday.
  // The sum is zero when both the progress and the accepted flag have been cleared by the new day.
  EXPECT_EQ(Listed(kDailyLogin).mission_status + Listed(kDailyLogin).accept_flg, 0);
  Visit();
  // Sunday's visit has completed the mission again, so the refusal can come from the old period
  // time alone.
  EXPECT_TRUE(IsRefused<MissionBonusAcceptDescriptor>({.accept_mission_list = claim})) << "Wednesday's";
  Send<MissionBonusAcceptDescriptor>({.accept_mission_list = ClaimOf(kDailyLogin)});
  // Wednesday's and Sunday's visits make 2; a day later it is Monday, a new week, and the count is
  // back at 0.
  EXPECT_EQ(Listed(kWeeklyLogins).mission_status, 2);
  clock.Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(Listed(kWeeklyLogins).mission_status, 0);
}

// Rewards that would pass their holding limit wait in the present box under their label, and the answers that bring
// them carry the box's new count.
TEST_F(DailyLifeTest, RewardsPastTheirHoldingLimitWaitInThePresentBox) {
  // Grants just the difference to stackMax, so the item stands exactly at its limit and one more
  // would not fit; returns that amount.
  const auto fill = [this](int itemId) {
    Apply([itemId](Call& call) {
      const int limit = call.server.master.At(&MstItemCommon::id, itemId).stackMax;
      Grant(call, itemId, limit - CountOf(call.GetHoldings(), itemId));
    });
    return Held(itemId);
  };
  const auto boxed = [this](std::string_view label) {
    std::vector<std::pair<int, int>> items;
    for (const UserPresent& present : Stored().presents) {
      if (present.labelText == label) items.emplace_back(present.itemId, present.itemNum);
    }
    return items;
  };

  // Must come before the day's first visit, whose 5000 coins then have no room and go to the box.
  const int gold = fill(ItemDef::ITEM_ID_T_COIN);
  const auto visit = Visit();
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), gold);
  EXPECT_THAT(boxed("登入獎勵"), ElementsAre(Pair(ItemDef::ITEM_ID_T_COIN, 5000)));
  EXPECT_EQ(visit.bonuses.at(0).receive, 1) << "the day's gift counts as received";
  // The count covers the whole box, not just the presents under this label.
  EXPECT_EQ(visit.assets.present_num, std::ssize(Stored().presents));

  const int stones = fill(ItemDef::ITEM_ID_STONE_FREE);
  const auto claimed = Send<MissionBonusAcceptDescriptor>({.accept_mission_list = ClaimOf(kDailyLogin)});
  EXPECT_EQ(Held(ItemDef::ITEM_ID_STONE_FREE), stones);
  EXPECT_THAT(boxed("任務獎勵"), ElementsAre(Pair(ItemDef::ITEM_ID_STONE_FREE, 5)));
  EXPECT_EQ(claimed.assets.present_num, std::ssize(Stored().presents));
  EXPECT_EQ(Listed(kDailyLogin).accept_flg, 1);
  EXPECT_TRUE(IsRefused<MissionBonusAcceptDescriptor>({.accept_mission_list = ClaimOf(kDailyLogin)}));
  EXPECT_EQ(boxed("任務獎勵").size(), 1U) << "a claim is kept once";

  // Taken out of the box once there is room again.
  Apply([](Call& call) { Charge(call, ItemDef::ITEM_ID_STONE_FREE, 5); });
  // The charge has made room for exactly the 5 stones waiting, so taking them brings the holding
  // back to its limit.
  const std::int64_t id =
      FirstWhere(Stored().presents, [](const UserPresent& p) { return p.labelText == "任務獎勵"; }).id;
  Send<PresentGetDescriptor>({.targetIdList = {id}, .rangeHigh = 300, .histRangeHigh = 100});
  EXPECT_EQ(Held(ItemDef::ITEM_ID_STONE_FREE), stones);
  EXPECT_THAT(boxed("任務獎勵"), IsEmpty());
}

TEST_F(DailyLifeTest, DailyMissionsAndStandingsCountTowardOthers) {
  Visit();
  Apply([](Call& call) { CountForMissions(call, MissionGoal::kGachaPull, 10); });
  Apply([](Call& call) { CountForMissions(call, MissionGoal::kGachaPull); });
  // A visit and eleven pulls in two calls leave the status at 2, so the pulls are not counted one
  // by one toward this mission.
  EXPECT_EQ(Listed(kThreeDailies).mission_status, 2);
  // The furniture change completes its own daily mission, and that in turn moves the three-dailies
  // mission within the same answer.
  const auto third = Send<FurnitureChangeDescriptor>({.furnitures = {{kDeskPlace, 50011}}}).assets;
  EXPECT_THAT(Moved(third), testing::IsSupersetOf({kDailyFurniture, kThreeDailies}));
  EXPECT_NE(third.player_info->first_daily_mission_achieve_time, 0);

  constexpr int kTotalStatus = 30401;
  // The lower value is sent last: a result of 15000 means the best is kept, neither the latest
  // 9000 nor the sum 24000.
  for (const int status : {15000, 9000}) Send<UpdateTotalPelkaStatusDescriptor>({.pelkastatus = status});
  EXPECT_EQ(Listed(kTotalStatus).mission_status, 15000);
}

TEST_F(DailyLifeTest, FurnitureMustBeOwnedAndFitItsPlace) {
  // The values are close to accepted ones: 50011 fits the desk below but not place 99, and 0
  // empties the carpet's place but is refused for the desk.
  const Furniture refused[] = {{kDeskPlace, 50012}, {kDeskPlace, 0}, {5, 50015}, {99, 50011}};
  for (const Furniture& wanted : refused) {
    EXPECT_TRUE(IsRefused<FurnitureChangeDescriptor>({.furnitures = {wanted}})) << ToJson(wanted);
  }
  EXPECT_THAT(Moved(Send<FurnitureChangeDescriptor>({.furnitures = {{kDeskPlace, 50001}}}).assets), IsEmpty());
  // One request changes two places; the restart after it shows that both were stored and that the
  // other seven kept their furniture.
  Send<FurnitureChangeDescriptor>({.furnitures = {{kDeskPlace, 50011}, {kCarpetPlace, 0}}});
  Restart();
  EXPECT_THAT(Select(Stored().home.furnitures, &Furniture::furniture_id),
              ElementsAre(50011, 50002, 50003, 50004, 50005, 50006, 50007, 0, 50009));
}

TEST_F(DailyLifeTest, AClearOpensTheNextQuestAndCountsForItsOwnMission) {
  const auto open = [&] { return Select(Send<QuestDescriptor>().quests, &Quest::quest_id); };
  EXPECT_THAT(open(), Not(testing::Contains(10010102)));
  // Clearing a quest that is not open yet throws, so the order matters: 10010101 must be cleared
  // before 10010102 can be.
  EXPECT_THROW(Apply([](Call& call) { RecordClear(call, 10010102, 0); }), Refusal);
  const auto moved = Moved(Apply([](Call& call) { RecordClear(call, 10010101, 0); }));
  EXPECT_THAT(open(), testing::Contains(10010102));
  EXPECT_THAT(moved, testing::AllOf(testing::Contains(60003), Not(testing::Contains(40002))));
}

// Both grants run in one call, so the second already sees the friend given by the first and turns
// into item 11008, of which exactly one is held afterwards.
TEST_F(DailyLifeTest, AFriendWhoComesAgainLeavesHerGem) {
  Apply([](Call& call) {
    EXPECT_TRUE(GrantPrize(call, 8, 1).is_new);
    EXPECT_EQ(OwnedChara(call, 8).rank, 4);
    EXPECT_EQ(GrantPrize(call, 8, 1).rep_item_list->at(0).rep_item_id, 11008);
  });
  EXPECT_EQ(Held(11008), 1);
}

}  // namespace
}  // namespace sandbox
