#include "chara/photo_list/photo_list_sizes.h"

#include <string>

#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "ui/lists/accessory_list_sizes.h"

namespace PhotoListSizes {

namespace {

Vec3 Scale(float scale) { return {scale, scale, 1}; }

SizeChangeBtnGUI::IconPhotoParam MakeSize(std::string_view rowTemplate, int num, const ListSize& scales, Node& owner) {
  Node& row = Resources::Instantiate(std::string(rowTemplate), owner);
  row.SetActive(false);
  return {.scale = Scale(scales.scale),
          .scaleCurrent = Scale(scales.scaleCurrent),
          .scaleCount = Scale(scales.scaleCount),
          .num = num,
          .row = row};
}

}  // namespace

std::vector<SizeChangeBtnGUI::IconPhotoParam> Make(const SizeTable& table, Node& owner) {
  std::vector<SizeChangeBtnGUI::IconPhotoParam> sizes;
  for (const ListSize& size : table) sizes.push_back(MakeSize(size.rowTemplate, size.num, size, owner));
  return sizes;
}

std::vector<SizeChangeBtnGUI::IconPhotoParam> MakeAccessoryAll(Node& owner) {
  const AccessoryListSizes::DataPacks& packs = AccessoryListSizes::GetDataPacks(AccessoryListSizes::DataPackType::All);
  static_assert(std::tuple_size_v<AccessoryListSizes::DataPacks> == std::tuple_size_v<SizeTable>);
  std::vector<SizeChangeBtnGUI::IconPhotoParam> sizes;
  for (std::size_t i = 0; i < packs.size(); ++i)
    sizes.push_back(MakeSize(packs[i].rowTemplate, packs[i].num, kAllViewSizes[i], owner));
  return sizes;
}

bool IsSize(int sizeIndex) { return HasIndex(kAllViewSizes, sizeIndex); }

int StartIndex(int stored) { return IsSize(stored) ? stored : Count(kAllViewSizes) - 1; }

void Keep(UserOptionData& clone, int UserOptionData::* option, int sizeIndex) {
  clone.*option = sizeIndex;
  const Shared<UserOptionData>& stored = DataManager::DmUserInfo().optionData;
  if (!stored) return;
  UserOptionData options = stored->Clone();
  options.*option = sizeIndex;
  DataManager::DmUserInfo().RequestActionUpdateUserOption(options);
}

}  // namespace PhotoListSizes
