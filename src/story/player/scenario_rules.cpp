/*
 * Works out the story's rules from data handed in: what auto mode does next, who speaks, what the
 * log and the summary say, which music or sound a row means, and how the background moves.
 * StepAuto and StepBackground are meant to be called once a frame and keep their progress in the
 * timers or motion passed to them. The other functions only read their arguments and return a
 * result.
 */
#include "story/player/scenario_rules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/collections.h"
#include "story/player/story_text.h"

namespace ScenarioRules {
namespace {

using TYPE = ScenarioDefine::TYPE;
using ActKey = CharaMotionDefine::ActKey;

// A line's text must have been whole for longer than this before auto mode moves on.
constexpr float kAutoSerifTime = 0.1F;

}  // namespace

AutoAct StepAuto(AutoTimers& timers, const AutoFrame& frame) {
  const auto reset = [&] {
    timers.fAutoWaitTime = 0;
    timers.fAutoSerifTime = 0;
  };
  // Stopping clears both timers, so auto mode begins with a full wait when it runs again.
  if (!frame.running) {
    reset();
    return AutoAct::kNothing;
  }
  // The wait also runs while a line is still being written. With a wait of 5 s and a line complete
  // after 6 s, only the short pause after the text is left to pass.
  timers.fAutoWaitTime += frame.deltaTime;
  if (frame.onTextRow) {
    if (!frame.textComplete) return AutoAct::kNothing;
    timers.fAutoSerifTime += frame.deltaTime;
    if (timers.fAutoWaitTime < timers.fAutoWaitSpeed || timers.fAutoSerifTime <= kAutoSerifTime) {
      return AutoAct::kNothing;
    }
    reset();
    return AutoAct::kClickScreen;
  }
  if (timers.fAutoWaitTime < timers.fAutoWaitSpeed) return AutoAct::kNothing;
  reset();
  return frame.choiceShown ? AutoAct::kChooseFirst : AutoAct::kClickScreen;
}

std::string SpeakerOf(const ScenarioScriptData& script, const ScenarioRowData& row) {
  std::string name = row.mSerifCharaName;
  const auto& cast = row.mType == TYPE::SERIF_VEYLA ? script.veylaDatas : script.charaDatas;
  // A name in the row wins; otherwise the id looks it up in the list that fits the row's type. An
  // id outside that list leaves the name empty.
  if (name.empty() && HasIndex(cast, row.mSerifCharaID)) name = cast[row.mSerifCharaID].name;
  return StoryTexts::SpeakerName(name);
}

// The result refers into the row, so it must not outlive it.
const std::string& LoggedTextOf(const ScenarioRowData& row) {
  return row.mStrParams[2].empty() ? row.mStrParams[0] : row.mStrParams[2];
}

std::vector<ScenarioLogEntry> SummaryOf(const ScenarioScriptData& script, int from) {
  std::vector<ScenarioLogEntry> entries;
  std::set<int> visited;
  // Each row is visited once, which ends a story that jumps in a circle: a jump from row 7 back to
  // row 3 stops when 3 comes up again. A start outside the script gives an empty summary.
  for (int at = from; HasIndex(script.rowDatas, at) && visited.insert(at).second;) {
    const ScenarioRowData& row = script.rowDatas[at];
    switch (row.mType) {
      case TYPE::SERIF:
      case TYPE::SERIF_VEYLA:
        entries.push_back({SpeakerOf(script, row), LoggedTextOf(row)});
        break;
      case TYPE::NARRATION:
        entries.push_back({ScenarioPlayState::kNarrationName, row.mStrParams[0]});
        break;
      case TYPE::SELECT:
        entries.push_back({ScenarioPlayState::kChoiceName, row.mStrParams[0]});
        // Follows the first answer, whose label was just logged. The continue skips the ++at
        // below, which would pass over the target row.
        at = row.mIntParams[2];
        continue;
      case TYPE::JUMP:
        at = row.mIntParams[1];
        continue;
      default:
        break;
    }
    ++at;
  }
  return entries;
}

MusicOrder MusicOf(const ScenarioRowData& row) {
  const int number = row.mIntParams[0];
  const std::string cue = number < 0 ? row.mStrParams[0] : ScenarioDefine::BgmNameOf(number);
  // Tested before the fade type, so an empty cue stops the music whatever fade the row asks for.
  if (cue.empty()) return {.kind = MusicOrder::Kind::kStop};
  const int speed = row.mIntParams[2];
  const bool knownSpeed = HasIndex(ScenarioDefine::BgmSpeed, speed);
  switch (static_cast<ScenarioDefine::BGM_FADE_TYPE>(row.mIntParams[1])) {
    case ScenarioDefine::BGM_FADE_TYPE::NONE:
      return {.kind = MusicOrder::Kind::kPlay, .cue = cue};
    case ScenarioDefine::BGM_FADE_TYPE::FADE_IN:
      // A speed outside the table leaves the switch and gives the default order, as an unknown
      // fade type does.
      if (!knownSpeed) break;
      return {.kind = MusicOrder::Kind::kPlay, .cue = cue, .fadeIn = ScenarioDefine::BgmSpeed[speed]};
    case ScenarioDefine::BGM_FADE_TYPE::FADE_OUT:
      if (!knownSpeed) break;
      return {.kind = MusicOrder::Kind::kFadeOut, .fadeOut = ScenarioDefine::BgmSpeed[speed]};
  }
  return {};
}

SoundOrder SoundOf(int number, const std::vector<std::string>& seSheetList) {
  if (number >= 1 && number < ScenarioDefine::SE_COUNT) {
    return {.name = ScenarioDefine::SeNameOf(number),
            .looping = ScenarioDefine::loopSE(static_cast<ScenarioDefine::SE_TYPE>(number))};
  }
  // Negative numbers count through the script's own sheet from -1: with three entries, -3 is the
  // last and -4 gives an empty order. Widening before the negation keeps the smallest int from
  // overflowing.
  if (number < 0 && std::ssize(seSheetList) >= -static_cast<long long>(number)) {
    const std::string& name = seSheetList[-number - 1];
    return {.name = name, .looping = name.ends_with("_loop")};
  }
  return {};
}

BackgroundPlace StepBackground(BackgroundMotion& motion, const BackgroundSettings& settings, float width,
                               float deltaTime) {
  using BG_EFFECT_TYPE = ScenarioDefine::BG_EFFECT_TYPE;
  // The picture's half size, towards which a zoom's anchor leans.
  const Vec2 kHalfScreen{640, 360};
  constexpr float kScreenWidth = 1280;
  // A single shake ends once it has died down to this share of its power.
  constexpr float kShakeOnceEnd = 0.1F;
  constexpr float kQuickZoom = 0.01F;
  // Taken before the step below, which can shrink the powers.
  const float swing = std::max(std::abs(motion.bgShakePwr.x), std::abs(motion.bgShakePwr.y));
  const bool once = motion.bgShakeType == BG_EFFECT_TYPE::SHAKE_ONCE;
  if (once || motion.bgShakeType == BG_EFFECT_TYPE::QUAKE) {
    // The sign of the power is the direction of travel, and reaching it turns the shake round. A
    // single shake with power 8 swings to 8, then -6, then 4.5; a quake keeps its full power.
    const float reversal = once ? -0.75F : -1.0F;
    for (int axis = 0; axis < 2; ++axis) {
      float& offset = motion.bgShakePos[axis];
      float& amplitude = motion.bgShakePwr[axis];
      if (amplitude >= 0) {
        offset += settings.BgShakeSpeed[axis];
        if (offset >= amplitude) {
          offset = amplitude;
          amplitude *= reversal;
        }
      } else {
        offset -= settings.BgShakeSpeed[axis];
        if (offset <= amplitude) {
          offset = amplitude;
          amplitude *= reversal;
        }
      }
    }
    // Both axes must have died down. From the full BgShakePower that takes nine reversals, as 0.75
    // to the ninth is about 0.075. The offset still left is cleared by the next call, which finds
    // NORMAL.
    if (once && std::abs(motion.bgShakePwr.x) <= kShakeOnceEnd * std::abs(settings.BgShakePower.x) &&
        std::abs(motion.bgShakePwr.y) <= kShakeOnceEnd * std::abs(settings.BgShakePower.y)) {
      motion.bgShakeType = BG_EFFECT_TYPE::NORMAL;
    }
  } else {
    motion.bgShakePos = {};
    motion.bgShakePwr = {};
  }
  float spread = 0;
  Vec2 anchor;
  const int zoom = static_cast<int>(motion.bgZoomType) - static_cast<int>(BG_EFFECT_TYPE::ZOOM1);
  if (zoom >= 0 && zoom < 9) {
    spread = settings.BgZoomScale - 1;
    // ZOOM1 to ZOOM9 lie as the keys of a number pad, from the upper left, three to a row.
    const int column = zoom % 3;
    const int row = zoom / 3;
    // ZOOM1 gives (1, -1) and ZOOM9 gives (-1, 1), so the picture shifts away from the corner that
    // is to be seen. With a zoom scale of 1.5 the spread is 0.5, and ZOOM1 heads for (320, -180).
    anchor = {static_cast<float>(1 - column), static_cast<float>(row - 1)};
  }
  float target = spread + 1;
  // Widens the picture by the swing on both sides so that a shake does not bare its edges: width
  // 1280 and swing 10 give a factor of 1300 / 1280. The test also keeps a width of 0 out of the
  // division.
  if (width > 1) target *= (2 * swing + kScreenWidth) / width;
  const float rate = std::clamp(motion.bgZoomRate, 0.0F, 1.0F);
  const Vec2 from{motion.bgZoomPos.x, motion.bgZoomPos.y};
  const Vec2 to = anchor * kHalfScreen * spread;
  const Vec2 shown = from + (to - from) * rate + Vec2(motion.bgShakePos.x, motion.bgShakePos.y);
  BackgroundPlace place{.position = {shown.x, shown.y, motion.bgZoomPos.z * (1 - rate)},
                        .scale = motion.bgZoomScl + (target - motion.bgZoomScl) * rate};
  // The rate advances after the place has been worked out, so the first call shows the starting
  // point. A zoom time of 2 s and a frame of 0.02 s add 0.01; a time of 0.01 or less finishes in
  // one step, without dividing by it.
  motion.bgZoomRate += settings.BgZoomTime > kQuickZoom ? deltaTime / settings.BgZoomTime : 1;
  motion.bgZoomRate = std::min(motion.bgZoomRate, 1.0F);
  return place;
}

// Maps a motion to the one to hold once it is over: taking or using a weapon ends in the weapon
// stance, starting to sing ends in the singing loop, and any other key, INVALID included, gives
// the usual stance.
ActKey StandbyMotionOf(ActKey key) {
  switch (key) {
    case ActKey::WEAPON_STAND_BY:
    case ActKey::WEAPON_TAKE:
    case ActKey::WEAPON_ATTACK:
      return ActKey::WEAPON_STAND_BY;
    case ActKey::SING_ST:
    case ActKey::SING_LP:
      return ActKey::SING_LP;
    default:
      return ActKey::SCENARIO_STAND_BY;
  }
}

}  // namespace ScenarioRules
