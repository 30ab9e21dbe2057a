// PurchaseProductStatic and PurchaseProductOne: a product for real money, as its master row and as the shop shows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/item/item_data.h"
#include "data/mst/mst_shop.h"
#include "net/protocol/purchase.h"

struct PurchaseProductStatic : MstPurchaseProduct {
  // Obtained from the game server alone, without a receipt.
  bool IsFreeMonthlyPack() const { return monthlyPackId >= 1 && priceInTax < 1; }
  bool IsForThisPlatform() const;
  // Both ends included.
  bool IsInPeriod(DateTime now) const;
};

using PurchaseProductRows = std::vector<Shared<const PurchaseProductStatic>>;

struct PurchaseProductOne {
  MEMBER_ENUM(TabType, Invalid, Limited, MonthlyPack, Kirakira, Pack, MonthlyPassport = 99);
  MEMBER_ENUM(BGType, Invalid, Rainbow, Orange, Red, Yellow, Pink, LightPink, Green, Blue, Normal);
  MEMBER_ENUM(CommentType, Invalid, GoodValue, Term, Growth, Limited, New);
  MEMBER_ENUM(InfoType, None, QuestClear, OnceForThePeriod, OnceADayForThePeriod);

  // A product that the server has not listed for the player is sold out.
  PurchaseProductOne(const PurchaseProductStatic& row, const std::optional<Protocol::PurchaseInfo>& server);

  int unionNum() const { return chargeNum + freeNum; }

  int productId;  // The game server's id, not the store's.
  int chargeNum;
  int freeNum;
  int price;
  std::string bonusItemTitle;
  std::optional<ItemData> bonusItem;
  // Nothing when it lies a year or more from now.
  std::optional<DateTime> sellStartTime;
  std::optional<DateTime> sellEndTime;
  int purchasePossibleNum = 0;  // -1 for no limit.
  bool isSoldOut = true;
  bool isQuestClearLimited = false;
  // The bonus is a set, whose contents can be looked at.
  bool isDispInfo;
  std::string iconPath;
  std::string iconOptionPath;
  std::string resultIconPath;
  // How many may still be bought, and for how long.
  std::string limitText;
  std::string infoText;
  int MonthlyPackId;
  bool isResetItem;
  int releaseGroupId;
  int releaseMonthlyPackId;
  int releaseCharaId;
  TabType tabType;
  BGType bgType;
  CommentType commentType;
  InfoType infoType;
  std::string InfoPicturePath;
  std::optional<ItemData> MainItem;
  std::string MainItemIconOptionPath;

 private:
  void SetSalePeriod(const PurchaseProductStatic& row, const std::optional<Protocol::PurchaseInfo>& server);
};

using PurchaseProductList = std::vector<Shared<PurchaseProductOne>>;
