/*
 * Starts the guide that the visit's record names, or none, by asking the same OpeningOf that the
 * flow uses, so that both read the record alike.
 */
#include "chara/edit/chara_edit_guides.h"

#include "chara/edit/chara_edit_modes.h"

namespace chara_edit {

void CharaEditGuides::OnEnableScene() {
  switch (OpeningOf(state_.sceneArgs.Get()).tutorial) {
    case Tutorial::kPartyEdit:
      runner_.Start(TutorialPartyEdit());
      break;
    case Tutorial::kCharaGrow:
      runner_.Start(TutorialCharaGrow());
      break;
    case Tutorial::kNone:
      break;
  }
}

}  // namespace chara_edit
