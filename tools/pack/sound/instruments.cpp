/*
 * Synthesizes single notes from a table of instruments. RenderNote adds up decaying sine partials
 * and filtered noise, sample by sample, bends the pitch as it goes and shapes the sum with an
 * attack and a release. The random source picks vowels and feeds the noise, so the result depends
 * on its state as well as on the note.
 */
#include "tools/pack/sound/instruments.h"

#include <numbers>

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace pack::sound {

struct Partial {
  double ratio = 1;
  double gain = 1;
  // The seconds in which it falls to 1/e; 0 holds it.
  double decay = 0;
};

// The defaults describe a short struck sound without noise; an entry of the table names only what
// differs.
struct Instrument {
  std::string_view name;
  std::vector<Partial> partials;
  double attack = 0.004;
  double release = 0.1;
  // In semitones. The bend is where the pitch starts from; it settles within a few hundredths of a second.
  double vibrato = 0;
  double bend = 0;
  // Noise in a band around `ratio` times the pitch.
  Partial noise = {.gain = 0};
  // The attack takes half of the note.
  bool swells = false;
  // The partials are those of a vowel, another one for each note.
  bool speaks = false;
};

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kTick = 1.0 / kSampleRate;
constexpr double kVibratoHertz = 5.2;
constexpr double kVibratoOnset = 0.35;
constexpr double kBendSeconds = 0.025;
// Overtones are softened from here up, and left out well before they could alias.
constexpr double kSoftHertz = 4500;
constexpr double kHighestHertz = 10'000;

// Partials are ratio, gain and decay: the marimba's second sounds at four times the pitch with a
// gain of 0.16 and falls to 1/e in 0.045 seconds. Pairs of nearly equal ratios beat slowly against
// each other: 1 and 1.002 at 440 Hz differ by 0.88 Hz. An entry without partials is noise alone,
// or a voice whose partials are made for the note.
const std::vector<Instrument> kInstruments = {
    {.name = "marimba", .partials = {{1, 1, 0.22}, {4, 0.16, 0.045}, {9.9, 0.03, 0.015}}, .release = 0.3},
    {.name = "bell", .partials = {{1, 0.8, 0.7}, {2, 0.22, 0.4}, {3.01, 0.08, 0.2}, {5.4, 0.04, 0.06}}, .release = 0.8},
    {.name = "harp", .partials = {{1, 0.8, 0.6}, {2, 0.32, 0.3}, {3, 0.14, 0.16}, {4, 0.06, 0.09}}, .release = 0.5},
    {.name = "piano",
     .partials = {{1, 0.55, 1.3}, {1.002, 0.25, 1.1}, {2, 0.26, 0.6}, {3, 0.09, 0.3}, {4, 0.05, 0.15}},
     .attack = 0.006,
     .release = 0.25},
    {.name = "flute",
     .partials = {{1, 0.55}, {2, 0.12}, {3, 0.04}},
     .attack = 0.045,
     .release = 0.14,
     .vibrato = 0.12,
     .noise = {2, 0.03, 0.15}},
    {.name = "horn",
     .partials = {{1, 0.45}, {2, 0.26}, {3, 0.13}, {4, 0.06}, {5, 0.02}},
     .attack = 0.035,
     .release = 0.15,
     .vibrato = 0.06,
     .bend = -0.4},
    {.name = "pad",
     .partials = {{1, 0.24}, {1.004, 0.12}, {1.996, 0.07}, {2.003, 0.04}, {3, 0.025}},
     .attack = 0.3,
     .release = 0.6},
    {.name = "bass", .partials = {{1, 0.8, 0.9}, {2, 0.3, 0.35}, {3, 0.08, 0.15}}, .attack = 0.008, .release = 0.08},
    {.name = "pop", .partials = {{1, 1, 0.045}, {2, 0.08, 0.02}}, .attack = 0.003, .release = 0.06, .bend = -7},
    {.name = "wood", .partials = {{1, 1, 0.02}, {2.6, 0.25, 0.01}}, .attack = 0.002, .release = 0.04},
    {.name = "kick", .partials = {{0.22, 1, 0.09}}, .release = 0.15, .bend = 14},
    {.name = "thud", .partials = {{0.45, 1, 0.07}}, .release = 0.15, .bend = 10, .noise = {3, 0.8, 0.04}},
    {.name = "brush", .attack = 0.005, .release = 0.1, .noise = {7, 0.5, 0.06}},
    {.name = "shaker", .attack = 0.01, .release = 0.05, .noise = {16, 0.2, 0.03}},
    {.name = "wind", .release = 0.18, .noise = {2, 1}, .swells = true},
    {.name = "voice", .attack = 0.02, .release = 0.06, .vibrato = 0.2, .bend = -1.5, .speaks = true},
};

// Pitches count semitones as MIDI does: 69 is 440 Hz and 57 is 220 Hz.
double HertzOf(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// Rises from 0 to 1 without a corner.
double Ease(double t) { return t >= 1 ? 1 : t <= 0 ? 0 : t * t * (3 - 2 * t); }

double LevelAt(const Partial& partial, double time) {
  return partial.decay > 0 ? partial.gain * std::exp(-time / partial.decay) : partial.gain;
}

std::vector<Partial> VowelPartials(double hertz, RandomSource& random) {
  static const std::vector<std::array<double, 2>> kFormants = {
      {850, 1400}, {400, 2500}, {420, 1200}, {580, 2100}, {560, 950}};
  constexpr double kFormantWidth = 170;
  constexpr int kHarmonics = 8;
  const std::array<double, 2>& formants = random.Pick(kFormants);
  std::vector<Partial> partials;
  for (double harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
    // The fundamental gets a share of its own, so the pitch is heard even when no formant is near.
    double gain = harmonic == 1 ? 0.35 : 0;
    // A formant adds 0.6 at its centre and half of that 170 Hz away. For 200 Hz and the formants
    // 850 and 1400, the fourth harmonic gets about 0.55 + 0.04, which is then divided by 4.
    for (const double formant : formants) gain += 0.6 / (1 + std::pow((harmonic * hertz - formant) / kFormantWidth, 2));
    partials.push_back({harmonic, gain / harmonic, 0.25});
  }
  return partials;
}

// A state-variable band-pass filter over white noise, with the hiss above the band taken off.
class NoiseBand {
 public:
  // Keeps its state between calls, so a note needs its own filter and one call for each sample in
  // order. `hertz` must be above 0, as the result is divided by the root of the tuning.
  double Next(double hertz, RandomSource& random) {
    // The limit also keeps the tuning small enough for the filter to stay stable.
    const double tuning = 2 * std::sin(std::numbers::pi * std::min(hertz, kSoftHertz) * kTick);
    low_ += tuning * band_;
    band_ += tuning * (random.Range(-1.0F, 1.0F) - low_ - 0.8 * band_);
    smooth_ += tuning * (band_ - smooth_);
    // A lower band lets less of the noise through; the division evens out the loudness.
    return smooth_ / std::sqrt(tuning);
  }

 private:
  double low_ = 0;
  double band_ = 0;
  double smooth_ = 0;
};

}  // namespace

// The reference points into the constant table and stays valid while the program runs.
const Instrument& InstrumentNamed(std::string_view name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  if (found == kInstruments.end()) Fail("\"{}\" is not an instrument", name);
  return *found;
}

std::vector<float> RenderNote(const Note& note, RandomSource& random) {
  const Instrument& instrument = *note.instrument;
  // Partials are chosen and softened once, for the higher end of a slide, so that none drops out
  // in the middle of a note. Bend and vibrato are not counted.
  const double highest = HertzOf(std::max(note.pitch, note.endPitch));
  std::vector<Partial> partials = instrument.speaks ? VowelPartials(highest, random) : instrument.partials;
  // At 1760 Hz the marimba's partial of 9.9 would lie at 17424 Hz and is left out, while that of 4
  // stays.
  std::erase_if(partials, [highest](const Partial& partial) { return partial.ratio * highest > kHighestHertz; });
  // Halves the gain at 4500 Hz and cuts it further above.
  for (Partial& partial : partials) partial.gain /= 1 + std::pow(partial.ratio * highest / kSoftHertz, 2);
  const double attack = instrument.swells ? note.length / 2 : instrument.attack;

  // The release follows the note's length, so notes placed end to end overlap. The length must be
  // above 0, as the slide divides by it.
  std::vector<float> samples(CeilToInt((note.length + instrument.release) * kSampleRate));
  NoiseBand noise;
  // The phase is summed up step by step, because with a changing pitch a sine of time times
  // frequency would jump.
  double phase = 0;
  double time = 0;
  for (float& sample : samples) {
    // Slide, bend and vibrato add up in semitones. A bend of -7 starts 7 semitones low and is
    // about 2.6 low after 0.025 seconds.
    const double hertz =
        HertzOf(std::lerp(note.pitch, note.endPitch, Ease(time / note.length)) +
                instrument.bend * std::exp(-time / kBendSeconds) +
                instrument.vibrato * Ease(time / kVibratoOnset) * std::sin(kTurn * kVibratoHertz * time));
    double value = 0;
    for (const Partial& partial : partials) value += LevelAt(partial, time) * std::sin(phase * partial.ratio);
    // Without noise nothing is drawn from the random source here.
    if (instrument.noise.gain > 0) {
      value += LevelAt(instrument.noise, time) * noise.Next(hertz * instrument.noise.ratio, random);
    }
    // The release starts at the note's length even if the attack is not over: a pad of 0.1 seconds
    // has risen to only about 0.26 by then. Both ends reach 0 smoothly, which avoids clicks.
    const double envelope = Ease(time / attack) * (1 - Ease((time - note.length) / instrument.release));
    sample = static_cast<float>(value * envelope * note.gain);
    phase += kTurn * hertz * kTick;
    time += kTick;
  }
  return samples;
}

}  // namespace pack::sound
