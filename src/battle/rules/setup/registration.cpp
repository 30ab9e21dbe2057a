/*
 * Files a fighter's buffs under their index in the battle's list, and spaces a row of fighters by
 * width.
 */
#include "battle/rules/setup/registration.h"

namespace battle {

void RegisterAbility(Battle& b, Chara& chr, const CharaStaticAbility& ability, GutsList& guts) {
  for (const CharaBuffParamAbility& entry : ability.buffList) {
    // The key is the index that the next line's push gives the entry, so this must come first.
    chr.abilityBuff.emplace(Count(b.abilityBuffList), 0);
    b.abilityBuffList.push_back(entry);
  }
  if (ability.gutsList.empty()) return;
  Append(guts[&chr], ability.gutsList);
}

void FinishAbilities(Chara& chr) { chr.abilityBuffKey = KeysOf(chr.abilityBuff); }

std::vector<float> CalcPosition(const std::vector<float>& width) {
  const int n = Count(width);
  if (n == 0) return {};
  if (n == 1) return {0};
  // Each side is worked out alone: widths 1 and 6 give -2 and 3.
  if (n == 2) return {-std::max(widthAlign / 2, width[0]) / 2, std::max(widthAlign / 2, width[1]) / 2};
  float sum = 0;
  for (const float w : width) sum += w;
  // Widths 1, 2 and 1 leave gaps of 2 and give -3.5, 0 and 3.5.
  const float across = std::max(widthAlign, sum);
  const float gap = (across - sum) / static_cast<float>(n - 1);
  std::vector<float> x;
  for (float left = -across / 2; const float w : width) {
    x.push_back(left + w / 2);
    left += gap + w;
  }
  return x;
}

}  // namespace battle
