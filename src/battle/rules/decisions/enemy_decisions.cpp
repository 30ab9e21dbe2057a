/*
 * Plans the enemies' turn and works it out as it goes. CheckEnemyCommand picks the enemies that
 * can act, and TakeTurn builds their commands one after another, each with an attack or arts, a
 * target and its resolved act. Ailments that bar an action are read from the shown state, while MP
 * costs and gains go to the next state, so an earlier command can change what a later one meets.
 * Random draws happen along the way, which makes their order part of the result.
 */
#include "battle/rules/decisions/enemy_decisions.h"

#include "battle/rules/actions/action_builder.h"
#include "battle/rules/ailments/ailments.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/tactics/schedules.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;
using Pattern = CharaDef::EnemyActionPattern;

std::vector<const Enemy*> PartsOf(const Battle& b, const Enemy& body) {
  std::vector<const Enemy*> parts;
  for (const Enemy* chr : b.emyWave) {
    // Fallen parts stay in the list, because attack conditions address parts by their position in
    // it.
    if (!chr->hasModel && chr->body == &body) parts.push_back(chr);
  }
  return parts;
}

// Part numbers outside the enemy's parts ask nothing.
bool PartsAre(const std::vector<const Enemy*>& parts, const std::vector<int>& numbers, bool standing) {
  // Part numbers count from 1. An empty list is met at once, so an attack without conditions
  // passes.
  return std::ranges::all_of(numbers, [&](int number) {
    return !HasIndex(parts, number - 1) || parts[number - 1]->Stands(false) == standing;
  });
}

// `usable` must not be empty, since its size is the divisor. Without a lottery the attacks rotate:
// with 3 attacks and `actCount` 4, index 1 is picked.
const EnemyAttackData::Param* PickAttack(Battle& b, const Enemy& enemy,
                                         const std::vector<const EnemyAttackData::Param*>& usable) {
  const EnemyAttackData::Param* picked = usable[enemy.actCount % Count(usable)];
  if (enemy.actionPattern != Pattern::LOTTERY) return picked;
  int points = 0;
  for (const EnemyAttackData::Param* attack : usable) points += attack->point;
  if (points <= 0) return picked;
  // Each attack owns as many draws as it has points. With points 5, 0 and 3, draws 0 to 4 pick the
  // first and 5 to 7 the third; a draw of 6 goes 1, 1, -2.
  int drawn = b.random.Range(0, points);
  for (const EnemyAttackData::Param* attack : usable) {
    drawn -= attack->point;
    if (drawn < 0) return attack;
  }
  return picked;
}

// `nowKp` does not fall while the turn is planned, so gauges already spent are subtracted here.
// With 250 MP and a gauge of 100 the first two actions use arts; the third sees 50 left and does
// not.
bool UsesArts(const Enemy& enemy, int artsUsed) {
  return enemy.maxKp >= 1 && enemy.arts && enemy.nowKp - enemy.maxKp * artsUsed >= enemy.maxKp &&
         !IsSeal(enemy, false) && !IsIce(enemy, false) && !IsBurned(enemy, false);
}

void TakeTurn(Battle& b, Enemy& enemy) {
  const std::vector<const EnemyAttackData::Param*> usable = UsableAttacks(b, enemy);
  int artsUsed = 0;
  bool acted = false;
  for (int k = 0; k < enemy.actionNum; ++k) {
    // True once earlier commands have felled the whole party in the next state. Later actions are
    // still built, but cost and gain no MP.
    const bool end = std::ranges::none_of(b.player, [](const Friends* chr) { return chr->Stands(true); });
    Shared<EnemyCommand> cmd = Share(EnemyCommand());
    cmd->chara = &enemy;
    const bool arts = UsesArts(enemy, artsUsed);
    if (arts) {
      cmd->arts = 1;
      cmd->actParam = enemy.arts;
      cmd->voice = VOICE_TYPE::SKL01;
    } else if (!usable.empty()) {
      cmd->actParam = PickAttack(b, enemy, usable)->param;
      cmd->voice = VOICE_TYPE::ATK01;
    }
    // Data that rules out every attack leaves the enemy nothing to do.
    if (!cmd->actParam) continue;
    const int paralysisRate =
        enemy.type == CharaDef::Type::BOSS ? b.battleParam.paralysisBoss : b.battleParam.paralysisEnemy;
    // The number is drawn only for a paralysed enemy.
    cmd->paralysis = IsParalysis(enemy, false) && b.random.Range(0, kWhole) < paralysisRate;
    cmd->silence = IsSilence(enemy, false);
    // The target is drawn before the paralysis test, so a paralysed action uses up this draw too.
    SetEnemyTarget(b);
    cmd->target = b.enemyTarget;
    if (cmd->paralysis) continue;
    SetAct(b, *cmd, {.skldmg = b.playerSkillDef, .end = end});
    if (!cmd->act.empty()) {
      if (arts) {
        ++artsUsed;
        if (!end) enemy.newKp = std::max(enemy.newKp - enemy.maxKp, 0);
      }
      // The cost is taken before the gain. At a full gauge of 100 with a gain of 20 this leaves
      // 20; the other way round, the clamp would swallow the gain and leave 0.
      if (!end && !IsNoMP(enemy, true))
        enemy.newKp = Clamp(enemy.newKp + enemy.increaseKpByAttack, 0, MaxMP(b, enemy, true));
      b.emyCmd.push_back(cmd);
      // Only a command with an act moves the attack rotation on.
      ++enemy.actCount;
    }
    acted = true;
    if (cmd->refFlg > 0) break;
  }
  // Reached without acting when each action was paralysed or had no attack to use.
  if (!acted) decreaseFocus(&enemy);
}

}  // namespace

// The pointers lead into the enemy's own `normalAttack`, which must not change while they are in
// use.
std::vector<const EnemyAttackData::Param*> UsableAttacks(const Battle& b, const Enemy& enemy) {
  const std::vector<const Enemy*> parts = PartsOf(b, enemy);
  std::vector<const EnemyAttackData::Param*> usable;
  for (const EnemyAttackData::Param& attack : enemy.normalAttack) {
    if (attack.param && PartsAre(parts, attack.death, false) && PartsAre(parts, attack.alive, true))
      usable.push_back(&attack);
  }
  return usable;
}

void CheckEnemyCommand(Battle& b) {
  b.emyCmd.clear();
  b.enemySchedules.clear();
  b.scheduleActionDup.clear();
  std::vector<Enemy*> acting = Where(
      b.emyWave, [](const Enemy* chr) { return chr->hasModel && !chr->normalAttack.empty() && chr->Stands(true); });
  // Enemies with `huge` 1 stay idle while one with more can act; those with 0 are unaffected. This
  // comes before the stun test, so a stunned larger one still holds them back.
  if (std::ranges::any_of(acting, [](const Enemy* chr) { return chr->huge > 1; }))
    std::erase_if(acting, [](const Enemy* chr) { return chr->huge == 1; });
  for (Enemy* chr : b.emyWave) proceedSchedule(b, chr, false);
  // The stunned and the sleeping lose their turn and some focus here, before any command is
  // planned.
  std::erase_if(acting, [](Enemy* chr) {
    if (!IsStun(*chr, false) && !IsSleep(*chr, false)) return false;
    decreaseFocus(chr);
    return true;
  });
  for (Enemy* chr : acting) TakeTurn(b, *chr);
  for (Enemy* chr : b.emyWave) proceedSchedule(b, chr, true);
}

void SetEnemyTarget(Battle& b) {
  std::vector<std::pair<Friends*, int>> weights;
  int sum = 0;
  for (Friends* member : b.player) {
    if (!member->Stands(false)) continue;
    int hate = GetBuffParam(b, HATE, *member).prmi;
    if (GetBuffParam(b, HATE_HALF, *member)) hate /= 2;
    // The floor of 1 keeps each standing member within reach of the draw, however negative its
    // hate.
    const int weight = std::max(1, (member->inBack != 0 ? hateWait : hateBase) + hate);
    weights.emplace_back(member, weight);
    sum += weight;
  }
  b.enemyTarget = nullptr;
  if (sum == 0) return;
  // With weights 100, 50 and 50 a draw of 120 goes to 20, then to -30, and picks the second
  // member.
  int drawn = b.random.Range(0, sum);
  for (const auto& [member, weight] : weights) {
    drawn -= weight;
    if (drawn < 0) {
      b.enemyTarget = member;
      return;
    }
  }
}

}  // namespace battle
