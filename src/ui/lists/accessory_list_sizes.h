// AccessoryListSizes: the four icon sizes of the accessory lists, from the smallest: icons in a row and the row's
// template. The set table serves the growth materials and the equip window, the all table the growth base, the sale
// and the all-list. Each screen adds its own scales and hands the sizes to SizeChangeBtnGUI.
#pragma once

#include <array>
#include <string_view>

namespace AccessoryListSizes {

enum class DataPackType { Set = 0, All = 1 };
enum class SizeType { S = 0, M = 1, L = 2, XL = 3 };

struct DataPack {
  int num;
  std::string_view rowTemplate;
};

using DataPacks = std::array<DataPack, 4>;

constexpr DataPacks kSetPacks{{
    {7, "SceneAccessory/GUI/Prefab/AccessorySet_Icon_Accessory_List_S"},
    {6, "SceneAccessory/GUI/Prefab/AccessorySet_Icon_Accessory_List_M"},
    {5, "SceneAccessory/GUI/Prefab/AccessorySet_Icon_Accessory_List_L"},
    {4, "SceneAccessory/GUI/Prefab/AccessorySet_Icon_Accessory_List_XL"},
}};
constexpr DataPacks kAllPacks{{
    {10, "SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_S"},
    {8, "SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_M"},
    {7, "SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_L"},
    {6, "SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_XL"},
}};

constexpr const DataPacks& GetDataPacks(DataPackType type) { return type == DataPackType::All ? kAllPacks : kSetPacks; }

}  // namespace AccessoryListSizes
