// Playback: a handle on one playing of a cue.
#pragma once

#include <cstdint>

namespace audio {

// It may be kept for ever. The status follows the frame loop's real time, with or without a sound device.
struct Playback {
  enum class Status { kPreparing, kPlaying, kRemoved };

  Status GetStatus() const;
  // Started or about to, and not yet over.
  bool IsPlaying() const { return GetStatus() != Status::kRemoved; }
  void Stop(int fadeOutMilliseconds = 0) const;
  // Holds the voice where it is, and goes on from there when resumed; a streamed voice keeps what it had queued.
  void Pause(bool paused) const;

  // 0 when nothing was played.
  std::uint32_t id = 0;
};

}  // namespace audio
