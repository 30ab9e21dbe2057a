// SceneFriend: the way into the follow screen: the follow lists are fetched before it shows; the menu bar leads out.
#pragma once

#include "social/follow/sel_follow_ctrl.h"
#include "ui/shell/panel_scene.h"

class SceneFriend final : public PanelSceneOf<SelFollowCtrl> {
 public:
  SceneFriend()
      : PanelSceneOf(
            {.scene = SceneName::SceneFriend, .title = "追隨", .back = PanelBack::kHome, .showAtEntry = false}) {}

 private:
  void OnEnter(const Shared<SceneArgs>& args) override;
  Routine ShowLists();
};
