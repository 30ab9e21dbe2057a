// ScenarioDialogue: the story's lines, in the dialogue window with its forms, tails, name plate and second text, and
// in the narration box; and the log, which every line, narration and choice joins and which the player can open.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "story/player/scenario_part.h"
#include "story/player/scenario_play_state.h"
#include "story/player/scenario_screen.h"

class ScenarioCast;

class ScenarioDialogue final : public ScenarioPart {
 public:
  ScenarioDialogue(ScenarioPlayState& play, ScenarioScreen& screen, ScenarioCast& cast);

  void DoOrder(const ScenarioRowData& data) override;

  void DoOrderSerif(const ScenarioRowData& data) { DoOrderSerifOf(data, false); }
  void DoOrderSerifVeyla(const ScenarioRowData& data) { DoOrderSerifOf(data, true); }
  void DoOrderNarration(const ScenarioRowData& data);
  void DoOrderSerifOff() { ResetGUIShows(); }
  // Hides the window's forms, the name plate, the texts, the second form's icon and the location title.
  void ResetGUIShows();
  void SetSerifCommon(const ScenarioRowData& data);
  void SetSerifFrame(const ScenarioRowData& data, bool isVeyla);
  // The speaker's name, after adding the line to the log.
  std::string SerifChara(const ScenarioRowData& data);
  StoryText CheckSerif(std::string_view serif) const;

  // The log window: opened at its first entry for the summary (with the end button), else at its last.
  void OpenLog(bool summary);
  void CloseLog();
  bool IsLogOpen() const { return screen_.gui.mLogWindow->IsActive(); }
  void SetupLog(int index, Node& go);

  // Whom the window's pop-up last played for; -1 for none.
  int mSerifCharaID = -1;

 private:
  void DoOrderSerifOf(const ScenarioRowData& data, bool veyla);
  void ShowForm(Node& form, const std::string& suffix);
  void ClickLog();
  void ClickLogEnd();

  ScenarioPlayState& play_;
  ScenarioScreen& screen_;
  ScenarioCast& cast_;
  struct LogRow {
    Ref<Node> node;
    ScenarioLogRowView view;
    // Where the row's line sits without ruby.
    float lineY = 0;
  };
  // The pooled rows of the log's list, each bound once.
  std::vector<LogRow> rows_;
};
