/*
 * Adds to and takes from what the calling player owns, and tells what still fits. `Grant` sorts an
 * id by its kind: characters and master skills are owned once, photos and accessories become
 * single cards, sets unfold back into `Grant`, and the rest is stacked. `Grant` and `Charge` both
 * change stacks through `AddToStack`, which keeps the cap and the update time. The union stone has
 * no stack: it is counted as free and charge stones together, granted as free ones and spent from
 * the free ones first.
 */
#include "sandbox/rules/holdings.h"

#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_item.h"
#include "sandbox/rules/photo_album.h"

namespace sandbox {
namespace {

using namespace ItemDef;

// The dereference relies on `Require` not returning when the record is missing. The reference
// points into the list, so it must not be kept while the list grows.
template <class Record, class Id>
Record& Owned(std::vector<Record>& list, Id Record::* field, Id id, const char* message) {
  Record* record = FindBy(list, field, id);
  Require(record != nullptr, message);
  return *record;
}

// A spent stack stays with a count of 0, which is how the client hears of it.
void AddToStack(Call& call, int itemId, int change) {
  // No change leaves no trace, neither a new stack nor a new update time; `Charge` counts on this
  // when one kind of stone pays for everything.
  if (change == 0) return;
  std::vector<Item>& items = call.GetHoldings().items;
  Item* stack = FindBy(items, &Item::item_id, itemId);
  if (!stack) stack = &items.emplace_back(Item{.item_id = itemId, .insert_time = call.now});
  // Added in 64 bits so that the sum cannot overflow before the cap cuts it; what exceeds the cap
  // is lost. Nothing stops a negative count here, so callers check first.
  stack->item_num = static_cast<int>(std::min<std::int64_t>(std::int64_t{stack->item_num} + change, kUnlimitedStack));
  stack->update_time = call.now;
}

// For the kinds of which each piece has an id of its own.
template <class Card>
bool GrantCards(Call& call, std::vector<Card>& cards, std::int64_t Card::* serial, int itemId, int count) {
  // Has to be asked before the loop adds the first card.
  const bool isNew = !FindBy(cards, &Card::item_id, itemId);
  for (int i = 0; i < count; ++i) {
    Card& card = cards.emplace_back(Card{.item_id = itemId, .level = 1, .insert_time = call.now});
    card.*serial = ++call.GetHoldings().last_serial;
  }
  return isNew;
}

// She comes in the first of the costumes that her rank brings.
bool GrantChara(Call& call, int charaId) {
  if (FindBy(call.GetHoldings().charas, &Chara::chara_id, charaId)) return false;
  const MstCharaData& row = call.server.master.At(&MstCharaData::id, charaId);
  Chara chara{.chara_id = charaId,
              .level = 1,
              .rank = row.rankLow,
              .kizuna_level = 1,
              .arts_level = 1,
              .photo_frame_step = 1,
              .insert_time = call.now};
  for (const auto& clothes : call.server.master.All(&MstCharaClothesData::clothesPresetId, row.clothesPresetId)) {
    // With a starting rank of 3, costumes of ranks 1 to 3 come along; those of rank 0 or 4 do not.
    if (clothes.getRank == 0 || clothes.getRank > chara.rank) continue;
    // A costume is held twice, as an item and in her own list, and both must be filled.
    AddToStack(call, clothes.id, 1);
    chara.clothes_list.push_back(clothes.id);
  }
  if (!chara.clothes_list.empty()) chara.equip_clothes_id = chara.clothes_list.front();
  call.GetHoldings().charas.push_back(std::move(chara));
  return true;
}

void OpenSet(Call& call, int setId, int count) {
  const MstItemPreset& set = call.server.master.At(&MstItemPreset::id, setId);
  const std::pair<int, int> contents[] = {
      {set.itemId00, set.itemNum00}, {set.itemId01, set.itemNum01}, {set.itemId02, set.itemNum02},
      {set.itemId03, set.itemNum03}, {set.itemId04, set.itemNum04}, {set.itemId05, set.itemNum05},
      {set.itemId06, set.itemNum06}, {set.itemId07, set.itemNum07}, {set.itemId08, set.itemNum08},
      {set.itemId09, set.itemNum09}, {set.itemId10, set.itemNum10}};
  // Three sets with two of an item each grant six. An unused place has a count of 0, at which
  // `Grant` returns before it looks at the id.
  for (const auto& [itemId, num] : contents) Grant(call, itemId, num * count);
}

}  // namespace

int CountOf(const Holdings& holdings, int itemId) {
  if (itemId == ITEM_ID_STONE_UNION) {
    return CountOf(holdings, ITEM_ID_STONE_FREE) + CountOf(holdings, ITEM_ID_STONE_CHARGE);
  }
  const Item* stack = FindBy(holdings.items, &Item::item_id, itemId);
  return stack ? stack->item_num : 0;
}

// The result tells whether the thing is new to the player, not whether anything was added: more of
// a known item gives false, and so does a set.
bool Grant(Call& call, int itemId, int count) {
  if (count <= 0) return false;
  Holdings& holdings = call.GetHoldings();
  switch (Id2Kind(itemId)) {
    case Kind::INVALID:
      // There is no break, so this relies on `Fail` not returning.
      Fail("{} is no item id", itemId);
    case Kind::CHARA:
      // The count is not passed on: several copies make one character, and one already owned adds
      // nothing.
      return GrantChara(call, itemId);
    case Kind::PRESET:
      OpenSet(call, itemId, count);
      return false;
    case Kind::MASTER_SKILL:
      if (FindBy(holdings.master_skills, &MasterSkill::item_id, itemId)) return false;
      holdings.master_skills.push_back({.item_id = itemId, .level = 1});
      // The client learns which master skills the player owns from the items, and their levels from the list.
      AddToStack(call, itemId, 1);
      return true;
    case Kind::PHOTO: {
      const bool isNew = GrantCards(call, holdings.photos, &Photo::photo_id, itemId, count);
      // One record is enough for the album, since all the new photos are of the same item.
      if (count > 0) RecordInAlbum(call, holdings.photos.back());
      return isNew;
    }
    case Kind::ACCESSORY_ITEM:
      return GrantCards(call, holdings.accessories, &Accessory::accessory_id, itemId, count);
    default: {
      const int stackId = itemId == ITEM_ID_STONE_UNION ? ITEM_ID_STONE_FREE : itemId;
      // A spent stack still exists with a count of 0, so an item once owned is not new again.
      const bool isNew = !FindBy(holdings.items, &Item::item_id, stackId);
      AddToStack(call, stackId, count);
      return isNew;
    }
  }
}

bool Fits(const Holdings& holdings, int itemId, int count) {
  switch (Id2Kind(itemId)) {
    case Kind::CHARA:
    case Kind::PRESET:
    case Kind::MASTER_SKILL:
    case Kind::PHOTO:
    case Kind::ACCESSORY_ITEM:
      return true;
    default:
      // Exactly the cap still fits; beyond it `AddToStack` would drop the rest.
      return std::int64_t{CountOf(holdings, itemId)} + count <= kUnlimitedStack;
  }
}

bool HasRoom(Call& call, int itemId, std::int64_t count) {
  const Holdings& holdings = call.GetHoldings();
  if (Id2Kind(itemId) == Kind::PHOTO) {
    const int limit = call.server.master.Rows<MstAppConfig>().at(0).photoStockLimit;
    return static_cast<std::int64_t>(holdings.photos.size()) + count <= limit;
  }
  if (const MstItemCommon* item = call.server.master.Find(&MstItemCommon::id, itemId); item && item->stackMax > 0) {
    return CountOf(holdings, itemId) + count <= item->stackMax;
  }
  // The count is compared before the cast, which could otherwise cut a large number down to one
  // that seems to fit.
  return count <= kUnlimitedStack && Fits(holdings, itemId, static_cast<int>(count));
}

void SendToPresentBox(Call& call, int itemId, int count, const std::string& label) {
  // Presents draw on the same serial as photos and accessories. They lie outside the holdings, so
  // no limit is checked here.
  call.GetAccount().presents.push_back({.id = ++call.GetHoldings().last_serial,
                                        .labelText = label,
                                        .itemId = itemId,
                                        .itemNum = count,
                                        .receiveTime = call.now});
}

void Charge(Call& call, int itemId, int count) {
  Require(count >= 0, "數量不正確");
  // Checked before anything is taken, so a charge that fails leaves the holdings as they were.
  Require(count <= CountOf(call.GetHoldings(), itemId), "持有數量不足");
  if (itemId != ITEM_ID_STONE_UNION) return AddToStack(call, itemId, -count);
  const int free = std::min(count, CountOf(call.GetHoldings(), ITEM_ID_STONE_FREE));
  AddToStack(call, ITEM_ID_STONE_FREE, -free);
  // With 30 free stones and a price of 40, the free ones give 30 and this takes the other 10; at a
  // price of 20 the change is 0.
  AddToStack(call, ITEM_ID_STONE_CHARGE, free - count);
}

Chara& OwnedChara(Call& call, int charaId) {
  return Owned(call.GetHoldings().charas, &Chara::chara_id, charaId, "未持有此角色");
}

Photo& OwnedPhoto(Call& call, std::int64_t photoId) {
  return Owned(call.GetHoldings().photos, &Photo::photo_id, photoId, "未持有此相片");
}

Accessory& OwnedAccessory(Call& call, std::int64_t accessoryId) {
  return Owned(call.GetHoldings().accessories, &Accessory::accessory_id, accessoryId, "未持有此飾品");
}

}  // namespace sandbox
