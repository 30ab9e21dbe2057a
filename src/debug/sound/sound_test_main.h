// SoundTestMain: browses the project's cue sheets and plays their cues, as music, voice or effect by the cue's name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enums.h"
#include "engine/ui/dev_gui.h"

class SoundTestMain final : public ui::DevGui {
 public:
  MEMBER_ENUM(PlayAs, Music, Voice, Effect);

  // "se_common", "cv_dojo", then each "*.acb" of the folder without its extension, in the folder's order.
  static std::vector<std::string> MakeCueSheetList(const std::filesystem::path& folder);
  static PlayAs PlayKindOf(std::string_view cueName);

  void OnStart() override;
  void OnGui() override;
  // Builds the sheet list from the project's sound folder.
  void Initialize();
  // Unloads the sheet and loads the pressed one.
  void SelectSheet(const std::string& name);
  void PlayCue(const std::string& name);

  // The project's sound folder, from the build's settings.
  static std::filesystem::path BASE_DIR();
  std::vector<std::string> CueSheetList;
  std::string sheet = "BGMCueSheet";
  std::string soundName;
};
