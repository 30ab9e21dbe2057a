// Which episodes of a friend's own story a player may play: the first is open to all; a later one needs her, her
// bond (for the fourth, her miracle) and the episode before.
#include "sandbox/rules/quests.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// The first quest of each episode of 波波's (4) and 雪鈴's (2) stories, and 小楓's (1) fourth.
constexpr int kBoboFirst = 60020111;
constexpr int kBoboSecond = 60020121;
constexpr int kBoboThird = 60020131;
constexpr int kSnowFirst = 60040111;
constexpr int kSnowSecond = 60040121;
constexpr int kMapleThird = 60010131;
constexpr int kMapleFourth = 60010141;

class FriendsStoryTest : public SandboxTest {
 protected:
  FriendsStoryTest() { Register(); }

  // Sets the friend's bond and miracle, clears the quests and tells which of `asked` are open afterwards.
  std::vector<int> OpenAfter(int charaId, int bond, int miracle, const std::vector<int>& cleared,
                             const std::vector<int>& asked) {
    std::vector<int> open;
    Apply([&](Call& call) {
      for (Chara& chara : call.GetHoldings().charas) {
        if (chara.chara_id != charaId) continue;
        chara.kizuna_level = bond;
        chara.arts_level = miracle;
      }
      for (const int questId : cleared) {
        UpdateQuests(call);
        if (FindProgress(call, questId)) RecordClear(call, questId, 0);
      }
      UpdateQuests(call);
      for (const int questId : asked) {
        if (FindProgress(call, questId)) open.push_back(questId);
      }
    });
    return open;
  }
};

TEST_F(FriendsStoryTest, TheFirstEpisodeIsOpenToAllAndALaterOneNeedsHerBondAndTheOneBefore) {
  struct Case {
    const char* name;
    int charaId;
    int bond;
    int miracle;
    std::vector<int> cleared;
    std::vector<int> open;
  };
  const std::vector<Case> cases = {
      {"a friend still to meet", 2, 0, 0, {kSnowFirst}, {}},
      {"owned, bond 1", 4, 1, 1, {kBoboFirst}, {}},
      {"bond 2 but the first not seen", 4, 2, 1, {}, {}},
      {"bond 2 and the first seen", 4, 2, 1, {kBoboFirst}, {kBoboSecond}},
      {"bond 3 skips no episode", 4, 3, 1, {kBoboFirst}, {kBoboSecond}},
      {"bond 3 and the second seen", 4, 3, 1, {kBoboFirst, kBoboSecond}, {kBoboSecond, kBoboThird}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Register();
    // Both first episodes stand open whatever else holds.
    const std::vector<int> asked = {kSnowFirst, kSnowSecond, kBoboFirst, kBoboSecond, kBoboThird};
    std::vector<int> open = {kSnowFirst, kBoboFirst};
    open.insert(open.end(), c.open.begin(), c.open.end());
    std::ranges::sort(open);
    std::vector<int> found = OpenAfter(c.charaId, c.bond, c.miracle, c.cleared, asked);
    std::ranges::sort(found);
    EXPECT_EQ(found, open);
  }
}

TEST_F(FriendsStoryTest, TheFourthEpisodeNeedsTheMiracleAtLevelFiveWhateverTheBond) {
  const std::vector<int> thirdSeen = {60010111, 60010121, kMapleThird};
  EXPECT_EQ(OpenAfter(1, 9, 4, thirdSeen, {kMapleFourth}), std::vector<int>{});
  EXPECT_EQ(OpenAfter(1, 3, 5, thirdSeen, {kMapleFourth}), std::vector<int>{kMapleFourth});
}

}  // namespace
}  // namespace sandbox
