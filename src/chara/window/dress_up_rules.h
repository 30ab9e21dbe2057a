// The dress-up mirror's rules: which costumes it lists and in what order, what owning them adds, and how its arrows
// page through the characters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/chara/chara_cloth_static.h"
#include "engine/base/shared.h"

class CharaPackData;

namespace dress_up {

// What the mirror lists for one character.
struct ClothesList {
  // Those that the player owns, by SortNum and then by id; then those that ranks bring, by id, which are not among
  // them.
  std::vector<Shared<CharaClothStatic>> rows;
  // Over the owned rows only.
  int hpBonus = 0;
  int atkBonus = 0;
  int defBonus = 0;
};

// `ownedItems` are the player's costume items; `charaClothes` all the character's costumes. An owned costume counts
// when it is hers and in `haveClothesIdList`; a costume of a rank counts up to `rankHigh`.
ClothesList ListClothes(int charaId, const std::vector<int>& haveClothesIdList,
                        const std::vector<Shared<CharaClothStatic>>& ownedItems,
                        const std::vector<Shared<CharaClothStatic>>& charaClothes, int rankHigh);

// The outfit 0, her own look, is always owned.
bool HaveCloth(int clothesId, const std::vector<int>& ownedClothesIds);

// "+ {0}", as the mirror writes a bonus.
std::string BonusText(int bonus);
// One star for each rank that a costume waits for; none for a costume of no rank, or one that the player owns.
std::optional<std::string> StarsOf(const CharaClothStatic& clothes, bool owned);

// The entry of `list` that the arrows lead to from `current` (-1 left, 1 right), round the ends; none when `current`
// is not in the list.
std::optional<int> PageTo(const std::vector<Shared<CharaPackData>>& list, const CharaPackData& current, int step);

}  // namespace dress_up
