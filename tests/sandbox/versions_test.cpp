// Which friends are versions of one character, the rule by which a party, the lent characters, the tree house and the
// picnic each take a friend once.
#include "sandbox/rules/versions.h"

#include <gtest/gtest.h>

namespace sandbox {
namespace {

// The client's versions of a character: an original, two of its versions, and a pair of the character groups, one
// of whom has a version of her own that the pair does not reach.
TEST(VersionRules, VersionsOfOneCharacterAreTheClientsVersions) {
  const std::vector<MstCharaData> charas{{.id = 1}, {.id = 2, .originalId = 1}, {.id = 3, .originalId = 1}, {.id = 4},
                                         {.id = 5}, {.id = 6, .originalId = 4}};
  const std::vector<MstCharaGroupData> groups{{.charaId = 4, .groupcharaId = 5}};
  struct Case {
    int charaId;
    int otherId;
    bool same;
  };
  for (const Case& c : {Case{1, 1, true}, Case{1, 2, true}, Case{2, 1, true}, Case{2, 3, true}, Case{4, 5, true},
                        Case{5, 4, true}, Case{1, 4, false}, Case{2, 5, false}, Case{4, 9, false}, Case{9, 9, true},
                        Case{6, 4, true}, Case{6, 5, false}}) {
    EXPECT_EQ(AreVersionsOfOneCharacter(charas, groups, c.charaId, c.otherId), c.same) << c.charaId << " " << c.otherId;
  }
}

}  // namespace
}  // namespace sandbox
