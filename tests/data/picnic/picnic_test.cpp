/*
 * Checks the picnic manager and the monthly pass manager, which meet where a pass raises what
 * picnic characters gain. Tests write table rows, build the tables, script the server's answers
 * and then send requests, and afterwards read the state the managers keep. Energy and passes are
 * evaluated for a given time, so the tests ask about several moments without moving the clock.
 */
#include "data/item/data_manager_item.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/mst/mst_shop.h"
#include "data/picnic/data_manager_picnic.h"
#include "tests/support/data/chara_world.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

using PicnicTest = CharaWorld;
using MonthlyPackTest = DataTest;

DataManagerPicnic& Picnic() { return DataManager::DmPicnic(); }

TEST_F(PicnicTest, TellsWhoGainedWhat) {
  AddRows<MstPicnicFoodData>({{30201, 600}});
  AddRows<MstPicnicPlayTypeData>({{.playTypeId = 1, .getItemIdLittlepack = 30201, .getItemIdFirstpack = 30101}});
  AddRows<MstPurchaseMonthlypackData>({{.monthlyPackId = 1, .picnicBuffFramecnt = 2, .picnicBuffAddratio = 150}});
  BuildTables();
  // The answer carries new totals, not gains, so the manager must compare them with what was held
  // before: 13 - 10 = 3.
  Hold({{kRankItem, 10}});
  DataManager::DmMonthlyPack().UpdateUserDataByServer({.monthlypack_id = 1});
  // Only one answer is queued for the two calls below, because the one with an empty food list has
  // to send nothing.
  server.Answer<PicnicUseFoodCmd>(
      {.picnicdata = {
           .assets = {.update_item_list = {{{30201, 1}, {30101, 50}, {14001, 2}, {14002, 1}, {kRankItem, 13}}},
                      .lottery_item_list = {{{300001, {14001, 2}}}}},
           .charalist = {{kPartner, 0, 0, 1}, {0, 0, 0, 9}, {kPartner, 0, 0, 1}},
           .energy = 3600}});
  Picnic().RequestPicnicUseFood({});
  Picnic().RequestPicnicUseFood({30201});
  ASSERT_TRUE(Answered());

  const auto& picnic = Picnic().PicnicDynamicData();
  // The food 30201 is left out, and so is 14002, which the lottery list does not name. The last
  // field adds up the partner's two entries, 1 + 1 = 2; the 9 belongs to an entry without a
  // character and is not counted.
  EXPECT_THAT(picnic.UpdateItemList,
              ElementsAre(FieldsAre(0, 30101, 50, 0), FieldsAre(0, 14001, 2, 0), FieldsAre(kPartner, kRankItem, 3, 2)));
  EXPECT_EQ(DataManager::DmItem().GetUserItemData(kRankItem).num, 13);
  // The pass covers two frames, counted by position, so the second gets 150 even without a
  // character and the third gets 0.
  EXPECT_THAT(Select(picnic.CharaDataList, &DataManagerPicnic::CharaData::MonthlyBuffRatio), ElementsAre(150, 150, 0));
  // Energy falls by one a second: 3600 - 1800 = 1800 after half an hour. After two hours it stops
  // at 0 instead of going negative.
  EXPECT_EQ(picnic.EnergyAt(picnic.LastUpdateTime.AddMinutes(30)), 1800);
  EXPECT_EQ(picnic.EnergyAt(picnic.LastUpdateTime.AddHours(2)), 0);
}

TEST_F(PicnicTest, ABadgeQueryLeavesThePicnicAlone) {
  BuildTables();
  server.Answer<PicnicGetUserDataCmd>({.picnicdata = {.charalist = {{0}}, .energy = 90}});
  Picnic().RequestGetMenuBadgeData();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(server.Requests<PicnicGetUserDataCmd>().at(0).isSkipUpdata, 1);
  EXPECT_EQ(Picnic().MenuBadgeData->EnergyAt(Noon().AddDays(1)), 90) << "nobody is there to use it up";
  // The badge answer is kept apart in MenuBadgeData and must not pass for loaded picnic data.
  EXPECT_FALSE(Picnic().IsEnablePicnicData);
}

TEST_F(PicnicTest, TheStartTimeSurvivesAsTwoFlags) {
  BuildTables();
  // Sets bits 31 and 0 of the ticks. The lower half is then negative when held as a signed 32-bit
  // number, and a time rounded to whole seconds would not compare equal.
  const DateTime start{Noon().ticks | 0x8000'0001};
  server.Answer<NewFlgUpdateCmd>();
  Picnic().RequestPicnicStartTime(start);
  Picnic().RequestPicnicStartTime();
  ASSERT_TRUE(Answered());
  BuildTables();
  // Feeds the flags that were sent back in as a list from the server, so both halves have to join
  // into the same time.
  DataManager::InsertNewList(server.Requests<NewFlgUpdateCmd>().at(0).new_flg_list);
  EXPECT_EQ(Picnic().StartDateTime(), start);
}

TEST_F(MonthlyPackTest, APassHoldsForAllOfItsLastDayAndThenTheNextOneDoes) {
  AddRows<MstPurchaseMonthlypackData>({{.monthlyPackId = 1}, {.monthlyPackId = 2}});
  BuildTables();
  DataManagerMonthlyPack& passes = DataManager::DmMonthlyPack();
  // No table row has id 9, so the pass does not count although its end lies ahead.
  passes.UpdateUserDataByServer({.monthlypack_id = 9, .monthlypack_endtime = TimeInDays(1)});
  EXPECT_FALSE(passes.IsEnableMonthlyPack(Noon()));
  passes.UpdateUserDataByServer({.monthlypack_id = 1,
                                 .monthlypack_endtime = ServerTime(Noon()),
                                 .monthlypack_id_next = 2,
                                 .monthlypack_endtime_next = TimeInDays(30)});
  // The pass ends at noon but holds until midnight: 23:00 still belongs to pack 1, and twelve
  // hours after noon pack 2 takes over. That one ends on day 30, so on day 31 neither is left.
  EXPECT_EQ(passes.PackInForce(Noon().AddHours(11))->PackId, 1);
  EXPECT_EQ(passes.PackInForce(Noon().AddHours(12))->PackId, 2);
  EXPECT_FALSE(passes.IsEnableMonthlyPack(Noon().AddDays(31)));
}

}  // namespace
