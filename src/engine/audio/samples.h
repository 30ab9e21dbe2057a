// Samples: a sound as numbers, to and from the FLAC streams of a wave bank.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

struct Samples {
  int rate = 0;
  // 1 or 2, interleaved.
  int channels = 1;
  std::vector<std::int16_t> values;
};

// Nothing for a damaged stream.
std::optional<Samples> DecodeWave(std::string_view bytes);
// The same samples always give the same bytes.
std::string EncodeWave(const Samples& samples);

}  // namespace audio
