// WriteTestMovie: a short movie whose frames say their number in their colour, with a tone beside them.
#pragma once

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "engine/movie/encoder.h"

struct TestMovie {
  static constexpr int kStep = 8;

  int frames = 30;
  int framesPerSecond = 30;
  Vec2Int size{64, 48};
  int soundRate = 8000;
  int gopLength = 10;

  // The grey of the frame with that number.
  static int GreyOf(int frame) { return frame * kStep; }
  // The number of a frame from its grey, which the codec has moved a little.
  static int FrameOf(const gfx::Picture& picture) {
    return static_cast<int>(std::lround(picture.At(picture.size.x / 2, picture.size.y / 2).r * 255 / kStep));
  }

  // False when the codecs refuse.
  bool Write(const std::filesystem::path& file) const {
    movie::Encoder encoder;
    if (encoder.Prepare({.file = file,
                         .container = "mp4",
                         .size = size,
                         .framesPerSecond = framesPerSecond,
                         .gopLength = gopLength,
                         .soundRate = soundRate}) < 0 ||
        encoder.Start() < 0) {
      return false;
    }
    const int samplesPerFrame = soundRate / framesPerSecond;
    for (int frame = 0; frame < frames; ++frame) {
      const float grey = static_cast<float>(GreyOf(frame)) / 255;
      if (encoder.PutFrame(gfx::Picture::Filled(size, Color{grey, grey, grey, 1})) < 0) return false;
      if (soundRate == 0) continue;
      std::vector<std::int16_t> tone;
      for (int index = 0; index < samplesPerFrame; ++index) {
        const double time = static_cast<double>((frame * samplesPerFrame) + index) / soundRate;
        const auto value = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * time));
        tone.insert(tone.end(), {value, value});
      }
      if (encoder.PutSound(tone) < 0) return false;
    }
    return encoder.Stop() >= 0;
  }
};
