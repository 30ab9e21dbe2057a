// Turns a cue's description into samples: its notes together, in a small room, at an even loudness.
#pragma once

#include "engine/audio/samples.h"
#include "tools/pack/sound/score.h"

namespace pack::sound {

// A loop is exactly as long as its steps, and what rings on past its end sounds at its start.
audio::Samples MixDown(const CueDescription& cue, int channels, unsigned seed);

}  // namespace pack::sound
