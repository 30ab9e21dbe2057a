/*
 * Compares two ids by their originals, then by the character groups; the other overloads end in
 * that one comparison.
 */
#include "sandbox/rules/versions.h"

#include <algorithm>

#include "sandbox/rules/holdings.h"

namespace sandbox {

bool AreVersionsOfOneCharacter(const std::vector<MstCharaData>& charas, const std::vector<MstCharaGroupData>& groups,
                               int charaId, int otherId) {
  const auto original = [&](int id) {
    const MstCharaData* row = FindBy(charas, &MstCharaData::id, id);
    // An id with no row, or with originalId 0, is its own original; no chain is followed.
    return row && row->originalId > 0 ? row->originalId : id;
  };
  if (original(charaId) == original(otherId)) return true;
  return std::ranges::any_of(groups, [=](const MstCharaGroupData& group) {
    // Matches the ids as given, not their originals: rows 1-2 and 2-3 alone do not join 1 and 3.
    return (group.charaId == charaId && group.groupcharaId == otherId) ||
           (group.charaId == otherId && group.groupcharaId == charaId);
  });
}

bool AreVersionsOfOneCharacter(MasterData& master, int charaId, int otherId) {
  return AreVersionsOfOneCharacter(master.Rows<MstCharaData>(), master.Rows<MstCharaGroupData>(), charaId, otherId);
}

bool IsAVersionOfAny(MasterData& master, int charaId, const std::vector<int>& others) {
  // True if charaId itself is listed.
  return std::ranges::any_of(others, [&](int other) { return AreVersionsOfOneCharacter(master, charaId, other); });
}

}  // namespace sandbox
