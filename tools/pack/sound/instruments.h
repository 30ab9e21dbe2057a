// The instruments: sums of sine waves and filtered noise, with no edge that could click or grate.
#pragma once

#include <string_view>
#include <vector>

#include "tools/pack/sound/score.h"

class RandomSource;

namespace pack::sound {

inline constexpr int kSampleRate = 32'000;

// Throws for an unknown name.
const Instrument& InstrumentNamed(std::string_view name);

// One note from its start until it has died away.
std::vector<float> RenderNote(const Note& note, RandomSource& random);

}  // namespace pack::sound
