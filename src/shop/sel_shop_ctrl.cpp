/*
 * Runs the shop screen: a list of shops, and two goods windows used in turn so that paging can
 * move one out and the other in. Setup fetches the shops and then shows the list or goes straight
 * into the shop the arguments name. SetShopData chooses a shop and fills the window not in use,
 * and StartShop swaps the list for it. Most steps only write requestStatus; UpdateSel takes it
 * into currentStatus, which the tap handlers check, and starts the buy flow's check and end steps.
 */
#include "shop/sel_shop_ctrl.h"

#include <algorithm>

#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/photo/data_manager_photo.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/shop/data_manager_shop.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/label.h"
#include "render/render_texture/render_texture_chara.h"
#include "shop/buy/shop_buy_flow.h"
#include "shop/shop_texts.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/item_windows/item_preset_window_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/text/amount_text.h"

namespace {

using Category = ShopData::Category;
using ItemDef::Id2Kind;
using ItemDef::Kind;

constexpr std::string_view kBgShop = "selbg_shop";
constexpr std::string_view kBgEvent = "selbg_paper";
constexpr std::string_view kPassIcon = "Texture2D/Icon_Item/icon_item_passport";
constexpr std::string_view kStoneShopIcon = "Texture2D/Shop_BuyImg/shopbtn_icon03";
constexpr std::string_view kBannerFolder = "Texture2D/Shop/";
// Past the fourth shop the list scrolls.
constexpr int kShopsWithoutScroll = 4;

// A new mark is an animation that is held at its start, where it draws nothing, until it is played.
void ShowNewMark(Node& mark, bool shown) {
  mark.SetActive(shown);
  if (shown) mark.Require<CguiAECtrl>().PlayAnimation(CguiAECtrl::AmimeType::LOOP);
}
// The page animation ends once the incoming window has played this long.
constexpr float kPageInSeconds = 0.4F;

// Both event categories share the paper background, the banner and the EVENT style.
bool IsEventShop(const ShopData& shop) {
  return shop.category == Category::EVENT || shop.category == Category::EVENT_NOITEM_HIDE;
}
// These two open windows of their own, so they have no goods page: taps branch off and paging
// skips them.
bool IsPaidShop(const ShopData& shop) {
  return shop.category == Category::PURCHASE || shop.category == Category::MONTHLYPACK;
}

// The look of a category in a goods window: the title's and end time's colour, and the title plate.
struct CategoryStyle {
  std::string gradient;
  int plate = 0;
};
CategoryStyle StyleOf(const ShopData& shop) {
  if (IsEventShop(shop)) return {"EVENT", 1};
  if (shop.category == Category::OTHER_NOITEM_HIDE) return {"SPECIAL_A", 2};
  return {"NORMAL", 0};
}

void ShowItemIcon(CguiRawImageCtrl& image, int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  // An unknown id, such as 0, hides the image instead of leaving the icon of whatever was shown
  // before.
  image.GetNode().SetActive(static_cast<bool>(item));
  if (item) image.SetRawImage(item->GetIconName());
}

// The player's side of the buy rules, from the data root.
class PlayerHoldings final : public shop::ShopHoldings {
 public:
  int GetUserHaveNum(int itemId) const override { return SelShopCtrl::GetUserHaveNum(itemId); }
  int GetStackMax(int itemId) const override {
    const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
    // An unknown item has a stack limit of 0.
    return item ? item->GetStackMax() : 0;
  }
  int PhotoStockLimit() const override { return DataManager::DmPhoto().PhotoStockLimit(); }
  int PhotoCount() const override { return Count(DataManager::DmPhoto().GetUserPhotoMap()); }
  int ReplaceItemNum(int clothesId) const override {
    const Shared<CharaClothStatic> clothes = DataManager::DmChara().GetCharaClothesStaticData(clothesId);
    return clothes ? clothes->replaceItemNum : 0;
  }
};

}  // namespace

// Defined here, where ShopBuyFlow is a complete type, as the destructor of the unique_ptr that
// owns it requires.
SelShopCtrl::SelShopCtrl() = default;
SelShopCtrl::~SelShopCtrl() = default;

// How many the player has, counted where the kind is stored: photos by their item id, accessories
// one by one since each is an entry of its own, and everything else from the item count.
int SelShopCtrl::GetUserHaveNum(int itemId) {
  switch (Id2Kind(itemId)) {
    case Kind::PHOTO:
      return DataManager::DmPhoto().GetHaveNumByPhotoItemId(itemId);
    case Kind::ACCESSORY_ITEM: {
      const auto owned = DataManager::DmChAccessory().GetUserAccessoryList();
      return static_cast<int>(
          std::ranges::count_if(owned, [itemId](const auto& one) { return one->ItemId == itemId; }));
    }
    default:
      return DataManager::DmItem().GetUserItemData(itemId).num;
  }
}

// One shared instance is enough, since PlayerHoldings has no fields; it is made at the first call.
const shop::ShopHoldings& SelShopCtrl::Holdings() {
  static const PlayerHoldings holdings;
  return holdings;
}

// Null when the index is outside the list, as it is while the list is empty, so callers must check
// before use.
Shared<ShopData> SelShopCtrl::CurrentShop() const {
  if (currentShopIndex < 0 || currentShopIndex >= Count(shopDataList)) return nullptr;
  return shopDataList.at(currentShopIndex);
}

void SelShopCtrl::Init() {
  requestStatus = State::INVALID;
  guiData.emplace(Resources::Instantiate(shop::kMainTemplate, GetNode()));
  const shop::GUI& gui = *guiData;
  buyFlow_ = std::make_unique<shop::ShopBuyFlow>(*this);
  gui.BtnNext_Left->AddOnClickListener({this, &SelShopCtrl::OnClickPrevButton}, CguiButtonCtrl::SoundType::MENU_SLIDE);
  gui.BtnNext_Right->AddOnClickListener({this, &SelShopCtrl::OnClickNextButton}, CguiButtonCtrl::SoundType::MENU_SLIDE);
  shopBtnData.Attach(*gui.ScrollView, {this, &SelShopCtrl::OnStartShopList});
  shopBtnData.onTap = {this, &SelShopCtrl::OnClickGetButton};
  // Both windows get the same handlers. These look up the current shop when they run, so they need
  // not know which window they belong to.
  for (std::size_t flip = 0; flip < goods_.size(); ++flip) {
    goods_.at(flip).onCreate = {this, &SelShopCtrl::ListenToCell};
    goods_.at(flip).onTap = {this, [this](int index) {
                               const Shared<ShopData> shop = CurrentShop();
                               // The list may have become shorter since the cell was drawn, so the
                               // index is checked again.
                               if (shop && index < Count(shop->oneDataList)) {
                                 OnClickItemButton(shop->oneDataList.at(index)->goodsId);
                               }
                             }};
    goods_.at(flip).Attach(*gui.Windows.at(flip).ScrollView, {this, &SelShopCtrl::OnUpdateBuyItemList});
  }
}

void SelShopCtrl::Setup(Shared<SceneShopArgs> args) {
  requestStatus = State::INVALID;
  // Drops the last visit's list and character, so that nothing old can be tapped while the new
  // list is on its way.
  ReleaseShopData();
  currentShopIndex = 0;
  openShop = std::move(args);
  setup_ = StartRoutine(RequestSetup());
}

// Fetches the shops, sets up the screen and, if the arguments name an item, opens the buy window
// for it.
Routine SelShopCtrl::RequestSetup() {
  DataManager::DmShop().RequestGetShopList();
  // Refused, the gate has told the player, and the shop is about to be entered anew.
  if (!co_await RequestsAnswered()) co_return;
  SetupShopTop();
  // An item is looked for only when SetupShopTop went into a shop; with the list showing there is
  // no shop to search.
  if (!openShop || requestStatus != State::SHOP || openShop->shopItem < 1) co_return;
  const Shared<ShopData> shop = CurrentShop();
  std::vector<Shared<ShopData::ItemOne>> offered;
  for (const auto& goods : shop->oneDataList) {
    // Leaves out goods that give nothing, which also keeps the division below from dividing by
    // zero.
    if (goods->itemId == openShop->shopItem && goods->itemNum > 0) offered.push_back(goods);
  }
  if (offered.empty()) co_return;
  // The key is the price of one unit: 100 for 10 pieces counts as 10 and 30 for 2 as 15. The front
  // one is opened.
  SortBy(offered, [](const Shared<ShopData::ItemOne>& goods) { return goods->priceItemNum / goods->itemNum; });
  // OnClickItemButton ignores taps until currentStatus is SHOP, and UpdateSel only copies the
  // request over later.
  co_await Until([this] { return currentStatus == State::SHOP; });
  OnClickItemButton(offered.front()->goodsId);
}

// Puts up the list and hides both windows first, then enters the requested shop if there is one,
// so either way it starts from the same layout.
void SelShopCtrl::SetupShopTop() {
  shopDataList = DataManager::DmShop().GetShopDataList(true, true);
  DispNewGoodsId.clear();
  const shop::GUI& gui = *guiData;
  shopBtnData.Show(Count(shopDataList));
  gui.ScrollBar->SetActive(Count(shopDataList) > kShopsWithoutScroll);
  gui.back->SetActive(true);
  gui.ShopList->SetActive(true);
  gui.BtnNext_Left->GetNode().SetActive(false);
  gui.BtnNext_Right->GetNode().SetActive(false);
  for (const shop::GUIShopWindow& window : gui.Windows) window.BaseObj->SetActive(false);

  int charaId = LOAD_CHARA_ID;
  bool isEvent = false;
  bool found = false;
  // Without a matching shop the defaults stay: the standard character, the normal background and
  // index 0.
  if (openShop) {
    for (int index = 0; index < Count(shopDataList); ++index) {
      if (shopDataList.at(index)->shopId != openShop->shopId) continue;
      found = true;
      currentShopIndex = index;
      isEvent = IsEventShop(*shopDataList.at(index));
      charaId = shopDataList.at(index)->shopCharaId;
      break;
    }
  }
  SetBackground(isEvent);
  CharaSetup(charaId);
  ItemUpdate();
  // A paid shop has no goods page, so a request for one ends at the list, though with that shop's
  // character.
  if (found && !IsPaidShop(*CurrentShop())) {
    SetShopData(currentShopIndex, 0, true);
    StartShop();
  } else {
    requestStatus = State::TOP;
    currentShopIndex = 0;
  }
}

// Fills one button of the list. A button may have shown another shop before, so the banner, icon
// and price box are set on each path.
void SelShopCtrl::OnStartShopList(shop::ShopBtn& button, int index) {
  const Shared<ShopData>& shop = shopDataList.at(index);
  button.index = index;
  button.itemData = shop;
  const bool isEvent = IsEventShop(*shop);
  if (button.ShopBanner) button.ShopBanner->GetNode().SetActive(false);
  button.ShopBtn_Icon->GetNode().SetActive(true);
  if (button.baseRepSprite) button.baseRepSprite->Replace(shop->category == Category::OTHER_NOITEM_HIDE ? 1 : 0);
  if (shop->category == Category::MONTHLYPACK || shop->category == Category::PURCHASE) {
    button.ShopBtn_Icon->SetRawImage(std::string(shop->category == Category::MONTHLYPACK ? kPassIcon : kStoneShopIcon));
    button.ItemOwnBase->SetActive(false);
  } else if (shop->priceItemId() != 0) {
    // An event shop shows its banner instead of the icon, provided the button has a banner;
    // otherwise it falls back to the price item's icon.
    if (isEvent && button.ShopBanner) {
      button.ShopBtn_Icon->GetNode().SetActive(false);
      button.ShopBanner->GetNode().SetActive(true);
      button.ShopBanner->SetBanner(std::string(kBannerFolder) + shop->bannerImageName);
    } else {
      ShowItemIcon(*button.ShopBtn_Icon, shop->priceItemId());
    }
    button.ItemOwnBase->SetActive(true);
    ShowItemIcon(*button.ShopBtn_PriceIcon, shop->priceItemId());
    button.PriceTxt->SetText(shop::Grouped(GetUserHaveNum(shop->priceItemId())));
  } else {
    ShowItemIcon(*button.ShopBtn_Icon, 0);
    button.ItemOwnBase->SetActive(false);
  }
  // Hidden at first; UpdateSel switches it on for the pass shop while a pass is in force.
  if (button.Mark) button.Mark->SetActive(false);
  const auto& seen = DataManager::DmShop().GetOldGoodsIdList();
  // The shop counts as new if one of its goods passes the same test that OnUpdateBuyItemList
  // applies to a cell, so the two must be changed together.
  const bool hasNew = std::ranges::any_of(shop->oneDataList, [&](const Shared<ShopData::ItemOne>& goods) {
    return goods->notOpenDispFlag && !shop::ItemBuyCheck(goods.Get(), Holdings()).IsLockNgReason() &&
           !seen.contains(goods->goodsId);
  });
  ShowNewMark(*button.Cmn_Mark_New, hasNew);
  button.Txt->SetText(shop->shopName);
}

// Takes over a changed request and then updates the pass mark. The buy states start their step
// once, on the change, not at each call.
void SelShopCtrl::UpdateSel() {
  if (currentStatus != requestStatus) {
    currentStatus = requestStatus;
    if (currentStatus == State::SHOP_BUY_CHECK) {
      buyFlow_->StartBuyCheck();
    } else if (currentStatus == State::SHOP_BUY_END) {
      buyFlow_->StartBuyEnd();
    } else {
      // The buttons of the list are rebound with the present counts.
      shopBtnData.Refresh();
    }
  }
  // A pass bought from the list's own button shows on that button at once.
  const bool passInForce = DataManager::DmMonthlyPack().IsEnableMonthlyPack(TimeManager::Now());
  for (int index = 0; index < Count(shopDataList); ++index) {
    const shop::ShopBtn* button = shopBtnData.CellAt(index);
    // CellAt may give no button for an index, and not each button has a mark.
    if (button && button->Mark && button->itemData) {
      button->Mark->SetActive(button->itemData->category == Category::MONTHLYPACK && passInForce);
    }
  }
}

// Works only while the list is the current state. The two paid categories open their own windows
// and leave the list as it is.
void SelShopCtrl::OnClickGetButton(int index) {
  if (currentStatus != State::TOP || index < 0 || index >= Count(shopDataList)) return;
  const Shared<ShopData> shop = shopDataList.at(index);
  if (shop->category == Category::PURCHASE) {
    Upcall<StonePurchaseWindow>::Get().Open();
    return;
  }
  if (shop->category == Category::MONTHLYPACK) {
    Upcall<MonthlyPackWindows>::Get().OpenShop();
    return;
  }
  // Read before SetShopData changes the index, so that the move from or to an event shop can be
  // noticed.
  const Shared<ShopData> previous = CurrentShop();
  const bool wasEvent = previous && IsEventShop(*previous);
  SetShopData(index, 0, true);
  // The background is set again only if an event shop is involved; between two normal shops it is
  // the same.
  if (IsEventShop(*shop) || wasEvent) SetBackground(IsEventShop(*shop));
  CharaSetup(shop->shopCharaId);
  StartShop();
}

void SelShopCtrl::SortCurrentShop() {
  if (const Shared<ShopData> shop = CurrentShop()) {
    shop::SortOneDataList(*shop, &shop::ItemName);
  }
}

// Makes a shop current and fills the other window with it. next is the direction in which to go on
// when the index lands on a paid shop; 0 means stay there.
void SelShopCtrl::SetShopData(int index, int next, bool positionReset) {
  const int count = Count(shopDataList);
  if (count == 0) return;
  // Wraps at both ends: with 5 shops, 5 becomes 0 and -1 becomes 4.
  currentShopIndex = index < 0 ? count - 1 : index >= count ? 0 : index;
  SortCurrentShop();
  const ShopData& shop = *CurrentShop();
  if (IsPaidShop(shop)) {
    // Going right onto paid index 2 moves on to 3, wrapping again if needed. This ends only if
    // some shop is not paid, which holds for the page buttons, as they show only with more than
    // one such shop.
    if (next != 0) SetShopData(currentShopIndex + next, next, positionReset);
    return;
  }
  // Turns 0 into 1 and 1 into 0. From here on CurrentWindow means the window being filled, so a
  // caller that needs the old one must fetch it beforehand.
  currentShopWindowFlip = 1 - currentShopWindowFlip;
  const shop::GUIShopWindow& window = CurrentWindow();
  const CategoryStyle style = StyleOf(shop);
  window.TitleTxt->SetText(shop.shopName);
  window.TitleTxt->SetTextColor(window.TitleColors->GetGameObjectById(StyleOf(shop).gradient));
  window.TitleTex->Replace(style.plate);
  const int priceItemId = shop.priceItemId();
  // A price item id of 0 means that no single currency applies, so the icons and the owned count
  // are hidden.
  window.ItemOwnBase->SetActive(priceItemId != 0);
  window.TitleIcon->GetNode().SetActive(priceItemId != 0);
  if (priceItemId != 0) {
    ShowItemIcon(*window.TitleIcon, priceItemId);
    ShowItemIcon(*window.OwnIcon, priceItemId);
    window.NumOwn->SetText(shop::Grouped(GetUserHaveNum(priceItemId)));
  }
  window.TxtNoneObj->SetActive(shop.oneDataList.empty());
  CurrentGoods().Show(Count(shop.oneDataList));
  // On direct entry both windows are put at the end of their clips without playing; when paging,
  // WindowChangeAnime does this itself.
  if (positionReset) {
    for (int flip = 0; flip < 2; ++flip) {
      const shop::GUIShopWindow& each = guiData->Windows.at(flip);
      each.BaseObj->SetActive(true);
      if (flip == currentShopWindowFlip) {
        each.Anime->ExPauseAnimationLastFrame("END_SUB");
      } else {
        each.Anime->ExPauseAnimationLastFrame("START_SUB");
      }
    }
  }
}

// Counts only shops with a goods page, so one such shop beside two paid ones gives 1 and no page
// buttons.
int SelShopCtrl::GetShopCount() const {
  return static_cast<int>(std::ranges::count_if(shopDataList, [](const auto& shop) { return !IsPaidShop(*shop); }));
}

// Expects SetShopData to have filled the current window; it only swaps the list for that window.
void SelShopCtrl::StartShop() {
  const shop::GUI& gui = *guiData;
  gui.back->SetActive(false);
  gui.ScrollBar->SetActive(false);
  gui.ShopList->SetActive(false);
  CurrentWindow().BaseObj->SetActive(true);
  const bool pages = GetShopCount() > 1;
  gui.BtnNext_Left->GetNode().SetActive(pages);
  gui.BtnNext_Right->GetNode().SetActive(pages);
  EndTimeUpdate();
  requestStatus = State::SHOP;
}

void SelShopCtrl::EndTimeUpdate() {
  const Shared<ShopData> shop = CurrentShop();
  if (!shop) return;
  const shop::GUIShopWindow& window = CurrentWindow();
  // A shop without an end hides the line, and the rest is skipped because its end time means
  // nothing then.
  window.EndTimeText->GetNode().SetActive(!shop->IsInfinitie);
  if (shop->IsInfinitie) return;
  window.EndTimeText->SetText(TimeManager::MakeTimeResidueText(TimeManager::Now(), shop->endTime, false, true));
  window.EndTimeText->SetTextColor(window.EndTimeColors->GetGameObjectById(StyleOf(*shop).gradient));
}

// Brings the owned amount and the goods up to date in the window already showing, without turning
// to the other one as SetShopData does.
void SelShopCtrl::ItemUpdate() {
  const Shared<ShopData> shop = CurrentShop();
  if (!shop || IsPaidShop(*shop)) return;
  const shop::GUIShopWindow& window = CurrentWindow();
  if (shop->priceItemId() != 0) window.NumOwn->SetText(shop::Grouped(GetUserHaveNum(shop->priceItemId())));
  CurrentGoods().Resize(Count(shop->oneDataList));
  window.TxtNoneObj->SetActive(shop->oneDataList.empty());
}

void SelShopCtrl::OnClickPageButtonInternal(int move) {
  // A page change still running blocks the next, as both windows are in use until it ends.
  if (windowChangeAnime || currentStatus != State::SHOP) return;
  const Shared<ShopData> previous = CurrentShop();
  const bool wasEvent = previous && IsEventShop(*previous);
  // Must be taken before SetShopData, after which CurrentWindow gives the incoming one.
  const Ref<ExAnimator> outgoing = CurrentWindow().Anime;
  SetShopData(currentShopIndex + move, move, false);
  const Shared<ShopData> shop = CurrentShop();
  if (IsEventShop(*shop) || wasEvent) SetBackground(IsEventShop(*shop));
  CharaSetup(shop->shopCharaId);
  CurrentWindow().BaseObj->SetActive(true);
  const Ref<ExAnimator> incoming = CurrentWindow().Anime;
  EndTimeUpdate();
  if (outgoing == incoming) return;
  windowChangeAnime = StartRoutine(WindowChangeAnime(move, outgoing, incoming));
}

// The incoming window waits at the last frame of the leaving clip while the outgoing one plays
// that clip, then plays its own entry. A positive move uses the _SUB clips, so the two directions
// use different ones.
Routine SelShopCtrl::WindowChangeAnime(int move, Ref<ExAnimator> outgoing, Ref<ExAnimator> incoming) {
  incoming->ExPauseAnimationLastFrame(move > 0 ? "START_SUB" : "START");
  co_await outgoing->PlayToEnd(move > 0 ? "START_SUB" : "START");
  incoming->ExPlayAnimation(move > 0 ? "END_SUB" : "END");
  // Keeps the routine alive during the entry clip, so that paging stays blocked meanwhile.
  co_await Seconds(kPageInSeconds);
}

void SelShopCtrl::ListenToCell(shop::Shop_ListSet_Btn& cell) {
  // Cells change their goods, so the listeners hold the data holder and read its id at the click;
  // an id captured here would go stale.
  const Ref<CguiDataHolder> holder = cell.dataHolder;
  cell.Info_Btn->AddOnClickListener({this, [this, holder] { OnClickItemInfo(holder->id); }});
  cell.Cmn_Btn_Lock->AddOnClickListener({this, [this, holder] { OnClickItemLock(holder->id); }});
}

// Binds a cell to one of the goods. As a cell may have held others before, marks and buttons are
// set in both directions, not only switched on.
void SelShopCtrl::OnUpdateBuyItemList(shop::Shop_ListSet_Btn& cell, int index) {
  const Shared<ShopData> shop = CurrentShop();
  if (!shop || index >= Count(shop->oneDataList)) return;
  const ShopData::ItemOne& goods = *shop->oneDataList.at(index);
  const bool isChara = Id2Kind(goods.itemId) == Kind::CHARA;
  cell.dataHolder->id = goods.goodsId;
  cell.Price_Num_Txt->SetText(shop::Grouped(goods.priceItemNum));
  ShowItemIcon(*cell.Price_Item_Icon, goods.priceItemId);
  cell.Txt_BuyInfo01->SetText(shop::ItemName(goods.itemId));
  cell.Txt_ItemOwn->GetNode().SetActive(Id2Kind(goods.itemId) != Kind::PRESET);
  cell.Txt_ItemOwn->ReplaceTextByDefault("Param01", shop::Grouped(GetUserHaveNum(goods.itemId)));
  // A maximum of 0 means no limit. With a maximum of 5, 4 bought leaves 1 and stays on sale, while
  // 5 leaves 0 and is sold out.
  const bool soldOut = goods.maxChangeNum != 0 && goods.maxChangeNum - goods.nowChangeNum < 1;
  cell.Mark_Sold->SetActive(soldOut);
  if (soldOut) cell.Mark_Sold_Txt->SetText(shop::SoldMarkText(isChara));
  // A field stays unset when the goods or the shop has no end, so the text is built only from
  // deadlines that exist.
  shop::GoodsDeadline deadline;
  if (!goods.IsInfinitie) deadline.goodsEnd = goods.endTime;
  if (!shop->IsInfinitie) deadline.shopEnd = shop->endTime;
  cell.Txt_BuyInfo02->SetText(shop::BuyInfoText(goods, deadline, isChara));
  cell.Info_Btn->GetNode().SetActive(Id2Kind(goods.itemId) == Kind::PRESET);
  if (const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(goods.itemId)) {
    cell.Icon_Item->Setup(item);
  }
  cell.Item_Num_Txt->SetText("×" + AmountText(goods.itemNum));
  const ItemBuyCheckResult check = shop::ItemBuyCheck(&goods, Holdings());
  cell.CmnShop_BuyItem->SetActEnable(check.isBuy, true);
  // New means flagged for display, not held back by a lock and not yet seen by the player.
  const bool isNew = goods.notOpenDispFlag && !check.IsLockNgReason() &&
                     !DataManager::DmShop().GetOldGoodsIdList().contains(goods.goodsId);
  ShowNewMark(*cell.Cmn_Mark_New, isNew);
  if (isNew) cell.Cmn_Mark_New->Require<CguiAECtrl>().GetImage().SetColor(Color::White());
  // Only goods whose cell was really bound are collected; SceneShop reports them on leaving, so
  // those never scrolled to stay new.
  if (isNew) DispNewGoodsId.insert(goods.goodsId);
  cell.Cmn_Btn_Lock->GetNode().SetActive(goods.notOpenDispFlag && !check.isBuy && check.IsLockNgReason());
}

// Finds the goods by id in the current shop, so an id from another shop does nothing.
void SelShopCtrl::OnClickItemButton(int goodsId) {
  if (currentStatus != State::SHOP) return;
  const Shared<ShopData> shop = CurrentShop();
  if (!shop) return;
  const auto goods =
      std::ranges::find_if(shop->oneDataList, [goodsId](const auto& one) { return one->goodsId == goodsId; });
  if (goods == shop->oneDataList.end()) return;
  buyFlow_->OpenConfirm(*goods);
}

void SelShopCtrl::OnClickItemInfo(int goodsId) {
  const Shared<ShopData> shop = CurrentShop();
  if (!shop) return;
  for (const auto& goods : shop->oneDataList) {
    if (goods->goodsId == goodsId) {
      CanvasManager::HdlItemPresetWindowCtrl().OpenByItem(ItemData(goods->itemId, goods->itemNum));
      return;
    }
  }
}

void SelShopCtrl::OnClickItemLock(int goodsId) {
  const Shared<ShopData> shop = CurrentShop();
  if (!shop) return;
  for (const auto& goods : shop->oneDataList) {
    if (goods->goodsId != goodsId) continue;
    // Goods can be locked for several reasons at once, and each adds its own line, in the order
    // time, quest, mission.
    std::vector<CmnReleaseConditionWindowCtrl::SetupParam> lines;
    if (goods->isLockByTime) lines.push_back({.text = shop::UnlockTimeText(goods->startTime)});
    if (goods->isLockByQuest) lines.push_back({.text = goods->openQuestOneIdText});
    if (goods->isLockByMission) {
      // Stays empty if the mission id is not in the list, and the line is still added.
      std::string contents;
      for (const auto& mission : DataManager::DmMission().StaticMissionDataList()) {
        if (mission->MissionId == goods->openMissionId) contents = mission->MissionContents;
      }
      lines.push_back({.text = contents});
    }
    CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open("解放條件", lines);
  }
}

// True means the press was used up by going back to the list; false leaves it to the scene.
bool SelShopCtrl::OnClickReturnButton() {
  // A player sent straight to a shop goes back to where they came from, not to a list they never
  // saw, unless the arguments forbid it.
  if (openShop && openShop->shopId != 0 && !openShop->disableSceneBack) return false;
  if (currentStatus != State::SHOP) return false;
  ShowTop();
  return true;
}

// Undoes StartShop and returns to the normal background and standard character, whatever the shop
// had set.
void SelShopCtrl::ShowTop() {
  const shop::GUI& gui = *guiData;
  requestStatus = State::TOP;
  gui.ScrollBar->SetActive(Count(shopDataList) > kShopsWithoutScroll);
  gui.back->SetActive(true);
  gui.BtnNext_Left->GetNode().SetActive(false);
  gui.BtnNext_Right->GetNode().SetActive(false);
  CurrentWindow().BaseObj->SetActive(false);
  gui.ShopList->SetActive(true);
  SetBackground(false);
  CharaSetup(LOAD_CHARA_ID);
}

void SelShopCtrl::SetBackground(bool isEvent) const {
  CanvasManager::SetBgTexture(std::string(isEvent ? kBgEvent : kBgShop));
}

// Makes the view at first need and loads a character only when the id changes, so paging between
// shops with the same one leaves it standing.
void SelShopCtrl::CharaSetup(int charaId) {
  if (!renderTextureChara) {
    RenderTextureChara& chara = RenderTextureChara::Create(guiData->RenderChara);
    chara.fieldOfView = 17;
    chara.rotation = {0, 345, 0};
    renderTextureChara = chara;
    currentChara = 0;
  }
  // A new view starts at 0, so an id of 0 counts as unchanged and sets up nothing.
  if (charaId == currentChara) return;
  currentChara = charaId;
  renderTextureChara->SetupEnableTouch(charaId, 0, true);
  renderTextureChara->GetNode().SetAsFirstSibling();
}

void SelShopCtrl::ReleaseShopData() {
  shopDataList.clear();
  shopBtnData.Show(0);
  requestStatus = State::INVALID;
  // With both states INVALID, the next request is seen as a change and the tap handlers refuse
  // until then.
  currentStatus = State::INVALID;
  if (renderTextureChara) renderTextureChara->GetNode().Destroy();
  // Cleared along with the node, so that CharaSetup makes a new view on the next visit.
  renderTextureChara = nullptr;
  currentChara = 0;
}

void SelShopCtrl::Teardown() {
  // The routines are stopped first, since they read the shop list that ReleaseShopData empties.
  setup_.Stop();
  windowChangeAnime.Stop();
  if (buyFlow_) buyFlow_->Teardown();
  ReleaseShopData();
}

void SelShopCtrl::Destroy() {
  // The buy flow was built on this controller, so it goes before the view is destroyed.
  buyFlow_.reset();
  if (guiData) guiData->baseObj->Destroy();
  guiData.reset();
}
