// How a manager that keeps its own list of the player's stacks of one kind takes the server's counts.
#pragma once

#include <vector>

#include "data/item/item_def.h"
#include "engine/base/collections.h"
#include "net/protocol/assets.h"

// A Pack is {id, num, staticData}. Packs are updated in place and stay when they run empty.
template <class Pack, class StaticMap>
void MergeOwnedStacks(std::vector<Shared<Pack>>& packs, const std::vector<Protocol::Item>& items, ItemDef::Kind kind,
                      const StaticMap& statics) {
  for (const Protocol::Item& item : items) {
    if (ItemDef::Id2Kind(item.item_id) != kind) continue;
    if (const auto held = FirstWhere(packs, [&](const auto& pack) { return pack->id == item.item_id; })) {
      held->num = item.item_num;
    } else {
      packs.push_back(Share(Pack{item.item_id, item.item_num, ValueOr(statics, item.item_id)}));
    }
  }
}
