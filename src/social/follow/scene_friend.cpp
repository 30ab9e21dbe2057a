#include "social/follow/scene_friend.h"

#include "data/data_manager.h"

void SceneFriend::OnEnter(const Shared<SceneArgs>& /*args*/) {
  DataManager::DmHelper().RequestGetFollowsList();
  Prepare(ShowLists());
}

// Unanswered, the gate has told why, and the lists show what the manager kept.
Routine SceneFriend::ShowLists() {
  co_await RequestsAnswered();
  ShowPanel();
  controller().Setup();
}
