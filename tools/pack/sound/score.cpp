/*
 * Parses chord names and track texts into words, then lays the words out on a grid of steps and
 * turns each into notes with a pitch, start and length in seconds. All tracks are read before any
 * note is made, because the longest of them, or the chords, sets how often the others repeat.
 * Random tones are drawn from one seeded source in the order of tracks and words, so the same cue
 * and seed give the same tune, and moving a track can change it.
 */
#include "tools/pack/sound/score.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "tools/pack/sound/instruments.h"

namespace pack::sound {
namespace {

constexpr int kOctave = 12;
constexpr double kLongestSound = 300;

// Semitones above the root, keyed by what follows the note name: "Am7" is root 9 and kind "m7".
const std::map<std::string, std::vector<int>, std::less<>> kChordKinds = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}}};
// No two of these clash, in whatever order they come.
const std::vector<int> kPentatonic = {-3, 0, 0, 2, 4, 7};

struct Track {
  const Instrument* instrument = nullptr;
  // These keys are also the only option names that ReadTrack accepts. One word lasts `steps` steps
  // of the cue, and `delay` is counted in steps too.
  std::map<std::string, double> options = {{"gain", 1}, {"pan", 0}, {"octave", 4}, {"steps", 1}, {"delay", 0}};
  std::vector<std::string> words;
};

// Line breaks and bar lines only separate words, and runs of blanks leave no empty ones.
std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words = Split(Replace(Replace(text, "\n", " "), "|", " "), " ");
  std::erase(words, "");
  return words;
}

// Takes "c", "F#" or "bb" from the front, and gives its semitones above C.
int TakeNoteName(std::string_view& word) {
  // The place of a letter in this string is its semitone: "c" is at 0, "e" at 4, "f" at 5 and "b"
  // at 11.
  constexpr std::string_view kLetters = "c d ef g a b";
  const std::size_t letter = word.empty() ? std::string_view::npos : kLetters.find(ToLower(word.substr(0, 1)));
  if (letter == std::string_view::npos) Fail("\"{}\" is not a note", word);
  // Only the second character counts, so "b" is 11 and "bb" is 10.
  const int accidental = word.substr(1).starts_with('#') ? 1 : word.substr(1).starts_with('b') ? -1 : 0;
  word.remove_prefix(accidental == 0 ? 1 : 2);
  return static_cast<int>(letter) + accidental;
}

// Its tones in semitones from C. High roots go an octave down, so that a progression stays in one register.
std::vector<int> ReadChord(std::string_view name) {
  // G, at 7, becomes -5, while F#, at 6, stays. "Am" gives -3, 0 and 4.
  constexpr int kHighestRoot = 6;
  std::string_view kind = name;
  const int root = TakeNoteName(kind);
  const auto found = kChordKinds.find(kind);
  if (found == kChordKinds.end()) Fail("\"{}\" is not a chord", name);
  std::vector<int> tones = found->second;
  for (int& tone : tones) tone += root > kHighestRoot ? root - kOctave : root;
  return tones;
}

// The first word names the instrument. After it options and notes may mix, a later option replaces
// an earlier one, and "c4*3" stands for three words.
Track ReadTrack(std::string_view text) {
  Track track;
  for (const std::string& word : WordsOf(text)) {
    const std::vector<std::string> option = Split(word, "=");
    const std::vector<std::string> repeat = Split(word, "*");
    if (!track.instrument) {
      track.instrument = &InstrumentNamed(word);
    } else if (option.size() > 1) {
      const std::optional<double> value = ParseDouble(option[1]);
      if (!track.options.contains(option[0]) || !value) Fail("\"{}\" is not an option", word);
      track.options[option[0]] = *value;
    } else {
      const int count = repeat.size() > 1 ? ParseInt(repeat[1]).value_or(0) : 1;
      if (count < 1) Fail("\"{}\" is not a repeat", word);
      track.words.insert(track.words.end(), count, repeat[0]);
    }
  }
  // Compose divides by `steps`, so zero must not get past here.
  if (track.words.empty() || track.options["steps"] <= 0) Fail("the track \"{}\" has no length", text);
  return track;
}

// Good for one Compose, since the notes gather in `score_`. It keeps a reference to the cue, which
// must outlive it.
class Composer {
 public:
  Composer(const CueDescription& cue, unsigned seed) : cue_(cue), random_(seed) {
    for (const std::string& name : WordsOf(cue.chords)) chords_.push_back(ReadChord(name));
  }

  Score Compose() {
    std::vector<Track> tracks;
    // Four chords with a bar of 8 make 32 steps, which at 0.07 seconds last 2.24 seconds.
    double steps = static_cast<double>(chords_.size()) * cue_.bar;
    for (const std::string& text : cue_.tracks) {
      const Track& track = tracks.emplace_back(ReadTrack(text));
      steps = std::max(steps, static_cast<double>(track.words.size()) * track.options.at("steps"));
    }
    score_.length = steps * cue_.step;
    if (tracks.empty() || cue_.step <= 0 || cue_.bar < 1) Fail("a cue needs tracks, and a positive step and bar");
    if (score_.length > kLongestSound) Fail("the cue lasts {} seconds", score_.length);
    for (const Track& track : tracks) {
      const bool repeats = cue_.loop || !chords_.empty();
      // In 32 steps a track with steps=2 has room for 16 words, so 8 words are played twice.
      // Without a loop or chords a track plays once.
      Add(track, repeats ? FloorToInt(steps / track.options.at("steps")) : static_cast<int>(track.words.size()));
    }
    return score_;
  }

 private:
  void Add(const Track& track, int wordCount) {
    const double steps = track.options.at("steps");
    // Where the notes of the last sounding word begin. It starts at the end of the list, so that a
    // leading "-" cannot lengthen another track's notes, and a rest moves it there again.
    std::size_t firstHeld = score_.notes.size();
    for (int index = 0; index < wordCount; ++index) {
      const std::string& word = track.words[index % track.words.size()];
      if (word == "-") {
        for (Note& note : std::span(score_.notes).subspan(firstHeld)) note.length += steps * cue_.step;
        continue;
      }
      firstHeld = score_.notes.size();
      if (word == ".") continue;
      const double step = index * steps + track.options.at("delay");
      // Octave 4 gives 60, middle C.
      const double base = (track.options.at("octave") + 1) * kOctave;
      const std::string chord = word != "@" ? word : ChordAt(step).size() > 3 ? "1+2+3+4" : "1+2+3";
      const std::vector<std::string> together = Split(chord, "+");
      for (const std::string& tone : together) {
        const std::vector<std::string> glide = Split(tone, ">");
        const double pitch = PitchOf(glide.front(), step, base);
        const double endPitch = glide.size() > 1 ? PitchOf(glide.back(), step, base) : pitch;
        score_.notes.push_back({track.instrument, step * cue_.step, steps * cue_.step, pitch, endPitch,
                                track.options.at("gain") / std::sqrt(together.size()), track.options.at("pan")});
      }
    }
  }

  const std::vector<int>& ChordAt(double step) const {
    if (chords_.empty()) Fail("a chord tone needs the cue's chords");
    // Each chord lasts one bar and the list starts over: with four chords and a bar of 8, step 35
    // is back on the first.
    return chords_[FloorToInt<std::size_t>(step / cue_.bar) % chords_.size()];
  }

  // A note name carries its own octave, so the track's octave moves only "x", "?" and chord tones.
  double PitchOf(std::string_view word, double step, double base) {
    if (word == "x") return cue_.transpose + base;
    if (word == "?") return cue_.transpose + base + random_.Pick(kPentatonic);
    if (const int tone = ParseInt(word).value_or(0); tone > 0) {
      const std::vector<int>& chord = ChordAt(step);
      // Tones count from 1 and climb past the chord: tone 5 of a triad gives 1 octave and place 1,
      // its second tone an octave up.
      const auto [octaves, place] = std::div(tone - 1, static_cast<int>(chord.size()));
      return cue_.transpose + base + chord[place] + octaves * kOctave;
    }
    std::string_view rest = word;
    const int semitones = TakeNoteName(rest);
    const std::optional<int> octave = ParseInt(rest);
    if (!octave) Fail("\"{}\" is not a note", word);
    return cue_.transpose + (*octave + 1) * kOctave + semitones;
  }

  const CueDescription& cue_;
  SeededRandom random_;
  std::vector<std::vector<int>> chords_;
  Score score_;
};

}  // namespace

Score ReadScore(const CueDescription& cue, unsigned seed) { return Composer(cue, seed).Compose(); }

}  // namespace pack::sound
