// MotionEventHandler: starts the motions that a production's events name, and keeps them in step with its clock.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class AuthCharaData;
class CharaModelHandle;
class ExAnimator;
namespace anim {
class ClipState;
struct ClipEvent;
}  // namespace anim

class MotionEventHandler final : public Component {
 public:
  // "CHARA_1_A__KEYTYPE_WALK__s0__e30__sp2": who, the motion, its first and last frame, and a divisor of its speed.
  // "KEYTYPELP_" loops the motion, and a bare name means "AUTH_" and that name.
  struct MotionParam {
    // From 0.
    int charaIndex = 0;
    std::string motion;
    // In seconds; a looping motion ends at -1.
    float start = 0;
    float end = 0;
    float speed = 1;
    bool loop = false;
  };

  // Throws for a text of another form.
  static MotionParam AnimeEventParse(const anim::ClipEvent& event);
  // Throws for a character that the production does not have.
  void AuthMotPlay(const anim::ClipEvent& event);

  void Update() override;

  std::vector<Shared<AuthCharaData>> charaModelList;
  // The production's clip. Without it the motions run by themselves, and are only stopped at their ends.
  Ref<anim::ClipState> animeState;

 private:
  struct MotionStopper {
    Ref<ExAnimator> anime;
    Ref<anim::ClipState> animeState;
    float stopTime = 0;
  };

  static Routine GachaMotionChange(Ref<CharaModelHandle> model);
  void AddStoppers(const CharaModelHandle& model, const MotionParam& param);
  void Scrub(const AuthCharaData& chara) const;

  std::vector<MotionStopper> motionStopperList_;
};
