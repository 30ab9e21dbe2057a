// InputFieldDuplicateCtrl: undoes the doubled text of an input method that commits twice when the player taps
// elsewhere.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

class InputFieldDuplicateCtrl : public Component {
 public:
  // `after` with one copy of what was inserted into `before`, when it holds two. `anchor` is where the caret stood, in
  // UTF-16 units.
  static std::string WithoutDoubledInput(std::string_view before, int anchor, std::string_view after);

  void Update() override;

 private:
  std::string inputConfirmString_;
  int selectAnchorPos_ = 0;
};
