/*
 * Turns buff kinds and ailment masks into display texts and icon numbers, mostly from the row that
 * RecoverOf finds, with exceptions for SP_ icons and for messages that state a direction.
 */
#include "battle/rules/info/vocabulary.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/recovery.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

// Numbers the lowest set bit from 1, so a mask of 0b100 gives 3. The mask must not be empty, which
// GetBuffIcon checks first.
int HealthMask2Icon(CharaDef::HealthMask msk) { return std::countr_zero(static_cast<unsigned>(msk)) + 1; }

}  // namespace

std::string GetBuffName(BuffType bt) { return std::string(RecoverOf(bt).nam); }

int GetBuffIcon(BuffType bt, CharaDef::AttributeMask atr, CharaDef::HealthMask hel) {
  // Each SP_ kind has a block of icons: those of the attributes, then those of the states of health.
  constexpr int kFirstBlock = 40;
  constexpr int kBlockSize = 30;
  constexpr int kHealthOffset = 10;
  // An attribute takes precedence over a state of health, and with neither the table's icon is
  // used. SP_RCV_DAMAGE is block 2, so health mask 0b100 gives 40 + 60 + 10 + 3 = 113.
  if (const int block = IndexOf(std::array{SP_ADD_DAMAGE, SP_HIT_RATE, SP_RCV_DAMAGE, SP_AVOID}, bt); block >= 0) {
    const int base = kFirstBlock + block * kBlockSize;
    if (atr != CharaDef::AttributeMask{}) return base + ToInt(CharaDef::AttributeMask2Type(atr));
    if (hel != CharaDef::HealthMask{}) return base + kHealthOffset + HealthMask2Icon(hel);
  }
  return RecoverOf(bt).icn;
}

std::string GetHealthName(CharaDef::HealthMask msk) {
  if (msk == CharaDef::HealthMask{}) return "全部";
  return HasAny(msk, CharaDef::HealthMask::HEALTH) ? "逞強" : GetBuffName(AilmentOf(msk));
}

std::string GetInfoBuffMessage(BuffType type, int isBuff) {
  // An `isBuff` of 0 gets the bad wording. For damage received, the good wording is the one for a
  // reduction.
  const auto directed = [isBuff](const std::string& name, const char* good, const char* bad) {
    return name + (isBuff > 0 ? good : bad);
  };
  switch (type) {
    case ADD_DAMAGE:
    case BEAT_DAMAGE:
    case ACTION_DAMAGE:
    case TRY_DAMAGE:
    case SP_ADD_DAMAGE:
    case HEAL_AMOUNT:
    case MP_AMOUNT:
      return directed(GetBuffName(type), "提升", "下降");
    case RCV_DAMAGE:
    case SP_RCV_DAMAGE:
      return directed(GetBuffName(type), "減輕", "增加");
    case RCV_ALLDAMAGE:
      return directed("來自全體攻擊的所受傷害", "減輕", "增加");
    case MP:
    case TURN_MP:
      return directed(GetBuffName(type), "增加", "減少");
    case AVOID:
    case SP_AVOID:
      return directed("迴避", "提升", "下降");
    case HIT_RATE:
    case SP_HIT_RATE:
      return directed("命中", "提升", "下降");
    case HATE:
      return directed("", "威嚇", "隱匿");
    case HATE_HALF:
      return "威嚇、隱匿效果半減";
    default:
      return GetBuffName(type);
  }
}

}  // namespace battle
