// SelShopCtrl: the shop screen's controller. It moves between the list of shops, a shop's goods and the buy windows
// by a requested status that the next frame takes up, and joins the parts that own each share: the list of shops and
// the shopkeeper, the goods windows and their pager, and the buy flow.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/scene/scene_name.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/shop/shop_data.h"
#include "engine/base/callback.h"
#include "engine/base/collections.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"
#include "shop/buy/shop_buy_rules.h"
#include "shop/top/shop_views.h"
#include "ui/scroll/typed_grid.h"

class RenderTextureChara;

class SelShopCtrl : public Component {
 public:
  MEMBER_ENUM(State, INVALID, TOP, SHOP, SHOP_BUY_CHECK, SHOP_BUY_END, MAX);
  using ItemBuyCheckResult = shop::ItemBuyCheckResult;

  // The shopkeeper of the list of shops.
  static constexpr int LOAD_CHARA_ID = 21;
  // The gap above each shop button.
  static constexpr float SPACE_SIZE = 10.0F;
  // Goods in one row of a goods window.
  static constexpr int SCROLL_ITEM_NUN_H = 4;

  SelShopCtrl();
  ~SelShopCtrl() override;

  // Photos by photo item, accessories by item, anything else by its count.
  static int GetUserHaveNum(int itemId);
  // What the buy rules know of the player.
  static const shop::ShopHoldings& Holdings();

  void Init();
  void Setup(Shared<SceneShopArgs> args);
  void Teardown();
  void Destroy();
  void Update() override { UpdateSel(); }
  void UpdateSel();
  // True when the back key stays on the screen.
  bool OnClickReturnButton();
  bool IsEnableScene() const { return requestStatus != State::INVALID; }

  void OnClickGetButton(int index);
  void OnClickPrevButton() { OnClickPageButtonInternal(-1); }
  void OnClickNextButton() { OnClickPageButtonInternal(1); }
  void OnClickItemButton(int goodsId);
  void OnClickItemInfo(int goodsId);
  void OnClickItemLock(int goodsId);

  // The shop shown, or none.
  Shared<ShopData> CurrentShop() const;
  void ItemUpdate();
  // Orders the current shop's goods for the screen again.
  void SortCurrentShop();
  void CharaSetup(int charaId);
  void RequestStatus(State state) { requestStatus = state; }

  State currentStatus = State::INVALID;
  State requestStatus = State::INVALID;
  std::optional<shop::GUI> guiData;
  Ref<RenderTextureChara> renderTextureChara;
  int currentShopIndex = 0;
  int currentShopWindowFlip = 0;
  std::vector<Shared<ShopData>> shopDataList;
  Shared<SceneShopArgs> openShop;
  int currentChara = 0;
  // The new marks shown since the set-up, which the scene reports as seen when it is left.
  OrderedSet<int> DispNewGoodsId;
  // The scene change that the screen asks of its scene.
  Callback<void(SceneRequest)> onRequestScene;

 private:
  Routine RequestSetup();
  void SetupShopTop();
  void OnStartShopList(shop::ShopBtn& button, int index);
  void SetShopData(int index, int next, bool positionReset);
  void StartShop();
  void EndTimeUpdate();
  void ReleaseShopData();
  void OnClickPageButtonInternal(int move);
  Routine WindowChangeAnime(int move, Ref<ExAnimator> outgoing, Ref<ExAnimator> incoming);
  void OnUpdateBuyItemList(shop::Shop_ListSet_Btn& cell, int index);
  void ListenToCell(shop::Shop_ListSet_Btn& cell);
  void ShowTop();
  void SetBackground(bool isEvent) const;
  int GetShopCount() const;
  shop::GUIShopWindow& CurrentWindow() { return guiData->Windows.at(currentShopWindowFlip); }
  TypedGrid<shop::Shop_ListSet_Btn>& CurrentGoods() { return goods_.at(currentShopWindowFlip); }

  TypedGrid<shop::ShopBtn> shopBtnData;
  std::array<TypedGrid<shop::Shop_ListSet_Btn>, 2> goods_;
  RoutineHandle setup_;
  RoutineHandle windowChangeAnime;
};
