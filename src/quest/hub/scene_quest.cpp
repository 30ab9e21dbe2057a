#include "quest/hub/scene_quest.h"

#include "core/scene/frame_step.h"
#include "quest/hub/quest_hub.h"

namespace {

// The hub's visit: the entry waits for the player's quests before it restores the panel; then the start of control,
// and the leave.
class HubVisit final : public ScenePart {
 public:
  explicit HubVisit(QuestHub& hub) : hub_(hub) {}

  void OnEnableScene() override { Prepare(hub_.Arrive()); }
  void OnStartControl() override { hub_.StartControl(); }
  void OnDisableScene() override { hub_.Leave(); }

 private:
  QuestHub& hub_;
};

}  // namespace

struct SceneQuest::Parts {
  QuestHub hub;
  HubVisit visit{hub};
  FrameStep decorations{{&hub, [this] {
                           hub.UpdateDecorations();
                           return true;
                         }}};
  FrameStep panelChange{{&hub, [this] {
                           hub.UpdatePanelChange();
                           return true;
                         }}};
  FrameStep nextScene{{&hub, [this] {
                         hub.UpdateNextScene();
                         return true;
                       }}};
};

SceneQuest::SceneQuest() = default;
SceneQuest::~SceneQuest() = default;

void SceneQuest::CreateParts() {
  Parts& p = MakeParts<Parts>();
  hub_ = &p.hub;
  // The frame redraws the counts and the campaign lines before it takes up a panel request, then plays the
  // presentations, and hands a change of scene to the scene manager after them; the presentations end with the visit.
  AddToWalk(ScenePhase::kVisit, {p.visit});
  AddToWalk(ScenePhase::kFrame, {p.decorations, p.panelChange, p.hub.Showings(), p.nextScene});
  AddToWalk(ScenePhase::kLeave, {p.visit, p.hub.Showings()});
}

void SceneQuest::OnEnter(const Shared<SceneArgs>& args) { hub_->Enter(args.As<Args>()); }
