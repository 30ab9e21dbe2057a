/*
 * Adds presets field by field and weighs hp, atk and def into one total, in integers throughout.
 */
#include "data/chara/param_preset.h"

#include <cstdint>

namespace PrjUtil {

int ParamPreset::totalParam() const { return ScaleRoundingUp(hp, 8, 10) + 3 * atk + 2 * def; }

ParamPreset& ParamPreset::operator+=(const ParamPreset& other) {
  hp += other.hp;
  atk += other.atk;
  def += other.def;
  avoid += other.avoid;
  actionDamageRatio += other.actionDamageRatio;
  tryDamageRatio += other.tryDamageRatio;
  beatDamageRatio += other.beatDamageRatio;
  return *this;
}

int ScaleRoundingUp(int value, int rate, int whole) {
  // Widened first, since value * rate can exceed an int.
  const std::int64_t product = std::int64_t{value} * rate;
  // 101 * 8 / 10 gives 80 with remainder 8, hence 81.
  return static_cast<int>(product / whole + (product % whole > 0 ? 1 : 0));
}

}  // namespace PrjUtil
