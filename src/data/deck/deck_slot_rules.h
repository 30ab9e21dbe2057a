// DeckSlotRules: how the party editor marks its character icons, and what choosing two of them does to the party.
// The marks and the refusals come from the same function, so that a refusal always follows the mark that the touched
// icon shows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enums.h"

struct UserDeckData;

namespace DeckSlotRules {

// A slot icon of the party, or an icon of the owned list.
NAMED_ENUM(FrameType, DECK = 1, RESERVE);

// What the rules know of one icon. A slot icon is itself by its slot; a list icon by its character, since the list
// shows each owned character once and its remove entry (character 0) once.
struct Icon {
  FrameType type = FrameType::DECK;
  int slot = -1;          // For a slot icon.
  int charaId = 0;        // 0: an empty slot, a missing helper, or the list's remove entry.
  bool isHelper = false;  // Shows the helper's character.

  bool IsSameObject(const Icon& other) const;
  // Neither the helper nor empty.
  bool IsOwn() const { return charaId > 0 && !isHelper; }
};

// CheckSameChara: whether the second is the first or another form of it.
using SameChara = std::function<bool(int charaId, int otherId)>;

struct Marks {
  bool selected = false;  // In the party (list icons only).
  bool disable = false;   // May not be chosen now.
  bool Dimmed() const { return selected || disable; }
};

// The marks of one icon for the party's character ids, while `pending` waits for its partner.
Marks SetupSelectDisable(const Icon& icon, const std::optional<Icon>& pending, const std::vector<int>& charaIdList,
                         const SameChara& same);

NAMED_ENUM(Outcome,
           PENDING,    // The icon waits for a partner.
           UNMARKED,   // The list entry chosen twice: nothing waits any more.
           CANCELLED,  // The icon was disabled.
           CHANGED,    // The party changed, or was set to what it was; it is unsaved.
           ALL_OUT,    // The last own character may not leave: the error window opens.
           NOTHING);   // No change, and nothing waits any more.

struct Selection {
  Outcome outcome = Outcome::NOTHING;
  std::optional<Icon> pending;  // What waits after the choice.
  std::vector<Icon> changed;    // The icons that play the change effect.
};

// Chooses `next` while `previous` waits, changing `deck` in place.
Selection SelectCharaIcon(const Icon& next, const std::optional<Icon>& previous, UserDeckData& deck,
                          const SameChara& same);

// The slot that the photo panel's arrow leads to from `slot`: one step on (-1 or 1), around the party, and past the
// helper's slot (-1 for none).
int NextPhotoSlot(int slot, int step, int helperSlot, int slotCount);

// A party's tab shows the first three UTF-16 units of its name, never half a pair.
std::string TabLabel(std::string_view name);
// The name that a typed one gives the party at `position` of its list: an empty one is the position's number from 1.
// None when it is the name the party has.
std::optional<std::string> PartyNameToSet(std::string_view typed, std::string_view current, int position);

}  // namespace DeckSlotRules
