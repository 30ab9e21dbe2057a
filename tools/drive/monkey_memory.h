// MonkeyMemory: what the monkey keeps in mind as it plays. It tries the buttons that it has not touched on a scene
// before those it has, looks for the way out of a scene where it has stayed too long, and remembers where it has been.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace drive {

class MonkeyMemory {
 public:
  // The scene that shows now, before each touch; an empty name, between scenes, changes nothing. True on the first
  // visit of the run to that scene.
  bool Enter(const std::string& scene);
  const std::string& Scene() const { return scene_; }

  // Of the buttons in reach, each named by what sets it apart, the one to touch: most often one that it has not tried
  // on this scene yet, while there is one, and it is then tried. Nothing for a touch anywhere at all.
  std::optional<std::size_t> Choose(const std::vector<std::string>& buttons, RandomSource& random);

  // The touches since the scene last changed.
  int TouchesHere() const { return touchesHere_; }
  // Every touch after so many on one scene looks for the way out, except on the home, where every mode starts, and in
  // a battle, which is played to its end.
  bool HasStayedTooLong() const;

  // The scenes reached, in their order, with the number of the touch that first reached each.
  const std::vector<std::pair<std::string, int>>& Reached() const { return reached_; }

 private:
  std::string scene_;
  int touches_ = 0;
  int touchesHere_ = 0;
  std::map<std::string, std::set<std::string>, std::less<>> tried_;
  std::vector<std::pair<std::string, int>> reached_;
};

// The paths of the menu's buttons that leave a mode, the first preferred: the home button, then the back button. They
// never count as untried, so that the monkey does not leave each mode as soon as it comes in.
inline constexpr std::string_view kWaysOut[] = {"GUI_CmnMenu/Btn_Home", "GUI_CmnMenu/TitleBase/Btn_Back"};

// What sets a button apart on its scene: its path, with "(Clone)" left out, and its texts without their digits, so that
// a counter or a clock on it does not make it a new button each second.
std::string ButtonName(const std::string& path, const std::vector<std::string>& texts);

}  // namespace drive
