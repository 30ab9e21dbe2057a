/*
 * Picks motions from the one shown, the balloon and the place, without touching a model; an empty
 * result tells the caller to let the current motion run on.
 */
#include "picnic/chara/picnic_motions.h"

#include <algorithm>
#include <array>

#include "render/chara/walk_motions.h"

namespace picnic {

namespace {

using enum CharaMotionDefine::ActKey;

struct Waiting {
  GameType game;
  ActKey usual;
  ActKey handsFree;
};
constexpr std::array kWaiting{
    Waiting{GameType::Catch, PIC_CATCHBALL_WAIT, PIC_CATCHBALL_WAIT_NOHAND},
    Waiting{GameType::Badmint, PIC_BADMINTON_WAIT, PIC_BADMINTON_WAIT_NOHAND},
    Waiting{GameType::Hane, PIC_HANETSUKI_WAIT, PIC_HANETSUKI_WAIT_NOHAND},
};

bool IsBalloonMotion(ActKey key) { return key == PIC_BALLOON_WALK || key == PIC_BALLOON_LOOK; }

}  // namespace

ActKey StayMotion(Pos pos, bool hand) {
  const auto* row = std::ranges::find_if(kWaiting, [&pos](const Waiting& w) { return pos.In(w.game); });
  if (row == kWaiting.end()) return H_HOM_WAIT0;
  return hand ? row->handsFree : row->usual;
}

std::optional<ActKey> MoveMotion(const Shown& shown, bool balloon, bool fly, Pos pos) {
  // A playing motion stays only if it suits her hands: a holder in a plain stride changes to the
  // parade at once, and so does a parading walker whose balloon is gone, back to the stride.
  if (shown.playing && IsBalloonMotion(shown.key) == balloon) return std::nullopt;
  if (balloon) return PIC_BALLOON_WALK;
  if (pos.In(GameType::Balon) && WalkMotions::StepOf(shown.key) == WalkMotions::Step::kStop) return H_HOM_WAIT0;
  return WalkMotions::Of(WalkMotions::Step::kStride, fly);
}

std::optional<ActKey> StartMotion(ActKey shown, bool balloon, bool fly) {
  const bool walking = shown == H_HOM_FLY_MOV_LP || shown == H_HOM_MOV_LP || IsBalloonMotion(shown);
  if (walking) return std::nullopt;
  if (balloon) return PIC_BALLOON_WALK;
  return WalkMotions::Of(WalkMotions::Step::kStart, fly);
}

bool MovedHer(ActKey replaced, bool stride) {
  if (replaced == PIC_KENKENPA || replaced == PIC_KENKENPA_LP || replaced == PIC_HANAICHIMONME) return true;
  return stride && replaced == PIC_BALLOON_LOOK;
}

// Energy is tested first, so at 0 she leaves even during an edit. With energy left, bf 12, af 12,
// hid 12 stays, bf 0, af 0 leaves, and bf 0, af 15 stays until confirmed.
bool MustLeave(int energy, const CharaCtrl& cc) {
  if (energy <= 0) return true;
  const bool editing = cc.bf != cc.af;
  const bool hers = cc.bf > 0 && cc.bf == cc.hid;
  return !editing && !hers;
}

}  // namespace picnic
