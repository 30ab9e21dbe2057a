// SceneOpening: plays the opening movie once in the first-play tutorial, full screen under a bar of controls that
// shows itself for a moment after each touch, and then hands the tutorial on.
#pragma once

#include <optional>

#include "core/animation/ex_animator.h"
#include "core/scene/base_scene.h"
#include "engine/base/routine_host.h"
#include "ui/movie/movie_bar_view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"

class SceneOpening final : public BaseScene {
 public:
  MEMBER_ENUM(STEP, INIT, DOWNLOAD, PLAY, STOP, END);

  // The seconds that the bar stays after a touch.
  static constexpr float CTRL_TIME = 1.5F;
  static inline const std::string kMovie = "OpeningMovie_M";
  static inline const std::string kMusic = "prd_bgm0007";
  static inline const std::string kBarTemplate = "SceneMenu/GUI/Prefab/GUI_Movie";
  static constexpr int kMusicFadeOut = 15;

  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  void Update() override;
  void OnDisableScene() override;
  void OnDestroyScene() override;

  void OnClickButton(CguiButtonCtrl& button);

  STEP step = STEP::INIT;

 private:
  void UpdateMovie();
  void UpdateBar();
  void PlayBar(ExCguiStatus status);

  Ref<Node> basePanel;
  Ref<Node> moviePanel;
  Ref<ExAnimator> ctrlPanel;
  std::optional<MovieBarView> ctrlData;
  RoutineHandle load;
  bool cancel = false;
  float movieTime = 0;
  float seekTime = -1;
};
