// QuestGuide: the tutorial's last step, in which the guide points out the help and the way to the quests.
#pragma once

#include "engine/base/routine.h"

namespace QuestGuide {

// Darkens the screen, before it fades in.
void Cover();
void Uncover();
// Ends the tutorial, and enters the home anew.
Routine Run();

}  // namespace QuestGuide
