// Cue banks for tests: cues with names and lengths, but no sound.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/cue_sheet.h"
#include "engine/base/files.h"
#include "engine/base/json.h"

// Each cue is a name and a length in milliseconds.
inline void WriteSilentCueBank(const std::filesystem::path& file, const std::vector<std::pair<std::string, int>>& cues,
                               const std::string& category = "SE") {
  audio::CueBank bank;
  for (const auto& [name, milliseconds] : cues) bank.cues.push_back({name, category, {{.milliseconds = milliseconds}}});
  WriteFile(file, ToJson(bank));
}
