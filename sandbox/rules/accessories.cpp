/*
 * Keeps a character's worn accessory in step with the one in the holdings, and reads the master
 * rows that growth depends on. The character carries a record of her own, so code that changes an
 * accessory must call RefreshWearer afterwards.
 */
#include "sandbox/rules/accessories.h"

#include "data/mst/mst_accessory.h"
#include "sandbox/rules/holdings.h"

namespace sandbox {

Chara* WearerOf(Holdings& holdings, std::int64_t accessoryId) {
  return FindWhere(holdings.charas,
                   [&](const Chara& chara) { return chara.accessory && chara.accessory->accessory_id == accessoryId; });
}

void PutOn(Chara& chara, Accessory& accessory) {
  // Bound before it is shared, so that her record carries the owner too. An owner already set
  // stays. Another character who wears the accessory keeps it until TakeOff is called for her.
  if (accessory.owner_id == 0) accessory.owner_id = chara.chara_id;
  // A new record, not a change of the old one: the record before the call may share it.
  chara.accessory = Share(accessory);
}

void TakeOff(Chara& chara) { chara.accessory = nullptr; }

void RefreshWearer(Holdings& holdings, const Accessory& accessory) {
  if (Chara* wearer = WearerOf(holdings, accessory.accessory_id)) wearer->accessory = Share(accessory);
}

AccessoryRules::Facts FactsOf(Call& call, const Accessory& accessory) {
  const MstAccessoryData& row = call.server.master.At(&MstAccessoryData::id, accessory.item_id);
  return {.itemId = accessory.item_id, .rarity = row.rarity, .level = accessory.level, .levelupNum = row.levelupNum};
}

// Found in two steps: the item's row gives the rarity, and the rarity's row gives the limit.
int LevelLimitOf(Call& call, const Accessory& accessory) {
  const int rarity = call.server.master.At(&MstAccessoryData::id, accessory.item_id).rarity;
  return call.server.master.At(&MstAccessoryRarityData::rarity, rarity).levelLimit;
}

}  // namespace sandbox
