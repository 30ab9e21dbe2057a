// MissionOpenParam: the tab that the mission screen opens on, and where its back button leads.
#pragma once

#include "core/scene/scene_name.h"
#include "data/mission/static_mission_data.h"

struct MissionOpenParam : SceneArgs {
  MissionOpenParam(MissionType type, int event) : missionType(type), eventId(event) {}

  MissionType missionType;
  // 0 for none.
  int eventId;
  SceneName returnSceneName = SceneName::SceneHome;
  Shared<SceneArgs> resultNextSceneArgs;
};
