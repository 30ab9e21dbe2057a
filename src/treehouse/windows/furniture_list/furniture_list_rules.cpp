/*
 * Decides which kinds of furniture a tab lists, in which order, and the texts shown with them.
 * MakeFurnitureDataDisp filters with DispFunitureType and then sorts with one of four comparisons,
 * each falling back on SortFurnitureNumber for a tie. Sort and display types index fixed tables,
 * so the order of the enum values and of the table entries must stay the same.
 */
#include "treehouse/windows/furniture_list/furniture_list_rules.h"

#include <fmt/format.h>

#include "data/photo/data_manager_photo.h"
#include "engine/scene/world.h"
#include "ui/text/amount_text.h"

namespace treehouse {

bool DispFunitureType(const FurnitureData& kind, Category tab, FurnitureDispType disp,
                      const OrderedSet<int>& favoriteFuniture) {
  // A kind with a count of 0 is left out under each display type, even when it is a favourite.
  if (kind.category() != tab || kind.num <= 0) return false;
  switch (disp) {
    case FurnitureDispType::FAVORITE:
      return favoriteFuniture.count(kind.id()) > 0;
    case FurnitureDispType::BANNER:
      return kind.dat->modelFileName().starts_with(kBannerPrefix);
    case FurnitureDispType::POSTER:
      return kind.dat->modelFileName().starts_with(kPosterPrefix);
    default:
      return true;
  }
}

int SortFurnitureNumber(const FurnitureData& a, const FurnitureData& b) {
  if (a.dat->subCategory() != b.dat->subCategory()) return a.dat->subCategory() - b.dat->subCategory();
  return a.id() - b.id();
}

int SortFurnitureDescend(const FurnitureData& a, const FurnitureData& b) {
  // Only the size is turned round. Sizes 4 and 9 give 9 - 4 = 5, which puts the larger second
  // argument first, while equal sizes still run upward by sub-category and id.
  return a.sortSiz != b.sortSiz ? b.sortSiz - a.sortSiz : SortFurnitureNumber(a, b);
}

int SortFurnitureAscend(const FurnitureData& a, const FurnitureData& b) {
  return a.sortSiz != b.sortSiz ? a.sortSiz - b.sortSiz : SortFurnitureNumber(a, b);
}

// The shared name order, turned round: hiragana first, then Latin letters, digits and the rest, each by code unit,
// and a reading before one that it begins.
int SortFurnitureName(const FurnitureData& a, const FurnitureData& b) {
  const int byName = -DataManagerPhoto::ComparePhotoPackDataNyName({a.dat->sortName(), a.dat->GetName()},
                                                                   {b.dat->sortName(), b.dat->GetName()});
  // The tie-break stands outside the negation, so equal names are not listed backwards by id.
  return byName != 0 ? byName : SortFurnitureNumber(a, b);
}

std::vector<Shared<FurnitureData>> MakeFurnitureDataDisp(const std::vector<Shared<FurnitureData>>& all, Category tab,
                                                         FurnitureDispType disp, FurnitureSortType sort,
                                                         const OrderedSet<int>& favoriteFuniture) {
  std::vector<Shared<FurnitureData>> shown;
  for (const Shared<FurnitureData>& kind : all) {
    if (DispFunitureType(*kind, tab, disp, favoriteFuniture)) shown.push_back(kind);
  }
  using Compare = int (*)(const FurnitureData&, const FurnitureData&);
  constexpr std::array<Compare, 4> kOrders{SortFurnitureNumber, SortFurnitureDescend, SortFurnitureAscend,
                                           SortFurnitureName};
  // The lookup with at throws for a sort type outside the table.
  const Compare compare = kOrders.at(static_cast<std::size_t>(sort));
  // The comparisons return a signed difference; testing for below 0 makes it the strict order a
  // sort needs, with equal kinds counting as neither before the other.
  StableSort(shown,
             [compare](const Shared<FurnitureData>& a, const Shared<FurnitureData>& b) { return compare(*a, *b) < 0; });
  return shown;
}

FurnitureDispType NextDisplay(FurnitureDispType disp, Category tab) {
  switch (disp) {
    case FurnitureDispType::ALL:
      return FurnitureDispType::FAVORITE;
    case FurnitureDispType::FAVORITE:
      return tab == Category::WALL_HANGINGS ? FurnitureDispType::BANNER : FurnitureDispType::ALL;
    case FurnitureDispType::BANNER:
      // The tab is not asked here, so a banner display carried over to another tab still comes
      // back to ALL, by way of POSTER, in two presses.
      return FurnitureDispType::POSTER;
    default:
      return FurnitureDispType::ALL;
  }
}

namespace {

// Each display type's label on the display button, and the text of an empty list under it.
struct DisplayTexts {
  std::string_view label;
  std::string_view empty;
};
constexpr std::array<DisplayTexts, 4> kDisplayTexts{{{"一覽", "還沒持有家具喔！"},
                                                     {"我的最愛", "還沒有將家具登錄在我的最愛喔！"},
                                                     {"旗幟", "還沒持有旗幟喔！"},
                                                     {"海報", "還沒持有海報喔！"}}};

}  // namespace

std::string DisplayLabel(FurnitureDispType disp) {
  return std::string(kDisplayTexts.at(static_cast<std::size_t>(disp)).label);
}

std::string EmptyText(FurnitureDispType disp) {
  return std::string(kDisplayTexts.at(static_cast<std::size_t>(disp)).empty);
}

EntryTexts EntryTextsOf(const FurnitureData& kind, int placed) {
  const Category category = kind.category();
  // Floor sizes are doubled for display, those of hangings are not. A size of x 1, y 3, z 2 reads
  // 2X4 with height 3 for a stand, 1X3 with depth 2 for a hanging, 2X6 without a height for a
  // curtain, and 2X4 alone for a rug.
  int width = 2 * kind.siz.x;
  int height = 2 * kind.siz.z;
  int extent = 0;
  if (category == Category::WALL_HANGINGS) {
    width = kind.siz.x;
    height = kind.siz.y;
    extent = kind.siz.z;
  } else if (category == Category::CURTAIN) {
    height = 2 * kind.siz.y;
  } else if (category == Category::LARGE_FURNITURE || category == Category::STAND ||
             category == Category::GENERAL_MERCHANDISE) {
    extent = kind.siz.y;
  }
  EntryTexts texts;
  // The width alone decides whether the text appears; below 1 it stays empty, whatever the height.
  if (width >= 1) texts.grid = fmt::format("占地：{}X{}", width, height);
  if (extent >= 1)
    texts.heightOrDepth = fmt::format("{}：{}", category == Category::WALL_HANGINGS ? "深度" : "高度", extent);
  texts.placement = "配置中　" + AmountText(placed) + "/" + AmountText(kind.num);
  return texts;
}

FurnitureListChoices::FurnitureListChoices() {
  // Each tab starts with an entry of its own, ordered by number; a category without a tab gets
  // none.
  for (const Category tab : kFurnitureTabs) furnitureSortType[tab] = FurnitureSortType::NUMBER;
}

FurnitureListChoices& ListChoices() { return World::System<FurnitureListChoices>(); }

}  // namespace treehouse
