// SceneRanking: the ranking menu below the menu bar. Its back button leads where its open parameter says, else home.
#pragma once

#include "data/scene_args/scene_ranking_args.h"
#include "pvp/ranking/sel_ranking_ctrl.h"
#include "ui/shell/panel_scene.h"

class SceneRanking : public PanelSceneOf<SelRankingCtrl> {
 public:
  SceneRanking();

 protected:
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnLeave() override;
  void OnClickReturnButton() override;
  bool HoldsMenu() const override { return controller().IsWindowOpen(); }

 private:
  Shared<RankingOpenParam> sceneOpenParam;
};
