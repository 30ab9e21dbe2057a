// The master records of shops, store products and monthly packs.
#pragma once

#include <cstdint>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

struct MstPurchaseProduct {
  static constexpr MstType kType = MstType::PURCHASE_PRODUCT;
  int productIdCommon = 0;
  int storeType = 0;
  int tab = 0;
  std::string productName;
  std::string productId;
  std::string currencySymbol;
  int purchaseLimitNum = 0;
  int purchaseLimitType = 0;
  std::int64_t purchaseLimitResetDate = 0;
  int backCampProductIdCommon = 0;
  int addStoneCharge = 0;
  int addStoneFree = 0;
  int mainItemId = 0;
  int mainItemNum = 0;
  std::string mainItemIconpath;
  int bonusItemId = 0;
  int bonusNum = 0;
  int priceInTax = 0;
  int infoIcon = 0;
  int isDiscount = 0;
  int sortIndex = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  int monthlyPackId = 0;
  int infoType = 0;
  std::string infoPicturePath;
  std::string infoText;
  int releaseTime = 0;
  int releaseQuestId = 0;
  int releaseGroupId = 0;
  int releaseMonthlyPackId = 0;
  int releaseCharaId = 0;
  int groupId = 0;
  std::string optionIconPath;
  int panelBgType = 0;
  int commentType = 0;
  int purchaseItemType = 0;
  int comebackDay = 0;
  RECORD(productIdCommon, storeType, tab, productName, productId, currencySymbol, purchaseLimitNum, purchaseLimitType,
         purchaseLimitResetDate, backCampProductIdCommon, addStoneCharge, addStoneFree, mainItemId, mainItemNum,
         mainItemIconpath, bonusItemId, bonusNum, priceInTax, infoIcon, isDiscount, sortIndex, startTime, endTime,
         monthlyPackId, infoType, infoPicturePath, infoText, releaseTime, releaseQuestId, releaseGroupId,
         releaseMonthlyPackId, releaseCharaId, groupId, optionIconPath, panelBgType, commentType, purchaseItemType,
         comebackDay);
};

struct MstShopData {
  static constexpr MstType kType = MstType::SHOP_DATA;
  int shopId = 0;
  std::string shopName;
  int category = 0;
  int apolloCategory = 0;
  int shopCharaId = 0;
  std::string bannerImagePath;
  int priority = 0;
  int sortType = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  RECORD(shopId, shopName, category, apolloCategory, shopCharaId, bannerImagePath, priority, sortType, startTime,
         endTime);
};

struct MstShopItemData {
  static constexpr MstType kType = MstType::SHOP_ITEM_DATA;
  int goodsId = 0;
  int shopId = 0;
  int itemId = 0;
  int itemNum = 0;
  int priceItemId = 0;
  int priceItemNum = 0;
  int resetType = 0;
  int maxChangeNum = 0;
  int priority = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  int notOpenDispFlg = 0;
  int dispType = 0;
  int disptypeTargetitemId = 0;
  int disptypeTargetitemId2 = 0;
  int openQuestOneId = 0;
  std::string openQuestOneText;
  int openMissionId = 0;
  RECORD(goodsId, shopId, itemId, itemNum, priceItemId, priceItemNum, resetType, maxChangeNum, priority, startTime,
         endTime, notOpenDispFlg, dispType, disptypeTargetitemId, disptypeTargetitemId2, openQuestOneId,
         openQuestOneText, openMissionId);
};

struct MstPurchaseMonthlypackData {
  static constexpr MstType kType = MstType::PURCHASE_MONTHLYPACK_DATA;
  int monthlyPackId = 0;
  std::string packName;
  int prevBuyGorgeousAddItemId = 0;
  int prevBuyGorgeousAddItemNum = 0;
  int prevBuyGreatAddItemId = 0;
  int prevBuyGreatAddItemNum = 0;
  int prevBuyAlittleAddItemId = 0;
  int prevBuyAlittleAddItemNum = 0;
  int prevBuyFirstAddItemId = 0;
  int prevBuyFirstAddItemNum = 0;
  int picnicBuffFramecnt = 0;
  int picnicBuffAddratio = 0;
  std::string webviewLink;
  int bonusMissionId = 0;
  std::string buffText;
  int masterRoomAddMysetNum = 0;
  int skippableFlag = 0;
  int battleRetryFlag = 0;
  int packType = 0;
  RECORD(monthlyPackId, packName, prevBuyGorgeousAddItemId, prevBuyGorgeousAddItemNum, prevBuyGreatAddItemId,
         prevBuyGreatAddItemNum, prevBuyAlittleAddItemId, prevBuyAlittleAddItemNum, prevBuyFirstAddItemId,
         prevBuyFirstAddItemNum, picnicBuffFramecnt, picnicBuffAddratio, webviewLink, bonusMissionId, buffText,
         masterRoomAddMysetNum, skippableFlag, battleRetryFlag, packType);
};

struct MstMonthlypackMessageData {
  static constexpr MstType kType = MstType::MONTHLYPACK_MESSAGE_DATA;
  int id = 0;
  std::string beforePeriodText;
  int beforeCanbuyDay = 0;
  std::string afterPeriodText;
  int continueReckonDay = 0;
  RECORD(id, beforePeriodText, beforeCanbuyDay, afterPeriodText, continueReckonDay);
};

struct MstMonthlypackContinueData {
  static constexpr MstType kType = MstType::MONTHLYPACK_CONTINUE_DATA;
  int continueId = 0;
  int prevMonthlyPackId = 0;
  int nextMonthlyPackId = 0;
  int addItemId = 0;
  int addItemNum = 0;
  RECORD(continueId, prevMonthlyPackId, nextMonthlyPackId, addItemId, addItemNum);
};

}  // namespace ORVFW::Mst
