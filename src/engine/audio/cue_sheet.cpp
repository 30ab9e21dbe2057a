#include "engine/audio/cue_sheet.h"

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace audio {

int Cue::Milliseconds() const {
  int longest = 0;
  for (const Wave& wave : variants) longest = std::max(longest, wave.milliseconds);
  return longest;
}

Shared<CueSheet> CueSheet::Load(const std::filesystem::path& bank, const std::filesystem::path& waves) {
  try {
    return MakeShared<CueSheet>(FromJson<CueBank>(ReadFile(bank).value_or("")), ReadFile(waves).value_or(""));
  } catch (const Error&) {
    return nullptr;
  }
}

const Cue* CueSheet::Find(std::string_view name) const {
  const auto found = std::ranges::find(bank_.cues, name, &Cue::name);
  return found == bank_.cues.end() ? nullptr : &*found;
}

std::string_view CueSheet::BytesOf(const Wave& wave) const {
  if (std::size_t{wave.offset} + wave.size > waves_.size()) return {};
  return std::string_view(waves_).substr(wave.offset, wave.size);
}

}  // namespace audio
