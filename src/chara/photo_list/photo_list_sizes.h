// PhotoListSizes: the icon sizes of the character scene's photo lists (the sale, the all-list, the album and the two
// lists of the photo growth) and of the all-list's accessories, from the smallest, and how a size chosen is kept in
// the player's options.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/user/user_option_data.h"
#include "ui/lists/size_change_btn_gui.h"

class Node;

namespace PhotoListSizes {

// One size: the row template, icons in a row, and the scales of the icon, of the selection frame and of the count.
struct ListSize {
  std::string_view rowTemplate;
  int num;
  float scale;
  float scaleCurrent = 1;
  float scaleCount = 1;
};
using SizeTable = std::array<ListSize, 4>;

// The sale, the all-list and the album.
inline constexpr SizeTable kAllViewSizes{{
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_S", 10, 0.6F},
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_M", 8, 0.75F},
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_L", 7, 0.85F},
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_XL", 6, 1.0F},
}};
// The growth's base list: the all-list's rows, with their own frame and count.
inline constexpr SizeTable kGrowBaseSizes{{
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_S", 10, 0.6F, 0.6F, 0.75F},
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_M", 8, 0.75F, 0.75F, 0.85F},
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_L", 7, 0.85F, 0.85F, 0.85F},
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_XL", 6, 1, 1, 1},
}};
// The growth's material list.
inline constexpr SizeTable kGrowMaterialSizes{{
    {"SelCmn/GUI/Prefab/PhotoGrow_Icon_Photo_List_S", 8, 0.52F, 0.85F, 0.85F},
    {"SelCmn/GUI/Prefab/PhotoGrow_Icon_Photo_List_M", 7, 0.6F, 1, 1},
    {"SelCmn/GUI/Prefab/PhotoGrow_Icon_Photo_List_L", 6, 0.7F, 1, 1},
    {"SelCmn/GUI/Prefab/PhotoGrow_Icon_Photo_List_XL", 4, 1, 1, 1},
}};

// One row of each size of `table`, made hidden under `owner`, for the size button.
std::vector<SizeChangeBtnGUI::IconPhotoParam> Make(const SizeTable& table, Node& owner);
// The all-list's accessories: the accessory lists' rows and counts of kind All, at the photos' scales.
std::vector<SizeChangeBtnGUI::IconPhotoParam> MakeAccessoryAll(Node& owner);
// Whether an index names a size.
bool IsSize(int sizeIndex);
// The stored size, or the largest one.
int StartIndex(int stored);
// Stores the size in the screen's copy of the options and sends the player's options with it; options that have not
// arrived are not overwritten with defaults.
void Keep(UserOptionData& clone, int UserOptionData::* option, int sizeIndex);

}  // namespace PhotoListSizes
