// The steps of the first-play tutorial, as the server stores them.
#pragma once

#include "engine/base/enums.h"

namespace TutorialUtil {

NAMED_ENUM(Sequence, INVALID, FIRST, USER_SETTING, SCENARIO_00, BATTLE_00, SCENARIO_01, SCENARIO_02, BATTLE_01,
           SCENARIO_03, GACHA_PLAY, SCENARIO_04, PARTY_EDIT, HELPER_SELECT_00, BATTLE_02, SCENARIO_05, CHARA_GROW,
           HELPER_SELECT_01, SCENARIO_06, BATTLE_03, SCENARIO_07, DATA_RESET, OPENING_MOVIE, QUEST_GUIDE, END);

}  // namespace TutorialUtil
