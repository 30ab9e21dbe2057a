// CharaMotion: the motion of one character: the request for the next, the clock, and the variants of ears and tail.
#pragma once

#include <optional>
#include <string>

#include "render/chara/chara_rig.h"

class CharaGaze;
class PoseCrossFade;

struct MotionReq {
  // Empty for no request.
  std::string name;
  bool loop = false;
  float speed = 1;
  float fade = 0;
  float fadeL = 0;
  bool turn = false;
  // Where the character's node goes when the motion starts.
  std::optional<Vec3> position;
  std::optional<float> rotation;
};

// A requested motion is held still in its animators and shown at this clock's time. A production's motion has no
// length here, and runs on the animators' clocks.
class CharaMotion {
 public:
  static constexpr float kFramesPerSecond = 30;

  CharaMotion(CharaRig& rig, PoseCrossFade& crossFade, CharaGaze& gaze)
      : rig_(rig), crossFade_(crossFade), gaze_(gaze) {}

  void Request(MotionReq request);
  void PlayByAuth(const std::string& key, float startTime, float speed, bool loop);
  void Step(bool playsSound);

  bool IsRequested() const { return !motionReq.name.empty(); }
  // That of the request, when there is one.
  const std::string& CurrentName() const { return IsRequested() ? motionReq.name : motionName_; }
  const std::string& ShownName() const { return motionName_; }
  bool IsPlaying() const { return rig_.isFinishInit && (rig_.body.IsAnimated() || IsRequested()) && !motionEnd_; }
  bool IsOfSharedSet() const;

  float Speed() const { return motionSpeed_; }
  void SetSpeed(float speed);
  float Time() const;
  float Length() const;
  void RequestTime(float time);
  void RequestFrame(int frame);
  // Of the animators.
  void SetClipTime(float time);

  MotionReq motionReq;
  bool motionLoop = false;
  Callback<float()> authPlayer;

 private:
  // The variant before a frame, and from then on.
  struct VariantPlan {
    bool operator==(const VariantPlan&) const = default;
    int At(int now) const { return now < frame || frame < 1 ? before : after; }

    int before = 0;
    int frame = 0;
    int after = 0;
  };

  // Gives the time by which the motion has overrun its end, from which the next one starts.
  float AdvanceClock();
  float ClipTime() const;
  void Start(const MotionReq& request, float carry, bool playsSound);
  void PlanVariants(const CharaModelReferencer::RefAnime* own, const CharaModelReferencer::RefAnime* shared);
  const CharaModelReferencer::RefAnime* OwnEntry() const;
  void ContinueBody();
  void ContinueOption(OptionParts& option, int wanted, float time);
  void Hold(PartsData& part, float time) const;

  CharaRig& rig_;
  PoseCrossFade& crossFade_;
  CharaGaze& gaze_;
  std::string motionName_;
  // When negative, the seconds that the motion is stretched to; the time is then real seconds, not the clip's.
  float motionSpeed_ = 0;
  float motionLength_ = 0;
  float motionTime_ = 0;
  float motionTimeReq_ = -1;
  bool motionEnd_ = false;
  VariantPlan earPlan_;
  VariantPlan tailPlan_;
};
