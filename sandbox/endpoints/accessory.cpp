// Accessories: wearing and taking off, locking, growing by feeding others to one, and selling.
#include "net/protocol/accessory.h"

#include <set>

#include "data/item/item_def.h"
#include "data/mst/mst_accessory.h"
#include "net/protocol/chara.h"
#include "sandbox/rules/accessories.h"
#include "sandbox/rules/holdings.h"

namespace sandbox {
namespace {

// Refuses an empty list and one that names an id twice: {5, 5} makes a set of one against a list
// of two. Without this, a sale would pay twice for an accessory that it can remove only once.
void RequireDistinct(const std::vector<std::int64_t>& ids) {
  Require(!ids.empty(), "未選擇飾品");
  Require(std::set(ids.begin(), ids.end()).size() == ids.size(), "飾品重複");
}

void OnCharaAccessoryEquip(Call& call, const CharaAccessoryEquipRequest& request, CharaAccessoryEquipResponse&) {
  Require(!request.equip_accessory_list.empty(), "未選擇角色");
  for (const EquipAccessory& equip : request.equip_accessory_list) {
    Chara& chara = OwnedChara(call, equip.chara_id);
    // An accessory id of 0 asks for the character's accessory to come off, so no accessory is
    // looked up for it.
    if (equip.accessory_id == 0) {
      TakeOff(chara);
      continue;
    }
    Accessory& accessory = OwnedAccessory(call, equip.accessory_id);
    Require(FactsOf(call, accessory).levelupNum == 0, "強化素材無法裝備");
    // An owner of 0 means bound to nobody; a bound accessory goes only on the character it names.
    Require(accessory.owner_id == 0 || accessory.owner_id == chara.chara_id, "此飾品已綁定其他朋友");
    PutOn(chara, accessory);
  }
}
SERVE(CharaAccessoryEquip);

void OnAccessoryStatus(Call& call, const AccessoryStatusRequest& request, AccessoryStatusResponse&) {
  // Locks go first, so an id in both lists ends unlocked.
  for (const std::int64_t id : request.lock_accessory_id_list) OwnedAccessory(call, id).lock_flg = 1;
  for (const std::int64_t id : request.lock_clear_accessory_id_list) OwnedAccessory(call, id).lock_flg = 0;
  for (const Accessory& accessory : call.GetHoldings().accessories) RefreshWearer(call.GetHoldings(), accessory);
}
SERVE(AccessoryStatus);

void OnAccessoryGrow(Call& call, const AccessoryGrowRequest& request, AccessoryGrowResponse&) {
  Holdings& holdings = call.GetHoldings();
  // A copy, not a reference: erasing the materials below can move the held accessories, and the
  // base's id is still needed after that.
  const Accessory base = OwnedAccessory(call, request.accessory_id);
  const AccessoryRules::Facts baseFacts = FactsOf(call, base);
  Require(baseFacts.levelupNum == 0, "強化素材無法強化");
  const int limit = LevelLimitOf(call, base);
  Require(base.level < limit, "已達到等級上限");
  RequireDistinct(request.materials);
  int level = base.level;
  // This pass only checks and works out the level; materials are removed in the next one, once the
  // whole list has passed.
  for (const std::int64_t id : request.materials) {
    Require(id != base.accessory_id, "無法使用強化中的飾品");
    const Accessory& material = OwnedAccessory(call, id);
    Require(material.lock_flg == 0, "包含已上鎖的飾品");
    const AccessoryRules::Facts facts = FactsOf(call, material);
    Require(AccessoryRules::CanFeed(baseFacts, facts), "包含無法使用的素材");
    // Each material must still raise the level: none is spent past the limit.
    Require(level < limit, "超過等級上限");
    // Fed one at a time so that the check above sees the level so far: if the first material
    // brings level 9 to a limit of 10, a second is refused.
    level = AccessoryRules::LevelAfterFeeding(level, limit, std::span(&facts, 1));
  }
  for (const std::int64_t id : request.materials) {
    // Taken off before it is erased, so that no character is left wearing an accessory that is no
    // longer held.
    if (Chara* wearer = WearerOf(holdings, id)) TakeOff(*wearer);
    std::erase_if(holdings.accessories, [&](const Accessory& held) { return held.accessory_id == id; });
  }
  // Looked up afresh, since the erasures may have moved it.
  Accessory& grown = OwnedAccessory(call, base.accessory_id);
  grown.level = level;
  grown.update_time = call.now;
  RefreshWearer(holdings, grown);
}
SERVE(AccessoryGrow);

void OnAccessorySell(Call& call, const AccessorySellRequest& request, AccessorySellResponse&) {
  Holdings& holdings = call.GetHoldings();
  RequireDistinct(request.accessory_idList);
  std::int64_t price = 0;
  for (const std::int64_t id : request.accessory_idList) {
    const Accessory& accessory = OwnedAccessory(call, id);
    Require(accessory.lock_flg == 0, "包含已上鎖的飾品");
    // Unlike feeding, which takes a worn material off its wearer, a sale refuses it.
    Require(!WearerOf(holdings, id), "包含裝備中的飾品");
    const int rarity = call.server.master.At(&MstAccessoryData::id, accessory.item_id).rarity;
    price += call.server.master.At(&MstAccessoryRarityData::rarity, rarity).sellPrice;
  }
  // The total stays in 64 bits until it and the coins already held are checked against the limit,
  // and this comes before the first accessory is removed.
  Require(price + CountOf(holdings, ItemDef::ITEM_ID_T_COIN) <= ItemDef::kUnlimitedStack, "金幣已達持有上限");
  for (const std::int64_t id : request.accessory_idList) {
    std::erase_if(holdings.accessories, [&](const Accessory& held) { return held.accessory_id == id; });
  }
  Grant(call, ItemDef::ITEM_ID_T_COIN, static_cast<int>(price));
}
SERVE(AccessorySell);

}  // namespace
}  // namespace sandbox
