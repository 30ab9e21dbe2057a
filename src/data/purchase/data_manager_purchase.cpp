/*
 * Holds the master rows of the products and works out which of them to show. The rows are filtered
 * by platform, period and an announced end of service, while the server's answer supplies the ids
 * on sale, the sold-out ids and the allowance. The shop tabs combine the product list that the
 * set-up flow has made with sold-out rows from the master data, so they stay empty of products
 * until that flow has finished.
 */
#include "data/purchase/data_manager_purchase.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/mst/mst_manager.h"
#include "net/login/login_manager.h"
#include "net/typed_command.h"

void DataManagerPurchase::InitializeMstData(const MstManager& mstManager) {
  PurchaseProductStaticDataMap.clear();
  for (const auto& row : mstManager.GetMst<MstPurchaseProduct>()) {
    PurchaseProductStaticDataMap.try_emplace(row->productIdCommon, Share(PurchaseProductStatic{*row}));
  }
}

void DataManagerPurchase::RequestGetPurchaseInternalList() {
  DataManager::ServerRequest(PurchaseInfoCmd::Create(), {this, &DataManagerPurchase::CbPurchaseInfoCmd});
}

void DataManagerPurchase::CbPurchaseInfoCmd(const PurchaseInfoCmd& cmd) {
  const auto answer = cmd.GetResponse();
  residuePurchaseNum = answer->residuePurchaseNum;
  productIdCommonListInternal_ = Select(answer->purchaseInfoList, &Protocol::PurchaseInfo::productIdCommon);
  SoldOutIdList = answer->soldOutIdList;
  UpdateBadgeDispLimitedTime(std::nullopt, 0);
  DataManager::UpdateUserAssetByAssets(answer->assets);
}

PurchaseProductRows DataManagerPurchase::RowsOnSaleHere() const {
  // Read once, so that every row is judged against the same moment.
  const DateTime now = TimeManager::Now();
  return Where(PurchaseProductStaticList(),
               [now](const Row& row) { return row->IsForThisPlatform() && row->IsInPeriod(now); });
}

PurchaseProductRows DataManagerPurchase::RowsToAdvertise() const {
  if (ORVFW::Login::LoginManager::serviceCloseData().IsNoticeServiceClose()) return {};
  return RowsOnSaleHere();
}

PurchaseProductList DataManagerPurchase::MakeSoldoutLimitedItem() const {
  // Without a product list, every limited row would look sold out.
  if (!purchaseProductList_) return {};
  const auto listed = Select(*purchaseProductList_, &PurchaseProductOne::productId);
  PurchaseProductList soldOut;
  for (const Row& row : RowsToAdvertise()) {
    // With limited rows 10, 11 and 12 and only 11 in the product list, 10 and 12 are returned.
    if (row->purchaseLimitType == 0 || Contains(listed, row->productIdCommon)) continue;
    soldOut.push_back(MakeShared<PurchaseProductOne>(*row, std::nullopt));
  }
  return soldOut;
}

std::array<PurchaseProductList, 5> DataManagerPurchase::CreateTabPurchaseProductOneListList() const {
  std::array<PurchaseProductList, 5> tabs;
  if (DataManager::DmHome().IsSealed(&Protocol::Sealed::stone_buy)) return tabs;

  // One entry, at the front, stands for all the monthly passes.
  PurchaseProductList& all = tabs.front();
  const auto isPass = [](const auto& product) { return product->MonthlyPackId != 0; };
  // A list of A, pass P1, B, pass P2 becomes P1, A, B: the filter below drops every pass,
  // including the one added here.
  if (const auto pass = FirstWhere(GetPurchaseProductList(), isPass)) all.push_back(pass);
  Append(all, Where(GetPurchaseProductList(), std::not_fn(isPass)));
  Append(all, Where(MakeSoldoutLimitedItem(),
                    [this](const auto& product) { return Contains(SoldOutIdList, product->productId); }));

  // Starts at 1 because tab 0 already holds everything. A product whose tabType is 3 appears in
  // tabs 0 and 3.
  for (int tab = 1; tab < Count(tabs); ++tab) {
    tabs[tab] = Where(all, [tab](const auto& product) { return ToInt(product->tabType) == tab; });
  }
  return tabs;
}

void DataManagerPurchase::UpdateUserDataByServer(const Protocol::PlayerInfo& playerInfo) {
  birthday_.reset();
  // A zero from the server means no birthday, and the reset above keeps an older one from
  // surviving it.
  if (playerInfo.birthday != 0) birthday_ = PrjUtil::ConvertTimeToDateTime(playerInfo.birthday);
}

void DataManagerPurchase::RequestActionUpdateBirthday(int year, int month) {
  Protocol::PlayerInfo info = DataManager::MakeProtocolByPlayerInfo();
  // Only year and month are known, so the first day fills the gap: 1999 and 4 give 1 April 1999.
  info.birthday = PrjUtil::ConvertTicksToTime(DateTime::Of(year, month, 1).ticks);
  DataManager::RequestAssets(PlayerInfoChangeCmd::Create(info), this);
}
