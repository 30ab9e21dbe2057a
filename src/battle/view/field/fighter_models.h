// FighterModels: the 3D models of the fighters in the field. It makes a model for every member of both parties when a
// battle is built and for the enemies of each wave when the wave is set up, takes down a wave's models and effects,
// steps the party's walk-in, and tells the rules how each model is turned.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/battle_scene_state.h"

namespace battle {

class BattleSetup;
class FieldUpkeep;

class FighterModels final : public Presenter {
 public:
  FighterModels(BattleSceneState& state, BattleSetup& setup, FieldUpkeep& upkeep);

  // The node under which the models stand; the field's root.
  void SetField(Ref<Node> field) { field_ = std::move(field); }

  // The models and screen records of both parties, hidden and idle, with their icons requested and their walk-in and
  // card cameras at their starting values.
  void CreateParties();
  // Makes wave `wav` the current one: takes down the models and ailment effects of the wave in the field, sets up the
  // wave's rules and loads (BattleSetup::SetupWave), and makes the models of its enemies. 999 only clears the field.
  void SetupWave(int wav);
  // The models of the current wave's enemies, which BattleSetup has set up.
  void CreateWave();
  // Takes down every model and its effects; the icons are released.
  void Clear();

  // One step of the walk-in of `friends`: each member whose motion has ended goes on to its next walk-in motion.
  void EntryFriends(const std::vector<Friends*>& friends);

  // The models' Euler angles: the party faces +z, the other side -z, a part turns with its body.
  Vec3 ModelRotation(const Chara& chr) const override;

  // The name of a fighter's node: "Player" + number + "-" + the four-digit character id, "Enemy" + wave + number + ...
  static std::string ModelName(const Chara& chr);

 private:
  void CreateMember(Friends& member, bool party);
  void CreateEnemy(Enemy& enemy);
  void ClearWave();
  static void ClearEffects(FighterView& view);
  static void Place(const Chara& chr, FighterView& view);

  BattleSceneState& state_;
  BattleSetup& setup_;
  FieldUpkeep& upkeep_;
  Ref<Node> field_;
};

}  // namespace battle
