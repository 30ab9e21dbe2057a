// ScenarioGUISelect: the choice prompt of a story, with one or two answers. It notes the answer; the player core
// takes it and moves the story on.
#pragma once

#include <optional>
#include <string>

#include "story/player/scenario_views.h"

class ScenarioGUISelect final : public Component {
 public:
  static constexpr int kNone = -1;

  // Once, when the screen has been built.
  void InitialiseSelect();
  // Prepares the prompt; one answer alone stands between the two usual places.
  void SetSelectLabel(std::string label1, std::string label2, bool isSingle);
  // START for two answers, LOOP for one.
  void PlayStart(bool isSingle);

  // 1 or 2 once answered, else kNone.
  int mSelectedRow = kNone;
  std::string label01;
  std::string label02;
  Vec2 singlePos;
  Vec2 doublePosOne;
  Vec2 doublePosTwo;

 private:
  std::optional<ScenarioSelectView> view_;
};
