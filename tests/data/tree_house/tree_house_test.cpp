/*
 * Tests the tree house manager: bonuses from owned furniture, partial updates from the server,
 * visits and stamps, the public settings and favourite furniture. Answers are queued on the
 * scripted server, requests go through House(), and the checks read the manager's public state.
 * Several tests hold on to rows or send requests in sequence, since what matters is how one answer
 * changes the state left by another.
 */
#include <gmock/gmock.h>

#include "data/home/data_manager_home.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "tests/support/data/data_test.h"

using testing::ElementsAre;

namespace {

using Tab = TreeHouseSocialTabType;

class TreeHouseTest : public DataTest {
 protected:
  static DataManagerTreeHouse& House() { return DataManager::DmTreeHouse(); }

  // A failed ASSERT leaves Fetch but not the test that called it, so the checks after it still
  // run.
  void Fetch(const Protocol::MasterRoomGetDataResponse& answer, Tab tab = Tab::INVALID) {
    server.Answer<MasterRoomGetDataCmd>(answer);
    House().RequestGetSocialTabData(tab);
    ASSERT_TRUE(Answered());
  }
};

TEST_F(TreeHouseTest, FurnitureEarnsBondAndStamina) {
  AddRows<MstMasterRoomFurnitureData>({{.id = 600001, .rarity = 5, .categoryMain = 4, .kizunaBonusWeight = 50}});
  // The levels are listed out of order, 300 before 100, so the level must be found by its
  // threshold and not by its position.
  AddRows<MstMasterRoomKizunaBonus>({{1, 0, 0, 0}, {2, 300, 200, 400}, {3, 100, 100, 150}});
  AddRows<MstMasterRoomStaminaBonus>({{1, 1, 2}, {2, 5, 7}});
  BuildTables();
  EXPECT_EQ(House().GetTreeHouseFurnitureStaticData(600001)->GetCategoryName(), "地毯");
  const struct {
    int pieces, ratio, missing, stamina;
  } cases[] = {{3, 150, 150, 2}, {6, 400, 0, 7}, {0, 0, 100, 0}};
  for (const auto& [pieces, ratio, missing, stamina] : cases) {
    // The number given replaces the stock rather than adding to it. Item 600999 has no furniture
    // row, so it earns nothing even when it is the only piece owned.
    DataManager::UpdateUserAssetByAssets({.update_item_list = {{{600001, pieces}, {600999, 1}}}});
    EXPECT_EQ(House().KizunaBonusData.GetKizunaBonusRatio(true), ratio);
    EXPECT_EQ(House().KizunaBonusData.nextLevelFurniturePoint, missing);
    EXPECT_EQ(House().StaminaBonusData.staminaBonus, stamina);
  }
}

TEST_F(TreeHouseTest, AnAnswerReplacesOnlyWhatItCarries) {
  BuildTables();
  // The charge time is written into the home check result, so one has to exist before the fetch.
  DataManager::DmHome().SetHomeCheckResultByDebug(MakeShared<HomeCheckResult>());
  const std::vector<TreeHouseFurnitureMapping> layout{{1, 600001, {1234, 500, -2000}, 30, true}};
  server.Answer<MasterRoomSetFurnitureCmd>();
  House().RequestActionPutFurniture(layout);
  // This answer has no furniture and no follow list, so the layout just put must survive and the
  // follow list must stay unset.
  Fetch({.myset_list = {{{3, "夏天"}}}, .master_room_machine_nextsecond = 600}, Tab::RANKING);

  const auto sent = server.Requests<MasterRoomGetDataCmd>().at(0);
  EXPECT_TRUE(sent.get_ranking_flg && !sent.get_passing_flg && !sent.get_stamp_log_flg && !sent.get_furniture_flg);
  EXPECT_EQ(House().FurnitureMappingList, layout);
  EXPECT_FALSE(House().SocialFollowDataList);
  EXPECT_EQ(DataManager::DmHome().GetHomeCheckResult()->treeHouseChargeTime, 600);

  server.Answer<MasterRoomSaveMysetCmd>({.myset_name = "春天"});
  House().RequestActionSaveByMyset(1);
  ASSERT_TRUE(Answered());
  // Slots count from 1. The save fills slot 1 with the name from its answer, slot 3 keeps the
  // fetched one, and the unused slots show the placeholder name and are not enabled.
  EXPECT_THAT(Select(House().MysetList, &TreeHouseMyset::name), ElementsAre("春天", "未設定", "夏天", "未設定"));
  EXPECT_THAT(Select(House().MysetList, &TreeHouseMyset::isDataEnable), ElementsAre(true, false, true, false));
}

TEST_F(TreeHouseTest, VisitsAndStampsMarkTheFriendInEveryTab) {
  BuildTables();
  // The tabs hold separate rows for friend 7: status 2 means followed by the player, status 3
  // following the player.
  Fetch({.follow_list = {{{.friend_id = 7, .update_time = 5, .follow_status = 2}}},
         .ranking_list = {{{.friend_id = 7, .follow_status = 3, .update_time = 5}}}});
  const auto follow = House().SocialFollowDataList->at(0);
  const auto ranked = House().SocialRankingDataList->at(0);
  EXPECT_TRUE(follow->isSendFollow && !follow->isReceiveFollow && ranked->isReceiveFollow && !ranked->isSendFollow);

  server.AlwaysAnswer<MasterRoomSendStampCmd>();
  // The refused visit comes first because the marks last: it must leave both rows new and
  // unstamped, even though a stamp is requested.
  for (const bool admitted : {false, true}) {
    server.Answer<MasterRoomVisitCmd>({.error_type = admitted ? 0 : 1});
    House().RequestActionOtherVisit(7, Tab::FOLLOW);
    House().RequestActionSendStamp(7, 1, Tab::FOLLOW);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(House().SocialVisitUserData->friendId, admitted ? 7 : 0);
    for (const auto& row : {follow, ranked}) {
      EXPECT_EQ(row->isDispNew, !admitted);
      EXPECT_EQ(row->isFinishSendStamp, admitted);
    }
  }
}

TEST_F(TreeHouseTest, KeepsTheOldNameWhenTheServerRejectsTheNew) {
  BuildTables();
  Fetch({.public_info = Share(Protocol::MasterRoomPublicInfo{"old", "old"})});
  // A 1 in result_comment accepts the comment alone; the name is not accepted and stays old, while
  // the public type changes without a result of its own.
  server.Answer<MasterRoomPublicSettingCmd>({.result_comment = 1});
  House().RequestActionUpdatePublicInfo("new", "new", TreeHousePublicInfo::PublicType::PUBLIC);
  ASSERT_TRUE(Answered());
  EXPECT_FALSE(House().PublicNameUpdateSuccess);
  EXPECT_EQ(House().PublicInfo->houseName, "old");
  EXPECT_EQ(House().PublicInfo->houseComment, "new");
  EXPECT_EQ(House().PublicInfo->publicType, TreeHousePublicInfo::PublicType::PUBLIC);
}

TEST_F(TreeHouseTest, FavouritesFollowTheFlags) {
  BuildTables();
  // Favourites are the entries with 13 as their second value, so the list starts as 1 and 2, and 3
  // is not part of it.
  DataManager::InsertNewList({{1, 13, 1}, {2, 13, 1}, {3, 11, 1}});
  server.AlwaysAnswer<NewFlgUpdateCmd>();
  // The first set is removed and the second added: 1, 2 becomes 2, 4, 5, and the next call takes 5
  // out again.
  House().RequestActionUpdateFavorite(OrderedSet<int>{1}, OrderedSet<int>{4, 5});
  House().RequestActionUpdateFavorite(5, false);
  ASSERT_TRUE(Answered());
  EXPECT_THAT(House().FavoriteFurnitureItemIdList.values_container(), ElementsAre(2, 4));
}

}  // namespace
