// CharaReactions: what a character in a picture does by itself: it greets, waits, falls asleep and answers touches.
#pragma once

#include <deque>

#include "core/sound/sound_def.h"
#include "data/chara/chara_motion_define.h"
#include "engine/audio/playback.h"
#include "engine/base/routine_host.h"
#include "render/render_texture/chara_studio.h"

class RenderTextureChara;

class CharaReactions : public Tracked {
 public:
  using ActKey = CharaMotionDefine::ActKey;
  MEMBER_ENUM(CharaActType, INVALID, SCENE_IN, NEUTRAL, WAIT1, WAIT2, WAIT3, FACETOUCH, BODYTOUCH, WAITTOUCH);

  explicit CharaReactions(RenderTextureChara& widget) : widget_(widget) {}

  // Starts the cycle anew, with that action unless it is INVALID.
  void SetupLeaveAloneReaction(CharaActType firstAction);
  // From the start of the cycle on, also while it is asleep or suspended.
  bool IsOn() const { return isOn_; }
  void React(CharaStudio::Spot touched);
  // For a widget that is hidden: the cycle and a running interruption stop.
  void Suspend();
  bool IsGreetingAloud() const { return checkPlayVoice1stAction_.IsPlaying(); }

  // The cycle gives way to the queue, and starts again after each motion.
  void Interrupt(ActKey key, bool enableOverwrite);
  void StepInterruptions();

  bool isShop = false;

 private:
  struct Action {
    ActKey motion;
    VOICE_TYPE voice;
  };

  Action ActionOf(CharaActType type) const;
  audio::Playback Say(CharaActType type) const;
  void Idle();
  Routine LeaveAlone(CharaActType firstAction);
  Routine PlayInterruption(ActKey key);

  RenderTextureChara& widget_;
  bool isOn_ = false;
  bool isSleep_ = false;
  audio::Playback checkPlayVoice1stAction_;
  // Those that have not begun.
  std::deque<ActKey> interruptMotionList_;
  // Stepped before the widget's Update; its end starts the cycle again, and the next one waits for the next Update.
  RoutineHandle interruptMotionCtrl_;
  bool interruptionEnded_ = false;
  RoutineHost cycle_;
};
