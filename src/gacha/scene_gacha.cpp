/*
 * Brings the gacha screen up in two stages: entering requests the list and sets the controller up,
 * and a routine fills the screen once the requests are answered and the guide's model is ready.
 * The controller leaves through a callback that sets requesting_, and its click handlers read that
 * flag back.
 */
#include "gacha/scene_gacha.h"

#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/scene_args/scene_gacha_args.h"
#include "engine/base/waits.h"

SceneGacha::SceneGacha()
    : PanelSceneOf({.scene = SceneName::SceneGacha,
                    .title = "招待（轉蛋）",
                    .background = BgTexture("selbg_Gacha"),
                    .music = "prd_bgm0010",
                    .back = PanelBack::kController}) {}

void SceneGacha::OnCreatePanel(Node& panel) {
  PanelSceneOf::OnCreatePanel(panel);
  controller().requestNextSceneCb = [this](SceneRequest request) {
    requesting_ = true;
    RequestScene(std::move(request));
  };
  controller().isRequestingNextSceneCb = [this] { return requesting_; };
}

void SceneGacha::OnEnter(const Shared<SceneArgs>& args) {
  // Still true if the last visit ended by a request; the buttons would then ignore every click.
  requesting_ = false;
  DataManagerGacha& gachas = DataManager::DmGacha();
  gachas.RequestGetGachaList();
  gachas.SelectedGachaIdHashSet.emplace();
  controller().Setup(args.As<GachaOpenParam>());
  Prepare(WaitForList());
}

Routine SceneGacha::WaitForList() {
  // A refused list has been told by the request gate; the screen then shows what the gacha data holds.
  co_await RequestsAnswered();
  co_await Until([this] { return controller().RenderCharaQPFinishedSetup(); });
  controller().SetupGachaData();
}

void SceneGacha::OnLeave() { controller().Disable(); }
