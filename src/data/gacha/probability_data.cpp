/*
 * Flattens the server's rate answer into one list of elements, each marked with a type and a
 * category, and lets screens pick from it. `FromAnswer` puts the rarity tables first and the
 * single prizes after them. The `GetElements` overloads then filter that list without changing it.
 */
#include "data/gacha/probability_data.h"

#include "data/gacha/gacha_static_data.h"
#include "data/gacha/play_result.h"
#include "engine/base/collections.h"
#include "net/protocol/gacha.h"

namespace {

using Element = ProbabilityData::Element;

template <class Rates>
ProbabilityData::ItemOne ReadRates(int rarity, const Rates& rates) {
  // Filled by position, so the rates must stay in the order of the fields in `ItemOne`. The
  // template lets rarity lines and prizes, which are different types, share this one mapping.
  return {rarity, rates.normal, rates.decided, rates.decided_3, rates.decided_4, rates.decided_ceiling};
}

Element ReadRarities(ProbabilityData::Type type, const std::vector<Protocol::GachaRateRarity>& lines) {
  // One element holds all rarities of its type, while a prize's element holds a single rate. A
  // type without lines still gets its element, with no rates in it.
  return {type, ProbabilityData::Category::Rarity,
          Select(lines, [](const auto& line) { return ReadRates(line.rarity, line); })};
}

// A prize that the master data lacks is still shown, since the player can draw it.
Element ReadPrize(ProbabilityData::Type type, ProbabilityData::Category category, const GachaStaticData& gacha,
                  const Protocol::GachaRateItem& item) {
  // Id and amount must both match, since one item can be a prize in several amounts: one piece and
  // ten pieces are separate prizes with their own stock.
  const GachaItemdata* prize = FindWhere(
      gacha.gachaItemData, [&](const auto& one) { return one.itemId == item.item_id && one.itemNum == item.item_num; });
  // The fraction is what is left of a full box: 3 remaining of a `stackNum` of 10 gives 3 and 10.
  // For a prize without master data the denominator is 0, so check it before dividing.
  return {.type = type,
          .category = category,
          .rate = {ReadRates(GachaRarityOf(item.item_id), item)},
          .item_id = item.item_id,
          .item_num = item.item_num,
          .sortNum = prize ? prize->sortNum : 0,
          .numerator = item.remain_num,
          .denominator = prize ? prize->stackNum : 0};
}

}  // namespace

ProbabilityData ProbabilityData::FromAnswer(int gachaId, const GachaStaticData& gacha,
                                            const Protocol::GachaRateViewResponse& answer) {
  const Protocol::RarityViewResult& rarities = answer.gacha_rarity_result;
  ProbabilityData view{gachaId,
                       {ReadRarities(Type::Chara, rarities.rarity_charas.rarity),
                        ReadRarities(Type::Photo, rarities.rarity_photos.rarity),
                        ReadRarities(Type::TreeHouseFurniture, rarities.rarity_master_room_furnitures.rarity),
                        ReadRarities(Type::Item, rarities.rarity_items.rarity)}};
  const auto addPrizes = [&](Type type, const auto& group) {
    // The server's order is kept within each group; `sortNum` is only passed along and nothing is
    // sorted by it here.
    for (const auto& item : group.pickup) view.elements.push_back(ReadPrize(type, Category::PickUp, gacha, item));
    for (const auto& item : group.other) view.elements.push_back(ReadPrize(type, Category::Other, gacha, item));
  };
  // The order of these four calls is the order of the types among the prizes.
  addPrizes(Type::Chara, answer.gacha_charas_result);
  addPrizes(Type::Photo, answer.gacha_photos_result);
  addPrizes(Type::TreeHouseFurniture, answer.gacha_master_room_furniture_result);
  addPrizes(Type::Item, answer.gacha_item_result);
  return view;
}

// The result includes the type's rarity table, which comes before its prizes.
std::vector<Element> ProbabilityData::GetElements(Type type) const {
  return Where(elements, [type](const Element& element) { return element.type == type; });
}

std::vector<Element> ProbabilityData::GetElements(Category category) const {
  // `Category::Rarity` yields four elements, one for each type.
  return Where(elements, [category](const Element& element) { return element.category == category; });
}

std::vector<Element> ProbabilityData::GetElements(Type type, Category category) const {
  // Asked for a type and `Category::Rarity`, this yields exactly one element, the type's rarity
  // table.
  return Where(elements, [=](const Element& element) { return element.type == type && element.category == category; });
}
