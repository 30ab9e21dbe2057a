// The top of the gacha screen: the carousel, the title, the pull buttons with their costs, and the counters.
#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "gacha/gacha_top_rules.h"
#include "gacha/sel_gacha_ctrl.h"
#include "ui/text/amount_text.h"

namespace {

// Colour channels run from 0 to 1, so 184 of 255 is about 0.72 of the banner's full brightness.
constexpr Color kBannerDimmed{184 / 255.0F, 184 / 255.0F, 184 / 255.0F, 1};
constexpr float kBannerDimmedScale = 0.8F;
constexpr float kFocusedBannerShift = -30;
constexpr std::string_view kBannerFolder = "Texture2D/GachaTop/";
constexpr std::string_view kLabelFolder = "Texture2D/GachaLabel/";

template <class T>
void Show(const Ref<T>& component, bool shown) {
  component->GetNode().SetActive(shown);
}

// Gives null both before any home check result exists and when that result carries no roulette, so
// callers must test it.
Shared<HomeCheckResult::RouletteData> Roulette() {
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  return check ? check->rouletteData : nullptr;
}

// Hides the button with its pop-ups, and gives the pull type that it stands for, first or last of one or two, with
// the player's record of it; no record leaves the button hidden.
std::pair<const GachaStaticTypeData*, const DynamicGachaTypeData*> ResetButton(GachaButtonSet& button,
                                                                               const GachaPackData& pack, bool first) {
  button.view.BaseButton->GetNode().SetActive(false);
  button.StopPopup();
  button.HidePopup();
  button.PlayPopupQueue.clear();
  const auto& types = pack.staticData->typeDataList;
  // With a single type, front and back are the same entry, so both buttons stand for one pull;
  // UpdateGachaTopBtnLeft then offers it for the substitute item. An empty list or more than two
  // types leaves both buttons hidden.
  if (types.empty() || types.size() > 2) return {nullptr, nullptr};
  const GachaStaticTypeData& type = first ? types.front() : types.back();
  // The type can be set while the record is null, so callers test the second pointer. The first
  // points into the pack's static data and must not outlive it.
  return {&type, gacha::DynamicTypeOf(pack, type.gachaType)};
}

}  // namespace

void SelGachaCtrl::UpdateGachaPackDataList() {
  // This moment is kept because the banners count their remaining time from it, which makes all of
  // them agree however late each one is drawn.
  GachaPackDataLastUpdateTime_ = TimeManager::Now();
  DataManagerGacha& gachas = DataManager::DmGacha();
  gachaPackDataList = gachas.CopyGachaPackDataList().value_or(GachaPackList());
  // The set of seen ids is replaced by the player's stored flags on each update.
  gachas.SelectedGachaIdHashSet = DataManager::DmGameStatus().MakeUserFlagData().GachaNewInfoData.DisplayedIDList();
}

int SelGachaCtrl::GetFocusGachaIndex(int gachaId) const {
  return gacha::FocusIndexOf(gachaPackDataList, gachaId, DataManager::DmGacha().GetGachaStaticData(gachaId));
}

// Reloads the packs and tries to keep the focus on the given gacha. The old count has to be read
// before the update, as a change in it is what decides whether the carousel is rebuilt.
void SelGachaCtrl::RefreshGachaPackDataList(int focusGachaId, bool refreshMonthlyPackData, bool isSetup) {
  if (refreshMonthlyPackData) RefreshEnableMonthlyPackData();
  const int before = Count(gachaPackDataList);
  UpdateGachaPackDataList();
  int index = GetFocusGachaIndex(focusGachaId);
  CustomScrollRect& scroll = *guiDataTop->GachaBannerScroll;
  // Set before the focus moves, because OnChangeFocusItem reads and clears it to tell this change
  // from one made by the player.
  focusForceChanged = true;
  // Only the count is compared: if packs were swapped but their number is the same, the items stay
  // and Refresh redraws them. After a rebuild outside setup the focus goes to the first pack, so
  // dropping from 5 packs to 4 shows index 0 whatever was focused.
  if (before != Count(gachaPackDataList) || !scroll.IsInit()) {
    gachaBannerImgMap.clear();
    scroll.Initialize(Count(gachaPackDataList));
    if (!isSetup) index = 0;
  }
  // The empty test comes first so that at() is not reached on an empty list. The flag is true when
  // the focus lands on another gacha than the one asked for.
  gachaIdChanged = gachaPackDataList.empty() || focusGachaId != gachaPackDataList.at(index)->gachaId;
  scroll.ChangeFocusItem(index, true);
  scroll.Refresh();
  // While the top is hidden, the current pack and its display are set here directly. The bound
  // check covers an empty list.
  if (!guiDataTop->Top->IsActive() && index < Count(gachaPackDataList)) {
    currentBannerBtnIndex = index;
    currentGachaPackData = gachaPackDataList.at(index);
    UpdateStoneNum(currentGachaPackData);
    UpdateGachaTopDispData(currentGachaPackData);
  }
}

// The carousel.

void SelGachaCtrl::OnStartItem(int index, Node& go) {
  // Entries are appended, so the old one for this index is removed first to avoid keeping two.
  std::erase_if(gachaBannerImgMap, [index](const auto& entry) { return entry.first == index; });
  GachaBannerView& banner = gachaBannerImgMap.emplace_back(index, GachaBannerView(go)).second;
  // The object shows whichever pack its place holds at the moment of the touch.
  banner.BannerBtn->AddOnClickListener(Callback<>(this, [this, object = Ref<Node>(go)] {
    // An object without a recorded place yields -1, which OnClickGachaBannerImg ignores. The
    // reference is tested first, since the node may be gone.
    if (object) OnClickGachaBannerImg(shownPackIndex_.contains(&*object) ? shownPackIndex_.at(&*object) : -1);
  }));
}

void SelGachaCtrl::OnUpdateItem(int index, Node& go) {
  // Places outside the list are hidden and left otherwise untouched.
  go.SetActive(index >= 0 && index < Count(gachaPackDataList));
  if (!go.IsActive()) return;
  // The scroll reuses its objects for different packs, so the touch listener looks the index up
  // here instead of relying on the one it was created with.
  shownPackIndex_[&go] = index;
  const GachaPackData& pack = *gachaPackDataList.at(index);
  GachaBannerView banner(go);
  banner.BannerImg->SetBanner(std::string(kLabelFolder) + pack.staticData->labelTextureName);
  const gacha::BannerMarks marks = gacha::BannerMarksOf(pack, TimeManager::Now());
  banner.MarkFree->SetActive(marks.free);
  banner.Sale->SetActive(marks.sale);
  const auto& seen = DataManager::DmGacha().SelectedGachaIdHashSet;
  // Without a set of seen ids, every banner drawn is marked as new.
  banner.New->SetActive(!seen || !seen->contains(pack.gachaId));
  banner.PickUp->SetActive(pack.staticData->recommendFlg);
  banner.Omake->SetActive(marks.omake);
  const std::optional<DateTime> end =
      gacha::ShownEndOf(*pack.staticData, GachaPackDataLastUpdateTime_, TimeManager::Now(), GACHA_VIEW_LIMIT_DAY);
  banner.LimitTime->SetActive(end.has_value());
  if (end)
    banner.LimitTimeText->SetText(TimeManager::MakeTimeResidueText(GachaPackDataLastUpdateTime_, *end, false, false));
}

// Ignores touches during a scene change, on an unknown place and on the banner already chosen. It
// just moves the focus; the current pack is switched in OnChangeFocusItem.
void SelGachaCtrl::OnClickGachaBannerImg(int index) {
  if (IsSceneChanging() || index < 0 || index == currentBannerBtnIndex) return;
  guiDataTop->GachaBannerScroll->ChangeFocusItem(index, false);
}

void SelGachaCtrl::OnChangeFocusItem(int index, Node& /*go*/) {
  const int last = Count(gachaPackDataList) - 1;
  if (last < 0) {
    UpdateGachaTopDispData(nullptr);
    return;
  }
  // An index past either end is sent to the nearest valid one: with 4 packs, 5 goes to 3 and -1 to
  // 0. Returning here leaves focusForceChanged as it was, so the corrected change is still treated
  // as forced.
  if (index < 0 || index > last) {
    guiDataTop->GachaBannerScroll->ChangeFocusItem(index < 0 ? 0 : last, true);
    return;
  }
  // A change by the player plays a click and brings up the banner. A forced one is silent, and
  // brings it up only if the gacha changed or the banner was already showing, so a reload does not
  // throw the player out of another centre page.
  bool viewBanner = true;
  if (focusForceChanged) {
    viewBanner = gachaIdChanged || CenterInfoDisplayedBanner();
    focusForceChanged = false;
  } else {
    SoundManager::Play("prd_se_click");
  }
  SetCurrentBanner(index);
  currentBannerBtnIndex = index;
  currentGachaPackData = gachaPackDataList.at(index);
  UpdateStoneNum(currentGachaPackData);
  UpdateGachaTopDispData(currentGachaPackData);
  ChangeCenterInfo(viewBanner);
}

// Dims all carousel objects, then lights the chosen one, so no earlier choice has to be
// remembered.
void SelGachaCtrl::SetCurrentBanner(int index) {
  const auto& items = guiDataTop->GachaBannerScroll->ItemObjectList();
  for (const Ref<Node>& item : items) {
    GachaBannerView banner(*item);
    banner.BannerImg->GetRawImage().SetColor(kBannerDimmed);
    banner.Root->SetLocalScale(Vec3(kBannerDimmedScale));
    banner.BannerBase->GetRect().SetAnchoredPosition({0, banner.BannerBase->GetRect().AnchoredPosition().y});
    banner.Img_Yaji->SetActive(false);
  }
  // Must stay ahead of the modulo below, which would otherwise divide by zero.
  if (items.empty()) return;
  // There may be fewer objects than packs, and the pack's index wraps around them: with 7 objects,
  // pack 9 is on object 2.
  GachaBannerView chosen(*items.at(static_cast<std::size_t>(index % Count(items))));
  chosen.BannerImg->GetRawImage().SetColor(Color::White());
  chosen.Root->SetLocalScale(Vec3(1));
  chosen.BannerBase->GetRect().SetAnchoredPosition(
      {kFocusedBannerShift, chosen.BannerBase->GetRect().AnchoredPosition().y});
  chosen.Img_Yaji->SetActive(true);
}

// The title, the centre's banner and the counters.

void SelGachaCtrl::UpdateGachaTopDispData(const Shared<GachaPackData>& pack) {
  GachaTopView& gui = *guiDataTop;
  // Without a pack only the two pull buttons are disabled; the rest of the screen keeps what it
  // showed.
  if (!pack) {
    buttonLeft_->view.BaseButton->SetActEnable(false);
    buttonRight_->view.BaseButton->SetActEnable(false);
    return;
  }
  const GachaStaticData& gacha = *pack->staticData;
  DataManagerGacha& gachas = DataManager::DmGacha();
  // Showing a pack counts as seeing it, so its banner loses the new mark when OnUpdateItem next
  // draws it.
  if (gachas.SelectedGachaIdHashSet) gachas.SelectedGachaIdHashSet->insert(pack->gachaId);
  centerInfo_->SetList(gacha.InfoDispIdList);
  gui.Btn_Reload->SetActEnable(!gacha.InfoDispIdList.empty());
  gui.Btn_GachaDetailInfo->SetActEnable(!gacha.RateHideFlg);
  gui.CeilingCountImageCtrl->SetActive(gacha.highLimit > 0);
  if (gacha.highLimit > 0) {
    gui.CeilingCountText->SetText(
        fmt::format("離確定獲得★4\n<size=24>{}/{}</size>", gachas.GetCeilingCountNow(gacha.gachaId), gacha.highLimit));
  }
  const bool isBox = gacha.gachaCategory == GachaCategory::Box;
  gui.BoxBtns->SetActive(isBox);
  if (isBox) {
    const gacha::BoxResets resets = gacha::BoxResetsOf(*pack);
    gui.ResetCountInfo->SetActive(resets.limited);
    // A box without a reset limit can be reset at any count; a limited one needs at least one
    // reset left.
    gui.Btn_BoxReset->SetActEnable(!resets.limited || resets.remaining > 0);
    gui.ResetCountText->SetText(fmt::format("還有 {} 次", resets.remaining));
  }
  gui.BannerTexture->SetBanner(std::string(kBannerFolder) + gacha.banner);
  UpdateGachaTopBtnLeft(*pack);
  UpdateGachaTopBtnRight(*pack);
  // Started after both buttons are updated, because each update stops its pop-ups and clears their
  // queue.
  routines_.Start(StartPopupPlay, PopupInitialWaitSync());
  gui.Txt_GachaName->SetText(gacha.gachaName);
  const DateTime now = TimeManager::Now();
  // The title judges the end by the present moment alone, whereas the banners also use the time of
  // the last list update.
  const std::optional<DateTime> end = gacha::ShownEndOf(gacha, now, now, GACHA_VIEW_LIMIT_DAY);
  Show(gui.Txt_Term, end.has_value());
  if (end) {
    gui.Txt_Term->SetText("活動期間\n" + TimeManager::FormattedTime(*end, TimeManager::Format::yyyyMMdd_hhmm) + "為止");
  }
}

// The pull buttons.

void SelGachaCtrl::ShowCost(GachaButtonSet& button, int itemId, int cost) const {
  const GachaButtonSetView& view = button.view;
  Show(view.FreeText, false);
  Show(view.FreeCampaignText, false);
  Show(view.UseNumText, true);
  view.UseNumText->SetText(AmountText(cost));
  Show(view.StoneIcon, itemId != 0);
  if (itemId != 0) {
    const ItemData item = DataManager::DmItem().GetUserItemData(itemId);
    // If the item has no static data, the icon's picture is left unchanged.
    if (item.staticData) view.StoneIcon->SetRawImage(item.staticData->GetIconName());
    view.StoneIcon->GetNode().GetRect().SetSize(Vec2(ICON_SIZE));
  }
}

// Returns true only for a price cut, and then lowers cost in place. A free daily pull returns
// false and reports itself through freeShown, which tells the caller to skip ShowCost, as that
// would hide the free label again.
bool SelGachaCtrl::ApplyDiscount(GachaButtonSet& button, const GachaStaticTypeData& type,
                                 const DynamicGachaTypeData& user, int& cost, bool& freeShown) const {
  if (!IsDiscountEnable(type, &user)) return false;
  const DiscountData& discount = *type.discountData;
  const GachaButtonSetView& view = button.view;
  if (discount.discountType == GachaDiscountType::NoneReset) {
    // The sale text needs the full price, so it is made before the subtraction: a cost of 300 with
    // a discount of 50 is described from 300 and then becomes 250.
    view.PopupSale.MainText->SetText(gacha::SaleText(discount.discountNum, cost));
    cost -= discount.discountNum;
    const int left = discount.availableCount - user.discountPlayNum;
    // With 3 discounted pulls available and 1 used, the pop-up says 2 are left. An available count
    // of 0 hides the number, yet the sale still applies.
    const bool counted = discount.availableCount >= 1 && left > 0;
    Show(view.PopupSale.CountText, counted);
    if (counted) view.PopupSale.CountText->SetText(fmt::format("還有<size=20>{}</size>次", left));
    return true;
  }
  // The comparison is with the start of today, so a pull at 23:59 yesterday leaves today's free,
  // while one at 00:05 today uses it up.
  if (discount.discountType == GachaDiscountType::OnceADay && user.lastPlayDateTime < TimeManager::Now().Date()) {
    Show(view.FreeText, true);
    Show(view.FreeCampaignText, false);
    Show(view.UseNumText, false);
    Show(view.StoneIcon, false);
    freeShown = true;
  }
  return false;
}

// Replaces the price with the day's free draws. The default text of none left stays when there is
// no roulette data or it targets another gacha; doneText appears when this gacha is the target and
// its draws are used up.
void SelGachaCtrl::ShowRouletteText(GachaButtonSet& button, const GachaPackData& pack, const char* doneText) const {
  const GachaButtonSetView& view = button.view;
  const Shared<HomeCheckResult::RouletteData> roulette = Roulette();
  Show(view.FreeText, false);
  Show(view.FreeCampaignText, true);
  std::string text = "剩餘次數為0";
  if (roulette && roulette->targetGachaId == pack.gachaId) {
    text =
        roulette->remainingDrawCount > 0 ? fmt::format("本日還有{}次免費！", roulette->remainingDrawCount) : doneText;
  }
  view.FreeCampaignText->SetText(text);
  Show(view.UseNumText, false);
  Show(view.StoneIcon, false);
}

// With two types this button is the first of them at its own price. With one type it is a second
// way to pay for the same pull, by the substitute item, and appears only when that item is set and
// its condition holds.
void SelGachaCtrl::UpdateGachaTopBtnLeft(const GachaPackData& pack) {
  GachaButtonSet& button = *buttonLeft_;
  const auto [typeFound, user] = ResetButton(button, pack, true);
  if (user == nullptr) return;
  const GachaStaticTypeData& type = *typeFound;
  const auto& types = pack.staticData->typeDataList;
  int itemId = type.useItemId;
  int cost = type.useItemNumber;
  bool sale = false;
  bool freeShown = false;
  if (types.size() == 2) {
    sale = ApplyDiscount(button, type, *user, cost, freeShown);
    if (pack.staticData->gachaCategory == GachaCategory::Roulette && Roulette()) {
      ShowRouletteText(button, pack, "今日份已完成");
      freeShown = true;
    }
  } else {
    // Returning here keeps the button hidden, as ResetButton left it.
    if (!IsMatchingSubItemUseCondition(type, true) || type.substituteItemId == 0) return;
    itemId = type.substituteItemId;
    cost = type.substituteItemNumber;
  }
  button.view.BaseButton->GetNode().SetActive(true);
  if (!freeShown) ShowCost(button, itemId, cost);
  ButtonTail(button, pack, type, *user, sale);
  // Comes after ButtonTail, which sets the enabled state that LookSpentWhenRefused reads and may
  // override.
  if (pack.staticData->gachaCategory == GachaCategory::Roulette) LookSpentWhenRefused(button, pack);
}

// Stands for the last type, which for a single type is the ordinary pull at its main cost. Unlike
// the left button, it shows whenever the player has a record for the type.
void SelGachaCtrl::UpdateGachaTopBtnRight(const GachaPackData& pack) {
  GachaButtonSet& button = *buttonRight_;
  const auto [typeFound, user] = ResetButton(button, pack, false);
  if (user == nullptr) return;
  const GachaStaticTypeData& type = *typeFound;
  button.view.BaseButton->GetNode().SetActive(true);
  int cost = type.useItemNumber;
  bool freeShown = false;
  const bool sale = ApplyDiscount(button, type, *user, cost, freeShown);
  // A roulette shows its draw text even without roulette data, so the price is not shown for it
  // here.
  if (pack.staticData->gachaCategory == GachaCategory::Roulette) {
    ShowRouletteText(button, pack, "今日招待已完成");
  } else if (!freeShown) {
    ShowCost(button, type.useItemId, cost);
  }
  button.view.StepUpInfoText->SetText(pack.staticData->stepupBtnText);
  button.view.StepUpInfo->SetActive(pack.staticData->gachaCategory == GachaCategory::StepUp);
  ButtonTail(button, pack, type, *user, sale);
  if (pack.staticData->gachaCategory == GachaCategory::Roulette) LookSpentWhenRefused(button, pack);
}

void SelGachaCtrl::LookSpentWhenRefused(GachaButtonSet& button, const GachaPackData& pack) const {
  // A pull that the day's roulette no longer gives looks spent; a touch still tells why it is refused.
  CguiButtonCtrl& pull = *button.view.BaseButton;
  // A button that ButtonTail has already disabled is left alone; one still enabled is changed only
  // when the roulette refuses this pack.
  if (pull.ActEnable() && gacha::RoulettePullRefused(Roulette().Get(), pack.gachaId)) pull.SetActEnable(false, true);
}

// Finishes both buttons alike once the price is shown: pull count, bonus pop-up, plays left and
// enabled state. The pop-ups are initialised last, when it is known whether there is a sale, a
// bonus or both to announce.
void SelGachaCtrl::ButtonTail(GachaButtonSet& button, const GachaPackData& pack, const GachaStaticTypeData& type,
                              const DynamicGachaTypeData& user, bool sale) {
  const GachaButtonSetView& view = button.view;
  view.TimesText->SetText(fmt::format("{}次", type.lotTime));
  bool another = false;
  if (type.bonusItemOneId != 0 || type.bonusItemSetId != 0) {
    const int left = type.bonusItemLimit - user.totalSubPlayNum;
    // A limit of 0 means no limit, so the bonus is announced without a number. A limit of 3 with 1
    // play made shows 2 left; at 3 plays the bonus is no longer announced.
    another = type.bonusItemLimit == 0 || left > 0;
    view.PopupAnother.MainText->SetText(type.bonusItemDispMessage);
    const bool counted = type.bonusItemLimit != 0 && left > 0;
    Show(view.PopupAnother.CountText, counted);
    if (counted) view.PopupAnother.CountText->SetText(fmt::format("還有<size=20>{}</size>次", left));
  }
  const gacha::PlaysLeft plays = gacha::PlaysLeftOf(*pack.staticData, user);
  view.CountInfo->SetActive(plays.shown);
  if (plays.shown) view.CountNum->SetText(fmt::format("還有{}次", plays.left));
  view.BaseButton->SetActEnable(plays.enabled);
  button.PopupInitialize(sale, another);
}

// The boards of the cost items.

void SelGachaCtrl::UpdateStoneNum(const Shared<GachaPackData>& pack) {
  // Nothing changes without a pack, so the boards keep their last items.
  if (!pack) return;
  // The substitute item condition is passed in as a function because it is this controller's own
  // check.
  const std::vector<int> items = gacha::CostItemsOf(
      *pack->staticData, [this](const GachaStaticTypeData& type) { return IsMatchingSubItemUseCondition(type, true); });
  const std::vector<ItemBoardView>& boards = guiDataTop->GachaUseItemBtnList;
  // Kept parallel to the boards, with 0 for a hidden one: two cost items on three boards give both
  // ids and then 0. Items beyond the number of boards are not shown.
  itemIds_.assign(boards.size(), 0);
  for (int k = 0; k < Count(boards); ++k) {
    const ItemBoardView& board = boards.at(static_cast<std::size_t>(k));
    const bool shown = k < Count(items);
    board.Base->SetActive(shown);
    board.button->SetActEnable(shown);
    if (!shown) continue;
    itemIds_.at(static_cast<std::size_t>(k)) = items.at(static_cast<std::size_t>(k));
    const ItemData item = DataManager::DmItem().GetUserItemData(items.at(static_cast<std::size_t>(k)));
    board.ItemNumText->SetText(AmountText(item.num));
    if (item.staticData) board.ItemIcon->SetRawImage(item.staticData->GetIconName());
    board.ItemIcon->GetNode().GetRect().SetSize(Vec2(ICON_SIZE));
  }
}
