// ScenarioPlayState: where a story stands, which the player core owns and its collaborators read and move on.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/routine_host.h"
#include "engine/base/shared.h"
#include "engine/scene/component.h"
#include "story/script/scenario_script_data.h"

// What a row that waits for input remembers: a choice's target rows and texts.
struct WaitParam {
  ScenarioDefine::TYPE type = ScenarioDefine::TYPE::LABEL;
  bool isWaitInput = false;
  std::array<int, 3> jumpRows = {-1, -1, -1};
  std::array<std::string, 3> jumpText;

  bool isAnyWait() const { return isWaitInput; }
  void Reset() { *this = {}; }
};

// The auto mode's timers, in seconds, and the wait that the player's option sets.
struct ScenarioAutoTimers {
  float fAutoWaitTime = 0;
  float fAutoSerifTime = 0;
  float fAutoWaitSpeed = 5;
};

// One entry of the story log: a speaker and a line, "NARRATION" and its text, or "【選項】" and the chosen label. The
// text keeps the mark of the player's name, which is put in when the entry is shown.
struct ScenarioLogEntry {
  std::string name;
  std::string text;
  bool operator==(const ScenarioLogEntry&) const = default;
};

class ScenarioPlayState {
 public:
  static inline const std::string kNarrationName = "NARRATION";
  static inline const std::string kChoiceName = "【選項】";

  // Routines of the rows run on the player's node, so they end with it.
  explicit ScenarioPlayState(Component& owner) : owner_(owner) {}

  int RowCount() const { return scenarioScriptData ? static_cast<int>(scenarioScriptData->rowDatas.size()) : 0; }
  bool IsPastEnd() const { return mScriptCnt < 0 || mScriptCnt >= RowCount(); }
  // The current row; none past the end.
  const ScenarioRowData* CurrentRow() const {
    return IsPastEnd() ? nullptr : &scenarioScriptData->rowDatas[mScriptCnt];
  }
  const ScenarioScriptData& Script() const { return *scenarioScriptData; }

  // The next row starts in the next frame.
  void MoveOn() {
    bNext = true;
    ++mScriptCnt;
  }
  // A sequence moves the story on only while its row is still the current one.
  void MoveOnFrom(int row) {
    if (mScriptCnt == row) MoveOn();
  }
  void JumpTo(int row) {
    mScriptCnt = row;
    bNext = true;
  }
  // A tap on the stage, or auto mode acting as one.
  void ClickScreen() {
    bClickScreen = true;
    bClickWindow = false;
    bClickPhoto = false;
  }
  void ResetAutoTimers() {
    autoTimers.fAutoWaitTime = 0;
    autoTimers.fAutoSerifTime = 0;
  }

  RoutineHandle StartRoutine(Routine routine) { return owner_.StartRoutine(std::move(routine)); }
  void AddLog(std::string name, std::string text) { logList.push_back({std::move(name), std::move(text)}); }

  Shared<ScenarioScriptData> scenarioScriptData;
  int mScriptCnt = 0;
  bool bNext = true;
  int mCharaCtrl = -1;
  int mSerifCtrl = -1;
  int mNarrationCtrl = -1;
  bool bClickScreen = false;
  bool bClickWindow = false;
  bool bClickPhoto = false;
  bool bAuth = false;
  bool bMovie = false;
  bool bIntroduce = false;
  // fAutoWaitTime, fAutoSerifTime and fAutoWaitSpeed.
  ScenarioAutoTimers autoTimers;
  int writerSpeed = 0;
  std::vector<ScenarioLogEntry> logList;
  WaitParam waitParam;
  // The player's name for the mark in lines, labels and narrations.
  std::string userName;

 private:
  Component& owner_;
};
