// Buff: one buff or ailment on a fighter, and the note that tells the display of one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/chara/chara_def.h"
#include "data/chara/chara_effect_params.h"
#include "engine/base/shared.h"

namespace battle {

using BuffType = CharaDef::ActionBuffType;

// Stands for "never" in times and for "without end" in turns.
inline constexpr int kNever = 99999;
// Entries count their turns in rounds, and buffs in phases.
inline constexpr int kPhasesPerRound = 2;

template <NamedEnum E>
constexpr bool IsOneOf(E value, std::initializer_list<E> values) {
  return std::ranges::find(values, value) != values.end();
}

struct Buff {
  Shared<Buff> clone() const { return Share(*this); }
  // It has no effect until its side's give-up fires it.
  bool IsHeld() const { return giveupNum > 0; }
  bool IsActive(BuffType type) const { return buffType == type && !IsHeld(); }
  // A reflection that is used up by actions instead of running out by turns.
  bool IsCountedReflect() const { return IsActive(BuffType::REFLECT) && increment > 0; }

  BuffType buffType{};
  std::int64_t abnormalType = 0;
  // The opponents that the SP_ kinds act against.
  CharaDef::AttributeMask spAttributeMask{};
  CharaDef::HealthMask spHealthMask{};
  CharaDef::EnemyMask spEnemyMask{};
  double coefficient = 0;
  int increment = 0;
  // The strength with which both of those apply.
  double rate = 0;
  // Phase starts left. Negated on a sleep that damage has broken.
  int turn = 0;
  // Uses left. Negated on ice that damage has broken.
  int count = 0;
  // Who placed it.
  CharaDef::Type chrTyp{};
  int chrIdx = 0;
  int giveupNum = 0;
  int giveupCnt = 0;
  int scheduledTurn = 0;
  Shared<CharaBuffParam> scheduledBuffParam;
  BuffType scheduledBuffType{};
  RECORD(buffType, abnormalType, spAttributeMask, spHealthMask, spEnemyMask, coefficient, increment, rate, turn, count,
         chrTyp, chrIdx, giveupNum, giveupCnt, scheduledTurn, scheduledBuffParam, scheduledBuffType);
};

using BuffList = std::vector<Shared<Buff>>;

struct InfoBuff {
  BuffType typ{};
  std::int64_t msk = 0;
  CharaDef::AttributeMask atr{};
  CharaDef::HealthMask hel{};
  CharaDef::EnemyMask emy{};
  int updw = 0;
  // -1 shows no count.
  int turn = -1;
  bool giveup = false;
  int arts = 0;
  std::string additionalInfo;
};

}  // namespace battle
