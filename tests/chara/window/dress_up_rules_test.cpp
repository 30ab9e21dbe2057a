/*
 * Checks the dress-up mirror's rules as plain functions, with costumes and characters built by
 * hand and no window opened. Small helpers make a costume from a few numbers and reduce a listed
 * result to its ids, so a table row can state inputs and expected order side by side. The tests
 * cover which costumes are listed and what bonus they add up to, the stars and ownership of a
 * costume, paging from one character to the next, and which buttons a preset allows. They share no
 * state and can run in any order.
 */
#include "chara/window/dress_up_rules.h"

#include <gmock/gmock.h>

#include "data/chara/chara_pack_data.h"
#include "data/mst/mst_chara.h"
#include "ui/icons/detail_windows.h"

namespace {

using dress_up::ListClothes;
using Parameter = DressUpMirror::OpenParameter;
using Preset = Parameter::Preset;

constexpr int kChara = 7;

// Attack is half and defence a fifth of the health bonus, in whole numbers: 50 gives 25 and 10, 10
// gives 5 and 2. A rank of 0 marks a costume that no rank brings.
Shared<CharaClothStatic> Clothes(int id, int sort, int rank, int hp = 0, int chara = kChara) {
  ORVFW::Mst::MstCharaClothesData row{
      .id = id, .sort = sort, .getRank = rank, .hpBonus = hp, .atkBonus = hp / 2, .defBonus = hp / 5};
  return MakeShared<CharaClothStatic>(row, chara);
}

// Keeps the order of the rows, so comparing the ids checks the sorting as well.
std::vector<int> Ids(const dress_up::ClothesList& list) {
  std::vector<int> ids;
  for (const auto& clothes : list.rows) ids.push_back(clothes->Id);
  return ids;
}

TEST(DressUpRules, OwnedCostumesComeFirstBySortThenIdAndRankCostumesFollowOnceEach) {
  const auto everyday = Clothes(70007, 1, 1);
  const auto festival = Clothes(71007, 2, 0, 50);
  const auto summer = Clothes(72007, 1, 0, 10);
  const auto star3 = Clothes(73007, 1, 3);
  const auto star5 = Clothes(74007, 1, 5);
  // Sort 0 would put it first and its bonus of 90 would show in the total, should it slip into her
  // list.
  const auto another = Clothes(71008, 0, 0, 90, 8);
  // Owned: her festival and summer costumes and her everyday one, and another character's, which she cannot wear.
  const std::vector owned{festival, summer, everyday, another};
  // Given out of order on purpose, so the expected order must come from the rules. Festival and
  // summer have rank 0 and are not listed through rank: owning just 70007 at rank 2 shows neither.
  const std::vector hers{star5, star3, everyday, festival, summer};
  const struct {
    std::vector<int> haveClothesIdList;
    int rankHigh;
    std::vector<int> listed;
    int hp;
  } cases[] = {
      // By SortNum (1, 1, 2), ties by id; then the rank costumes up to her rank, by id, the everyday one not twice.
      {{70007, 71007, 72007}, 4, {70007, 72007, 71007, 73007}, 60},
      {{70007, 71007, 72007}, 5, {70007, 72007, 71007, 73007, 74007}, 60},
      // An item that is not in her list does not count as hers.
      {{70007}, 2, {70007}, 0},
      {{}, 0, {}, 0},
      {{}, 1, {70007}, 0},
  };
  for (const auto& c : cases) {
    const dress_up::ClothesList list = ListClothes(kChara, c.haveClothesIdList, owned, hers, c.rankHigh);
    EXPECT_EQ(Ids(list), c.listed) << testing::PrintToString(c.haveClothesIdList) << " rank " << c.rankHigh;
    EXPECT_EQ(list.hpBonus, c.hp);
    // The totals come from owned costumes: festival and summer give 50 + 10 health, 25 + 5 attack
    // and 10 + 2 defence.
    EXPECT_EQ(list.atkBonus, c.hp == 60 ? 30 : 0);
    EXPECT_EQ(list.defBonus, c.hp == 60 ? 12 : 0);
  }
}

// One star per rank, and none once the costume is owned or when its rank is 0. Costume id 0 counts
// as owned even with an empty list.
TEST(DressUpRules, StarsTellTheRankOfACostumeNotYetOwned) {
  EXPECT_EQ(dress_up::StarsOf(*Clothes(1, 0, 3), false), "★★★");
  EXPECT_EQ(dress_up::StarsOf(*Clothes(1, 0, 1), false), "★");
  EXPECT_EQ(dress_up::StarsOf(*Clothes(1, 0, 3), true), std::nullopt);
  EXPECT_EQ(dress_up::StarsOf(*Clothes(1, 0, 0), false), std::nullopt);
  EXPECT_EQ(dress_up::BonusText(50), "+ 50");
  EXPECT_TRUE(dress_up::HaveCloth(0, {}));
  EXPECT_TRUE(dress_up::HaveCloth(71007, {70007, 71007}));
  EXPECT_FALSE(dress_up::HaveCloth(72007, {70007, 71007}));
}

TEST(DressUpRules, TheArrowsGoRoundTheEndsOfTheList) {
  std::vector<Shared<CharaPackData>> list;
  for (int id = 1; id <= 3; ++id) {
    auto chara = MakeShared<CharaPackData>();
    chara->id = id;
    list.push_back(chara);
  }
  // With three characters, a step of 1 from index 2 lands on 0, and a step of -1 from index 0
  // lands on 2.
  const struct {
    int from;
    int step;
    int to;
  } cases[] = {{0, 1, 1}, {2, 1, 0}, {0, -1, 2}, {1, -1, 0}};
  for (const auto& c : cases) EXPECT_EQ(dress_up::PageTo(list, *list[c.from], c.step), c.to) << c.from << c.step;
  // A copy of the first is not in the list.
  const CharaPackData copy = *list[0];
  // The character is found by identity and not by id: the copy also has id 1, yet there is no page
  // to go to.
  EXPECT_EQ(dress_up::PageTo(list, copy, 1), std::nullopt);
}

TEST(DressUpRules, ThePresetDecidesTheArrowsAndTheViewButton) {
  const struct {
    Preset preset;
    bool change;
    bool camera;
  } cases[] = {{Preset::INVALID, true, true},   {Preset::DEFAULT, true, true},
               {Preset::HOME, false, true},     {Preset::HOME_LIST, true, true},
               {Preset::NO_VIEW, false, false}, {Preset::MINE_EASY_NO_GROW, true, true}};
  for (const auto& c : cases) {
    const Parameter param(c.preset, std::vector<Shared<CharaPackData>>{});
    EXPECT_EQ(param.change, c.change) << static_cast<int>(c.preset);
    EXPECT_EQ(param.camera, c.camera) << static_cast<int>(c.preset);
  }
  // A parameter built without arguments also reads INVALID, but has both buttons off, whereas
  // passing INVALID explicitly turns both on.
  const Parameter none;
  EXPECT_FALSE(none.change || none.camera || none.cpdList);
  EXPECT_EQ(none.preset, Preset::INVALID);
}

}  // namespace
