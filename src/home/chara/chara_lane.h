// CharaLane: one row of the home room's frame. The frame loop steps the routines of the row's characters right before
// the lane's Update, in the order in which they were started, and the Update then does the room's work that reads what
// they did: the view character's before the room's crowding check, the residents' before the room hands back their
// places, the walkers' before it lets the next one in. The lanes stand on the room's own node after HomeCharaCtrl and
// are added while the field is hidden, so each showing of the field has the frame update the room and then each lane,
// in the order in which they were added.
#pragma once

#include <utility>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

class CharaLane final : public Component {
 public:
  // The room's work once the row's characters have had their frame.
  void SetFollowUp(Callback<> followUp) { followUp_ = std::move(followUp); }

  void Update() override { followUp_(); }

 private:
  Callback<> followUp_;
};
