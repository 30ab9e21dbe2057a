// ResultProductions: how a PvP battle, a party battle presented like PvP and a training battle end: instead of the
// quest's victory pose an authored result production plays in the PvP slot, with both parties on its markers and
// mascots on the empty ones, or the party cheering with the dojo's two hosts.
#pragma once

#include <string>

#include "battle/flow/battle_scene_state.h"
#include "core/scene/scene_part.h"
#include "engine/base/ref.h"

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
  void OnEnableScene() override { ShowBannerText("WIN"); }

  // The PvP win (`win`) or defeat production, with both parties placed and mascots on the free markers.
  void SetupPvpResultAuth(bool win);
  // The training result production: the party cheers, the hosts wave and speak.
  void SetupTrainingResultAuth();

 private:
  // The HUD's result banner with the clip of that name, from its start.
  void ShowBanner(const std::string& clip);
  // Of the banner's texts, the one named after the clip ("Text_LOSE"), else the victory's "Text".
  void ShowBannerText(const std::string& clip);
  // The mascot of marker `k`, made under the field.
  void MakeFiller(int k);

  BattleSceneState& state_;
  ResultScreen screen_;
};

}  // namespace battle
