/*
 * Turns one buff into InfoBuff records and hands each to the presenter. Both public functions wrap
 * the buff in a short-lived Entries, whose Show picks by kind what goes into the turn, strength
 * and direction fields; kinds without a case of their own are judged by their row in the recovery
 * table. Buffs limited to certain bits or ailments are split into one record per match. The buff
 * and the target are only read.
 */
#include "battle/rules/buffs/status_entries.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/effects.h"
#include "battle/rules/buffs/recovery.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/info/vocabulary.h"
#include "engine/base/numbers.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

struct Entries {
  void Show(int turns) const {
    const Recover& row = RecoverOf(buff.buffType);
    InfoBuff info{.typ = buff.buffType, .turn = turns};
    switch (buff.buffType) {
      case TURN_MP:
      case TURN_HEAL:
        return;
      case ICE:
      case FOCUS:
        info.turn = buff.count;
        return Add(info, false);
      case SCHEDULED:
        info.turn = buff.scheduledTurn;
        info.additionalInfo = GetInfoBuffMessage(buff.scheduledBuffType, IsBuffUpDown(buff, true));
        return Add(info, false);
      case REFLECT:
      case ANTI_REFLECT:
      case HATE_HALF:
        // A counted reflect puts its count in the direction field and shows no turns; otherwise
        // the field is -1 and the turns stay.
        info.updw = buff.IsCountedReflect() ? buff.count : -1;
        if (buff.IsCountedReflect()) info.turn = 0;
        return Add(info, true);
      case HATE:
      case PLASM_DURATION:
        return AddDirected(info, buff.increment);
      case RESIST:
        return AddResistances(info);
      case ADD_PLASM:
        info.arts = Percent();
        // The difference of the two tests is a sign: 1.2 yields 1, 0.8 yields -1 and exactly 1
        // yields 0, which AddDirected drops.
        return AddDirected(info, ofAbility ? buff.increment : (buff.coefficient > 1) - (buff.coefficient < 1));
      default:
        if (row.IsAilment()) return Add(info, false);
        if (row.prm != Recover::kAlwaysGood) info.arts = row.prm == Recover::kChance ? Amount() : Percent();
        const int favour = row.Favour(buff.coefficient, buff.increment);
        return IsSpecialKind(buff.buffType) ? AddSpecial(info, favour) : AddDirected(info, favour);
    }
  }

  int Amount() const { return arts ? TruncateToInt(buff.rate * std::abs(buff.increment) + kNudge) : 0; }
  // The 0.01 keeps truncation from losing a point to rounding: 0.8 as a float gives about
  // 19.999999, which would become 19 but so becomes 20.
  int Percent() const {
    return arts ? TruncateToInt(std::abs(static_cast<float>(buff.rate * buff.coefficient) - 1) * 100 + 0.01F) : 0;
  }

  void Add(const InfoBuff& info, bool good) const { presenter.ShowStat(target, info, good); }
  // A neutral value shows nothing.
  void AddDirected(InfoBuff info, int favour) const {
    info.updw = favour > 0;
    if (favour != 0) Add(info, favour > 0);
  }

  void AddResistances(InfoBuff info) const {
    for (const Recover& row : recoverList()) {
      info.msk = row.msk;
      if (row.IsAilment() && (row.msk & buff.abnormalType) != 0) AddDirected(info, buff.increment);
    }
  }

  // One for each bit. An ability tells only of the mask that decides.
  void AddSpecial(const InfoBuff& info, int favour) const {
    const auto addBits = [&]<class Mask>(Mask mask, Mask InfoBuff::* field) {
      for (const Mask bit : EnumValues<Mask>()) {
        InfoBuff one = info;
        one.*field = bit;
        if (HasAny(mask, bit)) AddDirected(one, favour);
      }
      // True only for an ability with this mask set, so the || below stops at the first such mask.
      // A buff yields false and goes on through all three masks.
      return ofAbility && mask != Mask{};
    };
    if (addBits(buff.spAttributeMask, &InfoBuff::atr) || addBits(buff.spHealthMask, &InfoBuff::hel)) return;
    addBits(buff.spEnemyMask, &InfoBuff::emy);
  }

  Presenter& presenter;
  const Chara& target;
  const Buff& buff;
  bool arts = false;
  bool ofAbility = false;
};

}  // namespace

void ShowBuffEntries(Battle& b, const Chara& target, const Buff& buff, int turns, bool arts) {
  Entries{b.presenter, target, buff, arts, false}.Show(turns);
}

void ShowAbilityEntries(Battle& b, const Chara& target, const Buff& buff, int turns) {
  if (!IsOneOf(buff.buffType, {FOCUS, SCHEDULED})) Entries{b.presenter, target, buff, false, true}.Show(turns);
}

}  // namespace battle
