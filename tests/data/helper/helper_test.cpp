/*
 * Checks the helper manager: the lists of helpers to borrow, the follow lists and the player
 * search. Borrowed lists are cached for each quest but share one expiry time. In the follow lists
 * a player is one shared record, so an action has to change both the record's flags and the list
 * it sits in. The player's own id, set by the fixture, matters too, because the server may send
 * the player's own record back.
 */
#include "core/prj_util.h"
#include "data/helper/data_manager_helper.h"
#include "data/user/data_manager_user_info.h"
#include "tests/support/data/chara_world.h"

namespace {

using Action = DataManagerHelper::ActionType;
using testing::ElementsAre;

class HelperTest : public CharaWorld {
 protected:
  static constexpr int kMe = 100;

  // The tables must exist before any helper is built, and the own friendId is what lets the
  // manager recognise and drop the player's own record.
  HelperTest() {
    BuildTables();
    DataManager::DmUserInfo().friendId = kMe;
  }

  static DataManagerHelper& Helpers() { return DataManager::DmHelper(); }
  static std::vector<int> Ids(const DataManagerHelper::HelperList& list) {
    return Select(list, &HelperPackData::friendId);
  }
};

TEST_F(HelperTest, AllRentalListsExpireTogetherAfterTheLatestAnswer) {
  // Neither entry is usable: one is null and the other is the player. The list then falls back to
  // a made-up helper with the id -1.
  server.AlwaysAnswer<HelperBattleListCmd>({.helperList = {nullptr, Share(Protocol::Helper{.friend_id = kMe})}});
  // Moves the clock, asks for one quest and returns the total number of requests so far, so an
  // unchanged number means that the cache was used.
  const auto ask = [this](int minute, int quest) {
    TimeManager::SetServerStartTime(ServerTime(Noon().AddMinutes(minute)));
    Helpers().RequestGetRentalHelper(quest);
    EXPECT_TRUE(Answered());
    return Count(server.Requests<HelperBattleListCmd>());
  };
  EXPECT_EQ(ask(0, 1), 1);
  EXPECT_THAT(Ids(Helpers().GetRentalHelperList()), ElementsAre(-1));
  EXPECT_EQ(Helpers().GetRentalHelperList().front()->userName, "隊長");
  EXPECT_EQ(ask(4, 2), 2);
  // Quest 1 was answered 7 minutes ago, but the latest answer is from minute 4, so its list is
  // still good. At minute 10 that answer is 6 minutes old, and quest 2 is fetched again.
  EXPECT_EQ(ask(7, 1), 2);
  EXPECT_EQ(ask(10, 2), 3);
  Helpers().ClearRentalHelperNextResetTime();
  EXPECT_EQ(ask(10, 2), 4);
}

// A refusal must not leave the helpers of the quest asked for before: they could be chosen for this one.
TEST_F(HelperTest, ARefusedListLeavesNoHelperOfTheLastQuest) {
  server.Answer<HelperBattleListCmd>({.helperList = {Share(Protocol::Helper{.friend_id = 5})}});
  Helpers().RequestGetRentalHelper(1);
  ASSERT_TRUE(Answered());
  ASSERT_THAT(Ids(Helpers().GetRentalHelperList()), ElementsAre(5));

  server.Refuse<HelperBattleListCmd>(ORVFW::Http::ActionTypeMask::THROUGH);
  Helpers().RequestGetRentalHelper(2);
  // The refusal does not count as an answer, but the list must be emptied all the same.
  EXPECT_FALSE(Answered());
  EXPECT_THAT(Ids(Helpers().GetRentalHelperList()), testing::IsEmpty());

  Helpers().RequestGetRentalHelper(1);
  EXPECT_THAT(Ids(Helpers().GetRentalHelperList()), ElementsAre(5)) << "a cached list comes back at once";
}

TEST_F(HelperTest, PhotosKeepTheirPocketsAndOnlyMadeUpPlayersAreClamped) {
  // Lends an empty character, then one whose first photo pocket is empty, to show that gaps keep
  // their positions instead of being closed up.
  const auto lend = [](int friendId, int steps) {
    const Protocol::Chara chara{.chara_id = kHero,
                                .rank = 1,
                                .photo_frame_step = steps,
                                .photo_list = {{}, {.photo_id = 8, .item_id = kPhoto}}};
    return HelperPackData(Share(Protocol::Helper{.friend_id = friendId, .help_charas = {{}, chara}}))
        .HelperCharaSetList;
  };
  // 5 is a real player, so the 99 steps stay as sent. A friend id of 0 marks a made-up one, whose
  // steps are brought into range: 99 goes down and 0 goes up to 1.
  const auto sets = lend(5, 99);
  EXPECT_FALSE(sets.at(0).helpChara);
  EXPECT_FALSE(sets.at(1).helpPhotoList.at(0));
  EXPECT_EQ(sets.at(1).helpPhotoList.at(1)->dynamicData.OwnerType, PhotoDynamicData::PhotoOwnerType::Helper);
  EXPECT_EQ(sets.at(1).helpChara->dynamicData->PhotoFrameTotalStep(), 99);
  EXPECT_LT(lend(0, 99).at(1).helpChara->dynamicData->PhotoFrameTotalStep(), 99);
  EXPECT_EQ(lend(0, 0).at(1).helpChara->dynamicData->PhotoFrameTotalStep(), 1);
}

TEST_F(HelperTest, FollowActionsEditBothLists) {
  // Player 1 follows and is followed, and 2 and 3 just follow the player. The entry with the own
  // id must not reach the send list.
  server.Answer<FollowsListCmd>({.followsList = {{.friend_id = 1, .is_receive_follow = 1, .is_send_follw = 1},
                                                 {.friend_id = 2, .is_receive_follow = 1},
                                                 {.friend_id = 3, .is_receive_follow = 1},
                                                 {.friend_id = kMe, .is_send_follw = 1}}});
  Helpers().RequestGetFollowsList();
  ASSERT_TRUE(Answered());
  // A copy of the list, so the indexes used below stay valid while later actions remove entries
  // from the manager's own lists.
  const auto followers = Helpers().GetReceiveFollowHelperList();
  EXPECT_THAT(Helpers().GetSendFollowHelperList(), ElementsAre(followers.at(0)));

  // Player 2 is accepted with 1 and player 3 turned down with 3. The action as a whole still
  // counts as a success, but just player 2 joins the send list.
  server.Answer<HelperMineExcecCmd>({.result_status = {{2, 1}, {3, 3}}});
  Helpers().RequestActionMineHelper({followers.at(1), followers.at(2)}, Action::FOLLOW_APPLY);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Helpers().GetLastExeStatusType(), DataManagerHelper::ExeStatusType::SUCCESS);
  EXPECT_THAT(Ids(Helpers().GetSendFollowHelperList()), ElementsAre(1, 2));
  EXPECT_EQ(Helpers().GetSendFollowHelperList().at(1), followers.at(1)) << "a follower followed back is one record";

  // Two actions are queued and answered in turn. The first ends player 1's follow of the player
  // and leaves the other direction alone, and the second does the reverse for player 2.
  server.Answer<HelperMineExcecCmd>({.result_status = {{1, 1}}});
  Helpers().RequestActionMineHelper({followers.at(0)}, Action::FOLLOWER_RELEASE);
  server.Answer<HelperMineExcecCmd>({.result_status = {{2, 1}}});
  Helpers().RequestActionMineHelper({followers.at(1)}, Action::FOLLOW_RELEASE);
  ASSERT_TRUE(Answered());
  EXPECT_THAT(Ids(Helpers().GetSendFollowHelperList()), ElementsAre(1));
  EXPECT_THAT(Ids(Helpers().GetReceiveFollowHelperList()), ElementsAre(2, 3));
  EXPECT_FALSE(followers.at(0)->isReceiveFollow || followers.at(1)->isSendFollow);
}

// One record in both lists, so that an action on either side shows in both.
TEST_F(HelperTest, AMutualFollowInTwoEntriesIsOneRecordListedOnceOnEachSide) {
  // The third entry repeats the second without a time. It must neither add a second record nor
  // overwrite the time of 20.
  server.Answer<FollowsListCmd>(
      {.followsList = {{.friend_id = 1, .is_send_follw = 1, .is_send_follw_datetime = 10},
                       {.friend_id = 1, .is_receive_follow = 1, .is_receive_follow_datetime = 20},
                       {.friend_id = 1, .is_receive_follow = 1}}});
  Helpers().RequestGetFollowsList();
  ASSERT_TRUE(Answered());
  ASSERT_THAT(Select(Helpers().GetSendFollowHelperList(), &HelperPackData::isReceiveFollow), ElementsAre(true));
  ASSERT_THAT(Select(Helpers().GetReceiveFollowHelperList(), &HelperPackData::isSendFollow), ElementsAre(true));
  const Shared<HelperPackData> player = Helpers().GetSendFollowHelperList().front();
  EXPECT_EQ(Helpers().GetReceiveFollowHelperList().front(), player);
  EXPECT_EQ(player->receiveFollowTime, PrjUtil::ConvertTimeToDateTime(20));

  server.Answer<HelperMineExcecCmd>({.result_status = {{1, 1}}});
  // The follow ends on one side only: the record leaves the send list and stays in the receive
  // list with isSendFollow cleared.
  Helpers().RequestActionMineHelper({player}, Action::FOLLOW_RELEASE);
  ASSERT_TRUE(Answered());
  EXPECT_THAT(Helpers().GetSendFollowHelperList(), testing::IsEmpty());
  EXPECT_FALSE(Helpers().GetReceiveFollowHelperList().front()->isSendFollow);
}

TEST_F(HelperTest, ASearchThatFindsNobodyForgetsTheLastResult) {
  for (const int found : {1, 0}) {
    // A helper comes back in both rounds, so it is the status of 0, not a missing record, that has
    // to clear the result.
    server.Answer<HelperSearchCmd>({.result_status = found, .helper = Share(Protocol::Helper{.friend_id = 7})});
    Helpers().RequestSearchHelper(7);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(static_cast<bool>(Helpers().GetSearchHelperResult()), found == 1);
  }
}

}  // namespace
