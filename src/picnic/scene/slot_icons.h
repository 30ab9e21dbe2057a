// What a character slot and a character list icon show of a friend: her icon with the photo-pocket level, and the
// counter of the rank item she needs next (or holds, once her rank is at its top).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/shared.h"

class CharaPackData;
class Node;

namespace picnic {

struct KisekiText {
  std::string text;
  // The counter's colour: 1 short of the need, 2 enough, 3 at the top rank.
  std::string colour;
  bool operator==(const KisekiText&) const = default;
};

// A numbered node's name: the prefix and the number in two digits.
std::string SlotName(std::string_view prefix, int no);

// `need` is the count the next rank takes; none at the top rank.
KisekiText KisekiTextOf(int have, std::optional<int> need);

// Fills "Num_Txt" of the counter; the counter shows only with a character.
void SetKiseki(Node& counter, const Shared<CharaPackData>& cpd);
// The icon "Icon_Chara" under `holder` with the character (none hides it), at LEVEL, and the counter "Kiseki_Num".
void SetSlotChara(Node& holder, const Shared<CharaPackData>& cpd, bool mask = false);

}  // namespace picnic
