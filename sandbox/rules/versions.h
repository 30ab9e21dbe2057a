// Versions of one character, which a party, the tree house and the picnic each take once.
#pragma once

#include <vector>

#include "data/mst/mst_chara.h"
#include "sandbox/state/master_data.h"

namespace sandbox {

// Whether two friends are versions of one character, as the client counts them: the same friend, one the other's
// original, two of one original, or a pair of a row of the character groups.
bool AreVersionsOfOneCharacter(const std::vector<MstCharaData>& charas, const std::vector<MstCharaGroupData>& groups,
                               int charaId, int otherId);
// The same, by the master tables.
bool AreVersionsOfOneCharacter(MasterData& master, int charaId, int otherId);
// Whether the friend is a version of any of the others.
bool IsAVersionOfAny(MasterData& master, int charaId, const std::vector<int>& others);

}  // namespace sandbox
