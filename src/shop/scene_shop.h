// SceneShop: the way into and out of the shop screen. Each visit fetches the shops anew, and on leaving reports the
// goods whose new mark was shown.
#pragma once

#include "shop/sel_shop_ctrl.h"
#include "ui/shell/panel_scene.h"

struct SceneShopArgs;

class SceneShop final : public PanelSceneOf<SelShopCtrl> {
 public:
  SceneShop();

 private:
  void OnCreatePanel(Node& panel) override;
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnLeave() override;
  void OnClickReturnButton() override;
  Routine UntilSetUp();

  Shared<SceneShopArgs> shopArgs;
};
