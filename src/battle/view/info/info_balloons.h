// InfoBalloons: the balloons that a long press opens during the battle. Holding a member's card or miracle button
// shows its miracle, or its effects when the finger rests on its row of status icons; holding its waiting-skill mark
// shows the waiting skill; holding an enemy's or an opponent's gauge shows that fighter's effects, the page that its
// status row shows. Letting go closes what is open.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/view/info/buff_row.h"
#include "core/scene/scene_part.h"

namespace battle {

class BattleHud;
class FieldGauges;

// The balloons' nodes in the HUD ("TapInfo_PelkanoMiracle" is the HUD's ArtsInfo, "TapInfo_BattleStatus" its
// StatInfo).
struct InfoBalloonsView : View<InfoBalloonsView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/GUI_BattleFront", ""}};
  explicit InfoBalloonsView(Node& root);

 private:
  views::Gathering gathering_;

 public:
  struct SkillPanel : View<SkillPanel> {
    using View::View;
    Ref<CguiTextCtrl> Txt_Name = Bind<CguiTextCtrl>("Txt_Name");
    Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Txt_Info");
    Ref<CguiRawImageCtrl> Texture_Chara = Bind<CguiRawImageCtrl>("Texture_Chara");
    // Only the miracle's panel has its level and its card.
    Ref<CguiTextCtrl> Num_Lv = BindOptional<CguiTextCtrl>("Num_Lv");
    Ref<CguiReplaceSpriteCtrl> Icon_OrderCard = BindOptional<CguiReplaceSpriteCtrl>("Icon_OrderCard");
  };
  Ref<ExAnimator> ArtsInfo = Bind<ExAnimator>("TapInfo_PelkanoMiracle");
  SkillPanel Info_PelkanoMiracle = BindView<SkillPanel>("TapInfo_PelkanoMiracle/Info_PelkanoMiracle");
  SkillPanel Info_StaySkill = BindView<SkillPanel>("TapInfo_PelkanoMiracle/Info_StaySkill");
  Ref<ExAnimator> StatInfo = Bind<ExAnimator>("TapInfo_BattleStatus");
  std::vector<Ref<Node>> Grid = BindList("TapInfo_BattleStatus/WindowBase/Grid/Row");
};

// Where the status balloon of a party member stands, by its slot: x, y and whether it opens with START (else
// START_SUB).
struct BalloonPlace {
  float x = 0;
  float y = 0;
  bool flag = false;
};
// `keepX` is the balloon's own x, which an unknown slot keeps.
BalloonPlace MemberBalloonPlace(int number, float keepX);
// For an enemy or an opponent standing at `posX` in the field: `anchorX` is the gauge's corner in the balloon's
// parent, `width` the balloon's, `flag` whether the touch was in the right half of the screen.
BalloonPlace EnemyBalloonPlace(float posX, float anchorX, float width, bool flag);

// What the status display shows of a fighter: its status entries, the first of the page that its row shows, and the
// row. None for a fighter that it does not show.
struct StatusPage {
  const std::vector<InfoBuff>* stat = nullptr;
  int statIdx = 0;
  Ref<Node> statIcon;
};

class InfoBalloons final : public ScenePart {
 public:
  InfoBalloons(BattleSceneState& state, BattleHud& hud, FieldGauges& gauges);
  ~InfoBalloons() override;

  // Attaches the long press of every member's card, miracle button and waiting-skill mark, and of every fighter's
  // gauge as the gauges are made (`AttachGauge`).
  void Setup();
  void AttachGauge(Node& touchGage);
  // The portraits of the battle's members.
  void OnEnableScene() override;
  // Attaches the gauges made since the last frame: each wave brings its own.
  bool Update() override;

  // The long press starts on `tmp`, or ends (none).
  void OnClickArtsInfo(Node* tmp);

  // Where the status display's page of a fighter is found.
  Callback<StatusPage(const Chara&)> statusOf;
  // The names of the resistance groups that the last status balloon shows.
  ResistGroups resist;

 private:
  // What a press started on: a member's card or arts glow (1-based; 0 none), a waiting-skill mark, an opponent's gauge.
  struct Pressed {
    int card = 0;
    int wait = 0;
    Chara* gauge = nullptr;
  };
  // Nothing while a tutorial or the master skill runs.
  Pressed PressedOf(Node* tmp) const;

  bool OnStatusRow(const StatusPage& page, const Ref<Node>& card, Vec2 touch) const;
  void ShowMiracle(const Friends& m);
  void ShowWaitSkill(const Friends& f);
  void ShowStatus(Chara& chr, const StatusPage& page, Vec2 anchor, bool flag);
  void CloseStatus();
  StatusPage PageOf(const Chara& chr) const;

  BattleSceneState& state_;
  BattleHud& hud_;
  FieldGauges& gauges_;
  std::optional<InfoBalloonsView> view_;
  std::vector<std::unique_ptr<InfoBuffRow>> rows_;
  std::vector<Ref<Node>> attached_;
};

}  // namespace battle
