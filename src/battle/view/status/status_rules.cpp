/*
 * Folds a fighter's buffs into a flat list of icon entries, then answers what the status row and
 * the target mark show. Entries collects the list in display order and works out the hate value
 * along the way; StatusPageFirst turns elapsed time into a page, and StatSlotLookOf translates an
 * entry into icon, arrow and number. The field updw links the two halves: it holds a direction,
 * but for RESIST also a group code and for REFLECT a count, so the code that writes it and the
 * code that reads it must change together.
 */
#include "battle/view/status/status_rules.h"

#include <cmath>

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/recovery.h"
#include "battle/rules/info/info_folds.h"
#include "battle/rules/info/vocabulary.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

// Outside RESIST and REFLECT these values reach StatSlotLook::arrow unchanged. The group codes
// below are negated for lowered resistances, and -2 and -3 must stay distinct from kNeither.
constexpr int kUp = 1;
constexpr int kDown = 0;
constexpr int kNeither = -1;
// The RESIST entries that stand for a group of kinds and for every kind.
constexpr int kResistGroupUp = 2;
constexpr int kResistAllUp = 3;
// The icons of a group of resistances and of all of them.
constexpr int kResistGroupIcon = 178;
constexpr int kResistAllIcon = 179;

// Builds one fighter's list in the order in which the row shows it.
class Entries {
 public:
  Entries(const Battle& b, const Chara& chr) : b_(b), chr_(chr) {}

  // The order of the calls is the order on screen. The list is moved out at the end, so an Entries
  // object is good for one Build.
  StatusList Build() {
    Ailments();
    Scheduled();
    DamageDealt();
    DamageReceived();
    Evasion();
    Aggro();
    Recovery();
    Resistances();
    Reflect();
    Effects();
    GiveUps();
    return std::move(list_);
  }

 private:
  // The reference points into the vector and may dangle once another entry is added, so callers
  // fill the entry in before the next Add.
  InfoBuff& Add(BuffType typ, int updw) { return list_.stat.emplace_back(InfoBuff{.typ = typ, .updw = updw}); }
  Fold Param(BuffType typ, Opponent against = {}) const { return ShownBuffParam(b_, typ, chr_, against); }

  // Raised above the neutral factor 1, lowered below it; `inverted` for what the fighter receives.
  void ByFactor(BuffType typ, Opponent against = {}, bool inverted = false) {
    const Fold fold = Param(typ, against);
    if (!fold || fold.prmf == 1) return;
    // A received-damage factor of 0.8 with `inverted` compares false != true and gives kUp,
    // because taking less damage favours the fighter; 0.8 on damage dealt gives kDown.
    Mark(Add(typ, (fold.prmf > 1) != inverted ? kUp : kDown), against);
  }
  void ByValue(BuffType typ, Opponent against = {}) {
    const Fold fold = Param(typ, against);
    if (!fold || fold.prmi == 0) return;
    Mark(Add(typ, fold.prmi > 0 ? kUp : kDown), against);
  }
  void WhenApplies(BuffType typ, int updw) {
    if (Param(typ)) Add(typ, updw);
  }
  static void Mark(InfoBuff& entry, const Opponent& against) {
    entry.atr = against.spAtr;
    entry.hel = against.spHel;
    entry.emy = against.spEmy;
  }
  // An SP_ kind once for each attribute, then each state of health, then each kind of enemy, one mask at a time.
  template <class Judge>
  static void EachOpponent(Judge judge) {
    for (const auto atr : EnumValues<CharaDef::AttributeMask>()) judge(Opponent{.spAtr = atr});
    for (const auto hel : EnumValues<CharaDef::HealthMask>()) judge(Opponent{.spHel = hel});
    for (const auto emy : EnumValues<CharaDef::EnemyMask>()) judge(Opponent{.spEmy = emy});
  }

  void Ailments() {
    for (const BuffType typ : {STUN, POISON, SLEEP, SEAL, ICE, BLEED, UNHEAL, MP_NOCOUNT, BUFF_INVALID, PARALYSIS,
                               SILENCE, INAUDIBLE, BURNED, FOCUS, IMPATIENCE}) {
      if (!GetAbnormalChara(b_, typ, chr_, false)) continue;
      InfoBuff& entry = Add(typ, kNeither);
      if (typ == ICE) {
        const Shared<Buff> first = FirstActive(chr_.buff, ICE);
        entry.turn = first ? first->count : 0;
      } else if (typ == FOCUS) {
        const auto first =
            std::ranges::find_if(chr_.buff, [](const Shared<Buff>& buff) { return buff->buffType == FOCUS; });
        entry.turn = first == chr_.buff.end() ? 0 : (*first)->count;
      }
    }
  }

  void Scheduled() {
    for (const Shared<Buff>& buff : chr_.buff) {
      if (buff->buffType != SCHEDULED) continue;
      InfoBuff& entry = Add(SCHEDULED, kNeither);
      entry.turn = buff->scheduledTurn;
      entry.additionalInfo = GetInfoBuffMessage(buff->scheduledBuffType, IsBuffUpDown(*buff, true));
    }
  }

  void DamageDealt() {
    ByFactor(ADD_DAMAGE);
    EachOpponent([this](Opponent against) { ByFactor(SP_ADD_DAMAGE, against); });
    ByFactor(BEAT_DAMAGE);
    ByFactor(ACTION_DAMAGE);
    ByFactor(TRY_DAMAGE);
    WhenApplies(ABSORB, kUp);
  }

  void DamageReceived() {
    ByFactor(RCV_DAMAGE, {}, true);
    EachOpponent([this](Opponent against) { ByFactor(SP_RCV_DAMAGE, against, true); });
    ByFactor(RCV_ALLDAMAGE, {}, true);
  }

  void Evasion() {
    ByValue(AVOID);
    EachOpponent([this](Opponent against) { ByValue(SP_AVOID, against); });
  }

  void Aggro() {
    const Fold hate = Param(HATE);
    if (hate && hate.prmi != 0) Add(HATE, hate.prmi > 0 ? kUp : kDown);
    // Set before HATE_HALF is looked at, which halves it toward zero: 15 becomes 7 and -15 becomes
    // -7. A value of 0 adds no HATE entry.
    list_.hate = hate ? hate.prmi : 0;
    if (Param(HATE_HALF)) {
      Add(HATE_HALF, kNeither);
      list_.hate /= 2;
    }
  }

  void Recovery() {
    WhenApplies(TURN_HEAL, kNeither);
    if (const Fold mp = Param(TURN_MP)) Add(TURN_MP, mp.prmi >= 0 ? kUp : kDown);
    ByValue(HIT_RATE);
    EachOpponent([this](Opponent against) { ByValue(SP_HIT_RATE, against); });
  }

  // Four or more kinds of one direction left make a group entry, named by the first of them; the rest stand alone.
  void ResistRun(const std::vector<const Recover*>& kinds, int group, int single) {
    // `next` moves past whole groups first, and the second loop takes up where it stopped. With
    // groups of four, nine kinds give two group entries, carrying the masks of kinds 0 and 4, and
    // a single entry for kind 8. Since `next` stays within the size, the unsigned subtraction
    // cannot wrap.
    std::size_t next = 0;
    for (; kinds.size() - next >= resistSumNumMax; next += resistSumNumMax) Add(RESIST, group).msk = kinds[next]->msk;
    for (; next < kinds.size(); ++next) Add(RESIST, single).msk = kinds[next]->msk;
  }

  void Resistances() {
    std::vector<const Recover*> up;
    std::vector<const Recover*> down;
    int kinds = 0;
    for (const Recover& kind : recoverList()) {
      if (!kind.IsAilment()) continue;
      ++kinds;
      const Fold fold = ShownResistParam(b_, kind.msk, chr_);
      if (fold && fold.prmi > 0) up.push_back(&kind);
      if (fold && fold.prmi < 0) down.push_back(&kind);
    }
    // Without the test for kinds > 0, a table with no ailments would count as all raised and all
    // lowered at once. When one direction covers every kind, its single entry replaces the runs
    // and the other direction is empty.
    const bool allUp = kinds > 0 && Count(up) == kinds;
    const bool allDown = kinds > 0 && Count(down) == kinds;
    if (allUp) Add(RESIST, kResistAllUp);
    if (allDown) Add(RESIST, -kResistAllUp);
    if (!allUp) ResistRun(up, kResistGroupUp, kUp);
    if (!allDown) ResistRun(down, -kResistGroupUp, kDown);
  }

  void Reflect() {
    WhenApplies(REFLECT, kNeither);
    for (const Shared<Buff>& buff : chr_.newBuff) {
      if (buff->buffType != REFLECT || buff->IsHeld() || buff->increment <= 0) continue;
      // Here updw carries the buff's count instead of a direction; StatSlotLookOf shows it as the
      // number and clears the arrow.
      Add(REFLECT, buff->count).turn = 0;
    }
  }

  void Effects() {
    WhenApplies(ANTI_REFLECT, kNeither);
    if (Param(COVER_LOWER) || Param(COVER_RANDOM)) Add(COVER_LOWER, kUp);
    WhenApplies(PER_DAMAGE, kUp);
    WhenApplies(DEBUFF_INVALID, kNeither);
    WhenApplies(TICKLING, kNeither);
    WhenApplies(MP_DOUBLE, kNeither);
    ByFactor(HEAL_AMOUNT);
    ByFactor(MP_AMOUNT);
    ByValue(ADD_PLASM);
  }

  void GiveUps() {
    for (const Shared<Buff>& held : chr_.buff) {
      const Buff& buff = *held;
      // A buff is listed while its count is short of the goal: giveupCnt 2 of giveupNum 3 is
      // listed, 3 of 3 is not, and a giveupNum of 0 leaves the buff out.
      if (buff.giveupNum <= 0 || buff.giveupCnt >= buff.giveupNum || buff.buffType == PLASM_DURATION) continue;
      const auto add = [this](BuffType typ, int updw, std::int64_t msk) {
        InfoBuff& entry = Add(typ, updw);
        entry.msk = msk;
        entry.giveup = true;
      };
      if (buff.buffType == RESIST || buff.buffType == RECOVER) {
        for (const Recover& kind : recoverList()) {
          if ((kind.msk & buff.abnormalType) == 0) continue;
          if (buff.buffType == RESIST && kind.IsAilment()) add(RESIST, buff.increment > 0 ? kUp : kDown, kind.msk);
          if (buff.buffType == RECOVER) add(RECOVER, kDown, kind.msk);
        }
      } else if (buff.buffType == MP) {
        add(MP, buff.increment > 0 ? kUp : kDown, 0);
      } else {
        add(buff.buffType, HeldDirection(buff), 0);
      }
    }
  }

  // Reads the direction from the kind's prm code; 0 or more means no direction. The range test
  // depends on the numeric order of the Recover constants, so a code added between kHate and
  // kAmount would be judged by its increment. An increment of 0 or a factor of exactly 1 comes out
  // as kDown.
  static int HeldDirection(const Buff& buff) {
    const int prm = RecoverOf(buff.buffType).prm;
    if (prm >= 0) return kNeither;
    if (prm >= Recover::kHate && prm <= Recover::kAmount) return buff.increment > 0 ? kUp : kDown;
    if (prm == Recover::kFactorTaken) return buff.coefficient < 1 ? kUp : kDown;
    if (prm == Recover::kFactor) return buff.coefficient > 1 ? kUp : kDown;
    return prm == Recover::kAlwaysGood ? kUp : kDown;
  }

  const Battle& b_;
  const Chara& chr_;
  StatusList list_;
};

}  // namespace

StatusList StatusEntries(const Battle& b, const Chara& chr) { return Entries(b, chr).Build(); }

// With 5 entries, 3 slots and 4.2 seconds there are (5 + 2) / 3 = 2 pages; 4 / 3 = 1 selects the
// second, which starts at entry 3. At 6 seconds 2 % 2 = 0 returns to the first. An empty list has
// no pages and returns 0 before the modulo could divide by zero.
int StatusPageFirst(int entries, int slots, float statTim) {
  if (slots < 1) return 0;
  const int pages = (entries + slots - 1) / slots;
  if (pages < 1) return 0;
  const int seconds = static_cast<int>(std::floor(statTim));
  return seconds / kStatPageSeconds % pages * slots;
}

StatSlotLook StatSlotLookOf(const InfoBuff& e) {
  if (e.giveup) return {.icon = giveupIcon, .giveup = true};
  StatSlotLook look{.icon = GetBuffIcon(e.typ, e.atr, e.hel), .arrow = e.updw};
  if (e.typ == RESIST) {
    // Group codes 2 and 3 are cut to kUp here, while -2 and -3 become kDown at the end of this
    // branch; passed on as they are, they would be no valid arrow.
    look.arrow = std::min(e.updw, kUp);
    if (e.updw == kResistGroupUp || e.updw == -kResistGroupUp) {
      look.icon = kResistGroupIcon;
    } else if (e.updw == kResistAllUp || e.updw == -kResistAllUp) {
      look.icon = kResistAllIcon;
    } else if (const auto kind = std::ranges::find(recoverList(), e.msk, &Recover::msk);
               kind != recoverList().end() && e.msk != 0) {
      look.icon = kind->icn;
      look.resist = true;
    }
    if (e.updw < 0) look.arrow = kDown;
  } else if (e.typ == REFLECT) {
    look.arrow = kNeither;
    look.number = e.updw;
  } else if (e.typ == ICE || e.typ == SCHEDULED) {
    look.number = e.turn;
  }
  return look;
}

// Friends' hate is added to a base that depends on whether they stand in the back; any other
// fighter without a model counts as 0, whatever its hate.
int AggroOf(const Chara& chr, int hate) {
  if (chr.AsFriends()) return hate + (chr.IsInBack() ? hateWait : hateBase);
  return chr.hasModel ? hate + hateBase : 0;
}

std::string TargetMarkClip(int aggro, int pvpTraining) {
  // A pvpTraining of 0 fixes the clip whatever the aggro. Otherwise the tests run upwards, so each
  // needs just its upper bound, and exactly hateBase gets the same clip as that fixed case.
  if (pvpTraining == 0) return "3";
  if (aggro < 30) return "1";
  if (aggro < hateBase) return "2";
  if (aggro == hateBase) return "3";
  return aggro <= 1000 ? "4" : "5";
}

}  // namespace battle
