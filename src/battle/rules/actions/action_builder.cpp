/*
 * Turns an action's parameters into timed hits and effects, then places the attack. SetAct drives
 * it: damage entries come first, then buff entries, and both leave their targets in one
 * TargetContext for the entries after them. The hits are sorted before Resolve walks them, and the
 * ground area that Resolve returns is what PlaceAttack aims at. Hits point into the action's own
 * parameter lists, so those lists must stay in place as long as the hits are used.
 */
#include "battle/rules/actions/action_builder.h"

#include "battle/rules/actions/resolution.h"
#include "battle/rules/targets/targets.h"
#include "engine/base/numbers.h"

namespace battle {
namespace {

// Of hits at the same time, damage comes first.
constexpr int kFirstDamageKey = 20000;
// Damage keys stay below this only while kHitsPerEntry times the number of damage entries is at
// most 10000, the gap between the two starts.
constexpr int kFirstBuffKey = 30000;

// Each side's offsets are authored as if it faced +z.
Vec3 Mirrored(const Chara& actor, Vec3 offset) { return actor.IsPlayerSide() ? offset : offset * Vec3(-1, 1, -1); }

void PlaceEffect(const Battle& b, Action& act, const TagList& targets, const ActionEffectParam& aep, Eff effect,
                 CharaDef::EffectDispType typ) {
  using enum CharaDef::EffectDispType;
  constexpr float kLeastFlight = 0.1F;
  effect.pos = Mirrored(*act.chara, effect.pos) + (typ == GROUP ? act.pos : Vec3());
  if (typ != CENTER_DIRECT && typ != GROUP)
    effect.tag = Select(targets, [](const Shared<Tag>& target) { return target->tag; });
  if (typ == HEAD_TO_TARGET) {
    effect.node = aep.dispModelNodeName;
    // Both are raised to at least 0.1, so an entry that holds 0 still gets a short flight.
    effect.height = std::max(aep.hitHeight, kLeastFlight);
    effect.fly = std::max(aep.flightTime, kLeastFlight);
  } else {
    effect.rot += b.presenter.ModelRotation(act.chara->ModelOwner());
  }
  act.eff.push_back(std::move(effect));
}

// The action keeps its target while that one stands. If nobody can be drawn instead, the old
// target comes back, so the result may be fallen or null.
Chara* TargetOf(Battle& b, const Action& cmd) {
  if (cmd.target && cmd.target->Stands(true)) return cmd.target;
  Chara* drawn = DrawByHate(b, Where(b.Side(!cmd.chara->IsPlayerSide()), [&b](const Chara* chr) {
                              return chr->hasModel && chr->Stands(true) && !TagHide(b, chr);
                            }));
  return drawn ? drawn : cmd.target;
}

// In a tutorial the party's entries ignore their own targeting and strike the first standing enemy
// with a model. That makes one target per hit, which TutorialPacing's count of hits relies on.
TagList DamageTargets(Battle& b, Chara& actor, const CharaDamageParam& entry, const TargetContext& context) {
  if (actor.IsPlayerSide() && b.tutorialStep != TutorialStep::NONE) {
    Enemy* first = FirstWhere(b.emyWave, [](const Enemy* enemy) { return enemy->hasModel && enemy->Stands(true); });
    return first ? TagList{TagOf(*first)} : TagList();
  }
  return ChkWaveEnemy(b, entry, actor.type, false) ? GetTagList(b, actor, entry, context) : TagList();
}

void AddDamageHits(Battle& b, Action& cmd, TargetContext& context) {
  for (int position = 0; const CharaDamageParam& entry : cmd.actParam->damageList) {
    // The position advances even for an entry that is skipped below, so a key depends on the
    // entry's place in the list and not on who was hit.
    const int firstKey = kFirstDamageKey + Act::kHitsPerEntry * position++;
    const TagList targets = DamageTargets(b, *cmd.chara, entry, context);
    if (targets.empty()) continue;
    TagList everyHit;
    // A hitNum of 0 still gives one hit. With a start of 1.0, an interval of 0.2 and a hitNum of
    // 3, hits land at 1.0, 1.2 and 1.4 with keys firstKey to firstKey + 2. Each hit gets its own
    // tags, because Resolve writes that hit's damage into them.
    for (int k = 0; k < std::max(entry.hitNum, 1); ++k) {
      cmd.act.push_back({.dmg = &entry,
                         .tag = Select(targets, [](const Shared<Tag>& target) { return TagOf(*target->tag); }),
                         .tim = entry.actionEffect.effectStartTime + entry.hitInterval * static_cast<float>(k),
                         .idx = firstKey + k});
      Append(everyHit, cmd.act.back().tag);
    }
    SetActEff(b, cmd, targets, entry.actionEffect, entry.dispObjectOnce ? 1 : entry.hitNum, entry.hitNum,
              entry.hitInterval, everyHit);
    Append(context.tag, targets);
  }
}

void AddBuffHits(Battle& b, Action& cmd, TargetContext& context) {
  auto entries = Select(cmd.actParam->buffList, [](const CharaBuffParam& entry) { return &entry; });
  // Taken in order of time, so that what an earlier entry leaves in the context, such as the
  // resurrected in `restag`, is there when a later one chooses.
  SortBy(entries, [](const CharaBuffParam* entry) { return entry->actionEffect.effectStartTime; });
  for (int position = 0; const CharaBuffParam* entry : entries) {
    const int key = kFirstBuffKey + Act::kHitsPerEntry * position++;
    if (!ChkWaveEnemy(b, *entry, cmd.chara->type, false)) continue;
    const int resurrect = ResurrectCount(*entry);
    const TagList targets = GetTagList(b, *cmd.chara, *entry, context, resurrect);
    if (targets.empty()) continue;
    cmd.act.push_back({.buf = entry, .tag = targets, .tim = entry->actionEffect.effectStartTime, .idx = key});
    if (entry->scheduledTurn == 0) SetActEff(b, cmd, targets, entry->actionEffect, 0, 0, 0, targets);
    Append(context.tag, targets);
    if (resurrect == 0) continue;
    for (const Shared<Tag>& target : targets)
      context.restag.push_back(Share(Tag{.tag = target->tag, .hp = ResurrectHp(*target->tag, entry->coefficient)}));
  }
}

void PlaceAttack(Action& cmd, const std::optional<Rect>& targetArea) {
  const Chara& actor = *cmd.chara;
  // The y of a Rect holds ground z. For an area from z 4 to 7 the party aims at 4 and an enemy at
  // 7; without an area, the other side's base position is used.
  const float nearestZ = actor.IsPlayerSide() ? (targetArea ? targetArea->Min().y : enemyBasePos)
                                              : (targetArea ? targetArea->Max().y : playerBasePos);
  cmd.tagPos = {targetArea ? targetArea->Center().x : 0, 0, nearestZ};

  // An enemy's model stands `offZ` behind its place; a party member's place already includes it.
  const float ownOffset = actor.AsEnemy() ? actor.offZ : 0;
  cmd.pos = Mirrored(actor, cmd.actParam->actionParam.attackPositionOffset) +
            Vec3(0, cmd.actParam->motionParam.heightDifference, ownOffset);
  // For an enemy this takes out the `offZ` that `ownOffset` put in, which leaves its own `pos.z`
  // plus the authored offset.
  if (cmd.actParam->actionParam.attackType == CharaDef::ActionDamageType::FAR)
    cmd.pos += actor.pos - Vec3(0, 0, actor.offZ);
  if (cmd.actParam->actionParam.attackType == CharaDef::ActionDamageType::NEAR) cmd.pos += cmd.tagPos;
}

// An index past the end takes the last entry and a negative one the first: with three entries,
// index 5 reads entry 2.
float TableEntry(const std::vector<float>& table, int index) {
  return table.empty() ? 0 : table[Clamp(index, 0, Count(table) - 1)];
}

}  // namespace

void SetAct(Battle& b, Action& cmd, const ActionTerms& terms) {
  cmd.act.clear();
  cmd.eff.clear();
  cmd.total.clear();
  TargetContext context{.target = TargetOf(b, cmd)};
  if (terms.tickle < 1 && !terms.end) {
    AddDamageHits(b, cmd, context);
    AddBuffHits(b, cmd, context);
  }
  // Resolve looks ahead for later damage hits, so the order has to be final before it runs.
  StableSort(cmd.act, ActSort);
  PlaceAttack(cmd, Resolve(b, cmd, terms, context.tag));
}

bool ActSort(const Act& a, const Act& b) { return std::pair(a.tim, a.idx) < std::pair(b.tim, b.idx); }

void SetActEff(const Battle& b, Action& cmd, const TagList& tl, const ActionEffectParam& aep, int n0, int n1,
               float itvl, const TagList& ht) {
  for (int i = 0; !aep.effectName.empty() && i < std::max(n0, 1); ++i) {
    PlaceEffect(b, cmd, tl, aep,
                {.tim = static_cast<float>(i) * itvl + aep.startOffsetTime,
                 .nam = aep.effectName,
                 .light = aep.useCharaLight,
                 .pos = aep.offsetPosition,
                 .rot = aep.offsetRotation,
                 .scl = aep.offsetScale},
                aep.dispType);
  }
  for (int i = 0; !aep.hitEffectName.empty() && i < std::max(n1, 1); ++i) {
    PlaceEffect(b, cmd, tl, aep,
                {.tim = static_cast<float>(i) * itvl + aep.hitStartOffsetTime,
                 .nam = aep.hitEffectName,
                 .pos = aep.hitOffsetPosition,
                 .rot = aep.hitOffsetRotation,
                 .scl = aep.hitOffsetScale,
                 .hittag = ht},
                CharaDef::EffectDispType::INVALID);
  }
}

// An empty table gives 0 percent, which leaves the damage factor at 1.
float seqDmg(const Battle& b, int c) { return TableEntry(b.battleParam.sequenceDamage, c); }

float seqHel(const Battle& b, int c) { return TableEntry(b.battleParam.sequenceHeal, c); }

}  // namespace battle
