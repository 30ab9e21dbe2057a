// How a fighter answers a hit or damage from outside the hits: the motion that it plays, its voice and the effect that
// goes with it, and the treasure that a fallen enemy leaves; plain rules over what is known of the hit.
#pragma once

#include <string>

#include "battle/rules/state/action.h"
#include "data/chara/chara_motion_define.h"
#include "data/chara/chara_voice_combi.h"

namespace battle {

// What decides the answer to one hit.
struct StruckFacts {
  // A PvP battle or a friends battle.
  bool pvpLike = false;
  bool trainingBattle = false;
  // The struck is a part without a model of its own; its body answers, unless the body is struck by the same hit.
  bool partWithoutModel = false;
  bool bodyAlsoStruck = false;
  bool playerSide = false;
  bool enemy = false;
  // Down on its last hit of the action.
  bool fell = false;
  // An enemy that flees at a threshold above 0.
  bool flees = false;
  // A foot of a huge enemy, struck by a hit that names two or more of them.
  bool hugeFootOfMany = false;
  // The damage entry throws hard.
  bool blowLarge = false;
};

struct Reaction {
  // INVALID for no motion.
  CharaMotionDefine::ActKey motion = CharaMotionDefine::ActKey::INVALID;
  // The first cross-fade; the second is half of it.
  float crossFade = 0.3F;
  // The answer plays on the struck part's body.
  bool onBody = false;
  CharaVoiceCombi::SitType situation = CharaVoiceCombi::SitType::INVALID;
  VOICE_TYPE voice = VOICE_TYPE::NONE;
  // The hit effect on the model, or empty.
  std::string effect;
};
Reaction ReactionOf(const StruckFacts& facts);

// The answer to damage that is no hit (a reflection, a share of HP, an ailment's tick), on a fighter with a model.
struct HurtFacts {
  bool fell = false;
  bool flees = false;
  // It falls as in a duel: PvP, a friends battle, or a party member in training.
  bool pvpFall = false;
  bool crossFade = false;
};
Reaction HurtReactionOf(const HurtFacts& facts);

// The treasure effect of a fallen enemy's drop by the drop's rarity, empty for a rarity without one.
std::string TreasureEffectOf(int rarity);
// Where it appears: over the enemy's place, at 2.5 for a huge enemy, else at its height.
Vec3 TreasurePlaceOf(Vec3 pos, float hugeX, bool huge, float height);

// The effect that shows the attribute's factor on the first hit of a damage entry; empty at a factor of 1.
std::string AttributeEffectOf(float factor);

}  // namespace battle
