// The accessory screens' shared tests, texts and parameter rows, on kinds worked out by hand.
#include "data/accessory/accessory_util.h"

#include <gmock/gmock.h>

#include "data/accessory/data_manager_accessory.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/mst/mst_accessory.h"
#include "tests/support/data/data_test.h"

namespace {

using testing::ElementsAre;
using namespace AccessoryUtil;
using ParamPackData::BaseParam;
using ParamPackData::GrowthParam;

constexpr int kScarf = 110101;   // ★2, limit 20: attack 20, 70, 120 and Beat 0, 0, 50 at levels 1, 10, 20.
constexpr int kBell = 110102;    // ★1, worn.
constexpr int kPolish = 110901;  // ★3 material.
constexpr int kWax = 110902;     // ★2 material.
constexpr int kDust = 110903;    // ★1 material.

// Builds a table of one accessory that grows, one that does not, and three materials, one of each
// rarity. Fields that are not named stay 0, and the tests rely on that: a levelupNum of 0 marks an
// accessory that is no material, and a dispType of 0 has no text.
class AccessoryUtilTest : public DataTest {
 protected:
  AccessoryUtilTest() {
    // The third number is the level limit and the fourth the price.
    AddRows<MstAccessoryRarityData>({{1, "", 10, 100}, {2, "", 20, 300}, {3, "", 30, 500}});
    AddRows<MstAccessoryData>({{.id = kScarf,
                                .rarity = 2,
                                .atkParamLv1 = 20,
                                .atkParamLvMiddle = 70,
                                .atkParamLvMax = 120,
                                .beatParamLvMax = 50,
                                .lvMiddleNum = 10,
                                .lvMaxNum = 20,
                                .dispType = 2},
                               {.id = kBell, .rarity = 1, .hpParamLv1 = 5, .lvMaxNum = 1, .dispType = 1},
                               {.id = kPolish, .rarity = 3, .lvMaxNum = 1, .levelupNum = 2},
                               {.id = kWax, .rarity = 2, .lvMaxNum = 1, .levelupNum = 1},
                               {.id = kDust, .rarity = 1, .lvMaxNum = 1, .levelupNum = 1}});
    BuildTables();
  }

  // Makes an accessory of its own, outside the manager's holdings. Its kind is looked up by
  // itemId, so the tables have to be built first.
  static Shared<OwnedAccessory> Make(int itemId, int level = 1, std::int64_t id = 0, int owner = 0) {
    return MakeShared<OwnedAccessory>(
        Protocol::Accessory{.accessory_id = id, .item_id = itemId, .level = level, .owner_id = owner});
  }
};

TEST_F(AccessoryUtilTest, AKindListsTheParametersOfItsLimitAtEveryLevelInOneOrder) {
  std::vector<BaseParam> rows;
  ParamPackData::CreateDispList(rows, {Make(kScarf)});
  // Beat is 0 at level 1 and is listed all the same, because it is 50 at the limit. Parameters
  // that are 0 there get no row, so the rows do not change as the accessory grows.
  EXPECT_THAT(rows, ElementsAre(BaseParam{"攻擊", ParamType::Normal, 20}, BaseParam{"Beat!!!", ParamType::Beat, 0}));
  EXPECT_EQ(ParamValueText(rows[1].type, rows[1].value), "0.0%");

  ParamPackData::CreateDispList(rows, {});
  EXPECT_EQ(rows.size(), 2U);  // Nothing is added without an accessory.
  EXPECT_THAT(ParamPackData::CreateDispListForLvMax(DataManager::DmChAccessory().GetAccessoryData(kScarf)),
              ElementsAre(BaseParam{"攻擊", ParamType::Normal, 120}, BaseParam{"Beat!!!", ParamType::Beat, 50}));
  // Null gives an empty list here, so a caller need not test for it first.
  EXPECT_TRUE(ParamPackData::CreateDispListForLvMax(nullptr).empty());
}

TEST_F(AccessoryUtilTest, AfterValuesPairWithTheCurrentRowsAndRisingOnesAreColoured) {
  std::vector<GrowthParam> after;
  // The accessory gives the current values, and the second member, left out here, the values after
  // growing.
  ParamPackData::CreateDispList(after, {Make(kScarf)});
  EXPECT_TRUE(after.empty());  // Nothing to compare with.

  // Attack is 20 now and 20 after, so it keeps the normal colour. Beat goes from 0 to 5 and gets
  // the rising one.
  ParamPackData::CreateDispList(after, {Make(kScarf), AccessoryLevelParam{.Atk = 20, .Beat = 5}});
  EXPECT_THAT(after, ElementsAre(GrowthParam{20, NORMAL_PARAM_COLOR, ParamType::Normal},
                                 GrowthParam{5, UP_PARAM_COLOR, ParamType::Beat}));
  // Each colour exists both as a value and as a code for texts, and the two must stay equal.
  EXPECT_EQ(UP_PARAM_COLOR, Color::Parse(UP_PARAM_COLOR_CODE));
  EXPECT_EQ(NORMAL_PARAM_COLOR, Color::Parse(NORMAL_PARAM_COLOR_CODE));
}

TEST_F(AccessoryUtilTest, TextsOfLevelsKindsAndPerMille) {
  const auto scarf = Make(kScarf, 20);
  EXPECT_EQ(MakeLevelString(scarf, true), "Lv.20/20");
  // The flag only decides whether Lv. is put in front.
  EXPECT_EQ(MakeLevelString(scarf, false), "20/20");
  EXPECT_EQ(MakeLevelString(nullptr, true), "");
  // Works from the kind alone, without an owned accessory, so the limit of 20 stands on both
  // sides.
  EXPECT_EQ(MakeLevelMaxString(scarf->AccessoryData), "Lv.20/20");
  EXPECT_EQ(GetLevelString(Make(kScarf, 3), false), "3");
  // The flag swaps the accessory's own level, 3, for its limit.
  EXPECT_EQ(GetLevelString(Make(kScarf, 3), true), "20");
  EXPECT_EQ(MakeDispTypeString(scarf), "戰鬥中");
  EXPECT_EQ(MakeDispTypeString(Make(kBell)), "平時");
  // The dust has no dispType set and reads as a dash, just like null below.
  EXPECT_EQ(MakeDispTypeString(Make(kDust)), "-");
  EXPECT_EQ(MakeDispTypeString(nullptr), "-");
  // Values are tenths of a percent, and one decimal is always written, even for 40 and 0.
  for (const auto& [value, text] : {std::pair{123, "12.3%"}, {40, "4.0%"}, {5, "0.5%"}, {0, "0.0%"}}) {
    EXPECT_EQ(GetPermillageText(value), text) << value;
  }
  // The type decides how a number is written: 123 stays a plain number for Normal and becomes
  // 12.3% for Avoid.
  EXPECT_EQ(ParamValueText(ParamType::Normal, 123), "123");
  EXPECT_EQ(ParamValueText(ParamType::Avoid, 123), "12.3%");
}

TEST_F(AccessoryUtilTest, ACopyOfTheKindOrAMaterialOfItsRarityOrHigherMayBeFed) {
  const auto base = Make(kScarf);
  struct Case {
    Shared<OwnedAccessory> material;
    bool accepted;
  };
  // The base has two stars. Its own kind is accepted at any level, and so are the materials of
  // three and two stars. The dust has one star too few, and the bell is neither a material nor a
  // copy.
  for (const auto& [material, accepted] :
       {Case{Make(kScarf, 15), true}, Case{Make(kPolish), true}, Case{Make(kWax), true}, Case{Make(kDust), false},
        Case{Make(kBell), false}, Case{nullptr, false}}) {
    // The message names the item, or 0 for the null material, which must not be followed.
    EXPECT_EQ(CanStrengthened(base, material), accepted) << (material ? material->ItemId : 0);
  }
  EXPECT_FALSE(CanStrengthened(nullptr, Make(kScarf)));
  // A copy of ★1 may grow a ★1, whatever it is.
  EXPECT_TRUE(CanStrengthened(Make(kDust), Make(kDust)));
}

TEST(AccessoryRulesTest, FeedingAddsMaterialLevelsOrTheCopysLevelUpToTheLimit) {
  using AccessoryRules::Facts;
  struct Case {
    std::vector<Facts> materials;
    int level;
  };
  // From level 3 with a limit of 10. A copy adds its own level, 3 + 4 = 7. A material adds its
  // levelupNum and its level is ignored, 3 + 2 = 5. Both kinds add up, 3 + 2 + 5 = 10, which just
  // reaches the limit.
  for (const Case& c : {Case{{}, 3}, Case{{{.level = 4}}, 7}, Case{{{.level = 9, .levelupNum = 2}}, 5},
                        Case{{{.levelupNum = 2}, {.level = 5}}, 10}}) {
    EXPECT_EQ(AccessoryRules::LevelAfterFeeding(3, 10, c.materials), c.level) << c.materials.size();
  }
}

TEST_F(AccessoryUtilTest, OnlyTheAccessoryItsOwnerWearsNowIsEquipped) {
  // Records 1 and 2 name the same owner, who wears number 1. Number 3 names a character that the
  // player was not given, and number 4 names none.
  const std::vector<Protocol::Accessory> records{
      {1, kScarf, 1, 7}, {2, kScarf, 1, 7}, {3, kScarf, 1, 99}, {4, kScarf, 1, 0}};
  Protocol::Chara wearer{.chara_id = 7, .level = 1, .rank = 1, .accessory = Share(records[0])};
  DataManager::UpdateUserAssetByAssets({.update_chara_list = {{wearer}}, .update_accessory_list = records});
  const auto held = DataManager::DmChAccessory().GetUserAccessoryList();
  // The owner noted on an accessory is not enough: the character must also point back to it. That
  // is why 2 and 3 have an owner in the next line but are not equipped here.
  EXPECT_THAT(Select(held, &IsEquipped), ElementsAre(true, false, false, false));
  EXPECT_THAT(Select(held, &IsDecidedOwner), ElementsAre(true, true, true, false));
  EXPECT_FALSE(IsEquipped(nullptr));
}

}  // namespace
