/*
 * Walks VisitChain through small hand-made lists to check which room comes next, and checks
 * MayVisit on single users. ShowTab gives the chain the list on show, StartFrom marks the room
 * entered, ChooseNext looks for a candidate, and TakeNext hands out its id and adds it to the
 * visited. The chain gets the list by pointer, so each list is declared before its chain and
 * outlives it.
 */
#include "treehouse/visit/visit_chain.h"

#include <gtest/gtest.h>

namespace {

using treehouse::MayVisit;
using treehouse::VisitChain;

// The defaults make a room that can be visited and has no stamp yet, so a case spells out only its
// exceptions.
struct Row {
  int friendId;
  bool isVisit = true;
  bool stamped = false;
};

VisitChain::List ListOf(std::initializer_list<Row> rows) {
  std::vector<Shared<TreeHouseSocialUser>> users;
  for (const Row& row : rows)
    users.push_back(
        Share(TreeHouseSocialUser{.friendId = row.friendId, .isVisit = row.isVisit, .isFinishSendStamp = row.stamped}));
  return users;
}

TEST(VisitChain, NextSkipsSeenUnvisitableAndStampedRooms) {
  // The second already has the player's stamp, the third is closed: after the first comes the fourth.
  const VisitChain::List follow = ListOf({{11}, {12, true, true}, {13, false}, {14}});
  VisitChain chain;
  chain.ShowTab(&follow, 0);
  chain.StartFrom(0, 11);
  chain.ChooseNext();
  EXPECT_TRUE(chain.NextShown());
  EXPECT_TRUE(chain.NextEnabled());
  EXPECT_EQ(chain.UserIndex(), 3);
  EXPECT_EQ(chain.TakeNext(), 14);
  chain.ChooseNext();
  // Shown but spent.
  EXPECT_TRUE(chain.NextShown());
  EXPECT_FALSE(chain.NextEnabled());
  EXPECT_EQ(chain.TakeNext(), std::nullopt);
  EXPECT_EQ(chain.Visited(), (std::vector<int>{11, 14}));
}

// Room 21 is listed twice; its second entry is passed over by id, so 23 follows 22.
TEST(VisitChain, ARoomSeenInTheChainIsNotVisitedAgain) {
  const VisitChain::List list = ListOf({{21}, {22}, {21}, {23}});
  VisitChain chain;
  chain.ShowTab(&list, 0);
  chain.StartFrom(0, 21);
  chain.ChooseNext();
  ASSERT_EQ(chain.TakeNext(), 22);
  chain.ChooseNext();
  EXPECT_EQ(chain.TakeNext(), 23);
}

TEST(VisitChain, TabsWithoutAListShowNoNextButTheChainGoesOn) {
  const VisitChain::List follow = ListOf({{31}, {32}, {33}});
  VisitChain chain;
  chain.ShowTab(&follow, 0);
  chain.StartFrom(0, 31);
  chain.ChooseNext();
  // The social window switched to the ranking: Next still walks the follow list, from where it was.
  chain.ShowTab(nullptr, 0);
  EXPECT_FALSE(chain.NextShown());
  // Brings back the follow list with the candidate chosen before the switch, 32.
  chain.RestoreChain();
  EXPECT_EQ(chain.TakeNext(), 32);
  // A visit from the ranking itself has no list: no Next.
  VisitChain ranking;
  ranking.ShowTab(nullptr, 0);
  ranking.StartFrom(4, 99);
  ranking.ChooseNext();
  EXPECT_FALSE(ranking.NextShown());
  EXPECT_EQ(ranking.UserIndex(), 4);
  ranking.RestoreChain();
  EXPECT_EQ(ranking.TakeNext(), std::nullopt);
}

TEST(VisitChain, AListNotFetchedYetCountsAsNone) {
  const VisitChain::List unfetched;
  VisitChain chain;
  // The pointer is set here but the list behind it was never filled, unlike the null of a tab
  // without a list.
  chain.ShowTab(&unfetched, 0);
  chain.ChooseNext();
  EXPECT_FALSE(chain.NextShown());
}

TEST(VisitChain, TheVisitButtonRefusesTheClosedTheOwnAndTheShownRoom) {
  const TreeHouseSocialUser open{.friendId = 5, .isVisit = true};
  const TreeHouseSocialUser closed{.friendId = 6, .isVisit = false};
  struct Case {
    const TreeHouseSocialUser* user;
    int own;
    std::optional<int> shown;
    bool mayVisit;
  };
  // User 5 is refused as the player's own room and as the one on show, but allowed while room 7
  // shows; no user at all is refused too.
  for (const Case& one :
       {Case{&open, 1, std::nullopt, true}, Case{&open, 5, std::nullopt, false}, Case{&open, 1, 5, false},
        Case{&open, 1, 7, true}, Case{&closed, 1, std::nullopt, false}, Case{nullptr, 1, std::nullopt, false}}) {
    EXPECT_EQ(MayVisit(one.user, one.own, one.shown), one.mayVisit);
  }
}

}  // namespace
