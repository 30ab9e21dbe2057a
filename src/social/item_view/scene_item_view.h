// SceneItemView: the owned-item screen, reached from the other menu's 持有道具.
#pragma once

#include "social/item_view/sel_item_view_ctrl.h"
#include "ui/shell/panel_scene.h"

class SceneItemView final : public PanelSceneOf<SelItemViewCtrl> {
 public:
  SceneItemView()
      : PanelSceneOf({.scene = SceneName::SceneItemView,
                      .panel = "SceneMenu/GUI/Prefab/GUI_ItemList",
                      .title = "持有道具一覽"}) {}

 private:
  void OnEnter(const Shared<SceneArgs>& /*args*/) override {
    controller().Setup();
    controller().InitializeItemInfo();
  }
  // The bar stays disabled while the panel plays its way out.
  void OnClickReturnButton() override {
    DisableMenu();
    controller().OnClickReturnButton();
  }
  CguiCmnMenuCtrl::OnClickMoveSequenceButton MenuShortcuts() override {
    return {&controller(), &SelItemViewCtrl::OnClickMoveSequenceButton};
  }
};
