// FieldGauges: the gauge that floats over every fighter on the front canvas (HP, and an enemy's or an opponent's MP,
// with its marks and status icons), the two notice lanes on it (improvements above, impairments below, one notice a
// second each, on a party member's slot card too), and the damage and heal numbers beside it. The rules tell it of
// numbers and notices; the HUD's refresh shows, places and fills the gauges once a frame.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "battle/flow/battle_scene_state.h"
#include "battle/view/deck/deck_rules.h"
#include "core/scene/scene_part.h"

class Node;

namespace battle {

class CommandDeck;

// What the HUD's refresh has worked out for this frame.
struct GaugeFrame {
  CameraType cameraType = CameraType::None;
  // The camera follows the fight: Battle to EnemyPoison, and Tutorial4.
  bool battleCamera = false;
  // A chain banner starts or a production plays.
  bool productionBusy = false;
};

class FieldGauges final : public ScenePart, public Presenter {
 public:
  FieldGauges(BattleSceneState& state, const CommandDeck& deck);
  ~FieldGauges() override;

  void OnEnableScene() override;
  void OnDisableScene() override;

  // ----- Set-up.

  // The gauges of the party and of the opponent's party, and of each wave's enemies when it starts; a wave's gauges
  // go with it.
  void CreateGauges(const Battle& b);
  void CreateWaveGauges(const Battle& b);

  // ----- The HUD's refresh.

  // The numbers whose clip has ended go; every gauge is shown or hidden, placed and filled; the numbers follow their
  // gauges.
  void DispGauges(const GaugeFrame& frame);
  // Advances both notice lanes of `chr`; true while its gauge must stay shown.
  bool HpGageStat(const Chara& chr, const GaugeFrame& frame);
  // The gauge is hidden: the notices shown go, the queued stay.
  void HpGageStatOff(const Chara& chr);
  // The name of the next number on this gauge.
  std::string GetDmgName(const Node& gage);

  // ----- What the rules tell.

  void ShowDamage(const Chara& chr, const DamageNumber& number) override;
  void ShowHeal(const Chara& chr, int heal, bool withEffect) override;
  void ShowStat(const Chara& chr, const InfoBuff& info, bool good) override;
  void ShowImmune(const Chara& chr) override;
  void ShowReflecting(const Chara& chr) override;

  // The healing text waiting for a party member's slot card, or empty; the deck takes it.
  std::string TakeHelHp(const Chara& chr);
  // The gauge of a fighter, or none.
  Ref<Node> GaugeOf(const Chara& chr) const;

  // A developer's switch: the lanes show HP and powers.
  bool debugInfo = false;

 private:
  struct Gauge;
  struct Templates;

  Gauge* Find(const Chara& chr) const;

  BattleSceneState& state_;
  const CommandDeck& deck_;
  std::unordered_map<const Chara*, std::unique_ptr<Gauge>> gauges_;
  // The last slot that each gauge's numbers took.
  std::unordered_map<std::string, int> damageNo_;
  std::unique_ptr<Templates> templates_;
};

}  // namespace battle
