/*
 * Checks the menu of nine communications that a character's growth opens one by one. Chara() turns
 * a Growth into a character, MakeCharaViewMenu() derives the entries from her, and the tests read
 * names, lock texts and locks by position. An entry added in the middle would therefore shift the
 * numbers used here.
 */
#include "story/archive/communication_menu.h"

#include <gmock/gmock.h>

#include "data/chara/chara_pack_data.h"
#include "tests/support/data/data_test.h"

namespace {

// The defaults are a friend just obtained, so a case names only the value that it raises.
struct Growth {
  int level = 1;
  int kizunaLevel = 1;
  int levelLimitId = 0;
  int promoteNum = 0;
  int rank = 2;
  int artsLevel = 1;
  int photoSteps = 1;
  int kizunaLimitOverNum = 0;
};

// The lowest rank is kept apart from the growth because the rank-up entry compares the two; both
// are 2 by default, which keeps it locked.
CharaPackData Chara(const Growth& growth, int rankLow = 2) {
  CharaPackData chara;
  chara.staticData = MakeShared<CharaStaticData>();
  chara.staticData->baseData.rankLow = rankLow;
  chara.dynamicData = MakeShared<CharaDynamicData>();
  CharaDynamicData& grown = *chara.dynamicData;
  grown.level = growth.level;
  grown.kizunaLevel = growth.kizunaLevel;
  grown.levelLimitId = growth.levelLimitId;
  grown.promoteNum = growth.promoteNum;
  grown.rank = growth.rank;
  grown.artsLevel = growth.artsLevel;
  grown.SetPhotoFrameTotalStep(growth.photoSteps);
  grown.kizunaLimitOverNum = growth.kizunaLimitOverNum;
  return chara;
}

// The photo pockets read the character's tables.
class CommunicationMenu : public DataTest {};

std::vector<bool> Locks(const std::vector<CharaViewMenu>& menu) {
  return Select(menu, [](const CharaViewMenu& entry) { return entry.IsLock; });
}

TEST_F(CommunicationMenu, ANewFriendHasOnlyHerGreetingOpen) {
  const auto menu = MakeCharaViewMenu(Chara({}));
  EXPECT_THAT(Select(menu, [](const auto& entry) { return entry.MenuName; }),
              testing::ElementsAre("加入招呼", "友好值等級升級", "升級", "等級上限解放", "野性解放", "珀卡級提升",
                                   "珀卡奇蹟提升", "相片口袋等級提升", "友好值等級上限解放"));
  EXPECT_THAT(
      Select(menu, [](const auto& entry) { return entry.LockText; }),
      testing::ElementsAre("新加入", "友好值Lv.2以上", "Lv.2以上", "解放Lv.上限1次以上", "野性解放2以上",
                           "珀卡級☆3以上", "珀卡奇蹟Lv.2以上", "相片口袋等級2以上", "解放友好值Lv.上限1次以上"));
  EXPECT_THAT(Locks(menu), testing::ElementsAre(false, true, true, true, true, true, true, true, true));
  EXPECT_EQ(menu.at(5).replay, CommunicationReplay::PelkaRankUp);
}

TEST_F(CommunicationMenu, EachStepOfGrowthOpensItsOwnCommunication) {
  struct Case {
    Growth growth;
    int open;
  };
  // Each case raises one value by one step, and open is the position that this must unlock.
  const std::vector<Case> cases = {
      {{.kizunaLevel = 2}, 1}, {{.level = 2}, 2},     {{.levelLimitId = 1}, 3}, {{.promoteNum = 1}, 4},
      {{.rank = 3}, 5},        {{.artsLevel = 2}, 6}, {{.photoSteps = 2}, 7},   {{.kizunaLimitOverNum = 1}, 8},
  };
  for (const Case& c : cases) {
    // Comparing all nine locks also catches a value that opens an entry not its own.
    std::vector<bool> expected(9, true);
    expected[0] = false;
    expected[c.open] = false;
    EXPECT_EQ(Locks(MakeCharaViewMenu(Chara(c.growth))), expected) << c.open;
  }
}

// The condition is relative: rank 4 stays locked for a character who starts at 4, whose text asks
// for 5, and is open for one who starts at 3.
TEST_F(CommunicationMenu, TheRankUpOpensAboveTheBaseRank) {
  EXPECT_TRUE(MakeCharaViewMenu(Chara({.rank = 4}, 4)).at(5).IsLock);
  EXPECT_EQ(MakeCharaViewMenu(Chara({.rank = 4}, 4)).at(5).LockText, "珀卡級☆5以上");
  EXPECT_FALSE(MakeCharaViewMenu(Chara({.rank = 4}, 3)).at(5).IsLock);
}

}  // namespace
