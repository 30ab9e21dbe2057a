// DataManagerPurchase: the products for real money, and the flows that set them up and buy them through the store.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/domain_manager.h"
#include "data/purchase/purchase_product.h"
#include "data/purchase/store_types.h"
#include "engine/base/collections.h"
#include "engine/base/routine_host.h"
#include "net/protocol/player.h"
#include "net/protocol/quest.h"

// A window starts a flow and polls its flag. One flow runs at a time; a request meanwhile is dropped.
class DataManagerPurchase : public DomainManager {
 public:
  // A sale whose start or end lies this far from now counts as having none.
  static constexpr int LimitItemJudgeDays = 365;
  static constexpr int kNoAllowanceLimit = -1;

  struct PurchaseResult {
    MEMBER_ENUM(Status, INVALID, SUCCESS, FAILURE_COMMON, FAILURE_APP_SERVER, FAILURE_OS_SERVER, FAILURE_LIMIT_AGE,
                FAILURE_INTERRUPT, FAILURE_DMM_POINT, FAILURE_PENDING_PURCHASE);

    Status status = Status::INVALID;
    // What this purchase has put on sale.
    PurchaseProductRows releasePurchaseProductList;
  };

  using DomainManager::DomainManager;

  void InitializeMstData(const MstManager& mstManager);
  PurchaseProductRows PurchaseProductStaticList() const { return ValuesOf(PurchaseProductStaticDataMap); }
  // Fetches the allowance and what is on sale, without the store.
  void RequestGetPurchaseInternalList();

  // Empty before the first set-up, and while one runs.
  const PurchaseProductList& GetPurchaseProductList() const { return OrEmpty(purchaseProductList_); }
  // Everything, then the tabs Limited, MonthlyPack, Kirakira and Pack: a TabType's value is its index.
  std::array<PurchaseProductList, 5> CreateTabPurchaseProductOneListList() const;
  PurchaseProductList MakeSoldoutLimitedItem() const;

  // The flows, in purchase_flow.cpp. The set-up also redeems what was paid for earlier and never delivered.
  void SetupProduct();
  bool IsFinishSetupProduct() const { return isFinishSetupProduct_; }
  void SolutionPurchase(int productId);
  // Stays false after the two failures that restart the game.
  bool IsFinishPurchase() const { return isFinishPurchase_; }
  Shared<PurchaseResult> GetPurchaseResult() const { return lastPurchaseResult_; }
  void UpdateByDataManager();
  static ORVFW::InAppPurchase::PurchaseConfig GetPurchaseConfig();

  // The birth month, from which the server works out the allowance.
  void UpdateUserDataByServer(const Protocol::PlayerInfo& playerInfo);
  bool IsEnableBirthday() const { return birthday_.has_value(); }
  std::optional<DateTime> userBirthDay() const { return birthday_; }
  void RequestActionUpdateBirthday(int year, int month);

  // Notices and the badge, in purchase_offers.cpp.
  void UpdateUserFlagByServer(const std::vector<Protocol::NewFlg>& newFlagList);
  void RequestUpdateAddHiddenInfo(int productId);
  // Without a list, the last one counts. `nowClearQuestOneId` is the quest that has just ended, or 0.
  void UpdateBadgeDispLimitedTime(const std::optional<std::vector<Protocol::Quest>>& serverQuestList,
                                  int nowClearQuestOneId);
  PurchaseProductRows CreateMstPurchaseProductByQuest(int clearQuestOneId) const;

  OrderedMap<int, Shared<const PurchaseProductStatic>> PurchaseProductStaticDataMap;
  std::vector<int> SoldOutIdList;
  // The products whose notice the player has turned off, padded with zeros.
  std::vector<int> InfoHiddenList;
  // What the player may still spend this month, in yen.
  int residuePurchaseNum = 0;
  // The menu bar shows its limited-offer badge until then.
  std::optional<DateTime> BadgeDispLimitedTime;

 private:
  using Row = Shared<const PurchaseProductStatic>;

  Row FindRow(int productId) const { return ValueOr(PurchaseProductStaticDataMap, productId); }
  PurchaseProductRows RowsOnSaleHere() const;
  // The same, but none once the end of the service has been announced.
  PurchaseProductRows RowsToAdvertise() const;
  void CbPurchaseInfoCmd(const PurchaseInfoCmd& cmd);
  std::vector<int> HiddenSlots(const std::vector<int>& productIds, std::optional<int> added) const;

  void StartFlow(Routine flow);
  Routine Setup();
  void StartStore();
  PurchaseProductList MakeProductList() const;
  Routine Purchase(int productId);
  Routine ObtainFreePack(Row row);
  Routine PayAtStore(Row row);
  Routine AfterPurchase(Row row);
  void SetResult(PurchaseResult::Status status);

  // What the store's manager calls.
  static void ServerRequest(const Shared<ORVFW::Http::Command>& cmd, ORVFW::InAppPurchase::RequestFinished cb);
  void PurchaseSuccessCallback(const Protocol::PurchaseResponse& response);
  void PurchaseFailedCallback(const std::optional<ORVFW::InAppPurchase::TransactionInfo>& tinfo, int error_code,
                              const ORVFW::InAppPurchase::InAppPurchaseException& exception);
  void PurchaseAbortedCallback(const std::optional<ORVFW::InAppPurchase::TransactionInfo>& info,
                               ORVFW::InAppPurchase::PURCHASE_START_RESULT res);

  std::optional<PurchaseProductList> purchaseProductList_;
  // The ids that are on sale for the player.
  std::optional<std::vector<int>> productIdCommonListInternal_;
  std::optional<std::vector<Protocol::Quest>> lastUseServerQuestList_;
  bool isFinishSetupProduct_ = false;
  bool isFinishPurchase_ = false;
  std::optional<DateTime> birthday_;
  Shared<PurchaseResult> lastPurchaseResult_;
  // The flow under way, which the data manager runs in its update.
  OwnedRoutine currentEnumerator_;
};
