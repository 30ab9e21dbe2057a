// TutorialUtil: the driver of the first-play tutorial. Each scene that hosts a step hands it back here; the driver
// saves the next step on the server, makes the local data that the next screen shows, and opens that screen.
#pragma once

#include <string>

#include "data/user/tutorial_sequence.h"

namespace TutorialUtil {

// The preference that keeps the chosen helper across a restart, until the data reset.
inline const std::string tutorialRestartKey = "tutorialRestart";
inline constexpr int kNoHelper = -1;

// The character chosen in the present helper step, which is also its helper's id.
int SelectHelperCharaId();
void SetHelper(int helper);

// Called when the step `nowSeq` is finished: records, prepares and opens the next.
void RequestNextSequence(Sequence nowSeq);

// Whether the stored step leaves some of the tutorial to play.
bool IsStoredSequenceOpen();
// Opens the stored step again with its local data made anew, the step after it when nothing of it is left to play,
// or the home once the tutorial is over.
void ResumeStoredSequence();

// Replaces the managers' data by what step `seq` shows; steps without data of their own change nothing.
void UpdateDataManagerByDirect(Sequence seq);
// For the growth guide of the party editor: character 1's first promotion, paid from the local items.
void UpdateDataManagerByCharaGrow();

}  // namespace TutorialUtil
