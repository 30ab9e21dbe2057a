/*
 * Turns master rows into static item records. A plain item copies the fields it needs, and
 * CreateDirect reaches the same constructor through a row that it fills in itself. A set keeps its
 * whole row and also gathers the numbered slots into a list.
 */
#include "data/item/item_statics.h"

#include "engine/base/numbers.h"

// The kind follows from the id alone, so an id outside the ranges of KindRange becomes INVALID.
// The row's icon name gets the icon folder put in front.
ItemCommonData::ItemCommonData(const MstItemCommon& mst)
    : id(mst.id),
      kind(ItemDef::Id2Kind(mst.id)),
      itemName(mst.name),
      itemInfo(mst.flavorText),
      rarity(static_cast<ItemDef::Rarity>(mst.rarity)),
      stackMax(mst.stackMax),
      salePrice(mst.salePrice),
      iconName(ItemDef::kIconFolder + mst.iconName),
      notForSale(mst.noSaleFlg == 1) {}

Shared<ItemCommonData> ItemCommonData::CreateDirect(int itemId, std::string name, std::string itemInfo, int salePrice,
                                                    ItemDef::Rarity rarity, int stackMax,
                                                    std::optional<std::string> iconName) {
  // Without an iconName, id 30101 ends up with Texture2D/Icon_Item/icon_item_30101.
  const auto item = MakeShared<ItemCommonData>(MstItemCommon{.id = itemId,
                                                             .rarity = ToInt(rarity),
                                                             .name = std::move(name),
                                                             .flavorText = std::move(itemInfo),
                                                             .stackMax = stackMax,
                                                             .iconName = "icon_item_" + FormatNumber(itemId, "00000"),
                                                             .salePrice = salePrice});
  // Set after construction, since the constructor would put the icon folder in front of a path
  // that is already whole.
  if (iconName) item->iconName = std::move(*iconName);
  return item;
}

ItemPresetData::ItemPresetData(const MstItemPreset& mst) : ItemContainerData(mst) {
  const auto add = [this](int itemId, int num, int dispType) {
    // A slot needs both an item and a count, and gaps close up: if only slots 00 and 02 are
    // filled, slot 02 becomes the second entry.
    if (itemId != 0 && num != 0) setItemList_.push_back({itemId, num, static_cast<DispType>(dispType)});
  };
  add(mst.itemId00, mst.itemNum00, mst.itemDispType00);
  add(mst.itemId01, mst.itemNum01, mst.itemDispType01);
  add(mst.itemId02, mst.itemNum02, mst.itemDispType02);
  add(mst.itemId03, mst.itemNum03, mst.itemDispType03);
  add(mst.itemId04, mst.itemNum04, mst.itemDispType04);
  add(mst.itemId05, mst.itemNum05, mst.itemDispType05);
  add(mst.itemId06, mst.itemNum06, mst.itemDispType06);
  add(mst.itemId07, mst.itemNum07, mst.itemDispType07);
  add(mst.itemId08, mst.itemNum08, mst.itemDispType08);
  add(mst.itemId09, mst.itemNum09, mst.itemDispType09);
  add(mst.itemId10, mst.itemNum10, mst.itemDispType10);
}
