/*
 * Starts the rows that steer the story. A choice opens the prompt and leaves its two target rows
 * in the shared wait state; a jump changes the current row at once.
 */
#include "story/player/scenario_flow.h"

#include "story/player/story_text.h"

void ScenarioFlow::DoOrder(const ScenarioRowData& data) {
  if (data.mType == ScenarioDefine::TYPE::SELECT) DoOrderSelect(data);
  if (data.mType == ScenarioDefine::TYPE::JUMP) DoOrderJump(data);
}

void ScenarioFlow::DoOrderSelect(const ScenarioRowData& data) {
  const bool single = data.mFloatParams[0] > 0;
  ScenarioGUISelect& select = screen_.select;
  select.GetNode().SetActive(true);
  select.SetSelectLabel(StoryTexts::CheckSerif(data.mStrParams[0], play_.userName),
                        StoryTexts::CheckSerif(data.mStrParams[1], play_.userName), single);
  select.PlayStart(single);
  select.mSelectedRow = ScenarioGUISelect::kNone;
  // Reset restores the whole struct to its defaults, so it has to come before the targets and
  // labels are filled in.
  play_.waitParam.Reset();
  play_.waitParam.jumpRows = {data.mIntParams[2], data.mIntParams[3], -1};
  // The log puts the player's name into a label when it shows it.
  play_.waitParam.jumpText = {data.mStrParams[0], data.mStrParams[1], ""};
}
