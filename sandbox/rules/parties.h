// The rules by which the sandbox accepts a party, a master skill's growth and a character's looks. Each judges plain
// values, so that every refusal can be tried on a table without an account.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/deck.h"

namespace sandbox {

using ORVFW::HttpRequest::Protocol::Decks;

inline constexpr int kDeckSlots = 5;
inline constexpr int kHelperSlotId = -1;
inline constexpr int kEmptySlotId = 0;
inline constexpr int kPartyNameMaxLength = 15;  // UTF-16 units.

// The kinds of photo of the master table's `type`.
enum class PhotoKind { kNone = 0, kParameter = 1, kAbility = 2, kOther = 3 };

// What the player holds and what the tables allow, as far as a party needs to know it.
struct PartyFacts {
  std::function<bool(int charaId)> ownsChara;
  // Whether two characters are versions of one, which a party takes once.
  std::function<bool(int charaId, int otherId)> areVersions;
  // The kind of card (its item id) of a held photo, none for one not held.
  std::function<std::optional<int>(std::int64_t photoId)> heldPhotoItem;
  std::function<PhotoKind(int photoItemId)> kindOf;
  std::function<bool(int masterSkillId)> ownsMasterSkill;
  int tacticsSkills = 0;
  // For each condition (from 1), how many thresholds it offers.
  std::vector<int> tacticsThresholds;
};

// Why `wanted` may not replace `stored` (a party of the account with the same id), or none when it may.
std::optional<std::string> DeckRefusal(const Decks& stored, const Decks& wanted, const PartyFacts& facts);

// One kind of growth item: how many are fed and what each gives.
struct GrowthFeed {
  int count = 0;
  std::int64_t expPerItem = 0;
};

// Whether these items may be fed to a master skill whose total is `exp`, when its top level is reached at `topExp`:
// each count is 1 or more, and no item is left over once the top level is reached.
bool MayGrowMasterSkill(const std::vector<GrowthFeed>& feeds, std::int64_t exp, std::int64_t topExp);

// A face icon is 0 (the default) or one of 2 to 4 that the character's promotions have opened.
bool MaySelectFaceIcon(int iconId, int promoteNum);
// The accessory's effect is shown (0) or hidden (1).
bool MaySetAccessoryEffect(int status);

}  // namespace sandbox
