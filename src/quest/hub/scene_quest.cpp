#include "quest/hub/scene_quest.h"

#include "quest/hub/quest_hub.h"

struct SceneQuest::Parts {
  QuestHub hub;
};

SceneQuest::SceneQuest() = default;
SceneQuest::~SceneQuest() = default;

void SceneQuest::CreateParts() {
  Parts& p = MakeParts<Parts>();
  hub_ = &p.hub;
  QuestHub& hub = p.hub;
  // The panel change begins the visit on the quest top before the restore asks for its panel, which the first frame
  // of control shows; the map's loading and the guide go on through the fade-in.
  AddToWalk(ScenePhase::kVisit, {hub.Visit(), hub.Flow(), hub.Map(), hub.Guide()});
  // The frame redraws the counts and the campaign lines before the flows step, then plays the presentations; the guide
  // sees a quest's choice in the frame in which the hand-off makes it, and the change of scene goes to the scene
  // manager after all of them.
  AddToWalk(ScenePhase::kFrame,
            {hub.Decorations(), hub.Flow(), hub.Map(), hub.Showings(), hub.Guide(), hub.TopMenu(), hub.NextScene()});
  // The quest top's flags not sent yet hold the exit until they are.
  AddToWalk(ScenePhase::kLeave, {hub.Visit(), hub.Showings(), hub.TopMenu()});
}

void SceneQuest::OnEnter(const Shared<SceneArgs>& args) { hub_->Visit().Enter(args.As<Args>()); }
