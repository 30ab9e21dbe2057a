#include "net/protocol/event.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/quests.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// The sample growth event 5 opens on 23 June, with a second period from 26 June; 栗栗 (3) is one of its growth
// friends, 波波 (4) and 小楓 (1) are not, and 虎珀 (8) is not owned.
constexpr int kEvent = 5;
constexpr int kGrowthFriend = 3;
constexpr int kMaple = 1;
constexpr int kBobo = 4;
constexpr int kNotOwned = 8;
constexpr int kGrowthQuest = 50050101;

class GrowthEventTest : public SandboxTest {
 protected:
  GrowthEventTest() {
    Register();
    Apply([](Call& call) {
      for (const int chara : {kMaple, kBobo, kGrowthFriend}) Grant(call, chara);
    });
    // Noon of 23 June.
    clock.Advance(TimeSpan::FromDays(13));
  }

  bool Picks(int charaId) {
    return !IsRefused<SelectGrowthEventCharaIdDescriptor>({.event_id = kEvent, .chara_id = charaId});
  }
  GetGrowthEventCharaIdResponse Pick() { return Send<GetGrowthEventCharaIdDescriptor>({.event_id = kEvent}); }
};

TEST_F(GrowthEventTest, OnlyAnOwnedFriendOutsideTheGrowthFriendsIsPicked) {
  EXPECT_FALSE(Picks(kNotOwned));
  EXPECT_FALSE(Picks(kGrowthFriend));
  EXPECT_EQ(Pick().chara_id, 0) << "a refused pick leaves none";
  EXPECT_TRUE(Picks(kMaple));
  const GetGrowthEventCharaIdResponse pick = Pick();
  EXPECT_EQ(pick.chara_id, kMaple);
  EXPECT_GT(pick.select_chara_datetime, 0);
  EXPECT_EQ(pick.quest_clear_datetime, 0);
}

TEST_F(GrowthEventTest, APickChangesWhileUnclearedAndAgainOnlyInTheNextPeriodOnceCleared) {
  ASSERT_TRUE(Picks(kMaple));
  EXPECT_TRUE(Picks(kBobo)) << "her quest is not cleared yet";
  Apply([](Call& call) { RecordClear(call, kGrowthQuest, 0); });
  const GetGrowthEventCharaIdResponse cleared = Pick();
  EXPECT_EQ(cleared.chara_id, kBobo);
  EXPECT_GE(cleared.quest_clear_datetime, cleared.select_chara_datetime);

  clock.Advance(TimeSpan::FromHours(1));
  EXPECT_FALSE(Picks(kMaple)) << "picked and cleared in this period";
  EXPECT_EQ(Pick().chara_id, kBobo);
  // A later clear does not move the first one.
  Apply([](Call& call) { RecordClear(call, kGrowthQuest, 0); });
  EXPECT_EQ(Pick().quest_clear_datetime, cleared.quest_clear_datetime);

  // The second period, from noon of 24 June, within the event's turn.
  clock.Advance(TimeSpan::FromDays(1));
  EXPECT_TRUE(Picks(kMaple)) << "a new period has begun";
  EXPECT_EQ(Pick().quest_clear_datetime, 0) << "a new pick has earned no clear yet";
}

TEST_F(GrowthEventTest, NothingIsPickedBeforeTheEventOpens) {
  clock.Advance(TimeSpan::FromDays(-13));
  EXPECT_FALSE(Picks(kMaple));
  EXPECT_TRUE(IsRefused<GetGrowthEventCharaIdDescriptor>({.event_id = kEvent}));
}

}  // namespace
}  // namespace sandbox
