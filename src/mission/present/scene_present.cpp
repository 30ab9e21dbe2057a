#include "mission/present/scene_present.h"

#include "data/data_manager.h"
#include "data/present/data_manager_present.h"

ScenePresent::ScenePresent()
    : PanelSceneOf(
          {.scene = SceneName::ScenePresent, .title = "禮物", .back = PanelBack::kHome, .showAtEntry = false}) {}

void ScenePresent::OnEnter(const Shared<SceneArgs>& /*args*/) {
  DataManager::DmPresent().RequestGetPresentList();
  DataManager::DmPresent().RequestGetHistoryist();
  Prepare(ShowPresents());
}

Routine ScenePresent::ShowPresents() {
  // A refusal has been told by the request gate; the screen then shows what the box data holds.
  co_await RequestsAnswered();
  ShowPanel();
  controller().Setup();
}
