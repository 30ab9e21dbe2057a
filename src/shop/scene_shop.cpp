/*
 * Connects the shop controller to the scene flow. OnEnter starts the controller's setup and hands
 * UntilSetUp to Prepare, which waits until the controller says the scene can be used. A return
 * press goes first to the controller; if it is not handled there, the scene named in the arguments
 * is requested, or else home.
 */
#include "shop/scene_shop.h"

#include "data/data_manager.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/shop/data_manager_shop.h"
#include "engine/base/waits.h"

SceneShop::SceneShop()
    : PanelSceneOf({.scene = SceneName::SceneShop,
                    .title = "商店",
                    .background = BgTexture("selbg_shop"),
                    .music = "prd_bgm0001",
                    .back = PanelBack::kScene}) {}

void SceneShop::OnCreatePanel(Node& panel) {
  PanelSceneOf::OnCreatePanel(panel);
  controller().onRequestScene = {this, [this](SceneRequest request) { RequestScene(std::move(request)); }};
}

void SceneShop::OnEnter(const Shared<SceneArgs>& args) {
  shopArgs = args.As<SceneShopArgs>();
  controller().Setup(shopArgs);
  Prepare(UntilSetUp());
}

Routine SceneShop::UntilSetUp() {
  co_await Until([this] { return controller().IsEnableScene(); });
}

void SceneShop::OnLeave() {
  controller().Teardown();
  // Teardown leaves this set alone, so it can still be read here; an empty set sends no request.
  if (!controller().DispNewGoodsId.empty()) {
    DataManager::DmShop().RequestActionUpdateNewFlag(controller().DispNewGoodsId);
  }
}

void SceneShop::OnClickReturnButton() {
  if (controller().OnClickReturnButton()) return;
  if (shopArgs && shopArgs->resultNextSceneName != SceneName::None) {
    RequestScene({shopArgs->resultNextSceneName, shopArgs->resultNextSceneArgs});
  } else {
    RequestScene({SceneName::SceneHome});
  }
}
