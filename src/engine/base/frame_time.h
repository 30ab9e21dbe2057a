// FrameTime: the frame loop's time, in seconds, as every hook and routine of one frame sees it.
#pragma once

#include <cstdint>

class FrameTime {
 public:
  static constexpr float kMaxScale = 10;
  // Game time advances by at most this much (before scaling) in one frame, so a stall skips no animation.
  static constexpr float kLongestStep = 1.0F / 3;
  // How far short of its end a timed wait may fall by rounding and still be over.
  static constexpr double kTolerance = 1e-5;

  // The length of this frame in game time, and in real time.
  static float Delta() { return state_.delta; }
  static float UnscaledDelta() { return state_.unscaledDelta; }
  // The start of this frame in game time, and in real time.
  static double Scaled() { return state_.scaled; }
  static double Unscaled() { return state_.unscaled; }
  // Real time since the loop started, read from the clock at each call.
  static double Real();
  static std::int64_t Frame() { return state_.frame; }

  static float Scale() { return state_.scale; }
  // Held to 0..kMaxScale; counts from the next frame.
  static void SetScale(float scale);

  static int TargetRate() { return state_.targetRate; }
  static void SetTargetRate(int framesPerSecond);

  // The frame loop's calls.
  static void Reset();
  static void BeginFrame();

 private:
  struct State {
    std::int64_t originTicks = 0;
    std::int64_t frame = 0;
    double scaled = 0;
    double unscaled = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int targetRate = 30;
  };
  static State state_;
};
