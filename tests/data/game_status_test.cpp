/*
 * Checks the player's flags, which the server keeps as plain triples of id, category and value.
 * InsertNewList takes such triples in, MakeUserFlagData turns them into a readable view, and an
 * update sends back those that differ from what is held. A changed view counts for nothing until
 * the answer arrives, so the tests look at the state both before and after Sent().
 */
#include <gmock/gmock.h>

#include "data/game_status/data_manager_game_status.h"
#include "data/user/data_manager_user_info.h"
#include "tests/support/data/data_test.h"

namespace {

using SortFilterDefine::IconPlace;
using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;
using testing::ElementsAre;
// Id, category and value.
using Triple = std::tuple<int, int, int>;

class GameStatusTest : public DataTest {
 protected:
  // Any flag update succeeds, so a test has to prepare answers just for its other requests.
  GameStatusTest() { server.AlwaysAnswer<NewFlgUpdateCmd>(); }

  static DataManagerGameStatus& Status() { return DataManager::DmGameStatus(); }
  // As after a player's first update.
  static void HoldEveryFlag() { DataManager::InsertNewList(UserFlagData().CreateServerRequestData({})); }
  // Finishes the pending request first, then reads the newest one recorded.
  std::vector<Triple> Sent() {
    EXPECT_TRUE(Answered());
    return Select(server.Requests<NewFlgUpdateCmd>().back().new_flg_list,
                  [](const auto& flag) { return Triple(flag.any_id, flag.category, flag.new_mgmt_flg); });
  }
};

TEST_F(GameStatusTest, FlagsArriveOrderedAndAreReadByTheirCategorysRule) {
  // Stored by category, then by id. Flag 14 has the value 1 and does not read as finished; the
  // next test shows that finishing it sends a 2.
  DataManager::InsertNewList({{14, 3, 1}, {21, 6, 2}, {8, 3, 5}, {2, 10, 2}, {1, 10, 1}, {99, 3, 1}, {0, 6, 1}});
  EXPECT_THAT(Select(Status().ParamDataList, &UserFlagData::OneParamData::Id), ElementsAre(8, 14, 99, 0, 21, 1, 2));
  const UserFlagData view = Status().MakeUserFlagData();
  EXPECT_TRUE(view.TutorialFinishFlag.TrainigFirst);
  EXPECT_FALSE(view.TutorialFinishFlag.TreeHouseFirst);
  EXPECT_EQ(view.ReleaseModeFlag.CharaAccessoryOpen, UserFlagData::ReleaseMode::LockStatus::Released);
  EXPECT_TRUE(view.CharaGrowTutorialFlag.LevelUp);
  EXPECT_FALSE(view.CharaGrowTutorialFlag.Yasei);
}

TEST_F(GameStatusTest, OnlyDifferencesAreSentAndCountOnceAccepted) {
  Status().RequestActionUpdateUserFlag(Status().MakeUserFlagData());
  // With nothing held yet, the first update sends all 42 flags, even though the view was not
  // changed.
  EXPECT_EQ(Sent().size(), 16 + 21 + 5);
  UserFlagData view = Status().MakeUserFlagData();
  Status().RequestActionUpdateUserFlag(view);
  EXPECT_FALSE(DataManager::IsServerRequesting());

  // The view is a copy, so this edit is invisible to the manager until the update is answered.
  view.TutorialFinishFlag.TreeHouseFirst = true;
  Status().RequestActionUpdateUserFlag(view);
  EXPECT_FALSE(Status().MakeUserFlagData().TutorialFinishFlag.TreeHouseFirst);
  EXPECT_THAT(Sent(), ElementsAre(Triple(14, 3, 2)));
  EXPECT_TRUE(Status().MakeUserFlagData().TutorialFinishFlag.TreeHouseFirst);
}

TEST_F(GameStatusTest, ASortOrderTravelsAsTheSign) {
  HoldEveryFlag();
  // 0 names no sort type, so the default for the character deck applies.
  DataManager::InsertNewList({{2, 4, 0}});
  const auto sortOf = [](RegisterType type) { return Status().MakeUserFlagData().GetSortTypeData(type); };
  EXPECT_EQ(sortOf(RegisterType::CHARA_DECK).SortType(),
            ValueOr(SortFilterDefine::DefaultSortTypeMap, RegisterType::CHARA_DECK, SortType::LEVEL));

  Status().RequestActionUpdateSortType({{RegisterType::CHARA_DECK, SortType::RARITY, false}});
  // The amount is the sort type and the sign its order: 5 is RARITY, and the minus stands for an
  // order of false.
  EXPECT_THAT(Sent(), ElementsAre(Triple(2, 4, -5)));
  EXPECT_EQ(sortOf(RegisterType::CHARA_DECK).SortType(), SortType::RARITY);
  EXPECT_FALSE(sortOf(RegisterType::CHARA_DECK).Order());
}

TEST_F(GameStatusTest, AnIconSizeComesFromTheFlagsThenTheOptionsThenTheDefault) {
  HoldEveryFlag();
  DataManager::UpdateUserOption({});
  const auto size = [] { return Status().MakeUserFlagData().GetIconSizeData(IconPlace::PhotoSell).SizeIndex; };
  // An option of 0 means that nothing was chosen and falls through to the default.
  DataManager::DmUserInfo().optionData->photoIconSizeSell = 0;
  EXPECT_EQ(size(), SortFilterDefine::DefaultIconSizeIndexMap.at(IconPlace::PhotoSell));
  DataManager::DmUserInfo().optionData->photoIconSizeSell = 1;
  EXPECT_EQ(size(), 1);
  Status().RequestActionUpdateIconsideIndex(IconPlace::PhotoSell, 0);
  EXPECT_THAT(Sent(), ElementsAre(Triple(4, 14, 0)));
  // Unlike in the options, a 0 saved as a flag is a real choice and wins over the option, which is
  // still 1.
  EXPECT_EQ(size(), 0);
}

TEST_F(GameStatusTest, GachaSlotsThatAreNoLongerNeededAreCleared) {
  // Without a gap the order is kept. With a 0 among them the ids come out ascending and the 0
  // last.
  EXPECT_THAT(GachaNewInfo({12, 11}).CreateServerData(), ElementsAre(12, 11));
  EXPECT_THAT(GachaNewInfo({12, 0, 11}).CreateServerData(), ElementsAre(11, 12, 0));

  HoldEveryFlag();
  DataManager::InsertNewList({{1, 9, 11}, {2, 9, 12}, {3, 9, 0}});
  UserFlagData view = Status().MakeUserFlagData();
  view.GachaNewInfoData.ClearData();
  Status().RequestActionUpdateUserFlag(view);
  // Slot 3 already holds 0, so clearing sends slots 1 and 2 alone.
  EXPECT_THAT(Sent(), ElementsAre(Triple(1, 9, 0), Triple(2, 9, 0)));
}

TEST_F(GameStatusTest, TheRankingIsKeptWhileTheServersIsUnchanged) {
  const auto fetch = [this](const Protocol::PelkastatusRankingResponse& answer) {
    server.Answer<PelkastatusRankingCmd>(answer);
    Status().RequestGetPelkaStatusRanking();
    EXPECT_TRUE(Answered());
    return Status().GetPelkaStatusRankingData();
  };
  const auto first = fetch({.pelkastatus_ranking = {{.rank = 1, .pelkastatus = 900}}, .last_update_time = 5});
  EXPECT_EQ(first->rankingList.at(0).pelkaStatus, 900);
  // The answer repeats the known time and brings no ranking, so the very same object must be
  // returned. A time of 6 then replaces it.
  EXPECT_EQ(fetch({.last_update_time = 5}), first);
  EXPECT_EQ(server.Requests<PelkastatusRankingCmd>().back().last_update_time, 5);
  EXPECT_EQ(fetch({.last_update_time = 6, .myrank = 8})->myRank, 8);
}

}  // namespace
