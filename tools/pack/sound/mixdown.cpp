/*
 * Renders each note of a score once, adds it to one float buffer per ear by its pan, gives each
 * buffer the reverb and interleaves them. A loop then folds what rings past its end back to its
 * start, while other sounds lose their inaudible tail. Volume is measured after that, so that the
 * gain allows for the reverb and the fold. Lengths in the interleaved buffer count values, not
 * frames, hence the factors of `channels`.
 */
#include "tools/pack/sound/mixdown.h"

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "tools/pack/sound/instruments.h"

namespace pack::sound {
namespace {

using Channel = std::vector<float>;

constexpr int kTailSamples = 2 * kSampleRate;
// Of the loudest tenth of a second, and of any one sample; there is room for several cues at once.
constexpr float kLoudness = 0.16F;
constexpr float kHighestPeak = 0.6F;
// A sound ends where it has fallen to this share of its peak.
constexpr float kInaudible = 0.008F;
constexpr std::size_t kFadeSamples = kSampleRate / 50;

std::size_t ToSamples(double seconds) { return RoundToInt<std::size_t>(seconds * kSampleRate); }

// Damped combs side by side, then all-passes. `spread` sets one ear's room apart from the other's.
void AddReverb(Channel& channel, float amount, std::size_t spread) {
  // In samples: 811 is about 25 ms at 32 kHz. Without `spread` all are primes, so that their
  // echoes seldom coincide.
  constexpr std::array<std::size_t, 6> kCombs = {811, 863, 929, 983, 1087, 1171};
  constexpr std::array<std::size_t, 3> kAllPasses = {401, 317, 163};
  constexpr float kFeedback = 0.78F;
  constexpr float kDamping = 0.45F;
  constexpr float kDiffusion = 0.5F;

  Channel wet(channel.size());
  for (const std::size_t delay : kCombs) {
    Channel line(delay + spread);
    float damped = 0;
    for (std::size_t i = 0; i < channel.size(); ++i) {
      // The slot still holds what was written one line length ago, so it is read before it is
      // overwritten.
      float& slot = line[i % line.size()];
      wet[i] += slot / kCombs.size();
      // A low-pass, 0.55 of the new value and 0.45 of the last: high tones die away sooner with
      // each round.
      damped = std::lerp(slot, damped, kDamping);
      slot = channel[i] + damped * kFeedback;
    }
  }
  for (const std::size_t delay : kAllPasses) {
    Channel line(delay + spread);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      float& slot = line[i % line.size()];
      const float out = slot - kDiffusion * wet[i];
      slot = wet[i] + kDiffusion * out;
      wet[i] = out;
    }
  }
  for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += amount * wet[i];
}

float PeakOf(const Channel& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The highest RMS of a sliding window. A sound shorter than the window is still divided by the
// whole window, so it counts as quieter.
float LoudnessOf(const Channel& samples, std::size_t window) {
  double sum = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i] * samples[i];
    if (i >= window) sum -= samples[i - window] * samples[i - window];
    most = std::max(most, sum);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

// `length` must be above zero and a multiple of the channel count, or the ears would mix.
void WrapAround(Channel& samples, std::size_t length) {
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

// Drops whole frames, so that the ears stay aligned, and keeps at least `least` values. The fade
// then ends on exactly zero.
void TrimTail(Channel& samples, std::size_t least, std::size_t channels) {
  const float floor = PeakOf(samples) * kInaudible;
  while (samples.size() > least && std::abs(samples.back()) <= floor) samples.resize(samples.size() - channels);
  const std::size_t fade = std::min(kFadeSamples * channels, samples.size() / 2);
  for (std::size_t i = 0; i < fade; ++i) samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

audio::Samples MixDown(const CueDescription& cue, int channels, unsigned seed) {
  const Score score = ReadScore(cue, seed);
  // At least one frame, because WrapAround takes a remainder by this length.
  const std::size_t length = std::max<std::size_t>(ToSamples(score.length), 1);
  std::vector<Channel> ears(channels, Channel(length + kTailSamples));
  SeededRandom random(seed);
  for (const Note& note : score.notes) {
    const Channel sound = RenderNote(note, random);
    const std::size_t start = ToSamples(note.start);
    for (int ear = 0; ear < channels; ++ear) {
      const double side = channels == 1 ? 0 : Clamp(ear == 0 ? -note.pan : note.pan, -1.0, 1.0);
      // Equal power: a centred note has gain 1 in both ears, one at pan 1 has 0 and 1.41.
      const auto gain = static_cast<float>(std::sqrt(1 + side));
      ears[ear].resize(std::max(ears[ear].size(), start + sound.size()));
      for (std::size_t i = 0; i < sound.size(); ++i) ears[ear][start + i] += gain * sound[i];
    }
  }

  constexpr std::size_t kSpread = 19;
  Channel mixed(ears.front().size() * channels);
  for (int ear = 0; ear < channels; ++ear) {
    AddReverb(ears[ear], static_cast<float>(cue.reverb), ear * kSpread);
    for (std::size_t i = 0; i < ears[ear].size(); ++i) mixed[i * channels + ear] = ears[ear][i];
  }
  if (cue.loop) {
    WrapAround(mixed, length * channels);
  } else {
    TrimTail(mixed, length * channels, channels);
  }

  const float peak = PeakOf(mixed);
  const float loudness = LoudnessOf(mixed, kSampleRate / 10 * channels);
  // The stricter limit wins: peak 0.8 and loudness 0.2 allow 0.75 and 0.8, so 0.75. Silence gets 0
  // rather than a division by zero.
  const float gain = peak > 0 ? std::min(kLoudness / loudness * static_cast<float>(cue.gain), kHighestPeak / peak) : 0;
  audio::Samples samples{kSampleRate, channels};
  for (const float value : mixed) samples.values.push_back(RoundToInt<std::int16_t>(value * gain * INT16_MAX));
  return samples;
}

}  // namespace pack::sound
