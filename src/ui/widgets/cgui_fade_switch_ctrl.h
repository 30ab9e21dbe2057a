// CguiFadeSwitchCtrl: shows several contents in turn in one place, by fading its canvas group out and in.
#pragma once

#include "engine/scene/node.h"

// It follows real time, so switches with the same settings stay in step.
class CguiFadeSwitchCtrl : public Component {
 public:
  void SetPatternNum(int count);

  void OnEnable() override;
  void Update() override;

  // Gets the number of the content to show: at the start, and whenever nothing is visible.
  Callback<void(int count, Node& go)> onChangeInfo;
  // Their sum is each content's turn, in seconds.
  float _DispDuration = 1;
  float _MoveDuration = 0.5F;
  FIELDS(_DispDuration, _MoveDuration, _patternNum);

 private:
  int _patternNum = 1;
  bool _validate = true;
  float _oldTime = 0;
};
