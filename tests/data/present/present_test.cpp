/*
 * Checks the present box: which presents a request asks for, and what the manager reports once the
 * server has answered. Tests fetch the box first, since receiving works on the list held locally,
 * then receive and compare the taken presents, the history, the replacements and the count shown
 * at home. The results describe the last receive, so a later one has to reset them.
 */
#include "data/home/data_manager_home.h"
#include "data/present/data_manager_present.h"
#include "tests/support/data/chara_world.h"

namespace {

using testing::ElementsAre;

using PresentTest = CharaWorld;

TEST_F(PresentTest, TakingAllLeavesCharactersAndClothesAndTellsWhatStayedBehind) {
  constexpr int kRankClothes = 70009;
  AddRows<MstCharaClothesData>({{.id = kRankClothes, .getRank = 3}});
  BuildTables();
  DataManagerPresent& box = DataManager::DmPresent();
  const auto home = MakeShared<HomeCheckResult>();
  DataManager::DmHome().SetHomeCheckResultByDebug(home);

  box.RequestActionPresentGetAll();  // Not sent yet.
  const std::vector<Protocol::UserPresent> presents{
      {1, "", kRankItem}, {2, "", kHero}, {3, "", kPhoto}, {4, "", kClothes}, {5, "", kPocketItem}};
  server.Answer<PresentBoxCmd>({.userPresentList = presents});
  box.RequestGetPresentList();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(home->presentBoxNum, 5);

  // Present 3 was asked for and is still in the box, which sets IsOverLimit. Id 99 is in no list
  // and must be ignored.
  server.Answer<PresentGetCmd>(
      {.userPresentList = {presents[1], presents[2], presents[3]},
       .receiveIdList = {5, 99, 1},
       .userReceiveHistoryList = {{"", kRankClothes}, {"", kRankItem}},
       .gacha_result = {{.item_id = 1, .rep_flg = 1},
                        {.item_id = 2, .rep_flg = 1, .rep_item_list = std::vector<Protocol::RepItem>()}}});
  box.RequestActionPresentGetAll();
  ASSERT_TRUE(Answered());
  EXPECT_THAT(server.Requests<PresentGetCmd>().at(0).targetIdList, ElementsAre(1, 3, 5));
  // The order is that of the box, not that of the answer, which names 5 first.
  EXPECT_THAT(Select(box.GetUserReceivePresentList(), &DataManagerPresent::UserPresentData::id), ElementsAre(1, 5));
  EXPECT_TRUE(box.IsOverLimit);
  EXPECT_EQ(home->presentBoxNum, 3);
  // The clothes with a getRank are dropped from the history, leaving the other entry.
  EXPECT_EQ(box.GetUserReceiveHistoryList().size(), 1U);
  // A replacement needs its item list to be there, but the list may be empty: result 1 has none
  // and is dropped, result 2 stays.
  EXPECT_THAT(Select(box.LastReceiveReplacePresentList, &Protocol::GachaResult::item_id), ElementsAre(2));

  server.Answer<PresentGetCmd>({.receiveIdList = {2}});
  box.RequestActionPresentGetOne(2);
  ASSERT_TRUE(Answered());
  EXPECT_FALSE(box.IsOverLimit);
  EXPECT_EQ(home->presentBoxNum, 0);
}

TEST_F(PresentTest, AnUnansweredReceiveForgetsWhatTheReceiveBeforeTook) {
  BuildTables();
  DataManagerPresent& box = DataManager::DmPresent();
  server.Answer<PresentGetCmd>(
      {.userPresentList = {{2, "", kRankItem}},
       .receiveIdList = {1},
       .gacha_result = {
           {.item_id = kHero, .rep_flg = 1, .rep_item_list = std::vector<Protocol::RepItem>{{kRankItem, 1}}}}});
  server.Answer<PresentBoxCmd>({.userPresentList = {{1, "", kHero}, {2, "", kRankItem}}});
  box.RequestGetPresentList();
  box.RequestActionPresentGetOne(1);
  ASSERT_TRUE(Answered());
  // These make sure there is something to forget before the second receive.
  ASSERT_EQ(box.GetUserReceivePresentList().size(), 1U);
  ASSERT_EQ(box.LastReceiveReplacePresentList.size(), 1U);

  server.Refuse<PresentGetCmd>(ORVFW::Http::ActionTypeMask::RETRY);
  box.RequestActionPresentGetOne(2);
  EXPECT_FALSE(Answered());
  // No answer has come, so the old results must go when the request is made, not when it is
  // answered.
  EXPECT_TRUE(box.GetUserReceivePresentList().empty());
  EXPECT_TRUE(box.LastReceiveReplacePresentList.empty());
  EXPECT_FALSE(box.IsOverLimit);
}

}  // namespace
