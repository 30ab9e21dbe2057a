// CharaEditGuides: the two steps of the first-play guide that the character scene plays when its record asks: the party
// step (a new friend into the party, the story's photo into a pocket) and the growth step (a wild release). Each only
// darkens the screen, opens a hole over the control to press, points at it, lets the guide speak and waits, one step a
// frame beside the scene's own, while the scene changes its modes on the player's taps. A guide ends with the visit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chara/edit/chara_edit_flow.h"
#include "chara/edit/chara_edit_state.h"
#include "chara/edit/chara_edit_top.h"
#include "core/scene/scene_part.h"
#include "engine/base/routine_host.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace chara_edit {

class CharaEditGuides final : public ScenePart {
 public:
  CharaEditGuides(CharaEditState& state, const CharaEditTop& top, const CharaEditFlow& flow)
      : state_(state), top_(top), flow_(flow) {}

  // The guide that the record names, which begins at once; the growth guide needs the growth screen.
  void OnEnableScene() override;
  void OnDisableScene() override { runner_.StopAll(); }

  Routine TutorialPartyEdit();
  Routine GuideToPartyButton();
  Routine GuideNewFriendIn();
  Routine GuidePhotoIn();
  Routine TutorialCharaGrow();

 private:
  // 露米's balloon, or that of the friend whose portrait is named; its end, or the player's tap past its last message,
  // sets gotoNextStepByTutorial.
  void Speak(TutorialMaskCtrl::CharaDispType type, std::vector<std::string> messages, bool portrait = true,
             std::string_view charaImagePath = {});
  Routine UntilTutorialStep();

  CharaEditState& state_;
  const CharaEditTop& top_;
  const CharaEditFlow& flow_;
  // The frame loop steps a guide after the frame's updates, from its first step in the entry on, so that it reads
  // what the scene's frame has just changed.
  RoutineHost runner_;
};

}  // namespace chara_edit
