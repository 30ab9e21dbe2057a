/*
 * Checks the sorting and filtering of character lists by a saved state, and how that state starts
 * from the server's flags. SortTargetCharaList() filters and orders a list in place; its second
 * argument names characters exempt from the attribute filter and its third those to go last.
 * SolutionList() applies the state to a screen's target and leaves the screen's own list alone.
 * The empty pack appears as id 0 in the expected lists.
 */
#include "data/game_status/data_manager_game_status.h"
#include "tests/data/sort_filter/sort_records.h"

namespace {

using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class CharaSort : public DataTest {
 protected:
  // Worked out by hand in the table below. The names differ in order by UTF-16 unit and by UTF-8 byte: U+20000 is
  // a pair that starts with 0xD840, below 0xFF71, while its first UTF-8 byte is above that of U+FF71.
  std::vector<Shared<CharaPackData>> Charas() const {
    const auto c1 =
        MakeChara({.id = 1, .level = 10, .name = "Bb", .rank = 3, .rankHigh = 5, .kizunaLevel = 2, .kizunaExp = 50});
    const auto c2 =
        MakeChara({.id = 2, .level = 20, .name = "Ba", .rank = 3, .rankHigh = 4, .kizunaLevel = 2, .kizunaExp = 90});
    const auto c3 = MakeChara({.id = 3, .level = 10, .name = "B", .rank = 4, .rankHigh = 4, .kizunaLevel = 3});
    const auto c4 = MakeChara({.id = 4, .level = 5, .name = "\U00020000", .rank = 2, .rankHigh = 2});
    const auto c5 = MakeChara({.id = 5, .level = 5, .name = "ｱ", .rank = 2, .rankHigh = 3, .kizunaExp = 10});
    // This order matches none of the expected ones, so a sort that did nothing would show.
    return {c3, c5, CharaPackData::MakeInvalid(), c1, c4, c2};
  }
};

TEST_F(CharaSort, KeysOrderInTheirDirectionAndTiesGoByIdAscending) {
  // Unlike the keys, ties keep ascending ids in both directions: 1 and 3 share level 10 and stand
  // as 1, 3 under both orders. The empty pack ranks lowest and so changes ends. By rank, 1 leads 2
  // because its highest rank is 5 against 4.
  const std::tuple<SortType, bool, std::vector<int>> cases[] = {
      {SortType::LEVEL, true, {2, 1, 3, 4, 5, 0}},
      {SortType::LEVEL, false, {0, 4, 5, 1, 3, 2}},
      // Equal bond levels go by the bond experience, in the same direction.
      {SortType::KIZUNA, true, {3, 2, 1, 5, 4, 0}},
      {SortType::KIZUNA, false, {0, 4, 5, 1, 2, 3}},
      // Equal ranks by their highest rank.
      {SortType::RARITY, true, {3, 1, 2, 5, 4, 0}},
      {SortType::NAME, false, {0, 3, 2, 1, 4, 5}},
      {SortType::NAME, true, {5, 4, 1, 2, 3, 0}},
      // A key that characters do not have leaves the ids.
      {SortType::LOGIN, true, {0, 1, 2, 3, 4, 5}},
  };
  for (const auto& [key, order, expected] : cases) {
    RegisterSaveData state = SavedState(RegisterType::CHARA_ALL, key, order);
    auto list = Charas();
    state.SortTargetCharaList(list, {}, {});
    EXPECT_THAT(IdsOf(list), ElementsAreArray(expected)) << EnumName(key) << " " << order;
  }
}

TEST_F(CharaSort, ANicknameFollowsTheNameInTheNameOrder) {
  RegisterSaveData state = SavedState(RegisterType::CHARA_ALL, SortType::NAME, false);
  // Name and nickname are compared as one string: Aa for 3, Ab for 1, Ac for 2. By the name alone,
  // 2 and 3 would both come before 1.
  std::vector list{MakeChara({.id = 1, .name = "Ab", .nickName = ""}),
                   MakeChara({.id = 2, .name = "A", .nickName = "c"}),
                   MakeChara({.id = 3, .name = "A", .nickName = "a"})};
  state.SortTargetCharaList(list, {}, {});
  EXPECT_THAT(IdsOf(list), ElementsAre(3, 1, 2));
}

TEST_F(CharaSort, FiltersKeepTheEmptyPackAndTheExemptOnes) {
  using CharaDef::AttributeType;
  const auto red = MakeChara({.id = 1, .attribute = AttributeType::RED, .favorite = true});
  const auto blue = MakeChara({.id = 2, .nickName = "小藍", .attribute = AttributeType::BLUE});
  const auto exempt = MakeChara({.id = 3, .attribute = AttributeType::BLUE, .favorite = true});
  const auto pink = MakeChara({.id = 4, .nickName = "粉粉", .attribute = AttributeType::PINK});
  const std::vector all{red, blue, CharaPackData::MakeInvalid(), exempt, pink};

  const auto filtered = [&](auto choose) {
    // LOGIN is no key of characters, so the kept ones come out by id.
    RegisterSaveData state = SavedState(RegisterType::CHARA_ALL, SortType::LOGIN, false);
    choose(state);
    auto list = all;
    state.SortTargetCharaList(list, {exempt}, {});
    return IdsOf(list);
  };
  // Blue is not chosen, yet 3 stays as exempt, and the empty pack stays too. The nickname and
  // favourite filters below make no such exception: 0 and 3 drop out there when they do not fit.
  EXPECT_THAT(filtered([](auto& s) { s.includeCharaAttribute = {AttributeType::RED, AttributeType::PINK}; }),
              ElementsAre(0, 1, 3, 4));
  // The first flag asks for a nickname, the second for none; with both set, no character fits.
  EXPECT_THAT(filtered([](auto& s) { s.isFilterRorevida = {true, false}; }), ElementsAre(2, 4));
  EXPECT_THAT(filtered([](auto& s) { s.isFilterRorevida = {false, true}; }), ElementsAre(0, 1, 3));
  EXPECT_THAT(filtered([](auto& s) { s.isFilterRorevida = {true, true}; }), IsEmpty());
  EXPECT_THAT(filtered([](auto& s) { s.isFilterFavoriteList = {true, false}; }), ElementsAre(1, 3));
  EXPECT_THAT(filtered([](auto& s) { s.isFilterFavoriteList = {true, true}; }), IsEmpty());
  // No event can be considered, so the event filter keeps everybody.
  EXPECT_THAT(filtered([](auto& s) { s.includeCharaBonus = {1}; }), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(CharaSort, TheCharactersToGoLastGoLastInTheSortedOrder) {
  RegisterSaveData state = SavedState(RegisterType::CHARA_DECK, SortType::LEVEL, true);
  auto list = Charas();
  // The indexes count in the unsorted order of Charas(). The two end up behind even the empty
  // pack, but keep their sorted order between themselves.
  state.SortTargetCharaList(list, {}, {list[3], list[0]});  // Characters 1 and 3.
  EXPECT_THAT(IdsOf(list), ElementsAre(2, 4, 5, 0, 1, 3));
}

TEST_F(CharaSort, TheSavedStateStartsFromTheServersFlags) {
  // Each row is list, category and signed setting: 5 is RARITY descending and -5 the same key
  // ascending. The 0 leaves PHOTO_DECK at its default, LEVEL descending.
  DataManager::InsertNewList({{7, 4, 5}, {2, 4, -5}, {3, 4, 0}});
  const UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  const std::tuple<RegisterType, SortType, bool> cases[] = {
      {RegisterType::PHOTO_ALL, SortType::RARITY, true},
      {RegisterType::CHARA_DECK, SortType::RARITY, false},
      // A stored 0 counts as no setting.
      {RegisterType::PHOTO_DECK, SortType::LEVEL, true},
      {RegisterType::HELP_FOLLOW, SortType::LOGIN, true},
      {RegisterType::PHOTO_ALBUM, SortType::RARITY, true},
  };
  for (const auto& [type, key, order] : cases) {
    const RegisterSaveData state(flags, type);
    EXPECT_EQ(state.sortType, key) << EnumName(type);
    EXPECT_EQ(state.SortOrder, order) << EnumName(type);
    EXPECT_TRUE(state.includeCharaAttribute.empty() && state.characteristicConditionList->empty());
    EXPECT_EQ(state.miracleEffectAndOrStatus, SortFilterDefine::AndOrState::Or);
    EXPECT_EQ(state.AndORStatusEffect, SortFilterDefine::AndOrState::Invalid);
  }
  for (const SortType key : EnumValues<SortType>()) {
    RegisterSaveData state = SavedState(RegisterType::HELP_FOLLOW, key, true);
    // These three keys are read from the helper entry itself; the other keys need the character
    // pack.
    const bool byTheEntry = key == SortType::NEW || key == SortType::LOGIN || key == SortType::USER_RANK;
    EXPECT_EQ(state.IsNeedCharaPackDataSortType(), !byTheEntry) << EnumName(key);
  }
}

TEST_F(CharaSort, TheSolutionSortsACopyAndLeavesTheScreensList) {
  const auto own = Charas();
  SortTarget target{.charaList = own};
  RegisterSaveData state = SavedState(RegisterType::CHARA_ALL, SortType::LEVEL, true);
  state.SolutionList(target);
  EXPECT_THAT(IdsOf(*target.charaList), ElementsAre(2, 1, 3, 4, 5, 0));
  EXPECT_THAT(IdsOf(own), ElementsAre(3, 5, 0, 1, 4, 2));
  // With no list set in the target, the call makes none.
  SortTarget empty;
  state.SolutionList(empty);
  EXPECT_FALSE(empty.charaList || empty.photoList || empty.helperList);
}

}  // namespace
