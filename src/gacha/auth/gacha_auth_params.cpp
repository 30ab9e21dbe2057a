// The production parameters of a presentation, from the draw and the rules chosen for it.
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "gacha/auth/gacha_auth_ctrl.h"

namespace {

using Before = AuthGachaParam::Before;
using After = AuthGachaParam::After;
using EffectType = AuthGachaParam::EffectType;

// PickColumn's result is cast straight to the enum, so the columns of each table must stand in the
// order of the enum's values. Reordering either side changes what is shown without a compile
// error.
template <class Enum>
Enum Pick(const RarityPercentTable& table, int highRarity, SeededRandom& random) {
  constexpr int kPercent = 100;
  return static_cast<Enum>(result_rarity::PickColumn(table.at(highRarity), random.Range(0, kPercent)));
}

// By the rarity of the item's own record, which for a friend is always four stars, whatever her rank.
EffectType EffectOfItem(int itemId) {
  // An id without a record counts as INVALID and falls to BLUE.
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  switch (item ? item->GetRarity() : ItemDef::Rarity::INVALID) {
    case ItemDef::Rarity::STAR3:
      return EffectType::GOLD;
    case ItemDef::Rarity::STAR4:
    case ItemDef::Rarity::STAR5:
      return EffectType::RAINBOW;
    default:
      return EffectType::BLUE;
  }
}

// An opening out of the ordinary leaves no room for a promotion.
bool IsEventful(const Before& before) {
  // One match is enough: a RAINBOW effect counts even with a plain sky, act and put, while BLUE or
  // GOLD with the same three does not.
  return before.skyType == AuthGachaParam::SkyType::NIGHT || before.skyType == AuthGachaParam::SkyType::NIGHT_STAR ||
         before.postActType == AuthGachaParam::PostActType::JUMP || before.putType == AuthGachaParam::PutType::VEYLA ||
         before.effectType == EffectType::RAINBOW;
}

}  // namespace

// The list is reduced to one rarity and the four tables are read at that row, so a pull gets a
// single opening however mixed its items are.
Before GachaAuthCtrl::GetBeforeGachaParam(const std::vector<AuthItem>& authItemList, const ResultRarity& resultRarity) {
  return LotteryBeforeGachaParam(resultRarity.GetHighRarity(authItemList), resultRarity.SKY_PER(),
                                 resultRarity.POST_PER(), resultRarity.PUT_PER(), resultRarity.EFF_PER());
}

Before GachaAuthCtrl::LotteryBeforeGachaParam(int highRarity, const RarityPercentTable& skyPer,
                                              const RarityPercentTable& postPer, const RarityPercentTable& putPer,
                                              const RarityPercentTable& effPer) {
  // The four picks share this generator, so their order decides which roll goes to which
  // parameter.
  SeededRandom random = result_rarity::LotteryRandom();
  Before before;
  before.skyType = Pick<AuthGachaParam::SkyType>(skyPer, highRarity, random);
  before.postActType = Pick<AuthGachaParam::PostActType>(postPer, highRarity, random);
  before.putType = Pick<AuthGachaParam::PutType>(putPer, highRarity, random);
  before.effectType = Pick<EffectType>(effPer, highRarity, random);
  return before;
}

// The effect is all that varies. A first item of four stars gives RAINBOW, which also rules out
// promotions for the whole list; three stars gives GOLD and leaves them possible.
Before GachaAuthCtrl::GetBeforeGachaParamByPresentBox(const std::vector<AuthItem>& authItemList) {
  return {.skyType = AuthGachaParam::SkyType::NORMAL,
          .putType = AuthGachaParam::PutType::NORMAL,
          .postActType = AuthGachaParam::PostActType::NORMAL,
          .effectType = EffectOfItem(authItemList.at(0).itemId)};
}

std::string GachaAuthCtrl::GetPremiumSEName(const std::vector<AuthItem>& authItemList,
                                            const ResultRarity& resultRarity) {
  return resultRarity.LotteryPremiumSEName(authItemList, {std::begin(kPremiumSENames), std::end(kPremiumSENames)});
}

// Gives one entry per item in the same order, so index i means the same item here as in
// authItemList.
std::vector<After> GachaAuthCtrl::GetAfterGachaParam(const std::vector<AuthItem>& authItemList,
                                                     const Before& beforeGachaParam,
                                                     const ResultRarity& resultRarity) const {
  const bool eventful = IsEventful(beforeGachaParam);
  std::vector<After> list;
  for (const AuthItem& item : authItemList) {
    After after{.putType = beforeGachaParam.putType,
                .effectType = resultRarity.GetEffectTypeForGachaParamAfter(item),
                .itemId = item.itemId,
                .stageData = gachaAuthStage};
    if (!eventful) {
      after.isPromotion = resultRarity.LotteryPromotion(item);
      // A promoted item takes the opening's colour instead of its own: after a BLUE opening, an
      // item whose own effect is GOLD gets BLUE, with isPromotion set beside it.
      if (after.isPromotion) after.effectType = beforeGachaParam.effectType;
    }
    list.push_back(after);
  }
  return list;
}

std::vector<GachaAuthCtrl::AuthItem> GachaAuthCtrl::AuthItemsOf(const PlayResult& playResult) {
  std::vector<AuthItem> list;
  for (const PlayResult::OneData& drawn : playResult.gachaResult) {
    const ItemDef::Kind kind = ItemDef::Id2Kind(drawn.itemId);
    // Skipped results leave no gap, so positions here can differ from those in gachaResult, and
    // the list may come out empty.
    if (kind != ItemDef::Kind::CHARA && kind != ItemDef::Kind::PHOTO && kind != ItemDef::Kind::TREEHOUSE_FURNITURE) {
      continue;
    }
    list.push_back({.itemId = drawn.itemId,
                    .isNew = drawn.isNew,
                    .replaced = drawn.replaced,
                    .replaceItem = drawn.replaceItem,
                    .replaceItemIsNew = drawn.replaceItemIsNew,
                    .replaceItemEx = drawn.replaceItemEx,
                    .replaceItemExIsNew = drawn.replaceItemExIsNew});
  }
  return list;
}

GachaAuthCtrl::AuthItem GachaAuthCtrl::AuthItemOfPresent(int itemId, const std::vector<int>& haveCharaId,
                                                         const std::vector<ItemData>& replaceItemList) {
  AuthItem item{.itemId = itemId, .isNew = std::ranges::find(haveCharaId, itemId) == haveCharaId.end()};
  item.replaced = !replaceItemList.empty();
  for (const ItemData& replacement : replaceItemList) {
    const bool isTicket = replacement.id == ItemDef::ITEM_ID_GACHA_TICKET_RARITY4;
    // The first ticket and the first other item are kept, and later ones are passed over: {A,
    // ticket, B} gives A as replaceItem and the ticket as replaceItemEx, and B is dropped.
    if (!isTicket && !item.replaceItem) item.replaceItem = replacement;
    if (isTicket && !item.replaceItemEx) item.replaceItemEx = replacement;
  }
  return item;
}
