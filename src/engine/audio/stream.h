// Stream: a sound that arrives while it plays, such as a movie's, handed from a decoding thread to the mixer.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <vector>

namespace audio {

// Samples are 16-bit and interleaved. Put and End come from the producing thread, the rest from the frame loop.
class Stream {
 public:
  Stream(int rate, int channels) : rate_(rate), channels_(channels) {}

  int Rate() const { return rate_; }
  int Channels() const { return channels_; }

  void Put(std::span<const std::int16_t> samples);
  // No more samples follow, until a Clear.
  void End();
  // Drops what waits, as a seek does, and opens the stream again.
  void Clear();

  // Moves up to `into.size()` samples out; gives how many.
  std::size_t Take(std::span<std::int16_t> into);
  // Throws away about `seconds` of sound, for a voice that nobody hears.
  void Skip(double seconds);
  // Ended, and nothing waits.
  bool IsOver() const;

 private:
  const int rate_;
  const int channels_;
  mutable std::mutex lock_;  // Guards the members below.
  std::deque<std::int16_t> samples_;
  bool ended_ = false;
};

}  // namespace audio
