// The story player's rules as plain functions over rows and numbers: auto mode's timers, the summary walk, which
// music and sound a row names, and where characters return when a motion ends.
#pragma once

#include <string>
#include <vector>

#include "data/chara/chara_motion_define.h"
#include "engine/base/geometry.h"
#include "story/player/scenario_play_state.h"

namespace ScenarioRules {

// What auto mode does in one frame.
enum class AutoAct { kNothing, kClickScreen, kChooseFirst };

struct AutoFrame {
  // Auto mode is on, and neither the skip window nor the log is open.
  bool running = false;
  // The current row is the dialogue or the narration row; and its text is whole.
  bool onTextRow = false;
  bool textComplete = false;
  bool choiceShown = false;
  float deltaTime = 0;
};

using AutoTimers = ScenarioAutoTimers;

// Counts the timers on, or zeroes them while auto mode rests, and tells what to do. A line moves on once the wait is
// over and its text has been whole for more than a tenth of a second.
AutoAct StepAuto(AutoTimers& timers, const AutoFrame& frame);

// The log of the rest of the story, from row `from` on, as the summary lists it: lines, narrations and the first
// choice of each SELECT, following choices and jumps. A row met a second time ends the walk, so a script whose path
// returns cannot make it endless.
std::vector<ScenarioLogEntry> SummaryOf(const ScenarioScriptData& script, int from);

// The speaker of a dialogue row: its own name, else that of its cast entry (of the second form's speakers for
// SERIF_VEYLA), as the plate shows it.
std::string SpeakerOf(const ScenarioScriptData& script, const ScenarioRowData& row);
// The text a dialogue row puts into the log: the second text when there is one.
const std::string& LoggedTextOf(const ScenarioRowData& row);

// The music command of a BGM row.
struct MusicOrder {
  enum class Kind { kStop, kPlay, kFadeOut, kNothing };
  Kind kind = Kind::kNothing;
  std::string cue;
  // Milliseconds.
  int fadeIn = 0;
  int fadeOut = 0;
  bool operator==(const MusicOrder&) const = default;
};
MusicOrder MusicOf(const ScenarioRowData& row);

// The cue that a sound number names: SE_TYPE from 1 to 52, or below 0 an entry of the script's own list (-1 the
// first). Empty for any other number.
struct SoundOrder {
  std::string name;
  bool looping = false;
  bool operator==(const SoundOrder&) const = default;
};
SoundOrder SoundOf(int number, const std::vector<std::string>& seSheetList);

// The zoom and shake of the background, which persist from row to row.
struct BackgroundSettings {
  Vec3 BgShakePower;
  Vec3 BgShakeSpeed;
  float BgZoomScale = 1;
  float BgZoomTime = 0;
};
struct BackgroundMotion {
  ScenarioDefine::BG_EFFECT_TYPE bgZoomType = ScenarioDefine::BG_EFFECT_TYPE::ZOOM_NONE;
  Vec3 bgZoomPos;
  float bgZoomScl = 1;
  float bgZoomRate = 1;
  ScenarioDefine::BG_EFFECT_TYPE bgShakeType = ScenarioDefine::BG_EFFECT_TYPE::NORMAL;
  Vec3 bgShakePos;
  Vec3 bgShakePwr;
};
struct BackgroundPlace {
  Vec3 position;
  float scale = 1;
};
// One frame of the background: the shake swings and dies down, the zoom runs towards its anchor, and the picture
// grows so that shaking never shows its edges. `width` is that of the background's rectangle.
BackgroundPlace StepBackground(BackgroundMotion& motion, const BackgroundSettings& settings, float width,
                               float deltaTime);

// The motion a character returns to after `key`: the weapon's and the song's own standbys, else the story's.
CharaMotionDefine::ActKey StandbyMotionOf(CharaMotionDefine::ActKey key);

}  // namespace ScenarioRules
