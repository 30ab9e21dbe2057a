/*
 * Builds the costume list that the mirror shows and settles its smaller questions of ownership,
 * bonus text, rank stars and paging. The functions keep no state and work only from their
 * arguments, so the caller gathers the player's items first and has to ask again when those
 * change.
 */
#include "chara/window/dress_up_rules.h"

#include <algorithm>

#include "data/chara/chara_pack_data.h"
#include "engine/base/collections.h"

namespace dress_up {
namespace {

int IdOf(const Shared<CharaClothStatic>& clothes) { return clothes->Id; }
int SortNumOf(const Shared<CharaClothStatic>& clothes) { return clothes->SortNum; }

}  // namespace

ClothesList ListClothes(int charaId, const std::vector<int>& haveClothesIdList,
                        const std::vector<Shared<CharaClothStatic>>& ownedItems,
                        const std::vector<Shared<CharaClothStatic>>& charaClothes, int rankHigh) {
  ClothesList list;
  for (const Shared<CharaClothStatic>& clothes : ownedItems) {
    if (clothes && clothes->CharaId == charaId && Contains(haveClothesIdList, clothes->Id))
      list.rows.push_back(clothes);
  }
  // Sorting by id first and by SortNum second gives SortNum order with ids breaking ties, which
  // holds only while SortBy keeps equal elements in place.
  SortBy(list.rows, IdOf);
  SortBy(list.rows, SortNumOf);
  for (const Shared<CharaClothStatic>& clothes : list.rows) {
    list.hpBonus += clothes->HpBonus;
    list.atkBonus += clothes->AtkBonus;
    list.defBonus += clothes->DefBonus;
  }
  std::vector<Shared<CharaClothStatic>> byRank;
  for (const Shared<CharaClothStatic>& clothes : charaClothes) {
    // A costume of rank 0 is skipped here, so it is listed only when owned.
    if (clothes->GetRank >= 1 && clothes->GetRank <= rankHigh) byRank.push_back(clothes);
  }
  SortBy(byRank, IdOf);
  for (const Shared<CharaClothStatic>& clothes : byRank) {
    const bool listed =
        std::ranges::any_of(list.rows, [&](const Shared<CharaClothStatic>& row) { return row->Id == clothes->Id; });
    if (!listed) list.rows.push_back(clothes);
  }
  return list;
}

bool HaveCloth(int clothesId, const std::vector<int>& ownedClothesIds) {
  return clothesId == 0 || Contains(ownedClothesIds, clothesId);
}

std::string BonusText(int bonus) { return "+ " + std::to_string(bonus); }

std::optional<std::string> StarsOf(const CharaClothStatic& clothes, bool owned) {
  if (clothes.GetRank < 1 || owned) return std::nullopt;
  std::string stars;
  for (int step = 0; step < clothes.GetRank; ++step) stars += "★";
  return stars;
}

std::optional<int> PageTo(const std::vector<Shared<CharaPackData>>& list, const CharaPackData& current, int step) {
  // Compared by address: another object for the same character is not found.
  const auto found =
      std::ranges::find_if(list, [&](const Shared<CharaPackData>& cpd) { return cpd.Get() == &current; });
  if (found == list.end()) return std::nullopt;
  const int count = Count(list);
  // C++ keeps the sign of a remainder, hence the added count: in a list of 3, index 0 with step -1
  // gives -1 and then 2, and index 2 with step 1 gives 0.
  return ((static_cast<int>(found - list.begin()) + step) % count + count) % count;
}

}  // namespace dress_up
