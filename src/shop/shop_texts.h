// The names that the shop shows for items.
#pragma once

#include <string>

namespace shop {

// A character's nickname and name; the item table's name otherwise, or nothing for an item that it lacks.
std::string ItemName(int itemId);

}  // namespace shop
