/*
 * Keeps one table of four row templates, smallest first, and answers size questions from it. A
 * size is known everywhere by its index in that table, which is also what gets stored, so
 * reordering the entries would change the meaning of saved choices.
 */
#include "chara/photo_list/photo_list_sizes.h"

#include <array>

#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"

namespace PhotoListSizes {

namespace {

// Icons in a row and their scale; the selection frame and the count keep theirs.
struct ListSize {
  const char* rowTemplate;
  int num;
  float scale;
};
constexpr std::array<ListSize, 4> kListSizes{{
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_S", 10, 0.6F},
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_M", 8, 0.75F},
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_L", 7, 0.85F},
    {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_XL", 6, 1.0F},
}};

}  // namespace

std::vector<SizeChangeBtnGUI::IconPhotoParam> Make(Node& owner) {
  std::vector<SizeChangeBtnGUI::IconPhotoParam> sizes;
  for (const ListSize& size : kListSizes) {
    Node& row = Resources::Instantiate(size.rowTemplate, owner);
    // The row serves as a pattern for the size button, so it stays hidden.
    row.SetActive(false);
    sizes.push_back({.scale = Vec3(size.scale, size.scale, 1), .num = size.num, .row = row});
  }
  return sizes;
}

bool IsSize(int sizeIndex) { return HasIndex(kListSizes, sizeIndex); }

// With four sizes, a stored 2 stays 2, while a stored 4 gives 4 - 1 = 3, the last entry.
int StartIndex(int stored) { return IsSize(stored) ? stored : Count(kListSizes) - 1; }

void Keep(UserOptionData& clone, int UserOptionData::* option, int sizeIndex) {
  clone.*option = sizeIndex;
  const Shared<UserOptionData>& stored = DataManager::DmUserInfo().optionData;
  if (!stored) return;
  // Copying the whole record and changing one field sends the other settings unchanged.
  UserOptionData options = stored->Clone();
  options.*option = sizeIndex;
  DataManager::DmUserInfo().RequestActionUpdateUserOption(options);
}

}  // namespace PhotoListSizes
