#include "sandbox/rules/photo_bonuses.h"

#include "net/protocol/quest.h"
#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kFeather = 14003;
constexpr int kShell = 14002;
constexpr int kRiceBall = 13001;
constexpr int kQuest = 10010101;
// 小溪 lends 早晨的草原 (a feather's drop doubled) and 營火晚會 (half a rice ball more) on the character of all her
// sets.
constexpr int kBrookIndex = 0;
constexpr int kBrookChara = 8;

// Draws that always come out as the value it is given.
class FixedRandom final : public RandomSource {
 public:
  explicit FixedRandom(int value) : value_(value) {}
  int Range(int least, int /*top*/) override { return least + value_; }
  float Range(float least, float /*most*/) override { return least; }

 private:
  int value_;
};

TEST(PhotoBonusRulesTest, EachPhotoInAnOpenPocketCountsItsRatioOnceAndOnceMorePerLimitBreak) {
  const std::vector<MstItemBonusData> bonuses{
      {.id = 1,
       .increaseItemId = kFeather,
       .bonusPhotoId = 2002,
       .bonusRatio = 3000,
       .startDatetime = 0,
       .endDatetime = 100},
      {.id = 2,
       .increaseItemId = kShell,
       .bonusPhotoId = 2003,
       .bonusRatio = 2000,
       .startDatetime = 0,
       .endDatetime = 100},
      {.id = 3,
       .increaseItemId = kShell,
       .bonusPhotoId = 2002,
       .bonusRatio = 500,
       .startDatetime = 50,
       .endDatetime = 100},
      {.id = 4,
       .increaseItemId = kShell,
       .bonusPhotoId = 5001,
       .bonusRatio = 4000,
       .startDatetime = 0,
       .endDatetime = 100},
  };
  const std::map<int, int> bondPhotoOf{{5001, 1}};
  const auto pocketed = [](int charaId, int steps, std::vector<Photo> photos) {
    return PocketedFriend{.chara = {.chara_id = charaId, .photo_frame_step = steps}, .photos = std::move(photos)};
  };
  const Photo meadow{.item_id = 2002};
  const Photo shells{.item_id = 2003, .limit_over_num = 2};
  const Photo bond{.item_id = 5001};
  const struct {
    const char* what;
    std::vector<PocketedFriend> friends;
    std::int64_t now;
    std::map<int, int> ratios;
  } cases[] = {
      {"nobody", {}, 10, {}},
      {"one photo", {pocketed(2, 1, {meadow})}, 10, {{kFeather, 3000}}},
      {"a later bonus begins", {pocketed(2, 1, {meadow})}, 60, {{kFeather, 3000}, {kShell, 500}}},
      {"the period over", {pocketed(2, 1, {meadow})}, 101, {}},
      {"two limit breaks", {pocketed(2, 1, {shells})}, 10, {{kShell, 6000}}},
      {"a pocket not yet opened", {pocketed(2, 1, {Photo{}, meadow})}, 10, {}},
      {"a second pocket opened", {pocketed(2, 2, {Photo{}, meadow})}, 10, {{kFeather, 3000}}},
      {"the first pocket is always open", {pocketed(2, 0, {meadow})}, 10, {{kFeather, 3000}}},
      {"two friends add up",
       {pocketed(2, 1, {meadow}), pocketed(3, 2, {shells, meadow})},
       10,
       {{kFeather, 6000}, {kShell, 6000}}},
      {"a bond photo on its friend", {pocketed(1, 1, {bond})}, 10, {{kShell, 4000}}},
      {"a bond photo on another friend", {pocketed(2, 1, {bond})}, 10, {}},
  };
  for (const auto& [what, friends, now, ratios] : cases) {
    EXPECT_EQ(DropBonusRatios(friends, bonuses, bondPhotoOf, now), ratios) << what;
  }
}

TEST(PhotoBonusRulesTest, TheWholePartIsCertainAndWhatIsLeftIsTheChanceOfOneMore) {
  const struct {
    int count, ratio, draw, extra;
  } cases[] = {
      {1, 10000, 9999, 1}, {2, 10000, 0, 2},   {1, 5000, 4999, 1}, {1, 5000, 5000, 0},
      {3, 5000, 4999, 2},  {3, 5000, 5000, 1}, {1, 25000, 0, 3},   {1, 25000, 5000, 2},
      {1, 1, 0, 1},        {1, 1, 1, 0},       {1, 0, 0, 0},       {1, -2000, 0, 0},
  };
  for (const auto& [count, ratio, draw, extra] : cases) {
    FixedRandom random(draw);
    EXPECT_EQ(ExtraDrops(random, count, ratio), extra) << count << " " << ratio << " " << draw;
  }
}

class PhotoBonusTest : public SandboxTest {
 protected:
  PhotoBonusTest() {
    Register();
    Send<HelperBattleListDescriptor>({.questone_id = kQuest});
  }
  QuestStartResponse Start(int friendId, int charaId) {
    Apply([&](Call& call) {
      call.GetHoldings().player.stamina = 30;
      call.GetHoldings().player.stamina_updated_at = call.now;
    });
    return Send<QuestStartDescriptor>(
        {.quest_id = kQuest, .deck_id = 1, .friend_id = friendId, .helper_chara_id = charaId});
  }
};

// 小溪's meadow doubles every feather that the battle's start draws, and the clear grants the doubled count; with
// another of her characters, whose photos raise nothing, or without her, nothing is raised.
TEST_F(PhotoBonusTest, AHelpersPhotoRaisesTheDropsThatTheStartDrawsAndTheClearGrants) {
  const int brook = PoolFriendIds().at(kBrookIndex);
  int feathers = 0;
  for (int battle = 0; battle < 20 && feathers == 0; ++battle) {
    const QuestStartResponse started = Start(brook, kBrookChara);
    for (const DrewItem& drop : started.drew_items) {
      const int drawn = drop.item_num - drop.photobonus_num;
      if (drop.item_id == kFeather) {
        EXPECT_EQ(drop.photobonus_num, drawn);
        feathers += drop.item_num;
      } else if (drop.item_id == kRiceBall) {
        EXPECT_LE(drop.photobonus_num, (drawn + 1) / 2);  // Half, and a chance of one more.
      } else {
        EXPECT_EQ(drop.photobonus_num, 0) << drop.item_id;
      }
    }
    if (feathers == 0) continue;
    const int before = CountOf(Stored().holdings, kFeather);
    Send<QuestEndDescriptor>({.quest_id = kQuest, .end_type = 1, .eval = 3, .hash_id = started.hash_id});
    EXPECT_EQ(CountOf(Stored().holdings, kFeather), before + feathers);
  }
  EXPECT_GT(feathers, 0) << "no feather in twenty battles";

  for (const auto& [friendId, charaId] : {std::pair(0, 0), std::pair(brook, 9)}) {
    for (int battle = 0; battle < 5; ++battle) {
      for (const DrewItem& drop : Start(friendId, charaId).drew_items) EXPECT_EQ(drop.photobonus_num, 0);
    }
  }
}

}  // namespace
}  // namespace sandbox
