#include "home/notices/quest_guide.h"

#include "engine/base/diagnostics.h"

void QuestGuide::Cover() { Unbuilt("TutorialMaskCtrl"); }
void QuestGuide::Uncover() {}
Routine QuestGuide::Run() { co_return; }
