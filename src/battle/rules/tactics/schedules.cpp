/*
 * SCHEDULED buffs are counted down here, and the hits of an action get their start times here. A
 * buff that comes due is turned into an action whose hits have no time yet, while its result is
 * already set through SetBuff. ReadyHits later gives the hits of the chosen timing their times and
 * effects, so it has to run after the action was made.
 */
#include "battle/rules/tactics/schedules.h"

#include "battle/rules/actions/action_builder.h"
#include "battle/rules/buffs/placement.h"
#include "battle/rules/targets/targets.h"

namespace battle {
namespace {

using Timing = CharaDef::ActionTimingType;

void execScheduled(Battle& b, Chara& target, const Buff& scheduledBuff) {
  Action& action = *(target.IsPlayerSide() ? b.plySchedules : b.enemySchedules).emplace_back(Share(Action()));
  action.chara = &target;
  action.actParam = Share(CharaStaticAction{.buffList = {*scheduledBuff.scheduledBuffParam}});
  // The hits point at this entry, so it must be the copy owned by the action: the scheduled buff
  // itself is erased right after this call.
  const CharaBuffParam& entry = action.actParam->buffList.front();
  const TagList targets = GetTagList(b, target, entry, {}, ResurrectCount(entry));
  // Without a target the action stays in the schedules, with no hits.
  if (targets.empty()) return;
  action.act.push_back({.buf = &entry, .tag = targets, .tim = kNever});
  for (const Shared<Tag>& tag : targets) SetBuff(b, target, entry, *tag, 1);
}

// Readies the hits whose timing is `timing`, or with `has` false all the others.
bool ReadyHits(const Battle& b, Action& act, Timing timing, bool has) {
  bool any = false;
  for (Act& hit : act.act) {
    if (!hit.buf || (hit.buf->timingType == timing) != has) continue;
    // Counted before the paralysis check, so that a paralysed action still reports its buffs while
    // its hits keep their old time.
    any = any || hit.buf->buffType != BuffType::INVALID;
    if (act.paralysis) continue;
    hit.tim = hit.buf->actionEffect.effectStartTime;
    SetActEff(b, act, hit.tag, hit.buf->actionEffect, 0, 0, 0, hit.tag);
  }
  return any;
}

}  // namespace

void proceedSchedule(Battle& b, Chara* target, bool isEnd) {
  if (!target) return;
  for (const bool nb : {false, true}) {
    // A separate list, so that erasing from the fighter's own buffs does not disturb the loop.
    const BuffList counted = Where(target->Buffs(nb), [isEnd](const Shared<Buff>& buff) {
      return buff->buffType == BuffType::SCHEDULED && buff->scheduledBuffParam &&
             (buff->scheduledBuffParam->timingType == Timing::END) == isEnd;
    });
    for (const Shared<Buff>& buff : counted) {
      if (--buff->scheduledTurn > 0) continue;
      // Both generations count down, but the action is made from the shown one alone, or a buff
      // would arrive twice.
      if (!nb) execScheduled(b, *target, *buff);
      std::erase(target->Buffs(nb), buff);
    }
  }
}

bool ExecScheduleBuf(const Battle& b, Action& act, bool isEnd) { return ReadyHits(b, act, Timing::END, isEnd); }

bool ExecTopBuf(const Battle& b, Action& act) { return ReadyHits(b, act, Timing::TOP, true); }

// Everything that is not TOP lands here, whatever its timing, so no hit with a buff falls between
// this and ExecTopBuf.
bool ExecEndBuf(const Battle& b, Action& act) { return ReadyHits(b, act, Timing::TOP, false); }

}  // namespace battle
