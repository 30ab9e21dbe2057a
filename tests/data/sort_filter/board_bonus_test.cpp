/*
 * Checks that the pelka board's bonus counts in the player's own character list and not in the
 * list of helpers to lend. With two characters of equal HP, the bonus alone can move one ahead of
 * the other.
 */
#include "data/chara/stat_formulas.h"
#include "data/mst/mst_pelka_board.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "tests/data/sort_filter/sort_records.h"
#include "tests/support/data/chara_world.h"

namespace {

using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;
using testing::ElementsAre;

class BoardBonus : public CharaWorld {};

// The hero is blue; the board raises the HP of the blue characters by 500. Both are alike otherwise.
TEST_F(BoardBonus, TheLendingListSortsWithoutTheBoardsBonus) {
  AddRows<MstPelkaboardAreaData>({{.id = 3, .attribute = 3}});
  AddRows<MstPelkaboardPanelData>({{.id = 3001, .areaId = 3, .bonusType = 1, .bonusVal = 500}});
  BuildTables();
  DataManager::DmPelkaBoard().UpdateUserDataByServer({3001});
  const std::vector charas{Own({.chara_id = kPartner, .level = 1, .rank = 1}),
                           Own({.chara_id = kHero, .level = 1, .rank = 1})};
  // With unequal base HP the order would say nothing about the bonus.
  ASSERT_EQ(PrjUtil::CalcParamByChara(*charas[0]->dynamicData).hp,
            PrjUtil::CalcParamByChara(*charas[1]->dynamicData).hp);

  const auto sorted = [&](RegisterType type) {
    RegisterSaveData state = SavedState(type, SortType::HP, true);
    auto list = charas;
    state.SortTargetCharaList(list, {}, {});
    return IdsOf(list);
  };
  EXPECT_THAT(sorted(RegisterType::CHARA_ALL), ElementsAre(kHero, kPartner));
  // Without the 500 the two tie, and a tie goes to the lower id, here the partner's.
  EXPECT_THAT(sorted(RegisterType::CHARA_HELPER_LOAN), ElementsAre(kPartner, kHero));
}

}  // namespace
