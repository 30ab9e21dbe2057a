// The maps of a large event that keys open: the keys are spent once, on the map's key quest, and only when held.
#include "net/protocol/quest.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/quests.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// The sample world's sky isles: the windmill opens with one free key, the rainbow bridge with one bought key; the
// harbour needs none.
constexpr int kWindmillQuest = 50060201;
constexpr int kRainbowQuest = 50060301;
constexpr int kHarbourQuest = 50060101;
constexpr int kFreeKey = 90016;
constexpr int kPaidKey = 90026;

class QuestOpenTest : public SandboxTest {
 protected:
  QuestOpenTest() {
    // The event's first day.
    clock.Advance(TimeSpan::FromDays(16));
    Register();
    Apply([](Call& call) {
      Grant(call, kFreeKey, 2);
      UpdateQuests(call);
    });
  }
  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  bool IsShut(int questId) {
    bool shut = false;
    Apply([&](Call& call) {
      shut = IsShutByKey(call, call.server.master.At(&MstQuestQuestoneData::questOneId, questId));
    });
    return shut;
  }
};

TEST_F(QuestOpenTest, TheKeysAreSpentOnceAndTheAnswerCarriesTheOpenedQuest) {
  EXPECT_TRUE(IsShut(kWindmillQuest));
  const QuestOpenResponse answer = Send<QuestOpenDescriptor>({.quest_id = kWindmillQuest});
  EXPECT_EQ(answer.oepn_quest.quest_id, kWindmillQuest);
  EXPECT_EQ(answer.oepn_quest.open_key_flag, 1);
  ASSERT_TRUE(answer.assets.update_item_list.has_value());
  EXPECT_TRUE(std::ranges::any_of(*answer.assets.update_item_list,
                                  [](const Item& item) { return item.item_id == kFreeKey && item.item_num == 1; }));
  EXPECT_EQ(Held(kFreeKey), 1);
  EXPECT_FALSE(IsShut(kWindmillQuest));

  // An open map is refused, and spends nothing more.
  EXPECT_TRUE(IsRefused<QuestOpenDescriptor>({.quest_id = kWindmillQuest}));
  EXPECT_EQ(Held(kFreeKey), 1);
}

TEST_F(QuestOpenTest, TooFewKeysOrAQuestWithoutOneAreRefusedAndChargeNothing) {
  const std::string before = ToJson(Stored().holdings);
  EXPECT_TRUE(IsRefused<QuestOpenDescriptor>({.quest_id = kRainbowQuest}));
  EXPECT_TRUE(IsShut(kRainbowQuest));
  EXPECT_TRUE(IsRefused<QuestOpenDescriptor>({.quest_id = kHarbourQuest}));
  EXPECT_FALSE(IsShut(kHarbourQuest));
  EXPECT_TRUE(IsRefused<QuestOpenDescriptor>({.quest_id = 99999999}));
  EXPECT_EQ(ToJson(Stored().holdings), before);
  EXPECT_EQ(Held(kPaidKey), 0);
}

TEST_F(QuestOpenTest, AShutMapIsNotStartedUntilItsKeysAreSpent) {
  EXPECT_TRUE(IsRefused<QuestStartDescriptor>({.quest_id = kWindmillQuest, .deck_id = 1}));
  EXPECT_TRUE(IsRefused<QuestSkipDescriptor>({.quest_id = kWindmillQuest, .deck_id = 1, .skip_num = 1}));
  Send<QuestOpenDescriptor>({.quest_id = kWindmillQuest});
  EXPECT_GT(Send<QuestStartDescriptor>({.quest_id = kWindmillQuest, .deck_id = 1}).hash_id, 0);
}

}  // namespace
}  // namespace sandbox
