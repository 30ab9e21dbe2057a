/*
 * Sells stones and packs through a small state machine: taps and callers write requestStatus, and
 * Update compares it with currentStatus and starts the routine that belongs to the new state.
 * Setup leads to SetupSequence, which fetches the products, takes their lists by tab and fills the
 * grid whose plates OnUpdateWindow binds. A tapped product passes the pass, age and confirmation
 * steps before PurchaseSequence buys what purchaseProductOne holds, shows the result and, if new
 * products were released, opens the window again. While isNotifyNewProduct is set, taps, tab
 * changes and closing are refused.
 */
#include "shop/purchase/sel_purchase_stone_window_ctrl.h"

#include <fmt/format.h>

#include "core/analytics/attribution.h"
#include "core/analytics/offer_wall.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "shop/age_check.h"
#include "shop/purchase/purchase_requests.h"
#include "ui/effects/text_effects.h"
#include "ui/flow/ask.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/item_windows/item_preset_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(SelPurchaseStoneWindowCtrl);

namespace {

using namespace purchase_window;
using ResultStatus = DataManagerPurchase::PurchaseResult::Status;
using CommentType = PurchaseProductOne::CommentType;

// The comment mark's words, by its sprite id; -1 marks a product that a purchase has just released.
std::string CommentWords(int spriteId) {
  switch (spriteId) {
    case -1:
      return "新上架";
    case ToInt(CommentType::GoodValue):
      return "超值";
    case ToInt(CommentType::Term):
      return "期間限定";
    case ToInt(CommentType::Growth):
      return "成長";
    case ToInt(CommentType::Limited):
      return "限定";
    case ToInt(CommentType::New):
      return "NEW";
    default:
      return "";
  }
}

// While this holds, SetupSequence leaves out the pass-holder plate even if a pass is in force.
bool IsStoneBuyClosed() { return DataManager::DmHome().IsSealed(&Protocol::Sealed::stone_buy); }

// Sprite and words come from the same id, so they cannot disagree: an id of -1 gives the words 新上架
// beside the sprite for -1.
void ShowMark(const SelPurchaseStoneWindowCtrl::BuyStonePlate& plate, int spriteId) {
  plate.Mark_Reasonable->SetActive(true);
  plate.iconImage->Replace(spriteId);
  plate.Mark_Reasonable_Txt->SetText(CommentWords(spriteId));
}

// The pack name's gradient and outline, on for the plates whose look asks for them, in the colours of its key.
void ShowNameEffects(CguiTextCtrl& name, const PlateLook& look) {
  Node& node = name.GetNode();
  // Each effect is looked up by itself, so a name node that lacks one of them still gets the
  // others.
  if (auto* gradation = node.Peek<GradationText>()) gradation->SetEnabled(look.gradient);
  if (auto* outline = node.Peek<CguiOutline>()) outline->SetEnabled(look.gradient);
  if (const auto* colours = node.Peek<CguiGradientCtrl>(); colours && look.gradient) {
    colours->SetGameObjectById(look.colourKey);
    // Through the text's own control, so that a greyed and restored plate keeps it.
    name.SetOutlineColor(colours->GetOutlineById(look.colourKey));
  }
}

}  // namespace

SelPurchaseStoneWindowCtrl& CanvasManager::HdlSelPurchaseStoneWindowCtrl() {
  return Windows().Get(WindowId::PurchaseStone, &SelPurchaseStoneWindowCtrl::Init);
}

void SelPurchaseStoneWindowCtrl::Init() {
  window.emplace(Resources::Instantiate(kTemplate, GetNode()));
  plates_.Attach(*window->ScrollView, {this, &SelPurchaseStoneWindowCtrl::OnUpdateWindow});
  // Work done once for a plate, not at each binding: the listener and the icon stay while
  // BindProductLook later changes what they show.
  plates_.onCreate = {this, [](BuyStonePlate& plate) {
                        plate.Info_Btn->AddOnClickListener(Unowned([] {}));
                        // The main item's own icon, for a pack of that item alone that names no picture of it.
                        if (const Ref<Node>& single = plate.infoList[ToInt(InfoListType::Pack)].MainItemFrame) {
                          IconItemCtrl& icon = IconItemCtrl::Create(*single);
                          // The icon goes first among the frame's children, ahead of those the
                          // prefab already holds.
                          icon.GetNode().SetSiblingIndex(0);
                          icon.SetRaycastTargetIconItem(false);
                        }
                      }};
  plates_.onTap = {this, &SelPurchaseStoneWindowCtrl::OnTapPlate};
  window->owCtrl->SetupByPurchaseStone({this, &SelPurchaseStoneWindowCtrl::OnClickOwButton});
  window->Btn_Offer->AddOnClickListener({this, [this] {
                                           if (!isNotifyNewProduct) PrjUtil::OpenWexaWebOffer();
                                         }});
  resultWindow.emplace(Resources::Instantiate(kResultTemplate, GetNode()));
  // Both start equal, so the first Update sees no change and starts nothing.
  requestStatus = currentStatus = Status::NONE;
  requestTabIndex = 0;
  isNotifyNewProduct = false;
  releaseProductIdList.clear();
  clearReleaseProductIdList = true;
}

// Only records the request; the window opens when the next Update sees SETUP and starts
// SetupSequence.
void SelPurchaseStoneWindowCtrl::Setup(int requestOpenTabType) {
  // The flag works for one call: NotifyNewProduct clears it so that the list survives the Setup
  // that follows, and this call sets it again so that the one after that empties the list.
  if (clearReleaseProductIdList) {
    releaseProductIdList.clear();
  } else {
    clearReleaseProductIdList = true;
  }
  requestStatus = Status::SETUP;
  isActiveWindow = true;
  requestTabIndex = GetTabIndex(requestOpenTabType);
  window->Txt_None->SetActive(false);
  window->Btn_Offer->GetNode().SetActive(DataManager::DmServerMst().IsEnableWexaWeb());
}

// While new products are being announced the answer is false and no state changes. Otherwise the
// window is marked inactive and the status goes idle, so that a later SETUP counts as a change.
bool SelPurchaseStoneWindowCtrl::OnClickOwButton(int) {
  if (isNotifyNewProduct) return false;
  requestStatus = Status::NONE;
  isActiveWindow = false;
  return true;
}

void SelPurchaseStoneWindowCtrl::Update() {
  // requestStatus holds one value, so of several requests made between two Updates just the last
  // is seen, and a request equal to the current status starts nothing.
  if (requestStatus != currentStatus) {
    currentStatus = requestStatus;
    switch (currentStatus) {
      case Status::ERROR:
        // So that the next request of any status counts as a change.
        requestStatus = Status::NONE;
        break;
      case Status::SETUP:
        StartRoutine(setupSequence, SetupSequence());
        break;
      case Status::AGE_AUTHENTICATION:
        StartRoutine(ageAuthenticationSequence, AgeAuthenticationSequence());
        break;
      case Status::PURCHASE:
        StartRoutine(purchaseSequence, PurchaseSequence());
        break;
      default:
        break;
    }
  }
  // The count is written anew at each Update while a status is active, so a change in the player's
  // stones shows without a separate event.
  if (currentStatus != Status::NONE) ShowOwnStones(*window->Num_Own);
}

Routine SelPurchaseStoneWindowCtrl::SetupSequence() {
  // The grid is emptied before the window opens, so that plates of an earlier visit do not show
  // while the products are being fetched.
  plates_.Show(0);
  window->owCtrl->Open();
  co_await SetupProducts();

  tabPurchaseProductOneListList = DataManager::DmPurchase().CreateTabPurchaseProductOneListList();
  // The released ids kept from the last purchase affect the order, so this must come before
  // ShowPlates takes its list.
  SortReleaseProduct(tabPurchaseProductOneListList, releaseProductIdList);
  isEnableMonthlyPack = !IsStoneBuyClosed() && DataManager::DmMonthlyPack().IsEnableMonthlyPack(TimeManager::Now());
  // The range test comes first and guards the index. A tab past the end or without products falls
  // back to 0: a request for tab 1 with an empty list opens tab 0, which is accepted even when it
  // is empty itself.
  if (requestTabIndex >= kTabCount || tabPurchaseProductOneListList[requestTabIndex].empty()) requestTabIndex = 0;
  ShowPlates(requestTabIndex);
  window->Txt_None->SetActive(false);
  window->tabGroupCtrl->Setup(requestTabIndex, {this, &SelPurchaseStoneWindowCtrl::OnSelectTab});
  const auto& tabs = window->tabGroupCtrl->Tabs();
  // The loop starts at 1, so the first tab can be chosen even if it has no products.
  for (int tab = 1; tab < kTabCount && tab < Count(tabs); ++tab) {
    tabs[tab]->SetActEnable(!tabPurchaseProductOneListList[tab].empty());
  }
  co_await NextFrame();
  PrjUtil::SendAppsFlyerLtvId("af_purchase_view");
}

void SelPurchaseStoneWindowCtrl::ShowPlates(int tab) {
  currentPurchaseProductOneList = tabPurchaseProductOneListList[tab];
  isAllTab = tab == ALL_TAB_INDEX;
  // The pass-holder plate is one more than the products, and only on the first tab: 12 products
  // with a pass in force give 13 plates, the last at index 12, which OnUpdateWindow and OnTapPlate
  // know by its index being past the list.
  const int count = Count(currentPurchaseProductOneList) + (isAllTab && isEnableMonthlyPack ? 1 : 0);
  plates_.Show(count);
}

// Refuses a tab while new products are announced or when the index is out of range, and then
// leaves the shown list as it was.
bool SelPurchaseStoneWindowCtrl::OnSelectTab(int index) {
  if (isNotifyNewProduct || index < 0 || index >= kTabCount) return false;
  currentPurchaseProductOneList = tabPurchaseProductOneListList[index];
  isAllTab = index == ALL_TAB_INDEX;
  const int count = Count(currentPurchaseProductOneList) + (isAllTab && isEnableMonthlyPack ? 1 : 0);
  // The pass-holder plate counts too, so the empty notice stays hidden when that plate is the only
  // one.
  window->Txt_None->SetActive(count < 1);
  plates_.Show(count);
  return true;
}

// Binds one plate. A plate may have shown something quite different before, so each path must set
// or hide whatever another path could have left on it.
void SelPurchaseStoneWindowCtrl::OnUpdateWindow(BuyStonePlate& plate, int index) {
  const int count = Count(currentPurchaseProductOneList);
  if (index >= count) {
    // With 5 products, index 5 is the pass-holder plate if the first tab is shown and a pass is in
    // force; otherwise the plate is hidden whole.
    const bool isPassHolder = isEnableMonthlyPack && index == count && isAllTab;
    plate.baseObj->SetActive(isPassHolder);
    if (!isPassHolder) return;
    plate.infoList[ToInt(InfoListType::Normal)].baseObj->SetActive(false);
    plate.infoList[ToInt(InfoListType::Pack)].baseObj->SetActive(false);
    BindPassLook(plate, true);
    return;
  }
  const PurchaseProductOne& product = *currentPurchaseProductOneList[index];
  plate.baseObj->SetActive(true);
  plate.Txt_Times->SetText(product.limitText);
  plate.PriceFrame->SetActive(true);
  plate.Num_Txt->SetText(PriceText(product.price));
  // All groups are hidden first, so that just the one chosen below is visible.
  for (const BaseInfo& info : plate.infoList) info.baseObj->SetActive(false);
  if (product.MonthlyPackId != 0) {
    // Must follow the lines above, since it hides the price frame and blanks the limit text they
    // have just set.
    BindPassLook(plate, false);
    return;
  }
  BindProductLook(plate, product);
  // Sold-out state is applied after BindProductLook, because that may have shown a mark which a
  // sold-out plate must not keep.
  const bool soldOut = Contains(DataManager::DmPurchase().SoldOutIdList, product.productId);
  plate.CmnShop_BuyStone->SetActEnable(!soldOut);
  plate.Mark_Own->SetActive(soldOut);
  plate.Mark_Own_Txt->SetText("售完");
  if (soldOut) plate.Mark_Reasonable->SetActive(false);
}

// Used both for a pass on sale and for one already held; owned only decides the 使用中 mark. It also
// undoes what a product could have left on the plate: rainbow, mark, info button, base colour,
// disabled state and limit text.
void SelPurchaseStoneWindowCtrl::BindPassLook(BuyStonePlate& plate, bool owned) {
  plate.infoList[ToInt(InfoListType::Pass)].baseObj->SetActive(true);
  plate.PriceFrame->SetActive(false);
  plate.Mark_Own->SetActive(owned);
  plate.Mark_Own_Txt->SetText("使用中");
  plate.Base_Rainbow->SetActive(false);
  plate.Info_Btn->GetNode().SetActive(false);
  plate.Mark_Reasonable->SetActive(false);
  plate.baseImage->ReplaceColorByCguiColorCtrl("NORMAL");
  plate.CmnShop_BuyStone->SetActEnable(true);
  plate.Txt_Times->SetText("");
}

void SelPurchaseStoneWindowCtrl::BindProductLook(BuyStonePlate& plate, const PurchaseProductOne& product) {
  const PlateLook look = LookOf(product.bgType);
  plate.baseImage->ReplaceColorByCguiColorCtrl(look.baseKey);
  plate.Base_Rainbow->SetActive(look.rainbow);
  plate.Mark_Reasonable->SetActive(false);
  // A product in the release list gets the mark for -1 ahead of its own comment mark, so the two
  // never compete for the one mark node.
  if (Contains(releaseProductIdList, product.productId)) {
    ShowMark(plate, DUMMY_MONTHLYPACK_PRODUCT_ID);
  } else if (product.commentType != CommentType::Invalid) {
    ShowMark(plate, ToInt(product.commentType));
  }
  const std::string stones = fmt::format("閃亮亮（有償） {}個", AmountText(product.chargeNum));
  if (IsPackProduct(product)) {
    const BaseInfo& pack = plate.infoList[ToInt(InfoListType::Pack)];
    pack.baseObj->SetActive(true);
    plate.Info_Btn->GetNode().SetActive(true);
    pack.Txt_PackName->SetText(product.bonusItemTitle);
    ShowNameEffects(*pack.Txt_PackName, look);
    pack.Base_Pattern->ReplaceColorByCguiColorCtrl(look.colourKey);
    pack.TitleBase->ReplaceColorByCguiColorCtrl(look.colourKey);
    // A pack is drawn in one of two ways: as a single main item with its frame and text, or as a
    // stone picture, a plus and a pack picture. The parts of one are switched off whenever the
    // other is on.
    const bool itemOnly = ChkDispItemSetting(product);
    for (Node* part : {&pack.Txt_Stone->GetNode(), &pack.Buy_Img_Stone->GetNode(), &pack.Buy_Img_PackItem->GetNode(),
                       pack.Img_Plus.Get(), &pack.Txt_Option->GetNode()}) {
      part->SetActive(!itemOnly);
    }
    pack.MainItemFrame->SetActive(itemOnly);
    pack.Txt_MainItem->GetNode().SetActive(itemOnly);
    if (itemOnly) {
      pack.Txt_MainItem->SetText(product.infoText);
      const bool ownIcon = ShowsOwnItemIcon(product);
      // The icon is found again at each binding and may be missing, for it is made only where the
      // plate has a main item frame. An earlier binding may also have switched it off.
      const Ref<IconItemCtrl> icon = pack.MainItemFrame->GetInChildren<IconItemCtrl>(Search::kAll);
      if (icon) icon->GetNode().SetActive(ownIcon);
      pack.MainItemOptionIcon->GetNode().SetActive(!ownIcon);
      // The number's parent is switched, so that its window disappears along with the text when a
      // picture stands in for the item's icon.
      pack.Txt_MainItem_Num->GetNode().Parent()->SetActive(ownIcon);
      if (ownIcon) {
        if (icon) icon->Setup(DataManager::DmItem().GetItemStaticBase(product.MainItem->id));
        pack.Txt_MainItem_Num->SetText("×" + AmountText(product.MainItem->num));
      } else {
        pack.MainItemOptionIcon->SetRawImage(product.MainItemIconOptionPath);
      }
    } else {
      pack.Txt_Option->SetText(product.infoText);
      pack.Txt_Stone->SetText(stones);
      pack.Buy_Img_Stone->SetRawImage(product.iconPath);
      pack.Buy_Img_PackItem->SetRawImage(product.iconOptionPath);
    }
    return;
  }
  const BaseInfo& normal = plate.infoList[ToInt(InfoListType::Normal)];
  normal.baseObj->SetActive(true);
  normal.Txt_Stone->SetText(stones);
  // The text is set to empty when there are no free stones, since the plate could still carry the
  // line of another product.
  normal.Txt_Option->SetText(product.freeNum >= 1 ? fmt::format("＋閃亮亮（無償） {}個", AmountText(product.freeNum))
                                                  : "");
  normal.Buy_Img_Stone->SetRawImage(product.iconPath);
  plate.Info_Btn->GetNode().SetActive(false);
}

void SelPurchaseStoneWindowCtrl::OnTapPlate(int index) {
  if (index >= Count(currentPurchaseProductOneList)) {
    // The pass-holder plate carries no product.
    if (!isNotifyNewProduct && isAllTab && isEnableMonthlyPack) OpenPassShop();
    return;
  }
  OnClickProductButton(currentPurchaseProductOneList[index]);
}

// The status goes idle and this window closes before the pass shop opens, so the two are not both
// in use.
void SelPurchaseStoneWindowCtrl::OpenPassShop() {
  requestStatus = Status::NONE;
  isActiveWindow = false;
  window->owCtrl->ForceClose();
  Upcall<MonthlyPackWindows>::Get().OpenShop();
}

// The order of the checks matters: a pass product leaves for the pass shop before the age check,
// and without a registered birthday no product reaches a confirmation.
void SelPurchaseStoneWindowCtrl::OnClickProductButton(const Shared<PurchaseProductOne>& product) {
  if (isNotifyNewProduct || !product) return;
  if (product->MonthlyPackId != 0) return OpenPassShop();
  if (!DataManager::DmPurchase().IsEnableBirthday()) {
    // The tapped product is not remembered here; after the age step the player taps it again.
    requestStatus = Status::AGE_AUTHENTICATION;
    return;
  }
  // Runs when the preset window confirms. The product is stored before PURCHASE is requested,
  // because PurchaseSequence reads it as its first step.
  const auto buy = Callback<>(this, [this, product] {
    purchaseProductOne = product;
    requestStatus = Status::PURCHASE;
  });
  if (ChkDispItemSetting(*product) && ItemDef::Id2Kind(product->MainItem->id) != ItemDef::Kind::PRESET) {
    // No set to show: a plain question names the product and its price.
    StartRoutine(ConfirmPlainPurchase(product));
    return;
  }
  CanvasManager::HdlItemPresetWindowCtrl().OpenByPurchase(product, buy, nullptr);
}

void SelPurchaseStoneWindowCtrl::OnClickPresetInfoButton(const Shared<PurchaseProductOne>& product) {
  if (isNotifyNewProduct || !product) return;
  CanvasManager::HdlItemPresetWindowCtrl().OpenByPurchase(product, nullptr, nullptr);
}

// Takes the product by value, so that it stays alive while the question waits for its answer. Any
// answer but yes leaves the status and the stored product as they were.
Routine SelPurchaseStoneWindowCtrl::ConfirmPlainPurchase(Shared<PurchaseProductOne> product) {
  if (co_await Ask("確認", fmt::format("要購買「{}」嗎？\n${}", product->bonusItemTitle, AmountText(product->price))) !=
      kYes) {
    co_return;
  }
  purchaseProductOne = product;
  requestStatus = Status::PURCHASE;
}

Routine SelPurchaseStoneWindowCtrl::AgeAuthenticationSequence() {
  co_await RequestSolutionAgeAuthentic();
  requestStatus = Status::NONE;
}

Routine SelPurchaseStoneWindowCtrl::PurchaseSequence() {
  // A copy of its own, because the member is cleared further down while the product is still
  // needed for the result message.
  const Shared<PurchaseProductOne> product = purchaseProductOne;
  if (!product) co_return;
  const PurchaseAnswer answer = co_await Purchase(product->productId);
  const ResultStatus status = answer.status;

  if (status != ResultStatus::SUCCESS) {
    const std::optional<FailureNotice> notice = FailureNoticeOf(status);
    if (!notice) co_return;
    // A closing failure shows the error window first and shuts the purchase window only after the
    // player has dismissed it.
    if (notice->closes) {
      requestStatus = Status::ERROR;
      CguiOpenWindowCtrl& error = CanvasManager::HdlOpenWindowServerError();
      error.Setup(notice->title, notice->message, CguiOpenWindowCtrl::PresetType::CLOSE, false);
      co_await OpenAndWait(error);
      window->owCtrl->ForceClose();
      isActiveWindow = false;
    } else if (status == ResultStatus::FAILURE_LIMIT_AGE) {
      // An age limit drops the chosen product and goes idle at once, while the other failures pass
      // through ERROR, which Update turns back into NONE.
      requestStatus = Status::NONE;
      purchaseProductOne = nullptr;
      co_await Tell(notice->title, notice->message, PresetType::CLOSE, false);
    } else {
      requestStatus = Status::ERROR;
      co_await Tell(notice->title, notice->message);
    }
    co_return;
  }

  // Idle from here on, so that the Setup at the end, after several waits, counts as a new request.
  requestStatus = Status::NONE;
  PrepareResult(*product);
  co_await NextFrame();
  purchaseProductOne = nullptr;
  resultWindow->owCtrl->Setup("確認購買視窗", ResultMessage(*product), CguiOpenWindowCtrl::PresetType::CLOSE, false);
  co_await OpenAndWait(resultWindow->owCtrl);
  // Stays valid across the waits, since answer lives in this routine until it ends.
  const PurchaseProductRows& released = answer.released;
  if (!released.empty()) co_await NotifyNewProduct(released);

  window->owCtrl->ForceClose();
  isActiveWindow = false;
  // Listeners run after the window has been told to close and before it may open again.
  onSuccessPurchaseList();
  if (released.empty()) co_return;
  // The same window is opened again, so its closing must have finished first. One released product
  // opens its own tab; several, say 3, open tab 0.
  co_await Until([this] { return window->owCtrl->FinishedClose(); });
  Setup(released.size() == 1 ? released.front()->tab : 0);
}

// Hides every picture left by an earlier result and then shows one: the product's picture, the
// item's icon with its number, or the picture that replaces the icon.
void SelPurchaseStoneWindowCtrl::PrepareResult(const PurchaseProductOne& product) {
  resultWindow->Txt_Window->SetActive(false);
  resultWindow->Img_item->GetNode().SetActive(false);
  if (resultIconItemCtrl) resultIconItemCtrl->GetNode().SetActive(false);
  if (!ChkDispItemSetting(product)) {
    resultWindow->Img_item->GetNode().SetActive(true);
    resultWindow->Img_item->SetRawImage(product.iconPath);
    return;
  }
  if (ShowsOwnItemIcon(product)) {
    // Made once and reused, so later results only switch it on and give it another item.
    if (!resultIconItemCtrl) {
      resultIconItemCtrl = IconItemCtrl::Create(*resultWindow->Icon_item01);
      resultIconItemCtrl->GetNode().SetLocalPosition({0, -30, 0});
    }
    resultIconItemCtrl->GetNode().SetActive(true);
    resultIconItemCtrl->Setup(DataManager::DmItem().GetItemStaticBase(product.MainItem->id));
    resultWindow->Txt_Window->SetActive(true);
    resultWindow->Txt_ItemNum->SetText("×" + AmountText(product.MainItem->num));
    return;
  }
  resultWindow->Img_item->GetNode().SetActive(true);
  resultWindow->Img_item->SetRawImage(product.MainItemIconOptionPath);
}

Routine SelPurchaseStoneWindowCtrl::NotifyNewProduct(PurchaseProductRows productList) {
  // Set for as long as the notices are up, so that the list below them cannot be closed, paged or
  // bought from.
  isNotifyNewProduct = true;
  for (const auto& product : productList) {
    co_await Tell("新上架！", NewProductMessage(product->productName), PresetType::CLOSE, false);
  }
  // An insertion sort, high sortIndex first, keeps the order of equals.
  for (std::size_t i = 1; i < productList.size(); ++i) {
    for (std::size_t j = i; j > 0 && productList[j - 1]->sortIndex < productList[j]->sortIndex; --j) {
      std::swap(productList[j - 1], productList[j]);
    }
  }
  releaseProductIdList.clear();
  for (const auto& product : productList) releaseProductIdList.push_back(product->productIdCommon);
  clearReleaseProductIdList = false;
  isNotifyNewProduct = false;
}
