#include "net/protocol/gacha.h"

#include "data/item/item_def.h"
#include "sandbox/rules/gacha_draws.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kMeteorGacha = 1;

class GachaTest : public SandboxTest {
 protected:
  GachaTest() { Register(); }

  GachaRateViewResponse Rates(int gachaId) { return Send<GachaRateViewDescriptor>({.gacha_id = gachaId}); }
};

const GachaRateItem& RateItemOf(const std::vector<GachaRateItem>& items, int itemId) {
  const GachaRateItem* item = FindWhere(items, [=](const GachaRateItem& rate) { return rate.item_id == itemId; });
  if (!item) throw std::runtime_error("no rate for " + std::to_string(itemId));
  return *item;
}

// The meteor gacha weighs 10,000 in all: its friends 4,000 (★4 400, ★3 1,200, ★2 2,400), its photos 6,000 (★4 600,
// ★3 1,800, ★2 3,600).
TEST_F(GachaTest, TheRatesOfEachPoolAreItsWeightsShare) {
  const GachaRateViewResponse rates = Rates(kMeteorGacha);
  const struct {
    int itemId;
    bool pickup;
    double normal, decided, decided3, decided4, ceiling;
  } cases[] = {
      {2, true, 1.0, 2.5, 2.5, 10.0, 25.0},       // 雪鈴, picked up: 100.
      {5, false, 0.25, 0.625, 0.625, 2.5, 6.25},  // 夜墨: 25.
      {4, false, 1.5, 3.75, 3.75, 0.0, 0.0},      // 波波, ★3: 150.
      {3, false, 4.8, 12.0, 0.0, 0.0, 0.0},       // 栗栗, ★2: 480.
      {2008, false, 2.0, 0.0, 5.0, 20.0, 0.0},    // ★4 photo: 200.
      {2004, false, 4.5, 0.0, 11.25, 0.0, 0.0},   // ★3 photo: 450.
      {2001, false, 12.0, 0.0, 0.0, 0.0, 0.0},    // ★2 photo: 1,200.
  };
  for (const auto& expected : cases) {
    const bool isChara = expected.itemId < 2000;
    const auto& pickup = isChara ? rates.gacha_charas_result.pickup : rates.gacha_photos_result.pickup;
    const auto& other = isChara ? rates.gacha_charas_result.other : rates.gacha_photos_result.other;
    const GachaRateItem& item = RateItemOf(expected.pickup ? pickup : other, expected.itemId);
    EXPECT_EQ(item.item_num, 1) << expected.itemId;
    EXPECT_DOUBLE_EQ(item.normal, expected.normal) << expected.itemId;
    EXPECT_DOUBLE_EQ(item.decided, expected.decided) << expected.itemId;
    EXPECT_DOUBLE_EQ(item.decided_3, expected.decided3) << expected.itemId;
    EXPECT_DOUBLE_EQ(item.decided_4, expected.decided4) << expected.itemId;
    EXPECT_DOUBLE_EQ(item.decided_ceiling, expected.ceiling) << expected.itemId;
  }
  EXPECT_EQ(rates.gacha_charas_result.pickup.size(), 2U);
  EXPECT_EQ(rates.gacha_charas_result.other.size(), 21U);
  EXPECT_EQ(rates.gacha_photos_result.other.size(), 10U);
  EXPECT_TRUE(rates.gacha_item_result.pickup.empty() && rates.gacha_item_result.other.empty());
}

TEST_F(GachaTest, EachTypeHasALineForEachOfItsRaritiesHighestFirst) {
  const RarityViewResult rarities = Rates(kMeteorGacha).gacha_rarity_result;
  const std::vector<GachaRateRarity>& charas = rarities.rarity_charas.rarity;
  ASSERT_EQ(charas.size(), 3U);
  EXPECT_EQ(Select(charas, &GachaRateRarity::rarity), (std::vector{4, 3, 2}));
  EXPECT_EQ(Select(charas, &GachaRateRarity::normal), (std::vector{4.0, 12.0, 24.0}));
  EXPECT_EQ(Select(charas, &GachaRateRarity::decided), (std::vector{10.0, 30.0, 60.0}));
  EXPECT_EQ(Select(charas, &GachaRateRarity::decided_3), (std::vector{10.0, 30.0, 0.0}));
  EXPECT_EQ(Select(charas, &GachaRateRarity::decided_4), (std::vector{40.0, 0.0, 0.0}));
  EXPECT_EQ(Select(charas, &GachaRateRarity::decided_ceiling), (std::vector{100.0, 0.0, 0.0}));
  const std::vector<GachaRateRarity>& photos = rarities.rarity_photos.rarity;
  EXPECT_EQ(Select(photos, &GachaRateRarity::normal), (std::vector{6.0, 18.0, 36.0}));
  EXPECT_EQ(Select(photos, &GachaRateRarity::decided_3), (std::vector{15.0, 45.0, 0.0}));
  EXPECT_TRUE(rarities.rarity_items.rarity.empty());
  EXPECT_TRUE(rarities.rarity_master_room_furnitures.rarity.empty());
}

TEST_F(GachaTest, AnUnknownGachaHasNoRates) { EXPECT_TRUE(IsRefused<GachaRateViewDescriptor>({.gacha_id = 999})); }

}  // namespace
}  // namespace sandbox
