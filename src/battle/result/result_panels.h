// ResultPanels: the result's three panels (the base with its four boards, the back, and the windows above them), made
// once with the scene and kept until it goes. Each result starts them as they stood before any board played, with the
// quest's name, its turns and the missions' bonus, and shows them once every part has entered.
#pragma once

#include "battle/result/result_screen.h"
#include "core/scene/scene_part.h"

namespace battle::result {

class ResultPanels final : public ScenePart {
 public:
  // Builds the panels and their holders, which take no touch but on the buttons, and the missions' bonus icon.
  explicit ResultPanels(ResultScreen& screen);
  ~ResultPanels() override;

  void OnEnableScene() override;
  // The panels show in the entry's second frame.
  bool OnEnableSceneWait() override;
  void OnDisableScene() override;

 private:
  void ResetWidgets() const;
  void SetupInfo() const;

  ResultScreen& screen_;
};

}  // namespace battle::result
