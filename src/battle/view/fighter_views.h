// FighterView: what the screen keeps of one fighter beside the rules' Chara: its model in the field and the values
// that the screen last showed of it. FighterViews finds a fighter's record by the fighter's identity; the rules never
// see these records, and a new battle starts with new ones.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/rules/state/battle.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/model_handle.h"
#include "render/effects/effect_data.h"

namespace battle {

struct FighterView {
  explicit FighterView(const Chara& fighter) : chr(&fighter) {}

  const Chara* chr;
  // The model and its node in the field; none for a part without a model, which shows on its body's.
  Ref<Node> obj;
  Ref<CharaModelHandle> model;
  // A part of a huge enemy: the node that the part's effects follow, and its own fading model when it has one.
  Ref<Node> parts;
  Ref<ModelHandle> modelHandle;
  // The small icon's asset and, once it has loaded, its picture.
  std::string iconName;
  Shared<gfx::Texture> icon;

  // What the screen last showed; below every value that it may show for never, which makes the next refresh show it.
  // A fallen fighter's HP stands one below its flight HP, -1 for a member, so HP starts lower still.
  int dspHp = -9;
  int dspKp = -1;
  float dspAtr = -1;
  int dspCount = -1;

  // Where the HP gauge stands; it follows the model through walks, falls and cover moves.
  Vec3 hpPos;
  // The row in which the member last stood, below 0 before its first placement.
  int nowBack = -1;

  // The walk-in: minus the number of walk-in loops until they are measured, then the loops left, 0 once it has
  // walked in; the depths of the belly at the start of the last and of each loop motion, 1 (party) or -1 (opponent)
  // until measured; the entry effect, empty once it has played.
  int entNum = -1;
  float entEn = 1;
  float entLp = 1;
  std::string entEff;

  // The cover move: for the protector the protected one, for the protected one its protector; the move's bits
  // (kCover...) and the place where it started.
  static constexpr int kCoverProtector = 0x001;
  static constexpr int kCoverProtected = 0x002;
  static constexpr int kCoverFlinch = 0x004;
  static constexpr int kCoverStarted = 0x010;
  static constexpr int kCoverArrived = 0x020;
  static constexpr int kCoverReturning = 0x100;
  const Chara* cover = nullptr;
  int coverStep = 0;
  Vec3 coverPos;

  // The looping ailment, barrier and waiting-skill effects now shown on it, none when none; the seconds that the
  // waiting pose has lasted before its effect starts.
  Shared<EffectData> effStun;
  Shared<EffectData> effPoison;
  Shared<EffectData> effSleep;
  Shared<EffectData> effIce;
  Shared<EffectData> effBarrier;
  Shared<EffectData> effWait;
  float effWaitTime = 0;
  // Where ailment effects sit: x scales them, y is the height, z the depth; the head for stun and sleep, the root for
  // poison and ice.
  Vec3 abnormalHead;
  Vec3 abnormalRoot;

  // An enemy's arts production, placed under its model once the turn's commands are chosen; none until then.
  Ref<Node> authObj;

  // A party member's card camera at rest: its world position and Euler angles.
  Vec3 commandCameraPos;
  Vec3 commandCameraRot;

  // The portrait that the long-press balloons of a party member show (its character icon), and its picture once it
  // has loaded; empty for an enemy or an opponent, which have none.
  std::string iconNameInf;
  Shared<gfx::Texture> iconInf;

  // The status row: the list that it shows a page at a time, replaced whenever the buffs may have changed; the index
  // of the first entry on the page shown, -1 until a page is shown; the seconds since the list was rebuilt.
  std::vector<InfoBuff> stat;
  int statIdx = -1;
  float statTim = 0;
};

class FighterViews {
 public:
  // A record for every fighter of the battle, kept until the next Reset.
  void Reset() { views_.clear(); }
  FighterView& Of(const Chara& fighter) {
    std::unique_ptr<FighterView>& view = views_[&fighter];
    if (!view) view = std::make_unique<FighterView>(fighter);
    return *view;
  }
  // None for a fighter that has no record yet.
  FighterView* Find(const Chara& fighter) const {
    auto found = views_.find(&fighter);
    return found == views_.end() ? nullptr : found->second.get();
  }
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& [fighter, view] : views_) visit(*view);
  }

 private:
  std::unordered_map<const Chara*, std::unique_ptr<FighterView>> views_;
};

}  // namespace battle
