/*
 * Keeps the open parameter from entry until the back button needs it, has the controller set the
 * menu up anew at each entry, and has it close its windows when the scene is left.
 */
#include "pvp/ranking/scene_ranking.h"

#include "pvp/ranking/ranking_rules.h"

SceneRanking::SceneRanking()
    : PanelSceneOf({.scene = SceneName::SceneRanking,
                    .title = "排名",
                    .background = BgTexture("selbg_home_in"),
                    .music = "prd_bgm0013",
                    .back = PanelBack::kScene}) {}

void SceneRanking::OnEnter(const Shared<SceneArgs>& args) {
  sceneOpenParam = args.As<RankingOpenParam>();
  controller().Setup();
}

void SceneRanking::OnLeave() { controller().CloseWindows(); }

void SceneRanking::OnClickReturnButton() { RequestScene(ranking_menu::ReturnOf(sceneOpenParam)); }
