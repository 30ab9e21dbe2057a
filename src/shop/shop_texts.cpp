/*
 * Turns an item id or an amount into display text, taking names from the character and item tables
 * behind DataManager.
 */
#include "shop/shop_texts.h"

#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "ui/text/amount_text.h"

namespace shop {

std::string ItemName(int itemId) {
  if (ItemDef::Id2Kind(itemId) == ItemDef::Kind::CHARA) {
    // A character id without static data falls through to the item table below instead of ending
    // in an empty name.
    if (const Shared<CharaStaticData> chara = DataManager::DmChara().GetCharaStaticData(itemId)) {
      return chara->baseData.NickName + chara->baseData.name;
    }
  }
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetName() : "";
}

std::string Grouped(std::int64_t amount) { return AmountText(amount); }

}  // namespace shop
