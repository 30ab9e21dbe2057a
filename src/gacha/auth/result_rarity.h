// ResultRarity: the rules that turn what a pull drew into the look of its presentation: how good the draw is, the
// chances of each sky, presenter, after-action and colour of the opening, each reveal's colour, promotions and the
// premium sound. One strategy for gachas of friends and photos, one for gachas of tree-house furniture only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "render/production/auth_gacha.h"
#include "ui/auth/chara_join_auth.h"

// Each table has a row for each class of draw; its columns are cumulative percentages of the options in their
// enumeration's order, from the first real one.
using RarityPercentTable = std::vector<std::vector<int>>;

class ResultRarity {
 public:
  virtual ~ResultRarity() = default;

  virtual RarityPercentTable SKY_PER() const = 0;
  virtual RarityPercentTable POST_PER() const = 0;
  virtual RarityPercentTable PUT_PER() const = 0;
  virtual RarityPercentTable EFF_PER() const = 0;
  // The class of the whole draw; 0 for an empty one.
  virtual int GetHighRarity(const std::vector<GachaAuthItem>& authItemList) const = 0;
  virtual int GetGachaResultRarity(const GachaAuthItem& authItem) const = 0;
  // Empty for none.
  virtual std::string LotteryPremiumSEName(const std::vector<GachaAuthItem>& authItemList,
                                           const std::vector<std::string>& seNameList) const = 0;
  virtual bool LotteryPromotion(const GachaAuthItem& authItem) const = 0;
  virtual AuthGachaParam::EffectType GetEffectTypeForGachaParamAfter(const GachaAuthItem& authItem) const = 0;
};

class DefaultResultRarity final : public ResultRarity {
 public:
  MEMBER_ENUM(ResultRarity, LessThanThree, Three, FourOrMore, FourOrMoreAndChara, MultipleFourOrMoreAndIncludesChara);

  RarityPercentTable SKY_PER() const override;
  RarityPercentTable POST_PER() const override;
  RarityPercentTable PUT_PER() const override;
  RarityPercentTable EFF_PER() const override;
  int GetHighRarity(const std::vector<GachaAuthItem>& authItemList) const override;
  int GetGachaResultRarity(const GachaAuthItem& authItem) const override;
  std::string LotteryPremiumSEName(const std::vector<GachaAuthItem>& authItemList,
                                   const std::vector<std::string>& seNameList) const override;
  bool LotteryPromotion(const GachaAuthItem& authItem) const override;
  AuthGachaParam::EffectType GetEffectTypeForGachaParamAfter(const GachaAuthItem& authItem) const override;
};

class FurnitureOnlyResultRarity final : public ResultRarity {
 public:
  MEMBER_ENUM(ResultRarity, LessThanFour, Four, FiveOrMore, MultipleFiveOrMore);

  RarityPercentTable SKY_PER() const override;
  RarityPercentTable POST_PER() const override;
  RarityPercentTable PUT_PER() const override;
  RarityPercentTable EFF_PER() const override;
  int GetHighRarity(const std::vector<GachaAuthItem>& authItemList) const override;
  int GetGachaResultRarity(const GachaAuthItem& authItem) const override;
  std::string LotteryPremiumSEName(const std::vector<GachaAuthItem>& authItemList,
                                   const std::vector<std::string>& seNameList) const override;
  bool LotteryPromotion(const GachaAuthItem& authItem) const override;
  AuthGachaParam::EffectType GetEffectTypeForGachaParamAfter(const GachaAuthItem& authItem) const override;
};

namespace result_rarity {

// The rule of DefaultResultRarity::GetHighRarity, over the classes of the items in their order.
int DefaultHighRarity(const std::vector<int>& itemClasses);
int FurnitureHighRarity(const std::vector<int>& itemClasses);
// A friend's class by her lowest rank, a photo's by its rarity.
int DefaultItemClass(bool isChara, int rankOrRarity);
int FurnitureItemClass(int rarity);
// The option that a draw `r` below 100 picks from one row: its enumeration value, 0 when no column is above `r`.
int PickColumn(const std::vector<int>& cumulativeRow, int r);
// A new generator seeded from the clock's milliseconds, as every lottery makes one per call.
SeededRandom LotteryRandom();

}  // namespace result_rarity
