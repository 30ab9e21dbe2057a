// Choosing the targets of a damage or buff entry, on the next state.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// What the entries before this one in the same action or skill have settled.
struct TargetContext {
  // The action's own target, which DEFAULT takes.
  Chara* target = nullptr;
  // Every target so far. The primary one among them is taken again unless the entry has `breakElement`.
  TagList tag;
  // Those who will be revived, with their HP; they count as standing.
  TagList restag;
};

// New tags, perhaps none. With `resurrect` above 0 it chooses that many of the own side's fallen instead.
TagList GetTagList(Battle& b, Chara& chr, const CharaEffectCondition& entry, const TargetContext& context = {},
                   int resurrect = 0);
// Everyone whom that way of targeting chooses among, standing or not.
CharaList TargetPool(const Battle& b, const Chara& actor, CharaDef::ActionTargetType type);
bool ReachesAll(CharaDef::ActionTargetType type);
bool FitsMasks(const CharaEffectCondition& entry, const Chara& actor, const Chara& target, bool nb);
bool Compares(std::int64_t value, CharaDef::ConditionType condition, std::int64_t wanted);

// How many a buff entry revives; 0 for any other kind.
int ResurrectCount(const CharaBuffBase& entry);
// The HP with which a share of the maximum brings a fighter back.
int ResurrectHp(const Chara& chr, double coefficient);

// With `noParts`, a part without a model counts as standing.
bool TagDead(const Chara& chr, const TagList& restag = {}, bool noParts = false);
// Whether it is the body of a huge enemy that still has a foot.
bool TagHide(const Battle& b, const Chara* chr, const TagList& restag = {});

// Draws among `candidates` by their hate; none when there are none.
Chara* DrawByHate(Battle& b, const CharaList& candidates);

// The entry's condition on the wave and on how many stand on each side. `now` counts by the shown HP.
bool ChkWaveEnemy(const Battle& b, const CharaEffectCondition& entry, CharaDef::Type typ, bool now);

// Keeps the player's target valid, by the shown HP: the fighter of that idx, or with -1 the first that stands.
void SetPlayerTarget(Battle& b, int idx);

}  // namespace battle
