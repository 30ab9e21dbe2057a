// SceneBattleResult: the screen after a won quest, a PvP or training battle, or a quest skip. A thin scene over its
// collaborators (the quest board, the other boards, the party rows, the bond window and the rematch), which share a
// ResultScreen; the scene keeps the hooks: it builds the panels once, takes over the battle's posed field and picture
// at each result, starts a fresh per-result state, dispatches each frame to the board in use and leaves.
#pragma once

#include <memory>
#include <optional>

#include "battle/result/result_state.h"
#include "core/scene/base_scene.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"

struct SceneQuestArgs;
class CharaModelHandle;

namespace battle {

class SceneBattleResult : public BaseScene {
 public:
  using Args = SceneBattleResultArgs;

  SceneBattleResult();
  ~SceneBattleResult() override;

  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override;
  void OnStartControl() override {}
  void Update() override;
  void OnDisableScene() override;
  void OnDestroyScene() override;

  // The quest hub's arguments after this result: what the quest just played achieved.
  static Shared<SceneQuestArgs> CreateSceneQuestArgs(const SceneBattleResultArgs& args);
  const result::ResultState& State() const;

 private:
  struct Parts;
  // The battle's posed field, which the battle or the skip built: its camera, which the skip places and the effects
  // face.
  struct FieldView : View<FieldView> {
    using View::View;
    Ref<Node> camera = BindOptional("Result Camera");
  };

  void TakeField();
  void PlaceSkipField() const;
  void ResetWidgets() const;
  void SetupInfo() const;
  void OnTouch();
  void LeaveScene() const;

  std::unique_ptr<Parts> parts_;
  Ref<Node> filed;
  std::optional<FieldView> fieldView_;
  Ref<CharaModelHandle> chara;
};

}  // namespace battle
