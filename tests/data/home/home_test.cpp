/*
 * Exercises the home manager by feeding it master rows and queued server answers, then reading
 * back what it holds. Rows go in before BuildTables, and an answer is queued before the request
 * that takes it. Apart from one deliberate early look, state is read only once Answered() has
 * succeeded.
 */
#include <gmock/gmock.h>

#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "tests/support/data/data_test.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

using Protocol::Sealed;
using HomeTest = DataTest;

DataManagerHome& Home() { return DataManager::DmHome(); }

TEST_F(HomeTest, KeepsTheCheckUntilTheNextIsSent) {
  BuildTables();
  // The box count comes from present_num (4), not new_present_num (9). Of the sealed values, 1
  // counts as sealed and 2 does not.
  server.Answer<HomeCheckCmd>({.assets = {.present_num = 4},
                               .new_present_num = 9,
                               .bonuses = {{1, 3, 1}},
                               .sealed_line = Share(Sealed{.menu_shop = 1, .stone_buy = 2}),
                               .master_room_machine_nextsecond = 30});
  Home().RequestCheckHome();
  ASSERT_TRUE(Answered());
  const Shared<HomeCheckResult> result = Home().GetHomeCheckResult();
  EXPECT_EQ(result->presentBoxNum, 4);
  EXPECT_THAT(result->loginBonusList, ElementsAre(FieldsAre(1, 3, true)));
  EXPECT_TRUE(Home().IsSealed(&Sealed::menu_shop));
  EXPECT_FALSE(Home().IsSealed(&Sealed::stone_buy));

  // The answer gave 30 seconds: after 10 there are 20 left, and after 45 the time stops at 0
  // instead of going to -15.
  for (const auto& [elapsed, left] : {std::pair(10, 20), std::pair(45, 0)}) {
    TimeManager::SetServerStartTime(ServerTime(result->treeHouseChargeCheck.AddSeconds(elapsed)));
    EXPECT_EQ(result->GetTreeHouseChargeTime(), left);
    EXPECT_EQ(result->IsTreeHouseCharge(), left == 0);
  }

  server.Answer<HomeCheckCmd>();
  Home().RequestCheckHome();
  // Checked before Answered() on purpose: sending the request is enough to drop the old seals.
  EXPECT_FALSE(Home().IsSealed(&Sealed::menu_shop));
  ASSERT_TRUE(Answered());
}

TEST_F(HomeTest, ShowsTheBannersOfThisPlatformAndTime) {
  const auto banner = [](int id, int linkType, int days, int platform = 0) {
    return MstBannerData{.id = id,
                         .endTime = TimeInDays(days),
                         .linkAdress = "sceneshop",
                         .linkType = linkType,
                         .priority = -id,
                         .platform = platform};
  };
  // Priority is the negated id, so 2 precedes 1. Banner 2 ends right now and still shows, 3 has
  // ended, 4 and 5 have other link types, and 6 is for another platform.
  AddRows<MstBannerData>(
      {banner(1, 1, 1), banner(2, 1, 0), banner(3, 1, -1), banner(4, 5, 1), banner(5, 6, 1), banner(6, 1, 1, 77)});
  BuildTables();
  EXPECT_THAT(Select(Home().GetHomeBannerList(), &HomeBannerData::bannerId), ElementsAre(2, 1));
  // Lookup by id still finds a banner that the list leaves out, and the lower-case link resolves
  // to its scene.
  EXPECT_EQ(Home().GetHomeBannerData(5)->actionParamScene, SceneName::SceneShop);
  EXPECT_FALSE(Home().GetHomeBannerData(6));
}

TEST_F(HomeTest, FindsTheBondStepForACount) {
  AddRows<MstHomeFurnitureCountData>({{1, 10, 300}, {2, 3, 150}});
  BuildTables();
  const auto step = [](int count, bool isNext) {
    return Home().GetHomeFurnitureCountData(count, isNext).value_or(HomeFurnitureCountData{-1}).furnitureCount;
  };
  // Reaching a step exactly counts: 3 gives step 3 now and 10 next. Below the first step the
  // current one is a record with 0, while past the last there is no next one, shown here as -1.
  for (const auto& [count, now, next] : {std::tuple(2, 0, 3), std::tuple(3, 3, 10), std::tuple(12, 10, -1)}) {
    EXPECT_EQ(std::pair(step(count, false), step(count, true)), std::pair(now, next)) << count;
  }
}

TEST_F(HomeTest, TracksOwnedAndPlacedFurniture) {
  AddRows<MstHomeFurnitureData>({{.id = 50001, .name = "藤椅"}});
  BuildTables();
  EXPECT_EQ(DataManager::DmItem().GetItemStaticBase(50001)->GetName(), "藤椅");
  Home().UpdateUserDataByServer({{50001, 1}, {30101, 5}}, {{1, 50001}}, {{{30001, 2}}});
  const auto chair = Home().GetUserHomeFurnitureList().at(0);

  server.Answer<FurnitureChangeCmd>({.assets = {.update_item_list = {{{50001, 0}, {50002, 1}}}}});
  Home().RequestActionPutFurniture({{2, 50002}, {1, 0}});
  ASSERT_TRUE(Answered());
  EXPECT_THAT(Home().GetUserHomeeFurnitureMappingList(), ElementsAre(FieldsAre(1, 0), FieldsAre(2, 50002)));
  // The record taken before the change is updated in place, and furniture stays listed at 0.
  EXPECT_EQ(chair->num, 0);
  EXPECT_THAT(Select(Home().GetUserHomeFurnitureList(), &HomeFurniturePackData::id), ElementsAre(50001, 50002));

  Home().UpdateUserDataByServer({}, {}, std::nullopt);
  EXPECT_EQ(Home().GetPhotoGrowRewardInfoList(true).size(), 1u) << "a second login keeps the first one's rewards";
  EXPECT_TRUE(Home().GetPhotoGrowRewardInfoList(false).empty());
}

}  // namespace
