/*
 * Turns the server's answer to a pull into the `PlayResult` that the screens read. `FromAnswer`
 * goes through the draws with their prize bonuses first, then the bonuses of the pull type. The
 * latter share one list of lottery outcomes, which shrinks as they are matched.
 */
#include "data/gacha/play_result.h"

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "net/protocol/gacha.h"

namespace {

using Bonus = PlayResult::BonusOneData;

PlayResult::OneData ReadDraw(const Protocol::GachaResult& drawn) {
  PlayResult::OneData one{
      .itemId = drawn.item_id, .itemNum = drawn.item_num, .isNew = drawn.is_new == 1, .replaced = drawn.rep_flg == 1};
  for (const Protocol::RepItem& rep : OrEmpty(drawn.rep_item_list)) {
    // Entries with id 0 carry no item and must not overwrite a real one.
    if (rep.rep_item_id == 0) continue;
    // The ticket has its own slot, so a draw converted into five of some item and one ticket keeps
    // both. Within a slot the last entry wins.
    const bool isExtra = rep.rep_item_id == ItemDef::ITEM_ID_GACHA_TICKET_RARITY4;
    (isExtra ? one.replaceItemEx : one.replaceItem) = ItemData(rep.rep_item_id, rep.rep_item_num);
    (isExtra ? one.replaceItemExIsNew : one.replaceItemIsNew) = rep.is_new == 1;
  }
  return one;
}

// A replaced bonus stands for the last item that it was converted into.
template <class Record>
Bonus ReadBonus(const Record& record, bool replaced) {
  Bonus bonus{replaced, record.is_new == 1, {record.item_id, record.item_num}};
  for (const Protocol::RepItem& rep : OrEmpty(record.rep_item_list)) {
    if (replaced && rep.rep_item_id != 0) bonus = {true, rep.is_new == 1, {rep.rep_item_id, rep.rep_item_num}};
  }
  return bonus;
}

// A lottery item stands for what it opened into, and uses that outcome up.
std::optional<Bonus> ReadTypeBonus(const Protocol::GachaResult& record, std::vector<Protocol::LotteryItem>& outcomes) {
  Bonus bonus = ReadBonus(record, record.rep_flg == 1);
  const auto outcome = std::ranges::find(outcomes, bonus.itemData.id, &Protocol::LotteryItem::before_item_id);
  // A lottery item without a matching outcome is kept as it is.
  if (ItemDef::Id2Kind(bonus.itemData.id) == ItemDef::Kind::LOTTERY_ITEM && outcome != outcomes.end()) {
    bonus.itemData = {outcome->after_item.item_id, outcome->after_item.item_num};
    bonus.isNew = outcome->is_new == 1;
    // Removed so that the next bonus with the same id gets the next outcome: with 7 opening into
    // 20 and then 21, two bonuses of item 7 become 20 and 21.
    outcomes.erase(outcome);
  }
  // Id 0 means that no bonus was given.
  return bonus.itemData.id != 0 ? std::optional(bonus) : std::nullopt;
}

}  // namespace

int GachaRarityOf(int itemId) {
  if (ItemDef::Id2Kind(itemId) == ItemDef::Kind::CHARA) {
    const auto chara = DataManager::DmChara().GetCharaStaticData(itemId);
    return chara ? chara->baseData.rankLow : 0;
  }
  const auto item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? ToInt(item->GetRarity()) : 0;
}

PlayResult PlayResult::FromAnswer(const Protocol::GachaExecResponse& answer) {
  PlayResult result{.gachaId = answer.gacha.gacha_id, .gachaType = answer.gacha.gacha_type};
  for (const Protocol::GachaResult& drawn : answer.gacha_result) {
    result.gachaResult.push_back(ReadDraw(drawn));
    const ItemDef::Kind kind = ItemDef::Id2Kind(drawn.item_id);
    if (kind == ItemDef::Kind::CHARA || kind == ItemDef::Kind::PHOTO) {
      // Uses the item as drawn, not what a duplicate was converted into. Other kinds are left out,
      // so a rare ticket does not raise the value.
      result.highestRarity = std::max(result.highestRarity, GachaRarityOf(drawn.item_id));
    }
    for (const Protocol::GachaItemOmakeResult& extra : drawn.omake_item_list) {
      // Here a non-empty conversion list marks the bonus as replaced, whereas the pull type's
      // bonuses go by `rep_flg`.
      const Bonus bonus = ReadBonus(extra, !OrEmpty(extra.rep_item_list).empty());
      if (bonus.itemData.id != 0) result.prizeBonusList.push_back(bonus);
    }
  }
  // A copy, since matching erases entries and the answer is const. The single bonus is read first
  // and so has first claim on an outcome.
  std::vector<Protocol::LotteryItem> outcomes = OrEmpty(answer.assets.lottery_item_list);
  if (answer.gachatype_omake) result.bonusOne = ReadTypeBonus(*answer.gachatype_omake, outcomes);
  for (const Protocol::GachaResult& record : answer.gachatype_omake_preset) {
    if (const auto bonus = ReadTypeBonus(record, outcomes)) result.bonusSet.push_back(*bonus);
  }
  // Set last, from the finished lists, so that the flags agree with them.
  result.GetPrizeBonus = !result.prizeBonusList.empty();
  result.GetBonusOne = result.bonusOne.has_value();
  result.GetBonusSet = !result.bonusSet.empty();
  return result;
}
