// InfoBalloons: the balloons that a long press opens during the battle. Holding a member's card or miracle button
// shows its miracle, or its effects when the finger rests on its row of status icons; holding its waiting-skill mark
// shows the waiting skill; holding an enemy's or an opponent's gauge shows that fighter's effects. Letting go closes
// what is open.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/view/info/buff_row.h"

namespace battle {

class BattleHud;
class FieldGauges;

// Where the status balloon of a party member stands, by its slot: x, y and whether it opens towards the left.
struct BalloonPlace {
  float x = 0;
  float y = 0;
  bool flag = false;
};
// `keepX` is the balloon's own x, which an unknown slot keeps.
BalloonPlace MemberBalloonPlace(int number, float keepX);
// For an enemy or an opponent: `anchorX` is the gauge's corner in the balloon's parent, `width` the balloon's.
BalloonPlace EnemyBalloonPlace(float posX, float anchorX, float width, bool flag);

class InfoBalloons : public Tracked {
 public:
  InfoBalloons(BattleSceneState& state, BattleHud& hud, FieldGauges& gauges);
  ~InfoBalloons();

  // Attaches the long press of every member's card, miracle button and waiting-skill mark; each fighter's gauge is
  // attached as the gauges are made (`AttachGauge`).
  void Setup();
  void AttachGauge(Node& touchGage);

  // The long press starts on `tmp`, or ends (none).
  void OnClickArtsInfo(Node* tmp);

  ResistGroups resist;

 private:
  void ShowMiracle(const Friends& m);
  void ShowWaitSkill(const Friends& f);
  void ShowStatus(Chara& chr, Vec2 anchor, bool flag);
  void CloseStatus();

  BattleSceneState& state_;
  BattleHud& hud_;
  FieldGauges& gauges_;
  std::vector<std::unique_ptr<InfoBuffRow>> rows_;
};

}  // namespace battle
