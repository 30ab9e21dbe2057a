// FirstVisit: the first visit's four pages, shown once the screen is idle, and the flag that keeps them from showing
// again. Until it is settled no refill is sent, no drop shown, no stage reloaded and no scene changed.
#pragma once

#include "core/scene/scene_part.h"
#include "picnic/scene/picnic_state.h"

namespace picnic {

class FirstVisit final : public ScenePart {
 public:
  static constexpr int kPages = 4;

  explicit FirstVisit(PicnicState& state) : state_(state) {}

  bool Update() override;

 private:
  void OnClose(bool chose);
  // Settles the first visit once the flag sent is answered.
  Routine AwaitFlag();

  PicnicState& state_;
};

}  // namespace picnic
