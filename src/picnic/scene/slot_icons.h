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

struct PicnicCharaIconView;
struct PlayPackData;
struct PlaySlotView;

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

// Fills the icon's rank-item counter, when it has one; the counter shows only with a character.
void SetKiseki(const PicnicCharaIconView& icon, const Shared<CharaPackData>& cpd);
// The icon with the character (none hides it), at LEVEL, and its counter.
void SetSlotChara(const PicnicCharaIconView& icon, const Shared<CharaPackData>& cpd, bool mask = false);
// A play slot's icon: the play item's picture, hidden for none.
void ShowPlayIcon(const PlaySlotView& slot, const Shared<const PlayPackData>& play);

}  // namespace picnic
