// SceneFade: covers the screen with one of the wipes, holds it covered, and uncovers it, blocking touches meanwhile.
#pragma once

#include "core/scene/scene_upcalls.h"
#include "engine/audio/playback.h"
#include "engine/scene/node.h"

namespace AEAuth3 {
class AEImage;
}
class CguiAECtrl;
class ExAnimator;

NAMED_ENUM(FadeStatus, FADE_OUT_PLAYING, FADE_OUT_FINISH, FADE_IN_PLAYING, FADE_IN_FINISH);

class SceneFade : public Tracked {
 public:
  // The wipes go below `fadeMask`, which it shows only during a fade.
  explicit SceneFade(Node& fadeMask);

  void Request(FadeType type);
  void Restart();
  void Close();
  void Update();

  bool IsFinished() const;
  bool IsFadeOut() const;
  bool IsWaitingForTouch() const { return currentFadeAe_ && !TouchFadeMask_; }

 private:
  void MakeWipe();
  void StartCovering();
  void Cover();
  void StartUncovering();
  void Uncover();
  void DropWipe();
  bool IsAnimationDone() const;

  Ref<Node> SystemFadeMask_;
  FadeStatus fadeStatus_ = FadeStatus::FADE_IN_FINISH;
  FadeType fadeType_ = FadeType::INVALID;
  bool requestFade_ = false;
  bool TouchFadeMask_ = false;
  Ref<Node> currentFade_;
  // One of the three drives the wipe.
  Ref<ExAnimator> currentFadeAnimation_;
  Ref<CguiAECtrl> currentFadeAe_;
  // Asks for the tap that cuts the losing wipe short.
  Ref<Node> txtTouch_;
  Ref<AEAuth3::AEImage> currentFadeAei_;
  audio::Playback loseSe_;
};
