/*
 * Keeps the picnic's energy on screen and lets the player refill it with food, buying more where
 * needed. DispEnergy works the energy out anew from the server's last figure and the time since,
 * then adds the refills queued in chargeList. The click handlers share PicnicState: foodBuy,
 * chargeIdx and the pending staminaBuyCharge mark an action under way, and IsBusy and SendRefills
 * hold back until they are cleared. A queued refill leaves in one request from SendRefills, or
 * from OnDisableScene. OnEnableScene has to come before OnEnableSceneWait, which builds the food
 * rows that the display and the clicks rely on.
 */
#include "picnic/energy/picnic_energy.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/shop/data_manager_shop.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/image.h"
#include "picnic/energy/energy_rules.h"
#include "picnic/scene/picnic_screens.h"
#include "picnic/scene/slot_icons.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace picnic {

namespace {

using Amime = CguiAECtrl::AmimeType;

constexpr int kMax = DataManagerPicnic::active_time_max;
constexpr int kSecondsAMinute = 60;
constexpr int kTenUnits = 10;
constexpr const char* kOverMaxText = "元氣已回復至最大值\n確定還要使用Tamsel食物嗎？";
constexpr const char* kBuyChargeText =
    "當特定的食物持有數為0時，\n可以選擇「購買及補充」\n若點選「購買及補充」\n將會自動購買1份食物，並進行補充。\n\n是否"
    "開啟「購買及補充」？";

// A choice of the purchase window: the text that it shows while it is off.
struct ChoiceView : View<ChoiceView> {
  // The purchase window's choice of index 1, the right one of its two.
  static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_Picnic_Buy_Food", "Window_BuyFood/Base/Window/ButtonR"}};
  using View::View;
  Ref<CguiTextCtrl> DisableText = Bind<CguiTextCtrl>("DisableText");
};

int Owned(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

void SetColouredText(Node& label, const std::string& text, const std::string& colour) {
  auto& ctrl = label.Require<CguiTextCtrl>();
  ctrl.SetText(text);
  // A label without a CguiColorCtrl keeps the colour it has; only its text changes.
  if (const auto* colours = label.Peek<CguiColorCtrl>()) {
    const Color shown = colours->GetGameObjectById(colour);
    ctrl.SetTextColor(shown);
  }
}

void SetItemIcon(Node& icon, int itemId) {
  icon.Require<IconItemCtrl>().Setup(DataManager::DmItem().GetItemStaticBase(itemId), 0);
}

void SetPicture(Node& node, int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  // The picture stays as it was when the node has no raw image or the item is not found.
  if (auto* raw = node.Peek<CguiRawImageCtrl>(); raw && item) raw->SetRawImage(item->GetIconName());
}

// The seconds a friend waits between drops.
int FullTimeOf(const CharaPackData& cpd) {
  const auto& statics = DataManager::DmPicnic().PicnicStaticData;
  // One second stands in for missing data, and the same floor is applied to the row's value below,
  // so the result is at least 1 and can serve as the whole of a gauge.
  if (!statics || !cpd.staticData) return 1;
  const int id = cpd.staticData->baseData.picnicGettimeId;
  const auto* row = FindWhere(statics->GettimeDataList, [id](const GettimeData& one) { return one.GettimeId == id; });
  if (!row) return 1;
  const bool rankCovered = cpd.dynamicData && cpd.dynamicData->CheckCharaRankMaxConversion(false);
  return std::max(rankCovered ? row->getItemRankMaxTime : row->getItemTime, 1);
}

// A whole of 0 gives an empty gauge instead of a division by zero. The clamp keeps the gauge at
// full when queued refills lift the energy over the maximum.
float Share(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0F, 1.0F) : 0.0F;
}

}  // namespace

// Reads the slot's number from the last two characters of its name: one ending in "03" gives 3. A
// shorter name or one without two closing digits gives 0, which the click handlers reject. The
// casts are needed because isdigit is undefined for negative char values.
int SlotNumberOf(const Node& node) {
  const std::string& name = node.Name();
  if (name.size() < 2) return 0;
  const std::string tail = name.substr(name.size() - 2);
  return std::isdigit(static_cast<unsigned char>(tail[0])) && std::isdigit(static_cast<unsigned char>(tail[1]))
             ? std::stoi(tail)
             : 0;
}

PicnicEnergy::PicnicEnergy(PicnicState& state, PicnicScreens& screens) : state_(state), screens_(screens) {
  screens_.view().stamina.Btn_Add_Food->AddOnClickListener({this, &PicnicEnergy::OnClickStamina});
  const EnergyWindowView& window = screens_.energyWindow();
  // All rows share the same two handlers, which find their row from the clicked button's place in
  // the node tree.
  for (const FoodSlotView& slot : window.foods) {
    slot.Btn_Buy->AddOnClickListener({this, &PicnicEnergy::OnClickFoodSel});
    slot.Btn_Charge->AddOnClickListener({this, &PicnicEnergy::OnClickStaminaCharge});
  }
  window.Btn_CheckBox->AddOnClickListener({this, &PicnicEnergy::OnClickStaminaBuyCharge});
  const BuyWindowView& buy = screens_.buyWindow();
  // The step also tells the buttons apart: OnClickFoodBuyCount compares it with exactly 1, -1, 10
  // and -10, so any other value would do nothing.
  const auto count = [&](const Ref<CguiButtonCtrl>& button, int step) {
    button->AddOnClickListener({this, [this, step] { OnClickFoodBuyCount(step); }});
  };
  count(buy.Btn_Plus, 1);
  count(buy.Btn_Minus, -1);
  count(buy.Btn_Max, kTenUnits);
  count(buy.Btn_Min, -kTenUnits);
}

void PicnicEnergy::OnEnableScene() {
  built_ = false;
  shopData.clear();
}

bool PicnicEnergy::OnEnableSceneWait() {
  if (built_) return true;
  // Comes first because DispFood and DispEnergy walk shopData, which this fills.
  BuildFoodList();
  const EnergyWindowView& window = screens_.energyWindow();
  window.AEimage_CountUp->PauseAnimation(Amime::START);
  window.Img_Check->SetActive(state_.staminaBuyCharge.IsOn());
  state_.foodBuy = 0;
  DispFood();
  state_.energy = state_.energyBase = 0;
  // DispEnergy starts the lamp's loop only when it finds the lamp inactive, so switching it off
  // here lets the animation begin afresh if the energy is out.
  screens_.view().stamina.Chargelamp->GetNode().SetActive(false);
  state_.chargeList.clear();
  state_.chargeTime = 0;
  state_.chargeIdx = 0;
  DispEnergy();
  built_ = true;
  return true;
}

// Sets energy and energyBase to the same figure. DispEnergy then raises only energy by the queued
// refills, so energyBase keeps what is left without them, and SendRefills depends on that
// difference. The return value is the seconds drained, which the slot timers need.
int PicnicEnergy::CalcEnegy() {
  const DataManagerPicnic::PicnicDynamic& picnic = DataManager::DmPicnic().PicnicDynamicData();
  // Only entries with a CharaId above 0 count as placed; with none, no time is drained.
  const int placed =
      static_cast<int>(std::ranges::count_if(picnic.CharaDataList, [](const auto& c) { return c.CharaId > 0; }));
  // The namespace has to be written out, since the member function of the same name hides the free
  // one. The integer division drops the unfinished second.
  const Drained now =
      picnic::CalcEnegy(picnic.Energy, (TimeManager::Now() - picnic.LastUpdateTime).ticks / kTicksPerSecond, placed);
  state_.energy = state_.energyBase = now.energy;
  return now.drained;
}

void PicnicEnergy::BuildFoodList() {
  shopData.clear();
  const Shared<ShopData> shop = DataManager::DmShop().GetShopData(DataManagerPicnic::food_shop_id);
  std::vector<FoodData> foods;
  if (const auto& statics = DataManager::DmPicnic().PicnicStaticData) foods = statics->FoodDataList;
  // Works on a local list, so the static data keeps its order. Foods of equal energy stay in the
  // order they had.
  StableSort(foods, [](const FoodData& a, const FoodData& b) { return a.AddEnergyNum < b.AddEnergyNum; });
  const std::vector<FoodSlotView>& slots = screens_.energyWindow().foods;
  // Counts only the rows filled, so a food that the shop does not sell leaves no gap. Row k and
  // shopData[k - 1] therefore describe the same food, which the displays and click handlers rely
  // on.
  int n = 0;
  for (const FoodData& food : foods) {
    // Without the shop no row is filled, and the loop at the end hides them all.
    if (!shop) break;
    const auto* goods =
        FindWhere(shop->oneDataList, [&](const Shared<ShopData::ItemOne>& one) { return one->itemId == food.Id; });
    if (!goods) continue;
    if (n >= Count(slots)) break;
    const FoodSlotView& slot = slots.at(n);
    ++n;
    slot.root->SetActive(true);
    slot.Title->SetText(fmt::format("+{}分", food.AddEnergyNum / kSecondsAMinute));
    SetItemIcon(*slot.Icon, food.Id);
    slot.AEimage_Frame->PauseAnimation(Amime::START);
    slot.Price->SetText("G" + AmountText((*goods)->priceItemNum));
    shopData.push_back({food, *goods});
  }
  for (int k = n; k < Count(slots); ++k) slots.at(k).root->SetActive(false);
}

int PicnicEnergy::Available(const Food& food) const {
  // Queued refills are still in the owned count until they are sent, so they are taken off here: 3
  // owned with 2 queued leaves 1. A piece queued while its purchase is under way can exceed the
  // stock, hence the floor at 0.
  return std::max(Owned(food.food.Id) - static_cast<int>(std::ranges::count(state_.chargeList, food.food.Id)), 0);
}

// k counts from 1, as in the slot names and chargeIdx; 0 would be out of range.
const FoodSlotView& PicnicEnergy::FoodSlot(int k) const { return screens_.energyWindow().foods.at(k - 1); }

void PicnicEnergy::DispFood() {
  const EnergyWindowView& window = screens_.energyWindow();
  const int coins = Owned(kCoinItemId);
  window.coins->SetText(AmountText(coins));
  for (int k = 1; k <= Count(shopData) && k <= Count(window.foods); ++k) {
    const FoodSlotView& slot = window.foods.at(k - 1);
    const Food& food = shopData.at(k - 1);
    const int available = Available(food);
    slot.Num_Own->SetText(AmountText(available));
    // DispEnergy reads this button's state to learn whether a piece can be bought while charging,
    // so DispFood has to run after the coins change.
    slot.Btn_Buy->SetActEnable(coins >= food.goods->priceItemNum);
    slot.chargeLabel->SetText(state_.staminaBuyCharge.IsOn() && available < 1 ? "購買及補充" : "補充");
  }
}

// Runs on each Update while no item fetch is going on, so everything here starts from the server's
// figure again and nothing adds up from frame to frame.
void PicnicEnergy::DispEnergy() {
  const int drained = CalcEnegy();
  // An id is looked up once for each time it is queued, so two pieces of one food add its energy
  // twice. An id that is not in shopData adds nothing.
  for (const int id : state_.chargeList) {
    if (const auto* food = FindWhere(shopData, [id](const Food& one) { return one.food.Id == id; }))
      state_.energy += food->food.AddEnergyNum;
  }
  const std::string text = TimeText(state_.energy);
  const bool over = state_.energy > kMax;
  const StaminaView& top = screens_.view().stamina;
  const EnergyWindowView& window = screens_.energyWindow();
  SetColouredText(*top.Num_Time, text, over ? "02" : "01");
  SetColouredText(*window.Num_Time, text, over ? "1" : "0");
  const float fill = Share(state_.energy, kMax);
  top.Gage->SetFill(fill);
  window.Gage->SetFill(fill);
  Node& lamp = top.Chargelamp->GetNode();
  // The lamp is touched only when it has to change; otherwise the loop would restart on each call.
  // It goes by the energy with the queued refills, so queueing food puts it out before anything is
  // sent.
  if (state_.energy < 1 && !lamp.IsActive()) {
    lamp.SetActive(true);
    top.Chargelamp->PlayAnimation(Amime::LOOP);
  } else if (state_.energy >= 1 && lamp.IsActive()) {
    lamp.SetActive(false);
  }
  for (int k = 1; k <= Count(shopData) && k <= Count(window.foods); ++k) {
    const FoodSlotView& slot = window.foods.at(k - 1);
    int n = Available(shopData.at(k - 1));
    // With buying on charge switched on, a food that has run out counts as one piece if the coins
    // suffice, which keeps its charge button usable.
    if (n < 1 && state_.staminaBuyCharge.IsOn() && slot.Btn_Buy->ActEnable()) n = 1;
    slot.Btn_Charge->SetActEnable(n >= 1 && state_.energy < kMax);
  }

  // The pass in force today gives its bonus.
  const DataManagerMonthlyPack& packs = DataManager::DmMonthlyPack();
  const DateTime today = TimeManager::Now().Date();
  // The current pass is taken before the next one. With neither, the bonus stays empty and both
  // monthlyType and frames stay 0, which hides the bonus labels below.
  const UserPackData* pass = packs.nowPackData.EndDatetime >= today    ? &packs.nowPackData
                             : packs.nextPackData.EndDatetime >= today ? &packs.nextPackData
                                                                       : nullptr;
  const auto master = pass ? pass->MonthlypackData() : nullptr;
  std::string bonus;
  int frames = 0;
  state_.monthlyType = 0;
  if (master) {
    bonus = BonusText(master->PicnicBuffAddRatio);
    state_.monthlyType = master->PackType;
    frames = master->PicnicBuffFrameCount;
  }
  ShowSlotTimers(drained, bonus, frames);
}

void PicnicEnergy::ShowSlotTimers(int drained, const std::string& bonus, int frames) {
  const DataManagerPicnic::PicnicDynamic& picnic = DataManager::DmPicnic().PicnicDynamicData();
  for (int i = 0; i < Count(state_.charaList); ++i) {
    CharaCtrl& cc = *state_.charaList.at(i);
    const CharaSlotView& slot = *cc.slot;
    const SlotTimerView& timer = slot.timer;
    const bool shown = static_cast<bool>(cc.chara);
    for (const Ref<Node>& node : {timer.TimeGage, Ref<Node>(timer.Num_Time->GetNode()), timer.Txt})
      node->SetActive(shown);
    if (shown) {
      const int full = FullTimeOf(*cc.chara);
      // A negative rest has not been read yet, so it is filled even when nothing has drained.
      if (drained > 0 || cc.rest < 0) {
        const auto* entry = cc.no - 1 < Count(picnic.CharaDataList) ? &picnic.CharaDataList.at(cc.no - 1) : nullptr;
        // Subtracts from the server's RestTime and not from the last shown rest, so repeated calls
        // do not drain twice: 600 with 45 seconds drained gives 555. A slot beyond the end of the
        // server's list starts from its full time.
        cc.rest = std::max<std::int64_t>((entry ? entry->RestTime : full) - drained, 0);
      }
      // While bf and af differ, the full time is shown and the stored rest is left alone.
      const std::int64_t secs = cc.bf == cc.af ? cc.rest : full;
      timer.Num_Time->SetText(TimeText(secs));
      timer.Gage->SetFill(Share(secs, full));
    }
    // The bonus goes by position and not by who is there: with frames at 2, the first two slots
    // show it, empty or not.
    slot.Txt_Buff->SetActive(i < frames);
    if (i < frames) slot.buffText->SetText(bonus);
  }
  for (const Shared<PlayCtrl>& pc : state_.playList) {
    const PlaySlotView& slot = *pc->slot;
    const SlotTimerView& timer = slot.timer;
    const bool shown = static_cast<bool>(pc->play);
    for (const Ref<Node>& node : {timer.TimeGage, Ref<Node>(timer.Num_Time->GetNode()), timer.Txt})
      node->SetActive(shown);
    if (shown) {
      // The floor of 1 keeps the gauge's whole above 0. The rest is then worked out in the same
      // way as for the characters.
      const int full = std::max(pc->play->type.GetTime, 1);
      if (drained > 0 || pc->rest < 0) {
        const auto* entry = pc->no - 1 < Count(picnic.PlayDataList) ? &picnic.PlayDataList.at(pc->no - 1) : nullptr;
        pc->rest = std::max<std::int64_t>((entry ? entry->RestTime : full) - drained, 0);
      }
      const std::int64_t secs = pc->bf == pc->af ? pc->rest : full;
      timer.Num_Time->SetText(TimeText(secs));
      timer.Gage->SetFill(Share(secs, full));
    }
    // Unlike the character slots, the play slots show the label on every one as soon as a pass
    // with a type above 0 is found.
    slot.Txt_Buff->SetActive(state_.monthlyType > 0);
  }
}

// Guards the buttons inside the stamina window, so it leaves out whether that window is open;
// OnClickStamina, which asks for the window, makes that check itself.
bool PicnicEnergy::IsBusy() const {
  return state_.stageLoading || state_.itemGet != ItemGet::kIdle || state_.tutorial != Tutorial::kDone ||
         !screens_.ItemGetClosed() || !screens_.BuyClosed() || !screens_.PlayClosed() ||
         !PicnicScreens::BasicClosed() || state_.foodBuy != 0 || state_.chargeIdx > 0 ||
         state_.staminaBuyCharge.IsPending();
}

bool PicnicEnergy::Update() {
  // SendRefills empties chargeList as it sends, so refreshing before the fetch is over could show
  // the energy without the food just used.
  if (state_.itemGet == ItemGet::kIdle) DispEnergy();
  return true;
}

void PicnicEnergy::OnClickStamina() {
  if (state_.stageLoading || state_.itemGet != ItemGet::kIdle || state_.tutorial != Tutorial::kDone ||
      state_.foodBuy != 0 || state_.chargeIdx > 0 || state_.staminaBuyCharge.IsPending() || !screens_.ItemGetClosed() ||
      !screens_.StaminaChargeClosed())
    return;
  if (!PicnicScreens::BasicClosed()) return;
  closePanels();
  // Only asks for the window; OpenStaminaCharge opens it and takes the request back.
  state_.staminaCharge = true;
}

void PicnicEnergy::OpenStaminaCharge() {
  CguiOpenWindowCtrl& window = screens_.winStaminaCharge();
  window.Setup(std::nullopt, std::nullopt, std::optional<CguiOpenWindowCtrl::ButtonList>{}, true,
               Unowned([](int) { return true; }));
  window.Open();
  state_.staminaCharge = false;
}

void PicnicEnergy::ReopenStaminaCharge() {
  // Does nothing when the window is already open, so handlers can call it on paths that never
  // closed it, such as a refill that stays within the maximum.
  if (!screens_.winStaminaCharge().FinishedOpen()) screens_.winStaminaCharge().Open();
}

void PicnicEnergy::OnClickFoodSel(CguiButtonCtrl& button) {
  if (IsBusy()) return;
  // The buy button lies two levels below its slot, the charge button only one, so the two handlers
  // climb differently.
  const Ref<Node> slot = button.GetNode().Parent() ? button.GetNode().Parent()->Parent() : nullptr;
  const int k = slot ? SlotNumberOf(*slot) : 0;
  if (k < 1 || k > Count(shopData)) return;
  const Food& food = shopData.at(k - 1);
  const ShopData::ItemOne& goods = *food.goods;
  // Holds the goods id while the player chooses, and this marks the purchase as under way.
  // Cancelling or the end of Purchase sets it back to 0.
  state_.foodBuy = goods.goodsId;
  foodBuyItem = DataManager::DmItem().GetUserItemData(goods.itemId);
  screens_.winStaminaCharge().ForceClose();
  CguiOpenWindowCtrl& window = screens_.winBuy();
  window.Setup("確認購買", std::nullopt, PresetType::CANCEL_OK, true, {this, &PicnicEnergy::OnClickFoodBuy});
  window.Open();
  foodBuyAdd = std::max(goods.itemNum, 1);
  foodBuyCoin = DataManager::DmItem().GetUserItemData(goods.priceItemId);
  // The floor of 1 protects the division on the next line. With 2500 coins and a price of 300, at
  // most 8 can be bought.
  foodBuyPrc = std::max(goods.priceItemNum, 1);
  foodBuyMax = foodBuyCoin.num / foodBuyPrc;
  // Starts at 0 when not even one can be paid for, and OnClickFoodBuy then treats a yes like a
  // cancel.
  foodBuyNum = foodBuyMax > 0 ? 1 : 0;

  const BuyWindowView& buy = screens_.buyWindow();
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(food.food.Id);
  const Shared<ItemStaticBase> coin = DataManager::DmItem().GetItemStaticBase(goods.priceItemId);
  const std::string name = item ? item->GetName() : "";
  const std::string coinName = coin ? coin->GetName() : "";
  // The icon is taken from the view or created once and then kept, so opening the window again
  // does not add another.
  if (!buyIcon_) buyIcon_ = buy.Icon_Item;
  if (!buyIcon_) {
    buyIcon_ = Resources::Instantiate("CmnIconFrame/GUI/Prefab/Icon_Item", *buy.Buy_Img);
    buyIcon_->SetName("Icon_Item");
  }
  SetItemIcon(*buyIcon_, food.food.Id);
  buy.imageCount->SetText("×1");
  buy.tex_Fukidashi->SetActive(false);
  buy.name->SetText(name);
  buy.info->SetText(item ? item->GetInfo() : "");
  SetPicture(*buy.pricePicture, goods.priceItemId);
  buy.price->SetText(AmountText(foodBuyPrc));
  // The question and the report show the same rows, so both are filled now and Purchase only has
  // to switch between the two panels.
  for (const ChangeRowsView* rows : {&buy.question, &buy.report}) {
    SetPicture(*rows->food.Icon_Tex, food.food.Id);
    rows->food.Txt01->SetText("持有數");
    SetPicture(*rows->coins.Icon_Tex, goods.priceItemId);
    rows->coins.Txt01->SetText("持有" + coinName);
  }
  buy.reportName->SetText(name);
  buy.Base_BuyInfo->SetActive(true);
  buy.Base_BuyReport->SetActive(false);
  DispBuy();
  for (const CguiOpenWindowCtrl::ChoiceButton& choice : window.Choices()) {
    // Index 1 is the answer that OnClickFoodBuy takes as a yes.
    if (choice.m_Index != 1 || !choice.m_Button) continue;
    choice.m_Button->SetActEnable(foodBuyMax > 0);
    ChoiceView(choice.m_Button->GetNode()).DisableText->SetText(coinName + "\n不足");
  }
}

void PicnicEnergy::DispBuy() {
  const BuyWindowView& buy = screens_.buyWindow();
  // Queued refills are taken off here too. Owning 5 with 2 queued shows 3, and buying 2 lots of 3
  // pieces makes it 9.
  const int own = foodBuyItem.num - static_cast<int>(std::ranges::count(state_.chargeList, foodBuyItem.id));
  const int ownAfter = own + foodBuyNum * foodBuyAdd;
  const int coinAfter = foodBuyCoin.num - foodBuyNum * foodBuyPrc;
  buy.count->SetText(AmountText(foodBuyNum));
  for (const ChangeRowsView* rows : {&buy.question, &buy.report}) {
    rows->food.Num_BeforeTxt->SetText(AmountText(own));
    rows->food.Num_AfterTxt->SetText(AmountText(ownAfter));
    rows->coins.Num_BeforeTxt->SetText(AmountText(foodBuyCoin.num));
    rows->coins.Num_AfterTxt->SetText(AmountText(coinAfter));
  }
  buy.Btn_Plus->SetActEnable(foodBuyNum < foodBuyMax);
  buy.Btn_Max->SetActEnable(foodBuyNum < foodBuyMax);
  buy.Btn_Minus->SetActEnable(foodBuyNum > 1);
  buy.Btn_Min->SetActEnable(foodBuyNum > 1);
  buy.reportCount->SetText("購買" + AmountText(foodBuyNum) + "個");
}

void PicnicEnergy::OnClickFoodBuyCount(int step) {
  // Ignores a tap that arrives when no goods id is held.
  if (state_.foodBuy <= 0) return;
  if (step == 1 && foodBuyNum < foodBuyMax) ++foodBuyNum;
  if (step == -1 && foodBuyNum > 1) --foodBuyNum;
  // The jump stops at what the coins allow: from 1 with a maximum of 8 it lands on 8, not 11.
  if (step == kTenUnits) foodBuyNum = std::min(foodBuyNum + kTenUnits, foodBuyMax);
  if (step == -kTenUnits) {
    foodBuyNum -= kTenUnits;
    // From 15 the jump down gives 5; from 7 it would give -3 and lands on 1, or on 0 if nothing
    // can be bought.
    if (foodBuyNum < 1) foodBuyNum = foodBuyMax > 0 ? 1 : 0;
  }
  DispBuy();
}

bool PicnicEnergy::OnClickFoodBuy(int index) {
  if (state_.foodBuy <= 0) return true;
  if (index == 1 && foodBuyNum > 0) {
    StartRoutine(Purchase(state_.foodBuy, foodBuyNum, false));
  } else {
    // Cancelling opens the stamina window again and clears foodBuy, which lets other clicks
    // through.
    ReopenStaminaCharge();
    state_.foodBuy = 0;
  }
  return true;
}

// Serves both ways of buying: from the purchase window, which ends in a report, and as a refill,
// where the piece is already in chargeList and no report is shown.
Routine PicnicEnergy::Purchase(int goodsId, int num, bool refill) {
  state_.foodBuy = ToInt(refill ? FoodBuy::kBuyAndRefillSent : FoodBuy::kSent);
  DataManager::DmShop().RequestActionBuyShopItem(goodsId, num);
  const bool bought = co_await RequestsAnswered();
  // The report reuses the purchase window, so that window must have closed before it is set up
  // again.
  co_await Until([this] { return screens_.BuyClosed(); });
  if (!bought && refill) {
    // The piece that a failed purchase was to bring is no refill: the next use would be refused whole.
    const auto* food = FindWhere(shopData, [goodsId](const Food& one) { return one.goods->goodsId == goodsId; });
    if (food) {
      // Searches from the back, so the piece queued last is dropped and earlier ones stay: ids 7,
      // 9, 7 become 7, 9. base() points one past the element of a reverse iterator, hence the step
      // by std::next before erasing.
      if (const auto last = std::ranges::find(state_.chargeList.rbegin(), state_.chargeList.rend(), food->food.Id);
          last != state_.chargeList.rend())
        state_.chargeList.erase(std::next(last).base());
    }
  }
  if (bought && !refill) {
    CguiOpenWindowCtrl& window = screens_.winBuy();
    // After a purchase the stamina window comes back through the report's last callback; after a
    // failed one it is reopened directly below. A refill does neither, since
    // OnClickStaminaChargeOk has already seen to it.
    window.Setup("購買完成", std::nullopt, PresetType::CLOSE, true, Unowned([](int) { return true; }),
                 {this, [this] { ReopenStaminaCharge(); }});
    window.Open();
    screens_.buyWindow().Base_BuyInfo->SetActive(false);
    screens_.buyWindow().Base_BuyReport->SetActive(true);
    SoundManager::Play("prd_se_shop_payment");
  } else if (!refill) {
    ReopenStaminaCharge();
  }
  DispFood();
  // Cleared last, because SendRefills waits for 0: by then the bought piece is in stock or has
  // been taken out of the queue.
  state_.foodBuy = 0;
}

void PicnicEnergy::OnClickStaminaCharge(CguiButtonCtrl& button) {
  if (IsBusy() || state_.energy >= kMax) return;
  const Ref<Node> slot = button.GetNode().Parent();
  const int k = slot ? SlotNumberOf(*slot) : 0;
  // Marks the charge as under way while a question may be open. Each early return below has to put
  // it back to 0, or IsBusy would refuse all later clicks.
  state_.chargeIdx = k;
  if (k < 1 || k > Count(shopData)) {
    state_.chargeIdx = 0;
    return;
  }
  const Food& food = shopData.at(k - 1);
  if (Available(food) < 1 && !state_.staminaBuyCharge.IsOn()) {
    state_.chargeIdx = 0;
    return;
  }
  // Reaching the maximum exactly still needs no question; only going over it does. The energy
  // compared already includes the queued refills.
  if (state_.energy + food.food.AddEnergyNum <= kMax) {
    OnClickStaminaChargeOk(1);
    return;
  }
  CanvasManager::HdlOpenWindowBasic().Setup("確認", kOverMaxText, PresetType::NO_YES, true,
                                            {this, &PicnicEnergy::OnClickStaminaChargeOk});
  CanvasManager::HdlOpenWindowBasic().Open();
  // chargeIdx stays set while the question is open, and the answer handler reads it to know which
  // food was meant.
  screens_.winStaminaCharge().ForceClose();
}

bool PicnicEnergy::OnClickStaminaChargeOk(int index) {
  if (index == 1 && state_.chargeIdx > 0) {
    const Food& food = shopData.at(state_.chargeIdx - 1);
    state_.chargeList.push_back(food.food.Id);
    // The new piece is already in the count. Owning 2 with 2 queued before, this one makes 3, so
    // one more is bought.
    if (Owned(food.food.Id) < static_cast<int>(std::ranges::count(state_.chargeList, food.food.Id))) {
      state_.chargeTime = 999;
      StartRoutine(Purchase(food.goods->goodsId, 1, true));
    } else {
      // Restarts the quiet time that SendRefills measures, so taps in quick succession gather into
      // one request.
      state_.chargeTime = 0;
      DispFood();
    }
    FoodSlot(state_.chargeIdx).AEimage_Frame->PlayAnimation(Amime::START);
    screens_.energyWindow().AEimage_CountUp->PlayAnimation(Amime::START);
  }
  ReopenStaminaCharge();
  // Cleared on yes and no alike, and only after the lines above have used it to find the food and
  // its slot.
  state_.chargeIdx = 0;
  return true;
}

void PicnicEnergy::OnClickStaminaBuyCharge() {
  if (IsBusy() || !screens_.winStaminaCharge().FinishedOpen()) return;
  const bool wasOn = state_.staminaBuyCharge.IsOn();
  state_.staminaBuyCharge.StartToggle();
  // Switching off needs no question and goes straight through the yes branch of the answer
  // handler.
  if (wasOn) {
    OnClickStaminaBuyChargeOk(1);
    return;
  }
  CanvasManager::HdlOpenWindowBasic().Setup("購買及補充", kBuyChargeText, PresetType::NO_YES, true,
                                            {this, &PicnicEnergy::OnClickStaminaBuyChargeOk});
  CanvasManager::HdlOpenWindowBasic().Open();
  screens_.winStaminaCharge().ForceClose();
}

bool PicnicEnergy::OnClickStaminaBuyChargeOk(int index) {
  // An answer that comes when no change is pending has no effect.
  if (!state_.staminaBuyCharge.IsPending()) return true;
  if (index == 1) {
    // A pending value of kOff means that the setting is being switched on. It is read before
    // Decide settles the change.
    const bool turnsOn = state_.staminaBuyCharge.Pending() == StaminaBuyCharge::Setting::kOff;
    state_.staminaBuyCharge.Decide(true);
    screens_.energyWindow().Img_Check->SetActive(turnsOn);
    UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
    flags.InformationsFlag.PicnicBuyCharge = turnsOn;
    DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
    // The charge buttons' labels depend on the setting, so the rows are written again.
    DispFood();
  } else {
    state_.staminaBuyCharge.Decide(false);
  }
  ReopenStaminaCharge();
  return true;
}

bool PicnicEnergy::SendRefills() {
  // While there is energy left, the refills wait until the quiet time has passed kChargeQuiet;
  // once it is out, they go without delay. The test uses energyBase because energy already counts
  // the queued food and would hide that the real figure is 0.
  if (state_.energyBase >= 1) {
    state_.chargeTime += TimeManager::DeltaTime();
    if (state_.chargeTime <= kChargeQuiet) return true;
  }
  if (state_.tutorial != Tutorial::kDone || state_.itemGet != ItemGet::kIdle) return true;
  // A purchase under way holds the request back, since its piece is queued before the purchase is
  // answered and may yet be removed. An open question or a pending setting holds it back too; the
  // refills stay queued and later calls try again.
  if (state_.foodBuy == 0 && state_.chargeIdx < 1 && !state_.staminaBuyCharge.IsPending() &&
      !state_.chargeList.empty() && !state_.stageLoading) {
    DataManager::DmPicnic().RequestPicnicUseFood(state_.chargeList);
    // Emptied as soon as the request is made, so the same food is not sent twice. Setting itemGet
    // below then stops further sends until it is idle again.
    state_.chargeList.clear();
    state_.itemGet = state_.energyBase < 1 ? ItemGet::kReload : ItemGet::kFetch;
  }
  return true;
}

void PicnicEnergy::OnDisableScene() {
  // The only data the leave sends: the refills not yet sent.
  if (!state_.chargeList.empty()) DataManager::DmPicnic().RequestPicnicUseFood(state_.chargeList);
  // The quiet time is not waited for on leaving. Emptying the list keeps these refills from being
  // sent or counted again on the next visit.
  state_.chargeList.clear();
}

}  // namespace picnic
