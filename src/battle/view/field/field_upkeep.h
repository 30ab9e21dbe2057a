// FieldUpkeep: keeps the 3D field of a running battle in step with the rules, once a frame. It keeps each fighter in
// the motion that its state calls for (falls, flights, revivals, reappearances, cover moves, idle poses), shows and
// takes away the looping effects of ailments, barriers and waiting skills, destroys one-shot effects that have
// finished, flies missiles, plays the queued second voices, and shows the broken legs of a huge enemy.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "core/scene/scene_part.h"
#include "engine/base/ref.h"
#include "render/effects/effect_data.h"

namespace AEAuth3 {
class AEImage;
}
class CguiAECtrl;
class Node;
namespace gfx {
class Camera;
}

namespace battle {

class BattleCamera;

// A flying effect: it moves in a straight line from `pos` to `tag` (local to the effect root) in `len` seconds.
struct Missile {
  Shared<EffectData> eff;
  float len = 0;
  float tim = 0;
  Vec3 pos;
  Vec3 tag;
  // Its actor, whose action waits for it; none once it has arrived.
  const Chara* chr = nullptr;
};

// A second voice that plays once its delay has run out.
struct CombiVoice {
  float delay = 0;
  std::string sheet;
  std::string voice;
};

// The heal effect's scale by the healed fighter's width: small on a narrow one, large on a wide one.
float HealEffectScaleOf(float width);

class FieldUpkeep final : public ScenePart, public Presenter {
 public:
  // Effects of the ailments, barriers and appearances.
  static inline const std::string kStun = "Ef_buff_stun_lp";
  static inline const std::string kPoison = "Ef_buff_poison_lp";
  static inline const std::string kSleep = "Ef_buff_sleep";
  static inline const std::string kMonsterAppear = "Ef_info_monster_appear";
  static inline const std::string kBossAppear = "Ef_info_boss_appear";
  static inline const std::string kRevival = "Ef_info_revival";
  static inline const std::string kGlowmote = "Ef_info_tessine_glowmote";
  // What a heal that comes with its effect shows on the healed.
  static inline const std::string kHeal = "Ef_buff_heal";

  FieldUpkeep(BattleSceneState& state, const BattleCamera& camera);

  // The frame step, skipped while the tutorial's display holds the battle.
  bool Update() override;
  // Takes down what the battle left: the leg effects, the missiles, the tracked effects.
  void OnDisableScene() override;

  // The frame step (without the tutorial's test).
  void UpdateEffect();
  // One fighter with a model: its motions, then its effects.
  void UpdateEffectOne(Chara& chr);
  // One part of an enemy, drawn with its body.
  void UpdateEffectParts(Enemy& emy);
  // The late frame step: the back of the deck follows its cards, the leg effects the legs of the huge enemy's model.
  void LateUpdate() override;
  // At each wave's set-up: the huge enemy's fade, hidden, waits at the start of its opening for a wave whose legs stand
  // on the field, else rests at the opening's end, so that each wave with such legs fades again.
  void PrepareHugeFade();

  // An ailment's effect on a fighter's model, attached to it; `prm` is its anchor (x scale, y height, z depth).
  Shared<EffectData> SetAbnormalEffectParam(const std::string& en, const Chara& chr, Vec3 prm);
  // A fighter's appearance: the effect under the battle's effect root, on the effect layer, played and held by the
  // model, which carries it along.
  Shared<EffectData> PlayAppearance(const std::string& name, CharaModelHandle& model);
  // An ailment's effect on a part, not attached; the second form puts it at the part.
  Shared<EffectData> SetAbnormalEffectParts(const std::string& en, const Enemy& emy, Vec3 prm);
  void SetAbnormalEffectParts(const Shared<EffectData>& eff, const Enemy& emy, Vec3 prm) const;
  // The see-through parts of an effect ("..._refraction") go to the camouflage layer.
  static void SetCamouflageEffect(const Shared<EffectData>& eff);

  // Creates `name` under the effect root on `layer` at the root's local `pos`, plays it and tracks it until it has
  // finished; none when the effect is not loaded.
  Shared<EffectData> PlayTracked(const std::string& name, Vec3 pos, int layer, float scale = 1);
  // Tracks an effect made elsewhere until it has finished.
  void TrackEffect(Shared<EffectData> eff);
  // A one-shot effect on a fighter: under the effect root on its model's layer, played and held by the model, which
  // carries it at `offset` from its place until it has finished; for a part without a model, on `partLayer` where the
  // part is, by `offset`, tracked until finished. None when the effect is not loaded.
  Shared<EffectData> PlayOnFighter(const Chara& chr, const std::string& name, Vec3 offset, float scale, int partLayer);
  // The rules' one-shot effects, on the fighter as PlayOnFighter puts them; a part's on the enemy layer.
  void ShowEffect(const Chara& chr, std::string_view name) override;
  // The heal's effect, scaled by the fighter's width and off an enemy's model by its own offsets; a part's on the
  // effect layer where the part is. None for a member while the deck shows, as the gauges then show no number.
  void ShowHeal(const Chara& chr, int heal, bool withEffect) override;
  // A stun or a sleep that lands staggers the fighter once; the upkeep then keeps it dazed.
  void ShowStagger(const Chara& chr) override;
  // One raised before its fall was shown: the revival effect where its model stands, tracked until it has played.
  void ShowRevival(const Chara& chr) override;
  // A missile of `chr` is still flying.
  bool HasMissile(const Chara& chr) const;

  // The root of the battle's effects.
  Ref<Node> effect;
  // One-shot effects, destroyed once they have finished.
  std::vector<Shared<EffectData>> effectData;
  std::vector<Missile> missile;
  std::vector<CombiVoice> combiVoice;
  // The effects that the PvP productions show, hidden until they do.
  std::vector<Shared<EffectData>> effectPvp;
  // The effects on the broken front legs of the huge enemy; none while a leg stands.
  Shared<EffectData> hugeEffR;
  Shared<EffectData> hugeEffL;
  // The enemy that the HUD shows as the huge enemy.
  const Enemy* dispHuge = nullptr;

  // The HUD's: the fade of a huge enemy that has lost both legs, and per party place the card camera, the card view
  // that shows it, and the card's background camera.
  Ref<CguiAECtrl> HugeFadeAE;
  std::vector<Ref<Node>> charaCamera;
  std::vector<Ref<Node>> backChara;
  std::vector<Ref<gfx::Camera>> bgCamera;
  // The deck's: its clip, the first party card's "Card", and the blank slots and backgrounds of its back overlay (the
  // camera's `backDeckAll`), which follow that card's move from where it stood when the slots came in (the state's
  // `deckPosY`) while the deck closes.
  Ref<AEAuth3::AEImage> DeckAllAE;
  Ref<Node> deckCard;
  std::vector<Ref<Node>> backBlank;
  std::vector<Ref<Node>> backBg;
  // The action timeline's: whether a command is striking now, while which its actor shows its attack accessory.
  std::function<bool(const Action&)> attacking;

 private:
  struct CardCamera;

  // The motion upkeep of one fighter, which runs before its effects.
  void UpdateMotions(Chara& chr, FighterView& view);
  void UpdateFallen(Chara& chr, FighterView& view, CharaModelHandle& model, CharaMotionDefine::ActKey& wanted,
                    const CardCamera& card);
  // A fallen enemy's part of it: a huge one's piece hides, another fades out with its effect.
  void FadeFallenEnemy(Enemy& enemy, FighterView& view, CharaModelHandle& model, CharaMotionDefine::ActKey& wanted);
  void UpdateRevived(Friends& chr, FighterView& view, CharaModelHandle& model, const CardCamera& card);
  void UpdateReappearing(Enemy& chr, FighterView& view, CharaModelHandle& model, CharaMotionDefine::ActKey wanted);
  void UpdateCoverMove(Chara& chr, FighterView& view, CharaModelHandle& model);
  void UpdateCoverReturn(Chara& chr, FighterView& view, CharaModelHandle& model);
  void UpdateFlinch(Chara& chr, FighterView& view, CharaModelHandle& model);
  CardCamera CardCameraOf(const Chara& chr) const;

  void UpdateAilments(Chara& chr, FighterView& view);
  void UpdateBarrier(Friends& chr, FighterView& view);
  void UpdateWaitEffect(Friends& chr, FighterView& view);
  void UpdateHugeLegs();
  void UpdateHugeFade();
  void HideHugeFade();
  void UpdateMissiles(float dt);
  void UpdateCombiVoices(float dt);
  void RemoveFinished();

  BattleSceneState& state_;
  const BattleCamera& camera_;
};

}  // namespace battle
