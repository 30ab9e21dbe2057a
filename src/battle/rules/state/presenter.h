// Presenter: everything that the rules tell the screen. This class itself is the silent form; the scene overrides it.
#pragma once

#include "battle/rules/state/action.h"

namespace battle {

struct DamageNumber {
  // Below 1 for a miss.
  int dmg = 0;
  bool arts = false;
  // The attacker's and the target's attributes, by which the number is coloured.
  CharaDef::AttributeMask atk{};
  CharaDef::AttributeMask tag{};
  // Above 0 on the last of several hits.
  int total = 0;
  bool chain = false;
  // For the follow-up by a share of HP: 1 after one hit, 2 after several.
  int per = 0;
  // On a part that is broken already.
  bool brk = false;
  float dup = 1;
};

// The rules have changed the shown state by the time they call; a presenter changes none of it.
class Presenter {
 public:
  virtual ~Presenter() = default;

  // The Euler angles of a fighter that has a model.
  virtual Vec3 ModelRotation(const Chara& chr) const { return {0, chr.IsPlayerSide() ? 0 : 180, 0}; }

  // Hits.
  virtual void ShowDamage(const Chara& /*chr*/, const DamageNumber& /*number*/) {}
  // Below 1 for a miss.
  virtual void ShowHeal(const Chara& /*chr*/, int /*heal*/, bool /*withEffect*/) {}
  // The motion, voice and effects of being struck; `fell` on the last hit of one that is down, with its drop.
  virtual void ShowStruck(const Action& /*act*/, const Act& /*hit*/, const Chara& /*chr*/, bool /*fell*/) {}
  // The flinch, fall or flight after damage that is no hit.
  virtual void ShowHurt(const Chara& /*chr*/, bool /*fell*/, bool /*crossFade*/) {}
  virtual void ShowReflecting(const Chara& /*chr*/) {}
  // 0 when the actor was immune.
  virtual void ShowReflected(const Action& /*act*/, int /*damage*/) {}

  // Buffs.
  virtual void ShowStat(const Chara& /*chr*/, const InfoBuff& /*info*/, bool /*good*/) {}
  // The mark on the HP gauge for a buff that has no effect.
  virtual void ShowImmune(const Chara& /*chr*/) {}
  // On a fighter that has a model, revived before its fall was shown.
  virtual void ShowRevival(const Chara& /*chr*/) {}
  virtual void ShowStagger(const Chara& /*chr*/) {}
  virtual void SayPoisoned(const Chara& /*chr*/) {}
  virtual void PlaySound(std::string_view /*name*/) {}
  virtual void ShowAbility(const std::string& /*message*/, int /*time*/) {}
  // An effect played on a fighter, such as "Ef_buff_status_up"; a part without a model shows it where the part is.
  virtual void ShowEffect(const Chara& /*chr*/, std::string_view /*name*/) {}
  // A fighter's gauges and waiting-skill mark, after its values changed outside a hit.
  virtual void ShowStatus(const Chara& /*chr*/) {}
  // The party members whom tactics have handed another card.
  virtual void ShowSwitchedCards(const std::vector<Friends*>& /*members*/) {}

  // Cards: the played cards move to the action row with their chain markers, and their texts are cleared once a side's
  // commands have been worked out.
  virtual void ShowActionCards(const std::vector<Shared<FriendsCommand>>& /*commands*/) {}
  virtual void ClearCardTexts() {}
  // A member has drawn a new card into its hand outside the dealing: without its chain hint, with its silence notice.
  virtual void ShowHandCard(const Friends& /*member*/) {}
  // The commands, last first, have gone back to their members' hands without a sound; no hand card shows a chain hint.
  virtual void ShowCardsTakenBack(const std::vector<Shared<FriendsCommand>>& /*commands*/) {}
  // The party stands again after a continue: the portraits, the speed and the screen's sleep go back to the battle's.
  virtual void ShowPartyRevived() {}

  // Training.
  virtual void ShowTrainingScore() {}
  virtual void ShowTrainingRevive() {}
  virtual void ShowPvpTrainingVerdict() {}
};

}  // namespace battle
