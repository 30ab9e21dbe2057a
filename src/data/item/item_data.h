// ItemData and ItemInput: a stack that the player owns, and an amount to pay, use or change.
#pragma once

#include <vector>

#include "data/item/item_static_base.h"
#include "engine/base/record.h"
#include "engine/base/shared.h"

// A value: it keeps the count that it had when it was taken.
struct ItemData {
  ItemData() = default;
  // Looks the static record up in the item manager.
  ItemData(int id, int num);
  ItemData(int id, int num, Shared<ItemStaticBase> staticData) : id(id), num(num), staticData(std::move(staticData)) {}

  void skipNumSet(int count) { num = count; }

  int id = 0;
  int num = 0;
  // Empty for an id that no manager has registered.
  Shared<ItemStaticBase> staticData;
};

struct ItemInput {
  int itemId = 0;
  int num = 0;
  RECORD(itemId, num);

  bool operator==(const ItemInput&) const = default;
};

// Of a master row's numbered item slots, those that name an item.
inline std::vector<ItemInput> FilledSlots(std::vector<ItemInput> slots) {
  std::erase_if(slots, [](const ItemInput& slot) { return slot.itemId == ItemDef::ITEM_ID_INVALID; });
  return slots;
}
