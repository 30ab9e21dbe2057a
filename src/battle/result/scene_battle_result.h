// SceneBattleResult: the screen after a won quest, a PvP or training battle, or a quest skip. A scene of parts: the
// panels, the battle's posed field, the sounds, the taps, the quest board and the other boards with their party rows,
// bond window and rematch, the result's sequences and the way out, which share a ResultScreen. The scene is kept and
// entered again for every result, each with a fresh state.
#pragma once

#include "battle/result/result_state.h"
#include "core/scene/parts_scene.h"

namespace battle {

class SceneBattleResult final : public PartsScene {
 public:
  using Args = SceneBattleResultArgs;

  SceneBattleResult();
  ~SceneBattleResult() override;

  const result::ResultState& State() const;

 protected:
  void CreateParts() override;
  // The result on show: a fresh state for the record.
  void OnEnter(const Shared<SceneArgs>& args) override;

 private:
  struct Parts;

  Parts* parts_ = nullptr;
};

}  // namespace battle
