// Chara: one fighter as the rules see it. Its model, gauges and icons belong to the scene's view of it.
#pragma once

#include <string>
#include <vector>

#include "battle/rules/state/buff.h"
#include "data/battle/enemy_data.h"
#include "data/chara/chara_static_action.h"
#include "data/chara/param_preset.h"
#include "data/item/item_data.h"
#include "engine/base/collections.h"

namespace battle {

struct CardInfo;
struct Enemy;
struct Friends;

// Its state comes in two generations. A turn is worked out at once on the next values (`newHp`, `newBuff`...); the
// shown ones (`nowHp`, `buff`...) follow hit by hit, and are those that last. An argument `nb` is true for the next
// values. Fighters belong to their Battle and live as long as it does.
struct Chara {
  Chara() = default;
  Chara(const Chara&) = delete;
  virtual ~Chara() = default;

  virtual Friends* AsFriends() { return nullptr; }
  virtual Enemy* AsEnemy() { return nullptr; }
  const Friends* AsFriends() const { return const_cast<Chara*>(this)->AsFriends(); }
  const Enemy* AsEnemy() const { return const_cast<Chara*>(this)->AsEnemy(); }

  // Enemies and the opponent's party, whose type is INVALID, are the other side.
  bool IsPlayerSide() const { return type == CharaDef::Type::FRIENDS; }
  bool IsOpposedTo(const Chara& other) const { return IsPlayerSide() != other.IsPlayerSide(); }
  bool Stands(bool nb) const { return (nb ? newHp : nowHp) > escapeHp; }
  BuffList& Buffs(bool nb) { return nb ? newBuff : buff; }
  const BuffList& Buffs(bool nb) const { return nb ? newBuff : buff; }
  // The body for a part without a model, else itself.
  Chara& ModelOwner();
  // Whether a party member waits behind, or has fallen; an enemy never does.
  bool IsInBack() const;

  // The one of three tuning values that is for this kind of fighter.
  template <class T>
  T ByClass(T friends, T enemy, T boss) const {
    return type == CharaDef::Type::ENEMY                                   ? enemy
           : type == CharaDef::Type::BOSS || type == CharaDef::Type::PARTS ? boss
                                                                           : friends;
  }

  // Its position in its party.
  int idx = 0;
  // From 1 within its side.
  int number = 0;
  int wave = 0;
  int charaId = 0;
  std::string charaName;
  // False only for a part that is drawn with its body.
  bool hasModel = true;
  CharaDef::Type type{};
  bool rare = false;
  CharaDef::AttributeType attribute{};
  CharaDef::AttributeMask attributeMask{};

  // Its home, where it stands, and its size, from which an action's places follow.
  Vec3 basPos;
  Vec3 pos;
  float offZ = 0;
  float width = 0;
  float height = 0;

  // Positions in Battle::abilityBuffList, and a counter for each.
  std::vector<int> abilityBuffKey;
  OrderedMap<int, int> abilityBuff;
  Shared<CharaStaticAction> arts;
  std::vector<EnemyAttackData::Param> normalAttack;
  Shared<CharaStaticAction> specialAttack;

  int level = 0;
  int total = 0;
  int maxHp = 0;
  // It is out of the fight at or below this; above 0 for an enemy that flees. Once its fall has been shown, `nowHp` is
  // one less.
  int escapeHp = 0;
  // One full gauge of MP.
  int maxKp = 1;
  int atkPwr = 0;
  int defPwr = 0;
  // In thousandths.
  int avoidRatio = 0;
  int actionDamageRatio = 0;
  int tryDamageRatio = 0;
  int beatDamageRatio = 0;
  int artsLevel = 0;
  bool artsMax = false;
  int increaseKpByAttack = 0;
  int increaseKpByDamage = 0;
  int wildPoint = 0;

  int nowHp = 0;
  int nowKp = 0;
  BuffList buff;
  // Uses left; -n while the one of n uses that has fired protects it for the rest of an action.
  int guts = 0;
  // The keys of the abilities that are cancelled on it.
  std::vector<int> recover;

  int newHp = 0;
  int newKp = 0;
  BuffList newBuff;
  int newGuts = 0;
  std::vector<int> newRecover;

  // It acted in this turn while bleeding, or burned.
  bool bleed = false;
  bool burned = false;
};

// A member of the party or of the opponent's party.
struct Friends final : Chara {
  Friends* AsFriends() override { return this; }

  Shared<CharaStaticWaitSkill> waitAction;
  bool isWaitAct = false;
  // The card that it holds in this turn.
  Shared<CardInfo> card;
  // 0 in front, 1 stepped back, negative once it has fallen.
  int inBack = 0;
  int waitCount = 0;
  PrjUtil::ParamPreset boardParam;
  // Its share of its side's wild power in this turn, in tenths.
  int wildPower = 0;
};

struct Enemy final : Chara {
  Enemy* AsEnemy() override { return this; }

  int actionNum = 0;
  CharaDef::EnemyActionPattern actionPattern{};
  int actCount = 0;
  std::optional<ItemData> dropItem;
  // Its fall has been shown.
  bool death = false;
  // 0 for an ordinary enemy, 1 for the body of a huge one, 2 and 3 for its feet.
  int huge = 0;
  float hugeX = 0;
  // Set on a part.
  Enemy* body = nullptr;
  std::string partsName;
  std::string partsModelName;
  CharaDef::PartsType partsType{};
  float actZ = 0;
  std::string deathEffect;
  float deathEffectScale = 1;
};

inline Chara& Chara::ModelOwner() { return !hasModel && AsEnemy() && AsEnemy()->body ? *AsEnemy()->body : *this; }

inline bool Chara::IsInBack() const { return AsFriends() && AsFriends()->inBack != 0; }

using CharaList = std::vector<Chara*>;

}  // namespace battle
