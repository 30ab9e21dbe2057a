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
constexpr const char* kFoodSlot = "Base/Window/Food";
constexpr const char* kOverMaxText = "元氣已回復至最大值\n確定還要使用Tamsel食物嗎？";
constexpr const char* kBuyChargeText =
    "當特定的食物持有數為0時，\n可以選擇「購買及補充」\n若點選「購買及補充」\n將會自動購買1份食物，並進行補充。\n\n是否"
    "開啟「購買及補充」？";

int Owned(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

void SetText(Node& root, std::string_view path, std::string text) {
  root.At<CguiTextCtrl>(path).SetText(std::move(text));
}

void SetColouredText(Node& label, const std::string& text, const std::string& colour) {
  auto& ctrl = label.Require<CguiTextCtrl>();
  ctrl.SetText(text);
  if (const auto* colours = label.Peek<CguiColorCtrl>()) ctrl.SetTextDefaultColor(colours->GetGameObjectById(colour));
}

void SetFill(Node& root, std::string_view path, float fill) { root.At<ui::Image>(path).SetFill(fill); }

void SetItemIcon(Node& icon, int itemId) {
  icon.Require<IconItemCtrl>().Setup(DataManager::DmItem().GetItemStaticBase(itemId), 0);
}

void SetPicture(Node& node, int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  if (auto* raw = node.Peek<CguiRawImageCtrl>(); raw && item) raw->SetRawImage(item->GetIconName());
}

// The seconds a friend waits between drops.
int FullTimeOf(const CharaPackData& cpd) {
  const auto& statics = DataManager::DmPicnic().PicnicStaticData;
  if (!statics || !cpd.staticData) return 1;
  const int id = cpd.staticData->baseData.picnicGettimeId;
  const auto* row = FindWhere(statics->GettimeDataList, [id](const GettimeData& one) { return one.GettimeId == id; });
  if (!row) return 1;
  const bool rankCovered = cpd.dynamicData && cpd.dynamicData->CheckCharaRankMaxConversion(false);
  return std::max(rankCovered ? row->getItemRankMaxTime : row->getItemTime, 1);
}

float Share(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0F, 1.0F) : 0.0F;
}

}  // namespace

int SlotNumberOf(const Node& node) {
  const std::string& name = node.Name();
  if (name.size() < 2) return 0;
  const std::string tail = name.substr(name.size() - 2);
  return std::isdigit(static_cast<unsigned char>(tail[0])) && std::isdigit(static_cast<unsigned char>(tail[1]))
             ? std::stoi(tail)
             : 0;
}

PicnicEnergy::PicnicEnergy(PicnicState& state, PicnicScreens& screens) : state_(state), screens_(screens) {
  screens_.leftTop()
      .At<CguiButtonCtrl>("Stamina/Btn_Add_Food")
      .AddOnClickListener({this, &PicnicEnergy::OnClickStamina});
  Node& window = screens_.winStaminaCharge().GetNode();
  for (int k = 1;; ++k) {
    const Ref<Node> slot = window.Find(SlotName(kFoodSlot, k));
    if (!slot) break;
    slot->At<CguiButtonCtrl>("BuyFood/Btn_Buy").AddOnClickListener({this, &PicnicEnergy::OnClickFoodSel});
    slot->At<CguiButtonCtrl>("Btn_Charge").AddOnClickListener({this, &PicnicEnergy::OnClickStaminaCharge});
  }
  window.At<CguiButtonCtrl>("Base/Window/Btn_CheckBox")
      .AddOnClickListener({this, &PicnicEnergy::OnClickStaminaBuyCharge});
  Node& buy = screens_.winBuy().GetNode();
  const auto count = [&](std::string_view path, int step) {
    buy.At<CguiButtonCtrl>(path).AddOnClickListener({this, [this, step] { OnClickFoodBuyCount(step); }});
  };
  count("Base/Window/Base_BuyInfo/Parts_Exchange/Exchange/Btn_Plus", 1);
  count("Base/Window/Base_BuyInfo/Parts_Exchange/Exchange/Btn_Minus", -1);
  count("Base/Window/Base_BuyInfo/Parts_Exchange/Exchange/Btn_Max", kTenUnits);
  count("Base/Window/Base_BuyInfo/Parts_Exchange/Exchange/Btn_Min", -kTenUnits);
}

void PicnicEnergy::OnEnableScene() {
  built_ = false;
  shopData.clear();
}

bool PicnicEnergy::OnEnableSceneWait() {
  if (built_) return true;
  BuildFoodList();
  Node& window = screens_.winStaminaCharge().GetNode();
  window.At<CguiAECtrl>("Base/Window/StaminaGage/AEimage_CountUp").PauseAnimation(Amime::START);
  window.At("Base/Window/Btn_CheckBox/BaseImage/Img_Check").SetActive(state_.staminaBuyCharge.IsOn());
  state_.foodBuy = 0;
  DispFood();
  state_.energy = state_.energyBase = 0;
  screens_.leftTop().At("Stamina/Chargelamp").SetActive(false);
  state_.chargeList.clear();
  state_.chargeTime = 0;
  state_.chargeIdx = 0;
  DispEnergy();
  built_ = true;
  return true;
}

int PicnicEnergy::CalcEnegy() {
  const DataManagerPicnic::PicnicDynamic& picnic = DataManager::DmPicnic().PicnicDynamicData();
  const int placed =
      static_cast<int>(std::ranges::count_if(picnic.CharaDataList, [](const auto& c) { return c.CharaId > 0; }));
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
  StableSort(foods, [](const FoodData& a, const FoodData& b) { return a.AddEnergyNum < b.AddEnergyNum; });
  Node& window = screens_.winStaminaCharge().GetNode();
  int n = 0;
  for (const FoodData& food : foods) {
    if (!shop) break;
    const auto* goods =
        FindWhere(shop->oneDataList, [&](const Shared<ShopData::ItemOne>& one) { return one->itemId == food.Id; });
    if (!goods) continue;
    const Ref<Node> slot = window.Find(SlotName(kFoodSlot, n + 1));
    if (!slot) break;
    ++n;
    slot->SetActive(true);
    SetText(*slot, "Titlebase/Title", fmt::format("+{}分", food.AddEnergyNum / kSecondsAMinute));
    SetItemIcon(slot->At("Icon_Item/Icon"), food.Id);
    slot->At<CguiAECtrl>("Icon_Item/AEimage_Frame").PauseAnimation(Amime::START);
    SetText(*slot, "BuyFood/Price", fmt::format("G{}", (*goods)->priceItemNum));
    shopData.push_back({food, *goods});
  }
  for (int k = n + 1;; ++k) {
    const Ref<Node> slot = window.Find(SlotName(kFoodSlot, k));
    if (!slot) break;
    slot->SetActive(false);
  }
}

int PicnicEnergy::Available(const Food& food) const {
  return std::max(Owned(food.food.Id) - static_cast<int>(std::ranges::count(state_.chargeList, food.food.Id)), 0);
}

Node& PicnicEnergy::FoodSlot(int k) const { return screens_.winStaminaCharge().GetNode().At(SlotName(kFoodSlot, k)); }

void PicnicEnergy::DispFood() {
  Node& window = screens_.winStaminaCharge().GetNode();
  const int coins = Owned(kCoinItemId);
  SetText(window, "Base/Window/Parts_ItemUseCoin/NumTxt", std::to_string(coins));
  for (int k = 1; k <= Count(shopData); ++k) {
    const Ref<Node> slot = window.Find(SlotName(kFoodSlot, k));
    if (!slot) break;
    const Food& food = shopData.at(k - 1);
    const int available = Available(food);
    SetText(*slot, "Icon_Item/Num_Own", std::to_string(available));
    slot->At<CguiButtonCtrl>("BuyFood/Btn_Buy").SetActEnable(coins >= food.goods->priceItemNum);
    SetText(*slot, "Btn_Charge/BaseImage/Txt", state_.staminaBuyCharge.IsOn() && available < 1 ? "購買及補充" : "補充");
  }
}

void PicnicEnergy::DispEnergy() {
  const int drained = CalcEnegy();
  for (const int id : state_.chargeList) {
    if (const auto* food = FindWhere(shopData, [id](const Food& one) { return one.food.Id == id; }))
      state_.energy += food->food.AddEnergyNum;
  }
  const std::string text = TimeText(state_.energy);
  const bool over = state_.energy > kMax;
  Node& top = screens_.leftTop();
  Node& window = screens_.winStaminaCharge().GetNode();
  SetColouredText(top.At("Stamina/Num_Time"), text, over ? "02" : "01");
  SetColouredText(window.At("Base/Window/StaminaGage/Num_Time"), text, over ? "1" : "0");
  const float fill = Share(state_.energy, kMax);
  SetFill(top, "Stamina/StaminaGage/Gage", fill);
  SetFill(window, "Base/Window/StaminaGage/Gage", fill);
  Node& lamp = top.At("Stamina/Chargelamp");
  if (state_.energy < 1 && !lamp.IsActive()) {
    lamp.SetActive(true);
    lamp.Require<CguiAECtrl>().PlayAnimation(Amime::LOOP);
  } else if (state_.energy >= 1 && lamp.IsActive()) {
    lamp.SetActive(false);
  }
  for (int k = 1; k <= Count(shopData); ++k) {
    const Ref<Node> slot = window.Find(SlotName(kFoodSlot, k));
    if (!slot) break;
    int n = Available(shopData.at(k - 1));
    if (n < 1 && state_.staminaBuyCharge.IsOn() && slot->At<CguiButtonCtrl>("BuyFood/Btn_Buy").ActEnable()) n = 1;
    slot->At<CguiButtonCtrl>("Btn_Charge").SetActEnable(n >= 1 && state_.energy < kMax);
  }

  // The pass in force today gives its bonus.
  const DataManagerMonthlyPack& packs = DataManager::DmMonthlyPack();
  const DateTime today = TimeManager::Now().Date();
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
    Node& icon = *cc.icon;
    const bool shown = static_cast<bool>(cc.chara);
    for (const char* node : {"TimeGage", "Num_Time", "Txt"}) icon.At(node).SetActive(shown);
    if (shown) {
      const int full = FullTimeOf(*cc.chara);
      if (drained > 0 || cc.rest < 0) {
        const auto* entry = cc.no - 1 < Count(picnic.CharaDataList) ? &picnic.CharaDataList.at(cc.no - 1) : nullptr;
        cc.rest = std::max<std::int64_t>((entry ? entry->RestTime : full) - drained, 0);
      }
      const std::int64_t secs = cc.bf == cc.af ? cc.rest : full;
      SetText(icon, "Num_Time", TimeText(secs));
      SetFill(icon, "TimeGage/Gage", Share(secs, full));
    }
    Node& buff = icon.At("Txt_Buff");
    buff.SetActive(i < frames);
    if (i < frames) {
      if (const Ref<CguiTextCtrl> label = buff.Find<CguiTextCtrl>("Text")) label->SetText(bonus);
    }
  }
  for (const Shared<PlayCtrl>& pc : state_.playList) {
    Node& icon = *pc->icon;
    const bool shown = static_cast<bool>(pc->play);
    for (const char* node : {"Bace/TimeGage", "Bace/Num_Time", "Bace/Txt"}) icon.At(node).SetActive(shown);
    if (shown) {
      const int full = std::max(pc->play->type.GetTime, 1);
      if (drained > 0 || pc->rest < 0) {
        const auto* entry = pc->no - 1 < Count(picnic.PlayDataList) ? &picnic.PlayDataList.at(pc->no - 1) : nullptr;
        pc->rest = std::max<std::int64_t>((entry ? entry->RestTime : full) - drained, 0);
      }
      const std::int64_t secs = pc->bf == pc->af ? pc->rest : full;
      SetText(icon, "Bace/Num_Time", TimeText(secs));
      SetFill(icon, "Bace/TimeGage/Gage", Share(secs, full));
    }
    icon.At("Bace/Txt_Buff").SetActive(state_.monthlyType > 0);
  }
}

bool PicnicEnergy::IsBusy() const {
  return state_.stageLoading || state_.itemGet != ItemGet::kIdle || state_.tutorial != Tutorial::kDone ||
         !screens_.ItemGetClosed() || !screens_.BuyClosed() || !screens_.PlayClosed() ||
         !PicnicScreens::BasicClosed() || state_.foodBuy != 0 || state_.chargeIdx > 0 ||
         state_.staminaBuyCharge.IsPending();
}

bool PicnicEnergy::Update() {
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
  if (!screens_.winStaminaCharge().FinishedOpen()) screens_.winStaminaCharge().Open();
}

void PicnicEnergy::OnClickFoodSel(CguiButtonCtrl& button) {
  if (IsBusy()) return;
  const Ref<Node> slot = button.GetNode().Parent() ? button.GetNode().Parent()->Parent() : nullptr;
  const int k = slot ? SlotNumberOf(*slot) : 0;
  if (k < 1 || k > Count(shopData)) return;
  const Food& food = shopData.at(k - 1);
  const ShopData::ItemOne& goods = *food.goods;
  state_.foodBuy = goods.goodsId;
  foodBuyItem = DataManager::DmItem().GetUserItemData(goods.itemId);
  screens_.winStaminaCharge().ForceClose();
  CguiOpenWindowCtrl& window = screens_.winBuy();
  window.Setup("確認購買", std::nullopt, PresetType::CANCEL_OK, true, {this, &PicnicEnergy::OnClickFoodBuy});
  window.Open();
  foodBuyAdd = std::max(goods.itemNum, 1);
  foodBuyCoin = DataManager::DmItem().GetUserItemData(goods.priceItemId);
  foodBuyPrc = std::max(goods.priceItemNum, 1);
  foodBuyMax = foodBuyCoin.num / foodBuyPrc;
  foodBuyNum = foodBuyMax > 0 ? 1 : 0;

  Node& info = window.GetNode().At("Base/Window/Base_BuyInfo");
  Node& report = window.GetNode().At("Base/Window/Base_BuyReport");
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(food.food.Id);
  const Shared<ItemStaticBase> coin = DataManager::DmItem().GetItemStaticBase(goods.priceItemId);
  const std::string name = item ? item->GetName() : "";
  const std::string coinName = coin ? coin->GetName() : "";
  Node& icon = info.At("Buy_Img");
  if (!icon.Find("Icon_Item")) Resources::Instantiate("CmnIconFrame/GUI/Prefab/Icon_Item", icon).SetName("Icon_Item");
  SetItemIcon(icon.At("Icon_Item"), food.food.Id);
  SetText(info, "Buy_Img/Txt_Window/Num_Txt", "×1");
  info.At("tex_Fukidashi").SetActive(false);
  SetText(info, "Txt01", name);
  SetText(info, "Txt02", item ? item->GetInfo() : "");
  SetPicture(info.At("Parts_Exchange/Parts_ItemNeedInfo/Icon_Tex"), goods.priceItemId);
  SetText(info, "Parts_Exchange/Parts_ItemNeedInfo/Num_Txt", std::to_string(foodBuyPrc));
  for (Node* part : {&info.At("Parts_Exchange"), &report}) {
    SetPicture(part->At("Parts_ItemUseInfo/Icon_Tex"), food.food.Id);
    SetText(*part, "Parts_ItemUseInfo/Txt01", "持有數");
    SetPicture(part->At("Parts_ItemUseCoin/Icon_Tex"), goods.priceItemId);
    SetText(*part, "Parts_ItemUseCoin/Txt01", "持有" + coinName);
  }
  SetText(report, "Txt01", name);
  info.SetActive(true);
  report.SetActive(false);
  DispBuy();
  for (const CguiOpenWindowCtrl::ChoiceButton& choice : window.Choices()) {
    if (choice.m_Index != 1 || !choice.m_Button) continue;
    choice.m_Button->SetActEnable(foodBuyMax > 0);
    if (const Ref<CguiTextCtrl> label = choice.m_Button->GetNode().Find<CguiTextCtrl>("DisableText"))
      label->SetText(coinName + "\n不足");
  }
}

void PicnicEnergy::DispBuy() {
  Node& window = screens_.winBuy().GetNode();
  Node& info = window.At("Base/Window/Base_BuyInfo");
  Node& report = window.At("Base/Window/Base_BuyReport");
  const int own = foodBuyItem.num - static_cast<int>(std::ranges::count(state_.chargeList, foodBuyItem.id));
  const int ownAfter = own + foodBuyNum * foodBuyAdd;
  const int coinAfter = foodBuyCoin.num - foodBuyNum * foodBuyPrc;
  SetText(info, "Parts_Exchange/Exchange/Tex/Num_Txt", std::to_string(foodBuyNum));
  for (Node* rows : {&info.At("Parts_Exchange"), &report}) {
    SetText(*rows, "Parts_ItemUseInfo/Num_BeforeTxt", std::to_string(own));
    SetText(*rows, "Parts_ItemUseInfo/Num_AfterTxt", std::to_string(ownAfter));
    SetText(*rows, "Parts_ItemUseCoin/Num_BeforeTxt", std::to_string(foodBuyCoin.num));
    SetText(*rows, "Parts_ItemUseCoin/Num_AfterTxt", std::to_string(coinAfter));
  }
  const auto button = [&](std::string_view name) -> CguiButtonCtrl& {
    return info.At<CguiButtonCtrl>(std::string("Parts_Exchange/Exchange/") + std::string(name));
  };
  button("Btn_Plus").SetActEnable(foodBuyNum < foodBuyMax);
  button("Btn_Max").SetActEnable(foodBuyNum < foodBuyMax);
  button("Btn_Minus").SetActEnable(foodBuyNum > 1);
  button("Btn_Min").SetActEnable(foodBuyNum > 1);
  SetText(report, "Txt02", fmt::format("購買{}個", foodBuyNum));
}

void PicnicEnergy::OnClickFoodBuyCount(int step) {
  if (state_.foodBuy <= 0) return;
  if (step == 1 && foodBuyNum < foodBuyMax) ++foodBuyNum;
  if (step == -1 && foodBuyNum > 1) --foodBuyNum;
  if (step == kTenUnits) foodBuyNum = std::min(foodBuyNum + kTenUnits, foodBuyMax);
  if (step == -kTenUnits) {
    foodBuyNum -= kTenUnits;
    if (foodBuyNum < 1) foodBuyNum = foodBuyMax > 0 ? 1 : 0;
  }
  DispBuy();
}

bool PicnicEnergy::OnClickFoodBuy(int index) {
  if (state_.foodBuy <= 0) return true;
  if (index == 1 && foodBuyNum > 0) {
    StartRoutine(Purchase(state_.foodBuy, foodBuyNum, false));
  } else {
    ReopenStaminaCharge();
    state_.foodBuy = 0;
  }
  return true;
}

Routine PicnicEnergy::Purchase(int goodsId, int num, bool refill) {
  state_.foodBuy = ToInt(refill ? FoodBuy::kBuyAndRefillSent : FoodBuy::kSent);
  DataManager::DmShop().RequestActionBuyShopItem(goodsId, num);
  const bool bought = co_await RequestsAnswered();
  co_await Until([this] { return screens_.BuyClosed(); });
  if (!bought && refill) {
    // The piece that a failed purchase was to bring is no refill: the next use would be refused whole.
    const auto* food = FindWhere(shopData, [goodsId](const Food& one) { return one.goods->goodsId == goodsId; });
    if (food) {
      if (const auto last = std::ranges::find(state_.chargeList.rbegin(), state_.chargeList.rend(), food->food.Id);
          last != state_.chargeList.rend())
        state_.chargeList.erase(std::next(last).base());
    }
  }
  if (bought && !refill) {
    CguiOpenWindowCtrl& window = screens_.winBuy();
    window.Setup("購買完成", std::nullopt, PresetType::CLOSE, true, Unowned([](int) { return true; }),
                 {this, [this] { ReopenStaminaCharge(); }});
    window.Open();
    window.GetNode().At("Base/Window/Base_BuyInfo").SetActive(false);
    window.GetNode().At("Base/Window/Base_BuyReport").SetActive(true);
    SoundManager::Play("prd_se_shop_payment");
  } else if (!refill) {
    ReopenStaminaCharge();
  }
  DispFood();
  state_.foodBuy = 0;
}

void PicnicEnergy::OnClickStaminaCharge(CguiButtonCtrl& button) {
  if (IsBusy() || state_.energy >= kMax) return;
  const Ref<Node> slot = button.GetNode().Parent();
  const int k = slot ? SlotNumberOf(*slot) : 0;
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
  if (state_.energy + food.food.AddEnergyNum <= kMax) {
    OnClickStaminaChargeOk(1);
    return;
  }
  CanvasManager::HdlOpenWindowBasic().Setup("確認", kOverMaxText, PresetType::NO_YES, true,
                                            {this, &PicnicEnergy::OnClickStaminaChargeOk});
  CanvasManager::HdlOpenWindowBasic().Open();
  screens_.winStaminaCharge().ForceClose();
}

bool PicnicEnergy::OnClickStaminaChargeOk(int index) {
  if (index == 1 && state_.chargeIdx > 0) {
    const Food& food = shopData.at(state_.chargeIdx - 1);
    state_.chargeList.push_back(food.food.Id);
    if (Owned(food.food.Id) < static_cast<int>(std::ranges::count(state_.chargeList, food.food.Id))) {
      state_.chargeTime = 999;
      StartRoutine(Purchase(food.goods->goodsId, 1, true));
    } else {
      state_.chargeTime = 0;
      DispFood();
    }
    Node& slot = FoodSlot(state_.chargeIdx);
    slot.At<CguiAECtrl>("Icon_Item/AEimage_Frame").PlayAnimation(Amime::START);
    screens_.winStaminaCharge()
        .GetNode()
        .At<CguiAECtrl>("Base/Window/StaminaGage/AEimage_CountUp")
        .PlayAnimation(Amime::START);
  }
  ReopenStaminaCharge();
  state_.chargeIdx = 0;
  return true;
}

void PicnicEnergy::OnClickStaminaBuyCharge() {
  if (IsBusy() || !screens_.winStaminaCharge().FinishedOpen()) return;
  const bool wasOn = state_.staminaBuyCharge.IsOn();
  state_.staminaBuyCharge.StartToggle();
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
  if (!state_.staminaBuyCharge.IsPending()) return true;
  if (index == 1) {
    const bool turnsOn = state_.staminaBuyCharge.Pending() == StaminaBuyCharge::Setting::kOff;
    state_.staminaBuyCharge.Decide(true);
    screens_.winStaminaCharge().GetNode().At("Base/Window/Btn_CheckBox/BaseImage/Img_Check").SetActive(turnsOn);
    UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
    flags.InformationsFlag.PicnicBuyCharge = turnsOn;
    DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
    DispFood();
  } else {
    state_.staminaBuyCharge.Decide(false);
  }
  ReopenStaminaCharge();
  return true;
}

bool PicnicEnergy::SendRefills() {
  if (state_.energyBase >= 1) {
    state_.chargeTime += TimeManager::DeltaTime();
    if (state_.chargeTime <= kChargeQuiet) return true;
  }
  if (state_.tutorial != Tutorial::kDone || state_.itemGet != ItemGet::kIdle) return true;
  if (state_.foodBuy == 0 && state_.chargeIdx < 1 && !state_.staminaBuyCharge.IsPending() &&
      !state_.chargeList.empty() && !state_.stageLoading) {
    DataManager::DmPicnic().RequestPicnicUseFood(state_.chargeList);
    state_.chargeList.clear();
    state_.itemGet = state_.energyBase < 1 ? ItemGet::kReload : ItemGet::kFetch;
  }
  return true;
}

void PicnicEnergy::OnDisableScene() {
  // The only data the leave sends: the refills not yet sent.
  if (!state_.chargeList.empty()) DataManager::DmPicnic().RequestPicnicUseFood(state_.chargeList);
  state_.chargeList.clear();
}

}  // namespace picnic
