// ShopData: one exchange shop and the goods that the server offers the player in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/mst/mst_shop.h"
#include "engine/base/date_time.h"
#include "net/protocol/shop.h"

struct ShopData {
  // The two NOITEM_HIDE kinds are left out while the player holds none of their currency.
  MEMBER_ENUM(Category, INVALID, NORMAL, PVP, CHARGES, EVENT, PURCHASE, MONTHLYPACK, PYROXENE, OTHER = 9,
              EVENT_NOITEM_HIDE = 104, OTHER_NOITEM_HIDE = 109, PICNIC = 2000, TRAINING = 2100);
  MEMBER_ENUM(Sort, Invalid, Name);

  struct ItemOne {
    // Listed while the target item is owned (Show) or not (Hide), while the first is owned and the second is not
    // (SpecialOR), or while both are (SpecialAND).
    MEMBER_ENUM(DispType, Always, Show, Hide, SpecialOR, SpecialAND);
    struct SetItem {
      int itemId = 0;
      int itemNum = 0;
    };

    ItemOne(MstRow<MstShopItemData> mst, Shared<Protocol::ShopItemInfo> server);

    // Built anew from the two source records: without locks or contents.
    Shared<ItemOne> Clone() const { return MakeShared<ItemOne>(mstData, serverData); }
    bool isSoldout() const { return maxChangeNum != 0 && nowChangeNum >= maxChangeNum; }
    void UpdateNowChangeNum(int num) { nowChangeNum = serverData->changeNum = num; }

    int goodsId;
    int itemId;
    int itemNum;
    int priceItemId;
    int priceItemNum;
    int maxChangeNum;  // 0 for no limit.
    int nowChangeNum;
    DispType dispType;
    int disptypeTargetitemId;
    int disptypeTargetitemId02;
    int priority;
    int openQuestOneId;
    std::string openQuestOneIdText;
    int openMissionId;
    // Listed, as locked, while it is still closed.
    bool notOpenDispFlag;
    DateTime startTime;
    DateTime endTime;
    bool IsInfinitie;
    // When the purchase count starts anew, and what that period is called.
    std::optional<DateTime> resetTime;
    std::string resetInfoPrefix;
    // The contents of a bundle.
    std::optional<std::vector<SetItem>> setItems;
    bool isLockByTime = false;
    bool isLockByQuest = false;
    bool isLockByMission = false;
    MstRow<MstShopItemData> mstData;
    Shared<Protocol::ShopItemInfo> serverData;
  };

  explicit ShopData(const MstShopData& mst);

  // The shop's currency: that of its first listed goods.
  int priceItemId() const { return oneDataList.empty() ? 0 : oneDataList.front()->priceItemId; }

  int shopId;
  std::string shopName;
  Category category;
  int shopCharaId;
  std::string bannerImageName;
  int priority;
  Sort SortType;
  DateTime startTime;
  DateTime endTime;
  // Ends so far ahead that no end is shown.
  bool IsInfinitie;
  // All that the server offered, and what the player sees of it.
  std::vector<Shared<ItemOne>> oneDataInternalList;
  std::vector<Shared<ItemOne>> oneDataList;
};
