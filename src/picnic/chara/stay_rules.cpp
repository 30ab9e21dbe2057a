#include "picnic/chara/stay_rules.h"

#include <algorithm>
#include <numbers>

#include "picnic/chara/picnic_positions.h"

namespace picnic {

namespace {

// PIC_CATCHBALL_THROW's frames: she turns to her partner from 85 to 103, holds the turn to 162 and turns back by 178.
constexpr float kTurnFrom = 85;
constexpr float kTurned = 103;
constexpr float kTurnBack = 162;
constexpr float kTurnedBack = 178;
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
  float s = 0;
  for (size_t i = 0; i < patWindows.size(); ++i) {
    const PatWindow& w = patWindows[i];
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
    ball.siz = snowBallSizMax;
  } else {
    ball.spd = std::min(snowBallTopSpeed, ball.spd + kSpeedUp * dt);
    if (key == PIC_SNOWROLING_LP && clipLength > 0) {
      ball.siz =
          std::min(snowBallSizMax, ball.siz + (snowBallSizMax - snowBallSizMin) * dt / (clipLength * snowBallLpNum));
    }
  }
  const float pi = std::numbers::pi_v<float>;
  ball.rot += ball.spd * dt * 360 / (snowBallCircle * 2 * pi);
  ball.ang += ball.spd * dt * 360 / (ball.siz * pi);
}

std::optional<CharaMotionDefine::ActKey> NextOf(std::span<const CharaMotionDefine::ActKey> cycle,
                                                CharaMotionDefine::ActKey shown, bool ended) {
  const auto at = std::ranges::find(cycle, shown);
  if (at == cycle.end()) return cycle.front();
  if (!ended) return std::nullopt;
  return std::next(at) == cycle.end() ? cycle.front() : *std::next(at);
}

bool StartsDancing(int place, std::span<const float> dancersTime) {
  if (place % 2 == 0) return true;
  return std::ranges::any_of(dancersTime, [](float t) { return t >= kHalfDanced; });
}

}  // namespace picnic
