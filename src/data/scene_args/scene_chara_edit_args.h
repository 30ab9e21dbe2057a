// SceneCharaEditArgs: the character that the character screens open on.
#pragma once

#include "core/scene/scene_name.h"
#include "data/user/tutorial_sequence.h"

struct SceneCharaEditArgs : SceneArgs {
  // PARTY_EDIT runs the party-edit guide, CHARA_GROW the growth guide.
  TutorialUtil::Sequence tutorialSequence{};
  // To open in the growth screen, and in the overview; 0 for none.
  int growCharaId = 0;
  int detailCharaId = 0;
};
