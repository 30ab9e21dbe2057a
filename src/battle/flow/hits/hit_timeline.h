// HitTimeline: plays each action of a turn out over time. It walks the actor up to its target and back (the action's
// CMDSTEP), fires the action's timed cues (character effect, camera quake, voice), lands every hit at its moment
// through the rules (LandHit, then LandReflection and FinishAction at theirs), spawns the action's effects and
// missiles, and throws the struck into the air and lets them fall. What it keeps of an action is an ActionView beside
// the rules' Action, found by the action's identity; the rules never see it.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/rules/state/action.h"
#include "battle/rules/state/presenter.h"
#include "core/scene/scene_part.h"
#include "engine/base/enums.h"
#include "engine/base/ref.h"

class CharaModelHandle;
class EffectData;
class Node;

namespace battle {

class BattleCamera;
class ContinueOffer;
class FieldUpkeep;

// Where an action stands, in the game's numbering. It moves only forward.
NAMED_ENUM(CMDSTEP, None, Init, Advance, Attack, Reflect, Retreat, End);

// What the screen keeps of one action. Times are seconds from the action's Init; kNever stands for never, and a cue
// that has fired is pushed kNever later.
struct ActionView {
  CMDSTEP step = CMDSTEP::None;
  float actTim = 0;
  // Turning to the target and back, 0 to 0.15 s.
  float lokTim = 0;
  // When the death camera is set up, and who has fallen to the action, in the order first noted.
  float dedTim = kNever;
  CharaList dedChr;
  float chrTim = kNever;
  float quakeTim = kNever;
  float voiceDelay = kNever;
  // The time reference of the reflection and the retreat; negative while a reflection waits for its moment.
  float retTim = 0;
  // The MP that the targets gain from damage has been granted.
  bool dmgkp = false;
  // Where the actor stands to attack; taken from the action at its start, moved where the actor recoils.
  Vec3 pos;

  // The blow-away: its remaining flight, its velocity and the offset of the blown; `blwChr` is absent while none is
  // set up.
  float blwTim = 0;
  Vec3 blwSpd;
  Vec3 blwPos;
  std::optional<CharaList> blwChr;

  // The effect of the missile that the camera follows; empty once it has landed.
  Ref<Node> camMssl;
  // For each of the action's effects, whether it has been spawned.
  std::vector<bool> spawned;
};

class HitTimeline : public ScenePart, public Presenter {
 public:
  // It adds itself to the battle's presenter, to show how the struck answer. A fallen enemy's drop joins the treasure
  // boxes of `drops`' window, when there is one.
  HitTimeline(BattleSceneState& state, BattleCamera& camera, FieldUpkeep& upkeep, const ContinueOffer* drops = nullptr);
  ~HitTimeline() override;

  // A new battle keeps no record of the last one.
  void OnEnableScene() override;

  // The record of the action: a new one (step None) the first time it is asked for, or when the action that held the
  // address before it is gone.
  ActionView& View(const Shared<Action>& act);
  // None for an action that has no record.
  const ActionView* Find(const Action& act) const;
  CMDSTEP StepOf(const Action& act) const;

  // The action is to play from its next frame on: its step becomes Init.
  void Start(const Shared<Action>& act);
  // One frame of an action that moves: its step, its hits and effects, its cues, its actor's place and the blow-away.
  // Nothing happens while its step is None or End. `finKp` false holds back the hits that grant MP, while the MP of
  // the order card is still being shown.
  void UpdateAction(const Shared<Action>& act, bool finKp);
  // The hits that are due, and the effects that are due.
  void UpdateAct(const Shared<Action>& act, bool finKp);
  void UpdateEff(const Shared<Action>& act);
  // One frame of a scheduled or waiting skill, which does not move: its time runs by the frame, then UpdateAct with
  // `finKp` true and UpdateEff.
  void UpdateSkill(const Shared<Action>& act);

  // Whether the action is not playing: not started, or ended.
  bool IsIdle(const Action& act) const;
  // Whether every hit of the action has landed and every effect that is due at all has been spawned.
  bool IsSettled(const Action& act) const;

  // What the rules tell of the hits: the struck answer, the hurt flinch or fall, a reflector shines.
  void ShowStruck(const Action& act, const Act& hit, const Chara& chr, bool fell) override;
  void ShowHurt(const Chara& chr, bool fell, bool crossFade) override;
  void ShowReflecting(const Chara& chr) override;

 private:
  // The parts of a frame of UpdateAction.
  void InitAction(Action& act, ActionView& view);
  // The fighters that a close-up may turn see-through, and who stands in for whom.
  void ListSkillChara(const Action& act);
  void LinkCovers(const Action& act);
  void BeginAttack(Action& act);
  void ApplyReflection(Action& act, ActionView& view);
  void BeginRetreat(Action& act, ActionView& view);
  bool HasEnded(const Action& act, const ActionView& view) const;
  void EndAction(Action& act, ActionView& view);
  void UpdateCues(Action& act, ActionView& view);
  void SpawnCharaEffect(const Action& act);
  void UpdateMovement(Action& act, ActionView& view, float dt);
  void UpdateBlowAway(ActionView& view, float dt);
  void SetDeathCamera(const Action& act, ActionView& view);
  void SpawnEffect(const Action& act, ActionView& view, const Eff& eff);
  void ShowAttribute(const Action& act, const Chara& chr);
  void ShowDrop(const Enemy& enemy);

  // Effects under the field's effect root that the upkeep takes down once they have played.
  static void Place(Node& node, Vec3 at, Quat turn, Vec3 scale);
  void Show(const Shared<EffectData>& eff);
  void SpawnTracked(const std::string& name, Vec3 at, Quat turn);
  // An effect on a target shows only where the hit really struck it.
  static bool ShowsOn(const TagList& hittag, const Chara& target);

  CharaModelHandle* ModelOf(const Chara& chr) const;
  // Whether the actor's motion still plays; never for one without a model.
  bool ActorMoves(const Action& act) const;

  struct Record {
    std::weak_ptr<const Action> action;
    ActionView view;
  };

  BattleSceneState& state_;
  BattleCamera& camera_;
  FieldUpkeep& upkeep_;
  const ContinueOffer* drops_;
  std::unordered_map<const Action*, Record> records_;
};

}  // namespace battle
