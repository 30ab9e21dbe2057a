/*
 * Works out what an experience item gives a character, searching the server master's list of level
 * items anew on each call. The item's attribute decides which experience value counts and which
 * percentage goes with it.
 */
#include "data/item/item_def.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/server_mst/data_manager_server_mst.h"

namespace {

constexpr int kPlainRatio = 100;
constexpr int kAllAttributeRatio = 150;

const DataManagerServerMst::CharaLevelItem* FindLevelItem(int itemId) {
  return FindWhere(DataManager::DmServerMst().charaLevelItemDataList,
                   [itemId](const auto& item) { return item.itemId == itemId; });
}

}  // namespace

namespace ItemDef {

AddCharaLevelExp GetAddCharaLevelExpBase(int itemId, CharaDef::AttributeType attribute) {
  const auto* item = FindLevelItem(itemId);
  if (!item) return {};
  // Comes before the mismatch test, which would otherwise report such an item at 100 percent. The
  // experience is returned unscaled.
  if (item->attribute == CharaDef::AttributeType::ALL) return {item->exp, item->strengCoinNum, kAllAttributeRatio};
  if (item->attribute != attribute) return {item->exp, item->strengCoinNum, kPlainRatio};
  // An exp of 1000 and an attributeExp of 1500 give 150; fractions are dropped.
  const int ratio = item->exp == 0 ? 0 : static_cast<int>(item->attributeExp * kPlainRatio / item->exp);
  return {item->attributeExp, item->strengCoinNum, ratio};
}

int GetAddCharaLevelExpRatio(int itemId, CharaDef::AttributeType attribute) {
  return GetAddCharaLevelExpBase(itemId, attribute).ratioByAttribute;
}

}  // namespace ItemDef

bool DataManagerItem::IsAllAttributeAddExpItem(int itemId) const {
  const auto* item = FindLevelItem(itemId);
  return item && item->attribute == CharaDef::AttributeType::ALL;
}
