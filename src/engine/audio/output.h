// Output: the device that makes the mixer's voices heard.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/cue_sheet.h"
#include "engine/audio/stream.h"
#include "engine/base/geometry.h"

namespace audio {

class Output {
 public:
  struct Mix {
    float gain = 1;
    // Toward the sound as the listener faces it; zero for a sound without a place.
    Vec3 direction;
  };

  virtual ~Output() = default;

  virtual void Start(std::uint32_t voice, const Shared<CueSheet>& sheet, const Wave& wave, bool loop, Mix mix) = 0;
  // False when the device cannot play it, so that the mixer lets its samples go by in time.
  virtual bool StartStream(std::uint32_t /*voice*/, const Shared<Stream>& /*stream*/, Mix /*mix*/) { return false; }
  // True while a streamed voice has samples queued that it has not played yet.
  virtual bool IsStreamPlaying(std::uint32_t /*voice*/) const { return false; }
  // Once a frame for each voice; a streamed voice takes its next samples then.
  virtual void Adjust(std::uint32_t voice, Mix mix) = 0;
  virtual void Stop(std::uint32_t voice) = 0;
  // Holds one voice where it is, queued sound and all, until it is resumed.
  virtual void PauseVoice(std::uint32_t voice, bool paused) = 0;
  virtual void SetPaused(bool paused) = 0;
};

// The machine's default device; null when it has none.
std::unique_ptr<Output> OpenSoundDevice();

}  // namespace audio
