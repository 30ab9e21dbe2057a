// ResultProductions: how a PvP battle, a party battle presented like PvP and a training battle end: instead of the
// quest's victory pose an authored result production plays in the PvP slot, with both parties on its markers and
// mascots on the empty ones, or the party cheering with the dojo's two hosts.
#pragma once

#include <string>

#include "battle/flow/battle_scene_state.h"
#include "core/scene/scene_part.h"
#include "data/chara/chara_motion_define.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

class CharaModelHandle;
class Node;
class StagePresetCtrl;

namespace battle {

class BattleCamera;
class BattleHud;
class BattleVoice;
class CutInProductions;
class FieldUpkeep;

// What the productions play on: the slot, the hosts' voices, the field camera, the HUD's result banner, the PvP
// effects, the field and the stage, whose props that stand in a production's way it hides.
struct ResultScreen {
  CutInProductions& slots;
  BattleVoice& voice;
  BattleCamera& camera;
  BattleHud& hud;
  FieldUpkeep& upkeep;
  const Ref<Node>& field;
  const Ref<StagePresetCtrl>& stage;
};

class ResultProductions final : public ScenePart {
 public:
  ResultProductions(BattleSceneState& state, ResultScreen screen);

  // A new battle's banner shows the quest's victory text until a production chooses another.
  void OnEnableScene() override;

  // The PvP win (`win`) or defeat production, with both parties placed and mascots on the free markers.
  void SetupPvpResultAuth(bool win);
  // The training result production: the party cheers, the hosts wave and speak.
  void SetupTrainingResultAuth();
  // After a lost PvP battle's end answer: the coin window with the coins that the answer grants, golden when a
  // campaign (or a duel's bonus) added some, the season's coin icon and the x3 mark of a tripled battle.
  void SetPvpCoin();
  // The mascot that stands alone on the result field of a PvP battle: on the ground below `lok`, a step to the side of
  // the line from `lok` to `pos`, facing the camera at `pos`, cheering once. The caller owns its node.
  Ref<CharaModelHandle> MakeResultMascot(Vec3 pos, Vec3 lok) const;

 private:
  // The HUD's result banner with the clip of that name, from its start.
  void ShowBanner(const std::string& clip);
  // Of the banner's texts, the one named after the clip ("Text_LOSE"), else the victory's "Text".
  // The mascot of marker `k`, made under the field.
  void MakeFiller(int k);
  // A mascot's model under `parent`, shown and looping `motion`, in `clothes`.
  static CharaModelHandle& MakeMascot(Node& parent, const std::string& name, int clothes,
                                      CharaMotionDefine::ActKey motion);

  BattleSceneState& state_;
  ResultScreen screen_;
};

}  // namespace battle
