// TutorialUtil: the driver of the first-play tutorial.
#pragma once

#include <string>

#include "data/user/tutorial_sequence.h"

namespace TutorialUtil {

// The preference that keeps the chosen helper across a restart.
inline const std::string tutorialRestartKey = "tutorialRestart";
inline constexpr int kNoHelper = -1;

// The character chosen in the present helper step.
int SelectHelperCharaId();
void SetHelper(int helper);

// Called when the step `nowSeq` is finished: records, prepares and opens the next.
void RequestNextSequence(Sequence nowSeq);

}  // namespace TutorialUtil
