// Components that move one property of their node by themselves, as their template says.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "ui/effects/curves.h"

// What the five property tweens share: a progress from 0 to 1 that a curve turns into a weight.
class PropertyTween : public Component {
 public:
  MEMBER_ENUM(PlayType, _Default, _PingPong, _Loop);

  float Progress() const { return progress_; }
  // co_await tween.PlayToEnd(): plays from the start, and waits until the pass has reached its end, or the tween has
  // been disabled, hidden or destroyed.
  Routine PlayToEnd();
  void Update() override;

  Curve _AnimationCurve;
  float _Duration = 1;
  PlayType _playType = PlayType::_PingPong;
  bool _UnscaledTime = false;
  FIELDS(_AnimationCurve, _Duration, _playType, _UnscaledTime);

 protected:
  virtual void Apply(float weight) = 0;
  // Whether it disables itself at the end of a single pass, where the others go on writing their last value.
  virtual bool StopsAtEnd() const { return false; }
  void Show(float progress);
  // From the start, as a tween enabled for the first time: a ping-pong that was on its way back sets out again.
  void Restart() {
    progress_ = 0;
    _ReverceTrigger = false;
  }

 private:
  static Routine UntilPassEnds(Ref<PropertyTween> tween, int passes);

  float progress_ = 0;
  // Passes that have reached the end.
  int passes_ = 0;
  bool _ReverceTrigger = false;
};

template <class T>
class TweenBetween : public PropertyTween {
 public:
  T _From;
  T _To;
  DERIVED_FIELDS(PropertyTween, _From, _To);

 protected:
  explicit TweenBetween(T both) : _From(both), _To(both) {}
  T At(float weight) const { return Lerp(_From, _To, weight); }
};

// The colour of the node's graphic.
class uGUITweenColor : public TweenBetween<Color> {
 public:
  uGUITweenColor() : TweenBetween(Color::White()) {}
  void OnEnable() override;

 private:
  void Apply(float weight) override;
};

// The colour of the node's mesh renderer.
class uGUITweenMeshColor : public TweenBetween<Color> {
 public:
  uGUITweenMeshColor() : TweenBetween(Color::White()) {}

 private:
  void Apply(float weight) override;
  bool StopsAtEnd() const override { return true; }
};

// The anchored position, or without a rectangle the local one.
class uGUITweenPosition : public TweenBetween<Vec3> {
 public:
  uGUITweenPosition() : TweenBetween(Vec3(0)) {}
  void OnEnable() override { Restart(); }

 private:
  void Apply(float weight) override;
};

// The world angles.
class uGUITweenRotation : public TweenBetween<Vec3> {
 public:
  uGUITweenRotation() : TweenBetween(Vec3(0)) {}

 private:
  void Apply(float weight) override { GetNode().SetEuler(At(weight)); }
  bool StopsAtEnd() const override { return true; }
};

class uGUITweenScale : public TweenBetween<Vec3> {
 public:
  uGUITweenScale() : TweenBetween(Vec3(1)) {}
  void OnEnable() override { Restart(); }
  void Update() override;

  // Follows the device's clock, so that all with the same settings are in step.
  bool synchronize = false;
  DERIVED_FIELDS(TweenBetween, synchronize);

 private:
  void Apply(float weight) override { GetNode().SetLocalScale(At(weight)); }
};

// Moves its node to where a target is when it is played.
class uGUITweenTransform : public Component {
 public:
  void TweenPlay();
  // Plays, and waits until the node has arrived, or the tween has been disabled, hidden or destroyed.
  Routine PlayToEnd();
  void TweenLocalPosGet();

  void OnStart() override { TweenLocalPosGet(); }
  void OnEnable() override { progress_ = 0; }
  void Update() override;

  Ref<Node> _target;
  Curve _AnimationCurve;
  float _Duration = 1;
  bool _play = false;
  FIELDS(_target, _AnimationCurve, _Duration, _play);

 private:
  static Routine UntilArrived(Ref<uGUITweenTransform> tween);

  Vec3 _targetPos;
  Vec3 _selfPos;
  float progress_ = 0;
};

// A flip-book on the node's image.
class uGUISpritAnimation : public Component {
 public:
  void OnStart() override;
  void Update() override;

  Curve AA;
  float delay = 0.5F;
  // Seconds for one pass.
  float LTime = 2;
  bool Loop = true;
  std::vector<Shared<ui::Sprite>> _image;
  FIELDS(AA, delay, LTime, Loop, _image);

 private:
  float WTime_ = 0;
};
