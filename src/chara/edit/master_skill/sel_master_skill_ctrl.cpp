/*
 * Runs the master-skill growth screen: the owned skills in a list, the chosen one with its feed
 * slider beside it, and a confirmation before anything is sent. Setup loads the lists and selects
 * the first skill. Picking a row or moving the slider updates selectGrowSkillData, which the
 * preview, the window and the request all read. Confirming starts RequestMasterSkilGrow, which
 * sends the feed, plays the gauge up to the new level and builds the selection again; isGrowing
 * keeps out new picks and confirmations until then. Initialize has to come before the rest.
 */
#include "chara/edit/master_skill/sel_master_skill_ctrl.h"

#include <algorithm>
#include <string>

#include "chara/edit/master_skill/master_skill_rules.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "ui/flow/touch_block.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(SelMasterSkillCtrl);

namespace {

using LevelItemData = DataManagerMasterSkill::LevelItemData;
using NextCalc = DataManagerMasterSkill::NextCalcSkillLevelExp;

constexpr int kDecide = 1;
constexpr std::string_view kGrownOpen = "<color=#FF7B16FF>";
constexpr std::string_view kGrownClose = "</color>";
constexpr std::string_view kToNextLevel = "離下個Lv還有";
// A placeholder for both numbers of the level labels, until a selection or a feed writes real
// ones.
constexpr int kPanelLevelAtBuild = 99;

DataManagerMasterSkill& Skills() { return DataManager::DmMasterSkill(); }

// "Param01" / "Param02" of the label's authored text, the level highlighted when the feed changes it.
void ShowLevel(CguiTextCtrl& text, int level, int levelMax, bool highlighted = false) {
  std::string shown = std::to_string(level);
  if (highlighted) shown = std::string(kGrownOpen) + shown + std::string(kGrownClose);
  text.ReplaceTextByDefault({{"Param01", shown}, {"Param02", std::to_string(levelMax)}});
}

int LevelMaxOf(int skillId) {
  const auto skill = Skills().GetSkillData(skillId);
  return skill ? skill->LevelMax : 0;
}

// A skill without a user record counts as having no experience rather than as an error.
std::int64_t SkillExpOf(int skillId) {
  for (const auto& record : Skills().UserMasterSkillDataList()) {
    if (record->SkillId == skillId) return record->Exp;
  }
  return 0;
}

// Takes the largest Exp of all rows, so their order does not matter. Without any rows the result
// is 0, nothing counts as missing, and SliderMax offers no items.
std::int64_t TopExpOf(int skillId) {
  const auto skill = Skills().GetSkillData(skillId);
  std::int64_t top = 0;
  for (const auto& row : Skills().GetLevenDataList(skill ? skill->LevelId : 0)) top = std::max(top, row.Exp);
  return top;
}

std::int64_t OwnCoins() { return DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_T_COIN).num; }

std::string SkillText(const MasterSkillPackData& skill, int level, bool isGrow) {
  return skill.staticData ? skill.staticData->MakeSkillText(level, isGrow) : "";
}

}  // namespace

void SelMasterSkillCtrl::Initialize() {
  Node& screen = Resources::Instantiate(kScreen, GetNode());
  ScrollButtonList.clear();
  guiData.emplace(screen);
  MasterSkillGui::RightObj& right = guiData->Right;
  right.AEImage_ExpUp->GetNode().SetActive(false);
  right.AEImage_LvUp->GetNode().SetActive(false);
  ShowLevel(*right.LevelNumBefore, kPanelLevelAtBuild, kPanelLevelAtBuild);
  ShowLevel(*right.LevelNumAfter, kPanelLevelAtBuild, kPanelLevelAtBuild);

  // The callbacks are set before Attach and Show, so that no row can be made without OnStartScroll
  // recording it in ScrollButtonList.
  list_.onCreate = {this, &SelMasterSkillCtrl::OnStartScroll};
  list_.onTap = {this, &SelMasterSkillCtrl::OnClickSkillSelectButton};
  list_.Attach(guiData->Left.ScrollView->GetNode(), {this, &SelMasterSkillCtrl::OnUpdateScroll});
  list_.Show(0, 0);

  right.Exchange->onChange.Add(this, [this](int count) { OnCountChanged(count); });
  right.Exchange->Setup(0, 0, 0);
  right.ExecuteButton->AddOnClickListener(Callback<>{this, &SelMasterSkillCtrl::OnClickExecuteButton});
  // The holder is emptied first, so that the icon created next is the one that SetupSelectedInfo
  // finds when it searches the children.
  right.ItemIconSetIconHolder->DestroyChildren();
  IconItemCtrl::Create(*right.ItemIconSetIconHolder);
  selectGrowSkillData = {};

  // The confirmation lies over the menu bar, as every modal window does.
  Node& window = Resources::Instantiate(kWindow, CanvasManager::SystemPanel());
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, window, true);
  window.SetParent(CanvasManager::SystemPanel());
  windowRoot_ = window;
  masterSkillGrowWindow.emplace(WindowMasterSkill::PlaceIn(window));
  // The window keeps its authored title; the message has no place in it.
  masterSkillGrowWindow->owCtrl->Setup(std::nullopt, "", PresetType::CANCEL_OK, true);
}

// A second call does nothing, since the root is cleared and the window's widgets are let go
// together with it.
void SelMasterSkillCtrl::DestroyWindow() {
  if (windowRoot_) windowRoot_->Destroy();
  windowRoot_ = nullptr;
  masterSkillGrowWindow.reset();
}

// UpdateMasterSkill has to come first: the selection and the list's row count are both taken from
// what it loads. Each visit starts again at the first skill.
void SelMasterSkillCtrl::Setup() {
  UpdateMasterSkill();
  focusIndex_ = 0;
  isGrowing = false;
  SetupSelectedInfo();
  list_.Show(Count(MasterSkillPackDataList), focusIndex_);
  guiData->SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::START);
  IERequestMasterSkillGrow = {};
}

void SelMasterSkillCtrl::OnClickMenuReturn(Callback<> callback) {
  guiData->SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::END, std::move(callback));
}

// Sorting by id keeps focusIndex_ on the same skill when the list is loaded again after a growth,
// as long as the same skills are owned.
void SelMasterSkillCtrl::UpdateMasterSkill() {
  MasterSkillPackDataList = ValuesOf(DataManager::DmChara().GetUserMasterSkillMap());
  StableSort(MasterSkillPackDataList, [](const auto& a, const auto& b) { return a->id < b->id; });
  LevelItemDataList = Skills().GetLevelItemDataList();
}

void SelMasterSkillCtrl::OnStartScroll(SkillGrowBarGui& row) { ScrollButtonList.push_back(row); }

void SelMasterSkillCtrl::OnUpdateScroll(SkillGrowBarGui& row, int index) {
  if (!HasIndex(MasterSkillPackDataList, index)) return;
  const MasterSkillPackData& skill = *MasterSkillPackDataList[index];
  row.SkillName->SetText(skill.staticData ? skill.staticData->skillName : "");
  ShowLevel(*row.LevelText, skill.dynamicData.level, LevelMaxOf(skill.id));
  if (skill.staticData) row.SkillMiniIcon->SetImageByName(skill.staticData->iconMiniName());
  // Set from focusIndex_ at every update and not only on a tap, so a row that is given another
  // index shows the right frame too.
  row.CurrentFrame->SetActive(index == focusIndex_);
}

void SelMasterSkillCtrl::OnClickSkillSelectButton(int index) {
  // A pick during a growth would rewrite the panel on which the gauge is still climbing.
  if (isGrowing || !HasIndex(MasterSkillPackDataList, index)) return;
  // The earlier focus need not be looked up: every recorded row loses its frame, then the tapped
  // one gains it if the list has a cell for it.
  for (const SkillGrowBarGui& row : ScrollButtonList) row.CurrentFrame->SetActive(false);
  if (SkillGrowBarGui* row = list_.CellAt(index)) row->CurrentFrame->SetActive(true);
  focusIndex_ = index;
  SetupSelectedInfo();
}

// Shows the skill at focusIndex_ with nothing fed yet, and collects in selectGrowSkillData what
// the later steps need. The "before" labels are hidden, so LevelNumAfter carries the present level
// until a feed is chosen.
void SelMasterSkillCtrl::SetupSelectedInfo() {
  MasterSkillGui::RightObj& right = guiData->Right;
  // Without an owned skill the panel shows nothing to feed.
  right.root->SetActive(HasIndex(MasterSkillPackDataList, focusIndex_));
  if (!HasIndex(MasterSkillPackDataList, focusIndex_)) return;
  const Shared<MasterSkillPackData>& skill = MasterSkillPackDataList[focusIndex_];
  const int levelMax = LevelMaxOf(skill->id);
  const int level = skill->dynamicData.level;

  if (skill->staticData) {
    right.SkillIcon->SetImageByName(skill->staticData->iconName());
    right.SkillName->SetText(skill->staticData->skillName);
  }
  right.LevelTextBefore->GetNode().SetActive(false);
  right.LevelNumBefore->GetNode().SetActive(false);
  right.LevelArrow->SetActive(false);
  ShowLevel(*right.LevelNumAfter, level, levelMax);

  selectGrowSkillData.skillPackData = skill;
  // Only the first level item is ever fed on this screen. Without one the item id falls back to 0.
  selectGrowSkillData.useLvItem = LevelItemDataList.empty() ? std::nullopt : std::optional(LevelItemDataList.front());
  const int itemId = selectGrowSkillData.useLvItem ? selectGrowSkillData.useLvItem->ItemId : 0;
  const ItemData owned = DataManager::DmItem().GetUserItemData(itemId);
  if (IconItemCtrl* icon = right.ItemIconSetIconHolder->GetInChildren<IconItemCtrl>(Search::kAll).Get())
    icon->Setup(owned.staticData);
  right.ItemIconSetHaveCountText->SetText(AmountText(owned.num));
  right.UseItemNameText->SetText(owned.staticData ? owned.staticData->GetName() : "");
  // The feed goes back to 0 here as well as in the slider below, so the two agree even if the
  // slider reports no change.
  selectGrowSkillData.useItem = {.itemId = itemId, .num = 0};
  right.OwnCoinText->SetText(AmountText(OwnCoins()));

  // Calculating with 0 items gives the skill's present standing, which is what this gauge shows.
  const NextCalc now = Skills().CalcMasterSkillLevelExp(skill->id, {{.itemId = itemId, .num = 0}});
  right.ExpGageNow->SetFill(MasterSkillRules::GaugeFill(now, levelMax));

  const LevelItemData lvItem = selectGrowSkillData.useLvItem.value_or(LevelItemData{});
  // With 5000 coins at 1000 per item, 20 items owned, and 700 experience missing at 300 per item,
  // the limits are 5, 20 and 3, so the slider ends at 3.
  const int most = MasterSkillRules::SliderMax({.ownCoins = OwnCoins(),
                                                .coinsPerItem = lvItem.CoinNum,
                                                .topExp = TopExpOf(skill->id),
                                                .skillExp = SkillExpOf(skill->id),
                                                .expPerItem = lvItem.Exp,
                                                .ownedItems = owned.num});
  right.Exchange->Setup(0, most, 0);

  // At the top level the feed controls give way to InfoMax.
  const bool atTop = level == levelMax;
  right.InfoMax->SetActive(atTop);
  right.ExpInfo->SetActive(!atTop);
  right.ItemIconSet->SetActive(!atTop);
  right.UseItemNameText->GetNode().SetActive(!atTop);
  right.Exchange->GetNode().SetActive(!atTop);
  // Called last because it reads the skill, the item and the count set above; with a count of 0 it
  // also turns the execute button off.
  UpdateNextLevelInfo();
}

void SelMasterSkillCtrl::OnCountChanged(int count) {
  selectGrowSkillData.useItem.num = count;
  UpdateNextLevelInfo();
}

// Previews the chosen feed without sending anything. It needs selectGrowSkillData.skillPackData,
// which SetupSelectedInfo fills before calling here.
void SelMasterSkillCtrl::UpdateNextLevelInfo() {
  MasterSkillGui::RightObj& right = guiData->Right;
  const MasterSkillPackData& skill = *selectGrowSkillData.skillPackData;
  const int count = selectGrowSkillData.useItem.num;
  const int level = skill.dynamicData.level;
  const int levelMax = LevelMaxOf(skill.id);
  const NextCalc next = Skills().CalcMasterSkillLevelExp(skill.id, {selectGrowSkillData.useItem});

  // A feed may add experience without reaching a new level. Going from 5 to 5 shows both numbers
  // plainly; going from 5 to 7 highlights the 7 and asks for the skill text in its grown form.
  const bool feeds = next.AddExp >= 1;
  const bool rises = feeds && next.AfterLevel != level;
  right.SkillInfo->SetText(SkillText(skill, feeds ? next.AfterLevel : level, rises));
  right.LevelTextBefore->GetNode().SetActive(feeds);
  right.LevelNumBefore->GetNode().SetActive(feeds);
  right.LevelArrow->SetActive(feeds);
  if (feeds) ShowLevel(*right.LevelNumBefore, level, levelMax);
  ShowLevel(*right.LevelNumAfter, feeds ? next.AfterLevel : level, levelMax, rises);

  // The preview is drawn on ExpGageUp alone. ExpGageNow is merely hidden and must keep its fill,
  // because the growth routine reads it as the start of the climb.
  right.ExpGageNow->GetNode().SetActive(count < 1);
  right.ExpGageUp->GetNode().SetActive(count >= 1);
  right.ExpGageUp->SetFill(MasterSkillRules::GaugeFill(next, levelMax));
  right.ExpNextNum->SetText(std::string(kToNextLevel) + AmountText(next.RequiredExp()));
  right.ItemIconSetUseCountObj->SetActive(count >= 1);
  right.ItemIconSetUseCountText->SetText(AmountText(count));

  // Widened before the multiplication, so a large count cannot overflow an int. Three items at
  // 1500 coins show 4500, and a cost of 0 shows as a dash.
  const std::int64_t cost =
      static_cast<std::int64_t>(selectGrowSkillData.useLvItem ? selectGrowSkillData.useLvItem->CoinNum : 0) * count;
  right.UseCoinText->SetText(cost == 0 ? "-" : AmountText(cost));
  right.ExecuteButton->SetActEnable(count >= 1);
}

void SelMasterSkillCtrl::OnClickExecuteButton() {
  if (isGrowing || selectGrowSkillData.useItem.num < 1) return;
  // The window is filled before it opens, from the feed as it stands at the press.
  masterSkillGrowWindow->Setup(selectGrowSkillData);
  masterSkillGrowWindow->owCtrl->RegistCallback({this, &SelMasterSkillCtrl::OnClickWindowButton});
  masterSkillGrowWindow->owCtrl->Open();
}

// Any button but kDecide returns true and starts nothing. Confirming returns false, which leaves
// the closing to the routine, and sets isGrowing before the routine starts, so a second press
// cannot send the feed twice.
bool SelMasterSkillCtrl::OnClickWindowButton(int index) {
  if (index != kDecide || isGrowing) return true;
  isGrowing = true;
  StartRoutine(IERequestMasterSkillGrow, RequestMasterSkilGrow());
  return false;
}

// Sets the skill's state before and after the feed side by side, using the same calculation as the
// preview on the panel.
void SelMasterSkillCtrl::WindowMasterSkill::Setup(const GrowSkillData& setting) {
  openSettings = setting;
  const MasterSkillPackData& skill = *setting.skillPackData;
  const int count = setting.useItem.num;
  const int level = skill.dynamicData.level;
  const int levelMax = LevelMaxOf(skill.id);
  const NextCalc next = Skills().CalcMasterSkillLevelExp(skill.id, {setting.useItem});
  const bool rises = next.AfterLevel != level;

  if (skill.staticData) {
    SkillIcon->SetImageByName(skill.staticData->iconName());
    SkillName->SetText(skill.staticData->skillName);
  }
  SkillInfoBefore->SetText(SkillText(skill, level, false));
  SkillInfoAfter->SetText(SkillText(skill, next.AfterLevel, rises));
  ExpNextNum->SetText(std::string(kToNextLevel) + AmountText(next.RequiredExp()));
  ExpGageNow->GetNode().SetActive(count < 1);
  ExpGageUp->GetNode().SetActive(count >= 1);
  (count < 1 ? ExpGageNow : ExpGageUp)->SetFill(MasterSkillRules::GaugeFill(next, levelMax));
  ShowLevel(*LevelNumBefore, level, levelMax);
  ShowLevel(*LevelNumAfter, next.AfterLevel, levelMax, rises);

  const ItemData owned = DataManager::DmItem().GetUserItemData(setting.useItem.itemId);
  if (owned.staticData) {
    UseItemIcon->SetRawImage(owned.staticData->GetIconName());
    UseItemName->SetText(owned.staticData->GetName());
  }
  UseItemBeforeNum->SetText(AmountText(owned.num));
  UseItemAfterNum->SetText(AmountText(owned.num - count));
  // The slider's limit keeps the remainders from going below zero: 5000 coins less 3 items at 1000
  // each leave 2000.
  const std::int64_t coins = OwnCoins();
  const std::int64_t cost = static_cast<std::int64_t>(setting.useLvItem ? setting.useLvItem->CoinNum : 0) * count;
  UseGoldBeforeNum->SetText(AmountText(coins));
  UseGoldAfterNum->SetText(AmountText(coins - cost));
}

// Sends the feed, closes the window, waits for the answer, plays the climb and then rebuilds the
// screen. The skill and the feed are held in locals, so the routine does not depend on the
// selection while it waits.
Routine SelMasterSkillCtrl::RequestMasterSkilGrow() {
  // Runs on every way out, also when the routine is dropped midway, so isGrowing cannot stay set
  // and block the screen.
  ScopeGuard finished([this] { isGrowing = false; });
  const TouchBlock block;
  MasterSkillGui::RightObj& right = guiData->Right;
  const Shared<MasterSkillPackData> skill = selectGrowSkillData.skillPackData;
  const ItemInput use = selectGrowSkillData.useItem;
  const int levelMax = LevelMaxOf(skill->id);
  // Level and fill are taken before the request, since afterLevel is later read from this same
  // skill object.
  const int beforeLevel = skill->dynamicData.level;
  const float beforeFill = right.ExpGageNow->Fill();

  Skills().RequestActionMasterSkillGrow(skill->id, {{.use_item_id = use.itemId, .use_item_num = use.num}});
  // Closed in the next frame: the window takes no request to close while it is still in the answer's callback.
  co_await NextFrame();
  masterSkillGrowWindow->owCtrl->ForceClose();
  // A refusal has been shown by the gate; the screen settles on what the skill has now either way.
  co_await RequestsAnswered();

  const int afterLevel = skill->dynamicData.level;
  const NextCalc now = Skills().CalcMasterSkillLevelExp(skill->id, {{.itemId = use.itemId, .num = 0}});
  // A denominator below 1 is taken as a full gauge, which also keeps the division away from 0.
  const float afterFill =
      now.Denominator < 1 ? 1.0F : static_cast<float>(static_cast<double>(now.Numerator) / now.Denominator);

  // The panel goes from the preview back to the state before the feed, so that the climb starts
  // from the skill's old level and fill.
  right.ExpGageUp->GetNode().SetActive(false);
  right.ExpGageUp->SetFill(0);
  right.ExpGageNow->GetNode().SetActive(true);
  right.ExpGageNow->SetFill(beforeFill);
  right.LevelTextBefore->GetNode().SetActive(false);
  right.LevelNumBefore->GetNode().SetActive(false);
  right.LevelArrow->SetActive(false);
  ShowLevel(*right.LevelNumAfter, beforeLevel, levelMax);
  {
    const SoundManager::Playback gauge = SoundManager::Play("prd_se_friends_levelup_gauge", true);
    // The guard ends the gauge's sound with this block, whether the climb finishes or the routine
    // is dropped during it.
    ScopeGuard stopGauge([gauge] { gauge.Stop(); });
    MasterSkillRules::GaugeRun run{.level = beforeLevel, .fill = beforeFill};
    while (true) {
      run = MasterSkillRules::StepGauge(run, afterLevel, afterFill);
      // Nothing is drawn on the finishing step, because the step before it already showed the
      // final fill.
      if (run.done) break;
      if (run.levelUp) {
        ShowLevel(*right.LevelNumAfter, run.level, levelMax);
        // Activated at every level gained, because the callback at the end of an earlier run hides
        // the node again.
        right.AEImage_LvUp->GetNode().SetActive(true);
        right.AEImage_LvUp->GetImage().autoPlay = true;
        right.AEImage_LvUp->GetImage().playLoop = false;
        right.AEImage_LvUp->PlayAnimation(CguiAECtrl::AmimeType::START,
                                          {this, [this] { guiData->Right.AEImage_LvUp->GetNode().SetActive(false); }});
        SoundManager::Play("prd_se_friends_levelup_font");
      }
      right.ExpGageNow->SetFill(run.fill);
      co_await NextFrame();
    }
  }
  // The list data is loaded first, as the rows and the selection both read it. SetupSelectedInfo
  // then puts the slider back to 0, with a new limit from the coins and items that are left.
  UpdateMasterSkill();
  list_.Refresh();
  SetupSelectedInfo();
}
