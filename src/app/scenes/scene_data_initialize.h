// SceneDataInitialize: runs the routine that comes before the title, under a gauge of the master data's progress.
#pragma once

#include <optional>

#include "core/scene/base_scene.h"
#include "engine/base/callback.h"
#include "engine/base/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"

class SceneDataInitialize final : public BaseScene {
 public:
  // A routine that ends with the scene that start-up goes on to.
  explicit SceneDataInitialize(Callback<Task<SceneRequest>()> beforeTitle) : beforeTitle_(std::move(beforeTitle)) {}

  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  void OnStartControl() override;
  void Update() override;
  void OnDisableScene() override;
  void OnDestroyScene() override;

 private:
  void ShowScore(int finished, bool firstDownload) const;
  void ShowProgress(int done, int total) const;
  Routine BeforeTitle();

  Callback<Task<SceneRequest>()> beforeTitle_;
  Ref<Node> SceneDataInitObj_;
  // The gauge of the master data's progress, and the mask under it.
  struct GaugeView : View<GaugeView> {
    static constexpr ViewPlace kPlaces[] = {{"SceneLoading/GUI/Prefab/Server_Loading", ""}};
    using View::View;

    Ref<Node> Mask = Bind("Mask");
    Ref<Node> GageAll = Bind("Mask/GageAll");
    Ref<Node> Txt = Bind("Mask/GageAll/Txt");
    Ref<ui::Label> Num_Score_Txt = Bind<ui::Label>("Mask/GageAll/Num_Score_Txt");
    Ref<ui::Image> Gage = Bind<ui::Image>("Mask/GageAll/Gage");
    Ref<ui::Label> Num_Percent_Txt = Bind<ui::Label>("Mask/GageAll/Num_Percent_Txt");
  };

  Ref<Node> ServerLoadingObj_;
  std::optional<GaugeView> gauge_;
  // The master data have been seen loading, so their counts are this run's.
  bool mstChk_ = false;
  // Where start-up goes on once the routine has ended; the title, when it was dropped.
  SceneRequest next_{SceneName::SceneTitle};
  // Set by the routine's last step, which runs right after an Update: the next Update shows the full gauge and moves
  // on.
  bool finished_ = false;
};
