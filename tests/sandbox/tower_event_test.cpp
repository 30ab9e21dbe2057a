#include "net/protocol/quest.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/photo_bonuses.h"
#include "sandbox/rules/quests.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// The sample tower event from 29 June: floors 50070101 to 50070103, the hard tower from 50070201 with the first
// floor's clear, and the extra tower's top 50070301 with the hard tower's first floor and its own time, 1 July noon.
constexpr int kFloor1 = 50070101;
constexpr int kFloor2 = 50070102;
constexpr int kFloor3 = 50070103;
constexpr int kHard1 = 50070201;
constexpr int kExtra = 50070301;

class TowerEventTest : public SandboxTest {
 protected:
  TowerEventTest() {
    Register();
    // Noon of 29 June.
    clock.Advance(TimeSpan::FromDays(19));
  }
  bool IsOpen(int questId) {
    bool open = false;
    Apply([&](Call& call) {
      UpdateQuests(call);
      open = FindProgress(call, questId) != nullptr;
    });
    return open;
  }
  void Clear(int questId) {
    Apply([questId](Call& call) { RecordClear(call, questId, 0); });
  }
};

TEST_F(TowerEventTest, FloorsOpenOneByOneAndTheHardAndExtraTowersWaitForTheirQuestAndTime) {
  EXPECT_TRUE(IsOpen(kFloor1));
  EXPECT_FALSE(IsOpen(kFloor2));
  EXPECT_FALSE(IsOpen(kHard1));
  Clear(kFloor1);
  EXPECT_TRUE(IsOpen(kFloor2));
  EXPECT_FALSE(IsOpen(kFloor3));
  EXPECT_TRUE(IsOpen(kHard1)) << "the first floor opens the hard tower";
  Clear(kHard1);
  EXPECT_FALSE(IsOpen(kExtra)) << "the extra tower's time lies ahead";
  clock.Advance(TimeSpan::FromDays(2));
  EXPECT_TRUE(IsOpen(kExtra));
}

TEST_F(TowerEventTest, NoFloorOpensBeforeTheEvent) {
  clock.Advance(TimeSpan::FromDays(-1));
  EXPECT_FALSE(IsOpen(kFloor1));
}

// The tower's floors earn its feathers: each battle draws 20 雲頂羽毛 besides its enemies' drops, and the clear grants
// them.
TEST_F(TowerEventTest, EachFloorsBattleEarnsTheTowersFeathers) {
  constexpr int kTowerFeather = 90007;
  Apply([](Call& call) {
    UpdateQuests(call);
    call.GetHoldings().player.stamina = 30;
    call.GetHoldings().player.stamina_updated_at = call.now;
  });
  const QuestStartResponse started =
      Send<QuestStartDescriptor>({.quest_id = kFloor1, .deck_id = 1, .friend_id = 0, .helper_chara_id = 0});
  int feathers = 0;
  for (const DrewItem& drop : started.drew_items) {
    if (drop.item_id == kTowerFeather && drop.drop_type == kTermDrop) feathers += drop.item_num;
  }
  EXPECT_EQ(feathers, 20);
  Send<QuestEndDescriptor>({.quest_id = kFloor1, .end_type = 1, .eval = 3, .hash_id = started.hash_id});
  EXPECT_EQ(CountOf(Stored().holdings, kTowerFeather), 20);
}

}  // namespace
}  // namespace sandbox
