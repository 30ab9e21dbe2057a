// DataManagerMonthlyPack: the monthly passes with their benefits, and the player's current and next pass.
#pragma once

#include <string>
#include <vector>

#include "data/domain_manager.h"
#include "data/item/item_data.h"
#include "net/protocol/assets.h"

struct PurchaseMonthlypackData {
  int PackId = 0;
  std::string PackName;
  ItemInput PrevBuyGorgeous;
  ItemInput PrevBuyGreat;
  ItemInput PrevBuyAlittle;
  ItemInput PrevBuyFirst;
  // That many picnic slots, from the first, gain this percentage of the usual items.
  int PicnicBuffFrameCount = 0;
  int PicnicBuffAddRatio = 0;
  std::string WebviewLink;
  std::string BuffText;
  bool SkippableFlag = false;
  bool BattleRetryFlag = false;
  int TreeHouseAddMysetNum = 0;
  int PackType = 0;  // Its look, 1 to 4.
};

struct PurchaseMonthlypackMessageData {
  int Id = 0;
  std::string BeforePeriodText;
  // Days before the end from which a renewal may be bought.
  int ReminderDay = 0;
  std::string AfterPeriodText;
  // Days after the end during which a renewal still earns its bonus.
  int ContinueLimitDay = 0;
};

// The bonus for renewing from one pass to another.
struct MonthlypackContinueData {
  int ContinueId = 0;
  int PrevMonthlyPackId = 0;
  int NextMonthlyPackId = 0;
  int AddItemId = 0;
  int AddItemNum = 0;
};

struct UserPackData {
  // Empty for no pass, and for an id without a master row.
  Shared<const PurchaseMonthlypackData> MonthlypackData() const;

  int PackId = 0;
  DateTime EndDatetime;
};

class DataManagerMonthlyPack : public DomainManager {
 public:
  using DomainManager::DomainManager;

  void InitializeMstData(const MstManager& mstManager);
  void UpdateUserDataByServer(const Protocol::PlayerInfo& playerInfo);

  // The current pass for the whole of its last day, then the next one; empty when neither holds.
  Shared<const PurchaseMonthlypackData> PackInForce(DateTime now) const;
  bool IsEnableMonthlyPack(DateTime now) const { return static_cast<bool>(PackInForce(now)); }

  // Both read as no pass until the first player record.
  UserPackData nowPackData;
  UserPackData nextPackData;
  std::vector<Shared<const PurchaseMonthlypackData>> purchaseMonthlypackDataList;
  // Only the first row is ever used.
  std::vector<PurchaseMonthlypackMessageData> purchaseMonthlypackMessageDataList;
  std::vector<MonthlypackContinueData> monthlypackContinueDataList;
};
