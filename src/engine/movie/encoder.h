// Encoder: writes pictures to an H.264 movie file, one frame each, with sound beside them when it is given some.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/render/picture.h"

namespace movie {

struct EncoderSettings {
  std::filesystem::path file;
  // The container's short name, such as "mp4"; empty to go by the file's ending.
  std::string container;
  // Even in both directions. Pictures of another size are stretched.
  Vec2Int size{1280, 720};
  int framesPerSecond = 60;
  // Frames from one key frame to the next.
  int gopLength = 30;
  int bFrames = 0;
  // The range of the quantiser: lower is better.
  int qualityMin = 16;
  int qualityMax = 18;
  // The codec splits its work over this many threads, and how it splits shows in the bytes: a number of its own
  // would make a file differ from one machine to the next.
  int threads = 4;
  // Samples per second of the sound, 16-bit and interleaved; 0 for a movie without sound.
  int soundRate = 0;
  int soundChannels = 2;
  int soundBitsPerSecond = 128'000;
};

// The operations that can fail give the library's error code, which is negative, or else 0. The same settings,
// pictures and sound always give the same bytes.
class Encoder {
 public:
  Encoder();
  ~Encoder();

  // Finds and configures the codecs.
  int Prepare(const EncoderSettings& settings);
  // Creates the file.
  int Start();
  int PutFrame(const gfx::Picture& picture);
  // Samples of every channel in turn, of any length; the sound runs on from where the last ended.
  int PutSound(std::span<const std::int16_t> samples);
  // Completes the file, when there is one, and forgets the settings.
  int Stop();

 private:
  struct Session;
  std::unique_ptr<Session> session_;
};

}  // namespace movie
