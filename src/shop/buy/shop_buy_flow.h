// ShopBuyFlow: the buying half of the shop screen. A goods tap opens one of four confirmations with the reason why it
// cannot be bought, a quantity bounded by the limit, the room to hold and the currency, and the counts before and
// after; buying sends the exchange and, once it has been answered, shows what was exchanged.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/chara/chara_grow_item_info.h"
#include "data/shop/shop_data.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "shop/buy/shop_buy_rules.h"
#include "shop/buy/shop_buy_windows.h"
#include "ui/scroll/typed_grid.h"

class SelShopCtrl;

namespace shop {

class ShopBuyFlow : public Tracked {
 public:
  explicit ShopBuyFlow(SelShopCtrl& owner);
  ~ShopBuyFlow();

  // The goods tap: chooses the window and works out what it shows, then asks for SHOP_BUY_CHECK.
  void OpenConfirm(const Shared<ShopData::ItemOne>& goods);
  // When the screen takes up SHOP_BUY_CHECK and SHOP_BUY_END.
  void StartBuyCheck();
  void StartBuyEnd();
  void Teardown();

  bool OnClickOwButton(int index);
  void OnClickPlusButton();
  void OnClickMinusButton();
  void OnClickMaxButton();
  void OnClickMinButton();
  void OnSliderValueChanged(float value);
  void OnClickPhotoGrowButton();
  void OnClickPhotoSellButton();
  void OnClickPurchaseConfirmButton();

  // The state of the confirmation in use.
  Shared<ShopData::ItemOne> itemData;
  Shared<ShopData::ItemOne> replaceBeforeItemData;
  bool isBuy = false;
  int buyCount = 1;
  int buyMax = 0;
  std::string title;
  std::string info;
  bool tryingToBuyNotComeCharaClothes = false;
  bool notBuyPhoto = false;
  std::string buyComment;
  std::string reqComment;
  bool isDispWarning = false;
  std::vector<CharaGrowItemInfo::NeedInfo> charaGrowNeedInfoList;

 private:
  Routine RequestWindowBuyCheck();
  Routine BuyShopItem(int goodsId, int count);
  Routine RequestWindowBuyEnd();
  Routine BuyEndUpdate();
  Routine WarnOfMissingChara();
  // The steps of OpenConfirm: the window for the goods and their price, the goods shown (the coins that replace
  // clothes she has), the warning for clothes of a friend she lacks, what the window shows, and whether she can buy.
  void ChooseConfirmWindow(const Shared<ShopData::ItemOne>& goods);
  void TakeGoods(const Shared<ShopData::ItemOne>& goods, const ShopHoldings& holdings);
  void WarnOfAbsentWearer(ItemDef::Kind shownKind);
  void ShowGoods(const Shared<ItemStaticBase>& item, ItemDef::Kind shownKind, bool isChara);
  void ShowBuyable(const ItemBuyCheckResult& check, ItemDef::Kind shownKind, bool isChara);
  void BuyItemUpdate(bool enabled);
  void OnUpdateItem(GUIFriendsUsecaseLabel& row, int index);
  void OnClickGrowRow(std::optional<int> index);
  void JumpToPhotos(bool grow);
  WindowBuyConfirm& Current() const;
  // The current window when it is one of the two normal ones.
  WindowBuyConfirmNormal* CurrentNormal();

  SelShopCtrl& owner_;
  std::optional<WindowBuyConfirmNormal> windowBuyConfirmNormal;
  std::optional<WindowBuyConfirmNormal> windowBuyConfirmKiraKira;
  std::optional<WindowBuyConfirmGrow> windowBuyConfirmGrow;
  std::optional<WindowBuyConfirmGrow> windowBuyConfirmGrowKiraKira;
  std::optional<WindowBuyEnd> windowBuyEnd;
  WindowBuyConfirm* windowBuyConfirmCurrent = nullptr;
  TypedGrid<GUIFriendsUsecaseLabel> growRows_;
  TypedGrid<GUIFriendsUsecaseLabel> growRowsKiraKira_;
  // Set once the exchange has been answered; false after a refusal, which the request gate has told.
  std::optional<bool> bought_;
  RoutineHandle buying_;
  RoutineHandle sequence_;
  RoutineHost routines_;
};

}  // namespace shop
