#include "tools/drive/monkey_memory.h"

#include <algorithm>

#include "engine/base/text.h"

namespace drive {
namespace {

// One touch in this many lands anywhere at all, to find what takes a tap without being a button.
constexpr int kAnywhereOneIn = 8;
// One choice in this many takes any button, tried or not, so that the same ones are also pressed in other orders.
constexpr int kAnyButtonOneIn = 4;
// Long enough for a battle, a story or a list of dozens of rows.
constexpr int kLongestStay = 150;

// The home, where every mode starts, and a battle, which a player plays to its end and its result rather than give up.
constexpr std::string_view kStays[] = {"SceneHome", "SceneBattle"};

bool IsWayOut(std::string_view button) {
  return std::ranges::any_of(
      kWaysOut, [button](std::string_view way) { return button.substr(0, button.find('|')).ends_with(way); });
}

}  // namespace

bool MonkeyMemory::Enter(const std::string& scene) {
  if (scene.empty()) return false;
  if (scene != scene_) {
    scene_ = scene;
    touchesHere_ = 0;
  }
  if (std::ranges::count(reached_, scene, &std::pair<std::string, int>::first) > 0) return false;
  reached_.emplace_back(scene, touches_);
  return true;
}

std::optional<std::size_t> MonkeyMemory::Choose(const std::vector<std::string>& buttons, RandomSource& random) {
  ++touches_;
  ++touchesHere_;
  if (buttons.empty() || random.Range(0, kAnywhereOneIn) == 0) return std::nullopt;
  std::set<std::string>& tried = tried_[scene_];
  std::vector<std::size_t> untried;
  for (std::size_t at = 0; at < buttons.size(); ++at) {
    if (!tried.contains(buttons[at]) && !IsWayOut(buttons[at])) untried.push_back(at);
  }
  const std::size_t chosen = !untried.empty() && random.Range(0, kAnyButtonOneIn) != 0
                                 ? random.Pick(untried)
                                 : static_cast<std::size_t>(random.Range(0, static_cast<int>(buttons.size())));
  tried.insert(buttons[chosen]);
  return chosen;
}

bool MonkeyMemory::HasStayedTooLong() const {
  return std::ranges::count(kStays, scene_) == 0 && touchesHere_ > kLongestStay;
}

std::string ButtonName(const std::string& path, const std::vector<std::string>& texts) {
  std::string name = Replace(path, "(Clone)", "");
  for (const std::string& text : texts) {
    name += '|';
    std::ranges::copy_if(text, std::back_inserter(name), [](char letter) { return letter < '0' || letter > '9'; });
  }
  return name;
}

}  // namespace drive
