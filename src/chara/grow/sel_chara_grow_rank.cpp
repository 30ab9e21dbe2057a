/*
 * Takes a rank-up from the price shown on the tab to the result window. The right button opens the
 * confirmation, whose positive answer hands RankUpGageEffect to the host as a sequence. That
 * routine sends the request, refreshes the screen, plays the presentation and ends in ShowResult.
 * Closing the result then announces a costume if the new rank brings one. rankReached_ carries the
 * rank from ShowResult to that last callback, and the windows are built once in the constructor
 * and refilled for each use.
 */
#include "chara/grow/sel_chara_grow_rank.h"

#include "chara/grow/chara_grow_rules.h"
#include "chara/grow/grow_flow.h"
#include "chara/grow/rank_up_rules.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/scope_guard.h"
#include "engine/templates/resources.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/item_windows/get_item_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/windows/chara/window_wild_result.h"

namespace {

using chara_grow::GrowButton;
using BTN_TYPE = CguiOpenWindowCtrl::BTN_TYPE;

// Position of the upgrade button in OpenConfirm's list: cancel is 0, upgrade is 1. Reordering that
// list means changing this too.
constexpr int kConfirm = 1;
// The rank-up's figure stands beside the screen's own, which takes layer 0.
constexpr int kFigureLayer = 1;
constexpr std::string_view kIconChara = "CmnIconFrame/GUI/Prefab/Icon_Chara";

DataManagerChara& Charas() { return DataManager::DmChara(); }
using chara_grow::Gold;
using chara_grow::Owned;

Ref<IconCharaCtrl> MakeCharaIcon(Node& parent) {
  return Resources::Instantiate(kIconChara, parent).Require<IconCharaCtrl>();
}

// Without static data the ceiling is 0, which hides all stars and makes GetStrengthButtons treat
// the character as fully ranked.
int RankHigh(const CharaPackData& chara) { return chara.staticData ? chara.staticData->baseData.rankHigh : 0; }

void ShowStars(const std::vector<Ref<CguiImageCtrl>>& stars, int rank, int rankHigh) {
  for (int i = 0; i < Count(stars); ++i) {
    Node& star = stars.at(i)->GetNode();
    star.Require<CguiReplaceSpriteCtrl>().Replace(chara_grow::RankStarSprite(i, rank));
    // The ceiling sets how many stars are seen, the rank how they look: with rankHigh 5, indexes 0
    // to 4 show and a sixth star is hidden.
    star.SetActive(i < rankHigh);
  }
}

// An unknown item gives an empty name, so callers need no null check.
std::string ItemName(int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetName() : "";
}

}  // namespace

// The owned count is read once, here; build a new RankUpItem after gems change.
SelCharaGrowRank::RankUpItem::RankUpItem(const GrowItemData& cost)
    : itemStatic(DataManager::DmItem().GetItemStaticBase(cost.item.id)),
      itemOwnNum(Owned(cost.item.id)),
      itemNeedNum(static_cast<int>(cost.item.num)) {}

SelCharaGrowRank::SelCharaGrowRank(chara_grow::SelCharaGrowHost& host, Node& content, Node& windowParent)
    : host_(host), rankUpTab(content) {
  Node& windows = chara_grow::MakeTabWindows(kWindows, windowParent);
  // Kept for the destructor, which has to remove these nodes itself.
  windowsRoot_ = windows;
  const Windows bound(windows);
  rankUpAuth.emplace(*bound.CharaRankUpAuth);
  // Stays hidden until RankUpGageEffect activates it.
  bound.CharaRankUpAuth->SetActive(false);
  rankUpWindow.emplace(bound.Window_RankUp);
  // iconChara has no binding of its own, so it must be created here before OpenConfirm or
  // ShowResult uses it.
  rankUpWindow->iconChara = MakeCharaIcon(*rankUpWindow->iconCharaObject);
  rankUpWindow->ParamAll.Info05->SetActive(false);
  rankUpResultWindow.emplace(bound.Window_RankUp_After);
  rankUpResultWindow->iconChara = MakeCharaIcon(*rankUpResultWindow->iconCharaObject);
  rankUpResultWindow->ParamAll.Info05->SetActive(false);

  // The template's own icon gives way to the one created under the same Icon_Item node below; left
  // active, both would show.
  rankUpTab.ReadyMadeIcon->SetActive(false);
  rankUpTab.GageUp->SetActive(false);
  rankUpTab.ItemIconCtrl = IconItemCtrl::Create(*rankUpTab.Icon_Item);
}

SelCharaGrowRank::~SelCharaGrowRank() {
  // The presentation is bound to a node under windowsRoot_, so it goes first. Left to member
  // destruction, it would be torn down after its nodes.
  rankUpAuth.reset();
  if (windowsRoot_) windowsRoot_->Destroy();
}

std::string SelCharaGrowRank::TabInfoText(const CharaPackData& /*chara*/) const {
  return chara_grow::FixedTabInfoText(TabType::RankUp);
}

void SelCharaGrowRank::OnSwitch(const CharaPackData& chara) { SetupItemRank(chara.id); }

chara_grow::StrengthButtons SelCharaGrowRank::GetStrengthButtons(const CharaPackData& chara) {
  // The screen's question about the buttons also redraws the tab, so the gauge and the buttons
  // reflect the same holdings.
  UpdateItemRankUp(chara.id);
  if (!chara.dynamicData || chara.dynamicData->rank >= RankHigh(chara)) return {};
  const std::optional<GrowItemData> cost = chara.GetNextItemByRankup();
  // Both prices must be met: 50 gems owned of 40 needed with 1000 gold for a price of 800 passes,
  // but 700 gold fails. The left button stays enabled even then, since it tells where to get the
  // gems.
  const bool payable = !cost || (Owned(cost->item.id) >= cost->item.num && Gold() >= cost->needGold);
  return {.leftEnabled = true, .rightEnabled = payable};
}

int SelCharaGrowRank::NeedGold(const CharaPackData& chara) const {
  const std::optional<GrowItemData> cost = chara.dynamicData ? chara.GetNextItemByRankup() : std::nullopt;
  return cost ? cost->needGold : 0;
}

std::optional<std::string> SelCharaGrowRank::MaxInfo(const CharaPackData& chara) const {
  return chara_grow::RankMaxInfo(chara);
}

void SelCharaGrowRank::SetupItemRank(int charaId) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  // With incomplete data the tab keeps what it showed before.
  if (!cpd || !cpd->dynamicData || !cpd->staticData) return;
  RankUpTab& tab = rankUpTab;
  if (const std::optional<GrowItemData> cost = cpd->GetNextItemByRankup()) {
    const RankUpItem item(*cost);
    tab.GageAll->SetFill(chara_grow::RankGaugeFill(item.itemOwnNum, item.itemNeedNum));
    tab.Num_Item->SetText(chara_grow::OwnedOfNeeded(item.itemOwnNum, item.itemNeedNum));
    tab.ItemIconCtrl->Setup(item.itemStatic);
    tab.Txt_ItemName->SetText(item.itemStatic ? item.itemStatic->GetName() : "");
    return;
  }
  // No further cost: the gauge is full and the count a dash, while the character's own rank item
  // still gives the icon and name.
  const int rankItemId = cpd->staticData->baseData.rankItemId;
  tab.GageAll->SetFill(1);
  tab.Num_Item->SetText("-");
  tab.ItemIconCtrl->Setup(DataManager::DmItem().GetItemStaticBase(rankItemId));
  tab.Txt_ItemName->SetText(ItemName(rankItemId));
}

void SelCharaGrowRank::OpenConfirm(const CharaPackData& chara) {
  // The icon takes the host's shared character and the numbers take chara, so both must be the
  // same character.
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd || !chara.dynamicData) return;
  const CharaDynamicData& dd = *chara.dynamicData;
  WindowRankUp& window = *rankUpWindow;
  window.owCtrl->Setup(std::nullopt, std::nullopt,
                       CguiOpenWindowCtrl::ButtonList{{BTN_TYPE::NEGATIVE, "取消"}, {BTN_TYPE::POSITIVE, "升級"}}, true,
                       {this, &SelCharaGrowRank::OnSelectRankupWindowButtonCallback});
  window.owCtrl->Open();
  window.iconChara->Setup(cpd, SortFilterDefine::SortType::LEVEL);
  window.Txt_CharaName->SetText(chara.staticData ? chara.staticData->GetName() : "");
  if (const std::optional<GrowItemData> cost = chara.GetNextItemByRankup()) {
    const int owned = Owned(cost->item.id);
    window.UseItem_Num_Before->SetText(AmountText(owned));
    // With 50 owned and 40 needed this is |40 - 50| = 10 left. It equals the remainder as long as
    // the need is covered, which GetStrengthButtons requires for the right button.
    window.UseItem_Num_After->SetText(AmountText(std::abs(static_cast<int>(cost->item.num) - owned)));
    window.UseCoin_Num_Before->SetText(AmountText(Gold()));
    window.UseCoin_Num_After->SetText(AmountText(Gold() - cost->needGold));
  }
  const int rankHigh = RankHigh(chara);
  for (int i = 0; i < Count(window.StarAll); ++i) {
    const StarAdd& star = window.StarAll.at(i);
    star.star->GetNode().Require<CguiReplaceSpriteCtrl>().Replace(chara_grow::RankStarSprite(i, dd.rank));
    star.star->GetNode().SetActive(i < rankHigh);
    // Star indexes start at 0, so the current rank is the index of the next star: at rank 3, stars
    // 0 to 2 are held and index 3 gets the mark.
    star.add->GetNode().SetActive(i == dd.rank);
    if (i == dd.rank) star.add->PlayStartThenLoop();
  }
  // Both columns use the current level, so the difference comes from the rank alone.
  SetWindowParam(RankParamValues(PrjUtil::CalcParamByChara(dd, dd.level, dd.rank)),
                 RankParamValues(PrjUtil::CalcParamByChara(dd, dd.level, dd.rank + 1)), window.ParamAll.texts);
}

bool SelCharaGrowRank::OnSelectRankupWindowButtonCallback(int index) {
  if (index == kConfirm) host_.StartSequence(TabType::RankUp, RankUpGageEffect());
  return true;
}

void SelCharaGrowRank::OnClickButton(GrowButton button, const CharaPackData& chara) {
  // Clicks are dropped while an effect is under way, so a second rank-up can't start over the
  // presentation.
  if (host_.GetEffectStatus() != EffectStatus::None) return;
  switch (button) {
    case GrowButton::kLeft:
      // Where the next ★'s gems come from.
      if (const std::optional<GrowItemData> cost = chara.dynamicData ? chara.GetNextItemByRankup() : std::nullopt) {
        host_.OpenItemWindow({{.itemId = cost->item.id, .num = static_cast<int>(cost->item.num)}}, false, 0);
      }
      break;
    case GrowButton::kRight:
      OpenConfirm(chara);
      break;
    default:
      break;
  }
}

Routine SelCharaGrowRank::RankUpGageEffect() {
  const int charaId = host_.CurrentCharaId();
  // The shared pointer keeps the character's data alive across the waits below.
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd || !cpd->dynamicData || !cpd->staticData) co_return;
  // Read before the request, because ShowResult needs the old rank for its "before" column once
  // the data holds the new one.
  const int oldRank = cpd->dynamicData->rank;
  // Lives until the routine ends, on the early return after a refusal as well.
  const chara_grow::GrowRequestHold hold(host_);
  Charas().RequestActionCharaRankup(charaId, oldRank + 1);
  if (!co_await RequestsAnswered()) {
    // The gate has told of the refusal: no ★ was gained, so nothing is shown.
    host_.CharaGrowSetup(charaId, false);
    co_return;
  }

  host_.CharaGrowSetup(charaId, false);
  // Copied into a local before the presentation, so ShowResult lists this rank-up's items however
  // long the animation runs.
  const std::vector<ItemInput> pelkaItems = Charas().RankUpResultPelkaBoardItem();
  host_.SetEffectStatus(EffectStatus::Execute);
  const Ref<RenderTextureChara> figure = host_.Figure();
  // Without a figure on the screen, the size is worked out from a scale of 1.
  const RankUpSize size = RankUpSizeOf(figure ? figure->GetCharaScale().y : 1);
  const Ref<Node> presentation = rankUpAuth->Gui().baseObj;
  presentation->SetActive(true);
  rankUpAuth->Setup(charaId, size, kFigureLayer);
  // Shared between the mask's callback and PlayUntilTouched, so the flag exists as long as either
  // holds it.
  const auto touched = MakeShared<bool>(false);
  CanvasManager::AddCallbackCmnTouchMask({this, [touched](Node&) { *touched = true; }});
  {
    // Cleans up however the block is left, also when the routine is destroyed in mid-wait.
    // Otherwise the presentation would stay on screen and the touch callback would stay
    // registered.
    const ScopeGuard end([this, presentation] {
      if (presentation) presentation->SetActive(false);
      if (rankUpAuth) rankUpAuth->Teardown();
      CanvasManager::RemoveCallbackCmnTouchMask();
    });
    // The voice callback captures its own copy of the name and so does not depend on cpd.
    const std::string cueSheet = cpd->staticData->cueSheetName();
    co_await rankUpAuth->PlayUntilTouched({this, [cueSheet] { SoundManager::PlayVoice(cueSheet, VOICE_TYPE::RUP01); }},
                                          touched);
  }
  // Outside the block on purpose: the guard has already hidden the presentation and removed the
  // touch callback when the result window opens.
  ShowResult(*cpd, oldRank, pelkaItems);
}

void SelCharaGrowRank::ShowResult(const CharaPackData& chara, int oldRank, const std::vector<ItemInput>& pelkaItems) {
  // Dereferenced unchecked; RankUpGageEffect has made sure of dynamicData before calling.
  const CharaDynamicData& dd = *chara.dynamicData;
  // The close callback receives just a button index, so the rank is stored for it here.
  rankReached_ = dd.rank;
  WindowRankUpResult& window = *rankUpResultWindow;
  window.owCtrl->Setup(std::nullopt, std::nullopt, CguiOpenWindowCtrl::PresetType::CLOSE, true,
                       {this, &SelCharaGrowRank::OnResultRankupWindowButtonCallback});
  window.owCtrl->Open();
  window.iconChara->Setup(host_.CurrentChara(), SortFilterDefine::SortType::LEVEL);
  window.Txt_CharaName->SetText(chara.staticData ? chara.staticData->GetName() : "");
  SetWindowParam(RankParamValues(PrjUtil::CalcParamByChara(dd, dd.level, oldRank)),
                 RankParamValues(PrjUtil::CalcParamByChara(dd, dd.level, dd.rank)), window.ParamAll.texts);
  ShowStars(window.StarAll, dd.rank, RankHigh(chara));
  std::vector<std::string> names;
  // An unknown item still adds an empty name, which keeps names aligned with pelkaItems index by
  // index.
  for (const ItemInput& item : pelkaItems) names.push_back(ItemName(item.itemId));
  const std::string gained = chara_grow::PelkaItemsText(pelkaItems, names);
  window.Txt_GetInfo->SetText(gained);
  window.Txt_GetInfo->GetNode().SetActive(!gained.empty());
}

bool SelCharaGrowRank::OnResultRankupWindowButtonCallback(int /*index*/) {
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd) return true;
  const int costume = Charas().GetRankupRewardItem(cpd->id, rankReached_);
  // 0 means this rank unlocks no costume, and the flow ends with the result window.
  if (costume == 0) return true;
  const int rankHigh = RankHigh(*cpd);
  // Copied so that the wording callback captures plain values and keeps this rank even if
  // rankReached_ changes later.
  const int rank = rankReached_;
  GetItemWindowCtrl& window = CanvasManager::HdlGetItemWindowCtrl();
  window.Setup({ItemData(costume, 1)}, {.strItemCb = {this, [rank, rankHigh](const GetItemWordingCallbackParam& item) {
                                                        return chara_grow::CostumeUnlockText(
                                                            rank, rankHigh,
                                                            item.itemStaticBase ? item.itemStaticBase->GetName() : "");
                                                      }}});
  window.Open();
  return true;
}
