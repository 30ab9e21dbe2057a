/*
 * Checks how SortTargetHelperList orders and filters follow entries. Player builds an entry from a
 * few numbers, SavedState supplies the settings, and the call rearranges a copied list whose
 * friend ids are then compared. The order of the ids alone tells which key, direction and
 * tie-break took effect.
 */
#include "tests/data/sort_filter/sort_records.h"

namespace {

using CharaDef::AttributeType;
using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;
using testing::ElementsAre;
using testing::ElementsAreArray;

// A player with a helper of level `level` for the blue attribute, or none when it is 0.
Shared<HelperPackData> Player(int friendId, int level, int loginDay, int followDay, int followerDay) {
  auto helper = MakeShared<HelperPackData>();
  helper->friendId = friendId;
  helper->level = 100 - friendId;
  helper->lastLoginTime = DateTime::Of(2026, 5, loginDay);
  helper->sendFollowTime = DateTime::Of(2026, 4, followDay);
  helper->receiveFollowTime = DateTime::Of(2026, 3, followerDay);
  // ToInt(BLUE) indexes this list, so it gets its size before the slot is written; at level 0 the
  // slot keeps its unset helpChara.
  helper->HelperCharaSetList.resize(7);
  if (level > 0)
    helper->HelperCharaSetList[ToInt(AttributeType::BLUE)].helpChara = MakeChara({.id = friendId, .level = level});
  return helper;
}

TEST(HelperSort, EntriesWithoutAHelperOfTheAttributeGoLastByTheirLogin) {
  const std::vector players{Player(1, 30, 3, 9, 1), Player(2, 0, 8, 2, 5), Player(3, 30, 5, 4, 7),
                            Player(4, 0, 2, 1, 2), Player(5, 50, 1, 3, 3)};
  const std::tuple<RegisterType, SortType, bool, std::vector<int>> cases[] = {
      // Every entry is sorted by its login, with or without a helper.
      {RegisterType::HELP_FOLLOW, SortType::LOGIN, true, {2, 3, 1, 4, 5}},
      {RegisterType::HELP_FOLLOW, SortType::LEVEL, true, {5, 3, 1, 2, 4}},
      {RegisterType::HELP_FOLLOW, SortType::LEVEL, false, {1, 3, 5, 2, 4}},
      {RegisterType::HELP_FOLLOW, SortType::NEW, true, {1, 3, 5, 2, 4}},
      {RegisterType::HELP_FOLLOWER, SortType::NEW, true, {3, 2, 5, 4, 1}},
      {RegisterType::HELP_FOLLOWER, SortType::USER_RANK, false, {5, 4, 3, 2, 1}},
  };
  // With LEVEL, players 1 and 3 tie at 30 and their logins on days 3 and 5 follow the chosen
  // direction, while 2 and 4 close the list in that order both ways.
  for (const auto& [type, key, order, expected] : cases) {
    RegisterSaveData state = SavedState(type, key, order);
    auto list = players;
    state.SortTargetHelperList(list, {}, {}, AttributeType::BLUE);
    EXPECT_THAT(IdsOf(list), ElementsAreArray(expected)) << EnumName(type) << " " << EnumName(key) << " " << order;
  }
}

TEST(HelperSort, AChosenAttributeKeepsOnlyTheExemptAndTheMovedOnesGoLast) {
  const std::vector players{Player(1, 30, 3, 9, 1), Player(2, 0, 8, 2, 5), Player(3, 30, 5, 4, 7)};
  RegisterSaveData state = SavedState(RegisterType::HELP_FOLLOW, SortType::LEVEL, true);
  auto list = players;
  // The third argument sends player 1 to the end, behind even player 2, who has no helper.
  state.SortTargetHelperList(list, {}, {players[0]}, AttributeType::BLUE);
  EXPECT_THAT(IdsOf(list), ElementsAre(3, 2, 1));
  state.includeCharaAttribute = {AttributeType::RED};
  list = players;
  // Player 2 stays because the second argument exempts it; the helpers of 1 and 3 sit in the BLUE
  // slot and do not answer a choice of RED.
  state.SortTargetHelperList(list, {players[1]}, {}, AttributeType::BLUE);
  EXPECT_THAT(IdsOf(list), ElementsAre(2));
}

}  // namespace
