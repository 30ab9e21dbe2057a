/*
 * Translates between the numberings of attributes, unit types and ailments, and gives their
 * display names. Masks may hold several bits, and each function settles that case in its own way:
 * by the lowest bit, by a fixed precedence, or by finding no match.
 */
#include "data/chara/chara_def.h"

#include <array>
#include <utility>

#include "engine/base/collections.h"

namespace CharaDef {

std::string GetAttributeName(AttributeType type) {
  // Indexed by the enum's number, so the names must stay in the order of AttributeType, with ALL
  // first.
  static constexpr std::array kNames = {"全", "有趣", "友善", "輕鬆", "可愛", "活潑", "自由"};
  return HasIndex(kNames, ToInt(type)) ? kNames.at(ToInt(type)) : "";
}

AttributeType AttributeMask2Type(AttributeMask mask) {
  return FirstWhere(EnumValues<AttributeType>(),
                    [mask](AttributeType type) { return HasAny(mask, AttributeType2Mask(type)); });
}

AttributeMask AttributeType2Mask(AttributeType type) {
  const bool hasBit = type >= AttributeType::RED && type <= AttributeType::AQUA;
  // RED is 1 and takes bit 0, so BLUE, which is 3, gives 1 << 2 = 4.
  return static_cast<AttributeMask>(hasBit ? 1 << (ToInt(type) - 1) : 0);
}

EnemyMask Type2EnemyMask(Type type) {
  switch (type) {
    case Type::ENEMY:
      return EnemyMask::MOB;
    case Type::BOSS:
      return EnemyMask::BOSS;
    case Type::PARTS:
      return EnemyMask::PARTS;
    default:
      return EnemyMask::FRIENDS;
  }
}

std::string GetEnemyName(EnemyMask mask) {
  // The order of the tests decides for mixed masks: BOSS together with MOB is named as BOSS.
  if (HasAny(mask, EnemyMask::BOSS)) return "強敵";
  if (HasAny(mask, EnemyMask::PARTS)) return "部位";
  if (HasAny(mask, EnemyMask::MOB)) return "強敵以外";
  return HasAny(mask, EnemyMask::FRIENDS) ? "朋友" : "";
}

std::string GetAbilityTraitsName(AbilityTraits trait) {
  using enum AbilityTraits;
  static constexpr std::pair<AbilityTraits, const char*> kNames[] = {
      {savanna, "莽原"},           {jungle, "叢林"}, {cave, "洞窟"}, {desert, "沙漠"},   {waterside, "水邊"},
      {cold_district, "寒冷地帶"}, {mountain, "山"}, {city, "街道"}, {stadium, "運動場"}};
  const auto* found = FindWhere(kNames, [trait](const auto& entry) { return entry.first == trait; });
  return found ? found->second : "-";
}

std::int64_t GetConvertHealthToAbnormal(HealthMask health) {
  // Every ailment has the same name in HealthMask as in one of the two ailment masks.
  const std::string_view name = TableOfEnum(health).NameOf(ToInt(health));
  // PARALYSIS is bit 10 in HealthMask but bit 5 in the second ailment mask, so it comes out as bit
  // 37.
  return AbnormalMask(ParseEnum<ActionAbnormalMask>(name).value_or(ActionAbnormalMask{}),
                      ParseEnum<ActionAbnormalMask2>(name).value_or(ActionAbnormalMask2{}));
}

}  // namespace CharaDef
