// BattleTest: a small battle built by hand, whose random numbers the test gives.
#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "battle/rules/actions/action_builder.h"
#include "battle/rules/hits/landing.h"
#include "battle/rules/state/status.h"

namespace battle {

// Gives the queued numbers, and then the least of each range: every attack hits and every roll succeeds.
class ScriptedRandom final : public RandomSource {
 public:
  int Range(int least, int top) override {
    ranges.push_back(top - least);
    if (queued.empty()) return least;
    const int drawn = queued.front();
    queued.pop_front();
    EXPECT_TRUE(least <= drawn && drawn < top) << drawn << " was queued for a draw below " << top;
    return drawn;
  }
  float Range(float least, float /*most*/) override { return least; }

  std::deque<int> queued;
  // The width of each integer range that was asked for.
  std::vector<int> ranges;
};

class NotingPresenter final : public Presenter {
 public:
  void ShowStat(const Chara& /*chr*/, const InfoBuff& info, bool /*good*/) override { stats.push_back(info); }
  void ShowAbility(const std::string& message, int /*time*/) override { abilities.push_back(message); }
  void ShowRevival(const Chara& chr) override { revived.push_back(&chr); }
  void ShowEffect(const Chara& chr, std::string_view name) override { effects.emplace_back(&chr, name); }

  std::vector<InfoBuff> stats;
  std::vector<std::pair<const Chara*, std::string>> effects;
  std::vector<std::string> abilities;
  std::vector<const Chara*> revived;
};

// Every fighter is red and starts with 1000 HP, 100 attack and no defence, so a damage rate of 1 deals 100.
class BattleTest : public testing::Test {
 protected:
  BattleTest() {
    b.battleParam.defenseBase = 1000;
    b.waveEnemy = CharaDef::EnemyMask::MOB;
  }

  Friends& AddFriend() { return Join(b.player, CharaDef::Type::FRIENDS); }
  Friends& AddOpponent() { return Join(b.versus, CharaDef::Type::INVALID); }
  Enemy& AddEnemy(CharaDef::Type type = CharaDef::Type::ENEMY) { return *b.enemy.emplace_back(&Join(b.emyWave, type)); }
  Enemy& AddPart(Enemy& body) {
    Enemy& part = AddEnemy(CharaDef::Type::PARTS);
    part.body = &body;
    part.hasModel = false;
    return part;
  }

  static void SetHp(Chara& chr, int hp) { chr.nowHp = chr.newHp = hp; }
  // In both generations, as if it had placed it on itself; at full strength and for three rounds unless it says so.
  static void Give(Chara& chr, Buff buff) {
    if (buff.rate == 0) buff.rate = 1;
    if (buff.turn == 0) buff.turn = 6;
    buff.chrTyp = chr.type;
    buff.chrIdx = chr.idx;
    chr.buff.push_back(Share(buff));
    chr.newBuff.push_back(Share(buff));
  }

  static CharaDamageParam Damage(float rate, CharaDef::ActionTargetType targets = CharaDef::ActionTargetType::DEFAULT,
                                 int hits = 1) {
    CharaDamageParam entry{.damageRate = rate, .hitNum = hits, .hitInterval = 0.2F};
    entry.targetType = targets;
    return entry;
  }

  static CharaBuffParam Entry(BuffType typ, double coefficient = 1, int increment = 0, int turns = 3) {
    CharaBuffParam entry{.successRate = 100, .coefficient = coefficient};
    entry.targetType = CharaDef::ActionTargetType::DEFAULT;
    entry.buffType = typ;
    entry.increment = increment;
    entry.turn = turns;
    return entry;
  }

  // Works an action out without landing it.
  Action Plan(Chara& actor, Chara* target, std::vector<CharaDamageParam> damage,
              std::vector<CharaBuffParam> buffs = {}) {
    Action action;
    action.chara = &actor;
    action.target = target;
    action.actParam = Share(CharaStaticAction{.damageList = std::move(damage), .buffList = std::move(buffs)});
    SetAct(b, action, {});
    return action;
  }
  // Also lands it, after which both generations must agree.
  Action Play(Chara& actor, Chara* target, std::vector<CharaDamageParam> damage,
              std::vector<CharaBuffParam> buffs = {}) {
    Action action = Plan(actor, target, std::move(damage), std::move(buffs));
    LandAction(b, action);
    EXPECT_TRUE(ReflectStatus(b));
    return action;
  }

  ScriptedRandom random;
  NotingPresenter shown;
  Battle b{random, shown};

 private:
  template <class T>
  T& Join(std::vector<T*>& side, CharaDef::Type type) {
    T& chr = b.NewChara<T>();
    chr.idx = Count(side);
    chr.number = chr.idx + 1;
    chr.type = type;
    chr.attribute = CharaDef::AttributeType::RED;
    chr.attributeMask = CharaDef::AttributeMask::RED;
    chr.maxHp = chr.nowHp = chr.newHp = 1000;
    chr.maxKp = chr.atkPwr = 100;
    return *side.emplace_back(&chr);
  }
};

}  // namespace battle
