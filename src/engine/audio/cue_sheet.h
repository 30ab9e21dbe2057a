// CueSheet: named sounds, read from a cue bank (JSON) and its wave bank (FLAC streams, one after the other).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"
#include "engine/base/shared.h"

namespace audio {

// A stretch of the wave bank.
struct Wave {
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
  int milliseconds = 0;
  RECORD(offset, size, milliseconds);
};

struct Cue {
  std::string name;
  std::string category;
  // Each playback picks one at random.
  std::vector<Wave> variants;
  RECORD(name, category, variants);

  // Of the longest variant.
  int Milliseconds() const;
};

struct CueBank {
  std::vector<Cue> cues;
  RECORD(cues);
};

class CueSheet {
 public:
  // Empty for a bank that is missing or damaged. Without its waves a sheet keeps time but is silent. The wave bank
  // stays in its file, which is read a stretch at a time as the waves are first played: a sheet is loaded for a whole
  // scene, and most of its waves are never heard in it.
  static Shared<CueSheet> Load(const std::filesystem::path& bank, const std::filesystem::path& waves);
  // With the wave bank in memory.
  CueSheet(CueBank bank, std::string waves) : bank_(std::move(bank)), waves_(std::move(waves)) {}

  const std::vector<Cue>& Cues() const { return bank_.cues; }
  const Cue* Find(std::string_view name) const;
  // Empty when the wave bank lacks the stretch.
  std::string BytesOf(const Wave& wave) const;

 private:
  CueSheet(CueBank bank, std::filesystem::path wavesFile, std::uintmax_t wavesSize)
      : bank_(std::move(bank)), wavesFile_(std::move(wavesFile)), wavesSize_(wavesSize) {}

  CueBank bank_;
  // Either the bank itself or the file that holds it, with its size as it was loaded.
  std::string waves_;
  std::filesystem::path wavesFile_;
  std::uintmax_t wavesSize_ = 0;
};

}  // namespace audio
