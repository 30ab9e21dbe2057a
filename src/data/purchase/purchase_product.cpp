/*
 * Turns a product's master row and the server's record of the player's purchases into the values
 * that the shop shows. The constructor of PurchaseProductOne copies the plain fields, then works
 * out how many may still be bought, then the sale period, and last the limit text, which needs
 * both results. Deadlines are measured against TimeManager::Now(), and the progress of the
 * releasing quest comes from DataManager, so the object is a snapshot that does not update itself.
 */
#include "data/purchase/purchase_product.h"

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/quest/data_manager_quest.h"
#include "data/shop/reset_period.h"
#include "engine/base/numbers.h"
#include "net/login/login_manager.h"

namespace {

using PrjUtil::ConvertTimeToDateTime;

const std::string kPackPictureFolder = "Texture2D/Shop_BuyImg_Pack/";

std::optional<DateTime> ResetTimeOf(const PurchaseProductStatic& row) {
  // purchaseLimitType counts as ResetPeriod does.
  return EndOfPeriod(static_cast<ResetPeriod>(row.purchaseLimitType), TimeManager::Now());
}

// With 3 left, a reset in two days and a sale that ends in five, the text is 還能購買3個, a wide space
// and the time left of the two days. A count of -1 adds no part, and with no deadline either the
// text is empty.
std::string MakeLimitText(int possibleNum, std::optional<DateTime> resetTime, std::optional<DateTime> sellEndTime) {
  std::vector<std::string> parts;
  if (possibleNum >= 0) parts.push_back(fmt::format("還能購買{}個", possibleNum));
  if (resetTime || sellEndTime) {
    // A missing time counts as the latest possible one, so it cannot win over the time that is
    // there.
    const DateTime deadline = std::min(resetTime.value_or(DateTime::Max()), sellEndTime.value_or(DateTime::Max()));
    parts.push_back(TimeManager::MakeTimeResidueText(TimeManager::Now(), deadline));
  }
  return Join(parts, "　");
}

}  // namespace

bool PurchaseProductStatic::IsForThisPlatform() const { return storeType == ORVFW::Login::LoginManager::Platform(); }

bool PurchaseProductStatic::IsInPeriod(DateTime now) const {
  return ConvertTimeToDateTime(startTime) <= now && now <= ConvertTimeToDateTime(endTime);
}

PurchaseProductOne::PurchaseProductOne(const PurchaseProductStatic& row,
                                       const std::optional<Protocol::PurchaseInfo>& server)
    : productId(row.productIdCommon),
      chargeNum(row.addStoneCharge),
      freeNum(row.addStoneFree),
      price(row.priceInTax),
      bonusItemTitle(row.productName),
      isDispInfo(ItemDef::Id2Kind(row.bonusItemId) == ItemDef::Kind::PRESET),
      iconPath(fmt::format("Texture2D/Shop_BuyImg/shop_buyimg0{}", row.infoIcon)),
      iconOptionPath(kPackPictureFolder + row.optionIconPath),
      resultIconPath("SceneShop/GUI/Prefab/ShopImgAE/ShopImg" + FormatNumber(row.infoIcon, "00")),
      infoText(row.infoText),
      MonthlyPackId(row.monthlyPackId),
      isResetItem(ResetTimeOf(row).has_value()),
      releaseGroupId(row.releaseGroupId),
      releaseMonthlyPackId(row.releaseMonthlyPackId),
      releaseCharaId(row.releaseCharaId),
      tabType(static_cast<TabType>(row.tab)),
      bgType(static_cast<BGType>(row.panelBgType)),
      commentType(static_cast<CommentType>(row.commentType)),
      infoType(static_cast<InfoType>(row.infoType)),
      InfoPicturePath(row.infoPicturePath) {
  if (row.bonusItemId != 0) bonusItem = ItemData(row.bonusItemId, row.bonusNum);
  if (row.mainItemId != 0) {
    MainItem = ItemData(row.mainItemId, row.mainItemNum);
    MainItemIconOptionPath = kPackPictureFolder + row.mainItemIconpath;
  }
  // With a limit of 5, a count of 2 leaves 3, and a count of 6 leaves 0, which is sold out. A
  // limit of 0 gives -1, which is not sold out. Without a server entry the defaults stay, and the
  // text says that 0 can be bought.
  if (server) {
    // A count beyond the limit must not read as -1, which is no limit.
    purchasePossibleNum = row.purchaseLimitNum == 0 ? -1 : std::max(row.purchaseLimitNum - server->purchaseCount, 0);
    isSoldOut = purchasePossibleNum == 0;
  }
  SetSalePeriod(row, server);
  limitText = MakeLimitText(purchasePossibleNum, ResetTimeOf(row), sellEndTime);
}

void PurchaseProductOne::SetSalePeriod(const PurchaseProductStatic& row,
                                       const std::optional<Protocol::PurchaseInfo>& server) {
  const DateTime now = TimeManager::Now();
  const DateTime start = ConvertTimeToDateTime(row.startTime);
  const DateTime end = ConvertTimeToDateTime(row.endTime);
  if ((now - start).Days() < DataManagerPurchase::LimitItemJudgeDays) sellStartTime = start;
  // A distant end is left out, so that a product on long sale shows no countdown to it.
  if ((end - now).Days() < DataManagerPurchase::LimitItemJudgeDays) sellEndTime = end;

  const auto progress = DataManager::DmQuest().QuestDynamicData->Find(row.releaseQuestId);
  isQuestClearLimited = progress && progress->firstClearTime;
  // Replaces the row's own end, even an earlier one. A releaseTime of 48 gives the player two days
  // from the first clear.
  if (isQuestClearLimited) sellEndTime = progress->firstClearTime->AddHours(row.releaseTime);
  // Comes last, so the end of a comeback offer overrides the quest's as well. Its start is known
  // only from the server entry.
  if (row.comebackDay > 0 && server)
    sellEndTime = ConvertTimeToDateTime(server->comebackstarttime).AddHours(row.releaseTime);
}
