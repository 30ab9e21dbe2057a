// Encoder: writes pictures to an H.264 movie file, one frame each.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/picture.h"

namespace movie {

struct EncoderSettings {
  // Its ending chooses the container.
  std::filesystem::path file;
  // Even in both directions. Pictures of another size are stretched.
  Vec2Int size{1280, 720};
  int framesPerSecond = 60;
  // Frames from one key frame to the next.
  int gopLength = 30;
  int bFrames = 0;
  // The range of the quantiser: lower is better.
  int qualityMin = 16;
  int qualityMax = 18;
};

// The operations that can fail give the library's error code, which is negative, or else 0.
class Encoder {
 public:
  Encoder();
  ~Encoder();

  // Finds and configures the codec.
  int Prepare(const EncoderSettings& settings);
  // Creates the file.
  int Start();
  int PutFrame(const gfx::Picture& picture);
  // Completes the file, when there is one, and forgets the settings.
  int Stop();

 private:
  struct Session;
  std::unique_ptr<Session> session_;
};

}  // namespace movie
