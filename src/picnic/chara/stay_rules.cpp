/*
 * Works out what characters at their spots do next and how far a motion or a snowball has come,
 * from times, keys and phases that the caller passes in. The rolled snowball lives in the caller's
 * SnowBall, which Roll updates in place each frame. The train's phase and loop count go into
 * TrainNext and come back in its cue, so the caller has to carry them over to the next call. The
 * cue also names a kind of notes, which TrainNoteDelays turns into delays.
 */
#include "picnic/chara/stay_rules.h"

#include <algorithm>
#include <numbers>

#include "engine/base/random.h"
#include "picnic/chara/picnic_positions.h"

namespace picnic {

namespace {

// PIC_CATCHBALL_THROW's frames: she turns to her partner from 85 to 103, holds the turn to 162 and turns back by 178.
constexpr float kTurnFrom = 85;
constexpr float kTurned = 103;
constexpr float kTurnBack = 162;
constexpr float kTurnedBack = 178;
// One over the 16 frames from kTurnBack to kTurnedBack, so the weight runs from 1 to 0 without a
// jump; change the three together. Frame 170 gives 8 * 0.0625 = 0.5.
constexpr float kBackRate = 0.0625F;
constexpr float kPats = 4;
constexpr float kSpeedUp = 0.75F;
constexpr float kHalfDanced = 0.5F;

}  // namespace

float ThrowTurnWeight(float k) {
  if (k < kTurnFrom) return 0;
  if (k < kTurned) return (k - kTurnFrom) / (kTurned - kTurnFrom);
  if (k < kTurnBack) return 1;
  if (k < kTurnedBack) return (kTurnedBack - k) * kBackRate;
  return 0;
}

float PatSize(float t) {
  // Counts the pats done, with a fraction inside a window. At 6.5 seconds the second window is
  // half through, so s is 1.5 and the size 1.1 + (1 - 0.375) * 0.6 = 1.475.
  float s = 0;
  for (size_t i = 0; i < patWindows.size(); ++i) {
    const PatWindow& w = patWindows[i];
    // Between windows the count rests at the pats finished. After 19.8 seconds the closing entry
    // with start 9999 stops the loop at 4; without it s would stay 0 and the ball would jump back
    // to its largest size.
    if (w.start > t) {
      s = static_cast<float>(i);
      break;
    }
    if (t <= w.end) {
      s = static_cast<float>(i) + (t - w.start) / (w.end - w.start);
      break;
    }
  }
  return snowBallSizMin + (1 - s / kPats) * (snowBallSizMax - snowBallSizMin);
}

void Roll(SnowBall& ball, CharaMotionDefine::ActKey key, float clipLength, float dt) {
  using enum CharaMotionDefine::ActKey;
  if (key == PIC_SNOWROLING_EN) {
    ball.spd = std::max(0.0F, ball.spd - kSpeedUp * dt);
    // Sets the full size even if the rolling fell short of it, so the patting, which starts from
    // the largest size, follows without a jump.
    ball.siz = snowBallSizMax;
  } else {
    ball.spd = std::min(snowBallTopSpeed, ball.spd + kSpeedUp * dt);
    // The length check avoids a division by zero. Growth is spread over four clips: with a clip of
    // 2 seconds it is 0.6 / 8 = 0.075 a second.
    if (key == PIC_SNOWROLING_LP && clipLength > 0) {
      ball.siz =
          std::min(snowBallSizMax, ball.siz + (snowBallSizMax - snowBallSizMin) * dt / (clipLength * snowBallLpNum));
    }
  }
  const float pi = std::numbers::pi_v<float>;
  // Both angles come from the same distance: snowBallCircle is a radius, hence the 2, while siz is
  // a diameter. At speed 0.75 and size 1.7 that is about 8.6 degrees a second round the circle and
  // 50.6 of rolling.
  ball.rot += ball.spd * dt * 360 / (snowBallCircle * 2 * pi);
  ball.ang += ball.spd * dt * 360 / (ball.siz * pi);
}

std::optional<CharaMotionDefine::ActKey> NextOf(std::span<const CharaMotionDefine::ActKey> cycle,
                                                CharaMotionDefine::ActKey shown, bool ended) {
  // The cycle must not be empty, as front() is taken when nothing matches. A motion listed twice
  // would be found at its first place each time.
  const auto at = std::ranges::find(cycle, shown);
  if (at == cycle.end()) return cycle.front();
  if (!ended) return std::nullopt;
  return std::next(at) == cycle.end() ? cycle.front() : *std::next(at);
}

bool StartsDancing(int place, std::span<const float> dancersTime) {
  if (place % 2 == 0) return true;
  // With no times passed in, an odd place keeps waiting.
  return std::ranges::any_of(dancersTime, [](float t) { return t >= kHalfDanced; });
}

}  // namespace picnic

namespace picnic {

namespace {

using enum CharaMotionDefine::ActKey;

constexpr CharaMotions::Fade kTrainSoft{0.3F, 0.15F};
constexpr CharaMotions::Fade kTrainQuick{0.1F, 0.05F};
// The walk's notes rise over the clip slowed for the train's pace, in two halves.
constexpr float kWalkPace = 1.15F;
constexpr float kHalf = 0.5F;
constexpr float kCallNote = 1;

}  // namespace

TrainCue TrainNext(CharaMotionDefine::ActKey shown, bool ended, bool leader, TrainStep step, int loops) {
  // The cue starts with the phase and loops unchanged, and an empty play means that the shown
  // motion goes on. Phases are compared with < and >, so the order of TrainStep's values matters.
  TrainCue cue{.step = step, .loops = loops};
  const auto play = [&cue](CharaMotionDefine::ActKey key, bool loop, CharaMotions::Fade fade) {
    cue.play = key;
    cue.loop = loop;
    cue.fade = fade;
  };
  switch (shown) {
    case PIC_TRAIN_WAIT:
      if (leader && ended) {
        cue.step = TrainStep::kCalling;
        play(PIC_TRAIN_CALL, false, CharaMotions::kHold);
        cue.notes = TrainNotes::kCall;
      } else if (!leader && step > TrainStep::kCalling) {
        play(PIC_TRAIN_WALK_ST, false, kTrainQuick);
      }
      break;
    case PIC_TRAIN_CALL:
      if (ended) {
        cue.step = TrainStep::kStarting;
        play(PIC_TRAIN_WALK_ST, false, CharaMotions::kHold);
        cue.notes = TrainNotes::kStart;
      }
      break;
    case PIC_TRAIN_WALK_ST:
      if (ended) {
        // The leader's motion is not looped because its end moves her on; the others loop until
        // the phase has passed kStarting.
        play(PIC_TRAIN_WALK_LP_1, !leader, CharaMotions::kHold);
        cue.notes = TrainNotes::kWalk;
      }
      break;
    case PIC_TRAIN_WALK_LP_1:
      if (ended || step > TrainStep::kStarting) {
        if (leader) {
          cue.step = TrainStep::kLooping;
          cue.loops = 0;
        }
        play(PIC_TRAIN_WALK_LP_2, !leader, kTrainQuick);
        cue.notes = TrainNotes::kLoop;
      }
      break;
    case PIC_TRAIN_WALK_LP_2:
      if (ended || step < TrainStep::kIdle) {
        // Loops were set to 0 on entering this motion, so the leader's fourth end makes the count
        // 4 and finishes the walk. The next line reads cue.step, not step, so she acts on the new
        // phase in the same call.
        if (leader && ++cue.loops >= trainLpNum) cue.step = TrainStep::kFinishing;
        play(cue.step < TrainStep::kIdle ? PIC_TRAIN_WALK_EN : PIC_TRAIN_WALK_LP_2, false, kTrainQuick);
      }
      break;
    case PIC_TRAIN_WALK_EN:
      if (ended) {
        if (leader) cue.step = TrainStep::kIdle;
        play(PIC_TRAIN_WAIT, !leader, CharaMotions::kHold);
      }
      break;
    default:
      if (leader) {
        cue.step = TrainStep::kCalling;
        play(PIC_TRAIN_CALL, false, kTrainSoft);
        cue.notes = TrainNotes::kCall;
      } else {
        play(PIC_TRAIN_WAIT, true, kTrainSoft);
      }
      break;
  }
  return cue;
}

std::vector<float> TrainNoteDelays(TrainNotes notes, float clip, RandomSource& random) {
  switch (notes) {
    case TrainNotes::kCall:
      return {kCallNote};
    case TrainNotes::kStart:
      return {0};
    case TrainNotes::kWalk: {
      // Each half gets one note. A clip of 2.3 seconds gives l = 1, so one delay is drawn from 0
      // to 1 and the other from 1 to 2.
      const float l = clip / kWalkPace * kHalf;
      return {random.Range(0.0F, l), l + random.Range(0.0F, l)};
    }
    case TrainNotes::kLoop: {
      std::vector<float> delays;
      // TrainNext asks for these once, on entering the loop, so the notes of all four rounds are
      // laid out together, one within each clip length.
      for (int j = 0; j < trainLpNum; ++j) delays.push_back(clip * static_cast<float>(j) + random.Range(0.0F, clip));
      return delays;
    }
    default:
      return {};
  }
}

}  // namespace picnic
