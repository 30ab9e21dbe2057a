/*
 * Queues samples between two threads under one lock: Put appends at the back, Take and Skip remove
 * from the front.
 */
#include "engine/audio/stream.h"

#include <algorithm>
#include <cmath>

namespace audio {

void Stream::Put(std::span<const std::int16_t> samples) {
  const std::scoped_lock hold(lock_);
  samples_.insert(samples_.end(), samples.begin(), samples.end());
}

void Stream::End() {
  const std::scoped_lock hold(lock_);
  ended_ = true;
}

void Stream::Clear() {
  const std::scoped_lock hold(lock_);
  samples_.clear();
  // Left set, the end mark would make IsOver true at once for the emptied queue.
  ended_ = false;
}

std::size_t Stream::Take(std::span<std::int16_t> into) {
  const std::scoped_lock hold(lock_);
  // Whole sample frames only, so that the channels never swap.
  std::size_t count = std::min(into.size(), samples_.size());
  // 5 waiting stereo samples give 4; the odd one stays for its partner.
  count -= count % static_cast<std::size_t>(channels_);
  std::copy_n(samples_.begin(), count, into.begin());
  samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(count));
  return count;
}

void Stream::Skip(double seconds) {
  const std::scoped_lock hold(lock_);
  // 0.01 seconds at 48000 in stereo are 480 frames, so 960 samples. A negative time drops none.
  const auto count = static_cast<std::size_t>(std::max(std::lround(seconds * rate_), 0L)) * channels_;
  samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(std::min(count, samples_.size())));
}

bool Stream::IsOver() const {
  const std::scoped_lock hold(lock_);
  return ended_ && samples_.empty();
}

}  // namespace audio
