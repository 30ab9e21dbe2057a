// The furniture list's rules: its nine tabs, what each display type shows, the four orders, the display button's
// cycle, and what an entry says of its kind's size and of how many stand in the room.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/collections.h"
#include "engine/base/enums.h"
#include "treehouse/furniture/furniture_data.h"

namespace treehouse {

using Category = FurnitureData::Category;

NAMED_ENUM(FurnitureDispType, ALL, FAVORITE, BANNER, POSTER);
NAMED_ENUM(FurnitureSortType, NUMBER, DESCEND, ASCEND, NAME);

// The tabs in their order; ceiling decorations have none.
inline constexpr std::array<Category, 9> kFurnitureTabs{
    Category::LARGE_FURNITURE, Category::STAND,   Category::GENERAL_MERCHANDISE, Category::RUG,
    Category::WALL_HANGINGS,   Category::CURTAIN, Category::CEIL_LIGHT,          Category::WALL_PAPER,
    Category::FLOOR_PAPER};

// The model names of banners and posters begin so.
inline constexpr std::string_view kBannerPrefix = "captainroom_obj_wallhangings_banner_65200";
inline constexpr std::string_view kPosterPrefix = "captainroom_obj_wallhangings_poster_65100";

// Whether an owned kind shows on the tab under the display type.
bool DispFunitureType(const FurnitureData& kind, Category tab, FurnitureDispType disp,
                      const OrderedSet<int>& favoriteFuniture);

// Negative when the first comes first; every order ends in sub-category, then id.
int SortFurnitureNumber(const FurnitureData& a, const FurnitureData& b);
int SortFurnitureDescend(const FurnitureData& a, const FurnitureData& b);
int SortFurnitureAscend(const FurnitureData& a, const FurnitureData& b);
int SortFurnitureName(const FurnitureData& a, const FurnitureData& b);

// The tab's kinds as the list shows them.
std::vector<Shared<FurnitureData>> MakeFurnitureDataDisp(const std::vector<Shared<FurnitureData>>& all, Category tab,
                                                         FurnitureDispType disp, FurnitureSortType sort,
                                                         const OrderedSet<int>& favoriteFuniture);

// The display button's next type on the tab; only the hangings' tab shows banners and posters.
FurnitureDispType NextDisplay(FurnitureDispType disp, Category tab);
// The label that names a display type, and the text of an empty list under it.
std::string DisplayLabel(FurnitureDispType disp);
std::string EmptyText(FurnitureDispType disp);

// "占地：2X4", or empty; "高度：3" (hangings: "深度"), or empty; "配置中　1/2".
struct EntryTexts {
  std::string grid;
  std::string heightOrDepth;
  std::string placement;
};
EntryTexts EntryTextsOf(const FurnitureData& kind, int placed);

// The display type and every tab's order, kept for as long as the game runs.
struct FurnitureListChoices {
  FurnitureListChoices();
  FurnitureDispType furnitureDispType = FurnitureDispType::ALL;
  std::map<Category, FurnitureSortType> furnitureSortType;
};
FurnitureListChoices& ListChoices();

}  // namespace treehouse
