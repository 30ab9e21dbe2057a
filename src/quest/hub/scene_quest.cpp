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
  Register(p.visit, {.visit = 0, .leave = 0});
  Register(p.decorations, {.frame = 0});
  Register(p.panelChange, {.frame = 1});
  Register(p.hub.Showings(), {.frame = 2, .leave = 1});
  Register(p.nextScene, {.frame = 3});
}

void SceneQuest::OnEnter(const Shared<SceneArgs>& args) { hub_->Enter(args.As<Args>()); }
