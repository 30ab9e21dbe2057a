#include "battle/view/info/info_buffs.h"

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
  kNone,
  kCoefficientUp,
  kCoefficientDown,
  kIncrementUp,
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
      return ofAbility ? Direction::kNone : Direction::kPlain;
  }
}

// The kinds that only the abilities' list leaves out: they act as buffs and ailments, never as standing abilities.
bool NoStandingAbility(BuffType typ) {
  return IsOneOf(typ, {POISON, STUN,  MP,        HEAL,        SLEEP,         SEAL,      RECOVER, RESURRECT,
                       ICE,    BLEED, UNHEAL,    MP_NOCOUNT,  BUFF_INVALID,  PARALYSIS, SILENCE, INAUDIBLE,
                       BURNED, FOCUS, SCHEDULED, ADD_OKAWARI, UPPER_OKAWARI, IMPATIENCE});
}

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
      if ((row.msk & mask) == 0 || (effect.buffType == RESIST && !row.IsAilment())) continue;
      InfoBuff one = entry;
      one.msk = row.msk;
      entries.push_back(one);
    }
    return entries;
  }
  if (!IsSpecialKind(effect.buffType)) return {entry};
  const auto split = [&]<class Mask>(Mask limit, Mask InfoBuff::* field) {
    for (const Mask bit : EnumValues<Mask>()) {
      if (!HasAny(limit, bit)) continue;
      InfoBuff one = entry;
      one.*field = bit;
      entries.push_back(one);
    }
  };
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

std::vector<InfoBuff> InfoBuffsOf(Battle& b, Friends& ply) {
  const bool buffsBlocked = GetAbnormalChara(b, BUFF_INVALID, ply, false) != nullptr;
  const bool debuffsBlocked = GetBuffParamInfo(b, DEBUFF_INVALID, ply);
  std::vector<InfoBuff> list;
  int plasm = 1;

  for (const Shared<Buff>& held : ply.buff) {
    const Buff& buff = *held;
    if (Cancelled(buff, buffsBlocked, debuffsBlocked)) continue;
    if (buff.giveupNum >= 1 && buff.giveupNum <= buff.giveupCnt) continue;
    const bool giveup = buff.giveupNum >= 1;
    const int t = (buff.turn + 1) / kPhasesPerRound;
    InfoBuff entry{.typ = buff.buffType, .msk = buff.abnormalType, .turn = t, .giveup = giveup};
    switch (buff.buffType) {
      case PLASM_DURATION:
        plasm += buff.increment;
        continue;
      case ICE:
      case FOCUS:
        entry.updw = -1;
        entry.turn = giveup ? t : buff.count;
        break;
      case SCHEDULED:
        entry.updw = -1;
        entry.turn = buff.scheduledTurn;
        entry.additionalInfo = GetInfoBuffMessage(buff.scheduledBuffType, IsBuffUpDown(buff, true));
        break;
      case REFLECT:
        entry.updw = !giveup && buff.increment >= 1 ? buff.count : -1;
        if (!giveup && buff.increment >= 1) entry.turn = 0;
        break;
      default: {
        const Direction direction = DirectionOf(buff.buffType, false);
        if (direction == Direction::kNone) continue;
        entry.updw = ArrowOf(direction, buff.coefficient, buff.increment);
      }
    }
    for (const InfoBuff& one : EntriesOf(buff, entry, buff.abnormalType)) list.insert(list.begin(), one);
  }

  for (const CharaList& side :
       {CharaList(b.player.begin(), b.player.end()), CharaList(b.emyWave.begin(), b.emyWave.end()),
        CharaList(b.versus.begin(), b.versus.end())}) {
    for (Chara* c : side) {
      for (const int key : c->abilityBuffKey) {
        const CharaBuffParamAbility& e = b.abilityBuffList.at(static_cast<std::size_t>(key));
        if (NoStandingAbility(e.buffType) || e.giveupReuseNum > 0 || (e.buffType == REFLECT && e.increment > 0) ||
            e.turn > 0) {
          continue;
        }
        const int n = CheckAbilityInfo(b, e.buffType, *c, key, ply);
        if (n < 1) continue;
        if (e.buffType == PLASM_DURATION) {
          plasm += e.increment * n;
          continue;
        }
        const Direction direction = e.buffType == TURN_HEAL || e.buffType == ABSORB || e.buffType == REFLECT ||
                                            e.buffType == ANTI_REFLECT || e.buffType == HATE_HALF
                                        ? Direction::kPlain
                                        : DirectionOf(e.buffType, true);
        if (direction == Direction::kNone) continue;
        const InfoBuff entry{
            .typ = e.buffType, .msk = e.abTyp(), .updw = ArrowOf(direction, e.coefficient, e.increment), .turn = -1};
        const std::vector<InfoBuff> entries = EntriesOf(e, entry, e.abTyp());
        for (int i = 0; i < n; ++i) list.insert(list.end(), entries.begin(), entries.end());
      }
    }
  }

  if (!buffsBlocked) {
    for (const auto& [typ, ratio] : {std::pair{BEAT_DAMAGE, ply.beatDamageRatio},
                                     {ACTION_DAMAGE, ply.actionDamageRatio},
                                     {TRY_DAMAGE, ply.tryDamageRatio}}) {
      if (ratio >= 1) list.push_back({.typ = typ, .updw = 1, .turn = -1});
    }
  }

  if (ply.wildPower >= 1) {
    const int used = static_cast<int>(std::ranges::count_if(b.plyCmd, [&ply](const Shared<FriendsCommand>& cmd) {
      return cmd->chara && cmd->chara->number == ply.number;
    }));
    if (const int n = plasm - used; n >= 1) list.push_back({.typ = PLASM_DURATION, .updw = 1, .turn = n});
  }
  return list;
}

void ResistReName(const std::vector<std::string>& resistName, std::size_t kinds,
                  std::vector<std::string>& resistReName) {
  if (resistName.empty() || resistName.size() == kinds) return;
  const std::size_t group = resistSumNumMax;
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
    ++kinds;
    const Fold v = GetResistParam(b, row.msk, chr);
    if (!v) continue;
    if (v.prmi > 0) up.emplace_back(row.nam);
    if (v.prmi < 0) down.emplace_back(row.nam);
  }
  ResistGroups groups;
  ResistReName(up, kinds, groups.up);
  ResistReName(down, kinds, groups.down);
  return groups;
}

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
  if (inf.emy != CharaDef::EnemyMask{}) return CharaDef::GetEnemyName(inf.emy);
  return name;
}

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

}  // namespace

BuffRowLook InfoBuffLook(const InfoBuff& inf, const ResistGroups& groups, int groupRank) {
  const std::string name = GetBuffName(inf.typ);
  const bool up = inf.updw >= 1;
  BuffRowLook look{
      .title = name, .description = name, .icon = GetBuffIcon(inf.typ, inf.atr, inf.hel), .arrow = inf.updw};
  int shown = inf.turn;
  std::string unit = "回合";
  const std::string miracle(kMiracleLabel);
  const auto both = [&](std::string title, std::string description) {
    look.title = std::move(title);
    look.description = std::move(description);
  };
  switch (inf.typ) {
    case POISON:
      look.description = "該回合結束時將受到傷害";
      break;
    case STUN:
      look.description = "無法行動";
      break;
    case ADD_DAMAGE:
      both(name + UpDown(up, "提升", "下降"), "給予傷害為" + UpDown(up, "上升", "減少"));
      break;
    case RCV_DAMAGE:
      both(name + UpDown(up, "減輕", "增加"), "所受傷害" + UpDown(up, "減輕", "增加"));
      break;
    case MP:
      both(name + UpDown(up, "增加", "減少"), name + UpDown(up, "增加", "減少"));
      break;
    case AVOID:
      both("迴避" + UpDown(up, "提升", "下降"), name + UpDown(up, "上升", "減少"));
      break;
    case HATE:
      both(UpDown(up, "威嚇", "隱匿"), UpDown(up, "容易被攻擊", "不容易被攻擊"));
      break;
    case BEAT_DAMAGE:
    case ACTION_DAMAGE:
    case TRY_DAMAGE:
      both(name + UpDown(up, "提升", "下降"), name + "指令傷害" + UpDown(up, "上升", "減少"));
      break;
    case TURN_MP:
      both(name + UpDown(up, "增加", "減少"), "回合開始時MP將" + UpDown(up, "增加", "減少"));
      break;
    case HEAL:
      look.description = "回復體力";
      break;
    case TURN_HEAL:
      look.description = "回合開始時回復體力";
      break;
    case ABSORB:
      look.description = "吸收對手的體力";
      break;
    case PLASM_DURATION:
      look.description = "給予傷害上升";
      unit = "次";
      break;
    case SLEEP:
      look.description = "無法行動&所受傷害增加";
      break;
    case SEAL:
      look.description = "無法使用" + miracle;
      break;
    case HIT_RATE:
      both("命中" + UpDown(up, "提升", "下降"), UpDown(up, "攻擊的命中率提升", "攻擊的命中率下降"));
      break;
    case RECOVER: {
      const std::string x = CancelledName(inf);
      both(x + "解除", x + "被解除");
      break;
    }
    case RESIST: {
      if (const Recover* row = FirstRowOf(inf.msk, true)) {
        look.title = std::string(row->nam) + name;
        look.icon = row->icn;
      }
      const auto grouped = [&](const std::vector<std::string>& names, std::string_view title, std::string_view after) {
        look.title = title;
        // The n-th grouped row of a direction names the n-th group, however often the balloon has opened.
        const std::string group = names.empty() ? "" : names.at(static_cast<std::size_t>(groupRank) % names.size());
        look.description = group + std::string(after);
        look.icon = 178;
      };
      switch (inf.updw) {
        case 2:
          grouped(groups.up, "各耐性提升", "耐性上升");
          look.arrow = 1;
          break;
        case 3:
          both("全狀態異常耐性提升", "狀態異常耐性提升");
          look.icon = 179;
          look.arrow = 1;
          break;
        case -2:
          grouped(groups.down, "各耐性下降", "耐性減少");
          look.arrow = 0;
          break;
        case -3:
          both("全狀態異常耐性下降", "狀態異常耐性下降");
          look.icon = 179;
          look.arrow = 0;
          break;
        default: {
          const std::string title = look.title;
          both(title + UpDown(inf.updw > 0, "提升", "下降"), title + UpDown(inf.updw > 0, "上升", "減少"));
          look.resist = true;
        }
      }
      break;
    }
    case RESURRECT:
      look.description = "重啟戰鬥";
      break;
    case SP_ADD_DAMAGE:
      both(name + UpDown(up, "提升", "下降"), LimitText(inf, kT1, name) + "造成的傷害" + UpDown(up, "上升", "減少"));
      break;
    case SP_HIT_RATE:
      both("命中" + UpDown(up, "提升", "下降"),
           LimitText(inf, kT2, name) + "攻擊" + UpDown(up, "命中率提升", "命中率下降"));
      break;
    case SP_RCV_DAMAGE:
      both(name + UpDown(up, "減輕", "增加"), LimitText(inf, kT3, name) + "傷害" + UpDown(up, "減輕", "增加"));
      break;
    case SP_AVOID:
      both("迴避" + UpDown(up, "提升", "下降"),
           LimitText(inf, kT3, name) + "攻擊時" + UpDown(up, "更容易迴避", "更難以迴避"));
      break;
    case ICE:
      look.description = "所受傷害降低&迴避攻擊機率下降&無法使用奇蹟與待機技能";
      unit = "次";
      look.iconCount = inf.turn;
      break;
    case BLEED:
      look.description = "行動回合結束時將受到傷害";
      break;
    case UNHEAL:
      look.description = "無法回復體力";
      break;
    case REFLECT:
      look.description = "反射部分所受傷害給對手";
      look.arrow = -1;
      look.iconCount = inf.updw;
      if (inf.updw >= 1) {
        shown = inf.updw;
        unit = "次";
      }
      break;
    case ANTI_REFLECT:
      look.description = "不會受到反射傷害";
      look.arrow = -1;
      break;
    case COVER_LOWER:
    case COVER_RANDOM:
      look.description = "代替我方成員承受傷害";
      break;
    case MP_NOCOUNT:
      look.description = "無法增加ＭＰ";
      break;
    case RCV_ALLDAMAGE: {
      const std::string title = "來自全體攻擊的所受傷害" + UpDown(up, "減輕", "增加");
      both(title, title);
      break;
    }
    case HATE_HALF:
      both("威嚇、隱匿效果半減", "威嚇、隱匿的效果減半");
      look.arrow = -1;
      break;
    case PER_DAMAGE:
      look.description = "根據對手剩餘體力給予相應傷害";
      break;
    case BUFF_INVALID:
      look.description = "使給予傷害、攻擊命中率、迴避、體力回復量、ＭＰ增量等效果上升，所受傷害減少的效果無效化";
      break;
    case DEBUFF_INVALID:
      // It cancels the impairments, so it reads as the opposite of BUFF_INVALID.
      look.description = "使給予傷害、攻擊命中率、迴避、體力回復量、ＭＰ增量等效果下降，所受傷害增加的效果無效化";
      break;
    case TICKLING:
      look.description = "於搔癢癢的發生率及成功率中擇一或同時增加";
      break;
    case MP_DOUBLE:
      look.description = "使MP可增加至最大值的2倍※效果無法疊加";
      break;
    case PARALYSIS:
      look.description = "使隨機發生的行動無法進行";
      break;
    case SILENCE:
      look.description = "無法參加合唱";
      break;
    case HEAL_AMOUNT:
      both("體力回復量" + UpDown(up, "提升", "下降"), "體力回復量為" + UpDown(up, "提升", "下降"));
      break;
    case MP_AMOUNT:
      both("ＭＰ增加量" + UpDown(up, "提升", "下降"), "ＭＰ增加量為" + UpDown(up, "提升", "下降"));
      break;
    case INAUDIBLE:
      look.description = "無法確認指令種類";
      break;
    case BURNED:
      look.description = "若不使用" + miracle + "便行動，將在回合結束時受到傷害";
      break;
    case FOCUS:
      look.description = "進入被狙擊狀態在受到部份朋友或灰棘獸攻擊時傷害增加";
      unit = "次";
      break;
    case SCHEDULED:
      look.description = std::to_string(inf.turn) + "回合結束將發動「" + inf.additionalInfo + "」狀態";
      look.iconCount = inf.turn;
      break;
    case IMPATIENCE:
      look.description = "無法使用待機技能";
      break;
    case ADD_PLASM:
      both("氣力值" + UpDown(up, "提升", "下降"), "氣力值蓄力量" + UpDown(up, "上升", "減少"));
      look.iconCount = inf.turn;
      break;
    default:
      break;
  }
  if (inf.giveup) {
    look.description = "夥伴為投降狀態時將消耗【" + look.title + "】";
    look.icon = giveupIcon;
    look.arrow = -1;
    look.resist = false;
    shown = inf.turn;
    unit = "回合";
  }
  look.giveup = inf.giveup;
  look.smallText = static_cast<std::size_t>(Utf16Length(look.description)) > BuffRowLook::kLongDescription;
  if (shown >= 0 && shown <= 9999) look.turnText = fmt::format("剩餘\n<size=28>{}</size>\n{}", shown, unit);
  return look;
}

}  // namespace battle
