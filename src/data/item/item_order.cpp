// What each tab of the item screen shows, and in which order.
#include "data/item/item_order.h"

#include <initializer_list>
#include <utility>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_cloth_static.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"

namespace {

using Items = std::vector<ItemData>;
using ItemDef::Kind;

// The array order is the order of the groups in the growth tab, and a kind that is missing here
// does not appear there.
constexpr Kind kGrowthKinds[] = {Kind::PELKABOARD,     Kind::GROWTH_MASTERSKILL,      Kind::EXP_ADD,     Kind::PROMOTE,
                                 Kind::ARTS_UP,        Kind::KIZUNA_LIMITRELEASEITEM, Kind::PROMOTE_EXT, Kind::RANK_UP,
                                 Kind::PHOTO_FRAME_UP, Kind::GROWTH_RESERVE};
// These belong to one character each, after whom they are named.
constexpr Kind kKindsInNameOrder[] = {Kind::RANK_UP, Kind::PHOTO_FRAME_UP, Kind::PROMOTE_EXT};

// By id, and the larger stack of an id first.
Items Shown(const Items& items, std::initializer_list<Kind> kinds) {
  // Read once, so that all items are judged against the same moment.
  const DateTime now = TimeManager::Now();
  // An item whose endTime equals now is already left out. The test of staticData has to precede
  // the conditions that dereference it.
  Items shown = Where(items, [&](const ItemData& item) {
    return item.num > 0 && item.staticData && Contains(kinds, item.staticData->GetKind()) &&
           (!item.staticData->endTime || now < *item.staticData->endTime);
  });
  // The negated count puts a stack of 30 before one of 10, as (5, -30) sorts before (5, -10).
  SortBy(shown, [](const ItemData& item) { return std::pair(item.id, -item.num); });
  return shown;
}

Items CommonTab(const Items& items) {
  Items tab = Shown(items, {Kind::STONE, Kind::COMMON, Kind::STAMINA_RECOVERY, Kind::COMMON_RESERVE, Kind::EVENT_ITEM,
                            Kind::GACHA_TICKET});
  // The union id lies in the STONE range, so Shown lets it through; listed beside the free and
  // paid stones, it would show them twice.
  std::erase_if(tab, [](const ItemData& item) { return item.id == ItemDef::ITEM_ID_STONE_UNION; });
  return tab;
}

Items GrowthTab(const Items& items) {
  Items tab;
  for (const Kind kind : kGrowthKinds) {
    Items group = Shown(items, {kind});
    if (Contains(kKindsInNameOrder, kind)) {
      // Items whose names compare equal stay in the order that Shown gave them.
      StableSort(group, [](const ItemData& a, const ItemData& b) { return PrjUtil::CompareByName(a.id, b.id) < 0; });
    }
    Append(tab, group);
  }
  return tab;
}

Items DecorationTab(const Items& items) {
  const auto cloth = [](const ItemData& item) { return item.staticData.As<CharaClothStatic>(); };
  // Clothes with another rank are left out. The cast is tested here, so the two sorts below can
  // dereference its result unchecked.
  Items clothes = Where(Shown(items, {Kind::CLOTHES}),
                        [&](const ItemData& item) { return cloth(item) && cloth(item)->GetRank == 0; });
  // First by character, so that the clothes of two characters whose names compare equal do not mingle.
  SortBy(clothes, [&](const ItemData& item) { return cloth(item)->CharaId; });
  StableSort(clothes, [&](const ItemData& a, const ItemData& b) {
    return PrjUtil::CompareByName(cloth(a)->CharaId, cloth(b)->CharaId) < 0;
  });
  // A single call for all three kinds would sort by id and put clothes from 70001 ahead of tree
  // house furniture from 600001.
  Items tab = Shown(items, {Kind::FURNITURE, Kind::TREEHOUSE_FURNITURE});
  Append(tab, clothes);
  return tab;
}

Items PhotoTab(const Items& items) {
  Items tab = Shown(items, {Kind::PHOTO});
  // No test of staticData is needed, because Shown has dropped the items without one.
  SortByDescending(tab, [](const ItemData& item) { return item.staticData->GetRarity(); });
  return tab;
}

std::string NameOf(int itemId) {
  const auto item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetName() : "";
}

}  // namespace

// The string arguments select the overload for names, so this does not call itself.
int PrjUtil::CompareByName(int a, int b) { return CompareByName(NameOf(a), NameOf(b)); }

// Builds a new list and leaves itemList as it is; a type without a case gives an empty one.
std::vector<ItemData> DataManagerItem::GetUserDispItemList(const std::vector<ItemData>& itemList, DispType type) const {
  switch (type) {
    case DispType::Common:
      return CommonTab(itemList);
    case DispType::Growth:
      return GrowthTab(itemList);
    case DispType::Decoration:
      return DecorationTab(itemList);
    case DispType::Photo:
      return PhotoTab(itemList);
    case DispType::PlayItem:
      return Shown(itemList, {Kind::PICNIC_PLAYITEM});
    case DispType::Accessory:
      return Shown(itemList, {Kind::ACCESSORY_ITEM});
    default:
      return {};
  }
}
