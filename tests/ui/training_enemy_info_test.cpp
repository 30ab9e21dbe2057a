/*
 * Checks how a wave of enemies becomes the name of one attribute icon: BossAttribute picks a
 * single attribute number from the wave, and AttributeSprite turns that number into a sprite name.
 * An empty name means no icon; the cases reach it by an empty wave, attribute 0, a number out of
 * range and a missing day.
 */
#include "ui/training/training_enemy_info.h"

#include <gmock/gmock.h>

namespace {

using TrainingEnemyInfo::WaveEnemy;

constexpr int kAll = 0;
constexpr int kGreen = 2;
constexpr int kBlue = 3;

TEST(TrainingEnemyInfo, TheFirstBossOfTheWaveNamesTheAttributeElseItsFirstEnemyWithOne) {
  const WaveEnemy all{.known = true, .attribute = kAll};
  const WaveEnemy green{.known = true, .attribute = kGreen};
  const WaveEnemy blueBoss{.known = true, .attribute = kBlue, .boss = true};
  const WaveEnemy allBoss{.known = true, .attribute = kAll, .boss = true};
  const WaveEnemy unknownBoss{.known = false, .attribute = kBlue, .boss = true};
  // In {all, green} there is no boss, so the search passes over attribute 0 and takes 2,
  // icon_atr_g. An enemy that is not known is passed over even as a boss: green wins, not the
  // boss's 3.
  const struct {
    std::vector<WaveEnemy> wave;
    std::string_view sprite;
  } cases[] = {
      {{all, green, blueBoss}, "icon_atr_b"},
      {{all, green}, "icon_atr_g"},
      {{green, allBoss}, ""},  // A boss of every attribute hides what the others have.
      {{unknownBoss, green}, "icon_atr_g"},
      {{}, ""},
  };
  for (const auto& [wave, sprite] : cases) {
    EXPECT_EQ(TrainingEnemyInfo::AttributeSprite(TrainingEnemyInfo::BossAttribute(wave)), sprite) << sprite;
  }
}

TEST(TrainingEnemyInfo, AttributesNameTheirSprites) {
  // 1 to 6 have a sprite each; 7 and -1 lie just outside the named numbers.
  const std::pair<int, std::string_view> cases[] = {{0, ""},
                                                    {1, "icon_atr_r"},
                                                    {2, "icon_atr_g"},
                                                    {3, "icon_atr_b"},
                                                    {4, "icon_atr_r2"},
                                                    {5, "icon_atr_g2"},
                                                    {6, "icon_atr_b2"},
                                                    {7, ""},
                                                    {-1, ""}};
  for (const auto& [attribute, sprite] : cases) {
    EXPECT_EQ(TrainingEnemyInfo::AttributeSprite(attribute), sprite) << attribute;
  }
}

TEST(TrainingEnemyInfo, WithoutADayThereIsNoBoss) { EXPECT_EQ(TrainingEnemyInfo::GetBossAttr(nullptr), ""); }

}  // namespace
