// StreamOutput: a sound device for tests that hears streamed voices as a real one does, a few buffers ahead.
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <vector>

#include "engine/audio/output.h"
#include "engine/base/frame_time.h"

struct StreamOutput final : audio::Output {
  // Seconds of sound that a voice keeps queued beyond what it has played, like the device's buffers.
  static constexpr double kQueuedSeconds = 0.2;

  struct Voice {
    Shared<audio::Stream> stream;
    std::deque<std::int16_t> queued;
    // Seconds played, on the frame loop's clock.
    double played = 0;
    // Samples that the time played stands for.
    std::size_t playedSamples = 0;
    float gain = 0;
    bool paused = false;
  };

  void Start(std::uint32_t, const Shared<audio::CueSheet>&, const audio::Wave&, bool, Mix) override {}
  bool StartStream(std::uint32_t voice, const Shared<audio::Stream>& stream, Mix mix) override {
    voices[voice] = {.stream = stream, .gain = mix.gain};
    Refill(voices[voice]);
    return true;
  }
  // Plays a frame's time of what is queued, then queues more.
  void Adjust(std::uint32_t voice, Mix mix) override {
    Voice& playing = voices.at(voice);
    playing.gain = mix.gain;
    if (playing.paused) return;
    const audio::Stream& stream = *playing.stream;
    playing.played += FrameTime::UnscaledDelta();
    const auto due = static_cast<std::size_t>(std::floor(playing.played * stream.Rate())) * stream.Channels();
    const std::size_t count = std::min(due - std::min(due, playing.playedSamples), playing.queued.size());
    // A device that runs dry lets the time go by.
    playing.playedSamples = due;
    heard.insert(heard.end(), playing.queued.begin(), playing.queued.begin() + static_cast<std::ptrdiff_t>(count));
    playing.queued.erase(playing.queued.begin(), playing.queued.begin() + static_cast<std::ptrdiff_t>(count));
    Refill(playing);
  }
  bool IsStreamPlaying(std::uint32_t voice) const override {
    const auto found = voices.find(voice);
    return found != voices.end() && !found->second.queued.empty();
  }
  // What is still queued is never heard.
  void Stop(std::uint32_t voice) override {
    const auto found = voices.find(voice);
    if (found == voices.end()) return;
    dropped += static_cast<int>(found->second.queued.size());
    voices.erase(found);
  }
  void PauseVoice(std::uint32_t voice, bool paused) override {
    if (const auto found = voices.find(voice); found != voices.end()) found->second.paused = paused;
  }
  void SetPaused(bool) override {}

  static void Refill(Voice& voice) {
    const audio::Stream& stream = *voice.stream;
    const auto room = static_cast<std::size_t>(kQueuedSeconds * stream.Rate()) * stream.Channels();
    std::vector<std::int16_t> samples(room - std::min(room, voice.queued.size()));
    const std::size_t taken = voice.stream->Take(samples);
    voice.queued.insert(voice.queued.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(taken));
  }

  // Heard and queued together: all that the voices took.
  int Taken() const {
    int taken = static_cast<int>(heard.size()) + dropped;
    for (const auto& [id, voice] : voices) taken += static_cast<int>(voice.queued.size());
    return taken;
  }

  std::map<std::uint32_t, Voice> voices;
  std::vector<std::int16_t> heard;
  // Queued samples that a stopped voice threw away.
  int dropped = 0;
};
