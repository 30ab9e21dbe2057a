/*
 * Carries one exchange of goods from the confirmation window to the result window. OpenConfirm
 * picks one of four confirmation windows and settles which goods are shown and how many can be
 * bought; StartBuyCheck opens that window. Its button callback starts the request and asks the
 * owner for SHOP_BUY_END, and StartBuyEnd waits for the answer and shows the result. Both windows
 * share OnClickOwButton, which tells them apart by the owner's currentStatus. The buttons, the
 * slider and the request all work on buyCount, which buyMax and isBuy limit.
 */
#include "shop/buy/shop_buy_flow.h"

#include <algorithm>

#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/chara/chara_grow_names.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/shop/data_manager_shop.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "render/render_texture/render_texture_chara.h"
#include "shop/sel_shop_ctrl.h"
#include "shop/shop_texts.h"
#include "ui/flow/ask.h"
#include "ui/item_windows/purchase_confirm_window.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/review_prompt.h"
#include "ui/text/amount_text.h"
#include "ui/windows/chara/window_wild_result.h"

namespace shop {
namespace {

using ItemDef::Id2Kind;
using ItemDef::Kind;
using State = SelShopCtrl::State;
using PresetType = CguiOpenWindowCtrl::PresetType;

// The index that OnClickOwButton must receive to buy; any other one goes back to the shop.
constexpr int kBuyButton = 1;
// The shop after whose first purchase the player is asked to rate the game.
constexpr int kReviewShopId = 30;
constexpr std::string_view kPaymentSound = "prd_se_shop_payment";

// Goods priced in either of these stones are confirmed in the KiraKira windows.
bool IsStone(int itemId) { return itemId == ItemDef::ITEM_ID_STONE_UNION || itemId == ItemDef::ITEM_ID_STONE_CHARGE; }

void ShowIcon(CguiRawImageCtrl& image, int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  // An id without static data hides the image, so that it does not go on showing the picture of
  // earlier goods.
  image.GetNode().SetActive(static_cast<bool>(item));
  if (item) image.SetRawImage(item->GetIconName());
}

std::string NeedTypeLabel(Kind needType) {
  switch (needType) {
    case Kind::PROMOTE:
    case Kind::PROMOTE_EXT:
      return std::string(CharaGrowNames::kWildRelease);
    case Kind::RANK_UP:
      return std::string(CharaGrowNames::kRankUp);
    case Kind::ARTS_UP:
      return "奇蹟強化";
    case Kind::PHOTO_FRAME_UP:
      return std::string(CharaGrowNames::kPhotoPocket);
    default:
      return "";
  }
}

std::string Times(int count) { return "×" + AmountText(count); }

}  // namespace

WindowBuyConfirm::WindowBuyConfirm(const BuyConfirmFrameView& frame, const BuyInfoView& window)
    : baseObj(frame.root),
      owCtrl(frame.owCtrl),
      Txt_owErrorText(frame.errorText),
      BuyButton(frame.buyButton),
      info(window) {
  info.counts.UseInfoImage->GetNode().SetActive(false);
}

WindowBuyConfirmNormal::WindowBuyConfirmNormal(const GUI& gui)
    : WindowBuyConfirm(gui.frame, gui.info),
      Base_NotPhotoBuyInfo(gui.notPhotoBuyInfo),
      BuyObjectDouble(gui.exchange),
      IconItemDouble(gui.exchangeIcons),
      IconItemNumDouble(gui.exchangeCounts),
      Btn_PhotoGrow(gui.photoGrow),
      Btn_PhotoSell(gui.photoSell),
      Btn_PurchaseConfirm(gui.purchaseConfirm) {}

WindowBuyConfirmGrow::WindowBuyConfirmGrow(const GUI& gui)
    : WindowBuyConfirm(gui.frame, gui.info), Message_NotFriends(gui.notFriends), GrowCharaScroll(gui.friendsScroll) {}

ShopBuyFlow::ShopBuyFlow(SelShopCtrl& owner) : owner_(owner) {
  Node& area = CanvasManager::SystemMiddleArea();
  // All five windows are made once here and used again for each purchase, so whatever depends on
  // the goods has to be set anew each time.
  windowBuyConfirmNormal.emplace(
      WindowBuyConfirmNormal::GUI(Resources::Instantiate(WindowBuyConfirmNormal::kNormal, area)));
  windowBuyConfirmKiraKira.emplace(
      WindowBuyConfirmNormal::GUI(Resources::Instantiate(WindowBuyConfirmNormal::kKiraKira, area)));
  windowBuyEnd.emplace(Resources::Instantiate(WindowBuyEnd::kPlaces[0].templatePath, area));
  windowBuyConfirmGrow.emplace(WindowBuyConfirmGrow::GUI(Resources::Instantiate(WindowBuyConfirmGrow::kNormal, area)));
  windowBuyConfirmGrowKiraKira.emplace(
      WindowBuyConfirmGrow::GUI(Resources::Instantiate(WindowBuyConfirmGrow::kKiraKira, area)));

  // The casts give the two window types one common base, which the braced list needs. The handlers
  // are the same for all four, because they act on Current() and not on the window they were
  // registered from.
  for (WindowBuyConfirm* window : {static_cast<WindowBuyConfirm*>(&*windowBuyConfirmNormal),
                                   static_cast<WindowBuyConfirm*>(&*windowBuyConfirmKiraKira),
                                   static_cast<WindowBuyConfirm*>(&*windowBuyConfirmGrow),
                                   static_cast<WindowBuyConfirm*>(&*windowBuyConfirmGrowKiraKira)}) {
    window->info.Btn_Plus->AddOnClickListener({this, &ShopBuyFlow::OnClickPlusButton});
    window->info.Btn_Minus->AddOnClickListener({this, &ShopBuyFlow::OnClickMinusButton});
    window->info.SliderBar->onChange.Add(this, &ShopBuyFlow::OnSliderValueChanged);
    // Only a first range; ShowBuyable sets it to fit the goods.
    window->info.SliderBar->SetRange(1, 100);
  }
  for (WindowBuyConfirmNormal* window : {&*windowBuyConfirmNormal, &*windowBuyConfirmKiraKira}) {
    window->Btn_PhotoGrow->AddOnClickListener({this, &ShopBuyFlow::OnClickPhotoGrowButton});
    window->Btn_PhotoSell->AddOnClickListener({this, &ShopBuyFlow::OnClickPhotoSellButton});
    // This button may be absent from a window, unlike the two above.
    if (window->Btn_PurchaseConfirm) {
      window->Btn_PurchaseConfirm->AddOnClickListener({this, &ShopBuyFlow::OnClickPurchaseConfirmButton});
    }
  }
  for (TypedGrid<GUIFriendsUsecaseLabel>* rows : {&growRows_, &growRowsKiraKira_}) {
    // Set before the grids are attached below, so that no row can be made without its click
    // listener.
    rows->onCreate = {this, [this, rows](GUIFriendsUsecaseLabel& row) {
                        const Ref<Node> node = row.baseObj;
                        row.baseBtn->AddOnClickListener(Callback<>{this, [this, rows, node] {
                                                                     // The index is looked up at the click and not
                                                                     // captured, because a row can be given another index
                                                                     // by OnUpdateItem. The node is held as a Ref, so a
                                                                     // click after it has gone does nothing.
                                                                     if (node) OnClickGrowRow(rows->IndexOf(*node));
                                                                   }});
                      }};
  }
  growRows_.Attach(*windowBuyConfirmGrow->GrowCharaScroll, {this, &ShopBuyFlow::OnUpdateItem});
  growRowsKiraKira_.Attach(*windowBuyConfirmGrowKiraKira->GrowCharaScroll, {this, &ShopBuyFlow::OnUpdateItem});
}

ShopBuyFlow::~ShopBuyFlow() {
  // The routines use this object and its windows, so they are stopped before either goes away.
  routines_.StopAll();
  // The windows hang under the canvas's area and not under the owner, so they have to be destroyed
  // here. Each is checked, since the canvas may have taken it down already.
  for (const Ref<Node>& window :
       {windowBuyConfirmNormal->baseObj, windowBuyConfirmKiraKira->baseObj, windowBuyConfirmGrow->baseObj,
        windowBuyConfirmGrowKiraKira->baseObj, windowBuyEnd->baseObj}) {
    if (window) window->Destroy();
  }
}

// Needs a window chosen by ChooseConfirmWindow beforehand.
WindowBuyConfirm& ShopBuyFlow::Current() const { return *windowBuyConfirmCurrent; }

// Gives null while one of the grow windows is current, as those have no exchange icons.
WindowBuyConfirmNormal* ShopBuyFlow::CurrentNormal() {
  for (WindowBuyConfirmNormal* normal : {&*windowBuyConfirmNormal, &*windowBuyConfirmKiraKira}) {
    if (windowBuyConfirmCurrent == normal) return normal;
  }
  return nullptr;
}

void ShopBuyFlow::OpenConfirm(const Shared<ShopData::ItemOne>& goods) {
  const ShopHoldings& holdings = SelShopCtrl::Holdings();
  // The window is chosen by the goods as the shop lists them. TakeGoods may then put cloth coins
  // in their place, and every later step reads itemData, so these two calls come first and in this
  // order.
  ChooseConfirmWindow(goods);
  TakeGoods(goods, holdings);
  const ItemBuyCheckResult check = ItemBuyCheck(itemData.Get(), holdings);
  owner_.RequestStatus(State::SHOP_BUY_CHECK);
  // Both the goods handed out and the clothes they replace are passed on, the latter null in an
  // ordinary purchase.
  buyMax = CalcBuyItemMax(itemData.Get(), replaceBeforeItemData.Get(), holdings);
  // A count below 1 is never sent.
  isBuy = check.isBuy && buyMax >= 1;
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemData->itemId);
  const Kind shownKind = Id2Kind(itemData->itemId);
  const bool isChara = shownKind == Kind::CHARA;
  info = item && shownKind != Kind::PHOTO && !isChara ? item->GetInfo() : "";
  WarnOfAbsentWearer(shownKind);
  ShowGoods(item, shownKind, isChara);
  ShowBuyable(check, shownKind, isChara);
}

void ShopBuyFlow::ChooseConfirmWindow(const Shared<ShopData::ItemOne>& goods) {
  const Kind kind = Id2Kind(goods->itemId);
  const bool kirakira = IsStone(goods->priceItemId);
  // Goods that friends need to grow get a window with a list of those friends; all others get the
  // normal one. The price alone decides between the plain and the KiraKira variant.
  if (!ItemDef::IsGrowKindByShop(kind)) {
    windowBuyConfirmCurrent = kirakira ? &*windowBuyConfirmKiraKira : &*windowBuyConfirmNormal;
    return;
  }
  WindowBuyConfirmGrow& window = kirakira ? *windowBuyConfirmGrowKiraKira : *windowBuyConfirmGrow;
  windowBuyConfirmCurrent = &window;
  // The list must be filled before the grid is shown, because OnUpdateItem reads its rows from it.
  charaGrowNeedInfoList = CharaGrowItemInfo::MakeCharaGrowNeedInfoList(goods->itemId);
  (kirakira ? growRowsKiraKira_ : growRows_).Show(Count(charaGrowNeedInfoList));
  // With no friend in need of the item, this message takes the place of the empty list.
  window.Message_NotFriends->SetActive(charaGrowNeedInfoList.empty());
}

void ShopBuyFlow::TakeGoods(const Shared<ShopData::ItemOne>& goods, const ShopHoldings& holdings) {
  itemData = goods;
  replaceBeforeItemData = nullptr;
  // Clothes that the player already has are turned into cloth coins. The change is made on a
  // clone, so the shop's own entry stays as it is, and the clone keeps goodsId and price: the
  // request still names the original offer. The original is kept in replaceBeforeItemData for the
  // display of both sides.
  if (Id2Kind(goods->itemId) == Kind::CLOTHES && SelShopCtrl::GetUserHaveNum(goods->itemId) > 0) {
    replaceBeforeItemData = goods;
    itemData = goods->Clone();
    itemData->itemId = ItemDef::ITEM_ID_CLOTH_COIN;
    itemData->itemNum = holdings.ReplaceItemNum(goods->itemId);
  }
}

void ShopBuyFlow::WarnOfAbsentWearer(ItemDef::Kind shownKind) {
  tryingToBuyNotComeCharaClothes = false;
  if (shownKind != Kind::CLOTHES) return;
  const Shared<CharaClothStatic> clothes = DataManager::DmChara().GetCharaClothesStaticData(itemData->itemId);
  // Warns only for clothes tied to a character whom the player does not have; a CharaId of 0 never
  // warns.
  if (clothes && clothes->CharaId != 0 && !DataManager::DmChara().GetUserCharaData(clothes->CharaId)) {
    // The two flags do different work: isDispWarning makes the confirmation ignore its buttons
    // until the warning is answered, and tryingToBuyNotComeCharaClothes tells
    // RequestWindowBuyCheck to raise that warning.
    isDispWarning = true;
    tryingToBuyNotComeCharaClothes = true;
  }
}

void ShopBuyFlow::ShowGoods(const Shared<ItemStaticBase>& item, ItemDef::Kind shownKind, bool isChara) {
  BuyInfoView& view = Current().info;
  view.Txt_BuyItemName->SetText(ItemName(itemData->itemId));
  view.Txt_BuyItemInfo->SetText(info);
  view.Txt_BuyItemCount->SetText(Times(itemData->itemNum));
  view.Txt_Price->SetText(Grouped(itemData->priceItemNum));
  // RequestWindowBuyEnd puts this after the count, so three exchanges read "已交換3次"; for a
  // character a second line points to the present box.
  buyComment = isChara ? "次\n於禮物箱確認" : "次";
  reqComment.clear();
  title = "兌換確認";
  view.counts.Parts_ItemUseInfo->SetActive(shownKind != Kind::PRESET);

  // Both normal windows are switched, whichever is current, so that neither keeps the exchange
  // display of earlier goods.
  for (WindowBuyConfirmNormal* normal : {&*windowBuyConfirmNormal, &*windowBuyConfirmKiraKira}) {
    normal->BuyObjectDouble->SetActive(static_cast<bool>(replaceBeforeItemData));
    normal->info.BuyObject->SetActive(!replaceBeforeItemData);
  }
  if (replaceBeforeItemData) {
    const Shared<ItemStaticBase> clothes = DataManager::DmItem().GetItemStaticBase(replaceBeforeItemData->itemId);
    reqComment = "※「" + ItemName(replaceBeforeItemData->itemId) + "」已經變換";
    if (WindowBuyConfirmNormal* normal = CurrentNormal()) {
      // Slot 0 shows the clothes and slot 1 the coins that they become.
      if (clothes) normal->IconItemDouble[0]->Setup(clothes);
      normal->IconItemNumDouble[0]->SetText(Times(replaceBeforeItemData->itemNum));
      if (item) normal->IconItemDouble[1]->Setup(item);
      normal->IconItemNumDouble[1]->SetText(Times(itemData->itemNum));
    }
  } else if (item) {
    view.IconItem->Setup(item, {.useInfo = true, .useMaxDetail = true});
  }
  view.Txt_BuyItemReq->SetText(reqComment);
}

void ShopBuyFlow::ShowBuyable(const ItemBuyCheckResult& check, ItemDef::Kind shownKind, bool isChara) {
  WindowBuyConfirm& window = Current();
  BuyInfoView& view = window.info;
  // Only a photo refused because its stack is full counts here. The photo panel then takes the
  // place of the exchange part, and RequestWindowBuyCheck gives the window a close button alone.
  notBuyPhoto = shownKind == Kind::PHOTO && !check.isBuy && check.ngReason == ItemBuyCheckResult::Reason::STACK_MAX;
  for (WindowBuyConfirmNormal* normal : {&*windowBuyConfirmNormal, &*windowBuyConfirmKiraKira}) {
    normal->Base_NotPhotoBuyInfo->SetActive(notBuyPhoto);
  }
  view.Parts_Exchange->SetActive(!notBuyPhoto);

  window.Txt_owErrorText->SetText(isBuy ? "" : NgReasonText(check.ngReason, isChara));
  // With a buyMax of 0 the range becomes 1 to 1 and not an inverted 1 to 0.
  view.SliderBar->SetRange(1, static_cast<float>(std::max(buyMax, 1)));
  // Set silently, so that OnSliderValueChanged does not run while the window is still being
  // filled.
  view.SliderBar->SetValueSilently(1);
  // With a single possible count there is nothing to slide.
  view.SliderBar->interactable = isBuy && buyMax > 1;
  BuyItemUpdate(isBuy);
}

// OpenConfirm must have run before either of these, since both routines work on the current window
// and on itemData.
void ShopBuyFlow::StartBuyCheck() { sequence_ = routines_.Start(RequestWindowBuyCheck()); }
void ShopBuyFlow::StartBuyEnd() { sequence_ = routines_.Start(RequestWindowBuyEnd()); }

Routine ShopBuyFlow::RequestWindowBuyCheck() {
  WindowBuyConfirm& window = Current();
  CguiOpenWindowCtrl& modal = *window.owCtrl;
  // The same window may still be closing from its last use, so setting it up waits until it is
  // idle.
  co_await Until([&] { return modal.IsIdle(); });
  modal.Setup(PrjUtil::MakeMessage(title), PrjUtil::MakeMessage(info),
              notBuyPhoto ? PresetType::CLOSE_GREEN : PresetType::CANCEL_OK, true,
              {this, &ShopBuyFlow::OnClickOwButton});
  window.BuyButton->SetActEnable(isBuy);
  window.Txt_owErrorText->GetNode().SetActive(!isBuy);
  // Starts at 1, or at buyMax when that is lower, so goods that cannot be bought start at 0 and
  // the figures show no change.
  buyCount = std::min(1, buyMax);
  modal.Open();
  // Drawn again after ShowBuyable, because buyCount has its starting value only now.
  BuyItemUpdate(isBuy);
  if (tryingToBuyNotComeCharaClothes) co_await WarnOfMissingChara();
}

Routine ShopBuyFlow::WarnOfMissingChara() {
  // The warning waits for the confirmation to finish opening, so that it appears over a window
  // that is already in place.
  co_await Until([this] { return Current().owCtrl->FinishedOpen(); });
  co_await Ask("確認", "<color=red>可穿著該服裝的朋友尚未加入</color>", CguiOpenWindowCtrl::ButtonList{});
  // From here on the confirmation's buttons act again.
  isDispWarning = false;
}

// Redraws whatever depends on buyCount. With 1000 in hand, a price of 300 and a count of 3, the
// money goes from 1000 to 100; goods that come 5 at a time go from 2 owned to 17. Passing false
// locks both step buttons.
void ShopBuyFlow::BuyItemUpdate(bool enabled) {
  BuyInfoView& view = Current().info;
  view.Btn_Minus->SetActEnable(enabled && buyCount > 1);
  view.Btn_Plus->SetActEnable(enabled && buyCount < buyMax);
  view.counts.Txt_BuyItemType->SetText("持有數");
  const int money = SelShopCtrl::GetUserHaveNum(itemData->priceItemId);
  view.counts.Txt_BuyBeforeMoney->SetText(Grouped(money));
  // Worked out in 64 bits, because price times count can pass the range of int: 50000 times 50000
  // is 2500000000.
  view.counts.Txt_BuyAfterMoney->SetText(
      Grouped(static_cast<std::int64_t>(money) - static_cast<std::int64_t>(itemData->priceItemNum) * buyCount));
  view.Txt_BuyCount->SetText(AmountText(buyMax < 1 ? 0 : buyCount));
  const int owned = SelShopCtrl::GetUserHaveNum(itemData->itemId);
  view.counts.Txt_BuyBeforeCount->SetText(Grouped(owned));
  view.counts.Txt_BuyAfterCount->SetText(
      Grouped(static_cast<std::int64_t>(owned) + static_cast<std::int64_t>(itemData->itemNum) * buyCount));
  for (CguiRawImageCtrl* image : {&*view.NeedInfoImage, &*view.counts.UseMoneyImage})
    ShowIcon(*image, itemData->priceItemId);
}

void ShopBuyFlow::OnClickPlusButton() {
  // Once the status has moved on, a late click must not change buyCount, which the result window
  // still prints.
  if (owner_.currentStatus != State::SHOP_BUY_CHECK) return;
  buyCount = StepBuyCount(buyCount, buyMax, 1);
  // The slider follows silently; otherwise its handler would work out the count a second time.
  Current().info.SliderBar->SetValueSilently(static_cast<float>(buyCount));
  BuyItemUpdate(true);
}

void ShopBuyFlow::OnClickMinusButton() {
  if (owner_.currentStatus != State::SHOP_BUY_CHECK) return;
  // The same step as for plus, taken downward; StepBuyCount is given buyMax in both directions.
  buyCount = StepBuyCount(buyCount, buyMax, -1);
  Current().info.SliderBar->SetValueSilently(static_cast<float>(buyCount));
  BuyItemUpdate(true);
}

void ShopBuyFlow::OnClickMaxButton() {
  if (owner_.currentStatus != State::SHOP_BUY_CHECK) return;
  buyCount = buyMax;
  Current().info.SliderBar->SetValueSilently(static_cast<float>(buyCount));
  BuyItemUpdate(true);
}

void ShopBuyFlow::OnClickMinButton() {
  if (owner_.currentStatus != State::SHOP_BUY_CHECK) return;
  buyCount = 1;
  Current().info.SliderBar->SetValueSilently(static_cast<float>(buyCount));
  BuyItemUpdate(true);
}

void ShopBuyFlow::OnSliderValueChanged(float value) {
  // The slider can report a value before any window has been chosen, so the pointer is checked
  // before Current() is used.
  if (owner_.currentStatus != State::SHOP_BUY_CHECK || !windowBuyConfirmCurrent) return;
  // The count comes from the slider here, so unlike in the button handlers nothing is written back
  // to it.
  buyCount = SliderBuyCount(buyMax, value, Current().info.SliderBar->Max());
  BuyItemUpdate(true);
}

bool ShopBuyFlow::OnClickOwButton(int index) {
  switch (owner_.currentStatus) {
    case State::SHOP_BUY_CHECK:
      // While the warning about the absent wearer is up, a click on the confirmation behind it
      // changes nothing.
      if (isDispWarning) return false;
      if (index == kBuyButton && isBuy && buyCount >= 1) {
        // Must be emptied before the request starts: RequestWindowBuyEnd waits until it holds a
        // value, and one left from an earlier purchase would end that wait at once.
        bought_.reset();
        // The request starts right away, while the window is still closing; goods and count are
        // passed by value, so later changes do not reach it.
        buying_ = routines_.Start(BuyShopItem(itemData->goodsId, buyCount));
        owner_.RequestStatus(State::SHOP_BUY_END);
      } else {
        owner_.RequestStatus(State::SHOP);
      }
      return true;
    case State::SHOP_BUY_END:
      // Reached from the result window, whose closing BuyEndUpdate then waits for.
      owner_.RequestStatus(State::SHOP);
      if (owner_.renderTextureChara) {
        owner_.renderTextureChara->SetupInterruptMotion({RenderTextureChara::ActKey::SHOP_BUY}, true);
        owner_.renderTextureChara->PlayVoice(VOICE_TYPE::SHP02);
      }
      sequence_ = routines_.Start(BuyEndUpdate());
      return true;
    default:
      owner_.RequestStatus(State::SHOP);
      return true;
  }
}

Routine ShopBuyFlow::BuyShopItem(int goodsId, int count) {
  DataManager::DmShop().RequestActionBuyShopItem(goodsId, count);
  // Empty while the request is on its way, then true when it was answered and false when it was
  // refused.
  bought_ = co_await RequestsAnswered();
}

Routine ShopBuyFlow::RequestWindowBuyEnd() {
  // The window's closing and the answer can come in either order, so both are awaited before
  // anything is shown.
  co_await Until([this] { return Current().owCtrl->FinishedClose(); });
  co_await Until([this] { return bought_.has_value(); });
  if (!*bought_) {
    // The request gate has told why; nothing was exchanged.
    owner_.RequestStatus(State::SHOP);
    // The shown goods are brought up to date even though nothing was bought.
    owner_.ItemUpdate();
    co_return;
  }
  owner_.SortCurrentShop();
  WindowBuyEnd& end = *windowBuyEnd;
  end.owCtrl->Setup(PrjUtil::MakeMessage("兌換完畢"), PrjUtil::MakeMessage("已兌換。"),
                    CguiOpenWindowCtrl::ButtonList{}, true, {this, &ShopBuyFlow::OnClickOwButton});
  const BuyInfoView& view = Current().info;
  // The texts are copied from the confirmation and not worked out again: the holdings already
  // include this purchase by now, so new figures would count it twice.
  end.Txt_ItemName->SetText(view.Txt_BuyItemName->Text());
  for (const auto& [to, from] : {std::pair{end.counts.Txt_BuyItemType, view.counts.Txt_BuyItemType},
                                 {end.counts.Txt_BuyBeforeMoney, view.counts.Txt_BuyBeforeMoney},
                                 {end.counts.Txt_BuyAfterMoney, view.counts.Txt_BuyAfterMoney},
                                 {end.counts.Txt_BuyBeforeCount, view.counts.Txt_BuyBeforeCount},
                                 {end.counts.Txt_BuyAfterCount, view.counts.Txt_BuyAfterCount}}) {
    to->SetText(from->Text());
  }
  end.Txt_ItemCount->SetText("已交換" + AmountText(buyCount) + buyComment);
  end.Txt_ItemReq->SetText(reqComment);
  end.counts.Parts_ItemUseInfo->SetActive(!itemData->setItems);
  end.counts.UseInfoImage->GetNode().SetActive(false);
  ShowIcon(*end.counts.UseMoneyImage, itemData->priceItemId);
  SoundManager::Play(std::string(kPaymentSound));
  end.owCtrl->Open();
}

Routine ShopBuyFlow::BuyEndUpdate() {
  // Waits for the result window to be gone, so that neither the update nor the review prompt
  // appears behind it.
  co_await Until([this] { return windowBuyEnd->owCtrl->FinishedClose(); });
  // Answered or refused, the goods show what the data hold; refused, the gate has told the player, and the shop is
  // about to be entered anew.
  const bool answered = co_await RequestsAnswered();
  owner_.ItemUpdate();
  if (!answered) co_return;
  const Shared<ShopData> shop = owner_.CurrentShop();
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  // The flag limits the prompt to one time; purchases in other shops end here without touching it.
  if (!shop || shop->shopId != kReviewShopId || flags.TutorialFinishFlag.ReviewByShop) co_return;
  co_await Upcall<ReviewPrompt>::Get().Ask();
  // Set whatever the player answered, but only after the prompt has finished, so a routine stopped
  // during it leaves the flag unset.
  flags.TutorialFinishFlag.ReviewByShop = true;
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  // Answered or refused, the flow is over once the flag is no longer on its way.
  co_await RequestsAnswered();
}

void ShopBuyFlow::OnUpdateItem(GUIFriendsUsecaseLabel& row, int index) {
  // The grid may ask for a row past the end of the list; such a row is hidden and its other parts
  // are left alone.
  if (index >= Count(charaGrowNeedInfoList)) {
    row.baseObj->SetActive(false);
    return;
  }
  const CharaGrowItemInfo::NeedInfo& need = charaGrowNeedInfoList.at(index);
  // Rows are used again, so one hidden earlier has to be switched back on.
  row.baseObj->SetActive(true);
  if (const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(need.charaId)) {
    row.charaIcon->Setup(chara);
    // What she has of her photo pockets tells how far she has grown.
    row.charaIcon->DispPhotoPocketLevel(true);
  }
  row.titleText->SetText(NeedTypeLabel(need.needType));
  row.numText->SetText(Times(need.num));
}

void ShopBuyFlow::OnClickGrowRow(std::optional<int> index) {
  // Only a wild-release slot has a preview: the friend's parameters once the slot is filled.
  if (!index || !HasIndex(charaGrowNeedInfoList, *index)) return;
  const CharaGrowItemInfo::NeedInfo& need = charaGrowNeedInfoList.at(*index);
  if (need.needType != Kind::PROMOTE && need.needType != Kind::PROMOTE_EXT) return;
  CanvasManager::HdlShopWildReleaseWindow().OpenPreview(DataManager::DmChara().GetUserCharaData(need.charaId),
                                                        need.promoteIndex);
}

void ShopBuyFlow::OnClickPhotoGrowButton() { JumpToPhotos(true); }
void ShopBuyFlow::OnClickPhotoSellButton() { JumpToPhotos(false); }

void ShopBuyFlow::JumpToPhotos(bool grow) {
  // The window belongs to the canvas and would not close with the change of scene, so it is closed
  // first.
  Current().owCtrl->ForceClose();
  auto args = MakeShared<SceneCharaEditArgs>();
  args->requestMode = grow ? CharaEditMode::PHOTO_GROW : CharaEditMode::PHOTO_SELL;
  if (grow) args->requestSubMode = PhotoGrowMode::PHOTO_SELECT;
  // Going back from the photo screen leads to the shop again, and through the arguments below to
  // the same shop; shopId is 0 when none is current.
  args->menuBackSceneName = SceneName::SceneShop;
  auto back = MakeShared<SceneShopArgs>();
  const Shared<ShopData> shop = owner_.CurrentShop();
  back->shopId = shop ? shop->shopId : 0;
  back->disableSceneBack = true;
  args->menuBackSceneArgs = back;
  owner_.onRequestScene({SceneName::SceneCharaEdit, args});
}

void ShopBuyFlow::OnClickPurchaseConfirmButton() {
  if (owner_.currentStatus != State::SHOP_BUY_CHECK) return;
  // itemData is null until the first OpenConfirm.
  if (itemData) CanvasManager::HdlPurchaseConfirmWindow().Initialize(*itemData);
}

void ShopBuyFlow::Teardown() {
  routines_.StopAll();
  // StopAll may cut off WarnOfMissingChara before it clears this flag; left set, it would make the
  // next confirmation ignore its buttons.
  isDispWarning = false;
}

}  // namespace shop
