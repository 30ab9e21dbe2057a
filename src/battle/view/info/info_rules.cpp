/*
 * Turns a member's battle state and character data into the texts, numbers and heights that the
 * information window shows, without touching a node. InfoStatusOf builds the status tab from the
 * small formatters for levels, bonuses and gauges, and InfoSkillsOf builds the skill tab's rows in
 * a fixed order. Negative and zero values carry meaning: LevelOrDash, LockText and the window read
 * them as dashes, locks or hidden parts, so both sides must agree on them. Nothing is kept between
 * calls.
 */
#include "battle/view/info/info_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/chara/chara_pack_data.h"
#include "ui/text/amount_text.h"

namespace battle {
namespace {

// Counts line breaks, so an empty text is one line and a trailing break adds one. Lines that wrap
// on screen are not counted.
int LinesOf(std::string_view text) { return static_cast<int>(std::ranges::count(text, '\n')) + 1; }

// Five lines in a skill row give 118 + 22 * (5 - 3) = 162; three or fewer keep the base height.
float HeightFor(std::string_view text, float base, float perLine, int baseLines) {
  const int lines = LinesOf(text);
  return lines > baseLines ? base + perLine * static_cast<float>(lines - baseLines) : base;
}

// The card kinds' marks: BEAT 1, ACTION 3, TRY 2.
int MarkOfSynergy(CharaDef::OrderCardType flag) {
  // These are sprite numbers and don't follow the order of the card kinds, where ACTION comes
  // before TRY. 0 leaves the mark hidden.
  switch (flag) {
    case CharaDef::OrderCardType::BEAT:
      return 1;
    case CharaDef::OrderCardType::ACTION:
      return 3;
    case CharaDef::OrderCardType::TRY:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

// In a party of four, 4 becomes 0 and -1 becomes 3. Only one lap is undone, so the caller must
// stay within one count of the range.
int WrapInfoIndex(int idx, int count) {
  if (idx >= count) idx -= count;
  if (idx < 0) idx += count;
  return idx;
}

std::string BonusString(int bns) {
  if (bns < 1) return "";
  const int v = bns + 1000;
  std::string text = "x" + std::to_string(v / 1000);
  int r = v % 1000;
  if (r == 0) return text;
  text += '.';
  // Writes the thousandths digit by digit and stops once nothing is left, which drops trailing
  // zeros but keeps leading ones: 50 leaves v = 1050 and r = 50, giving "0", then "5", so "x1.05".
  for (int d = 100; r != 0; d /= 10) {
    text += std::to_string(r / d);
    if (d == 1) break;
    r %= d;
  }
  return text;
}

std::string AvoidText(int tenths) {
  std::string text = std::to_string(tenths / 10);
  if (const int rest = tenths % 10; rest > 0) text += "." + std::to_string(rest);
  return text + "%";
}

std::string BoardPlusText(int bonus) { return bonus > 0 ? "+" + std::to_string(bonus) : ""; }

std::string LevelText(int level, int limit) { return fmt::format("Lv.<size=24>{}/{}</size>", level, limit); }

// The division is done in double so that large experience totals keep their precision. The result
// is not clamped: `have` above `need` gives more than 1.
float GaugeFill(long long have, long long need) {
  return need >= 1 ? static_cast<float>(static_cast<double>(have) / static_cast<double>(need)) : 1.0f;
}

int SynergyMarkOf(const Chara& chr) {
  if (!chr.arts || !chr.artsMax) return 0;
  return MarkOfSynergy(chr.arts->authParam.SynergyFlag);
}

std::vector<std::optional<InfoSkill>> InfoSkillsOf(const Friends& ply, const CharaPackData& p) {
  std::vector<std::optional<InfoSkill>> rows;
  if (ply.arts) {
    rows.push_back(InfoSkill{.typ = std::string(kMiracleLabel),
                             .name = ply.arts->actionName,
                             .effect = ply.arts->MakeSkillText(ply.artsLevel),
                             .level = ply.artsLevel,
                             .synergy = SynergyMarkOf(ply),
                             .mp = ply.maxKp});
  } else {
    // The -1 in level and mp shows a dash, where 0 would hide the number.
    rows.push_back(InfoSkill{.typ = std::string(kMiracleLabel),
                             .name = "-",
                             .effect = "※無法獲得奇蹟點數",
                             .level = -1,
                             .synergy = 0,
                             .mp = -1});
  }
  // A missing special attack or waiting skill still gives a row with empty texts, unlike the
  // traits below, whose rows become none.
  rows.push_back(InfoSkill{.typ = "特技",
                           .name = ply.specialAttack ? ply.specialAttack->actionName : "",
                           .effect = ply.specialAttack ? ply.specialAttack->MakeSkillText(1) : "",
                           .synergy = -1});
  rows.push_back(InfoSkill{.typ = "待機技能",
                           .name = ply.waitAction ? ply.waitAction->skillName : "",
                           .effect = ply.waitAction ? ply.waitAction->skillEffect : "",
                           .synergy = -1});
  const CharaStaticData* data = p.staticData.Get();
  const int promoteNum = p.dynamicData ? p.dynamicData->promoteNum : 0;
  if (data && !data->abilityData.empty() && data->abilityData.front()) {
    const CharaStaticAbility& ability = *data->abilityData.front();
    rows.push_back(InfoSkill{.typ = "特性",
                             .name = ability.abilityName,
                             .effect = ability.abilityEffect,
                             .level = promoteNum < 1 ? -1 : 0,
                             .synergy = -1});
  } else {
    // The empty entry holds the place. The window pairs rows with its nodes by index, so leaving
    // it out would put the miracle trait into the trait's row.
    rows.emplace_back();
  }
  if (data && p.IsHaveSpAbility() && data->spAbilityData) {
    rows.push_back(InfoSkill{.typ = "奇蹟特性",
                             .name = data->spAbilityData->abilityName,
                             .effect = data->spAbilityData->abilityEffect,
                             .level = p.IsEnableSpAbility() ? 0 : -1 - data->baseData.spAbilityRelPp,
                             .synergy = -1});
  } else {
    rows.emplace_back();
  }
  return rows;
}

float SkillRowHeight(std::string_view effect) {
  return HeightFor(effect, SPECIALY_ATTACK_DEFAULT_Y, SKILL_UI_TEXT_SIZE, SKILL_UI_DEFAULT_LINE_NUM);
}

float MiracleBalloonHeight(std::string_view text) {
  return HeightFor(text, PELKANO_MIRACLE_DEFAULT_Y, PELKANO_MIRACLE_UI_TEXT_SIZE, PELKANO_MIRACLE_UI_DEFAULT_LINE_NUM);
}

std::string LevelOrDash(int value) { return value < 0 ? "-" : std::to_string(value); }

// -1 gives the wild release text, and -5 gives photo-pocket stage -2 + 5 = 3. Call it for negative
// levels only, since 0 or more would also read as the wild release lock.
std::string LockText(int level) {
  return level < -1 ? "相片口袋" + std::to_string(-2 - level) + "階段達成" : "野性解放１階段達成";
}

InfoStatusValues InfoStatusOf(const Friends& ply, const CharaPackData& p, const BonusCharaData* bonus, int wildPoint,
                              long long need, long long needK, int maxKizunaLevel) {
  InfoStatusValues v;
  // Stands in for a missing bonus so that the ratios below can be read without a test. Whether the
  // event part is shown depends on the pointer, not on the ratios.
  const BonusCharaData none;
  const BonusCharaData& bns = bonus ? *bonus : none;
  v.eventShown = bonus != nullptr;
  if (const CharaDynamicData* d = p.dynamicData.Get()) {
    v.level = LevelText(d->level, d->limitLevel);
    v.levelFill = GaugeFill(d->exp, need);
    // InfoWindow::ShowStatus uses the same sum to decide whether the bond can still grow; change
    // both together, or the gauge and the limit beside it will disagree.
    const int maxBond = d->kizunaLimitOverNum + maxKizunaLevel;
    v.bond = LevelText(d->kizunaLevel, maxBond);
    v.bondFill = GaugeFill(d->kizunaExp, needK);
    const int maxPromote = p.staticData ? p.staticData->maxPromoteNum : 0;
    v.yasei.num = fmt::format("{}/{}", d->promoteNum, maxPromote);
  }
  v.bondEvent = BonusString(bns.kizunaBonusRatio);
  const PrjUtil::ParamPreset& board = ply.boardParam;
  // The total has no event text of its own; it takes the event colour when at least one of the
  // three ratios is above 0.
  v.total = {.num = AmountText(ply.total - board.totalParam()),
             .board = BoardPlusText(board.totalParam()),
             .eventGradient = bns.hpBonusRatio > 0 || bns.strBonusRatio > 0 || bns.defBonusRatio > 0};
  // The fighter's values already include the board bonus, so it is taken out and shown beside the
  // rest: 5200 with 200 from the board becomes 5000 and "+200".
  const auto row = [](int value, int boardValue, int ratio) {
    return InfoStatusValues::Row{.num = AmountText(value - boardValue),
                                 .board = BoardPlusText(boardValue),
                                 .event = BonusString(ratio),
                                 .eventGradient = ratio > 0};
  };
  v.hp = row(ply.maxHp, board.hp, bns.hpBonusRatio);
  v.atk = row(ply.atkPwr, board.atk, bns.strBonusRatio);
  v.def = row(ply.defPwr, board.def, bns.defBonusRatio);
  // Avoidance is in tenths of a percent, so its board part needs AvoidText: 15 reads "+1.5%",
  // where BoardPlusText would give "+15".
  v.avoid = {.num = AvoidText(ply.avoidRatio - board.avoid),
             .board = board.avoid > 0 ? "+" + AvoidText(board.avoid) : ""};
  v.pelkano.num = AmountText(wildPoint);
  return v;
}

}  // namespace battle
