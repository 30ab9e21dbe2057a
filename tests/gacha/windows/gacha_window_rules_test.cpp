// The rules of the gacha's rate and box windows, on tables worked out by hand: the order of the prize lists, where the
// rarity headings go, the rate texts and tables, the step label and the note on guaranteed draws.
#include <gmock/gmock.h>

#include "core/prj_util.h"
#include "engine/base/collections.h"
#include "gacha/windows/gacha_info_rules.h"
#include "gacha/windows/gacha_prize_list.h"

namespace {

using testing::ElementsAre;
using Element = ProbabilityData::Element;
using Type = ProbabilityData::Type;
using Category = ProbabilityData::Category;

// A prize of that rarity; `left` copies remain in its box.
Element Prize(int id, int rarity, int sortNum = 0, int num = 1, int left = 1) {
  // The rarity sits in the element's list of rates, not in a field of its own. The denominator is
  // the same for each prize, so the numerator alone tells what is left: 0 makes the prize drawn
  // out. The type is a character unless a test overwrites it.
  return {.type = Type::Chara,
          .category = Category::Other,
          .rate = {{.rarity = rarity}},
          .item_id = id,
          .item_num = num,
          .sortNum = sortNum,
          .numerator = left,
          .denominator = 5};
}

std::vector<int> Ids(const std::vector<Element>& elements) { return Select(elements, &Element::item_id); }
std::vector<int> Nums(const std::vector<Element>& elements) { return Select(elements, &Element::item_num); }

// The four keys apply in turn: rarity from high to low, then sort number, then id, both from low
// to high, then count from high to low. Prize 50 has the lowest sort number and still comes last,
// because its rarity of 2 is weighed first.
TEST(GachaPrizeOrder, TabListsGoByRarityThenSortNumberThenIdThenLargestCount) {
  const std::vector<Element> prizes = {Prize(30, 3, 1), Prize(20, 4, 2), Prize(10, 4, 2),
                                       Prize(40, 4, 1), Prize(50, 2, 0), Prize(10, 4, 2, 5)};
  // The second argument says whether the list belongs to a box; without it the copies left play no
  // part in the order.
  const std::vector<Element> sorted = GachaPrizeList::SortedForTab(prizes, false);
  EXPECT_THAT(Ids(sorted), ElementsAre(40, 10, 10, 20, 30, 50));
  EXPECT_THAT(Nums(sorted), ElementsAre(1, 5, 1, 1, 1, 1)) << "the larger count of one id first";
}

TEST(GachaPrizeOrder, ABoxsTabPutsDrawnOutPrizesAfterTheRemainingOnesOfTheirRarity) {
  // In rarity 4 prize 1 has the lowest sort number but no copy left, so the box order is 2, 5, 1;
  // in rarity 3 prize 4 passes 3 in the same way. A drawn-out prize of rarity 4 still precedes the
  // remaining ones of rarity 3.
  const std::vector<Element> prizes = {Prize(1, 4, 0, 1, 0), Prize(2, 4, 1, 1, 2), Prize(3, 3, 0, 1, 0),
                                       Prize(4, 3, 5, 1, 1), Prize(5, 4, 9, 1, 1)};
  EXPECT_THAT(Ids(GachaPrizeList::SortedForTab(prizes, true)), ElementsAre(2, 5, 1, 4, 3));
  // The same prizes outside a box go by sort number alone within their rarity, which brings 1 and
  // 3 back to the front.
  EXPECT_THAT(Ids(GachaPrizeList::SortedForTab(prizes, false)), ElementsAre(1, 2, 5, 3, 4));
}

TEST(GachaPrizeOrder, TheBoxsFeaturedPrizesPutTheSmallerCountFirst) {
  // The count is the last key here and runs upwards, the reverse of the tab lists: prize 7 comes
  // with 1 before 5. Prize 6 goes before both in spite of its count of 9, since the id is compared
  // first.
  const std::vector<Element> prizes = {Prize(7, 3, 0, 5), Prize(7, 3, 0, 1), Prize(6, 3, 0, 9), Prize(8, 4, 3, 1)};
  const std::vector<Element> sorted = GachaPrizeList::SortedBoxPickUp(prizes);
  EXPECT_THAT(Ids(sorted), ElementsAre(8, 6, 7, 7));
  EXPECT_THAT(Nums(sorted), ElementsAre(1, 9, 1, 5));
}

TEST(GachaPrizeOrder, TheBoxContentsListEveryRemainingPrizeBeforeAnyDrawnOutOne) {
  Element drawnChara = Prize(1, 4, 0, 1, 0);
  Element item = Prize(30101, 1, 0, 10, 3);
  item.type = Type::Item;
  Element drawnItem = Prize(30102, 5, 0, 1, 0);
  drawnItem.type = Type::Item;
  // One split for each kind of prize, in the order in which the kinds are listed; a kind without
  // prizes gives an empty split and must not disturb the others. Each split keeps its remaining
  // and its drawn-out prizes apart.
  const std::vector<GachaPrizeList::BoxSplit> byKind = {
      GachaPrizeList::SortedBoxOther({drawnChara, Prize(2, 3)}), GachaPrizeList::SortedBoxOther({}),
      GachaPrizeList::SortedBoxOther({}), GachaPrizeList::SortedBoxOther({drawnItem, item})};
  // The remaining prizes of all kinds come first (character 2, item 30101), then the drawn-out
  // ones, again kind by kind (1, 30102). The rarity of 5 does not lift item 30102 above anything
  // still in the box.
  EXPECT_THAT(Ids(GachaPrizeList::BoxContentsOrder(byKind)), ElementsAre(2, 30101, 1, 30102));
}

TEST(GachaPrizeOrder, AHeadingStartsEachLowerRarity) {
  // The result has one flag for each prize, in the order given. A flag is set on the first prize
  // and wherever the rarity drops below that of the prize before, so 4, 4, 3 needs two headings.
  EXPECT_THAT(GachaPrizeList::HeadingBefore({Prize(1, 4), Prize(2, 4), Prize(3, 3)}), ElementsAre(true, false, true));
  EXPECT_THAT(GachaPrizeList::HeadingBefore({Prize(1, 0), Prize(2, 0)}), ElementsAre(true, false))
      << "a first prize of no rarity still gets its heading";
  EXPECT_THAT(GachaPrizeList::HeadingBefore({}), ElementsAre());
}

TEST(GachaPrizeLook, StarsAndMarks) {
  struct Case {
    int rarity;
    int stars;
  };
  // The number of stars is held between 0 and 4: rarity 5 shows 4, and a negative one shows none.
  for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{4, 4}, Case{5, 4}, Case{-1, 0}}) {
    EXPECT_EQ(GachaPrizeList::StarsShown(c.rarity), c.stars) << c.rarity;
  }
  // An element without any rates counts as rarity 0, so the list of rates may be empty.
  EXPECT_EQ(GachaPrizeList::RarityOf(Element{}), 0);

  GachaStaticData gacha;
  // Item 1 carries both flags, and the limited mark wins over the new one: the two are not shown
  // together. Item 4 is not in the list at all and simply gets no marks.
  gacha.gachaItemData = {{.itemId = 1, .dispClientTypeLimit = 1, .dispClientTypeNew = 1},
                         {.itemId = 2, .dispClientTypeNew = 1},
                         {.itemId = 3}};
  struct MarkCase {
    int id;
    bool limited;
    bool isNew;
  };
  for (const MarkCase& c :
       {MarkCase{1, true, false}, MarkCase{2, false, true}, MarkCase{3, false, false}, MarkCase{4, false, false}}) {
    const GachaPrizeList::Marks marks = GachaPrizeList::MarksOf(gacha, c.id);
    EXPECT_EQ(marks.limited, c.limited) << c.id;
    EXPECT_EQ(marks.isNew, c.isNew) << c.id;
  }
}

TEST(GachaRateText, KeepsTheServersDigitsAndShowsADashForNone) {
  struct Case {
    double rate;
    const char* text;
  };
  // Up to 15 significant digits are kept, without trailing zeros and without an exponent, however
  // small the rate. That is why 0.1 + 0.2, which as a double lies slightly above 0.3, reads 0.3%,
  // and a third ends after fifteen threes. Zero and negative rates both give the dash.
  for (const Case& c :
       {Case{0, "-"}, Case{-1, "-"}, Case{0.5, "0.5%"}, Case{0.05, "0.05%"}, Case{0.0575, "0.0575%"}, Case{3, "3%"},
        Case{12.345678901234, "12.345678901234%"}, Case{100, "100%"}, Case{0.0001, "0.0001%"},
        Case{0.00005, "0.00005%"}, Case{0.000001, "0.000001%"}, Case{0.0000123456789, "0.0000123456789%"},
        Case{1.0 / 3, "0.333333333333333%"}, Case{0.1 + 0.2, "0.3%"}, Case{99.9999999999999, "99.9999999999999%"}}) {
    EXPECT_EQ(PrjUtil::SetRate(c.rate), c.text) << c.rate;
  }
  EXPECT_EQ(GachaPrizeList::StarCaption(true), "☆4以上確定時");
  EXPECT_EQ(GachaPrizeList::StarCaption(false), "☆3以上確定時");
  EXPECT_EQ(GachaPrizeList::LetterCaption(true), "SR以上確定時");
  EXPECT_EQ(GachaPrizeList::LetterCaption(false), "R以上確定時");
}

TEST(GachaRateTable, FillsThreeLinesHighestRarityFirstAndDashesTheMissingOnes) {
  // The lower rarity is listed first on purpose: the table has to sort the lines itself.
  const std::vector<ProbabilityData::ItemOne> lines = {
      {.rarity = 3, .normal = 20, .decided3 = 97, .decided4 = 0},
      {.rarity = 4, .normal = 3, .decided = 100, .decided3 = 3, .decided4 = 100, .decidedCeiling = 100}};
  using Row = std::array<std::string, 4>;
  // The columns are the ordinary rate, the rate with a rarity guaranteed, the one with a friend
  // guaranteed and the one at the ceiling. With false the second column takes decided3, so rarity
  // 3 reads 20%, 97% and two dashes for its unset rates.
  const GachaInfoRules::RateTable three = GachaInfoRules::RateTableOf(lines, false);
  EXPECT_THAT(three,
              ElementsAre(Row{"3%", "3%", "100%", "100%"}, Row{"20%", "97%", "-", "-"}, Row{"-", "-", "-", "-"}));
  // With true the second column is read from decided4 instead: 100 for rarity 4, and 0, hence a
  // dash, for rarity 3.
  const GachaInfoRules::RateTable four = GachaInfoRules::RateTableOf(lines, true);
  EXPECT_EQ(four.at(0).at(1), "100%");
  EXPECT_EQ(four.at(1).at(1), "-");
}

TEST(GachaRateTable, ABoxCellShowsTheOrdinaryRateOfItsRarity) {
  const std::vector<ProbabilityData::ItemOne> lines = {{.rarity = 4, .normal = 2.5}, {.rarity = 2, .normal = 0}};
  EXPECT_EQ(GachaInfoRules::BoxRateCell(lines, 4), "2.5%");
  // A listed rate of 0 and a rarity that is not listed look alike in the cell.
  EXPECT_EQ(GachaInfoRules::BoxRateCell(lines, 2), "-");
  EXPECT_EQ(GachaInfoRules::BoxRateCell(lines, 3), "-");
}

TEST(GachaGuarantees, TheSecondPullTypeTellsWhatIsGuaranteed) {
  GachaStaticData gacha;
  // The result is null for a gacha without pull types, so a caller has to check it before use. A
  // single type stands for itself, and from two on the second is taken, not the last.
  EXPECT_EQ(GachaInfoRules::ReferenceType(gacha), nullptr);
  gacha.typeDataList = {{.gachaType = 1, .lotTime = 1}};
  EXPECT_EQ(GachaInfoRules::ReferenceType(gacha)->gachaType, 1);
  gacha.typeDataList.push_back({.gachaType = 2, .lotTime = 10});
  gacha.typeDataList.push_back({.gachaType = 3});
  EXPECT_EQ(GachaInfoRules::ReferenceType(gacha)->gachaType, 2);

  struct Case {
    int rarity;
    int rarity4;
    bool four;
    bool decided;
  };
  // The benefit of rarity 3 goes before that of rarity 4: with both set a guarantee exists, but it
  // is not called one of rarity 4. Either of them alone is enough for a guarantee.
  for (const Case& c :
       {Case{0, 0, false, false}, Case{1, 0, false, true}, Case{0, 1, true, true}, Case{1, 1, false, true}}) {
    const GachaStaticTypeData type{.lastTimeBenefitRarity = c.rarity, .lastTimeBenefitRarity4 = c.rarity4};
    EXPECT_EQ(GachaInfoRules::IsDecidedFour(type), c.four) << c.rarity << c.rarity4;
    EXPECT_EQ(GachaInfoRules::IsDecidedRarity(type), c.decided) << c.rarity << c.rarity4;
  }
}

TEST(GachaStepLabel, CountsTheStepsBeforeAndNamesTheCategory) {
  std::map<int, Shared<GachaStaticData>> chain;
  // Each entry is id, previous, next, and 0 means no neighbour. Gachas 8 and 9 name each other as
  // the previous one, so a walk back that did not notice where it started would never end.
  for (const auto [id, previous, next] : {std::tuple{1, 0, 2}, {2, 1, 3}, {3, 2, 0}, {8, 9, 0}, {9, 8, 0}}) {
    chain[id] = MakeShared<GachaStaticData>();
    chain[id]->gachaId = id;
    chain[id]->stepPreviousGachaId = previous;
    chain[id]->stepNextGachaId = next;
  }
  const Callback<Shared<GachaStaticData>(int)> find = Unowned([chain](int id) { return ValueOr(chain, id); });
  EXPECT_EQ(GachaInfoRules::StepNumber(*chain[1], find), 1);
  EXPECT_EQ(GachaInfoRules::StepNumber(*chain[3], find), 3);
  // From 9 the walk counts 8 and stops on meeting 9 again, which makes 2.
  EXPECT_EQ(GachaInfoRules::StepNumber(*chain[9], find), 2) << "a chain that loops is counted once round";
  // The first step is shown because another follows it, and the last because its number is above
  // 1. A gacha with neither has no chain, and its label stays hidden.
  EXPECT_TRUE(GachaInfoRules::StepNumShown(*chain[1], 1));
  EXPECT_TRUE(GachaInfoRules::StepNumShown(*chain[3], 3));
  EXPECT_FALSE(GachaInfoRules::StepNumShown(GachaStaticData{}, 1));

  struct Case {
    GachaCategory category;
    const char* text;
  };
  // The roulette has a fixed text that leaves the number out, the N in it being literal. A
  // category without a word of its own shows the bare number.
  for (const Case& c :
       {Case{GachaCategory::KiraKira, ""}, Case{GachaCategory::MonthlyPack, ""},
        Case{GachaCategory::StepUp, "STEP<size=32>2</size>"}, Case{GachaCategory::Box, "BOX<size=32>2</size>"},
        Case{GachaCategory::Roulette, "還有N次免費！"}, Case{GachaCategory::INVALID, "<size=32>2</size>"}}) {
    EXPECT_EQ(GachaInfoRules::StepNumText(c.category, 2), c.text) << EnumName(c.category);
  }
}

TEST(GachaNote, TellsTheGuaranteedDrawsTheCeilingAndTheGachasOwnText) {
  GachaStaticData gacha;
  gacha.detailDispText = "期間限定。";
  struct Case {
    GachaStaticTypeData type;
    bool stars;
    bool letters;
    int highLimit;
    const char* text;
  };
  // Each kind of guarantee takes one draw out of the pull: friend and rarity together leave 10 - 2
  // = 8 ordinary draws, one of them alone leaves 9.
  const GachaStaticTypeData both{.lotTime = 10, .lastTimeBenefitFriends = 1, .lastTimeBenefitRarity4 = 1};
  const GachaStaticTypeData friends{.lotTime = 10, .lastTimeBenefitFriends = 1};
  const GachaStaticTypeData three{.lotTime = 10, .lastTimeBenefitRarity = 1};
  // The two flags choose how the rarity is written: stars and letters give ★4(SR), stars alone ★3,
  // letters alone R, and neither leaves the name out. The sentences on the draws and on the
  // ceiling each come only when they apply and end in a line break; the gacha's own text is last.
  const Case cases[] = {
      {{}, true, true, 0, "期間限定。"},
      {both, true, true, 0,
       "※抽取「10次」之中，除了「朋友確定」「★4(SR)以上確定」之外，剩餘的8次抽選會以通常的機率進行。\n期間限定。"},
      {friends, true, false, 0,
       "※抽取「10次」之中，除了「朋友確定」之外，剩餘的9次抽選會以通常的機率進行。\n期間限定。"},
      {three, true, false, 0,
       "※抽取「10次」之中，除了「★3以上確定」之外，剩餘的9次抽選會以通常的機率進行。\n期間限定。"},
      {three, false, true, 0,
       "※抽取「10次」之中，除了「R以上確定」之外，剩餘的9次抽選會以通常的機率進行。\n期間限定。"},
      {three, false, false, 0,
       "※抽取「10次」之中，除了「以上確定」之外，剩餘的9次抽選會以通常的機率進行。\n期間限定。"},
      {{}, false, false, 100, "※若連續100次抽選都沒有出現★4的朋友，第100次抽選會以★4朋友確定的機率進行\n期間限定。"},
  };
  for (const Case& c : cases) {
    gacha.highLimit = c.highLimit;
    EXPECT_EQ(GachaInfoRules::DetailMessage(gacha, c.type, c.stars, c.letters), c.text);
  }
}

TEST(GachaBonusTitle, NamesThePullAndItsLimit) {
  EXPECT_EQ(GachaInfoRules::BonusFrameTitle({.lotTime = 10}), "進行10次轉蛋的贈品");
  // The part in brackets appears only with a limit set; the default of 0 leaves it out.
  EXPECT_EQ(GachaInfoRules::BonusFrameTitle({.lotTime = 1, .bonusItemLimit = 3}), "進行1次轉蛋的贈品（轉到3次）");
  GachaStaticData gacha;
  // A set or a single item both count as a bonus, and the first type that has either wins: type 1
  // has none, so type 2 is chosen ahead of 3.
  gacha.typeDataList = {{.gachaType = 1}, {.gachaType = 2, .bonusItemSetId = 5}, {.gachaType = 3, .bonusItemOneId = 6}};
  EXPECT_EQ(GachaInfoRules::BonusType(gacha)->gachaType, 2);
  // Only type 1 remains, which brings nothing, and the answer is null.
  gacha.typeDataList.erase(gacha.typeDataList.begin() + 1, gacha.typeDataList.end());
  EXPECT_EQ(GachaInfoRules::BonusType(gacha), nullptr);
}

}  // namespace
