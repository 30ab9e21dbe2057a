// CharaEditState: what the character scene's parts share of a visit: the mode asked for and the one shown, the visit's
// record, the scene to leave to, and the guides' signal.
#pragma once

#include "core/scene/scene_name.h"
#include "data/deck/user_deck_data.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "engine/base/shared.h"

namespace chara_edit {

struct CharaEditState {
  // A button or a screen only asks; the flow changes the mode shown in its frame.
  CharaEditMode requestMode = CharaEditMode::INVALID;
  UserDeckData::Category requestDeckCategory = UserDeckData::Category::NORMAL;
  CharaEditMode currentMode = CharaEditMode::INVALID;
  // Null when the visit came with no record of its kind.
  Shared<SceneCharaEditArgs> sceneArgs;
  SceneName requestNextScene = SceneName::None;
  Shared<SceneArgs> requestArgs;
  // `requestArgs` go as they are, not the visit's return record.
  bool requestArgsOwn = false;
  // The menu bar's return was handled in this frame.
  bool isTapReturnButton = false;
  // Set when DECK or CHARA_GROW is entered with a guide's record, and by the guide's balloons.
  bool gotoNextStepByTutorial = false;
};

}  // namespace chara_edit
