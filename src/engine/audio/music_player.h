// MusicPlayer: plays one cue at a time and fades from each to the next.
#pragma once

#include <string_view>

#include "engine/audio/cue_sheet.h"
#include "engine/audio/playback.h"

namespace audio {

class MusicPlayer {
 public:
  MusicPlayer() = default;
  MusicPlayer(const MusicPlayer&) = delete;
  ~MusicPlayer() { current_.Stop(); }

  // Fades out what is playing, and starts the cue.
  Playback Start(const Shared<CueSheet>& sheet, std::string_view cue);
  void Stop() { current_.Stop(fadeOutMilliseconds); }
  bool IsPlaying() const { return current_.IsPlaying(); }

  int fadeOutMilliseconds = 0;
  int fadeInMilliseconds = 0;
  // From the start of the fade-out to the start of the next cue; 0 is a cross-fade.
  int fadeInStartOffset = 0;
  bool loop = true;

 private:
  Playback current_;
};

}  // namespace audio
