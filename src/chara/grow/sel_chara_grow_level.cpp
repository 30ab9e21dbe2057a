/*
 * Feeds experience items to a character and raises her level cap. A tap adds one unit to
 * selectLvUpItemIdList and a long press sets an item's count in a window; both lead to SelectLvUp,
 * which simulates the feed and repaints levels, gauges, cost and icons. A confirmed feed runs
 * ExpGageEffect, which sends the grouped units and plays the server's result, the figure's motion
 * and the gauge running side by side over a shared Feeding. Raising the cap runs
 * LevelLimitOverEffect. Both flows use the host's one slot for this tab, and once the request is
 * answered both have the host set the view up again.
 */
#include "chara/grow/sel_chara_grow_level.h"

#include <algorithm>

#include "chara/grow/chara_grow_rules.h"
#include "chara/grow/grow_flow.h"
#include "chara/grow/level_up_rules.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_static_base.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/base/numbers.h"
#include "engine/base/scope_guard.h"
#include "engine/base/together.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"

// Links the two routines that run together during a feed: ShowFeeding writes it and GrowthMotion
// watches it. It is shared, so it stays alive whichever ends first, and ExpGageEffect reads the
// finished run afterwards to choose the last motion and the voice.
struct SelCharaGrowLevel::Feeding {
  chara_grow::GaugeRun run;
  // Set as ShowFeeding's last act, once the parameter gains have been shown; from then on
  // GrowthMotion counts its frames.
  bool shown = false;
};

namespace {

using chara_grow::FinalMotion;
using chara_grow::GrowButton;
using chara_grow::PlayOnce;
using ActKey = CharaMotionDefine::ActKey;
using Status = DataManagerChara::CharaLevelupResult::Status;

// The confirming answer of the feed and the cap windows, whose first button cancels. The count
// window has a lone OK and tests for 0 instead.
constexpr int kConfirm = 1;
// Both the slots made for each row of the confirm window and the divisor that gives its number of
// rows, so the two stay in step.
constexpr int kWindowColumns = 5;
constexpr int kFeedTailFrames = 30;
constexpr int kMotionWaitFrames = 90;
constexpr std::string_view kRaised = "<color=#FF7B16FF>";
// Closes kExpColour as well as kRaised.
constexpr std::string_view kRaisedEnd = "</color>";
constexpr std::string_view kToNext = "距離下一Lv";
constexpr std::string_view kExpColour = "<color=#1F6F78FF>";

DataManagerChara& Charas() { return DataManager::DmChara(); }
using chara_grow::Gold;
using chara_grow::Owned;

// The experience that the next level still needs: its number in the colour of its unit, which the template sets
// after it, so that it reads as experience and not as the level's number.
std::string ToNextText(std::int64_t next) {
  return std::string(kToNext) + std::string(kExpColour) + AmountText(next) + std::string(kRaisedEnd);
}

// Only the level is coloured, not the cap: level 12 with a cap of 50 and `raised` set gives a
// coloured 12 followed by a plain /50.
std::string LevelText(int level, int limit, bool raised) {
  std::string shown = std::to_string(level);
  if (raised) shown = std::string(kRaised) + shown + std::string(kRaisedEnd);
  return shown + "/" + std::to_string(limit);
}

// The level a feed is previewed to reach. The simulation runs past the cap, as the count window's last unit may, but
// the feed stops there: the preview shows the cap, never a level beyond it.
std::string PreviewLevelText(int level, int before, int limit) {
  // With level 48, a cap of 50 and a simulated 52, this shows 50/50, coloured because the
  // unclamped 52 is above 48.
  return LevelText(std::min(level, limit), limit, level > before);
}

// Null when the item has no row. The callers take that as no gold cost, or as the brown colour
// key, so it is not an error. The pointer leads into the manager's own list and is meant for use
// at once, not for keeping.
const DataManagerServerMst::CharaLevelItem* LevelItemRow(int itemId) {
  for (const auto& row : DataManager::DmServerMst().charaLevelItemDataList) {
    if (row.itemId == itemId) return &row;
  }
  return nullptr;
}

// An item slot made from its template, with its icon.
SelCharaGrowLevel::LvUpItem BindSlot(Node& node) {
  const SelCharaGrowLevel::ItemSlotView view(node);
  return {.baseObj = node,
          .iconItemCtrl = IconItemCtrl::Create(*view.Icon_Item),
          .expBonus = view.Txt_ExpBonus,
          .itemNum = view.Num_Own,
          .imgCount = view.Count,
          .itemCount = view.Num_Count,
          .ColorBase = view.ColorBase};
}

// The same, empty, with its texts, colour base and count badge hidden.
SelCharaGrowLevel::LvUpItem MakeSlot(Node& node) {
  SelCharaGrowLevel::LvUpItem item = BindSlot(node);
  item.iconItemCtrl->Clear();
  for (const Ref<Node>& hidden : {item.expBonus, Ref<Node>(item.itemNum->GetNode()), item.ColorBase, item.imgCount}) {
    hidden->SetActive(false);
  }
  return item;
}

// The owned experience items, in the owned-item list's order.
std::vector<int> OwnedExpItemOrder() {
  std::vector<int> order;
  for (const ItemData& item : DataManager::DmItem().GetUserItemListByKind(ItemDef::Kind::EXP_ADD)) {
    order.push_back(item.id);
  }
  return order;
}

// The figure's growth motions while the gauge runs: the start, the loop played once, then the loop for good.
Routine GrowthMotionSteps(Ref<RenderTextureChara> figure) {
  // The figure is tested anew before each step, because other code runs during the awaits.
  if (figure) co_await figure->PlayToEnd(ActKey::EXP_GROWTH_ST);
  if (figure) co_await figure->PlayToEnd(ActKey::EXP_GROWTH_LP);
  if (figure) figure->SetAnimation(ActKey::EXP_GROWTH_LP, true);
}

// Given up once the feeding has been shown for kMotionWaitFrames.
Routine GrowthMotion(Ref<RenderTextureChara> figure, Shared<SelCharaGrowLevel::Feeding> feeding) {
  // The count moves only while `shown` is true, since the test before it cuts the expression
  // short. The first 90 checks after that let the motion go on and the 91st gives it up.
  co_await FinishedBefore(GrowthMotionSteps(std::move(figure)),
                          [feeding, frames = 0]() mutable { return feeding->shown && ++frames > kMotionWaitFrames; });
}

}  // namespace

SelCharaGrowLevel::SelCharaGrowLevel(chara_grow::SelCharaGrowHost& host, Node& content, Node& limitPanel)
    : host_(host), lvUpTab(content), lvLimitOpen(limitPanel) {
  // Below the touch mask, so that the messages and received items that follow a feed open above them.
  Node& windows = chara_grow::MakeTabWindowsBelowMask(kWindows);
  // Kept so that the destructor can destroy the windows together with the tab.
  windowsRoot_ = windows;
  lvupAuth.emplace(LvupAuth::PlaceIn(windows));
  lvupAuth->baseObj->SetActive(false);
  lvUpWindow.emplace(WindowLvUp::PlaceIn(windows));
  levelLimitOverWindow.emplace(WindowLevelLimitOver::PlaceIn(windows));
  InitItemUseWindow(windows);

  lvUpTab.Result_Lvup->GetNode().SetActive(false);
  lvUpTab.Gage_Up->GetNode().SetActive(false);
  lvUpTab.AEImage_result->GetNode().SetActive(false);
  lvUpTab.AEImage_LevelUP->GetNode().SetActive(false);
  lvLimitOpen.AEImage_result->GetNode().SetActive(false);
  // The character is looked up at the press, not captured here, as the screen can change to
  // another one during the tab's life.
  lvLimitOpen.ButtonC->AddOnClickListener(Callback<>{this, [this] {
                                                       if (const Shared<CharaPackData> cpd = host_.CurrentChara()) {
                                                         OnClickButton(GrowButton::kLimitOpen, *cpd);
                                                       }
                                                     }});

  ReuseScroll& rows = *lvUpTab.ScrollView;
  // The handlers are attached before Setup, so that the rows made from then on get their slots
  // from OnStartItemLvUp. The confirm list below follows the same order.
  rows.InitForce();
  rows.onStartItem.Add({this, &SelCharaGrowLevel::OnStartItemLvUp});
  rows.onUpdateItem.Add({this, &SelCharaGrowLevel::OnUpdateItemLvUp});
  rows.Setup(chara_grow::kLevelRows, 0);

  ReuseScroll& confirmRows = *lvUpWindow->ScrollView;
  confirmRows.InitForce();
  confirmRows.onStartItem.Add({this, &SelCharaGrowLevel::OnStartWindowLvUpItem});
  confirmRows.onUpdateItem.Add({this, &SelCharaGrowLevel::OnUpdateWindowLvUpItem});
  // One row to begin with; SelectLvUp resizes the list whenever the choice changes.
  confirmRows.Setup(1, 0);
}

SelCharaGrowLevel::~SelCharaGrowLevel() {
  if (windowsRoot_) windowsRoot_->Destroy();
}

// Gives 0 when there is no character or no static data. 0 is also the number of the general items,
// so it is always usable as an attribute here.
int SelCharaGrowLevel::CharaAttribute() const {
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  return cpd && cpd->staticData ? ToInt(cpd->staticData->baseData.attribute) : 0;
}

// Lists the items of exactly this attribute, 0 being the general ones, in order of rarity. An
// item's place in the result is its slot in the row, and a row whose item has no static data is
// left out without leaving a gap.
std::vector<Shared<ItemStaticBase>> SelCharaGrowLevel::GetExpAddItemList(int attribute) {
  std::vector<Shared<ItemStaticBase>> items;
  for (const auto& row : DataManager::DmServerMst().charaLevelItemDataList) {
    if (ToInt(row.attribute) != attribute) continue;
    if (Shared<ItemStaticBase> isb = DataManager::DmItem().GetItemStaticBase(row.itemId)) items.push_back(isb);
  }
  SortBy(items, [](const Shared<ItemStaticBase>& isb) { return ToInt(isb->GetRarity()); });
  return items;
}

std::string SelCharaGrowLevel::GetItemId2AttributeId(int itemId) {
  const DataManagerServerMst::CharaLevelItem* row = LevelItemRow(itemId);
  if (!row) return "BROWN";
  const Shared<ItemStaticBase> isb = DataManager::DmItem().GetItemStaticBase(itemId);
  return chara_grow::ItemColourKey(ToInt(row->attribute), isb ? ToInt(isb->GetRarity()) : 0);
}

// Works from the character's id and calculates the cap from rank and limit step. It is the one
// test behind the tab's text, the maximum note and InLimitCase, so the three agree on when the
// limit panel applies.
bool SelCharaGrowLevel::CanLevelLimitOver(int charaId) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  if (!cpd || !cpd->dynamicData) return false;
  const CharaDynamicData& dd = *cpd->dynamicData;
  return chara_grow::CanLevelLimitOver(dd.rank, dd.level,
                                       CharaPackData::CalcLimitLevel(dd.id, dd.rank, dd.levelLimitId), dd.levelLimitId);
}

std::string SelCharaGrowLevel::TabInfoText(const CharaPackData& chara) const {
  if (CanLevelLimitOver(chara.id)) {
    // levelLimitId is the step already reached, so the offer is the one after it: at step 2 the
    // data of step 3 is read. ShowLimitPanel and the confirmation window do the same.
    const auto step = Charas().GetLevelLimitData(chara.dynamicData->levelLimitId + 1);
    return "使用" + (step ? step->NeedItemName() : std::string()) + "解放等級上限";
  }
  return "使用Tamsel饅頭強化朋友<size=16>　※長按圖示可一概選擇</size>";
}

// The choice is not cleared here; SelectLvUp paints whatever is in the list for the character now
// shown, and the list goes back to its top.
void SelCharaGrowLevel::OnSwitch(const CharaPackData& /*chara*/) {
  SelectLvUp();
  lvUpTab.ScrollView->Refresh();
  lvUpTab.ScrollView->Focus(0);
}

chara_grow::StrengthButtons SelCharaGrowLevel::GetStrengthButtons(const CharaPackData& /*chara*/) {
  UpdateItemLvUp();
  // lvUpCostCoin is what the last ShowPreview stored, so a changed choice must pass through
  // SelectLvUp before the buttons are asked for. If the choice costs 300 and 299 gold is owned,
  // both buttons are off. The last test also refuses a player with no gold when the cost is 0.
  const bool enabled = !selectLvUpItemIdList.empty() && Gold() >= lvUpCostCoin && Gold() >= 1;
  return {.leftEnabled = enabled, .rightEnabled = enabled};
}

std::optional<std::string> SelCharaGrowLevel::MaxInfo(const CharaPackData& chara) const {
  // Standing at the cap is not the maximum while a further limit step is open, so this test comes
  // before the comparison of levels.
  if (CanLevelLimitOver(chara.id)) return std::nullopt;
  if (chara.dynamicData->level != chara.dynamicData->limitLevel) return std::nullopt;
  return "已強化至最高等級";
}

bool SelCharaGrowLevel::InLimitCase(const CharaPackData& chara) const { return CanLevelLimitOver(chara.id); }

// Returns the gold that the next step needs. When there is no next step the panel is hidden and
// the need is 0.
int SelCharaGrowLevel::ShowLimitPanel(const CharaPackData& chara) {
  const auto step = Charas().GetLevelLimitData(chara.dynamicData->levelLimitId + 1);
  lvLimitOpen.baseObj->SetActive(step.has_value());
  if (!step) return 0;
  lvLimitOpen.Setup(*step);
  return step->needGoldNum;
}

void SelCharaGrowLevel::LvLimitOpen::Setup(const DataManagerChara::LevelLimitData& levelLimitData) {
  const ItemData owned = DataManager::DmItem().GetUserItemData(levelLimitData.needItemId);
  iconItemCtrl->Setup(DataManager::DmItem().GetItemStaticBase(levelLimitData.needItemId));
  Txt_ItemName->SetText(levelLimitData.NeedItemName());
  Num_Own->SetText(chara_grow::OwnedOfNeeded(static_cast<int>(owned.num), levelLimitData.needItemNum));
  // Both needs must be met: with 3 of 5 items the button stays off, however much gold there is.
  ButtonC->SetActEnable(owned.num >= levelLimitData.needItemNum && Gold() >= levelLimitData.needGoldNum);
}

void SelCharaGrowLevel::WindowLevelLimitOver::Setup(const CharaPackData& charaData) {
  const CharaDynamicData& dd = *charaData.dynamicData;
  const auto step = Charas().GetLevelLimitData(dd.levelLimitId + 1);
  if (!step) return;
  Num_Lv_Before->SetText(std::to_string(dd.level));
  // The second number is the cap after the step, not a level she gains at once: a rank maximum of
  // 80 and a step worth 5 show 85, while the first number is her present level.
  Num_Lv_After->SetText(std::to_string(dd.limitLevelRankMax() + step->IncreaseMaxLevel()));
  const ItemData owned = DataManager::DmItem().GetUserItemData(step->needItemId);
  Txt01->SetText(step->NeedItemName());
  Num_BeforeTxt->SetText(AmountText(owned.num));
  Num_AfterTxt->SetText(AmountText(owned.num - step->needItemNum));
  if (owned.staticData) Icon_Tex->SetRawImage(owned.staticData->GetIconName());
  Num_Coin_BeforeTxt->SetText(AmountText(Gold()));
  Num_Coin_AfterTxt->SetText(AmountText(Gold() - step->needGoldNum));
}

void SelCharaGrowLevel::OnClickButton(GrowButton button, const CharaPackData& chara) {
  switch (button) {
    case GrowButton::kLeft:
      // The order matters: the emptied list goes through SelectLvUp, which brings preview and cost
      // back to no units, and only then is the frame refreshed, since its buttons read that cost.
      ClearSelectLvUpItem();
      SelectLvUp();
      host_.RefreshTabFrame();
      break;
    case GrowButton::kRight: {
      // The levels, gauges and item rows of this window were already filled by SelectLvUp and
      // ShowPreview when the choice changed; what remains is the character, the owned gold and the
      // cost.
      CguiOpenWindowCtrl& window = *lvUpWindow->owCtrl;
      window.Setup(std::nullopt, "",
                   CguiOpenWindowCtrl::ButtonList{{CguiOpenWindowCtrl::BTN_TYPE::NEGATIVE, "取消"},
                                                  {CguiOpenWindowCtrl::BTN_TYPE::POSITIVE, "強化"}},
                   true, {this, &SelCharaGrowLevel::OnSelectLvUpWindowButtonCallback});
      window.Open();
      // The icon of the previous opening is removed first, or a new one would be added beside it
      // each time.
      lvUpWindow->Icon_Chara->DestroyChildren();
      IconCharaCtrl& icon = Resources::Instantiate("CmnIconFrame/GUI/Prefab/Icon_Chara", *lvUpWindow->Icon_Chara)
                                .Require<IconCharaCtrl>();
      icon.Setup(host_.CurrentChara(), SortFilterDefine::SortType::LEVEL);
      lvUpWindow->Txt_CharaName->SetText(chara.staticData ? chara.staticData->GetName() : "");
      lvUpWindow->Num_CoinOwn->SetText(AmountText(Gold()));
      lvUpWindow->Num_CoinUse->SetText(AmountText(lvUpCostCoin));
      break;
    }
    case GrowButton::kLimitOpen: {
      CguiOpenWindowCtrl& window = *levelLimitOverWindow->owCtrl;
      window.Setup(std::nullopt, "", PresetType::CANCEL_OK, true, {this, [this](int index) {
                                                                     if (index == kConfirm)
                                                                       host_.StartSequence(TabType::LevelUp,
                                                                                           LevelLimitOverEffect());
                                                                     return true;
                                                                   }});
      window.Open();
      levelLimitOverWindow->Setup(chara);
      break;
    }
    default:
      break;
  }
}

// Called as the list makes a row. The bar remembers the row's node, by which OnUpdateItemLvUp
// finds it again, and the numbers of its slots in iconItemList.
void SelCharaGrowLevel::OnStartItemLvUp(int /*index*/, Node& row) {
  ItemListBar bar{.baseObj = row, .view = ItemRowView(row)};
  for (int slot = 0; slot < chara_grow::kSlotsPerRow; ++slot) CreateLvUpItem(*bar.view.Grid, slot, bar);
  itemListBar.push_back(std::move(bar));
}

// An empty slot of the row, named by its number; the row's rebinding gives it its item.
void SelCharaGrowLevel::CreateLvUpItem(Node& grid, int slot, ItemListBar& bar) {
  Node& node = Resources::Instantiate(kItemIconSet, grid);
  node.SetName(std::to_string(slot));
  LvUpItem item = MakeSlot(node);
  // The listeners keep the slot's number and not a reference, because iconItemList grows as
  // further rows are made and may move its elements. They look the item up at the press, because a
  // rebinding can give the slot another item.
  const int index = static_cast<int>(iconItemList.size());
  item.iconItemCtrl->AddOnClickListener(
      {this, [this, index](IconItemCtrl&) { OnTouchLvUpIcon(iconItemList.at(index).itemId); }});
  item.iconItemCtrl->AddOnLongClickListener(
      {this, [this, index](IconItemCtrl&) { OnLongTouchlvUpIcon(iconItemList.at(index).itemId); }});
  bar.slots.push_back(index);
  iconItemList.push_back(std::move(item));
}

// Binds a row to the attribute that its index stands for, an order that depends on the character's
// own attribute. The row is matched by the identity of its node, as the index tells nothing about
// which reused row is being filled.
void SelCharaGrowLevel::OnUpdateItemLvUp(int index, Node& row) {
  const int attribute = chara_grow::GetAttributeFromIndex(index, CharaAttribute());
  const auto bar = std::ranges::find_if(itemListBar, [&row](const ItemListBar& b) { return b.baseObj.Get() == &row; });
  if (bar == itemListBar.end()) return;
  SetupAttrBar(bar->view, attribute);
  const std::vector<Shared<ItemStaticBase>> items = GetExpAddItemList(attribute);
  for (int slot = 0; slot < static_cast<int>(bar->slots.size()); ++slot) {
    LvUpItem& item = iconItemList.at(bar->slots.at(slot));
    if (slot < static_cast<int>(items.size())) {
      SetupLvUpItem(item, items.at(slot));
    } else {
      // Id 0 marks an empty slot. The press handlers return on it and the loops over iconItemList
      // skip it, so it has to be reset when a row with fewer items takes over the slots.
      item.itemId = 0;
      item.iconItemCtrl->Clear();
      item.itemNum->GetNode().SetActive(false);
      item.imgCount->SetActive(false);
    }
  }
  // SetupLvUpItem sets the icons by owned count alone, so the chosen counts and the limits of gold
  // and cap are painted over them again.
  SelectLvUp();
}

void SelCharaGrowLevel::SetupAttrBar(const ItemRowView& row, int attribute) const {
  // The bonus label shows on the row of the character's own attribute and on the general row; the
  // second label belongs to the general row alone.
  row.Txt_ExpBonus->SetActive(attribute == CharaAttribute() || attribute == 0);
  row.Txt_All->SetActive(attribute == 0);
  // The icon's sprites by attribute 1 to 6 and the general items last.
  static constexpr int kIconIndex[] = {6, 1, 2, 0, 3, 4, 5};
  // Attribute 3 takes sprite 0 and the general row, attribute 0, takes sprite 6. The clamp keeps a
  // number outside 0 to 6 from reading past the table.
  row.Img_Atr->Replace(kIconIndex[std::clamp(attribute, 0, 6)]);
  // The general items' row has a base of its own, white.
  row.ColorBase_Sprites->Replace(attribute == 0 ? 1 : 0);
  row.ColorBase->SetColor(attribute == 0 ? Color::White()
                                         : row.ColorBase_Colours->GetGameObjectById(std::to_string(attribute)));
}

void SelCharaGrowLevel::SetupLvUpItem(LvUpItem& slot, const Shared<ItemStaticBase>& item) const {
  slot.itemId = item->GetId();
  slot.iconItemCtrl->Setup(item);
  slot.itemNum->GetNode().SetActive(true);
  slot.expBonus->SetActive(false);
  slot.ColorBase->SetActive(false);
  const int owned = Owned(slot.itemId);
  slot.itemNum->SetText(AmountText(owned));
  // A first state from the owned count only; ShowPreview narrows it by cap, gold and units already
  // chosen.
  slot.iconItemCtrl->SetActEnable(owned >= 1);
}

// Adds one unit if each test allows it and otherwise returns without a change or a sound. The
// simulation in CheckLvUp is the most work, so it comes last.
void SelCharaGrowLevel::OnTouchLvUpIcon(int itemId) {
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd || itemId == 0) return;
  const CharaDynamicData& dd = *cpd->dynamicData;
  if (dd.level >= dd.limitLevel) return;
  const DataManagerServerMst::CharaLevelItem* row = LevelItemRow(itemId);
  const int needGold = row ? row->strengCoinNum : 0;
  // lvUpCostCoin covers the units already chosen, so the new unit must fit on top of them: with
  // 1000 gold, 900 already taken up and a unit at 150, the press is refused.
  if (Gold() < needGold + lvUpCostCoin) return;
  const int owned = Owned(itemId);
  if (owned <= 0) return;
  // The list holds one entry for each unit, so an item's entries are its count: with three owned
  // and three in the list, a fourth is refused.
  if (chara_grow::UnitsOf(selectLvUpItemIdList, itemId) >= owned) return;
  if (!CheckLvUp(itemId)) return;
  selectLvUpItemIdList.push_back(itemId);
  SelectLvUp();
  host_.RefreshTabFrame();
  SoundManager::Play("prd_se_click");
}

// Each unit becomes an input of its own with a count of 1, so an item chosen three times gives
// three inputs. SelectLvUp and the request use GroupSelection's joined form instead.
std::vector<ItemInput> SelCharaGrowLevel::SelectionInputs(const std::vector<int>& selection) const {
  std::vector<ItemInput> units;
  for (const int itemId : selection) units.push_back({.itemId = itemId, .num = 1});
  return units;
}

// Simulates the level with the present choice and with one more unit, and lets AcceptsUnit judge
// the two against the cap. When the present choice already reaches the cap, the second simulation
// is skipped and the same level stands for both.
bool SelCharaGrowLevel::CheckLvUp(int itemId) const {
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd) return false;
  const int limit = cpd->dynamicData->limitLevel;
  const int now = Charas().SimulateAddExp(*cpd, SelectionInputs(selectLvUpItemIdList)).level;
  std::vector<int> more = selectLvUpItemIdList;
  more.push_back(itemId);
  const int after = now >= limit ? now : Charas().SimulateAddExp(*cpd, SelectionInputs(more)).level;
  return chara_grow::AcceptsUnit(now, after, limit);
}

// The common path after a change of choice, character or row: it regroups the list, resizes the
// confirm window's rows and has ShowPreview repaint both places. It also refreshes the parameter
// panel, and does nothing without a character.
void SelCharaGrowLevel::SelectLvUp() {
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd) return;
  host_.UpdateCharaParameter();
  // A feed clears the choice while it is still under way, so the level before and the arrow follow
  // the status too and do not vanish with the list.
  const bool busy =
      host_.GetEffectStatus() == EffectStatus::ReqServer || host_.GetEffectStatus() == EffectStatus::Execute;
  const bool chosen = !selectLvUpItemIdList.empty();
  for (const Ref<Node>& before : {Ref<Node>(lvUpTab.Num_Lv_L->GetNode()), lvUpTab.Txt_Lv_Before, lvUpTab.Img_Yaji}) {
    before->SetActive(chosen || busy);
  }
  lvUpTab.Num_Lv_R->GetNode().SetActive(true);
  lvUpTab.Txt_Lv_After->SetActive(true);
  lvUpTab.Gage_Up->GetNode().SetActive(chosen);

  // Two units of one item and one of another become two entries with counts 2 and 1, in the order
  // of the owned items.
  windowItemList = chara_grow::GroupSelection(selectLvUpItemIdList, OwnedExpItemOrder());
  // Rounds up to whole rows: five entries need one row and six need two. An empty choice still
  // gives one, as -1 / 5 is 0 in integers. The cast to int is needed for that, since an unsigned
  // size would wrap round.
  lvUpWindow->ScrollView->Resize((static_cast<int>(windowItemList.size()) - 1) / kWindowColumns + 1, 0);
  ShowPreview(Charas().SimulateAddExp(*cpd, windowItemList));
}

// Paints the tab and the confirm window from one simulation, so the two cannot differ. The host
// must have a current character, which SelectLvUp has made sure of.
void SelCharaGrowLevel::ShowPreview(const DataManagerChara::SimulateAddExpResult& preview) {
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  const CharaDynamicData& dd = *cpd->dynamicData;
  const int limit = dd.limitLevel;
  for (const Ref<CguiTextCtrl>& text : {lvUpTab.Num_Lv_L, lvUpWindow->Num_Lv_Before}) {
    text->SetText(LevelText(dd.level, limit, false));
  }
  for (const Ref<CguiTextCtrl>& text : {lvUpTab.Num_Lv_R, lvUpWindow->Num_Lv_After}) {
    text->SetText(PreviewLevelText(preview.level, dd.level, limit));
  }
  // At the cap the bar is drawn full and nothing is left to the next level, whatever experience
  // the simulation carries beyond it.
  const bool atCap = preview.level >= limit;
  const std::int64_t need = Charas().GetExpByNextLevel(dd.id, preview.level);
  const float upFill = atCap ? 1.0F : chara_grow::GaugeFill(preview.exp, need);
  const float nowFill = atCap ? 1.0F : chara_grow::GaugeFill(dd.exp, Charas().GetExpByNextLevel(dd.id, dd.level));
  for (const Ref<ui::Image>& gauge : {lvUpTab.Gage_Up, lvUpWindow->Gage_Up}) gauge->SetFill(upFill);
  for (const Ref<ui::Image>& gauge : {lvUpTab.Gage, lvUpWindow->Gage}) {
    gauge->SetFill(nowFill);
    // The bar of her present experience is hidden once the preview passes her level, leaving the
    // preview bar alone. Its full fill at the cap is therefore seen only when she stands there
    // already.
    gauge->GetNode().SetActive(dd.level >= preview.level);
  }
  // If the level needs 500 and the preview has 120 of it, 380 is shown.
  const std::int64_t next = preview.level < limit ? need - preview.exp : 0;
  for (const Ref<CguiTextCtrl>& text : {lvUpTab.Num_Exp_Next, lvUpWindow->Num_Exp_Next}) {
    text->SetText(ToNextText(next));
  }
  saExpResult = preview;
  // Stored before the loop, which adds it to the price of one more unit, and read later by the
  // buttons, the tap handler and the confirm window.
  lvUpCostCoin = preview.costGold;
  for (LvUpItem& slot : iconItemList) {
    if (slot.itemId == 0) continue;
    const int count = chara_grow::UnitsOf(selectLvUpItemIdList, slot.itemId);
    const int owned = Owned(slot.itemId);
    slot.imgCount->SetActive(count > 0);
    slot.itemCount->SetText(AmountText(count));
    const DataManagerServerMst::CharaLevelItem* row = LevelItemRow(slot.itemId);
    // An icon stays lit only while another unit could be taken: with four owned and four chosen it
    // goes dark, as it does when the preview reaches the cap or the gold would not cover one more.
    slot.iconItemCtrl->SetActEnable(owned > 0 && count != owned && preview.level < limit &&
                                    Gold() >= (row ? row->strengCoinNum : 0) + lvUpCostCoin);
  }
}

// Empties the list and resets the icons, but leaves the stored preview and cost alone; the clear
// button follows it with SelectLvUp to bring those into line.
void SelCharaGrowLevel::ClearSelectLvUpItem() {
  selectLvUpItemIdList.clear();
  for (LvUpItem& slot : iconItemList) {
    if (slot.itemId == 0) continue;
    slot.imgCount->SetActive(false);
    slot.iconItemCtrl->SetActEnable(Owned(slot.itemId) >= 1);
  }
}

void SelCharaGrowLevel::UpdateItemLvUp() {
  for (LvUpItem& slot : iconItemList) {
    if (slot.itemId == 0) continue;
    slot.itemNum->SetText(AmountText(Owned(slot.itemId)));
    slot.expBonus->SetActive(false);
  }
}

// The units are not handed over: ExpGageEffect reads selectLvUpItemIdList itself, so the list must
// still be whole when the flow starts.
bool SelCharaGrowLevel::OnSelectLvUpWindowButtonCallback(int index) {
  if (index == kConfirm) {
    host_.StartSequence(TabType::LevelUp, ExpGageEffect());
    lvUpCostCoin = 0;
  }
  return true;
}

// Each row gets its five slots once; OnUpdateWindowLvUpItem refills them or hides those without an
// entry.
void SelCharaGrowLevel::OnStartWindowLvUpItem(int /*index*/, Node& row) {
  const Shared<Template> slotTemplate = Resources::Load<Template>(kItemIconSet);
  ConfirmRow& confirmRow = confirmRows_.emplace_back(ConfirmRow{.baseObj = row});
  for (int slot = 0; slot < kWindowColumns; ++slot) {
    Node& node = slotTemplate->Instantiate(row);
    node.SetName(std::to_string(slot));
    confirmRow.slots.push_back(BindSlot(node));
  }
}

void SelCharaGrowLevel::OnUpdateWindowLvUpItem(int index, Node& row) {
  const auto confirmRow =
      std::ranges::find_if(confirmRows_, [&row](const ConfirmRow& r) { return r.baseObj.Get() == &row; });
  if (confirmRow == confirmRows_.end()) return;
  const CharaDef::AttributeType attribute = static_cast<CharaDef::AttributeType>(CharaAttribute());
  for (int slot = 0; slot < kWindowColumns; ++slot) {
    const LvUpItem& item = confirmRow->slots.at(slot);
    // Entries run on from row to row: row 1, slot 2 is entry 7. With eight entries in all it is
    // shown, and slot 3, entry 8, is hidden.
    const int entry = index * kWindowColumns + slot;
    item.baseObj->SetActive(entry < static_cast<int>(windowItemList.size()));
    if (!item.baseObj->IsActive()) continue;
    const ItemInput& input = windowItemList.at(static_cast<std::size_t>(entry));
    item.iconItemCtrl->Setup(DataManager::DmItem().GetItemStaticBase(input.itemId));
    item.itemNum->GetNode().SetActive(false);
    // The ratio is a percentage, so an item at 100 gives its plain experience and shows no bonus,
    // while one at 150 does.
    item.expBonus->SetActive(ItemDef::GetAddCharaLevelExpRatio(input.itemId, attribute) > 100);
    item.imgCount->SetActive(true);
    item.itemCount->SetText(AmountText(input.num));
    item.ColorBase->SetActive(false);
  }
}

// Sends the chosen units, then replays the server's result in order: the banner, the feeding with
// its gauge, the gains and the last motion. Her id and pack are taken at the start, and the shared
// pack stays alive across the awaits even if the host lets go of it.
Routine SelCharaGrowLevel::ExpGageEffect() {
  const int charaId = host_.CurrentCharaId();
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd) co_return;
  // A copy taken before the choice is cleared below. It serves the request and later gives the
  // feeding clips their colours.
  std::vector<ItemInput> itemList = chara_grow::GroupSelection(selectLvUpItemIdList, OwnedExpItemOrder());
  // Puts the item with the most units first, so the colour kinds collected below also begin with
  // it.
  SortByDescending(itemList, &ItemInput::num);

  const chara_grow::GrowRequestHold hold(host_);
  Charas().RequestActionCharaLevelup(charaId, itemList);
  ClearSelectLvUpItem();
  host_.RefreshTabFrame();
  if (!co_await RequestsAnswered()) {
    // The gate has told of the refusal: nothing was fed, so nothing is shown.
    host_.CharaGrowSetup(charaId, false);
    co_return;
  }

  // Read only after the answer has been accepted; a refused request leaves through the branch
  // above.
  const DataManagerChara::CharaLevelupResult result = Charas().GetCharaLevelupResult();
  host_.SetEffectStatus(EffectStatus::Execute);
  const CharaDynamicData& dd = *cpd->dynamicData;
  // From here a single running level is shown, beginning with the one before the feed, so the
  // before number and its arrow go.
  lvUpTab.Num_Lv_L->GetNode().SetActive(false);
  lvUpTab.Img_Yaji->SetActive(false);
  lvUpTab.Num_Lv_R->SetText(LevelText(result.befLevel, dd.limitLevel, true));
  co_await NextFrame();

  CguiAECtrl& banner = *lvUpTab.AEImage_result;
  const chara_grow::FeedBanner look = chara_grow::FeedBannerOf(ToInt(result.successStatus));
  lvUpTab.ResultWords->SetText(std::string(look.words));
  if (const auto* replace = banner.GetNode().Peek<CguiReplaceAECtrl>()) replace->Replace(std::string(look.key));
  PlayOnce(banner);
  if (!look.sound.empty()) SoundManager::Play(std::string(look.sound));
  lvUpTab.Gage->GetNode().SetActive(true);
  lvUpTab.Gage_Up->GetNode().SetActive(false);
  // The start comes from the result and not from her data, so it does not matter whether that data
  // already holds the new level.
  lvUpTab.Gage->SetFill(chara_grow::GaugeFill(result.befExp, Charas().GetExpByNextLevel(charaId, result.befLevel)));
  // The feeding waits for the banner to end, so the two never overlap.
  co_await While([&banner] { return banner.IsPlaying(); });
  banner.GetNode().SetActive(false);

  // Where the gauge must stop within the level that the result reached.
  const float afterFill = chara_grow::GaugeFill(result.exp, Charas().GetExpByNextLevel(charaId, result.level));
  // Reset before the callback is set, so that a tap left from an earlier feed does not act on this
  // one.
  touchScreenAuth = false;
  CanvasManager::AddCallbackCmnTouchMask({this, [this](Node&) { touchScreenAuth = true; }});
  // Takes the callback off however the flow ends, even when its coroutine is destroyed halfway;
  // the callback holds `this` and must not stay behind.
  const ScopeGuard tapOff([] { CanvasManager::RemoveCallbackCmnTouchMask(); });

  std::vector<std::string> kinds;
  for (const ItemInput& input : itemList) kinds.push_back(GetItemId2AttributeId(input.itemId));
  const chara_grow::FeedingKeys keys = chara_grow::FeedingKeysOf(kinds);
  lvupAuth->baseObj->SetActive(true);
  // The three clip lists must be at least as long as their key lists, since at() throws past the
  // end.
  for (std::size_t i = 0; i < keys.a.size(); ++i) lvupAuth->AEImage_AList.at(i)->Replace(keys.a.at(i));
  for (std::size_t i = 0; i < keys.b.size(); ++i) lvupAuth->AEImage_BList.at(i)->Replace(keys.b.at(i));
  for (std::size_t i = 0; i < keys.c.size(); ++i) lvupAuth->AEImage_CList.at(i)->Replace(keys.c.at(i));

  // Beside the feeding the figure plays its growth motion, which holds the screen until its loop has played once; a
  // figure whose motions never end (one still being set up drops them) holds it no longer than a while after.
  const auto feeding =
      MakeShared<Feeding>(Feeding{.run = {.effectLevel = result.befLevel, .fill = lvUpTab.Gage->Fill()}});
  // Waits for both routines. ShowFeeding sets `shown` at its end, which in turn bounds how much
  // longer the motion can hold the flow.
  co_await Together(GrowthMotion(host_.Figure(), feeding), ShowFeeding(cpd, result, afterFill, feeding));
  const chara_grow::GaugeRun& run = feeding->run;
  motionHost_.Start(FinalMotion(host_.Figure(), run.isLvup ? ActKey::POSITIVE : ActKey::EXP_GROWTH_EN));
  lvupAuth->baseObj->SetActive(false);
  lvUpTab.AEImage_LevelUP->GetNode().SetActive(false);
  // Set before the view is set up again, because SelectLvUp takes Execute for a feed still under
  // way and would keep the level before on show.
  host_.SetEffectStatus(EffectStatus::Finished);
  if (run.playVoice && cpd->staticData) SoundManager::PlayVoice(cpd->staticData->cueSheetName(), VOICE_TYPE::LUP01);
  host_.CharaGrowSetup(charaId, false);
  // Told last, over the renewed view, and only when the server gave back units that would have
  // gone beyond the experience limit.
  if (result.returnItem) {
    CanvasManager::HdlOpenWindowBasic().Setup(PrjUtil::MakeMessage("確認"),
                                              PrjUtil::MakeMessage("已取消使用後會超過EXP上限的\nTamsel饅頭與金幣！"),
                                              PresetType::CLOSE, true);
    CanvasManager::HdlOpenWindowBasic().Open();
  }
}

// The pack, the result and the record are taken by value, since a reference to a caller's
// temporary could be gone once the coroutine has been suspended.
Routine SelCharaGrowLevel::ShowFeeding(Shared<CharaPackData> cpd, DataManagerChara::CharaLevelupResult result,
                                       float afterFill, Shared<Feeding> feeding) {
  const CharaDynamicData& dd = *cpd->dynamicData;
  chara_grow::GaugeRun& run = feeding->run;
  {
    const SoundManager::Playback gaugeSE = SoundManager::Play("prd_se_friends_levelup_gauge", true);
    const SoundManager::Playback tamselbunSE = SoundManager::Play("prd_se_friends_tamselbun_hit", true);
    // Both sounds loop, so something has to stop them. The guard does it at the end of this block,
    // before the gains are shown, and also if the coroutine is destroyed during the feeding.
    const ScopeGuard stopSounds([gaugeSE, tamselbunSE] {
      gaugeSE.Stop();
      tamselbunSE.Stop();
    });
    CguiAECtrl& feed = *lvupAuth->AEImage_TamselbunFeed;
    // A clip never played counts as playing, so the first round is started whatever it says.
    bool started = false;
    while (true) {
      // Ends the walk once the running level is above the result's, say 13 against 12, unless the
      // gauge is marked full, in which case it takes a further step.
      if (!run.full && result.level < run.effectLevel) break;
      // The clip plays one round at a time and is started again whenever a round is over, for as
      // long as the gauge runs.
      if (!std::exchange(started, true) || !feed.IsPlaying()) {
        feed.GetImage().playLoop = false;
        feed.PlayAnimation(CguiAECtrl::AmimeType::START);
      }
      // The exchange uses the tap up, so one tap counts for a single step and a later one is
      // needed to act again.
      run = chara_grow::StepGauge(run, result.level, afterFill, std::exchange(touchScreenAuth, false));
      if (run.mark) PlayOnce(*lvUpTab.AEImage_LevelUP);
      lvUpTab.Gage->SetFill(run.fill);
      lvUpTab.Num_Lv_R->SetText(LevelText(run.effectLevel, dd.limitLevel, true));
      // Tested after drawing, so the final level and fill are on screen when the loop is left.
      if (run.done) break;
      co_await NextFrame();
    }
    // The feeding's last round, which a clip that loops by itself would never end.
    co_await Until([&feed, frames = 0]() mutable { return !feed.IsPlaying() || ++frames > kFeedTailFrames; });
  }

  lvUpTab.Result_Lvup->GetNode().SetActive(true);
  // Both sets use the same rank and differ in level alone, so their difference is what the levels
  // gave: 1260 against 1200 is shown as 體力 +60.
  const PrjUtil::ParamPreset after = PrjUtil::CalcParamByChara(dd, run.effectLevel, dd.rank);
  const PrjUtil::ParamPreset before = PrjUtil::CalcParamByChara(dd, result.befLevel, dd.rank);
  const std::pair<std::string_view, int> gains[] = {
      {"體力 +", after.hp - before.hp}, {"攻擊 +", after.atk - before.atk}, {"防禦 +", after.def - before.def}};
  for (const auto& [label, gain] : gains) {
    // A parameter that did not grow is passed over. When no level was gained both sets are equal
    // and nothing is shown.
    if (gain <= 0) continue;
    SoundManager::Play("prd_se_friends_levelup_font");
    lvUpTab.Num_Result->SetText(std::string(label) + AmountText(gain));
    // The three gains share one text, so each animation has to end before the next gain replaces
    // it.
    co_await lvUpTab.Result_Lvup->PlayToEnd(ExCguiStatus::START);
  }
  lvUpTab.Result_Lvup->GetNode().SetActive(false);
  // Must stay the last step: it starts the countdown after which GrowthMotion stops waiting for
  // the figure.
  feeding->shown = true;
}

// Raises the cap by one limit step, with no units involved. A refusal sets the view up again
// without the presentation; otherwise the burst is awaited, while the figure's motion runs on
// motionHost_ and may outlast it.
Routine SelCharaGrowLevel::LevelLimitOverEffect() {
  const int charaId = host_.CurrentCharaId();
  const chara_grow::GrowRequestHold hold(host_);
  Charas().RequestActoinCharaLimitLevelUp(charaId);
  if (!co_await RequestsAnswered()) {
    host_.CharaGrowSetup(charaId, false);
    co_return;
  }
  host_.SetEffectStatus(EffectStatus::Execute);
  CguiAECtrl& burst = *lvLimitOpen.AEImage_result;
  PlayOnce(burst);
  SoundManager::Play("prd_se_friends_level_expansion");
  motionHost_.Start(FinalMotion(host_.Figure(), ActKey::JOY));
  if (const Ref<RenderTextureChara> figure = host_.Figure()) figure->PlayVoice(VOICE_TYPE::JOY01);
  co_await While([&burst] { return burst.IsPlaying(); });
  burst.GetNode().SetActive(false);
  host_.SetEffectStatus(EffectStatus::Finished);
  host_.CharaGrowSetup(charaId, false);
}

// One window with one slot serves the items in turn; OnLongTouchlvUpIcon gives lvUpItem its item
// at each opening.
void SelCharaGrowLevel::InitItemUseWindow(Node& windows) {
  itemUseWindow.emplace(WindowItemUse::PlaceIn(windows));
  WindowItemUse& window = *itemUseWindow;
  Node& slot = Resources::Instantiate(kItemIconSet, *window.Icon_Item);
  slot.SetName("icon");
  lvUpItem = MakeSlot(slot);
  window.Gage_Up->GetNode().SetActive(false);
  for (const Ref<CguiButtonCtrl>& button : {window.Btn_Plus, window.Btn_Minus}) {
    button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &SelCharaGrowLevel::OnClickButtonForItemUse});
  }
  window.SliderBar->onChange.Add(this, &SelCharaGrowLevel::OnValueChanged);
}

void SelCharaGrowLevel::OnLongTouchlvUpIcon(int itemId) {
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd || itemId == 0) return;
  WindowItemUse& window = *itemUseWindow;
  window.owCtrl->Setup("請選擇物品數量", std::nullopt, PresetType::OK, true,
                       {this, &SelCharaGrowLevel::OnItemUseWindowCallback});
  window.owCtrl->Open();
  lvUpItem.iconItemCtrl->GetNode().SetActive(true);
  lvUpItem.iconItemCtrl->Setup(DataManager::DmItem().GetItemStaticBase(itemId));
  lvUpItem.itemId = itemId;

  // What is still missing to the cap once the other chosen units are counted, and what they cost.
  const CharaDef::AttributeType attribute =
      cpd->staticData ? cpd->staticData->baseData.attribute : CharaDef::AttributeType{};
  std::int64_t need = Charas().GetNeedExpByLimitLevel(cpd->id);
  std::int64_t cost = 0;
  for (const int unit : selectLvUpItemIdList) {
    // This item's own units are left out, as the slider is about to decide them. With 5000 missing
    // and two other units of 1000 experience and 100 gold each, 3000 is still needed and 200 gold
    // is taken up.
    if (unit == itemId) continue;
    const ItemDef::AddCharaLevelExp other = ItemDef::GetAddCharaLevelExpBase(unit, attribute);
    need -= other.addExp;
    cost += other.needGold;
  }
  const ItemDef::AddCharaLevelExp own = ItemDef::GetAddCharaLevelExpBase(itemId, attribute);
  const int useful = chara_grow::LargestUsefulCount(need, own.addExp, own.needGold, Owned(itemId), Gold(), cost);
  const int chosen = chara_grow::UnitsOf(selectLvUpItemIdList, itemId);
  // The range never falls below the units already chosen: with a useful count of 2 and 3 chosen it
  // goes up to 3, so opening the window does not cut the choice.
  window.SliderBar->SetRange(0, static_cast<float>(std::max(useful, chosen)));
  window.SliderBar->SetValueSilently(static_cast<float>(chosen));
  // The slider was set silently, which tells no listener, so the window is painted by hand.
  SelectLvUpForWindow(chosen);
}

// Previews a count without touching selectLvUpItemIdList: the tentative list lives only in this
// call, and the choice changes when OnItemUseWindowCallback gets the OK.
void SelCharaGrowLevel::SelectLvUpForWindow(int value) {
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd) return;
  WindowItemUse& window = *itemUseWindow;
  const int itemId = lvUpItem.itemId;
  const std::vector<int> tentative = chara_grow::TentativeSelection(selectLvUpItemIdList, itemId, value);
  const DataManagerChara::SimulateAddExpResult preview =
      Charas().SimulateAddExp(*cpd, chara_grow::GroupSelection(tentative, OwnedExpItemOrder()));
  // Counts the other chosen items too, so with the slider at 0 the preview still shows what those
  // units give.
  const bool any = !tentative.empty();
  for (const Ref<Node>& before : {Ref<Node>(window.Num_Lv_Before->GetNode()), window.Txt_Lv_Before, window.Img_Yaji,
                                  Ref<Node>(window.Gage_Up->GetNode())}) {
    before->SetActive(any);
  }
  window.Num_Lv_After->GetNode().SetActive(true);
  window.Txt_Lv_After->SetActive(true);
  const int maximum = FloorToInt(window.SliderBar->Max());
  window.Btn_Minus->SetActEnable(chara_grow::UnitsOf(tentative, itemId) > 0);
  window.Btn_Plus->SetActEnable(value != maximum);
  lvUpItem.iconItemCtrl->SetActEnable(value != maximum);
  lvUpItem.itemNum->GetNode().SetActive(true);
  lvUpItem.itemNum->SetText(AmountText(Owned(itemId)));
  lvUpItem.imgCount->SetActive(value > 0);
  lvUpItem.itemCount->SetText(AmountText(value));

  const CharaDynamicData& dd = *cpd->dynamicData;
  const int limit = dd.limitLevel;
  window.Num_Lv_Before->SetText(PrjUtil::MakeMessage(LevelText(dd.level, limit, false)));
  window.Num_Lv_After->SetText(PrjUtil::MakeMessage(PreviewLevelText(preview.level, dd.level, limit)));
  const std::int64_t need = Charas().GetExpByNextLevel(dd.id, preview.level);
  const std::int64_t next = preview.level < limit ? need - preview.exp : 0;
  window.Num_Exp_Next->SetText(PrjUtil::MakeMessage(ToNextText(next)));
  window.Num_BeforeCoin->SetText(AmountText(Gold()));
  window.Num_AfterCoin->SetText(AmountText(Gold() - preview.costGold));
  const bool atCap = preview.level >= limit;
  window.Gage_Up->SetFill(atCap ? 1.0F : chara_grow::GaugeFill(preview.exp, need));
  window.Gage->SetFill(atCap ? 1.0F : chara_grow::GaugeFill(dd.exp, Charas().GetExpByNextLevel(dd.id, dd.level)));
  window.Gage->GetNode().SetActive(dd.level >= preview.level);
}

// The slider gives a float, and part of a unit does not count: 2.9 is taken as 2.
void SelCharaGrowLevel::OnValueChanged(float value) { SelectLvUpForWindow(FloorToInt(value)); }

// One handler for both buttons, told apart by identity. StepCount gets the slider's maximum as its
// bound, and the new value is set silently, so the window is painted once, by the call below.
void SelCharaGrowLevel::OnClickButtonForItemUse(CguiButtonCtrl& button) {
  WindowItemUse& window = *itemUseWindow;
  const int value = FloorToInt(window.SliderBar->Value());
  const int maximum = FloorToInt(window.SliderBar->Max());
  int next = value;
  if (&button == window.Btn_Minus.Get()) next = chara_grow::StepCount(value, maximum, false);
  if (&button == window.Btn_Plus.Get()) next = chara_grow::StepCount(value, maximum, true);
  window.SliderBar->SetValueSilently(static_cast<float>(next));
  SelectLvUpForWindow(next);
}

bool SelCharaGrowLevel::OnItemUseWindowCallback(int index) {
  // Any button but the OK closes without a change.
  if (index != 0) return true;
  // The slider started at the units already chosen, so its value is the item's new total and not
  // an addition to it.
  const int count = FloorToInt(itemUseWindow->SliderBar->Value());
  selectLvUpItemIdList = chara_grow::ApplyCount(std::move(selectLvUpItemIdList), lvUpItem.itemId, count);
  // Goes before the frame's refresh, which depends on the cost that this stores.
  SelectLvUp();
  host_.RefreshTabFrame();
  return true;
}
