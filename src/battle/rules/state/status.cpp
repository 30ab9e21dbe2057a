/*
 * Each fighter has a shown state and a next state, and these functions keep the two in step.
 * ResetStatus copies shown into next before a turn is worked out, and ReflectStatus compares them
 * once it has played. The rest settle MP caps, falls and revivals, one fighter at a time or for
 * everyone through SettleFighters.
 */
#include "battle/rules/state/status.h"

#include "battle/rules/ailments/ailments.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/damage/guts.h"

namespace battle {

void ResetStatus(Battle& b) {
  b.ForEachChara([](Chara& chr) {
    // A held buff is one record in both generations, which so share its uses.
    chr.newBuff = Select(chr.buff, [](const Shared<Buff>& buff) { return buff->IsHeld() ? buff : buff->clone(); });
    chr.newGuts = chr.guts;
    chr.newHp = chr.nowHp;
    chr.newKp = chr.nowKp;
    chr.newRecover = chr.recover;
  });
}

bool ReflectStatus(Battle& b) {
  CheckGuts(b);
  CheckIce(b, nullptr, false);
  CheckSleep(b);
  bool agree = true;
  b.ForEachChara([&agree](const Chara& chr) {
    // Lists are compared by length, not content. HP is first raised to escapeHp on both sides, so
    // with an escapeHp of 0 a shown -5 agrees with a next 0.
    agree = agree && chr.buff.size() == chr.newBuff.size() &&
            std::max(chr.nowHp, chr.escapeHp) == std::max(chr.newHp, chr.escapeHp) && chr.guts == chr.newGuts &&
            chr.nowKp == chr.newKp && chr.recover.size() == chr.newRecover.size();
  });
  return agree;
}

void CapMP(Battle& b, Chara& chr) {
  if (b.waveEnemy == CharaDef::EnemyMask{}) return;
  chr.newKp = std::min(chr.newKp, MaxMP(b, chr, true));
  chr.nowKp = std::min(chr.nowKp, MaxMP(b, chr, false));
}

bool IsPvpLike(const Battle& b, const Chara& chr) {
  return b.pvpBattle || b.friendsBattle || (b.trainingBattle && chr.IsPlayerSide());
}

void MarkFallen(const Battle& b, Chara& chr) {
  // The old place stays readable in the negative number, and so does whether it stepped back first.
  constexpr int kSteppedBack = 11;
  if (Enemy* enemy = chr.AsEnemy()) enemy->death = true;
  if (Friends* member = chr.AsFriends(); member && member->inBack >= 0) {
    // Place 2 becomes -3, or -13 after a step back. Requiring a place of 0 or more keeps a second
    // call from encoding it again.
    member->inBack = -member->inBack - (IsPvpLike(b, chr) ? kSteppedBack : 1);
  }
}

void MarkRisen(Chara& chr) {
  if (Enemy* enemy = chr.AsEnemy()) enemy->death = false;
  // A negative place becomes 0; the old one is not decoded.
  if (Friends* member = chr.AsFriends()) member->inBack = std::max(member->inBack, 0);
}

void SettleFighters(Battle& b) {
  b.ForEachChara([&b](Chara& chr) {
    if (!chr.hasModel) return;
    CapMP(b, chr);
    if (chr.nowHp < chr.escapeHp) {
      MarkFallen(b, chr);
    } else {
      MarkRisen(chr);
    }
  });
}

}  // namespace battle
