// The names and amounts that the shop shows for items.
#pragma once

#include <cstdint>
#include <string>

namespace shop {

// A character's nickname and name; the item table's name otherwise, or nothing for an item that it lacks.
std::string ItemName(int itemId);

// An amount with its thousands grouped, as the other windows and the header show coins and stones.
std::string Grouped(std::int64_t amount);

}  // namespace shop
