// A mission notice that a test brings as a server's answer would, to see it wait out a room's hold and show after it.
#pragma once

#include "data/mission/user_mission_one.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/label.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/shell/canvas_manager.h"

class WatchedNotice {
 public:
  static constexpr std::string_view kText = "看著這個通知";

  // Queues it now.
  WatchedNotice() {
    UserMissionOne mission;
    mission.missionId = 990001;
    mission.missionContents = std::string(kText);
    mission.numerator = 1;
    mission.denominator = 2;
    CanvasManager::HdlMissionProgressCtrl().PushProgress(Share(mission));
  }

  // The banner shows it now.
  static bool Shows() {
    Node& banner = CanvasManager::HdlMissionProgressCtrl().GetNode().Child(0);
    return banner.IsActiveInHierarchy() && banner.At<ui::Label>("MissionInfo/Txt_Mission"_path).Text() == kText;
  }
};
