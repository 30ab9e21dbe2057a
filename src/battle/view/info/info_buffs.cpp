/*
 * Builds the list of effects on a fighter and turns each entry into the texts, icon and arrow of a
 * row. InfoBuffsOf gathers the entries: held buffs first, then standing abilities, command ratios
 * and the remaining plasm uses. ResistSummary separately joins the names of changed resistances
 * into groups, and InfoBuffLook combines an entry with those groups and its rank among the grouped
 * rows. The word table covers most kinds, while cancellations, resistances and reflections have
 * their own branches. The two halves share the meaning of `updw` and `turn`, so a change to how
 * entries are filled must be matched where they are read.
 */
#include "battle/view/info/info_buffs.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/recovery.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/info/info_folds.h"
#include "battle/rules/info/vocabulary.h"
#include "battle/view/info/info_rules.h"
#include "engine/base/utf16.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

// Which way an effect points, by its kind: the arrow of its entry, or none for the kinds that the list leaves out.
enum class Direction {
  // Gives no entry at all, unlike kPlain, which gives an entry without an arrow.
  kNone,
  kCoefficientUp,
  kCoefficientDown,
  kIncrementUp,
  // Zero counts as raising here, whereas kIncrementUp needs more than zero.
  kIncrementNotDown,
  kUp,
  kNeutral,
  kPlain
};

Direction DirectionOf(BuffType typ, bool ofAbility) {
  switch (typ) {
    case ADD_DAMAGE:
    case BEAT_DAMAGE:
    case ACTION_DAMAGE:
    case TRY_DAMAGE:
    case HEAL_AMOUNT:
    case MP_AMOUNT:
    case SP_ADD_DAMAGE:
      return Direction::kCoefficientUp;
    case RCV_DAMAGE:
    case RCV_ALLDAMAGE:
    case SP_RCV_DAMAGE:
      return Direction::kCoefficientDown;
    case AVOID:
    case HATE:
    case HIT_RATE:
    case ADD_PLASM:
    case RESIST:
    case SP_HIT_RATE:
    case SP_AVOID:
      return Direction::kIncrementUp;
    case MP:
    case TURN_MP:
      return Direction::kIncrementNotDown;
    case COVER_LOWER:
    case COVER_RANDOM:
    case PER_DAMAGE:
    case DEBUFF_INVALID:
    case TICKLING:
    case MP_DOUBLE:
      return Direction::kUp;
    case INVALID:
    case INVALID_atk:
    case INVALID_def:
    case ATTACK:
    case RECOVER:
      return Direction::kNeutral;
    case RESURRECT:
    case ADD_OKAWARI:
    case UPPER_OKAWARI:
    case PLASM_DURATION:
      return Direction::kNone;
    default:
      // A kind not named above still gets a row as a held buff, but none as an ability unless
      // AddAbilityEntries names it itself.
      return ofAbility ? Direction::kNone : Direction::kPlain;
  }
}

// The kinds that only the abilities' list leaves out: they act as buffs and ailments, never as standing abilities.
bool NoStandingAbility(BuffType typ) {
  return IsOneOf(typ, {POISON, STUN,  MP,        HEAL,        SLEEP,         SEAL,      RECOVER, RESURRECT,
                       ICE,    BLEED, UNHEAL,    MP_NOCOUNT,  BUFF_INVALID,  PARALYSIS, SILENCE, INAUDIBLE,
                       BURNED, FOCUS, SCHEDULED, ADD_OKAWARI, UPPER_OKAWARI, IMPATIENCE});
}

// Gives 1 for a raising effect, 0 for a lowering or neutral one and -1 for no arrow. "Raising"
// means good for the holder: a coefficient of 0.8 gives 0 for damage dealt but 1 for damage
// received.
int ArrowOf(Direction direction, double coefficient, int increment) {
  switch (direction) {
    case Direction::kCoefficientUp:
      return coefficient > 1 ? 1 : 0;
    case Direction::kCoefficientDown:
      return coefficient < 1 ? 1 : 0;
    case Direction::kIncrementUp:
      return increment > 0 ? 1 : 0;
    case Direction::kIncrementNotDown:
      return increment >= 0 ? 1 : 0;
    case Direction::kUp:
      return 1;
    case Direction::kNeutral:
      return 0;
    default:
      return -1;
  }
}

// Whether an invalidation cancels the buff now: a good one under BUFF_INVALID, a bad one under DEBUFF_INVALID.
bool Cancelled(const Buff& buff, bool buffsBlocked, bool debuffsBlocked) {
  // The kind's row in the recovery table tells which field to read and which way is good. A
  // damage-dealt factor of 1.2 is cancelled when buffs are blocked; for a factor on what is taken,
  // 0.8 is the good one. A factor of exactly 1 or a chance of 0 stays, as do kinds of any other
  // sort.
  const Recover& row = RecoverOf(buff.buffType);
  switch (row.prm) {
    case Recover::kFactor:
      return (buff.coefficient > 1 && buffsBlocked) || (buff.coefficient < 1 && debuffsBlocked);
    case Recover::kFactorTaken:
      return (buff.coefficient < 1 && buffsBlocked) || (buff.coefficient > 1 && debuffsBlocked);
    case Recover::kChance:
      return (buff.increment >= 1 && buffsBlocked) || (buff.increment < 0 && debuffsBlocked);
    default:
      return false;
  }
}

// The entries of one effect, in the order in which they are made: one, one for each resistance or cancellation that
// its mask names, or one for each opponent that an SP_ kind is limited to.
template <class Effect>
std::vector<InfoBuff> EntriesOf(const Effect& effect, const InfoBuff& entry, std::int64_t mask) {
  std::vector<InfoBuff> entries;
  if (effect.buffType == RESIST || effect.buffType == RECOVER) {
    for (const Recover& row : recoverList()) {
      // A resistance keeps only the ailment rows of the mask; a cancellation may name any row. If
      // nothing matches, the list is empty and the effect is not shown.
      if ((row.msk & mask) == 0 || (effect.buffType == RESIST && !row.IsAilment())) continue;
      InfoBuff one = entry;
      // Each copy carries the bit of its own row in place of the whole mask, so that its title
      // later finds exactly that row.
      one.msk = row.msk;
      entries.push_back(one);
    }
    return entries;
  }
  if (!IsSpecialKind(effect.buffType)) return {entry};
  // The member pointer picks which field of the entry receives the single bit, so the same loop
  // serves all three kinds of limit.
  const auto split = [&]<class Mask>(Mask limit, Mask InfoBuff::* field) {
    for (const Mask bit : EnumValues<Mask>()) {
      if (!HasAny(limit, bit)) continue;
      InfoBuff one = entry;
      one.*field = bit;
      entries.push_back(one);
    }
  };
  // Only the first limit that is set counts, in the order attribute, health, enemy. LimitText
  // tests the fields in the same order. An SP_ effect without a limit yields no entry.
  if (effect.spAttributeMask != CharaDef::AttributeMask{}) {
    split(effect.spAttributeMask, &InfoBuff::atr);
  } else if (effect.spHealthMask != CharaDef::HealthMask{}) {
    split(effect.spHealthMask, &InfoBuff::hel);
  } else if (effect.spEnemyMask != CharaDef::EnemyMask{}) {
    split(effect.spEnemyMask, &InfoBuff::emy);
  }
  return entries;
}

}  // namespace

namespace {

// The entries of the member's own buffs, the latest first; the plasm durations only add to `plasm`.
void AddHeldBuffs(Friends& ply, bool buffsBlocked, bool debuffsBlocked, std::vector<InfoBuff>& list, int& plasm) {
  for (const Shared<Buff>& held : ply.buff) {
    const Buff& buff = *held;
    if (Cancelled(buff, buffsBlocked, debuffsBlocked)) continue;
    // The effect has been used up: with `giveupNum` 2 it is still listed at a count of 1 and
    // dropped at 2.
    if (buff.giveupNum >= 1 && buff.giveupNum <= buff.giveupCnt) continue;
    const bool giveup = buff.giveupNum >= 1;
    // The buff counts phases while the list shows rounds; adding one before the integer division
    // lets a started round count.
    const int t = (buff.turn + 1) / kPhasesPerRound;
    InfoBuff entry{.typ = buff.buffType, .msk = buff.abnormalType, .turn = t, .giveup = giveup};
    switch (buff.buffType) {
      case PLASM_DURATION:
        plasm += buff.increment;
        // Continues the loop over the buffs, not just the switch, so no entry is made; InfoBuffsOf
        // turns the sum into one row at the end.
        continue;
      case ICE:
      case FOCUS:
        entry.updw = -1;
        // These kinds show how many uses are left, but a give-up entry shows its rounds instead.
        entry.turn = giveup ? t : buff.count;
        break;
      case SCHEDULED:
        entry.updw = -1;
        entry.turn = buff.scheduledTurn;
        // The scheduled effect's own name is worked out here, because the entry keeps no reference
        // to the buff from which the text could be built later.
        entry.additionalInfo = GetInfoBuffMessage(buff.scheduledBuffType, IsBuffUpDown(buff, true));
        break;
      case REFLECT:
        // For a reflection with counted uses `updw` holds the count, not an arrow; InfoBuffLook
        // reads a value of 1 or more that way. Otherwise -1 makes it show the turns.
        entry.updw = !giveup && buff.increment >= 1 ? buff.count : -1;
        if (!giveup && buff.increment >= 1) entry.turn = 0;
        break;
      default: {
        const Direction direction = DirectionOf(buff.buffType, false);
        if (direction == Direction::kNone) continue;
        entry.updw = ArrowOf(direction, buff.coefficient, buff.increment);
      }
    }
    // Each entry goes to the front, so a buff that splits into A and B puts B before A, both ahead
    // of the entries of earlier buffs.
    for (const InfoBuff& one : EntriesOf(buff, entry, buff.abnormalType)) list.insert(list.begin(), one);
  }
}

// The entries of the standing abilities of every fighter that reach the member, each as often as it does.
void AddAbilityEntries(Battle& b, Friends& ply, std::vector<InfoBuff>& list, int& plasm) {
  // All sides are searched, since an enemy's ability can also reach the member. This order is also
  // the order of the rows.
  for (const CharaList& side :
       {CharaList(b.player.begin(), b.player.end()), CharaList(b.emyWave.begin(), b.emyWave.end()),
        CharaList(b.versus.begin(), b.versus.end())}) {
    for (Chara* c : side) {
      for (const int key : c->abilityBuffKey) {
        const CharaBuffParamAbility& e = b.abilityBuffList.at(static_cast<std::size_t>(key));
        // Abilities that run for a number of turns, come back after a give-up or reflect a counted
        // number of times are not standing ones and get no row here.
        if (NoStandingAbility(e.buffType) || e.giveupReuseNum > 0 || (e.buffType == REFLECT && e.increment > 0) ||
            e.turn > 0) {
          continue;
        }
        const int n = CheckAbilityInfo(b, e.buffType, *c, key, ply);
        if (n < 1) continue;
        if (e.buffType == PLASM_DURATION) {
          // An ability that reaches the member more than once adds up: an increment of 1 with `n`
          // 2 adds 2.
          plasm += e.increment * n;
          continue;
        }
        // These five would be left out by DirectionOf for an ability, so they are given an entry
        // without an arrow here.
        const Direction direction = e.buffType == TURN_HEAL || e.buffType == ABSORB || e.buffType == REFLECT ||
                                            e.buffType == ANTI_REFLECT || e.buffType == HATE_HALF
                                        ? Direction::kPlain
                                        : DirectionOf(e.buffType, true);
        if (direction == Direction::kNone) continue;
        // A turn of -1 marks an effect without an end, for which InfoBuffLook writes no remaining
        // count.
        const InfoBuff entry{
            .typ = e.buffType, .msk = e.abTyp(), .updw = ArrowOf(direction, e.coefficient, e.increment), .turn = -1};
        const std::vector<InfoBuff> entries = EntriesOf(e, entry, e.abTyp());
        for (int i = 0; i < n; ++i) list.insert(list.end(), entries.begin(), entries.end());
      }
    }
  }
}

}  // namespace

// The two block flags come first because AddHeldBuffs filters by them. They do not filter the
// abilities, though `buffsBlocked` also hides the command ratios below.
std::vector<InfoBuff> InfoBuffsOf(Battle& b, Friends& ply) {
  const bool buffsBlocked = GetAbnormalChara(b, BUFF_INVALID, ply, false) != nullptr;
  const bool debuffsBlocked = GetBuffParamInfo(b, DEBUFF_INVALID, ply);
  std::vector<InfoBuff> list;
  // Starts at 1 for the use that a member has without any extension; the two helpers add to it.
  int plasm = 1;
  AddHeldBuffs(ply, buffsBlocked, debuffsBlocked, list, plasm);
  AddAbilityEntries(b, ply, list, plasm);

  if (!buffsBlocked) {
    for (const auto& [typ, ratio] : {std::pair{BEAT_DAMAGE, ply.beatDamageRatio},
                                     {ACTION_DAMAGE, ply.actionDamageRatio},
                                     {TRY_DAMAGE, ply.tryDamageRatio}}) {
      if (ratio >= 1) list.push_back({.typ = typ, .updw = 1, .turn = -1});
    }
  }

  if (ply.wildPower >= 1) {
    // Commands already chosen for this member use up plasm. Empty commands have no fighter, so
    // that is tested before the number.
    const int used = static_cast<int>(std::ranges::count_if(b.plyCmd, [&ply](const Shared<FriendsCommand>& cmd) {
      return cmd->chara && cmd->chara->number == ply.number;
    }));
    // What is left is stored as the turn, which the word table labels as uses. With one extension
    // of 2 the total is 3; after one command the row shows 2, and at 0 it disappears.
    if (const int n = plasm - used; n >= 1) list.push_back({.typ = PLASM_DURATION, .updw = 1, .turn = n});
  }
  return list;
}

void ResistReName(const std::vector<std::string>& resistName, std::size_t kinds,
                  std::vector<std::string>& resistReName) {
  // If every kind is affected no groups are needed, as the row for all ailments covers them
  // without names.
  if (resistName.empty() || resistName.size() == kinds) return;
  const std::size_t group = resistSumNumMax;
  // Takes full groups only. With a group size of 3, six names would give two joined names, and two
  // names would give none.
  for (std::size_t start = 0; start + group <= resistName.size(); start += group) {
    std::string joined;
    for (std::size_t i = start; i < start + group; ++i) joined += (i == start ? "" : "、") + resistName.at(i);
    resistReName.push_back(joined);
  }
}

ResistGroups ResistSummary(Battle& b, Chara& chr) {
  std::vector<std::string> up;
  std::vector<std::string> down;
  std::size_t kinds = 0;
  for (const Recover& row : recoverList()) {
    if (!row.IsAilment()) continue;
    // Counts every ailment, affected or not, so that ResistReName can tell "all" from "some".
    ++kinds;
    const Fold v = GetResistParam(b, row.msk, chr);
    if (!v) continue;
    // A sum of zero goes into neither list: a raise and an equal drop cancel out.
    if (v.prmi > 0) up.emplace_back(row.nam);
    if (v.prmi < 0) down.emplace_back(row.nam);
  }
  ResistGroups groups;
  ResistReName(up, kinds, groups.up);
  ResistReName(down, kinds, groups.down);
  return groups;
}

// Counts the earlier grouped resistances of the same direction. For `updw` values 2, 2, -2, 2 the
// last entry has rank 2 and the third has rank 0, as each direction has its own groups.
int GroupRankOf(const std::vector<InfoBuff>& list, std::size_t index) {
  const InfoBuff& entry = list.at(index);
  if (entry.typ != RESIST || (entry.updw != 2 && entry.updw != -2)) return 0;
  return static_cast<int>(
      std::count_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(index),
                    [&entry](const InfoBuff& other) { return other.typ == RESIST && other.updw == entry.updw; }));
}

InfoBuff EmptyInfoBuff() { return {.typ = INVALID, .updw = -1, .turn = -1}; }

namespace {

std::string UpDown(bool up, std::string_view upWord, std::string_view downWord) {
  return std::string(up ? upWord : downWord);
}

// The opponents that an SP_ kind is limited to, in one of its three wordings.
struct Limit {
  // The first pair of words encloses an attribute's name, the second a health condition's; an
  // enemy kind is named without any.
  std::string_view attributeBefore, attributeAfter, conditionBefore, conditionAfter;
};
constexpr Limit kT1{"對", "屬性對手", "對", "狀態對手"};
constexpr Limit kT2{"對", "屬性的對手", "對", "狀態的對手"};
constexpr Limit kT3{"受到", "屬性對手的", "受到", "狀態對手的"};

std::string LimitText(const InfoBuff& inf, const Limit& limit, const std::string& name) {
  if (inf.atr != CharaDef::AttributeMask{}) {
    return std::string(limit.attributeBefore) + CharaDef::GetAttributeName(CharaDef::AttributeMask2Type(inf.atr)) +
           std::string(limit.attributeAfter);
  }
  if (inf.hel != CharaDef::HealthMask{}) {
    return std::string(limit.conditionBefore) + GetHealthName(inf.hel) + std::string(limit.conditionAfter);
  }
  // An enemy limit takes its plain name; an entry without a limit falls back to the name of the
  // kind.
  if (inf.emy != CharaDef::EnemyMask{}) return CharaDef::GetEnemyName(inf.emy);
  return name;
}

// A mask may cover several rows, and the first in the table's order wins. Entries made by
// EntriesOf hold one row's mask, so for them the order rarely matters.
const Recover* FirstRowOf(std::int64_t msk, bool ailmentsOnly) {
  for (const Recover& row : recoverList()) {
    if ((row.msk & msk) != 0 && (!ailmentsOnly || row.IsAilment())) return &row;
  }
  return nullptr;
}

// The effect that a cancellation takes away, as its title names it.
std::string CancelledName(const InfoBuff& inf) {
  const Recover* row = FirstRowOf(inf.msk, false);
  if (!row) return "";
  const std::string nam(row->nam);
  // A cancellation's entry gets 0 from ArrowOf, which picks the second word: what is removed is a
  // lowered value or, for a factor taken, an increased one.
  const bool up = inf.updw > 0;
  switch (row->prm) {
    case Recover::kHate:
      return "威嚇、隱匿";
    case Recover::kChance:
    case Recover::kFactor:
      return nam + UpDown(up, "提升", "下降");
    case Recover::kAmount:
      return nam + UpDown(up, "增加", "減少");
    case Recover::kFactorTaken:
      return nam + UpDown(up, "減輕", "增加");
    default:
      return row->prm >= 1 ? nam + "狀態" : nam;
  }
}

// What a kind's row says. A pair of words holds the word of a raising effect, then that of a lowering one; a title
// without words is the kind's name. In the words `{name}` stands for that name, `{limit}` for the opponents that an SP_
// kind is limited to, `{miracle}` for the miracle's label, `{turn}` for the entry's count and `{info}` for its
// additional text.
struct Words {
  // Defaulting to `up` lets a kind with a single text say the same in both directions.
  std::string_view up;
  std::string_view down = up;
};
struct KindWords {
  BuffType typ;
  Words title;
  Words description;
  const Limit* limit = nullptr;
  int marks = 0;
};
// The marks of a kind: its remaining count is of uses, not of turns; its icon shows the entry's count; it shows no
// arrow.
constexpr int kUses = 1;
// The marks are bits that a kind may combine, so a new one must be the next power of two, 8.
constexpr int kCountedIcon = 2;
constexpr int kNoArrow = 4;

// The icons of the grouped resistances and of the resistance to every ailment.
constexpr int kGroupedIcon = 178;
constexpr int kAllAilmentsIcon = 179;

// These are format patterns. Each name in braces must be one that Say supplies, since the patterns
// are checked only when a row is shown and an unknown name throws.
constexpr std::string_view kRises = "{name}提升", kFalls = "{name}下降";
constexpr std::string_view kEases = "{name}減輕", kWorsens = "{name}增加";
constexpr std::string_view kGains = "{name}增加", kLoses = "{name}減少";

// Holds at most one useful row per kind, as WordsOf stops at the first. RECOVER, RESIST and
// REFLECT must stay out, or the table would hide their branches in InfoBuffLook; a kind with
// neither row nor branch shows its bare name.
constexpr KindWords kKindWords[] = {
    {POISON, {}, {"該回合結束時將受到傷害"}},
    {STUN, {}, {"無法行動"}},
    {ADD_DAMAGE, {kRises, kFalls}, {"給予傷害為上升", "給予傷害為減少"}},
    {RCV_DAMAGE, {kEases, kWorsens}, {"所受傷害減輕", "所受傷害增加"}},
    {MP, {kGains, kLoses}, {kGains, kLoses}},
    {AVOID, {"迴避提升", "迴避下降"}, {"{name}上升", "{name}減少"}},
    {HATE, {"威嚇", "隱匿"}, {"容易被攻擊", "不容易被攻擊"}},
    {BEAT_DAMAGE, {kRises, kFalls}, {"{name}指令傷害上升", "{name}指令傷害減少"}},
    {ACTION_DAMAGE, {kRises, kFalls}, {"{name}指令傷害上升", "{name}指令傷害減少"}},
    {TRY_DAMAGE, {kRises, kFalls}, {"{name}指令傷害上升", "{name}指令傷害減少"}},
    {TURN_MP, {kGains, kLoses}, {"回合開始時MP將增加", "回合開始時MP將減少"}},
    {HEAL, {}, {"回復體力"}},
    {TURN_HEAL, {}, {"回合開始時回復體力"}},
    {ABSORB, {}, {"吸收對手的體力"}},
    {PLASM_DURATION, {}, {"給予傷害上升"}, nullptr, kUses},
    {SLEEP, {}, {"無法行動&所受傷害增加"}},
    {SEAL, {}, {"無法使用{miracle}"}},
    {HIT_RATE, {"命中提升", "命中下降"}, {"攻擊的命中率提升", "攻擊的命中率下降"}},
    {RESURRECT, {}, {"重啟戰鬥"}},
    {SP_ADD_DAMAGE, {kRises, kFalls}, {"{limit}造成的傷害上升", "{limit}造成的傷害減少"}, &kT1},
    {SP_HIT_RATE, {"命中提升", "命中下降"}, {"{limit}攻擊命中率提升", "{limit}攻擊命中率下降"}, &kT2},
    {SP_RCV_DAMAGE, {kEases, kWorsens}, {"{limit}傷害減輕", "{limit}傷害增加"}, &kT3},
    {SP_AVOID, {"迴避提升", "迴避下降"}, {"{limit}攻擊時更容易迴避", "{limit}攻擊時更難以迴避"}, &kT3},
    {ICE, {}, {"所受傷害降低&迴避攻擊機率下降&無法使用奇蹟與待機技能"}, nullptr, kUses | kCountedIcon},
    {BLEED, {}, {"行動回合結束時將受到傷害"}},
    {UNHEAL, {}, {"無法回復體力"}},
    {ANTI_REFLECT, {}, {"不會受到反射傷害"}, nullptr, kNoArrow},
    {COVER_LOWER, {}, {"代替我方成員承受傷害"}},
    {COVER_RANDOM, {}, {"代替我方成員承受傷害"}},
    {MP_NOCOUNT, {}, {"無法增加ＭＰ"}},
    {RCV_ALLDAMAGE,
     {"來自全體攻擊的所受傷害減輕", "來自全體攻擊的所受傷害增加"},
     {"來自全體攻擊的所受傷害減輕", "來自全體攻擊的所受傷害增加"}},
    {HATE_HALF, {"威嚇、隱匿效果半減"}, {"威嚇、隱匿的效果減半"}, nullptr, kNoArrow},
    {PER_DAMAGE, {}, {"根據對手剩餘體力給予相應傷害"}},
    {BUFF_INVALID, {}, {"使給予傷害、攻擊命中率、迴避、體力回復量、ＭＰ增量等效果上升，所受傷害減少的效果無效化"}},
    // It cancels the impairments, so it reads as the opposite of BUFF_INVALID.
    {DEBUFF_INVALID, {}, {"使給予傷害、攻擊命中率、迴避、體力回復量、ＭＰ增量等效果下降，所受傷害增加的效果無效化"}},
    {TICKLING, {}, {"於搔癢癢的發生率及成功率中擇一或同時增加"}},
    {MP_DOUBLE, {}, {"使MP可增加至最大值的2倍※效果無法疊加"}},
    {PARALYSIS, {}, {"使隨機發生的行動無法進行"}},
    {SILENCE, {}, {"無法參加合唱"}},
    {HEAL_AMOUNT, {"體力回復量提升", "體力回復量下降"}, {"體力回復量為提升", "體力回復量為下降"}},
    {MP_AMOUNT, {"ＭＰ增加量提升", "ＭＰ增加量下降"}, {"ＭＰ增加量為提升", "ＭＰ增加量為下降"}},
    {INAUDIBLE, {}, {"無法確認指令種類"}},
    {BURNED, {}, {"若不使用{miracle}便行動，將在回合結束時受到傷害"}},
    {FOCUS, {}, {"進入被狙擊狀態在受到部份朋友或灰棘獸攻擊時傷害增加"}, nullptr, kUses},
    {SCHEDULED, {}, {"{turn}回合結束將發動「{info}」狀態"}, nullptr, kCountedIcon},
    {IMPATIENCE, {}, {"無法使用待機技能"}},
    {ADD_PLASM, {"氣力值提升", "氣力值下降"}, {"氣力值蓄力量上升", "氣力值蓄力量減少"}, nullptr, kCountedIcon},
};

const KindWords* WordsOf(BuffType typ) {
  const auto found = std::ranges::find(kKindWords, typ, &KindWords::typ);
  return found == std::end(kKindWords) ? nullptr : &*found;
}

// The words of one direction, with what they stand for filled in.
std::string Say(const Words& words, bool up, const InfoBuff& inf, const std::string& name, const Limit* limit) {
  // An increased ADD_DAMAGE fills kRises with the kind's name, giving the name followed by 提升.
  // Every argument is passed each time; the ones a pattern does not use are ignored.
  return fmt::format(fmt::runtime(up ? words.up : words.down), fmt::arg("name", name),
                     fmt::arg("limit", limit ? LimitText(inf, *limit, name) : std::string()),
                     fmt::arg("miracle", kMiracleLabel), fmt::arg("turn", inf.turn),
                     fmt::arg("info", inf.additionalInfo));
}

// The resistance's rows: of one ailment, of the groups of ailments that it raises or lowers, or of them all.
void ResistLook(const InfoBuff& inf, const ResistGroups& groups, int groupRank, const std::string& name,
                BuffRowLook& look) {
  // Sets the title and icon of a single ailment. The grouped and all-ailment cases below replace
  // both, while the default case builds on them.
  if (const Recover* row = FirstRowOf(inf.msk, true)) {
    look.title = std::string(row->nam) + name;
    look.icon = row->icn;
  }
  const auto grouped = [&](const std::vector<std::string>& names, std::string_view title, std::string_view after) {
    look.title = title;
    // The n-th grouped row of a direction names the n-th group, however often the balloon has opened.
    const std::string group = names.empty() ? "" : names.at(static_cast<std::size_t>(groupRank) % names.size());
    look.description = group + std::string(after);
    look.icon = kGroupedIcon;
  };
  const auto all = [&](std::string title, std::string description) {
    look.title = std::move(title);
    look.description = std::move(description);
    look.icon = kAllAilmentsIcon;
  };
  // Beyond the plain arrow, 2 and -2 stand for a grouped row and 3 and -3 for all ailments. These
  // values are no arrows, so each case sets `look.arrow` itself. In the grouped cases the rank
  // wraps around: rank 3 with two groups takes the second.
  switch (inf.updw) {
    case 2:
      grouped(groups.up, "各耐性提升", "耐性上升");
      look.arrow = 1;
      break;
    case 3:
      all("全狀態異常耐性提升", "狀態異常耐性提升");
      look.arrow = 1;
      break;
    case -2:
      grouped(groups.down, "各耐性下降", "耐性減少");
      look.arrow = 0;
      break;
    case -3:
      all("全狀態異常耐性下降", "狀態異常耐性下降");
      look.arrow = 0;
      break;
    default: {
      // Copied first, because the title is overwritten before the description is built from the
      // same words.
      const std::string title = look.title;
      look.title = title + UpDown(inf.updw > 0, "提升", "下降");
      look.description = title + UpDown(inf.updw > 0, "上升", "減少");
      look.resist = true;
    }
  }
}

}  // namespace

BuffRowLook InfoBuffLook(const InfoBuff& inf, const ResistGroups& groups, int groupRank) {
  const std::string name = GetBuffName(inf.typ);
  const bool up = inf.updw >= 1;
  // Starts from the bare name, so a kind without words still gets a usable row. The branches below
  // replace only what differs.
  BuffRowLook look{
      .title = name, .description = name, .icon = GetBuffIcon(inf.typ, inf.atr, inf.hel), .arrow = inf.updw};
  int shown = inf.turn;
  std::string unit = "回合";
  if (const KindWords* words = WordsOf(inf.typ)) {
    // An empty title in the table means that the kind's name stays.
    if (!words->title.up.empty()) look.title = Say(words->title, up, inf, name, words->limit);
    look.description = Say(words->description, up, inf, name, words->limit);
    if ((words->marks & kUses) != 0) unit = "次";
    if ((words->marks & kCountedIcon) != 0) look.iconCount = inf.turn;
    if ((words->marks & kNoArrow) != 0) look.arrow = -1;
  } else if (inf.typ == RECOVER) {
    const std::string cancelled = CancelledName(inf);
    look.title = cancelled + "解除";
    look.description = cancelled + "被解除";
  } else if (inf.typ == RESIST) {
    ResistLook(inf, groups, groupRank, name, look);
  } else if (inf.typ == REFLECT) {
    // A reflection that counts its uses shows them in place of its turns.
    look.description = "反射部分所受傷害給對手";
    // `updw` may hold a count here, so it must not remain as the arrow.
    look.arrow = -1;
    look.iconCount = inf.updw;
    if (inf.updw >= 1) {
      shown = inf.updw;
      unit = "次";
    }
  }
  // Comes after the branches because the description quotes the finished title. It also undoes
  // their icon, arrow and unit, as a give-up entry counts rounds whatever its kind.
  if (inf.giveup) {
    look.description = "夥伴為投降狀態時將消耗【" + look.title + "】";
    look.icon = giveupIcon;
    look.arrow = -1;
    look.resist = false;
    shown = inf.turn;
    unit = "回合";
  }
  look.giveup = inf.giveup;
  // Measures the finished text in UTF-16 units, so that a Chinese character counts as one and not
  // as its three UTF-8 bytes.
  look.smallText = static_cast<std::size_t>(Utf16Length(look.description)) > BuffRowLook::kLongDescription;
  // Outside 0 to 9999 the text stays empty: the -1 of a standing ability shows no count, nor does
  // 10000.
  if (shown >= 0 && shown <= 9999) look.turnText = fmt::format("剩餘\n<size=28>{}</size>\n{}", shown, unit);
  return look;
}

}  // namespace battle
