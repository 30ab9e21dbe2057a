// How DataManagerPurchase draws attention to products: their notices and the menu bar's limited-offer badge.
#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/purchase/data_manager_purchase.h"
#include "net/typed_command.h"

namespace {

using PrjUtil::ConvertTimeToDateTime;

constexpr int kHiddenNoticeCategory = ToInt(NewFlgCategory::PURCHASE_INFO);

}  // namespace

// The zeros clear the server's slots that are no longer needed.
std::vector<int> DataManagerPurchase::HiddenSlots(const std::vector<int>& productIds, std::optional<int> added) const {
  // The time is read once, so that each id is judged at the same instant. An id stays only while
  // its row exists and is on sale. The end itself is already outside: a product that ends at 12:00
  // is dropped at 12:00 sharp.
  const DateTime now = TimeManager::Now();
  std::vector<int> slots = Where(productIds, [&](int id) {
    const Row row = FindRow(id);
    return row && ConvertTimeToDateTime(row->startTime) <= now && now < ConvertTimeToDateTime(row->endTime);
  });
  if (added) slots.push_back(*added);
  // The result is never shorter than the present list. If InfoHiddenList holds {11, 12, 13}, only
  // 12 is still on sale and 14 is added, the slots are {12, 14, 0}.
  slots.resize(std::max(slots.size(), InfoHiddenList.size()));
  return slots;
}

void DataManagerPurchase::UpdateUserFlagByServer(const std::vector<Protocol::NewFlg>& newFlagList) {
  const auto flags = Where(newFlagList, [](const auto& flag) { return flag.category == kHiddenNoticeCategory; });
  InfoHiddenList = HiddenSlots(Select(flags, &Protocol::NewFlg::new_mgmt_flg), std::nullopt);
}

void DataManagerPurchase::RequestUpdateAddHiddenInfo(int productId) {
  if (Contains(InfoHiddenList, productId) || !FindRow(productId)) return;
  std::vector<Protocol::NewFlg> flags;
  for (const int id : HiddenSlots(InfoHiddenList, productId))
    flags.push_back({Count(flags), kHiddenNoticeCategory, id});
  // InfoHiddenList is left alone until the callback, which takes over the flags that were sent and
  // judges their sale periods anew.
  DataManager::ServerRequest(NewFlgUpdateCmd::Create(flags), {this, [this](const auto& cmd) {
                                                                UpdateUserFlagByServer(cmd.GetRequest().new_flg_list);
                                                              }});
}

void DataManagerPurchase::UpdateBadgeDispLimitedTime(const std::optional<std::vector<Protocol::Quest>>& serverQuestList,
                                                     int nowClearQuestOneId) {
  BadgeDispLimitedTime.reset();
  // A call without a list works with the last one received. Until there has been one, the badge
  // stays empty.
  if (serverQuestList) lastUseServerQuestList_ = serverQuestList;
  if (!lastUseServerQuestList_ || !productIdCommonListInternal_) return;
  // A reference, because a product added in the first loop must stay in the member and be seen by
  // the second loop.
  std::vector<int>& onSale = *productIdCommonListInternal_;
  const auto extendTo = [this](DateTime end) {
    BadgeDispLimitedTime = std::max(BadgeDispLimitedTime.value_or(end), end);
  };

  for (const Row& row : RowsOnSaleHere()) {
    if (row->releaseQuestId == 0) continue;
    const auto* quest =
        FindWhere(*lastUseServerQuestList_, [&](const auto& one) { return one.quest_id == row->releaseQuestId; });
    if (!quest || quest->first_clear_time == 0) continue;
    if (!Contains(onSale, row->productIdCommon)) {
      // The server lists a product that has only just been released in its next answer.
      if (quest->quest_id != nowClearQuestOneId || quest->clear_num != 1) continue;
      onSale.push_back(row->productIdCommon);
    }
    // A quest first cleared at 10:00 with a releaseTime of 24 keeps the badge until 10:00 the next
    // day, or longer if another offer ends later.
    extendTo(ConvertTimeToDateTime(quest->first_clear_time).AddHours(row->releaseTime));
  }
  for (const int id : onSale) {
    const Row row = FindRow(id);
    if (!row) continue;
    const DateTime end = ConvertTimeToDateTime(row->endTime);
    if ((end - TimeManager::Now()).Days() < LimitItemJudgeDays) extendTo(end);
  }
}

PurchaseProductRows DataManagerPurchase::CreateMstPurchaseProductByQuest(int clearQuestOneId) const {
  // A row with releaseQuestId 0 depends on no quest, so without this check an id of 0 would pick
  // out all such rows.
  if (clearQuestOneId == 0) return {};
  return Where(RowsToAdvertise(), [=](const Row& row) { return row->releaseQuestId == clearQuestOneId; });
}
