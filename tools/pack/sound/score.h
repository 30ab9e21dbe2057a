// Score: the notes of one sound, read from the short track texts of docs/content-sound.md.
#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"

namespace pack::sound {

struct Instrument;

// Pitches are MIDI note numbers (60 is middle C); times are seconds.
struct Note {
  const Instrument* instrument = nullptr;
  double start = 0;
  double length = 0;
  double pitch = 0;
  // Where the pitch has glided to by the note's end.
  double endPitch = 0;
  double gain = 1;
  // From -1 (left) to 1.
  double pan = 0;
};

struct CueDescription {
  std::vector<std::string> tracks;
  double step = 0.07;
  std::string chords;
  int bar = 8;
  bool loop = false;
  double transpose = 0;
  double gain = 1;
  double reverb = 0.2;
  std::vector<double> variants = {0};
  std::vector<std::string> names = {""};
  RECORD(tracks, step, chords, bar, loop, transpose, gain, reverb, variants, names);
};

struct Score {
  std::vector<Note> notes;
  // Up to the end of the last step; the notes may ring on.
  double length = 0;
};

// `seed` decides the tunes that are left to chance. Throws for a word that means nothing.
Score ReadScore(const CueDescription& cue, unsigned seed);

}  // namespace pack::sound
