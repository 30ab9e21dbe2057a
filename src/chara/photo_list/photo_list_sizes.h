// PhotoListSizes: the four icon sizes that the photo sale, the all-list (photos and accessories) and the album share,
// from the smallest, and how a size chosen is kept in the player's options.
#pragma once

#include <vector>

#include "data/user/user_option_data.h"
#include "ui/lists/size_change_btn_gui.h"

class Node;

namespace PhotoListSizes {

// One row of each size, made hidden under `owner`, for the size button.
std::vector<SizeChangeBtnGUI::IconPhotoParam> Make(Node& owner);
// Whether an index names a size.
bool IsSize(int sizeIndex);
// The stored size, or the largest one.
int StartIndex(int stored);
// Stores the size in the screen's copy of the options and sends the player's options with it; options that have not
// arrived are not overwritten with defaults.
void Keep(UserOptionData& clone, int UserOptionData::* option, int sizeIndex);

}  // namespace PhotoListSizes
