// MenuMissions: the badge of the mission button, and the two shortcuts to beginner and event missions.
#pragma once

#include <array>

#include "core/scene/scene_name.h"
#include "ui/shell/menu/menu_gui.h"

class MenuMissions {
 public:
  explicit MenuMissions(const MenuGui& gui);

  void Reset();
  // Reads the missions once each time the menu opens.
  void Update(bool isMenuOpen);
  // Empty for a shortcut that is hidden.
  Shared<SceneArgs> ArgsOfShortcut(int slot) const;

 private:
  const BadgeView& Mission_Badge_;
  std::array<const MenuIconButtonView*, 2> buttons_;
  // Of the shortcuts that show; 0 stands for the beginner missions.
  std::vector<int> missionEventIds_;
  bool isRead_ = false;
};
