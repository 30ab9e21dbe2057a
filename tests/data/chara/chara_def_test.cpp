/*
 * Exercises the pure lookups and text builders around characters: conversions between attribute
 * types and masks, the merging of two ailment masks into one 64-bit value, the red list tables and
 * the skill texts. None of it needs the data managers. The skill tests build an action from JSON
 * or a skill in place and compare the finished text at several levels.
 */
#include "data/chara/chara_def.h"

#include <gmock/gmock.h>

#include "data/chara/chara_static_action.h"
#include "data/chara/red_list.h"
#include "data/master_skill/master_static_skill.h"
#include "engine/base/json.h"

namespace CharaDef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CharaDef, ConvertsAttributesAndEnemyClasses) {
  EXPECT_EQ(AttributeType2Mask(AttributeType::BLUE), AttributeMask::BLUE);
  // ALL has no bit of its own. In the other direction a mask with several bits yields one type,
  // here GREEN, and an unknown bit falls back to ALL.
  EXPECT_EQ(AttributeType2Mask(AttributeType::ALL), AttributeMask{});
  EXPECT_EQ(AttributeMask2Type(AttributeMask::GREEN | AttributeMask::BLUE), AttributeType::GREEN);
  EXPECT_EQ(AttributeMask2Type(AttributeMask{64}), AttributeType::ALL);
  EXPECT_EQ(GetAttributeName(AttributeType::AQUA), "自由");
  EXPECT_EQ(GetAttributeName(AttributeType{7}), "");
  EXPECT_EQ(GetAttributeName(AttributeType{-1}), "");
  EXPECT_EQ(GetEnemyName(EnemyMask::BOSS | EnemyMask::PARTS), "強敵");
  EXPECT_EQ(GetEnemyName(EnemyMask::MOB | EnemyMask::FRIENDS), "強敵以外");
  EXPECT_EQ(GetAbilityTraitsName(AbilityTraits::cave | AbilityTraits::city), "-");
}

TEST(CharaDef, EveryAilmentHasExactlyOneBitInTheCombinedMask) {
  for (const HealthMask health : EnumValues<HealthMask>()) {
    // HEALTH is the one value that maps to no bit; an ailment added without a conversion would
    // count zero bits and fail here.
    const auto bits = static_cast<std::uint64_t>(GetConvertHealthToAbnormal(health));
    EXPECT_EQ(std::popcount(bits), health == HealthMask::HEALTH ? 0 : 1) << EnumName(health);
  }
  EXPECT_EQ(GetConvertHealthToAbnormal(HealthMask::MP_NOCOUNT), 1 << 26);
  // Some ailments live in the upper 32 bits, so the shift needs a 64-bit operand. A combination of
  // two ailments converts to 0.
  EXPECT_EQ(GetConvertHealthToAbnormal(HealthMask::PARALYSIS), 32LL << 32);
  EXPECT_EQ(GetConvertHealthToAbnormal(HealthMask::POISON | HealthMask::STUN), 0);
  // The full lower half must not be sign-extended, or it would fill the upper half as well; bit 32
  // comes from PER_DAMAGE alone.
  EXPECT_EQ(AbnormalMask(kEveryBit<ActionAbnormalMask>, ActionAbnormalMask2::PER_DAMAGE), 0x1'FFFF'FFFF);
}

TEST(RedList, AnswersByGroupAndLevel) {
  EXPECT_EQ(GetRedListWording(105), "CR：瀕危IA類");
  EXPECT_EQ(GetRedListWording(405), "CR：極危");
  EXPECT_EQ(GetRedListLevel(105), RedList::Level::L5);
  EXPECT_EQ(GetRedListLevel(UMA_ID), RedList::Level::NOTHING);
  EXPECT_EQ(GetRedListLevel(111), RedList::Level::INVALID);
  EXPECT_EQ(GetRedListInformationSource(310), "日本環境省紅色名錄2020");
  EXPECT_EQ(GetRedListInformationSource(405), "");
  EXPECT_THAT(GetIconArrangement(203), ElementsAre("LP", "NT", "VU", "EN", "CR", "EW", "EX"));
  EXPECT_EQ(GetIconArrangement(UMA_ID), std::vector<std::string>(7, "？"));
  EXPECT_THAT(GetIconArrangement(100), IsEmpty());
}

TEST(SkillText, AnActionFillsInItsEntriesAtALevel) {
  const auto action = FromJson<CharaStaticAction>(R"({
    "actionEffect": "[DAMAGE0] [DAMAGE0] [DAMAGE1] [BUFF0] [HEAL0] [INCREMENT0] [INCREMENT1]",
    "damageList": [{"damageRate": 1.5, "growthRate": 0.1}],
    "buffList": [{"coefficient": 0.7, "increment": -3}, {"increment": 10, "growthRate": 0.25}]})",
                                                  UnknownKeys::kFail);
  // A placeholder is replaced wherever it occurs, and one without an entry stays as written.
  // Coefficient 0.7 reads as 30 for a buff, its distance from 1, but as 70 for healing. At level 3
  // the damage is 1.5 × (1 + 0.1 × 2) = 1.8, and the second increment 10 × 1.5 = 15.
  EXPECT_EQ(action.MakeSkillText(1), "150 150 [DAMAGE1] 30 70 3 10");
  EXPECT_EQ(action.MakeSkillText(3), "180 180 [DAMAGE1] 30 70 3 15");
}

TEST(SkillText, AMasterSkillFillsInItsParametersAtALevel) {
  const MasterStaticSkill skill{.id = 80101,
                                .skillInfo = "[paramI0] [paramF0] [paramF1] [paramF2]",
                                .paramI0 = 30,
                                .paramF0 = 2,
                                .paramF1 = 0.8F,
                                .paramF2 = 0.25F,
                                .glowRate = 0.1F};
  // Parameters grow by 1 + 0.1 × (level - 1). paramF1 shows its distance from 1: 0.8 gives 20,
  // 0.96 gives 4 and 1.2 gives 20 again. At level 6 paramF2 is 37.5 percent and is cut to 37.
  EXPECT_EQ(skill.MakeSkillText(1, false), "30 2 20 25");
  EXPECT_EQ(skill.MakeSkillText(3, false), "36 2.4 4 30");
  EXPECT_EQ(skill.MakeSkillText(6, false), "45 3 20 37");
  EXPECT_THAT(skill.MakeSkillText(1, true), testing::StartsWith("<color=#FF7B16FF>30</color> <color"));
  EXPECT_EQ(skill.iconName(), "icon_playerskill_01");
}

}  // namespace
}  // namespace CharaDef
