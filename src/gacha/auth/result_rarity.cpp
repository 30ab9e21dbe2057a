/*
 * Grades each drawn item into a class, folds the classes into one for the whole draw, and derives
 * odds, colours, promotion and premium sound from them. The two strategies share the free
 * functions and differ in their grading, tables and thresholds. A draw's class is a row number in
 * the tables, and PickColumn turns a random number into an option of such a row. The order of the
 * enumerations therefore matters: it ranks the classes for the maximum and selects the row.
 */
#include "gacha/auth/result_rarity.h"

#include <algorithm>

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/clock.h"

namespace {

using EffectType = AuthGachaParam::EffectType;
using Default = DefaultResultRarity::ResultRarity;
using Furniture = FurnitureOnlyResultRarity::ResultRarity;

// The chance of a premium sound and of a promotion, in percent.
constexpr int kPremiumSEPercent = 20;
constexpr int kPromotionPercent = 50;
constexpr int kPercent = 100;

// An item without static data counts as 0 and so falls into the lowest class. RankLowOf does the
// same for friends.
int RarityOf(int itemId) {
  const auto item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? ToInt(item->GetRarity()) : 0;
}

int RankLowOf(int charaId) {
  const auto chara = DataManager::DmChara().GetCharaStaticData(charaId);
  return chara ? chara->baseData.rankLow : 0;
}

// Grades through the virtual call, so one helper serves both strategies.
std::vector<int> ClassesOf(const ResultRarity& rules, const std::vector<GachaAuthItem>& list) {
  std::vector<int> classes;
  classes.reserve(list.size());
  for (const GachaAuthItem& item : list) classes.push_back(rules.GetGachaResultRarity(item));
  return classes;
}

// Gives a sound name only when the draw's class lies between least and most, both included. The
// first number, 0 to 99, must be below 20, one chance in five; a second from the same generator
// chooses the name. The list must not be empty, as at() would throw.
std::string PremiumSE(int highRarity, int least, int most, const std::vector<std::string>& names) {
  if (highRarity < least || highRarity > most) return {};
  SeededRandom random = result_rarity::LotteryRandom();
  if (random.Range(0, kPercent) >= kPremiumSEPercent) return {};
  return names.at(random.Range(0, static_cast<int>(names.size())));
}

}  // namespace

namespace result_rarity {

// The top class needs two items of four or more, at least one of them a friend. A photo and a
// friend reach it in either order, and so do two friends; two photos stay at FourOrMore.
int DefaultHighRarity(const std::vector<int>& itemClasses) {
  int high = ToInt(Default::LessThanThree);
  for (const int a : itemClasses) {
    if (high == ToInt(Default::FourOrMore)) {
      // The first high item was a photo, so a second photo changes nothing and only a friend
      // raises the class.
      if (a == ToInt(Default::FourOrMoreAndChara)) high = ToInt(Default::MultipleFourOrMoreAndIncludesChara);
    } else if (high == ToInt(Default::FourOrMoreAndChara)) {
      if (a == ToInt(Default::FourOrMore) || a == ToInt(Default::FourOrMoreAndChara)) {
        high = ToInt(Default::MultipleFourOrMoreAndIncludesChara);
      }
    }
    // Once the top class is reached, the maximum keeps it whatever follows.
    high = std::max(high, a);
  }
  return high;
}

int FurnitureHighRarity(const std::vector<int>& itemClasses) {
  int high = ToInt(Furniture::LessThanFour);
  for (const int a : itemClasses) {
    // The second piece of the FiveOrMore class lifts the draw to the top class, also with lesser
    // pieces in between. This has to be tested before the maximum takes in the item, or a single
    // one would count as two.
    if (a == ToInt(Furniture::FiveOrMore) && high == ToInt(Furniture::FiveOrMore)) {
      high = ToInt(Furniture::MultipleFiveOrMore);
    }
    high = std::max(high, a);
  }
  return high;
}

// A friend of rank 5 gives FourOrMoreAndChara and a photo of rarity 4 gives FourOrMore; at 3 and
// below the kind makes no difference.
int DefaultItemClass(bool isChara, int rankOrRarity) {
  if (rankOrRarity >= 4) return ToInt(isChara ? Default::FourOrMoreAndChara : Default::FourOrMore);
  if (rankOrRarity == 3) return ToInt(Default::Three);
  return ToInt(Default::LessThanThree);
}

// The 0 passed for a piece without static data gives LessThanFour.
int FurnitureItemClass(int rarity) {
  if (rarity == 4) return ToInt(Furniture::Four);
  if (rarity == 5) return ToInt(Furniture::FiveOrMore);
  return ToInt(Furniture::LessThanFour);
}

// With the row {30, 80, 100}, 29 gives 1, 30 and 79 give 2, and 80 gives 3. A trailing 0 is never
// above r, so it marks an option that cannot come up: {60, 100, 0} gives 1 or 2.
int PickColumn(const std::vector<int>& cumulativeRow, int r) {
  for (int i = 0; i < std::ssize(cumulativeRow); ++i) {
    if (cumulativeRow[i] > r) return i + 1;
  }
  return 0;
}

// Calls within the same millisecond start from the same seed, so a lottery that needs several
// independent numbers should take them from one generator, as PremiumSE does.
SeededRandom LotteryRandom() {
  return SeededRandom(static_cast<std::uint64_t>(Clock::Current().Elapsed().ticks / kTicksPerMillisecond));
}

}  // namespace result_rarity

// The tables: one row for each class of draw, in the order of the enumeration.

RarityPercentTable DefaultResultRarity::SKY_PER() const {
  // Being cumulative, {50, 80, 100} means chances of 50, 30 and 20 percent, and {80, 100, 0} means
  // 80, 20 and none.
  return {{100, 0, 0}, {100, 0, 0}, {100, 0, 0}, {80, 100, 0}, {50, 80, 100}};
}
RarityPercentTable DefaultResultRarity::POST_PER() const {
  return {{100, 0}, {100, 0}, {100, 0}, {80, 100}, {80, 100}};
}
RarityPercentTable DefaultResultRarity::PUT_PER() const {
  // Two four-or-more items bring no better odds here than one: the last three rows differ only
  // between FourOrMore and the two classes with a friend.
  return {{100, 0, 0}, {100, 0, 0}, {60, 100, 0}, {30, 80, 100}, {30, 80, 100}};
}
RarityPercentTable DefaultResultRarity::EFF_PER() const {
  return {{100, 0, 0}, {100, 0, 0}, {60, 100, 0}, {30, 80, 100}, {30, 80, 100}};
}

int DefaultResultRarity::GetHighRarity(const std::vector<GachaAuthItem>& authItemList) const {
  return result_rarity::DefaultHighRarity(ClassesOf(*this, authItemList));
}

int DefaultResultRarity::GetGachaResultRarity(const GachaAuthItem& authItem) const {
  // Kinds other than friends and photos take the lowest class, whatever their rarity.
  switch (ItemDef::Id2Kind(authItem.itemId)) {
    case ItemDef::Kind::CHARA:
      return result_rarity::DefaultItemClass(true, RankLowOf(authItem.itemId));
    case ItemDef::Kind::PHOTO:
      return result_rarity::DefaultItemClass(false, RarityOf(authItem.itemId));
    default:
      return ToInt(ResultRarity::LessThanThree);
  }
}

std::string DefaultResultRarity::LotteryPremiumSEName(const std::vector<GachaAuthItem>& authItemList,
                                                      const std::vector<std::string>& seNameList) const {
  // A draw whose high items are photos alone stays at FourOrMore, below this range, and gets no
  // premium sound.
  return PremiumSE(GetHighRarity(authItemList), ToInt(ResultRarity::FourOrMoreAndChara),
                   ToInt(ResultRarity::MultipleFourOrMoreAndIncludesChara), seNameList);
}

bool DefaultResultRarity::LotteryPromotion(const GachaAuthItem& authItem) const {
  // A single item is never graded into the Multiple class, so comparing with this one value covers
  // every friend of four or more.
  if (GetGachaResultRarity(authItem) != ToInt(ResultRarity::FourOrMoreAndChara)) return false;
  return result_rarity::LotteryRandom().Range(0, kPercent) < kPromotionPercent;
}

EffectType DefaultResultRarity::GetEffectTypeForGachaParamAfter(const GachaAuthItem& authItem) const {
  // Works on one item's class, so the default covers just LessThanThree in practice.
  switch (static_cast<ResultRarity>(GetGachaResultRarity(authItem))) {
    case ResultRarity::Three:
      return EffectType::GOLD;
    case ResultRarity::FourOrMore:
    case ResultRarity::FourOrMoreAndChara:
      return EffectType::RAINBOW;
    default:
      return EffectType::BLUE;
  }
}

RarityPercentTable FurnitureOnlyResultRarity::SKY_PER() const {
  // Four rows, one fewer than the default strategy's tables, to match this enumeration.
  return {{100, 0, 0}, {100, 0, 0}, {80, 100, 0}, {50, 80, 100}};
}
RarityPercentTable FurnitureOnlyResultRarity::POST_PER() const { return {{100, 0}, {100, 0}, {100, 0}, {100, 0}}; }
RarityPercentTable FurnitureOnlyResultRarity::PUT_PER() const {
  // In the top row, 20 percent pick the first option and 80 the second; the third cannot come up.
  return {{100, 0, 0}, {100, 0, 0}, {60, 100, 0}, {20, 100, 0}};
}
RarityPercentTable FurnitureOnlyResultRarity::EFF_PER() const {
  return {{100, 0, 0}, {100, 0, 0}, {60, 100, 0}, {30, 80, 100}};
}

int FurnitureOnlyResultRarity::GetHighRarity(const std::vector<GachaAuthItem>& authItemList) const {
  return result_rarity::FurnitureHighRarity(ClassesOf(*this, authItemList));
}

int FurnitureOnlyResultRarity::GetGachaResultRarity(const GachaAuthItem& authItem) const {
  // The 0 is LessThanFour, the first value of the enumeration.
  if (ItemDef::Id2Kind(authItem.itemId) != ItemDef::Kind::TREEHOUSE_FURNITURE) return 0;
  const auto piece = DataManager::DmTreeHouse().GetTreeHouseFurnitureStaticData(authItem.itemId);
  return result_rarity::FurnitureItemClass(piece ? ToInt(piece->GetRarity()) : 0);
}

std::string FurnitureOnlyResultRarity::LotteryPremiumSEName(const std::vector<GachaAuthItem>& authItemList,
                                                            const std::vector<std::string>& seNameList) const {
  // One piece of the FiveOrMore class is enough to enter the lottery.
  return PremiumSE(GetHighRarity(authItemList), ToInt(ResultRarity::FiveOrMore),
                   ToInt(ResultRarity::MultipleFiveOrMore), seNameList);
}

bool FurnitureOnlyResultRarity::LotteryPromotion(const GachaAuthItem& /*authItem*/) const { return false; }

EffectType FurnitureOnlyResultRarity::GetEffectTypeForGachaParamAfter(const GachaAuthItem& authItem) const {
  switch (static_cast<ResultRarity>(GetGachaResultRarity(authItem))) {
    case ResultRarity::FiveOrMore:
      return EffectType::RAINBOW;
    case ResultRarity::Four:
      return EffectType::GOLD;
    default:
      return EffectType::BLUE;
  }
}
