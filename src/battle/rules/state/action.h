// Action: one command of a turn, with everything that it does worked out: its hits, their targets, and its effects.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/state/chara.h"
#include "core/sound/sound_def.h"
#include "data/chara/chara_static_data.h"

namespace battle {

// One order card.
struct CardInfo {
  // The owner's idx times 100, plus the card's position among the owner's; -1 for a tactics card.
  int cid = 0;
  CharaOrderCard card;
};

using CardPile = std::vector<Shared<CardInfo>>;

// One target of a hit.
struct Tag {
  // Values of `noExe`.
  static constexpr int kImmunePart = 1;
  static constexpr int kCancelled = 2;

  // The target, or the guard that stepped in for `cover`.
  Chara* tag = nullptr;
  Chara* cover = nullptr;
  // From target selection: 1 for the primary target. In a damage hit: 1 or more when it falls. In a buff hit: -1 not
  // tried, 0 failed, 1 placed.
  int flg = 0;
  // Damage; healing is negative.
  int hp = 0;
  int kp = 0;
  Shared<Buff> buf;
  // The keys of the abilities that the hit cancels.
  std::vector<int> recover;
  // The key of the ability that made it.
  int infKey = 0;
  // Why its buff has no effect, when it has none.
  int noExe = 0;
  // What the attacker's buffs multiplied the damage by.
  float dup = 1;
};

using TagList = std::vector<Shared<Tag>>;
// What a give-up hands out, each with the held buff that it came from.
using GiveupList = std::vector<std::pair<Shared<Tag>, Shared<Buff>>>;

inline Shared<Tag> TagOf(Chara& target, int flg = 0) { return Share(Tag{.tag = &target, .flg = flg}); }

// One hit: a damage entry or a buff entry, which lie in the action's `actParam`, on its targets.
struct Act {
  static constexpr float kLanded = -1;
  static constexpr int kHitsPerEntry = 100;

  bool HasLanded() const { return tim < -0.1F; }
  bool Targets(const Chara& chr) const {
    return std::ranges::any_of(tag, [&chr](const Shared<Tag>& target) { return target->tag == &chr; });
  }

  const CharaDamageParam* dmg = nullptr;
  const CharaBuffParam* buf = nullptr;
  TagList tag;
  // Seconds from the action's start.
  float tim = 0;
  // Orders hits of the same time.
  int idx = 0;
  // What it sets off.
  TagList ability;
  TagList tactics;
};

// One effect to spawn.
struct Eff {
  // Absent for one at a fixed place.
  std::optional<CharaList> tag;
  float tim = 0;
  std::string nam;
  bool light = false;
  // Both are above 0 for a missile.
  float fly = -1;
  float height = -1;
  CharaDef::TargetNodeName node{};
  Vec3 pos;
  Vec3 rot;
  Vec3 scl{1};
  // When present, it shows only on those of these that were really hit.
  std::optional<TagList> hittag;
};

struct Action {
  virtual ~Action() = default;

  Chara* chara = nullptr;
  // None for a waiting skill, a joiner and an enemy.
  Shared<CardInfo> card;
  Shared<CharaStaticAction> actParam;
  // The level of the arts; 0 for any other action.
  int arts = 0;
  bool synergy = false;
  // Minus the length at a chain's head, then the members that remain; 0 outside a chain.
  int chain = 0;
  Chara* target = nullptr;
  VOICE_TYPE voice = VOICE_TYPE::NONE;
  bool paralysis = false;
  bool silence = false;

  std::vector<Act> act;
  std::vector<Eff> eff;
  // For each target of the hits that have landed: the damage in `hp`, their number in `kp`, the highest `dup`.
  std::vector<Tag> total;
  // Where the actor goes, what it faces, and the width of the widest target.
  Vec3 pos;
  Vec3 tagPos;
  float tagSiz = 0;

  // The damage that each target sends back; `refFlg` is 1 when that fells the actor.
  OrderedMap<Chara*, int> reflect;
  int refFlg = 0;
  TagList refAbility;
  TagList refTactics;
  // The follow-up by a share of each target's HP, until it has landed; negative where it fells.
  std::optional<OrderedMap<Chara*, int>> perDamage;
  TagList perAbility;
  TagList perTactics;
  GiveupList givBuf;
};

struct FriendsCommand final : Action {
  // The number of the chain marker on its card; -1 for none.
  int mark = -1;
  // The MP that it grants.
  TagList kp;
  // In tenths: what a TRY card charges, and at the head of a TRY chain the extra.
  int wildPower = 0;
  int wildChain = 0;
  // The commands that this one's outcome cancelled, each with the one that followed it.
  std::vector<std::pair<Shared<FriendsCommand>, Shared<FriendsCommand>>> rmvCmd;
  // Itself and the following members of its chain.
  std::vector<std::weak_ptr<FriendsCommand>> chainLst;
  // At a chain's head: the waiting members who joined it.
  std::vector<Shared<FriendsCommand>> joinLst;
  // 1 when its arts was tickled, -1 when that was tried in vain.
  int tickle = 0;
};

struct EnemyCommand final : Action {};

}  // namespace battle
