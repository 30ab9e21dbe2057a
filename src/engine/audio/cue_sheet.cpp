/*
 * Loads the list of cues whole but leaves the waves on disk, where BytesOf opens the file anew for
 * each stretch it is asked for.
 */
#include "engine/audio/cue_sheet.h"

#include <fstream>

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
    CueBank cues = FromJson<CueBank>(ReadFile(bank).value_or(""));
    std::error_code error;
    const std::uintmax_t size = waves.empty() ? 0 : std::filesystem::file_size(waves, error);
    if (error || size == 0) return MakeShared<CueSheet>(std::move(cues), "");
    // The constructor that takes a file is private, so the object is made with new here.
    return Shared<CueSheet>(std::shared_ptr<CueSheet>(new CueSheet(std::move(cues), waves, size)));
  } catch (const Error&) {
    return nullptr;
  }
}

const Cue* CueSheet::Find(std::string_view name) const {
  const auto found = std::ranges::find(bank_.cues, name, &Cue::name);
  // The pointer leads into bank_, so it holds only as long as the sheet does.
  return found == bank_.cues.end() ? nullptr : &*found;
}

std::string CueSheet::BytesOf(const Wave& wave) const {
  // Added in the wider type, as two 32-bit numbers could wrap around and pass the checks below.
  const std::uintmax_t end = std::uintmax_t{wave.offset} + wave.size;
  if (wavesFile_.empty()) return end > waves_.size() ? "" : waves_.substr(wave.offset, wave.size);
  if (end > wavesSize_ || wave.size == 0) return {};
  std::ifstream file(wavesFile_, std::ios::binary);
  std::string bytes(wave.size, '\0');
  // A read that falls short gives nothing, not part of a wave.
  if (!file.seekg(wave.offset) || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
  return bytes;
}

}  // namespace audio
