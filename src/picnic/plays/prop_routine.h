// PropRoutine: one play's props on the picnic field, one routine per play over this one interface. The plays' frame
// step runs every routine every frame, whatever the play is, and the late step pins the held props to the friends'
// bones after the frame's animation; a routine whose play has no friends parks its props out of sight.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "picnic/scene/picnic_state.h"

class CharaModelHandle;
class EffectData;
class Node;
class RandomSource;

namespace picnic {

// A friend taking part in a play.
struct Player {
  Shared<CharaCtrl> cc;
  CharaModelHandle* model = nullptr;
  int key() const { return cc->pos.Key(); }
};

// What every routine reads of the field: its friends, its centre, whether the stage stands, and new effects on it.
class PropField {
 public:
  PropField(PicnicState& state, RandomSource*& random) : state_(state), random_(random) {}

  PicnicState& state() const { return state_; }
  PlayProps& props() const { return state_.props; }
  RandomSource& random() const { return *random_; }
  float dt() const;

  // The placed friends with a model and a routine whose place lies in play `g`, in list order; `standing` leaves out
  // those who still walk.
  std::vector<Player> Players(GameType g, bool standing) const;
  // The stage and its field camera are there (not while the stage is swapped).
  bool StageReady() const { return state_.stageCtrl && state_.camera; }
  // The characters' anchor on the field (field-local), at that height.
  Vec3 Centre(float height) const;
  // The yaw of the characters' anchor in the world, 0 without one.
  float AnchorYaw() const;
  // A field-local point of a world one.
  Vec3 ToField(Vec3 world) const;
  // A new effect under the field on the friends' layer, played; none when it cannot be had.
  Shared<EffectData> NewEffect(const std::string& name) const;
  static void Destroy(Shared<EffectData>& eff);

 private:
  PicnicState& state_;
  RandomSource*& random_;
};

class PropRoutine {
 public:
  explicit PropRoutine(PropField& field) : field_(field) {}
  PropRoutine(const PropRoutine&) = delete;
  PropRoutine& operator=(const PropRoutine&) = delete;
  virtual ~PropRoutine() = default;

  // One frame of the play's props.
  virtual void Advance() = 0;
  // Pins the held props to the friends' bones, after the frame's animation.
  virtual void Pin() {}
  // Destroys the props: the scene is left.
  virtual void Clear() = 0;

 protected:
  PropField& field_;
};

}  // namespace picnic
