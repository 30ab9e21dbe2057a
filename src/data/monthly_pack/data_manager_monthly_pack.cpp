/*
 * Loads the monthly pass tables and tells which pass the player benefits from at a given time. The
 * player's record supplies just an id and an end time for the current and the next pass. The
 * benefits are looked up in the loaded table whenever they are asked for, so the table must be
 * loaded before a pass can be found.
 */
#include "data/monthly_pack/data_manager_monthly_pack.h"

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/mst/mst_manager.h"
#include "data/mst/mst_shop.h"
#include "engine/base/collections.h"

namespace {

// Pairs each bonus item's id with its count, and reads any flag other than 0 as set.
Shared<const PurchaseMonthlypackData> MakePack(const MstRow<MstPurchaseMonthlypackData>& row) {
  return Share(PurchaseMonthlypackData{
      .PackId = row->monthlyPackId,
      .PackName = row->packName,
      .PrevBuyGorgeous = {row->prevBuyGorgeousAddItemId, row->prevBuyGorgeousAddItemNum},
      .PrevBuyGreat = {row->prevBuyGreatAddItemId, row->prevBuyGreatAddItemNum},
      .PrevBuyAlittle = {row->prevBuyAlittleAddItemId, row->prevBuyAlittleAddItemNum},
      .PrevBuyFirst = {row->prevBuyFirstAddItemId, row->prevBuyFirstAddItemNum},
      .PicnicBuffFrameCount = row->picnicBuffFramecnt,
      .PicnicBuffAddRatio = row->picnicBuffAddratio,
      .WebviewLink = row->webviewLink,
      .BuffText = row->buffText,
      .SkippableFlag = row->skippableFlag != 0,
      .BattleRetryFlag = row->battleRetryFlag != 0,
      .TreeHouseAddMysetNum = row->masterRoomAddMysetNum,
      .PackType = row->packType,
  });
}

}  // namespace

Shared<const PurchaseMonthlypackData> UserPackData::MonthlypackData() const {
  // Id 0 stands for no pass, so the table is not searched for it.
  if (PackId == 0) return nullptr;
  return FirstWhere(DataManager::DmMonthlyPack().purchaseMonthlypackDataList,
                    [this](const auto& pack) { return pack->PackId == PackId; });
}

// Replaces all three tables. Passes handed out earlier stay valid through their shared pointers,
// but they keep the old values.
void DataManagerMonthlyPack::InitializeMstData(const MstManager& mstManager) {
  purchaseMonthlypackDataList = Select(mstManager.GetMst<MstPurchaseMonthlypackData>(), MakePack);
  purchaseMonthlypackMessageDataList = Select(mstManager.GetMst<MstMonthlypackMessageData>(), [](const auto& row) {
    return PurchaseMonthlypackMessageData{row->id, row->beforePeriodText, row->beforeCanbuyDay, row->afterPeriodText,
                                          row->continueReckonDay};
  });
  monthlypackContinueDataList = Select(mstManager.GetMst<MstMonthlypackContinueData>(), [](const auto& row) {
    return MonthlypackContinueData{row->continueId, row->prevMonthlyPackId, row->nextMonthlyPackId, row->addItemId,
                                   row->addItemNum};
  });
}

// Overwrites both passes on each player record, so one that has moved from next to current needs
// no handling of its own.
void DataManagerMonthlyPack::UpdateUserDataByServer(const Protocol::PlayerInfo& playerInfo) {
  nowPackData = {playerInfo.monthlypack_id, PrjUtil::ConvertTimeToDateTime(playerInfo.monthlypack_endtime)};
  nextPackData = {playerInfo.monthlypack_id_next, PrjUtil::ConvertTimeToDateTime(playerInfo.monthlypack_endtime_next)};
}

Shared<const PurchaseMonthlypackData> DataManagerMonthlyPack::PackInForce(DateTime now) const {
  for (const UserPackData& held : {nowPackData, nextPackData}) {
    // Compares with the start of today, not with the present moment. A pass ending on the 31st at
    // 10:00 still holds on the 31st at 23:00, and no longer on the 1st. A current pass without a
    // master row is passed over in favour of the next one.
    if (const auto pack = held.MonthlypackData(); pack && held.EndDatetime >= now.Date()) return pack;
  }
  return nullptr;
}
