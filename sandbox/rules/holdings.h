// Giving, taking and finding what a player owns. Every endpoint goes through these, whatever the kind of item.
#pragma once

#include "sandbox/frame/call.h"

namespace sandbox {

// The record of `list` whose `field` is `id`, in place, or null.
template <class List, class Field, class Id>
auto* FindBy(List& list, Field field, Id id) {
  return FindWhere(list, [&](const auto& record) { return record.*field == id; });
}

// The size of a stack; for the stones' joint id, of the free and the paid ones together.
int CountOf(const Holdings& holdings, int itemId);

// Gives `count` of anything that has an item id. A character or a master skill that is held already stays as it is.
// A set is opened. True when the player had none before.
bool Grant(Call& call, int itemId, int count = 1);
// Whether `count` more would still fit into the item's stack; a thing of which each piece is a card always fits.
bool Fits(const Holdings& holdings, int itemId, int count);
// Whether `count` more of the item still fit: the photo box's room for photos, the item's stack otherwise.
bool HasRoom(Call& call, int itemId, std::int64_t count);
// Keeps what did not fit, for the player to receive later.
void SendToPresentBox(Call& call, int itemId, int count, const std::string& label);
// Takes from a stack, or refuses the call. The stones' joint id takes the free ones first.
void Charge(Call& call, int itemId, int count);

// These refuse the call when the player does not hold it.
Chara& OwnedChara(Call& call, int charaId);
Photo& OwnedPhoto(Call& call, std::int64_t photoId);
Accessory& OwnedAccessory(Call& call, std::int64_t accessoryId);

}  // namespace sandbox
