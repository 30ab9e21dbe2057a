// LookAtCamera: turns its node towards the effects' billboard camera whenever that camera sees it.
#pragma once

#include "engine/scene/component.h"

class LookAtCamera final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // When false it turns only about the vertical axis.
  bool VRotation = true;
  FIELDS(VRotation);

 private:
  void Turn();
};
