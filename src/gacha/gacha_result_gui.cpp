/*
 * Turns a finished pull into what the result screen shows. ShowResult first returns the slots to a
 * blank state, then fills one per drawn entry with a character or item icon, adding what a
 * converted duplicate became, and at last fits the board to the slots in use. Each icon made is
 * appended to the caller's list, which is the handle for removing it later, as nothing here
 * destroys the icons of an earlier call. BonusItemsOf separately merges the extra items of the
 * same result.
 */
#include "gacha/gacha_result_gui.h"

#include <map>

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "engine/templates/template.h"
#include "engine/ui/layout_group.h"
#include "gacha/windows/gacha_prize_list.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace {

constexpr Vec2 kReplaceCell{100};
// Two replacements share the space of one, so both the cell and the icons shrink.
constexpr Vec2 kTwoReplaceCell{80};
constexpr float kTwoReplaceScale = 0.7F;
// Around the slots, as the template's board of ten holds its grid.
constexpr Vec2 kBoardMargin{80, 48};
constexpr float kAloneScale = 1.4F;

// A long press tells what a drawn or given item is, without the count that the player holds of it.
const IconItemCtrl::SetupParam kItemLook{.useInfo = true, .viewItemCount = false};
const IconItemCtrl::SetupParam kPhotoLook{.useInfo = true, .useMaxDetail = true, .viewItemCount = false};

IconItemCtrl& MakeIcon(Node& parent, const ItemData& item, int count, bool isNew,
                       std::vector<Ref<Node>>& resultIconObjList, const IconItemCtrl::SetupParam& look = kItemLook) {
  IconItemCtrl& icon = IconItemCtrl::Create(parent);
  icon.Setup(item.staticData, count, look);
  icon.DispNew(isNew);
  resultIconObjList.emplace_back(icon.GetNode());
  return icon;
}

// The friend as the player now has her, shown as she was drawn; a long press opens her window for a result.
void MakeCharaIcon(Node& parent, const PlayResult::OneData& entry, std::vector<Ref<Node>>& resultIconObjList) {
  // An entry without a character id is resolved through its item id.
  const int charaId = entry.charaId != 0 ? entry.charaId : DataManager::DmItem().ItemId2ChraId(entry.itemId);
  Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(charaId);
  // Without a record held for the player, the icon falls back to the character's initial data.
  if (!chara) chara = CharaPackData::MakeInitial(charaId);
  IconCharaCtrl& icon = CanvasManager::RefResource().Icon_Chara->Instantiate(parent).Require<IconCharaCtrl>();
  icon.GetNode().SetSiblingIndex(0);
  icon.Setup(std::move(chara), IconCharaCtrl::SortType::LEVEL, false,
             MakeShared<DetailParamSetting>(DetailParamSetting::Preset::GACHA_RESULT));
  icon.DispMarkAccessory(false);
  icon.DispLevel(false);
  // What was converted lets touches through to its replacement.
  if (entry.replaced) icon.Gui().texChara->SetRaycastTarget(false);
  resultIconObjList.emplace_back(icon.GetNode());
}

// Only characters pass withSecond as true; for other kinds a second replacement is ignored even if
// the entry has one. The first icon is scaled down only when a second joins it, so a lone
// replacement keeps its full size.
void ShowReplacements(const ResultIconBase& slot, const PlayResult::OneData& entry, bool withSecond,
                      std::vector<Ref<Node>>& resultIconObjList) {
  const bool second = withSecond && entry.replaceItemEx.has_value();
  if (entry.replaceItem) {
    IconItemCtrl& first = MakeIcon(slot.IconReplaceTr->GetNode(), *entry.replaceItem, entry.replaceItem->num,
                                   entry.replaceItemIsNew, resultIconObjList);
    if (second) first.GetNode().SetLocalScale(Vec3(kTwoReplaceScale));
  }
  if (second) {
    // ShowResult puts the cell back to its single size before each fill; otherwise a slot that
    // once held two would keep the small cell.
    slot.IconReplaceTr->cell = kTwoReplaceCell;
    IconItemCtrl& extra = MakeIcon(slot.IconReplaceTr->GetNode(), *entry.replaceItemEx, entry.replaceItemEx->num,
                                   entry.replaceItemExIsNew, resultIconObjList);
    extra.GetNode().SetLocalScale(Vec3(kTwoReplaceScale));
  }
  slot.BaseExchange->SetActive(true);
  slot.BaseExchange->SetSiblingIndex(0);
  slot.Animation->ExPlayAnimation(ExCguiStatus::LOOP);
}

}  // namespace

void GachaResultGUI::ShowResult(const PlayResult& result, std::vector<Ref<Node>>& resultIconObjList) const {
  // All slots are reset, not just those about to be filled, so a single pull after a pull of ten
  // leaves nine hidden instead of showing old marks.
  for (const ResultIconBase& slot : view.ResultIconBaseList) {
    slot.MarkNew->SetActive(false);
    slot.Base->SetActive(false);
    slot.BaseExchange->SetActive(false);
    slot.IconReplaceTr->cell = kReplaceCell;
    slot.baseObj->SetActive(false);
  }
  // Entries beyond the number of slots are not shown: 12 entries on 10 slots give 10.
  const int shown = std::min(Count(result.gachaResult), Count(view.ResultIconBaseList));
  for (int i = 0; i < shown; ++i) {
    const PlayResult::OneData& entry = result.gachaResult.at(static_cast<std::size_t>(i));
    const ResultIconBase& slot = view.ResultIconBaseList.at(static_cast<std::size_t>(i));
    slot.baseObj->SetActive(true);
    // The loop is paused for each filled slot and started again by ShowReplacements, so it runs
    // just where something was converted.
    slot.Animation->ExPauseAnimation(ExCguiStatus::LOOP);
    const ItemData drawn(entry.itemId, entry.itemNum);
    const ItemDef::Kind kind = ItemDef::Id2Kind(entry.itemId);
    if (kind == ItemDef::Kind::CHARA) {
      MakeCharaIcon(*slot.IconBaseTr, entry, resultIconObjList);
      if (entry.replaced) ShowReplacements(slot, entry, true, resultIconObjList);
      slot.MarkNew->SetActive(entry.isNew);
      continue;
    }
    // What was converted shows without its count, and lets touches through to its replacement.
    const bool isPhoto = kind == ItemDef::Kind::PHOTO;
    const bool isFurniture = kind == ItemDef::Kind::TREEHOUSE_FURNITURE;
    // The condition covers both tests: a photo or a converted entry passes 0, anything else its
    // drawn number.
    const int count = isPhoto || entry.replaced ? 0 : entry.itemNum;
    IconItemCtrl& icon = MakeIcon(*slot.IconBaseTr, drawn, count, false, resultIconObjList,
                                  isPhoto       ? kPhotoLook
                                  : isFurniture ? IconItemCtrl::SetupParam{}
                                                : kItemLook);
    // A piece of furniture opens its own window, with its picture and size.
    if (isFurniture) {
      // The id is copied into the listener because entry refers into the result, which may be gone
      // by the time of a long press.
      icon.AddOnLongClickListener(
          Unowned([id = entry.itemId](IconItemCtrl&) { GachaPrizeList::OpenTreeHouseFurnitureWindow(id); }));
    }
    icon.SetRaycastTargetIconItem(!entry.replaced);
    // A photo goes without the base and without replacements; its slot keeps both hidden from the
    // reset above.
    if (!isPhoto) {
      slot.Base->SetActive(true);
      slot.Base->SetSiblingIndex(0);
      if (entry.replaced) ShowReplacements(slot, entry, false, resultIconObjList);
    }
    slot.MarkNew->SetActive(entry.isNew);
  }
  // Measured after the loop, when the slots in use have been switched on, so that the size follows
  // them.
  const Vec2 board = ResultBoardSize(view.ResultAllObj->Require<ui::GridLayout>());
  for (const Ref<Node>& fitted : {view.Back, view.ResultEffect}) fitted->GetRect().SetSizeDelta(board);
  // One pull is shown larger in a light of its own, where a board would be a frame around a lone icon.
  const bool alone = shown == 1;
  // An empty result is not alone, so it gets the board as well.
  view.Back->SetActive(!alone);
  view.Spotlight->SetActive(alone);
  view.ResultAllObj->SetLocalScale(Vec3(alone ? kAloneScale : 1.0F));
  // The slots move to the centre of whichever background is visible.
  view.ResultAllObj->GetRect().SetAnchoredPosition((alone ? view.Spotlight : view.Back)->GetRect().AnchoredPosition());
}

Vec2 ResultBoardSize(const ui::GridLayout& slots) {
  // The margin is added once per axis to the whole grid, not per side: a grid of 500 by 200 gives
  // a board of 580 by 248.
  return Vec2{slots.Measure(ui::kHorizontal).preferred, slots.Measure(ui::kVertical).preferred} + kBoardMargin;
}

BonusItems BonusItemsOf(const PlayResult& result) {
  BonusItems bonus;
  // The map both sums repeated ids and sorts them: id 7 twice, with 2 and 3, becomes one item of
  // 5. An id counts as new if any of its entries was.
  std::map<int, int> counts;
  const auto take = [&](const PlayResult::BonusOneData& one) {
    counts[one.itemData.id] += one.itemData.num;
    if (one.isNew) bonus.newIds.insert(one.itemData.id);
    bonus.anyReplaced |= one.replaced;
  };
  // Each source counts only when its own flag is set, even if its data is filled.
  if (result.GetBonusOne && result.bonusOne) take(*result.bonusOne);
  if (result.GetBonusSet) {
    for (const PlayResult::BonusOneData& one : result.bonusSet) take(one);
  }
  if (result.GetPrizeBonus) {
    for (const PlayResult::BonusOneData& one : result.prizeBonusList) take(one);
  }
  for (const auto& [id, num] : counts) bonus.items.emplace_back(id, num);
  return bonus;
}
